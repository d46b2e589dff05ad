/*
 * Reads the pack list and purchase answers from JSON into plain records. Both readers start from a
 * default record and return it as it is when the root is not an object, so an answer without data
 * gives empty texts, zeros and no packs.
 */
#include "hints/HintsRecords.h"

#include "common/JsonValues.h"

namespace com::tarnwickgames::hints::v2 {

namespace jv = common::json_values;

GetHintItems GetHintItems::fromJson(const backend::Document& answer) {
    GetHintItems items;
    const nlohmann::json& root = answer.value();
    if (!root.is_object()) return items;
    if (const auto it = root.find("hintPacks"); it != root.end() && it->is_array()) {
        for (const auto& entry : *it) {
            // Skips a stray entry without giving up the rest: [{"id":1}, 7, {"id":2}] yields two
            // packs, 1 and 2, in that order.
            if (!entry.is_object()) continue;
            items.hints.push_back({jv::whole(entry, "id"), jv::text(entry, "name"), jv::whole(entry, "value"),
                                   jv::whole(entry, "coins")});
        }
    }
    items.availablePlayerHintTokens = jv::whole(root, "availablePlayerHintTokens");
    return items;
}

HintPackPurchase HintPackPurchase::fromAnswer(const backend::Document& answer, bool statusSuccess) {
    HintPackPurchase purchase;
    const nlohmann::json& root = answer.value();
    if (!root.is_object()) return purchase;
    purchase.message = jv::text(root, "Message");
    purchase.response = jv::text(root, "Response");
    // Hints count only together with a price. A successful answer with "value" 5 but no "coins"
    // leaves both amounts at 0, and so does a failed answer that carries both.
    if (statusSuccess && root.contains("coins")) {
        purchase.hintsAdded = jv::whole(root, "value");
        purchase.coinsSpent = jv::whole(root, "coins");
    }
    return purchase;
}

}  // namespace com::tarnwickgames::hints::v2
