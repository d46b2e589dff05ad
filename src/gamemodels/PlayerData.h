/*
 * Stores three optional integers behind the IPlayerData accessors. Absent stays distinct from
 * zero, so readers must test a value before using it, and passing nullopt to a setter makes it
 * absent again. No range is checked.
 */
#pragma once
// Plain holder of the three values of IPlayerData; all start absent.

#include "gamemodels/IPlayerData.h"

namespace com::tarnwickgames::gamemodels {

class PlayerData : public IPlayerData {
public:
    std::optional<int> XP() const override { return xp_; }
    void setXP(std::optional<int> xp) override { xp_ = xp; }
    std::optional<int> GOLD() const override { return gold_; }
    void setGOLD(std::optional<int> gold) override { gold_ = gold; }
    std::optional<int> HONOUR() const override { return honour_; }
    void setHONOUR(std::optional<int> honour) override { honour_ = honour; }

private:
    std::optional<int> xp_;
    std::optional<int> gold_;
    std::optional<int> honour_;
};

}  // namespace com::tarnwickgames::gamemodels
