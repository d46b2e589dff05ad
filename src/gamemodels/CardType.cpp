/*
 * Reads a card type from JSON, either by name or by number, and writes the result only on success.
 */
#include "gamemodels/CardType.h"

#include <array>

#include "data/FieldReader.h"

namespace com::tarnwickgames::common {
namespace {

using data::FieldReader;

// The position is the enum value, so the order must match CardType: "bowling" is found at 1 and
// becomes BOWLING.
constexpr std::array<std::string_view, 3> cardTypeNames{"BATTING", "BOWLING", "ALLROUNDER"};

}  // namespace

bool readCardType(const backend::JsonValue& v, CardType& out) {
    if (const auto name = v.string()) {
        const std::string_view text = *name;
        for (std::size_t i = 0; i < cardTypeNames.size(); ++i) {
            if (FieldReader::equalsIgnoreCase(text, cardTypeNames[i])) {
                out = static_cast<CardType>(i);
                return true;
            }
        }
        // Text never falls through to the number branch, so "1" in quotes is refused.
        return false;
    }
    // With three names, 0 to 2 pass and 3 or -1 fail.
    int n = -1;
    if (!FieldReader::read(v, n) || n < 0 || n >= static_cast<int>(cardTypeNames.size())) return false;
    out = static_cast<CardType>(n);
    return true;
}

}  // namespace com::tarnwickgames::common
