#pragma once
// A message the backend pushes to the client without a request. The body is a JSON object:
//   script message:        "extCode", "data"
//   challenge messages:    "challenge" {"challengeId", "nextPlayer", "acceptedPlayers": [{"id","name"}], ...},
//                          "scriptData"
//   achievement earned:    "achievementName", "summary", "scriptData"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "backend/Document.h"

namespace backend {

enum class PushKind {
    ScriptMessage,
    ChallengeStarted,
    ChallengeTurnTaken,
    ChallengeWon,
    ChallengeLost,
    ChallengeDrawn,
    ChallengeIssued,
    MatchFound,
    MatchNotFound,
    AchievementEarned,
};

// The name of a kind ("ScriptMessage", ...).
std::string_view pushKindName(PushKind kind);

class PushMessage {
public:
    PushMessage(PushKind kind, Document body, std::int64_t sequence = 0);

    PushKind kind() const { return kind_; }
    // Its number among its player's pushes, when the backend keeps them until acknowledged; else 0.
    std::int64_t sequence() const { return sequence_; }
    const Document& body() const { return body_; }

    // Script messages: the extension code and the data.
    std::optional<std::string> extCode() const { return body_.getString("extCode"); }
    Document data() const { return body_.getDocument("data").value_or(Document()); }
    // Challenge messages: the challenge and its id.
    Document challenge() const { return body_.getDocument("challenge").value_or(Document()); }
    std::optional<std::string> challengeId() const { return challenge().getString("challengeId"); }
    // Challenge and achievement messages: the script data.
    Document scriptData() const { return body_.getDocument("scriptData").value_or(Document()); }
    // Achievement earned: its name and summary text.
    std::optional<std::string> achievementName() const { return body_.getString("achievementName"); }
    std::optional<std::string> summary() const { return body_.getString("summary"); }

private:
    PushKind kind_;
    Document body_;
    std::int64_t sequence_ = 0;
};

}  // namespace backend
