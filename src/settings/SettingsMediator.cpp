/*
 * Connects the settings view to the app: injection collects signals and player, registration hands
 * them to the view, and from then on the canvas signal opens and closes the panel. Injection must
 * come first, since registration dereferences the player. The player's type is read again on each
 * Settings signal, while name and referral code are passed once.
 */
#include "settings/SettingsMediator.h"

#include "common/UIPanelTracker.h"
#include "mainmenu/v2/UICanvasTypeSignal.h"

namespace com::tarnwickgames::settings::v2 {

using mainmenu::v2::CanvasType;

void SettingsMediator::inject(ioc::Injector& in) {
    getUpdatePlayerProfileSignal = in.get<GetUpdatePlayerProfileSignal>();
    logoutSiganl = in.get<LogoutSiganl>();
    player = in.get<data::IPlayer>();
    onEnableLoginPanelSignal = in.get<login::OnEnableLoginPanelSignal>();
    onEnableRegisterPanelSignal = in.get<login::OnEnableRegisterPanelSignal>();
    loadSceneSignal = in.get<async::LoadSceneSignal>();
}

void SettingsMediator::onRegister() {
    UIMediatorFor::onRegister();
    // Needed before the first press: the view's click handlers silently skip a signal that is
    // null.
    view().link({onEnableLoginPanelSignal, loadSceneSignal, onEnableRegisterPanelSignal, getUpdatePlayerProfileSignal,
                 logoutSiganl, player});
    const data::PlayerMetaData meta = player->meta();
    view().ShowPlayerName(meta.displayName, meta.referralCode);
    listenTo<mainmenu::v2::UICanvasTypeSignal>(&SettingsMediator::onEnableView);
}

void SettingsMediator::onViewEnable() {
    UIMediatorFor::onViewEnable();
    view().OnShow(true);
}

void SettingsMediator::onViewDisable() {
    UIMediatorFor::onViewDisable();
    view().OnShow(false);
    view().closeConfirmation();
}

void SettingsMediator::onEnableView(const CanvasType& type, const bool& enable) {
    // The signal carries other canvas types too, and those must leave this panel alone.
    if (type != CanvasType::Settings) return;
    view().OnShow(enable);
    view().onShowRegisterForGuest(player->meta().playerType);
    if (enable) common::UIPanelTracker::SetSelected(instanceId());
}

}  // namespace com::tarnwickgames::settings::v2
