#pragma once
// Lenient readers of answer fields: a missing field or one of another type reads as the default
// (0, empty text, false), so a partial answer never throws.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace com::tarnwickgames::common::json_values {

// The object at `key`, or an empty object.
const nlohmann::json& child(const nlohmann::json& record, const char* key);
// A number in 32-bit range, truncated; anything else 0.
int whole(const nlohmann::json& record, const char* key);
// An integral number in 64-bit range; anything else 0.
std::int64_t wholeLong(const nlohmann::json& record, const char* key);
std::string text(const nlohmann::json& record, const char* key);
bool flag(const nlohmann::json& record, const char* key);
// Any number as a float; anything else 0.
float fraction(const nlohmann::json& record, const char* key);
// The text entries of the array at `key` (other entries skipped).
std::vector<std::string> texts(const nlohmann::json& record, const char* key);
// The text as a whole decimal integer; 0 when it is not one or does not fit.
int decimalOrZero(std::string_view value);
// A text field, or an integral number written as decimal text.
std::string textOrNumber(const nlohmann::json& record, const char* key);

}  // namespace com::tarnwickgames::common::json_values
