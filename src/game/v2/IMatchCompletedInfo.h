#pragma once
// A match-end record of the live match namespace. No context binds it and nothing reads it: the live
// screen hands the match end on as MatchSummaryData. Kept so the names exist for later screens.

#include <string>

namespace com::tarnwickgames::game::v2 {

class IMatchCompletedInfo {
public:
    virtual ~IMatchCompletedInfo() = default;

    // Gold earned.
    virtual int Gold() const = 0;
    virtual void setGold(int gold) = 0;
    // Experience earned.
    virtual int XP() const = 0;
    virtual void setXP(int xp) = 0;
    // Outcome text.
    virtual const std::string& OutCome() const = 0;
    virtual void setOutCome(std::string outcome) = 0;
    // Card that won the key moment, and its level name.
    virtual const std::string& WinnerCardName() const = 0;
    virtual void setWinnerCardName(std::string name) = 0;
    virtual const std::string& WinnerCardlevelName() const = 0;
    virtual void setWinnerCardlevelName(std::string levelName) = 0;
    // Card that lost the key moment, and its level name.
    virtual const std::string& LooserCardname() const = 0;
    virtual void setLooserCardname(std::string name) = 0;
    virtual const std::string& LooserCardLevelName() const = 0;
    virtual void setLooserCardLevelName(std::string levelName) = 0;
    // Final scores.
    virtual int PlayerScore() const = 0;
    virtual void setPlayerScore(int score) = 0;
    virtual int OpponentScore() const = 0;
    virtual void setOpponentScore(int score) = 0;
    // Rewards as the backend names them.
    virtual const std::string& rewardedCoins() const = 0;
    virtual void setRewardedCoins(std::string coins) = 0;
    virtual const std::string& rewardedHints() const = 0;
    virtual void setRewardedHints(std::string hints) = 0;
    virtual const std::string& rewardedCards() const = 0;
    virtual void setRewardedCards(std::string cards) = 0;
};

}  // namespace com::tarnwickgames::game::v2
