#pragma once
// A read-only view of one value inside a parsed backend answer, for the record decoders: type tests,
// members by name, list entries and the scalar itself, without copying the answer. A view made from a
// Document (Document::view) is valid while that document or a copy of it lives; one made from an
// nlohmann value owns a parsed copy of it, so decoders accept the values that tests and local code build.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace backend {

namespace detail {
struct ParsedText;
}  // namespace detail

class JsonValue {
public:
    enum class Kind : unsigned char { Null, Bool, Int, Unsigned, Float, String, Array, Object };

    // The JSON null.
    JsonValue();
    // A parsed copy of `value` (implicit, so decoders read nlohmann values as well as answers).
    JsonValue(const nlohmann::json& value);  // NOLINT(google-explicit-constructor)
    // A parsed copy of what nlohmann builds from `init`, e.g. {{"name", "x"}, {"level", 2}}.
    JsonValue(nlohmann::json::initializer_list_t init) : JsonValue(nlohmann::json(init)) {}  // NOLINT

    Kind kind() const;
    bool isNull() const { return kind() == Kind::Null; }
    bool isObject() const { return kind() == Kind::Object; }
    bool isArray() const { return kind() == Kind::Array; }
    bool isString() const { return kind() == Kind::String; }
    bool isBool() const { return kind() == Kind::Bool; }
    bool isNumber() const {
        const Kind k = kind();
        return k == Kind::Int || k == Kind::Unsigned || k == Kind::Float;
    }

    // The member `key` of an object (of any type, null included); nullopt when absent or not an object.
    std::optional<JsonValue> find(std::string_view key) const;
    // The entries of an array, in order; empty for anything else.
    std::vector<JsonValue> entries() const;
    // The members of an object, in the order of the text; empty for anything else.
    std::vector<std::pair<std::string_view, JsonValue>> members() const;
    // Entries of an array or members of an object; 0 for anything else.
    std::size_t size() const;

    // The scalar itself when it is of that type. Integral numbers read only in range; a float with an
    // integral value counts as an integer (some backends send 3.0).
    std::optional<std::string_view> string() const;
    std::optional<bool> boolean() const;
    std::optional<int> integer() const;
    std::optional<std::int64_t> int64() const;
    std::optional<double> number() const;

    // Compact JSON text of the value.
    std::string json() const;
    // The value as an nlohmann value, for code that builds on it.
    nlohmann::json toNlohmann() const;

    using Handle = std::array<unsigned char, 16>;  // the parser's element reference, kept opaque here

private:
    friend class Document;

    JsonValue(const Handle& handle, std::shared_ptr<const detail::ParsedText> keep)
        : handle_(handle), keep_(std::move(keep)) {}
    JsonValue derived(const Handle& handle) const { return JsonValue(handle, nullptr); }

    Handle handle_{};
    std::shared_ptr<const detail::ParsedText> keep_;  // set only where this view owns its text
};

}  // namespace backend
