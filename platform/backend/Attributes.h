#pragma once
// Named request values (event attributes or script data) kept in the order they were set.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

namespace backend {

// An attribute value: a string, or an integer for the attributes the backend expects as numbers.
using AttributeValue = std::variant<std::string, std::int64_t>;

struct Attribute {
    std::string name;
    AttributeValue value;
    bool operator==(const Attribute&) const = default;
};

class Attributes {
public:
    // Sets `name`; a name set again keeps its first position and takes the new value.
    void set(std::string name, AttributeValue value);

    // The value of `name`, if set.
    const AttributeValue* find(std::string_view name) const;
    // The value as a string, if set and a string.
    std::optional<std::string> getString(std::string_view name) const;
    // The value as an integer, if set and an integer.
    std::optional<std::int64_t> getInt(std::string_view name) const;

    const std::vector<Attribute>& items() const { return items_; }
    std::vector<Attribute>::const_iterator begin() const { return items_.begin(); }
    std::vector<Attribute>::const_iterator end() const { return items_.end(); }
    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }

    // A JSON object with one member per attribute (strings and integers as such).
    nlohmann::json toJson() const;

    bool operator==(const Attributes&) const = default;

private:
    std::vector<Attribute> items_;
};

}  // namespace backend
