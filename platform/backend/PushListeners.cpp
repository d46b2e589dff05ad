/*
 * Routes each pushed message to the listener list of its kind, so a component hears just the kinds
 * it joined.
 */
#include "backend/PushListeners.h"

namespace backend {

PushListeners::List& PushListeners::list(PushKind kind) {
    switch (kind) {
    case PushKind::ScriptMessage: return scriptMessage;
    case PushKind::ChallengeStarted: return challengeStarted;
    case PushKind::ChallengeTurnTaken: return challengeTurnTaken;
    case PushKind::ChallengeWon: return challengeWon;
    case PushKind::ChallengeLost: return challengeLost;
    case PushKind::ChallengeDrawn: return challengeDrawn;
    case PushKind::ChallengeIssued: return challengeIssued;
    case PushKind::MatchFound: return matchFound;
    case PushKind::MatchNotFound: return matchNotFound;
    case PushKind::AchievementEarned: return achievementEarned;
    }
    // Reached for a value outside the enumerators; a new kind without a case above would also land
    // with the script listeners.
    return scriptMessage;
}

void PushListeners::deliver(const PushMessage& message) { list(message.kind()).deliver(message); }

PushListeners& PushListeners::shared() {
    // Built on the first call and shared by later ones.
    static PushListeners lists;
    return lists;
}

}  // namespace backend
