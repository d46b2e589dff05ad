#pragma once
// A card of the live player model, addressed by name everywhere.

#include <string>

#include "data/CardType.h"

namespace com::tarnwickgames::data {

class ICard {
public:
    virtual ~ICard() = default;

    // The card's identity in every request and answer.
    virtual const std::string& name() const = 0;
    virtual int level() const = 0;
    virtual const std::string& displayName() const = 0;
    virtual const std::string& description() const = 0;
    virtual const std::string& iconName() const = 0;
    // Rarity name (Common, UnCommon, Rare, Epic, Legendary).
    virtual const std::string& levelName() const = 0;
    virtual void setLevelName(std::string levelName) = 0;
    virtual CardType cardType() const = 0;
    // Sets the level name; nothing else changes.
    virtual void UpgradeCard(std::string levelName) = 0;
};

}  // namespace com::tarnwickgames::data
