#pragma once
// What a parsed answer keeps alive: the parser's document (the tape of values and their strings), and
// the nlohmann copies made of parts of it for code that asks for them. Internal to the backend layer.

#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>
#include <simdjson.h>

#include "backend/JsonValue.h"

namespace backend::detail {

static_assert(sizeof(simdjson::dom::element) == sizeof(JsonValue::Handle) &&
                  std::is_trivially_copyable_v<simdjson::dom::element>,
              "the element reference must fit the opaque handle");

// The parser's references (an element, a place on the tape) travel in the opaque handles as their bytes.
template <class Ref>
Ref fromHandle(const std::array<unsigned char, 16>& handle) {
    static_assert(sizeof(Ref) == sizeof handle && std::is_trivially_copyable_v<Ref>);
    Ref ref;
    std::memcpy(static_cast<void*>(&ref), handle.data(), sizeof ref);
    return ref;
}

template <class Ref>
std::array<unsigned char, 16> handleOf(const Ref& ref) {
    static_assert(sizeof(Ref) == 16 && std::is_trivially_copyable_v<Ref>);
    std::array<unsigned char, 16> handle{};
    std::memcpy(handle.data(), static_cast<const void*>(&ref), sizeof ref);
    return handle;
}

inline simdjson::dom::element element(const std::array<unsigned char, 16>& handle) {
    return fromHandle<simdjson::dom::element>(handle);
}

// The same reference as the parser's tape position, for reading a scalar whose type is already known.
inline simdjson::internal::tape_ref tapeOf(const std::array<unsigned char, 16>& handle) {
    return fromHandle<simdjson::internal::tape_ref>(handle);
}

inline JsonValue::Kind kindOf(const simdjson::dom::element& e) {
    const simdjson::internal::tape_ref tape = tapeOf(handleOf(e));
    return Tape::kind(tape.doc->tape[tape.json_index]);
}

struct ParsedText {
    simdjson::dom::document document;
    simdjson::dom::element root;
    // nlohmann copies of values of this text, made on request and kept as long as the text.
    mutable std::mutex convertedLock;
    mutable std::map<std::array<unsigned char, 16>, std::unique_ptr<const nlohmann::json>> converted;

    // Parses `text`; nullptr when it is not valid JSON or nests deeper than Document::maxDepth (then
    // `tooDeep` is set).
    static std::shared_ptr<const ParsedText> parse(std::string_view text, bool* tooDeep = nullptr);
    // The text "null", shared by every null value.
    static const std::shared_ptr<const ParsedText>& null();
};

}  // namespace backend::detail
