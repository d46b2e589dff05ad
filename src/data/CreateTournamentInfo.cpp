/*
 * Reads the three optional members through one chained FieldReader, and the result is checked once
 * at the end.
 */
#include "data/CreateTournamentInfo.h"

#include "data/FieldReader.h"

namespace com::tarnwickgames::data {

std::optional<CreateTournamentInfo> CreateTournamentInfo::fromJson(const backend::JsonValue& j, std::string* error) {
    CreateTournamentInfo v;
    FieldReader r(j);
    r.optional("feeRules", v.feerules)
        .optionalRecord("rewards", v.tournamenntRewards, TournamenntRewards::fromJson)
        .optionalRecord("tournamentTypes", v.tournamentTypes, TournamentTypes::fromJson);
    // One failing member discards the whole record, since report returns an empty optional that
    // passes straight to the caller.
    if (!r.ok()) return FieldReader::report("createTournamentInfo", r.error(), error);
    return v;
}

}  // namespace com::tarnwickgames::data
