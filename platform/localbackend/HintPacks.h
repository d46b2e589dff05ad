#pragma once
// The hint packs of the embedded backend. The packs are a stored table (state "hintPacks", by pack id:
// {"id", "name", "value": hints, "coins": price}), seeded on first use; a player buys a pack with
// coins and gets its hints. A purchase the player cannot afford changes nothing.
//   "GetHintPacks"  -> {"hintPacks": [{"id", "name", "value", "coins"}...], "availablePlayerHintTokens"}
//   "BuyHintPacks" ("hintPackId": int)
//                   -> {"Response": "success", "Message", "value": hints added, "coins": coins spent,
//                       "availablePlayerHintTokens", "playerCoins"};
//                      refused: error {"hintPack": reason} beside {"Response": "failure", "Message"}.

#include <nlohmann/json.hpp>

namespace localbackend {

class LocalBackend;

// Sells `count` hints for `cost` coins to a stored player record ("coins", "hintTokens"). False, and
// the record unchanged, when it holds fewer coins than the cost.
bool sellHints(nlohmann::json& record, int count, int cost);

// Registers "GetHintPacks" and "BuyHintPacks" (signed-in players).
void registerHintPackHandlers(LocalBackend& backend);

}  // namespace localbackend
