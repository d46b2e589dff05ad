/*
 * Collects the signals for challenge, friend request and match-making handling, and sorts incoming
 * backend pushes. A script message is reduced to the name of the known key it carries, or to
 * nothing; an achievement message is only logged.
 */
#include "main/BackendMessageListenerMediator.h"

#include "backend/PushMessage.h"
#include "gamemodels/MatchData.h"
#include "ioc/Injector.h"
#include "log/Log.h"

namespace com::tarnwickgames::main {

void BackendMessageListenerMediator::inject(ioc::Injector& in) {
    showChallengeRequestSignal_ = in.get<ShowChallengeRequestSignal>();
    friendChallengePlaySignal_ = in.get<FriendChallengePlaySignal>();
    rejectChallengeRequestSignal_ = in.get<RejectChallengeRequestSignal>();
    clearDataSignal_ = in.get<ClearDataSignal>();
    acceptFriedRequestSignal_ = in.get<AcceptFriedRequestSignal>();
    rejectFriedRequestSignal_ = in.get<RejectFriedRequestSignal>();
    onShowMatchMakingSignal_ = in.get<matchmaking::OnShowMatchMakingSignal>();
    showFriendRequestDataSignal_ = in.get<ShowFriendRequestDataSignal>();
    uICanvcasTypeSignal_ = in.get<mainmenu::v2::UICanvasTypeSignal>();
    // Fetched with tryGet, unlike the signals above, so match data may be absent and the pointer
    // needs a test before use.
    matchData_ = in.tryGet<gamemodels::IMatchData>();
}

std::optional<std::string> BackendMessageListenerMediator::OnScriptMessage(const backend::PushMessage& message) {
    // A push with another code, or with none, is ignored without a log line; only a matching push
    // without a known key is worth the warning below.
    if (message.extCode().value_or("") != "JobSelectionMessage") return std::nullopt;
    const backend::Document data = message.data();
    for (const char* key : kKeys) {
        // The order of kKeys decides: a push holding two known keys yields the earlier one. Only
        // the key's presence counts, and its value is not read here.
        if (data.has(key)) return std::string(key);
    }
    logging::warn("job selection push without a known key");
    return std::nullopt;
}

void BackendMessageListenerMediator::OnAchievementEarnedMessage(const backend::PushMessage& message) {
    logging::info("achievement earned: " + message.achievementName().value_or("(unnamed)"));
}

}  // namespace com::tarnwickgames::main
