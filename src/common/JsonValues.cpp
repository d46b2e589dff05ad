/*
 * Reads single fields out of parsed JSON, checking shape and type before each conversion. The
 * readers first make sure the record is an object, then look the key up with find, which adds
 * nothing to the record. Since child() gives an empty object for a missing one, calls can be
 * nested without checks in between.
 */
#include "common/JsonValues.h"

#include <charconv>
#include <limits>

namespace com::tarnwickgames::common::json_values {

using nlohmann::json;

const json& child(const json& record, const char* key) {
    // Static, so the reference returned for a missing field outlives the call. A reference to a
    // found object points into the record and lasts only as long as that does.
    static const json empty = json::object();
    if (!record.is_object()) return empty;
    const auto it = record.find(key);
    return it != record.end() && it->is_object() ? *it : empty;
}

int whole(const json& record, const char* key) {
    if (!record.is_object()) return 0;
    const auto it = record.find(key);
    if (it == record.end() || !it->is_number()) return 0;
    // Reading as double lets integers and fractions share one range test: 2.9 gives 2, -2.9 gives
    // -2 and 3000000000 gives 0.
    const double value = it->get<double>();
    // A number beyond 32 bits is taken as missing rather than wrapped.
    if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min()) return 0;
    return static_cast<int>(value);
}

std::int64_t wholeLong(const json& record, const char* key) {
    if (!record.is_object()) return 0;
    const auto it = record.find(key);
    if (it == record.end()) return 0;
    // Tested before is_number_integer, which is also true for unsigned values; a value above the
    // signed maximum would otherwise turn negative.
    if (it->is_number_unsigned()) {
        const auto value = it->get<std::uint64_t>();
        return value <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
                   ? static_cast<std::int64_t>(value)
                   : 0;
    }
    if (it->is_number_integer()) return it->get<std::int64_t>();
    if (!it->is_number_float()) return 0;
    // Fractions are cut toward zero, so 7.8 reads as 7. The bound of 9.2e18 lies just inside the
    // 64-bit limit of about 9.223e18, which keeps the cast in range; floats between the two read
    // as 0.
    const double value = it->get<double>();
    // Beyond 64 bits (or not a number) is taken as missing rather than wrapped.
    if (!(value >= -9.2e18 && value <= 9.2e18)) return 0;
    return static_cast<std::int64_t>(value);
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

float fraction(const json& record, const char* key) {
    if (!record.is_object()) return 0.f;
    const auto it = record.find(key);
    return it != record.end() && it->is_number() ? it->get<float>() : 0.f;
}

std::vector<std::string> texts(const json& record, const char* key) {
    std::vector<std::string> out;
    if (!record.is_object()) return out;
    const auto it = record.find(key);
    if (it == record.end() || !it->is_array()) return out;
    for (const auto& entry : *it) {
        if (entry.is_string()) out.push_back(entry.get<std::string>());
    }
    return out;
}

int decimalOrZero(std::string_view value) {
    int parsed = 0;
    const char* end = value.data() + value.size();
    const auto [ptr, ec] = std::from_chars(value.data(), end, parsed);
    // The whole text must be used up: "42" gives 42 and "-7" gives -7, while "42a", " 42" and
    // "+42" give 0.
    return ec == std::errc() && ptr == end && !value.empty() ? parsed : 0;
}

std::string textOrNumber(const json& record, const char* key) {
    if (!record.is_object()) return {};
    const auto it = record.find(key);
    // The integer 12 becomes "12"; 12.5 goes on to text(), which returns empty text because it is
    // not a string.
    if (it != record.end() && it->is_number_integer()) return std::to_string(it->get<long long>());
    return text(record, key);
}

}  // namespace com::tarnwickgames::common::json_values
