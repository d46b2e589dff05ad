/*
 * Creates the stored record of a new player and turns a stored record into the document sent to
 * the client. GetPlayerInfo looks the record up by the caller's id and passes it to
 * playerInfoDocument(), which reads its fields through pick(), so a missing or wrongly typed field
 * becomes a default instead of an exception. A record keeps only card names and levels; the other
 * card details come from the catalogue on each request. Keys written by newPlayerRecord() must
 * match those read back here.
 */
#include "localbackend/PlayerRecords.h"

#include <sodium.h>

#include <algorithm>
#include <set>

#include "device/Sodium.h"
#include "localbackend/CardCatalogue.h"
#include "localbackend/LocalBackend.h"
#include "log/Log.h"

namespace localbackend {
namespace {

constexpr const char* starterDeckName = "Deck 1";

// `record[key]` when it has the type of `fallback`, else `fallback`.
nlohmann::json pick(const nlohmann::json& record, const char* key, nlohmann::json fallback) {
    if (!record.is_object()) return fallback;
    const auto it = record.find(key);
    if (it == record.end()) return fallback;
    // The JSON library gives signed and unsigned integers different types, and a parsed 500 is
    // unsigned while the fallback 0 is signed. Comparing type() alone would turn such coins into
    // 0. Text "500" or a fractional 2.5 does fall back to 0.
    const bool sameKind = (it->is_number_integer() && fallback.is_number_integer()) ||
                          (it->is_number() && fallback.is_number_float()) || it->type() == fallback.type();
    return sameKind ? *it : fallback;
}

std::string referralCode() {
    device::ensureSodium();
    static constexpr char letters[] = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    std::string code;
    // sizeof counts the ending zero, so one is taken off to draw from the 32 characters. The set
    // has no I, O, 0 or 1, which are easily confused.
    for (int i = 0; i < 6; ++i) code += letters[randombytes_uniform(sizeof letters - 1)];
    return code;
}

nlohmann::json emojis() { return {"Happy", "Laugh", "Clap", "WellPlayed", "Wow", "Oops", "Sad", "Angry"}; }

nlohmann::json proTips() {
    return {"A yorker is hard to score from: save it for the last balls.",
            "Higher-level cards score more runs and take more wickets.",
            "Spin cards grip a worn pitch: play them later in the innings.",
            "Keep one big shot in your hand for the final ball.",
            "Upgrade the cards of your active deck first."};
}

nlohmann::json tournamentRules() {
    // The JSON library makes an object of a braced list when each item is a pair starting with
    // text, and an array otherwise. So "feeRules" is an array of texts, while "rewards" is an
    // object.
    return {{"feeRules", {"100", "250", "500"}},
            {"rewards", {{"percentage", "50,30,20"}, {"toppers", "3"}, {"header", "Top three share the prize pool"}}},
            {"tournamentTypes", {{"public", "Public"}, {"private", "Private"}}}};
}

nlohmann::json getPlayerInfo(EventContext& context) {
    // The id is dereferenced unchecked, which relies on the event being registered for signed-in
    // players only.
    const auto* it = context.backend().peek("players", *context.playerId());
    if (it == nullptr || !it->is_object()) {
        logging::error("embedded backend: signed-in player has no player record");
        return answer::error({{"Message", "No player record"}}, nlohmann::json::object());
    }
    // "playerStyle" is sent only beside "playerInfo", while "displayName" appears in both places.
    return answer::script({{"playerInfo", playerInfoDocument(*it)},
                           {"playerStyle", pick(*it, "playerStyle", false)},
                           {"displayName", pick(*it, "displayName", "")}});
}

}  // namespace

nlohmann::json newPlayerRecord(const NewPlayer& player) {
    nlohmann::json cards = nlohmann::json::array();
    nlohmann::json deck = nlohmann::json::array();
    for (const auto& name : starterCardNames()) {
        const auto* card = findCard(name);
        // The level is copied into the record, so a later change of the catalogue's level leaves
        // existing players' cards as they are.
        cards.push_back({{"name", name}, {"level", card != nullptr ? card->level : 1}});
    }
    for (const auto& name : starterDeckNames()) deck.push_back(name);
    // "userName" and "displayName" start out equal, and the login name is stored as "email", apart
    // from "emailId". The single deck is wrapped with json::array so that "decks" is a list, and
    // its name must equal "activeDeck", hence the shared constant.
    return {
        {"userId", player.userId},
        {"email", player.loginName},
        {"userName", player.displayName},
        {"displayName", player.displayName},
        {"playerType", player.playerType},
        {"deviceId", player.deviceId},
        {"emailId", player.emailId},
        {"phoneNumber", player.phoneNumber},
        {"referralCodeUsed", player.referralCodeUsed},
        {"referralCode", referralCode()},
        {"icon", "avatar_01"},
        {"coins", 500},
        {"gameCoins", 0},
        {"playerCrickCoins", 0},
        {"honor", 0},
        {"xp", 0},
        {"xpRank", 1},
        {"level", 1},
        {"playerLevel", "Rookie"},
        {"matchesPlayed", false},
        {"battingStyle", "Right Handed"},
        {"bowlingStyle", "Right Arm Fast"},
        {"type", "Batsman"},
        {"hintTokens", 3},
        {"maskPlayerPlayingType", false},
        {"maskPlayerPlayingStyle", false},
        {"playerStyle", false},
        {"friendsList", nlohmann::json::array()},
        {"pendingModuleTutorials", nlohmann::json::array()},
        {"cards", std::move(cards)},
        {"decks", nlohmann::json::array({{{"name", starterDeckName}, {"cards", std::move(deck)}, {"active", true}}})},
        {"activeDeck", starterDeckName},
    };
}

nlohmann::json playerInfoDocument(const nlohmann::json& record) {
    nlohmann::json info = nlohmann::json::object();
    for (const char* key : {"deviceId", "referralCodeUsed", "icon", "userName", "email", "activeDeck", "displayName",
                            "playerLevel", "bowlingStyle", "battingStyle", "emailId", "phoneNumber", "type",
                            "referralCode", "playerType"}) {
        info[key] = pick(record, key, "");
    }
    // The only field renamed on the way out: stored as "userId", sent as "playerId".
    info["playerId"] = pick(record, "userId", "");
    for (const char* key : {"honor", "coins", "playerCrickCoins", "xpRank", "gameCoins", "level", "xp", "hintTokens"}) {
        info[key] = pick(record, key, 0);
    }
    for (const char* key : {"matchesPlayed", "maskPlayerPlayingType", "maskPlayerPlayingStyle"}) {
        info[key] = pick(record, key, false);
    }
    info["friendsList"] = pick(record, "friendsList", nlohmann::json::array());
    info["createTournamentInfo"] = tournamentRules();

    nlohmann::json owned = nlohmann::json::array();
    std::set<std::string> ownedNames;
    for (const auto& entry : pick(record, "cards", nlohmann::json::array())) {
        // The conversion cannot throw, because pick() returns text here even when the entry is not
        // an object.
        const auto name = pick(entry, "name", "").get<std::string>();
        const auto* card = findCard(name);
        if (card == nullptr) {
            logging::warn("embedded backend: player record names an unknown card; left out");
            continue;
        }
        // "cost" is what the card still costs to own: nothing for an owned card.
        nlohmann::json document = cardDocument(*card, pick(entry, "level", card->level).get<int>());
        document["cost"] = 0;
        owned.push_back(std::move(document));
        // Only names found in the catalogue get here. A card listed twice is sent twice in "cards"
        // but counts once in this set.
        ownedNames.insert(name);
    }
    nlohmann::json all = nlohmann::json::array();
    nlohmann::json locked = nlohmann::json::array();
    for (const auto& card : cardCatalogue()) {
        nlohmann::json document = cardDocument(card, card.level);
        // "allCards" includes owned cards too, at catalogue level and with their unlock price. An
        // owned card thus appears twice in the document: here, and in "cards" at the player's
        // level with cost 0.
        document["cost"] = unlockPrice(card);
        all.push_back(std::move(document));
        if (!ownedNames.contains(card.name)) locked.push_back(card.name);
    }
    info["cards"] = std::move(owned);
    info["allCards"] = std::move(all);
    info["lockedCards"] = std::move(locked);
    // Decks go out as stored; their card names are not compared with the owned cards.
    info["decks"] = pick(record, "decks", nlohmann::json::array());
    info["chatMessages"] = emojis();
    info["proTipList"] = proTips();
    return info;
}

void registerPlayerHandlers(LocalBackend& backend) {
    backend.registerEvent("GetPlayerInfo", getPlayerInfo, Access::SignedIn);
}

}  // namespace localbackend
