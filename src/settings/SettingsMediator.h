#pragma once
// Shows the settings panel for its canvas type, prepared for the player's type, and hands the
// view its signals and the player's name and referral code.

#include <memory>

#include "common/UIMediator.h"
#include "data/IPlayer.h"
#include "mainmenu/v2/CanvasType.h"
#include "settings/SettingsSignals.h"
#include "settings/SettingsView.h"

namespace com::tarnwickgames::settings::v2 {

class SettingsMediator : public common::UIMediatorFor<SettingsView> {
public:
    void inject(ioc::Injector& in) override;
    void onRegister() override;
    void onViewEnable() override;
    void onViewDisable() override;

    // Listener of the screen signal.
    void onEnableView(const mainmenu::v2::CanvasType& type, const bool& enable);

private:
    std::shared_ptr<GetUpdatePlayerProfileSignal> getUpdatePlayerProfileSignal;
    std::shared_ptr<LogoutSiganl> logoutSiganl;
    std::shared_ptr<data::IPlayer> player;
    std::shared_ptr<login::OnEnableLoginPanelSignal> onEnableLoginPanelSignal;
    std::shared_ptr<login::OnEnableRegisterPanelSignal> onEnableRegisterPanelSignal;
    std::shared_ptr<async::LoadSceneSignal> loadSceneSignal;
};

}  // namespace com::tarnwickgames::settings::v2
