/*
 * Describes the result of a finished match as pairs of getters and setters: rewards, outcome text,
 * the winning and losing card, and both scores. Callers work through this interface, so the
 * storage behind it can change without touching them. The interface itself computes and checks
 * nothing.
 */
#pragma once
// The older match-end record, written only by the first-generation match screen.

#include <string>

namespace com::tarnwickgames::gamemodels {

class IMatchCompletedInfo {
public:
    // Virtual, so that deleting an implementation through a pointer to this interface also runs
    // its own destructor.
    virtual ~IMatchCompletedInfo() = default;

    virtual int Gold() const = 0;
    virtual void setGold(int gold) = 0;
    virtual int XP() const = 0;
    virtual void setXP(int xp) = 0;
    virtual const std::string& OutCome() const = 0;
    virtual void setOutCome(std::string outcome) = 0;
    virtual const std::string& WinnerCardName() const = 0;
    virtual void setWinnerCardName(std::string name) = 0;
    virtual const std::string& WinnerCardlevelName() const = 0;
    virtual void setWinnerCardlevelName(std::string levelName) = 0;
    virtual const std::string& LooserCardname() const = 0;
    virtual void setLooserCardname(std::string name) = 0;
    virtual const std::string& LooserCardLevelName() const = 0;
    virtual void setLooserCardLevelName(std::string levelName) = 0;
    virtual int PlayerScore() const = 0;
    virtual void setPlayerScore(int score) = 0;
    virtual int OpponentScore() const = 0;
    virtual void setOpponentScore(int score) = 0;
};

}  // namespace com::tarnwickgames::gamemodels
