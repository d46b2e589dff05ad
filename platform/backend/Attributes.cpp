/*
 * Keeps named values in one vector, in the order they were first set. Lookups scan it from the
 * front, and set replaces in place, so a name added through it occurs once and the first match is
 * the only one. The typed getters go through find and return nullopt both for a missing name and
 * for a value of the other type; nothing is converted.
 */
#include "backend/Attributes.h"

#include <algorithm>

namespace backend {

void Attributes::set(std::string name, AttributeValue value) {
    const auto it = std::find_if(items_.begin(), items_.end(), [&](const Attribute& a) { return a.name == name; });
    if (it != items_.end()) {
        it->value = std::move(value);
    } else {
        items_.push_back({std::move(name), std::move(value)});
    }
}

// The pointer refers into the vector, so a later set that appends may invalidate it.
const AttributeValue* Attributes::find(std::string_view name) const {
    const auto it = std::find_if(items_.begin(), items_.end(), [&](const Attribute& a) { return a.name == name; });
    return it == items_.end() ? nullptr : &it->value;
}

std::optional<std::string> Attributes::getString(std::string_view name) const {
    const auto* value = find(name);
    if (value == nullptr) return std::nullopt;
    if (const auto* text = std::get_if<std::string>(value)) return *text;
    return std::nullopt;
}

std::optional<std::int64_t> Attributes::getInt(std::string_view name) const {
    const auto* value = find(name);
    if (value == nullptr) return std::nullopt;
    if (const auto* number = std::get_if<std::int64_t>(value)) return *number;
    return std::nullopt;
}

nlohmann::json Attributes::toJson() const {
    // Starting from object() makes an empty set come out as {} and not null. nlohmann::json sorts
    // its keys, so b set before a comes out as a, b.
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [name, value] : items_) {
        // The init-capture passes the structured binding on as a plain reference, as some
        // compilers refuse to capture one directly.
        std::visit([&, &key = name](const auto& v) { object[key] = v; }, value);
    }
    return object;
}

}  // namespace backend
