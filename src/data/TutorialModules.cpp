/*
 * Reads one optional list of strings; an absent member gives an empty list, a failed read gives no
 * record.
 */
#include "data/TutorialModules.h"

#include "data/FieldReader.h"

namespace com::tarnwickgames::data {

std::optional<TutorialModules> TutorialModules::fromJson(const backend::JsonValue& j, std::string* error) {
    TutorialModules v;
    FieldReader r(j);
    r.optional("pendingModuleTutorials", v.pendingModules);
    if (!r.ok()) return FieldReader::report("tutorialModules", r.error(), error);
    return v;
}

}  // namespace com::tarnwickgames::data
