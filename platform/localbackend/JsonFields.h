#pragma once
// Tolerant reads and writes of the embedded backend's JSON records, and the two answer shapes its
// game handlers share. A hand-edited or older state file may hold a field of the wrong type: a read
// then gives the fallback, and a write through objectAt / arrayAt repairs the field.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace localbackend {

// The string at `key`, or "" when it is missing or not a string.
std::string textField(const nlohmann::json& record, const char* key);
// The integer at `key`, or `fallback`.
int intField(const nlohmann::json& record, const char* key, int fallback = 0);
// The boolean at `key`; false when missing or not a boolean.
bool flagField(const nlohmann::json& record, const char* key);
// The object (array) at `key`, made empty first when it is missing or of another type.
nlohmann::json& objectAt(nlohmann::json& parent, const char* key);
nlohmann::json& arrayAt(nlohmann::json& parent, const char* key);
// The strings of a list; other entries are skipped, a non-list gives none.
std::vector<std::string> stringList(const nlohmann::json& list);
// The object at `key` of a record that may not be one, or null when there is none.
const nlohmann::json* findObject(const nlohmann::json& record, const std::string& key);

class EventContext;
// The player record of the signed-in caller, or null when the state has none.
nlohmann::json* callerPlayerRecord(EventContext& context);

// The answer {"Response": "success", ...fields} as script data.
nlohmann::json succeeded(nlohmann::json fields = nlohmann::json::object());
// The answer of a refused request: error data {field: reason} beside {"Response": "failure"}.
nlohmann::json refusal(const std::string& field, const std::string& reason);

}  // namespace localbackend
