/*
 * Builds a fixed list of cards once and answers lookups from it: by name, as JSON at a chosen
 * level, and as the starting cards and deck. The order of the list is a rule in itself, since the
 * starter functions take the first cards of a role and count on the lowest levels coming first.
 * Cost, skill points and icon name are computed from level and name, so a new card needs only one
 * line in buildCatalogue.
 */
#include "localbackend/CardCatalogue.h"

#include <algorithm>
#include <array>

namespace localbackend {
namespace {

// Cost and skill points grow in step with the level: level 3 gives 300 and 30.
CatalogueCard batting(std::string name, std::string displayName, std::string description, std::string shot,
                      int level) {
    CatalogueCard card;
    card.shot = std::move(shot);
    // Must be built before the name is moved into the card on the next line, which leaves the
    // parameter unspecified.
    card.iconName = "icon_" + name;
    card.name = std::move(name);
    card.displayName = std::move(displayName);
    card.description = std::move(description);
    card.role = CardRole::Batting;
    card.level = level;
    card.cost = 100 * level;
    card.skillPoints = 10 * level;
    return card;
}

// Reuses batting for the shared fields and then overrides the role; the empty shot it passes marks
// that a bowling card has no stroke.
CatalogueCard bowling(std::string name, std::string displayName, std::string description, std::string type,
                      int level) {
    CatalogueCard card = batting(std::move(name), std::move(displayName), std::move(description), "", level);
    card.role = CardRole::Bowling;
    card.bowlingType = std::move(type);
    return card;
}

// Keep each role sorted by rising level: starters are cut from the front, and Campaigns.cpp gives
// away the first batting card behind them. Names must be unique, since findCard stops at the first
// match.
std::vector<CatalogueCard> buildCatalogue() {
    return {
        batting("bat_block", "Solid Block", "Defends the ball safely.", "Block", 1),
        batting("bat_nudge", "Quick Nudge", "Works the ball into a gap for a single.", "Nudge", 1),
        batting("bat_drive", "Cover Drive", "Drives through the covers.", "Drive", 2),
        batting("bat_cut", "Square Cut", "Cuts a short ball square.", "Cut", 2),
        batting("bat_pull", "Pull Shot", "Pulls a short ball to the leg side.", "Pull", 3),
        batting("bat_sweep", "Sweep", "Sweeps the spinner fine.", "Sweep", 3),
        batting("bat_loft", "Lofted Drive", "Lifts the ball over the infield.", "Loft", 4),
        batting("bat_scoop", "Scoop", "Scoops the ball over the keeper.", "Scoop", 4),
        batting("bat_helicopter", "Helicopter", "A whirl of the wrists for six.", "Helicopter", 5),
        batting("bat_switch", "Switch Hit", "Turns around and hits the other way.", "Switch", 5),
        bowling("bowl_line", "Good Line", "A tidy ball on off stump.", "Medium", 1),
        bowling("bowl_offbreak", "Off Break", "Turns in from the off side.", "Spin", 1),
        bowling("bowl_bouncer", "Bouncer", "Rises at the batter's chest.", "Fast", 2),
        bowling("bowl_legbreak", "Leg Break", "Spins away from the bat.", "Spin", 2),
        bowling("bowl_yorker", "Yorker", "Lands at the batter's toes.", "Fast", 3),
        bowling("bowl_cutter", "Off Cutter", "Slower ball that grips.", "Medium", 3),
        bowling("bowl_inswing", "Inswinger", "Swings late into the pads.", "Fast", 4),
        bowling("bowl_googly", "Googly", "Looks like a leg break, turns the other way.", "Spin", 4),
        bowling("bowl_reverse", "Reverse Swing", "An old ball that swings the wrong way.", "Fast", 5),
        bowling("bowl_doosra", "Doosra", "The off spinner's mystery ball.", "Spin", 5),
    };
}

}  // namespace

// Built on the first call and never changed afterwards, so pointers and references to its cards
// stay valid until the program ends.
const std::vector<CatalogueCard>& cardCatalogue() {
    static const std::vector<CatalogueCard> catalogue = buildCatalogue();
    return catalogue;
}

const CatalogueCard* findCard(std::string_view name) {
    // Bound by reference on purpose; with a copy, the pointer returned below would dangle.
    const auto& catalogue = cardCatalogue();
    const auto it = std::find_if(catalogue.begin(), catalogue.end(), [&](const auto& c) { return c.name == name; });
    return it == catalogue.end() ? nullptr : &*it;
}

std::string levelName(int level) {
    static constexpr std::array<const char*, 5> names = {"Common", "UnCommon", "Rare", "Epic", "Legendary"};
    // Clamping comes before the subtraction, so the index stays from 0 to 4: level 0 reads as
    // "Common" and level 9 as "Legendary".
    return names[static_cast<std::size_t>(std::clamp(level, 1, 5) - 1)];
}

// The level describes the player's copy and replaces the catalogue's, while cost and skill points
// stay those of the catalogue entry: "bat_block" at level 3 is "Rare" but still costs 100.
nlohmann::json cardDocument(const CatalogueCard& card, int level) {
    level = std::clamp(level, 1, 5);
    return {
        {"name", card.name},
        {"displayName", card.displayName},
        {"description", card.description},
        {"iconName", card.iconName},
        {"level", level},
        {"levelName", levelName(level)},
        {"cardType", static_cast<int>(card.role)},
        {"bowlingType", card.bowlingType},
        {"cost", card.cost},
        {"skillPoints", card.skillPoints},
        {"currencyType", 0},
    };
}

// Takes the first six of the role in list order without comparing levels. For batting that is
// "bat_block" to "bat_sweep", at levels 1, 1, 2, 2, 3 and 3.
std::vector<std::string> starterCardNames(CardRole role) {
    constexpr int starterCardsPerRole = 6;
    std::vector<std::string> names;
    for (const auto& card : cardCatalogue()) {
        if (card.role == role && static_cast<int>(names.size()) < starterCardsPerRole) names.push_back(card.name);
    }
    return names;
}

int unlockPrice(const CatalogueCard& card) { return card.cost * 2; }

std::vector<std::string> starterCardNames() {
    std::vector<std::string> names = starterCardNames(CardRole::Batting);
    for (auto& name : starterCardNames(CardRole::Bowling)) names.push_back(std::move(name));
    return names;
}

std::vector<std::string> starterDeckNames() {
    constexpr std::size_t deckCardsPerRole = 5;
    std::vector<std::string> names;
    for (const auto role : {CardRole::Batting, CardRole::Bowling}) {
        std::vector<std::string> owned = starterCardNames(role);
        // The guard matters because resize would pad a shorter list with empty names. With six
        // starters in each role, the sixth is dropped and the deck has ten cards.
        if (owned.size() > deckCardsPerRole) owned.resize(deckCardsPerRole);
        for (auto& name : owned) names.push_back(std::move(name));
    }
    return names;
}

}  // namespace localbackend
