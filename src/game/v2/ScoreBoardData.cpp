/*
 * Reads a score card through one chain of optional members and checks the reader once at the end.
 * The numbers go through readOptionalValue, so an absent one stays unset and can be told from a
 * real 0, while an absent card name just stays empty.
 */
#include "game/v2/ScoreBoardData.h"

#include "data/FieldReader.h"
#include "game/v2/OptionalValue.h"

namespace com::tarnwickgames::game::v2 {

std::optional<ScoreBoardData> ScoreBoardData::fromJson(const backend::JsonValue& j, std::string* error) {
    constexpr std::string_view integer = "expected an integer";
    ScoreBoardData v;
    data::FieldReader r(j);
    r.optional("ballsPlayed", v.ballsPlayed, readOptionalValue<int>, integer)
        .optional("inning", v.inning, readOptionalValue<int>, integer)
        .optional("runs", v.runs, readOptionalValue<int>, integer)
        .optional("battingCard", v.battingCard)
        .optional("bowlingCard", v.bowlingCard)
        .optional("previousRuns", v.previousRuns, readOptionalValue<int>, integer)
        .optional("wicketsRemaining", v.wicketsInHand, readOptionalValue<int>, integer);
    if (!r.ok()) return data::FieldReader::report("score board", r.error(), error);
    return v;
}

}  // namespace com::tarnwickgames::game::v2
