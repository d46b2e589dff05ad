#pragma once
// What changed between the rows the store holds and the rows the handlers left, as RowChanges, and
// their application to the stored copy. "accounts" and "players" are typed sections: every entry an
// object (others are logged and not saved), and the section itself never replaced or removed.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "localbackend/Store.h"

namespace localbackend::statediff {

bool typedSection(const std::string& section);

// Every change between two whole documents of sections.
std::vector<RowChange> changes(const nlohmann::json& stored, const nlohmann::json& live);
// The changes of one section of the documents (missing in either: absent there).
void sectionChanges(const std::string& section, const nlohmann::json& stored, const nlohmann::json& live,
                    std::vector<RowChange>& out);
// The change of one entry of an object section, if it changed. Only the entry is written: the other
// entries of its section may not be loaded.
void rowChanges(const std::string& section, const std::string& key, const nlohmann::json& stored,
                const nlohmann::json& live, std::vector<RowChange>& out);

// Brings `stored` up to date with a change written.
void apply(nlohmann::json& stored, const RowChange& change);

}  // namespace localbackend::statediff
