#pragma once
// The hint purchase answer: "Response" is "SUCCESS" (exactly) when the hints were bought.

#include <string>

#include "backend/Document.h"

namespace com::tarnwickgames::mainmenu {

struct HintConirmationData {
    std::string response;   // "Response"
    std::string message;    // "Message"
    int hintTokens = 0;     // "hintTokens": hints held after the purchase
    int purchasedCost = 0;  // "purchasedCost"
    int playertCoins = 0;   // "playertCoins": coins left after the purchase

    // Whether the answer reports a purchase (case-sensitive).
    bool succeeded() const { return response == "SUCCESS"; }

    // Reads the fields by wire name; absent or mistyped ones read as empty text and 0.
    static HintConirmationData fromDocument(const backend::Document& document);

    bool operator==(const HintConirmationData&) const = default;
};

}  // namespace com::tarnwickgames::mainmenu
