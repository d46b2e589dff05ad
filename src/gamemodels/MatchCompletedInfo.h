/*
 * Keeps the match-end values in private fields, one for each getter and setter pair of the
 * interface. Values are stored exactly as given, with no range check and no link between fields,
 * so a writer has to set each one it wants changed.
 */
#pragma once
// Plain holder of the older match-end record (see IMatchCompletedInfo).

#include "gamemodels/IMatchCompletedInfo.h"

namespace com::tarnwickgames::gamemodels {

class MatchCompletedInfo : public IMatchCompletedInfo {
public:
    int Gold() const override { return gold; }
    // The parameter hides the field of the same name, so this-> is needed to reach the field.
    void setGold(int gold) override { this->gold = gold; }
    int XP() const override { return xp; }
    void setXP(int xp) override { this->xp = xp; }
    // Returns a reference to the field itself: a later setOutCome shows through it, and it must
    // not outlive this object.
    const std::string& OutCome() const override { return outcome; }
    void setOutCome(std::string outcome) override { this->outcome = std::move(outcome); }
    const std::string& WinnerCardName() const override { return winnercardName; }
    void setWinnerCardName(std::string name) override { winnercardName = std::move(name); }
    const std::string& WinnerCardlevelName() const override { return winnercardLevelName; }
    void setWinnerCardlevelName(std::string levelName) override { winnercardLevelName = std::move(levelName); }
    const std::string& LooserCardname() const override { return looserCardname; }
    void setLooserCardname(std::string name) override { looserCardname = std::move(name); }
    const std::string& LooserCardLevelName() const override { return looserCardLevelName; }
    void setLooserCardLevelName(std::string levelName) override { looserCardLevelName = std::move(levelName); }
    int PlayerScore() const override { return playerScore; }
    void setPlayerScore(int score) override { playerScore = score; }
    int OpponentScore() const override { return opponentScore; }
    void setOpponentScore(int score) override { opponentScore = score; }

private:
    // There is no reset method; zeros and empty texts are only the state of a new object.
    int gold = 0;
    std::string outcome;
    std::string winnercardName;
    std::string winnercardLevelName;
    std::string looserCardname;
    std::string looserCardLevelName;
    int playerScore = 0;
    int opponentScore = 0;
    int xp = 0;
};

}  // namespace com::tarnwickgames::gamemodels
