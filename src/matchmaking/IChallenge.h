#pragma once
// The online challenge in progress: written by matchmaking from the pushed messages, read by
// the match screen on every turn. One instance for the whole run.

#include <string>

namespace com::tarnwickgames::matchmaking {

class IChallenge {
public:
    virtual ~IChallenge() = default;

    std::string playerId;
    std::string opponentId;
    std::string challengeId;
    std::string playerName;
    std::string opponentName;
    std::string opponentEmailId;
    float timeInterval = 0;           // seconds allowed per turn
    std::string opponentProfilePic;   // "default": the built-in picture
    bool lookingForOpponent = false;  // nothing sets it
    bool matchInProgress = false;     // nothing sets it
    bool opponentDisconnected = false;

    // playerName when `id` is the player's own id, else opponentName.
    virtual std::string GetName(const std::string& id) const = 0;
    // Empties the ids, names, e-mail, picture and turn time; the flags keep their values.
    virtual void Clear() = 0;
};

// The one implementation, bound by the root context.
class Challenge : public IChallenge {
public:
    std::string GetName(const std::string& id) const override;
    void Clear() override;
};

}  // namespace com::tarnwickgames::matchmaking
