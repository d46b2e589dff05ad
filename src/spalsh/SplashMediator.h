#pragma once
// Hears the shared splash and progress signals and drives the overlay.

#include <memory>

#include "async/AsyncSignals.h"
#include "data/IPlayer.h"
#include "ioc/Mediator.h"
#include "spalsh/EnableSplashSignal.h"
#include "spalsh/SplashView.h"

namespace com::tarnwickgames::spalsh {

class SplashMediator : public ioc::MediatorFor<SplashView> {
public:
    // Seconds a pro tip stays before the next progress value replaces it.
    static constexpr int kProTipSeconds = 3;

    void inject(ioc::Injector& in) override;
    void onRegister() override;

    // Shows or hides the loader or the spinner, with the player's type for the status text.
    void OnSplashEnable(SplashType splashType, bool show);
    // Moves the progress bar and rotates the pro tips.
    void onProgressSlider(float value);

private:
    std::shared_ptr<data::IPlayer> player_;
};

}  // namespace com::tarnwickgames::spalsh
