/*
 * Reads a card's role from text or from a number and writes `out` only on success.
 */
#include "data/CardType.h"

#include "data/FieldReader.h"

namespace com::tarnwickgames::data {

bool readCardType(const backend::JsonValue& v, CardType& out) {
    if (const auto name = v.string()) {
        const std::string_view text = *name;
        if (FieldReader::equalsIgnoreCase(text, "Batting")) {
            out = CardType::Batting;
            return true;
        }
        if (FieldReader::equalsIgnoreCase(text, "Bowling")) {
            out = CardType::Bowling;
            return true;
        }
        // Text is never tried as a number, so "1" in quotes fails while a plain 1 is Bowling.
        return false;
    }
    int n = -1;
    if (!FieldReader::read(v, n) || n < 0 || n > 1) return false;
    out = static_cast<CardType>(n);
    return true;
}

}  // namespace com::tarnwickgames::data
