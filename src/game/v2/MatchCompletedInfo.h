/*
 * Keeps the result of a finished match as plain fields behind the getter and setter pairs of
 * IMatchCompletedInfo, so it can be filled and read through the interface alone. Each setter
 * replaces one field and leaves the others as they were, so the calls may come in any order.
 */
#pragma once
// Plain holder of the live namespace's match-end record (see IMatchCompletedInfo).

#include <string>
#include <utility>

#include "game/v2/IMatchCompletedInfo.h"

namespace com::tarnwickgames::game::v2 {

class MatchCompletedInfo : public IMatchCompletedInfo {
public:
    int Gold() const override { return gold; }
    void setGold(int value) override { gold = value; }
    int XP() const override { return xp; }
    void setXP(int value) override { xp = value; }
    // The text getters return references into this object. They stay valid only as long as it
    // lives and show the new text after a later set, so copy the string to keep a value.
    const std::string& OutCome() const override { return outcome; }
    // Text setters take their argument by value and move it in, so a temporary is stored without a
    // copy.
    void setOutCome(std::string value) override { outcome = std::move(value); }
    const std::string& WinnerCardName() const override { return winnercardName; }
    void setWinnerCardName(std::string value) override { winnercardName = std::move(value); }
    const std::string& WinnerCardlevelName() const override { return winnercardLevelName; }
    void setWinnerCardlevelName(std::string value) override { winnercardLevelName = std::move(value); }
    const std::string& LooserCardname() const override { return looserCardname; }
    void setLooserCardname(std::string value) override { looserCardname = std::move(value); }
    const std::string& LooserCardLevelName() const override { return looserCardLevelName; }
    void setLooserCardLevelName(std::string value) override { looserCardLevelName = std::move(value); }
    int PlayerScore() const override { return playerScore; }
    void setPlayerScore(int value) override { playerScore = value; }
    int OpponentScore() const override { return opponentScore; }
    void setOpponentScore(int value) override { opponentScore = value; }
    // The rewards are text, unlike gold and XP, and are stored as given without parsing.
    const std::string& rewardedCoins() const override { return rewardedcoins; }
    void setRewardedCoins(std::string value) override { rewardedcoins = std::move(value); }
    const std::string& rewardedHints() const override { return rewardedhints; }
    void setRewardedHints(std::string value) override { rewardedhints = std::move(value); }
    const std::string& rewardedCards() const override { return rewardedcards; }
    void setRewardedCards(std::string value) override { rewardedcards = std::move(value); }

private:
    // Numbers start at 0 and texts empty, so reading a record before it is filled gives defined
    // values.
    int gold = 0;
    std::string outcome;
    std::string winnercardName;
    std::string winnercardLevelName;
    std::string looserCardname;
    std::string looserCardLevelName;
    int playerScore = 0;
    int opponentScore = 0;
    int xp = 0;
    std::string rewardedcoins;
    std::string rewardedhints;
    std::string rewardedcards;
};

}  // namespace com::tarnwickgames::game::v2
