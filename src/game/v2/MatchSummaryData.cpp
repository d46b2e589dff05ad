/*
 * Turns the match-end JSON into a MatchSummaryData, all or nothing, and words the note for a match
 * that was cut short.
 */
#include "game/v2/MatchSummaryData.h"

#include "data/FieldReader.h"
#include "game/v2/OptionalValue.h"

namespace com::tarnwickgames::game::v2 {

std::optional<MatchSummaryData> MatchSummaryData::fromJson(const backend::JsonValue& j, std::string* error) {
    MatchSummaryData v;
    data::FieldReader r(j);
    r.optional("gold", v.gold)
        .optional("xp", v.xp)
        .optionalList("keyMoment", v.keyMoments, KeyMoment::fromJson)
        .optionalRecord("rewardData", v.reward, Reward::fromJson)
        .optional("matchInterrupted", v.matchInterrupt, readOptionalValue<bool>, "expected a boolean")
        .optionalRecord("HUD", v.hud, HudData::fromJson);
    // Checked once after the whole chain, so a half-filled record is never returned.
    if (!r.ok()) return data::FieldReader::report("match-end data", r.error(), error);
    return v;
}

std::string MatchSummaryData::interruptionNote(Winner winner) const {
    // An absent value counts as false, so it gives no note, just like an explicit false. A draw or
    // a missing winner gives none either.
    if (!matchInterrupt.value_or(false)) return {};
    switch (winner) {
        case Winner::Opponent: return "You missed your turns, so the match was given up";
        case Winner::You: return "Your opponent left the match";
        case Winner::Draw:
        case Winner::None: break;
    }
    return {};
}

}  // namespace com::tarnwickgames::game::v2
