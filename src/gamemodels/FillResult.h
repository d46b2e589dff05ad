#pragma once
// The outcome of filling the older player cache from a player record.

#include <string>

namespace com::tarnwickgames::gamemodels {

enum class FillStatus {
    Filled,                   // the cache holds the new record
    FilledWithoutActiveDeck,  // filled, but no deck is the active one: the active-deck cards are empty
    Malformed,                // the record could not be read; the cache kept its previous contents
};

struct FillResult {
    FillStatus status = FillStatus::Filled;
    std::string reason;  // what was wrong, empty when fully filled

    // True when the cache took the record (with or without an active deck).
    bool ok() const { return status != FillStatus::Malformed; }
};

}  // namespace com::tarnwickgames::gamemodels
