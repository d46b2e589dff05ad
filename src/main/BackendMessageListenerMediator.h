#pragma once
// Mediator of the root's push-message listener. It holds the friend and challenge signals, but its
// enable hooks attach nothing: the friends module handles these pushes, so handling them here as
// well would answer every push twice.

#include <memory>
#include <optional>
#include <string>

#include "ioc/Mediator.h"
#include "main/BackendMessageListenerView.h"
#include "main/MainSignals.h"
#include "mainmenu/v2/UICanvasTypeSignal.h"
#include "matchmaking/MatchMakingRequestObject.h"

namespace backend {
class PushMessage;
}
namespace com::tarnwickgames::gamemodels {
class IMatchData;
}

namespace com::tarnwickgames::main {

class BackendMessageListenerMediator : public ioc::MediatorFor<BackendMessageListenerView> {
public:
    // The keys a "JobSelectionMessage" script push may carry.
    static constexpr const char* kKeys[] = {"ChallengeFriend",     "ChallengeAccepted",   "ChallengeRejected",
                                            "FriendRequest",       "AcceptFriendRequest", "RejectFriendRequest"};

    void inject(ioc::Injector& in) override;
    void onRegister() override {}
    void onRemove() override {}

    // The key of a "JobSelectionMessage" script push, if it carries a known one; not attached.
    static std::optional<std::string> OnScriptMessage(const backend::PushMessage& message);
    // An achievement-earned push; not attached.
    static void OnAchievementEarnedMessage(const backend::PushMessage& message);

private:
    std::shared_ptr<ShowChallengeRequestSignal> showChallengeRequestSignal_;
    std::shared_ptr<FriendChallengePlaySignal> friendChallengePlaySignal_;
    std::shared_ptr<RejectChallengeRequestSignal> rejectChallengeRequestSignal_;
    std::shared_ptr<ClearDataSignal> clearDataSignal_;
    std::shared_ptr<AcceptFriedRequestSignal> acceptFriedRequestSignal_;
    std::shared_ptr<RejectFriedRequestSignal> rejectFriedRequestSignal_;
    std::shared_ptr<matchmaking::OnShowMatchMakingSignal> onShowMatchMakingSignal_;
    std::shared_ptr<ShowFriendRequestDataSignal> showFriendRequestDataSignal_;
    std::shared_ptr<mainmenu::v2::UICanvasTypeSignal> uICanvcasTypeSignal_;
    std::shared_ptr<gamemodels::IMatchData> matchData_;
};

}  // namespace com::tarnwickgames::main
