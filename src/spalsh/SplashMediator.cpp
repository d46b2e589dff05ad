/*
 * Connects the splash and progress signals to the overlay view, adding what the signals lack: the
 * player's type, a stored preference and the tip list.
 */
#include "spalsh/SplashMediator.h"

#include "engine/Preferences.h"
#include "engine/Runtime.h"
#include "ioc/Injector.h"

namespace com::tarnwickgames::spalsh {

void SplashMediator::inject(ioc::Injector& in) { player_ = in.get<data::IPlayer>(); }

void SplashMediator::onRegister() {
    listenTo<EnableSplashSignal>(&SplashMediator::OnSplashEnable);
    listenTo<async::ProgressValueStatusSignal>(&SplashMediator::onProgressSlider);
}

void SplashMediator::OnSplashEnable(SplashType splashType, bool show) {
    const int isguestReLogin = view().runtime().preferences().getInt("isguestReLogin");
    view().ShowSplash(show, splashType, player_->meta().playerType, isguestReLogin);
}

void SplashMediator::onProgressSlider(float value) {
    if (view().m_slider) view().m_slider->setValue(value);
    // The count is in whole seconds and must exceed the limit: after 3.9 s it is 3 and the tip
    // stays, after 4.0 s it is 4 and the tip changes.
    if (view().secondsSinceProTip(view().runtime().time().now()) > kProTipSeconds) {
        view().ShowProtipslist(player_->proTipsList());
    }
}

}  // namespace com::tarnwickgames::spalsh
