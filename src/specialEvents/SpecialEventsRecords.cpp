/*
 * Reads the answer into event records, leaving the fields of each entry to the tournament reader.
 */
#include "specialEvents/SpecialEventsRecords.h"

#include "tournaments/TournamentFields.h"

namespace com::tarnwickgames::specialEvents {

SpecialEventsData SpecialEventsData::fromJson(const backend::Document& answer) {
    SpecialEventsData data;
    const nlohmann::json& root = answer.value();
    // Both early returns leave hasList false; an empty list sets it to true, so callers can tell
    // the two apart.
    if (!root.is_object()) return data;
    const auto it = root.find("tournaments");
    if (it == root.end() || !it->is_array()) return data;
    data.hasList = true;
    for (const auto& entry : *it) {
        SpecialEvent event;
        tournaments::v2::readTournamentFields(event, entry);
        data.specialEvents.push_back(std::move(event));
    }
    return data;
}

}  // namespace com::tarnwickgames::specialEvents
