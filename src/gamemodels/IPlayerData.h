#pragma once
// Experience, gold and honour of the first-generation match screen.

#include <optional>

namespace com::tarnwickgames::gamemodels {

class IPlayerData {
public:
    virtual ~IPlayerData() = default;

    virtual std::optional<int> XP() const = 0;
    virtual void setXP(std::optional<int> xp) = 0;
    virtual std::optional<int> GOLD() const = 0;
    virtual void setGOLD(std::optional<int> gold) = 0;
    virtual std::optional<int> HONOUR() const = 0;
    virtual void setHONOUR(std::optional<int> honour) = 0;
};

}  // namespace com::tarnwickgames::gamemodels
