#include "backend/MemberIndex.h"

#include <cstring>

#include "backend/ParsedText.h"

namespace backend {

// Slots past count_ are never read, so they are left as they are.
MemberIndex::MemberIndex(const JsonValue& object) {  // NOLINT(cppcoreguidelines-pro-type-member-init)
    simdjson::dom::object members;
    if (detail::element(object.handle_).get_object().get(members) != simdjson::SUCCESS) return;
    if (members.size() > capacity) overflow_ = object;
    for (auto it = members.begin(); it != members.end() && count_ < capacity; ++it) {
        const simdjson::dom::element value = it.value();
        slots_[count_++] = {it.key_c_str(), it.key_length(), detail::kindOf(value), detail::handleOf(value)};
    }
}

std::optional<JsonValue> MemberIndex::find(std::string_view key) const {
    for (std::size_t i = 0; i < count_; ++i) {
        const Slot& slot = slots_[i];
        // The first letter settles most mismatches of equal length without a library call.
        if (slot.size == key.size() && (key.empty() || (slot.key[0] == key[0] && std::memcmp(slot.key, key.data(), key.size()) == 0))) {
            return JsonValue::derived(slot.value, slot.kind);
        }
    }
    // Not among the first members: the first of that name, if any, is further on.
    return overflow_ ? overflow_->find(key) : std::nullopt;
}

}  // namespace backend
