/*
 * Names the push kinds and builds the message that carries a push's kind, body and sequence
 * number.
 */
#include "backend/PushMessage.h"

namespace backend {

std::string_view pushKindName(PushKind kind) {
    switch (kind) {
    case PushKind::ScriptMessage: return "ScriptMessage";
    case PushKind::ChallengeStarted: return "ChallengeStarted";
    case PushKind::ChallengeTurnTaken: return "ChallengeTurnTaken";
    case PushKind::ChallengeWon: return "ChallengeWon";
    case PushKind::ChallengeLost: return "ChallengeLost";
    case PushKind::ChallengeDrawn: return "ChallengeDrawn";
    case PushKind::ChallengeIssued: return "ChallengeIssued";
    case PushKind::MatchFound: return "MatchFound";
    case PushKind::MatchNotFound: return "MatchNotFound";
    case PushKind::AchievementEarned: return "AchievementEarned";
    }
    // With no default case above, compilers can warn about a kind that lacks a name.
    return "Unknown";
}

// The body is not examined here; the accessors look its members up on each call.
PushMessage::PushMessage(PushKind kind, Document body, std::int64_t sequence)
    : kind_(kind), body_(std::move(body)), sequence_(sequence) {}

}  // namespace backend
