/*
 * Answers four requests about a player's cards: saving decks, showing a card, raising its level
 * and buying it. Each handler fetches the caller's stored record and looks cards up in the
 * catalogue or in the record's "cards". Checks run before the first write, so a refusal leaves
 * coins, levels and decks as they were. Changes go straight into the stored record through
 * pointers, and the two paid actions also count towards the daily missions. The coin balance sent
 * back is read from the record after the charge.
 */
#include "localbackend/Decks.h"

#include <algorithm>
#include <set>
#include <string>

#include "localbackend/CardCatalogue.h"
#include "localbackend/DailyMissions.h"
#include "localbackend/LocalBackend.h"
#include "log/Log.h"

namespace localbackend {
namespace {

constexpr std::size_t maxDeckCards = 24;
constexpr int highestLevel = 5;

// A refusal is an ordinary script answer whose "Response" is "failure", not an error body; only
// cardDetails reports through answer::error.
nlohmann::json failure(const std::string& message) {
    return answer::script({{"Response", "failure"}, {"Message", message}});
}

// The signed-in player's stored record, or nullptr.
nlohmann::json* playerRecord(EventContext& context) {
    // playerId() is dereferenced untested, which relies on every handler here being registered as
    // Access::SignedIn.
    nlohmann::json* record = context.backend().row("players", *context.playerId());
    return record != nullptr && record->is_object() ? record : nullptr;
}

// Returns a pointer into the record itself, so upgradeCard can write the level through it. A
// record without "cards" gains a null entry here, which loops zero times and gives nullptr.
nlohmann::json* ownedCard(nlohmann::json& record, const std::string& name) {
    for (auto& card : record["cards"]) {
        if (card.is_object() && card.value("name", "") == name) return &card;
    }
    return nullptr;
}

nlohmann::json hud(const nlohmann::json& record) {
    return {{"gold", record.value("coins", 0)}, {"playerCrickCoins", record.value("playerCrickCoins", 0)}};
}

// Runs (batting cards) or wickets (bowling cards) a card needs before it can rise above `level`:
// none for the first upgrade, then 50 more for each level.
int requirementAbove(int level) { return 50 * std::max(level - 1, 0); }

// The card's own statistic: runs scored by a batting card, wickets taken by a bowling card.
int ownStatistic(const nlohmann::json& record, const CatalogueCard& card) {
    const nlohmann::json stats = record.value("cardStats", nlohmann::json::object()).value(card.name, nlohmann::json::object());
    return stats.value(card.role == CardRole::Batting ? "runsScored" : "wicketsTaken", 0);
}

// A stored level that is missing or not an integer gives way to the catalogue's level.
int levelOf(const nlohmann::json& card, const CatalogueCard& catalogue) {
    const auto level = card.find("level");
    return level != card.end() && level->is_number_integer() ? level->get<int>() : catalogue.level;
}

nlohmann::json updateDeck(EventContext& context) {
    nlohmann::json* record = playerRecord(context);
    if (record == nullptr) return failure("No player record");
    const auto text = context.request().attributes.getString("deckData");
    // With exceptions off, unreadable text parses to a discarded value, which fails the object
    // test below.
    const auto decks = nlohmann::json::parse(text.value_or(""), nullptr, false);
    if (!decks.is_object() || decks.empty()) return failure("The deck could not be read");

    // The whole request is checked before the first write: one bad deck among several refuses them
    // all.
    for (const auto& [name, cards] : decks.items()) {
        if (name.empty() || !cards.is_array() || cards.empty() || cards.size() > maxDeckCards) {
            return failure("A deck holds 1 to 24 cards");
        }
        // Duplicates are sought within one deck, so two decks may share a card.
        std::set<std::string> seen;
        for (const auto& card : cards) {
            // The type test comes first because get<std::string>() throws on other types; insert
            // reports false for a name already seen.
            if (!card.is_string() || !seen.insert(card.get<std::string>()).second ||
                ownedCard(*record, card.get<std::string>()) == nullptr) {
                return failure("A deck holds each of your own cards once");
            }
        }
    }
    auto& stored = (*record)["decks"];
    if (!stored.is_array()) stored = nlohmann::json::array();
    // Each pass marks the deck it stores active and all others inactive, so with several decks in
    // one request the last wins. Items come in key order: "A" and "B" leave "B" active, and
    // activeDeck says the same.
    for (const auto& [name, cards] : decks.items()) {
        bool found = false;
        for (auto& deck : stored) {
            const bool same = deck.is_object() && deck.value("name", "") == name;
            if (same) {
                deck["cards"] = cards;
                found = true;
            }
            if (deck.is_object()) deck["active"] = same;
        }
        if (!found) stored.push_back({{"name", name}, {"cards", cards}, {"active", true}});
        (*record)["activeDeck"] = name;
    }
    return answer::script({{"Response", "success"}, {"Message", "Your deck is saved"}});
}

nlohmann::json cardDetails(EventContext& context) {
    nlohmann::json* record = playerRecord(context);
    const auto name = context.request().attributes.getString("cardName").value_or("");
    const CatalogueCard* card = findCard(name);
    if (record == nullptr || card == nullptr) return answer::error({{"cardName", "UNKNOWN"}});
    const nlohmann::json* owned = ownedCard(*record, name);
    const int level = owned != nullptr ? levelOf(*owned, *card) : card->level;
    const nlohmann::json stats = record->value("cardStats", nlohmann::json::object()).value(name, nlohmann::json::object());
    auto stat = [&stats](const char* key) { return stats.value(key, 0); };
    // At level 3 with cost 100, currentLevelRuns is 50 * (2 - 1) = 50, nextLevelRuns is 50 * (3 -
    // 1) = 100 and nextLevelCost is 300. At level 5 the next name is empty and the cost 0.
    return answer::script({
        {"ballsFaced", stat("ballsFaced")},
        {"runsScored", stat("runsScored")},
        {"wicketsFallen", stat("wicketsFallen")},
        {"ballsBowled", stat("ballsBowled")},
        {"runsGiven", stat("runsGiven")},
        {"wicketsTaken", stat("wicketsTaken")},
        {"currentLevelName", levelName(level)},
        {"description", card->description},
        {"nextLevelName", level < highestLevel ? levelName(level + 1) : ""},
        {"currentLevelRuns", requirementAbove(level - 1)},
        {"nextLevelRuns", requirementAbove(level)},
        {"nextLevelCost", level < highestLevel ? card->cost * level : 0},
        {"nextLevelCostType", "Coins"},
    });
}

nlohmann::json upgradeCard(EventContext& context) {
    nlohmann::json* record = playerRecord(context);
    const auto name = context.request().attributes.getString("cardName").value_or("");
    const CatalogueCard* card = findCard(name);
    nlohmann::json* owned = record != nullptr ? ownedCard(*record, name) : nullptr;
    // A null owned covers a missing record as well, so the lines below may use both pointers.
    if (card == nullptr || owned == nullptr) return failure("You do not own this card");
    const int level = levelOf(*owned, *card);
    if (level >= highestLevel) return failure("This card is at its highest level");
    if (ownStatistic(*record, *card) < requirementAbove(level)) {
        return failure(card->role == CardRole::Batting ? "Not enough runs" : "Not enough wickets");
    }
    // A card of cost 100 at level 2 costs 200; a balance of exactly 200 passes and ends at 0.
    const int cost = card->cost * level;
    if (record->value("coins", 0) < cost) return failure("Not enough coins");
    (*record)["coins"] = record->value("coins", 0) - cost;
    (*owned)["level"] = level + 1;
    countDailyMissionProgress(context.backend(), *context.playerId(), "cardUpgrades");
    return answer::script(
        {{"Response", "success"}, {"Message", "Upgraded to " + levelName(level + 1)}, {"playerHUDData", hud(*record)}});
}

// The ownership test keeps a name from being added twice to "cards", where ownedCard returns the
// first match. The new entry starts at the catalogue's level, which later prices its upgrade.
nlohmann::json unlockCard(EventContext& context) {
    nlohmann::json* record = playerRecord(context);
    const auto name = context.request().attributes.getString("cardName").value_or("");
    const CatalogueCard* card = findCard(name);
    if (record == nullptr || card == nullptr) return failure("Unknown card");
    if (ownedCard(*record, name) != nullptr) return failure("You already own this card");
    const int cost = unlockPrice(*card);
    if (record->value("coins", 0) < cost) return failure("Not enough coins");
    (*record)["coins"] = record->value("coins", 0) - cost;
    (*record)["cards"].push_back({{"name", name}, {"level", card->level}});
    countDailyMissionProgress(context.backend(), *context.playerId(), "cardUnlocks");
    return answer::script({{"Response", "success"},
                           {"Message", "Card unlocked"},
                           {"playerHUDData", hud(*record)},
                           {"cardDetails", {{"levelName", levelName(card->level)}}}});
}

}  // namespace

void registerDeckHandlers(LocalBackend& backend) {
    backend.registerEvent("UpdateDeckData", updateDeck, Access::SignedIn);
    backend.registerEvent("GetCardDetails", cardDetails, Access::SignedIn);
    backend.registerEvent("UpdateCard", upgradeCard, Access::SignedIn);
    backend.registerEvent("UnlockCard", unlockCard, Access::SignedIn);
}

}  // namespace localbackend
