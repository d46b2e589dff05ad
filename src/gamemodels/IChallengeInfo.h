#pragma once
// The older challenge record, one shared value: the campaign screen fills names, scores and result texts
// when it starts a campaign match; the live score strip keeps the running score; the scorecard clears it.

#include <string>

namespace com::tarnwickgames::gamemodels {

class IChallengeInfo {
public:
    virtual ~IChallengeInfo() = default;

    virtual const std::string& ChallengeId() const = 0;
    virtual void setChallengeId(std::string id) = 0;
    virtual const std::string& PlayerId() const = 0;
    virtual void setPlayerId(std::string id) = 0;
    virtual const std::string& OpponentId() const = 0;
    virtual void setOpponentId(std::string id) = 0;
    virtual const std::string& OpponentName() const = 0;
    virtual void setOpponentName(std::string name) = 0;
    virtual const std::string& PlayerName() const = 0;
    virtual void setPlayerName(std::string name) = 0;
    virtual const std::string& OpponentEmailId() const = 0;
    virtual void setOpponentEmailId(std::string email) = 0;
    virtual const std::string& OpponentProfilePic() const = 0;
    virtual void setOpponentProfilePic(std::string picture) = 0;
    virtual float TimeInterval() const = 0;
    virtual void setTimeInterval(float seconds) = 0;
    virtual int OpponentScore() const = 0;
    virtual void setOpponentScore(int score) = 0;
    virtual int PlayerScore() const = 0;
    virtual void setPlayerScore(int score) = 0;
    virtual int OpponentOvers() const = 0;
    virtual void setOpponentOvers(int overs) = 0;
    virtual int OpponentWickets() const = 0;
    virtual void setOpponentWickets(int wickets) = 0;
    virtual int PlayerWickets() const = 0;
    virtual void setPlayerWickets(int wickets) = 0;
    virtual const std::string& matchWinningDescription() const = 0;
    virtual void setMatchWinningDescription(std::string text) = 0;
    virtual const std::string& matchLossingDescription() const = 0;
    virtual void setMatchLossingDescription(std::string text) = 0;

    // Every text becomes empty, the interval and the five numbers 0.
    virtual void Clear() = 0;
};

}  // namespace com::tarnwickgames::gamemodels
