/*
 * Lists hint packs and sells them for coins. Both handlers read the stored pack table through
 * packTable and judge entries with onSale, so a pack left out of the list cannot be bought either.
 * A purchase takes only the pack id from the request; hint count and price come from the table,
 * and sellHints then changes the caller's stored record in place.
 */
#include "localbackend/HintPacks.h"

#include <array>
#include <string>

#include "localbackend/JsonFields.h"
#include "localbackend/LocalBackend.h"
#include "log/Log.h"

namespace localbackend {
namespace {

using nlohmann::json;

struct SeedPack {
    int id;
    const char* name;
    int hints;
    int coins;
};

constexpr std::array<SeedPack, 3> kSeedPacks{{
    {1, "Handful", 5, 100},
    {2, "Bundle", 12, 200},
    {3, "Crate", 30, 450},
}};

// The stored table, seeded when it is missing or empty.
json& packTable(EventContext& context) {
    json& table = context.backend().table("hintPacks");
    if (!table.is_object()) table = json::object();
    // Only an empty table is seeded; one that holds even a single pack is left as it is.
    if (table.empty()) {
        for (const SeedPack& p : kSeedPacks) {
            // The key is the id as decimal text, the form buy looks up: pack 2 is under "2".
            table[std::to_string(p.id)] = {{"id", p.id}, {"name", p.name}, {"value", p.hints}, {"coins", p.coins}};
        }
    }
    return table;
}

// A pack entry fit for sale: a positive hint count and a price of no less than nothing.
bool onSale(const json& pack) {
    // The fallback of -1 makes a pack without a price unfit, while a price of 0 is accepted.
    return pack.is_object() && intField(pack, "value") > 0 && intField(pack, "coins", -1) >= 0;
}

// Points into the stored table, so what sellHints writes through it changes the player's own
// record. Null when the record is missing or is not an object.
json* callerRecord(EventContext& context) {
    json* record = context.backend().row("players", *context.playerId());
    return record != nullptr && record->is_object() ? record : nullptr;
}

// Carries a fixed code under "hintPack" and, beside it, a sentence in "Message".
json refused(const std::string& reason, const std::string& message) {
    return answer::error({{"hintPack", reason}}, {{"Response", "failure"}, {"Message", message}});
}

json list(EventContext& context) {
    const json* record = callerRecord(context);
    if (record == nullptr) return answer::error({{"player", "UNKNOWN"}});
    json packs = json::array();
    for (const auto& [key, pack] : packTable(context).items()) {
        if (!onSale(pack)) {
            // One bad entry is logged and skipped, and the rest of the list still goes out.
            logging::warn("embedded backend: hint pack \"" + key + "\" is not fit for sale; left out");
            continue;
        }
        packs.push_back({{"id", intField(pack, "id")},
                         {"name", textField(pack, "name")},
                         {"value", intField(pack, "value")},
                         {"coins", intField(pack, "coins")}});
    }
    return answer::script({{"hintPacks", std::move(packs)}, {"availablePlayerHintTokens", intField(*record, "hintTokens")}});
}

json buy(EventContext& context) {
    json* record = callerRecord(context);
    if (record == nullptr) return refused("UNKNOWN_PLAYER", "No player record");
    const auto id = context.request().attributes.getInt("hintPackId");
    if (!id) return refused("NO_PACK", "No hint pack named");
    const json& table = packTable(context);
    const auto it = table.find(std::to_string(*id));
    // Checked again at purchase, since a client can name any id, listed or not.
    if (it == table.end() || !onSale(*it)) return refused("UNKNOWN_PACK", "This hint pack is not on sale");
    const int hints = intField(*it, "value");
    const int price = intField(*it, "coins");
    if (!sellHints(*record, hints, price)) {
        return refused("NOT_ENOUGH_COINS", "Not enough coins for " + std::to_string(hints) + " hints");
    }
    // Hints and coins are read after the sale, so the answer shows the new balances.
    return answer::script({{"Response", "success"},
                           {"Message", std::to_string(hints) + " hints bought"},
                           {"value", hints},
                           {"coins", price},
                           {"hintPackId", *id},
                           {"availablePlayerHintTokens", intField(*record, "hintTokens")},
                           {"playerCoins", intField(*record, "coins")}});
}

}  // namespace

// A refusal leaves the record untouched. The exact price is enough: 450 coins buy 30 hints at 450
// and leave 0. Neither count nor cost may be negative; for buy, onSale sees to that.
bool sellHints(json& record, int count, int cost) {
    const int coins = intField(record, "coins");
    if (coins < cost) return false;
    record["coins"] = coins - cost;
    record["hintTokens"] = intField(record, "hintTokens") + count;
    return true;
}

// Both events need a signed-in caller because callerRecord dereferences the player id unchecked.
void registerHintPackHandlers(LocalBackend& backend) {
    backend.registerEvent("GetHintPacks", list, Access::SignedIn);
    backend.registerEvent("BuyHintPacks", buy, Access::SignedIn);
}

}  // namespace localbackend
