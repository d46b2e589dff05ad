/*
 * Turns a JSON object into an unlock price, or reports why it could not.
 */
#include "gamemodels/UnlockRule.h"

#include "data/FieldReader.h"

namespace com::tarnwickgames::gamemodels {

using data::FieldReader;

std::optional<UnlockRule> UnlockRule::fromJson(const backend::JsonValue& j, std::string* error) {
    UnlockRule rule;
    FieldReader r(j);
    // Both members may be missing; the rule then keeps its defaults, including a value of 0.
    r.optional("type", rule.currency).optional("value", rule.value);
    if (!r.ok()) return FieldReader::report("unlock rule", r.error(), error);
    return rule;
}

}  // namespace com::tarnwickgames::gamemodels
