#pragma once
// The hint pack answers, read by wire name: a missing field keeps its default, a field of another
// kind counts as missing.

#include <string>
#include <vector>

#include "backend/Document.h"

namespace com::tarnwickgames::hints::v2 {

// One pack on offer.
struct Hints {
    int id = 0;        // "id": sent back when buying
    std::string name;  // "name": carried, not shown
    int value = 0;     // "value": the hints in the pack
    int coin = 0;      // "coins": the price
    bool operator==(const Hints&) const = default;
};

// Root of the "GetHintPacks" answer.
struct GetHintItems {
    std::vector<Hints> hints;  // "hintPacks"
    int availablePlayerHintTokens = 0;
    static GetHintItems fromJson(const backend::Document& answer);
};

// What a "BuyHintPacks" answer says; a purchase succeeded only when `response` is "success" exactly.
struct HintPackPurchase {
    std::string message;   // "Message"
    std::string response;  // "Response"
    int hintsAdded = 0;    // "value", read only from a successful answer that names its "coins"
    int coinsSpent = 0;    // "coins"
    // Hints and coins count only for an answer whose status was Success.
    static HintPackPurchase fromAnswer(const backend::Document& answer, bool statusSuccess);
    static bool succeeded(const std::string& response) { return response == "success"; }
};

}  // namespace com::tarnwickgames::hints::v2
