#pragma once
// The hint that arrives with the start of a match ("hintDetails" of the batting-or-bowling result).

#include <string>

#include "backend/Document.h"

namespace com::tarnwickgames::mainmenu {

struct HintObject {
    std::string hint;      // "hint": the match's initial hint text
    std::string hintCard;  // "hintCard": the card the hint recommends
    int hintCount = 0;     // "hintCount"
    int hintCost = 0;      // "hintCost"

    // Reads the fields by wire name; absent or mistyped ones read as empty text and 0.
    static HintObject fromDocument(const backend::Document& document);

    bool operator==(const HintObject&) const = default;
};

}  // namespace com::tarnwickgames::mainmenu
