/*
 * Decodes a turn record in one chained pass over the JSON, including the nested score board. The
 * chain is checked once at its end, and an error at any depth discards the record.
 */
#include "game/v2/ChallengeTurnTakenData.h"

#include "data/FieldReader.h"
#include "game/v2/OptionalValue.h"

namespace com::tarnwickgames::game::v2 {

std::optional<ChallengeTurnTakenData> ChallengeTurnTakenData::fromJson(const backend::JsonValue& j, std::string* error) {
    constexpr std::string_view integer = "expected an integer";
    constexpr std::string_view boolean = "expected a boolean";
    ChallengeTurnTakenData v;
    data::FieldReader r(j);
    // Plain members fall back to empty, while those read through readOptionalValue stay unset when
    // absent. A result of 0 is thus distinct from no result, though isWicket() gives false for
    // both.
    r.optional("handCards", v.handCards)
        .optional("nextCard", v.nextCard)
        .optional("playedCard", v.playedCard)
        .optional("nextPlayer", v.nextPlayer)
        .optional("playedCardLevel", v.PlayedCardLevelName)
        .optional("result", v.result, readOptionalValue<int>, integer)
        .optional("turnCount", v.turnCount, readOptionalValue<int>, integer)
        .optional("turnCompleted", v.turnCompleted, readOptionalValue<bool>, boolean)
        .optional("inningsDone", v.inningsDone, readOptionalValue<bool>, boolean)
        .optional("matchCompleted", v.matchCompleted, readOptionalValue<bool>, boolean)
        .optionalRecord("scoreCard", v.scoreBoard, ScoreBoardData::fromJson);
    if (!r.ok()) return data::FieldReader::report("turn record", r.error(), error);
    return v;
}

}  // namespace com::tarnwickgames::game::v2
