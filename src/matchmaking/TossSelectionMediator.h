#pragma once
// Runs the coin toss: opens with a 7-second countdown that calls for the player when it runs out,
// sends the player's own call behind the coin animation (once per toss), shows the answer and the
// coin push. A lost connection stops the countdown for good.

#include <memory>
#include <optional>
#include <string>

#include "backend/Client.h"
#include "backend/PushListeners.h"
#include "common/FunctionTimer.h"
#include "ioc/Mediator.h"
#include "login/IAuthenticationInfo.h"
#include "matchmaking/IChallenge.h"
#include "matchmaking/MatchMakingRandom.h"
#include "matchmaking/MatchMakingSignals.h"
#include "matchmaking/TossSelectionView.h"

namespace com::tarnwickgames::matchmaking {

class TossSelectionMediator : public ioc::MediatorFor<TossSelectionView> {
public:
    static constexpr float TossSeconds = 7.f;

    void inject(ioc::Injector& in) override;
    void onRegister() override;
    void onRemove() override;

    // EnableTossSelectionViewSignal: true opens the toss and starts the countdown.
    void onTossSelectionEnable(bool show);
    // The view's click.
    void onTossSelectionClicked(const std::string& selection);
    // TossSelectionResponseSignal.
    void onTossSelectionResponse(const std::string& playerId, const std::optional<bool>& option,
                                 const std::string& message);
    // Script pushes: the coin result.
    void onScriptMessageArrived(const backend::PushMessage& message);
    // LogoutSeccessSignal: true leaves the push list.
    void OnLogout(bool removed);

    // The side of this player's last call.
    bool isHead() const { return isHead_; }

private:
    void leave();
    void sendCall(const std::string& selection);

    std::shared_ptr<backend::Client> client_;
    std::shared_ptr<TossSelectionSignal> tossSelection_;
    std::shared_ptr<login::IAuthenticationInfo> authentication_;
    std::shared_ptr<IChallenge> challenge_;
    std::shared_ptr<MatchMakingRandom> random_;
    common::FunctionTimer::Handle timer_;
    backend::PushListeners::List::Membership scriptPush_;
    engine::ListenerId clickListener_{};
    bool isHead_ = false;
    bool callMade_ = false;  // one call per toss: later clicks are ignored
};

}  // namespace com::tarnwickgames::matchmaking
