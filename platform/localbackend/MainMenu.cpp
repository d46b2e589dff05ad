/*
 * Answers two events of a signed-in player: buying hints with coins and marking a tutorial module
 * as completed. Both handlers edit the player's row in place through the pointer from row(), and
 * the backend stores it with the request afterwards. A handler that cannot proceed answers with a
 * refusal giving the reason.
 */
#include "localbackend/MainMenu.h"

#include <string>

#include "localbackend/HintPacks.h"
#include "localbackend/LocalBackend.h"
#include "log/Log.h"

namespace localbackend {
namespace {

nlohmann::json refusal(const std::string& message) {
    return answer::error({{"Message", message}}, {{"Response", "FAILURE"}, {"Message", message}});
}

// A missing or non-integer field reads as 0, so a record without hintTokens counts as holding
// none.
int intField(const nlohmann::json& record, const char* key) {
    const auto it = record.find(key);
    return it != record.end() && it->is_number_integer() ? it->get<int>() : 0;
}

// The signed-in player's stored record, or nullptr.
nlohmann::json* playerRecord(EventContext& context) {
    // The player id is dereferenced unchecked, which relies on both events being registered as
    // SignedIn.
    nlohmann::json* record = context.backend().row("players", *context.playerId());
    return record != nullptr && record->is_object() ? record : nullptr;
}

nlohmann::json purchaseHints(EventContext& context) {
    nlohmann::json* record = playerRecord(context);
    if (record == nullptr) {
        logging::error("embedded backend: hint purchase without a player record");
        return refusal("No player record");
    }
    const int hints = intField(*record, "hintTokens");
    const int coins = intField(*record, "coins");
    int cost = 0;
    int count = 0;
    // Either pack brings the player to two hints: holding one buys 1 for 50, holding none buys 2
    // for 100.
    if (hints == 1) {
        cost = 50;
        count = 1;
    } else if (hints == 0) {
        cost = 100;
        count = 2;
    } else {
        return refusal(hints > 1 ? "You already hold enough hints" : "Your hint count could not be read");
    }
    if (!sellHints(*record, count, cost)) return refusal("Not enough coins for " + std::to_string(count) + " hints");
    // hints and coins are copies from before the sale: 0 hints and 120 coins give 2 hints, cost
    // 100 and 20 coins left.
    return answer::script({{"Response", "SUCCESS"},
                           {"Message", "Hints bought"},
                           {"hintTokens", hints + count},
                           {"purchasedCost", cost},
                           {"playertCoins", coins - cost}});
}

nlohmann::json completedTutorial(EventContext& context) {
    nlohmann::json* record = playerRecord(context);
    if (record == nullptr) return refusal("No player record");
    const auto module = context.request().attributes.getString("completedModule").value_or("");
    if (module.empty()) return refusal("No completed module named");
    // An absent key is created as null here, which the next check turns into an empty array.
    auto& pending = (*record)["pendingModuleTutorials"];
    if (!pending.is_array()) pending = nlohmann::json::array();
    nlohmann::json kept = nlohmann::json::array();
    for (const auto& entry : pending) {
        // Drops every copy of the module; entries that are not strings are kept.
        if (!(entry.is_string() && entry.get<std::string>() == module)) kept.push_back(entry);
    }
    pending = std::move(kept);
    auto& completed = (*record)["completedModuleTutorials"];
    if (!completed.is_array()) completed = nlohmann::json::array();
    completed.push_back(module);
    return answer::script({{"Response", "SUCCESS"}, {"completedModule", module}});
}

}  // namespace

void registerMainMenuHandlers(LocalBackend& backend) {
    backend.registerEvent("purchaseHintsByCoins", purchaseHints, Access::SignedIn);
    backend.registerEvent("updateCompltedTutorialModule", completedTutorial, Access::SignedIn);
}

}  // namespace localbackend
