/*
 * Builds a player answer as JSON in which card names, levels and deck contents are computed from
 * indexes, so a test can work out what to expect without reading the data. playerInfoAnswer calls
 * cardDocument for the card lists and cardName for the locked names and decks, and the tests use
 * cardName too, so one index means the same card everywhere. Nothing is shared between calls: each
 * returns a fresh value that the caller may edit freely.
 */
#pragma once
// A realistic "GetPlayerInfo" answer (its script data) for the player-model tests and benchmark. The
// layout is the one the embedded backend sends: top-level "playerStyle" and "displayName" and the player
// document under "playerInfo". Owned cards come first in "allCards", then the locked ones; even-numbered
// cards bat, odd-numbered ones bowl; deck k holds `deckSize` owned cards starting at card k; "deck1" is active.

#include <array>
#include <string>

#include <nlohmann/json.hpp>

namespace stumpwell::sample {

// The defaults give 12 cards: indexes 0 to 7 owned, 8 to 11 locked. Tests rely on this, for
// instance by taking card 9 as a locked one.
struct PlayerInfoSize {
    int ownedCards = 8;
    int lockedCards = 4;
    int decks = 3;
    int deckSize = 6;
};

inline std::string cardName(int i) {
    std::string n = std::to_string(i);
    // Pads to three digits: 7 becomes "bowl_007", while 1000 stays as it is. The size check keeps
    // the unsigned subtraction from wrapping for longer numbers.
    return (i % 2 == 0 ? "bat_" : "bowl_") + std::string(n.size() < 3 ? 3 - n.size() : 0, '0') + n;
}

inline nlohmann::json cardDocument(int i) {
    static constexpr std::array<const char*, 5> levels{"Common", "UnCommon", "Rare", "Epic", "Legendary"};
    static constexpr std::array<const char*, 3> bowling{"Fast", "Medium", "Spin"};
    const bool bats = i % 2 == 0;
    // Levels cycle through 1 to 5 and also index the level names: card 3 is level 4, "Epic", and
    // card 9 is level 5, "Legendary".
    const int level = 1 + i % 5;
    return {
        {"name", cardName(i)},
        {"displayName", std::string(bats ? "Opener " : "Seamer ") + std::to_string(i)},
        {"description", bats ? "Drives through the covers and rotates the strike."
                             : "Hits the seam and hurries the batter."},
        {"iconName", "icon_" + cardName(i)},
        {"level", level},
        {"levelName", levels[static_cast<std::size_t>(level - 1)]},
        {"cardType", bats ? 0 : 1},
        {"bowlingType", bats ? "" : bowling[static_cast<std::size_t>(i % 3)]},
        {"cost", 150 * level},
        {"currencyType", level >= 4 ? "CrickCoins" : "Coins"},
        {"skillPoints", 20 + (i * 7) % 60},
    };
}

// The whole script data of a successful answer.
inline nlohmann::json playerInfoAnswer(const PlayerInfoSize& size = {}) {
    // A default json value is null, so the explicit array() makes a size of zero come out as an
    // empty list.
    nlohmann::json cards = nlohmann::json::array();
    nlohmann::json allCards = nlohmann::json::array();
    nlohmann::json locked = nlohmann::json::array();
    for (int i = 0; i < size.ownedCards + size.lockedCards; ++i) {
        allCards.push_back(cardDocument(i));
        if (i < size.ownedCards) {
            // A second, separate copy: editing a card in "cards" leaves its entry in "allCards"
            // unchanged.
            cards.push_back(cardDocument(i));
        } else {
            locked.push_back(cardName(i));
        }
    }
    nlohmann::json decks = nlohmann::json::array();
    for (int k = 0; k < size.decks; ++k) {
        nlohmann::json names = nlohmann::json::array();
        // The index wraps around the owned cards: with 8 owned, a fifth deck would hold 4, 5, 6,
        // 7, 0, 1. Without owned cards the loop is skipped, which avoids a modulo by zero and
        // leaves the deck empty.
        for (int j = 0; j < size.deckSize && size.ownedCards > 0; ++j) names.push_back(cardName((k + j) % size.ownedCards));
        decks.push_back({{"name", "deck" + std::to_string(k + 1)}, {"cards", names}, {"active", k == 0}});
    }
    // In these braces, a list whose elements are all pairs starting with a string becomes an
    // object, and other lists become arrays. Two plain strings, as in "feeRules", therefore stay a
    // list.
    nlohmann::json playerInfo = {
        {"playerId", "64f1c2a9e4b0a1d2c3e4f5a6"},
        {"userName", "arlo.penhaligon"},
        {"displayName", "Arlo Penhaligon"},
        {"email", "arlo@example.org"},
        {"emailId", "arlo@example.org"},
        {"deviceId", "a3f9c0de-77b1-4c52-9e0a-1b2c3d4e5f60"},
        {"referralCodeUsed", "MIRA21"},
        {"referralCode", "ARLO42"},
        {"icon", "avatar_07"},
        {"activeDeck", "deck1"},
        {"honor", 1240},
        {"coins", 5300},
        {"playerCrickCoins", 120},
        {"gameCoins", 800},
        {"xpRank", 3},
        {"xp", 15400},
        {"level", 7},
        {"playerLevel", "Rare"},
        {"matchesPlayed", true},
        {"battingStyle", "rightHand"},
        {"bowlingStyle", "fast"},
        {"phoneNumber", "+44 7700 900123"},
        {"type", "allRounder"},
        {"maskPlayerPlayingType", false},
        {"maskPlayerPlayingStyle", true},
        {"playerType", "STORES_FREE_PLAYER"},
        {"hintTokens", 3},
        {"friendsList", {{{"userName", "mira.hollis"}, {"isOnline", true}}, {{"userName", "tobias.venn"}, {"isOnline", false}}}},
        {"createTournamentInfo",
         {{"feeRules", {"Entry fee 100 coins", "Winner takes 70%"}},
          {"rewards", {{"percentage", "70/20/10"}, {"toppers", "3"}, {"header", "Prize split"}}},
          {"tournamentTypes", {{"public", "Anyone can join"}, {"private", "Join with a code"}}}}},
        {"cards", cards},
        {"allCards", allCards},
        {"lockedCards", locked},
        {"decks", decks},
        {"chatMessages", {"Emoji_Clap", "Emoji_Laugh", "Emoji_Wow", "Emoji_Angry"}},
        {"proTipList", {"Keep a spinner for the last ball.", "Upgrade your openers first."}},
    };
    return {{"playerStyle", true}, {"displayName", "Arlo Penhaligon"}, {"playerInfo", playerInfo}};
}

}  // namespace stumpwell::sample
