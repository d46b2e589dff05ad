/*
 * Turns one JSON entry into a progress record; absent members keep their defaults, so a missing
 * count reads as 0.
 */
#include "game/v2/AchievementReachableObject.h"

#include "data/FieldReader.h"

namespace com::tarnwickgames::game::v2 {

std::optional<AchievementReachableObject> AchievementReachableObject::fromJson(const backend::JsonValue& j) {
    AchievementReachableObject v;
    data::FieldReader r(j);
    r.optional("Icon", v.icon)
        .optional("DisplayName", v.displayName)
        .optional("CurrentValue", v.currentValue)
        .optional("RequiredValue", v.requiredValue);
    // No error pointer is passed on, so the caller learns of a failure only through the empty
    // result.
    if (!r.ok()) return data::FieldReader::report("reachable achievement", r.error(), nullptr);
    return v;
}

}  // namespace com::tarnwickgames::game::v2
