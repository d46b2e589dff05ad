/*
 * Looks up typed values in JSON records, checking the type before each conversion, and builds the
 * two answers that handlers share. The readers take the record as const and add nothing to it,
 * while objectAt and arrayAt hand out a reference into the parent, so what is written there lands
 * in the record itself.
 */
#include "localbackend/JsonFields.h"

#include "localbackend/EventContext.h"
#include "localbackend/LocalBackend.h"

namespace localbackend {

std::string textField(const nlohmann::json& record, const char* key) {
    if (!record.is_object()) return {};
    const auto it = record.find(key);
    return it != record.end() && it->is_string() ? it->get<std::string>() : std::string();
}

int intField(const nlohmann::json& record, const char* key, int fallback) {
    if (!record.is_object()) return fallback;
    const auto it = record.find(key);
    // Integers only: a stored 3.0 is a floating-point number and gives the fallback, as "3" does.
    return it != record.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

bool flagField(const nlohmann::json& record, const char* key) {
    if (!record.is_object()) return false;
    const auto it = record.find(key);
    return it != record.end() && it->is_boolean() && it->get<bool>();
}

nlohmann::json& objectAt(nlohmann::json& parent, const char* key) {
    // operator[] adds a null for a missing key, which the type check then turns into an empty
    // object. The parent must itself be an object or null; another type makes operator[] throw.
    auto& child = parent[key];
    if (!child.is_object()) child = nlohmann::json::object();
    return child;
}

nlohmann::json& arrayAt(nlohmann::json& parent, const char* key) {
    auto& child = parent[key];
    if (!child.is_array()) child = nlohmann::json::array();
    return child;
}

std::vector<std::string> stringList(const nlohmann::json& list) {
    std::vector<std::string> out;
    if (!list.is_array()) return out;
    for (const auto& item : list) {
        if (item.is_string()) out.push_back(item.get<std::string>());
    }
    return out;
}

const nlohmann::json* findObject(const nlohmann::json& record, const std::string& key) {
    if (!record.is_object()) return nullptr;
    const auto it = record.find(key);
    return it != record.end() && it->is_object() ? &*it : nullptr;
}

nlohmann::json* callerPlayerRecord(EventContext& context) {
    if (!context.playerId()) return nullptr;
    // row() marks the record as touched, so what a handler changes through this pointer is stored
    // with its request.
    nlohmann::json* record = context.backend().row("players", *context.playerId());
    return record != nullptr && record->is_object() ? record : nullptr;
}

nlohmann::json succeeded(nlohmann::json fields) {
    fields["Response"] = "success";
    return answer::script(std::move(fields));
}

nlohmann::json refusal(const std::string& field, const std::string& reason) {
    return answer::error({{field, reason}}, {{"Response", "failure"}});
}

}  // namespace localbackend
