#pragma once
// The read-only answer document: a view over one JSON value of a backend answer or push. Every read
// is by name and returns an optional; a missing member or one of another type reads as absent, never as
// an error. A null document stands for "no data" (for example the answer to a request that could not
// be sent). The text is parsed once into a compact tape that every read walks in place.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "backend/JsonValue.h"

namespace backend {

class Document {
public:
    // The null document: no data at all.
    Document();
    // A document over `value` (usually an object), as if it had come as text. Copies of a document share
    // the value.
    explicit Document(const nlohmann::json& value);

    // Deepest nesting of arrays and objects that `parse` accepts.
    static constexpr std::size_t maxDepth = 64;

    // Parses JSON text; malformed or too deeply nested text gives the null document and a logged warning.
    static Document parse(std::string_view text);

    // True when there is no data (JSON null or nothing).
    bool isNull() const;
    // True when the value is an object with at least one member.
    bool hasFields() const;
    // True when the value is an object with a member `key` (of any type, null included).
    bool has(std::string_view key) const;

    std::optional<std::string> getString(std::string_view key) const;
    // Integral numbers in range; a float with an integral value counts (some backends send 3.0).
    std::optional<int> getInt(std::string_view key) const;
    std::optional<std::int64_t> getLong(std::string_view key) const;
    // Any number.
    std::optional<double> getFloat(std::string_view key) const;
    std::optional<bool> getBool(std::string_view key) const;
    // A nested object.
    std::optional<Document> getDocument(std::string_view key) const;
    // An array; entries that are not objects read as null documents, so positions are kept.
    std::optional<std::vector<Document>> getDocumentList(std::string_view key) const;
    // An array of strings; any entry of another type makes the whole list absent.
    std::optional<std::vector<std::string>> getStringList(std::string_view key) const;

    // The JSON text ("null" for the null document).
    std::string json() const;
    // The value for record decoders, read in place; it keeps the answer alive.
    JsonValue view() const { return JsonValue(node_, root_); }
    // The value as nlohmann-json, for code that builds on it: made on first use and kept with the answer.
    const nlohmann::json& value() const;

private:
    Document(std::shared_ptr<const detail::ParsedText> root, const JsonValue::Handle& node);
    std::optional<JsonValue> member(std::string_view key) const;

    std::shared_ptr<const detail::ParsedText> root_;  // keeps the whole answer alive
    JsonValue::Handle node_{};                        // this document's value inside root_
};

}  // namespace backend
