/*
 * Reads three optional texts in one chain; a failed read gives an empty result, reported under the
 * label "rewards".
 */
#include "data/TournamenntRewards.h"

#include "data/FieldReader.h"

namespace com::tarnwickgames::data {

std::optional<TournamenntRewards> TournamenntRewards::fromJson(const backend::JsonValue& j, std::string* error) {
    TournamenntRewards v;
    FieldReader r(j);
    r.optional("percentage", v.percentage).optional("toppers", v.toppers).optional("header", v.header);
    if (!r.ok()) return FieldReader::report("rewards", r.error(), error);
    return v;
}

}  // namespace com::tarnwickgames::data
