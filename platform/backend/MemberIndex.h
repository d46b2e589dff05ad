#pragma once
// The members of one object, walked once, for a record decoder that looks many of them up by name: each
// look-up then compares lengths in a small table instead of walking the text again. The first member of a
// name wins, as with JsonValue::find. Valid while the value it came from is; allocates nothing.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "backend/JsonValue.h"

namespace backend {

class MemberIndex {
public:
    // The members of `object`; none when it is not an object.
    explicit MemberIndex(const JsonValue& object);

    // The first member named `key` (of any type, null included); nullopt when absent.
    std::optional<JsonValue> find(std::string_view key) const;

private:
    // Members past the table are looked up in the text; records of the player models have fewer.
    static constexpr std::size_t capacity = 32;

    struct Slot {
        const char* key;
        std::uint32_t size;
        JsonValue::Kind kind;
        JsonValue::Handle value;
    };

    std::array<Slot, capacity> slots_;  // the first `count_` members, in the order of the text
    std::size_t count_ = 0;
    std::optional<JsonValue> overflow_;  // the object itself when it has more members than the table
};

}  // namespace backend
