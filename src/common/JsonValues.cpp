#include "common/JsonValues.h"

#include <charconv>
#include <limits>

namespace com::tarnwickgames::common::json_values {

using nlohmann::json;

int whole(const json& record, const char* key) {
    if (!record.is_object()) return 0;
    const auto it = record.find(key);
    if (it == record.end() || !it->is_number()) return 0;
    const double value = it->get<double>();
    // A number beyond 32 bits is taken as missing rather than wrapped.
    if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min()) return 0;
    return static_cast<int>(value);
}

std::string text(const json& record, const char* key) {
    if (!record.is_object()) return {};
    const auto it = record.find(key);
    return it != record.end() && it->is_string() ? it->get<std::string>() : std::string();
}

bool flag(const json& record, const char* key) {
    if (!record.is_object()) return false;
    const auto it = record.find(key);
    return it != record.end() && it->is_boolean() && it->get<bool>();
}

int decimalOrZero(std::string_view value) {
    int parsed = 0;
    const char* end = value.data() + value.size();
    const auto [ptr, ec] = std::from_chars(value.data(), end, parsed);
    return ec == std::errc() && ptr == end && !value.empty() ? parsed : 0;
}

std::string textOrNumber(const json& record, const char* key) {
    if (!record.is_object()) return {};
    const auto it = record.find(key);
    if (it != record.end() && it->is_number_integer()) return std::to_string(it->get<long long>());
    return text(record, key);
}

}  // namespace com::tarnwickgames::common::json_values
