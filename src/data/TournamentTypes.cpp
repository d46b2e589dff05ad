/*
 * Reads two optional texts whose wire names, public and private, are C++ keywords and so cannot
 * name the fields.
 */
#include "data/TournamentTypes.h"

#include "data/FieldReader.h"

namespace com::tarnwickgames::data {

std::optional<TournamentTypes> TournamentTypes::fromJson(const backend::JsonValue& j, std::string* error) {
    TournamentTypes v;
    FieldReader r(j);
    r.optional("public", v.publicdata).optional("private", v.privatedata);
    if (!r.ok()) return FieldReader::report("tournamentTypes", r.error(), error);
    return v;
}

}  // namespace com::tarnwickgames::data
