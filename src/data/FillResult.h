#pragma once
// The outcome of filling the live player model from a player document.

#include <string>

namespace com::tarnwickgames::data {

enum class FillStatus {
    Filled,     // the model holds the new record
    Malformed,  // the document could not be read; the model kept its previous contents
};

struct FillResult {
    FillStatus status = FillStatus::Filled;
    std::string reason;  // the failing member path and what was wrong, empty when filled

    bool ok() const { return status == FillStatus::Filled; }
};

}  // namespace com::tarnwickgames::data
