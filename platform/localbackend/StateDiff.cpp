/*
 * Compares two JSON documents of sections and lists the row changes that turn the first into the
 * second; apply() then makes such a change in the stored copy. sectionChanges() decides how a
 * section is treated and hands object sections to entryChanges(), while rowChanges() looks at one
 * entry alone. A change with a key concerns one entry, one without a key the section itself, and a
 * missing value means removal. Order matters: a section-level change comes before the entries of
 * its section.
 */
#include "localbackend/StateDiff.h"

#include "log/Log.h"

namespace localbackend::statediff {
namespace {

const nlohmann::json* member(const nlohmann::json& document, const std::string& key) {
    if (!document.is_object()) return nullptr;
    const auto it = document.find(key);
    return it != document.end() ? &*it : nullptr;
}

// With before {a:1, b:2} and after {a:1, c:3} this emits c = 3 and then the removal of b. A
// rejected typed entry keeps its old row, because `after` still has the key and the removal loop
// passes it by.
void entryChanges(const std::string& section, const nlohmann::json* before, const nlohmann::json& after,
                  std::vector<RowChange>& out) {
    const bool typed = typedSection(section);
    const bool hadEntries = before != nullptr && before->is_object();
    for (const auto& [key, value] : after.items()) {
        if (typed && !value.is_object()) {
            logging::error("embedded backend: " + section + " entry \"" + key + "\" is not an object; not saved");
            continue;
        }
        if (hadEntries) {
            const auto it = before->find(key);
            if (it != before->end() && *it == value) continue;
        }
        out.push_back({section, key, value});
    }
    if (!hadEntries) return;
    for (const auto& [key, value] : before->items()) {
        if (!after.contains(key)) out.push_back({section, key, std::nullopt});
    }
}

}  // namespace

bool typedSection(const std::string& section) { return section == "accounts" || section == "players"; }

void sectionChanges(const std::string& section, const nlohmann::json& stored, const nlohmann::json& live,
                    std::vector<RowChange>& out) {
    const nlohmann::json* before = member(stored, section);
    const nlohmann::json* value = member(live, section);
    if (value == nullptr) {
        if (before == nullptr) return;
        if (typedSection(section)) {
            logging::error("embedded backend: section \"" + section + "\" is gone; not saved");
            return;
        }
        out.push_back({section, std::nullopt, std::nullopt});
        return;
    }
    if (typedSection(section)) {
        if (!value->is_object()) {
            logging::error("embedded backend: section \"" + section + "\" is not an object; not saved");
            return;
        }
        entryChanges(section, before, *value, out);
    } else if (value->is_object()) {
        // A section that was absent or a plain value is first written as an empty object, and then
        // each entry counts as new. That first change also records a section without entries.
        if (before == nullptr || !before->is_object()) {
            out.push_back({section, std::nullopt, nlohmann::json::object()});
            before = nullptr;
        }
        entryChanges(section, before, *value, out);
    } else if (before == nullptr || *before != *value) {
        out.push_back({section, std::nullopt, *value});
    }
}

std::vector<RowChange> changes(const nlohmann::json& stored, const nlohmann::json& live) {
    std::vector<RowChange> out;
    for (const auto& [section, value] : live.items()) sectionChanges(section, stored, live, out);
    // Sections in both documents were handled above, so this pass adds removals alone.
    for (const auto& [section, value] : stored.items()) {
        if (!live.contains(section)) sectionChanges(section, stored, live, out);
    }
    return out;
}

// A missing section, a missing entry and a section that is not an object all read as no entry, so
// removing what was not stored emits nothing.
void rowChanges(const std::string& section, const std::string& key, const nlohmann::json& stored,
                const nlohmann::json& live, std::vector<RowChange>& out) {
    const nlohmann::json* before = member(stored, section);
    const nlohmann::json* after = member(live, section);
    const nlohmann::json* old = before != nullptr ? member(*before, key) : nullptr;
    const nlohmann::json* value = after != nullptr ? member(*after, key) : nullptr;
    if (value == nullptr) {
        if (old != nullptr) out.push_back({section, key, std::nullopt});
        return;
    }
    if (old != nullptr && *old == *value) return;
    if (typedSection(section) && !value->is_object()) {
        logging::error("embedded backend: " + section + " entry \"" + key + "\" is not an object; not saved");
        return;
    }
    out.push_back({section, key, *value});
}

// Has to match what the store writes for the same change: an object given for a whole section
// leaves it empty, since its entries arrive as changes of their own.
void apply(nlohmann::json& stored, const RowChange& change) {
    if (change.key) {
        auto& section = stored[change.section];
        if (!section.is_object()) section = nlohmann::json::object();
        if (change.value) {
            section[*change.key] = *change.value;
        } else {
            section.erase(*change.key);
        }
    } else if (change.value) {
        stored[change.section] = change.value->is_object() ? nlohmann::json::object() : *change.value;
    } else {
        stored.erase(change.section);
    }
}

}  // namespace localbackend::statediff
