#include "backend/MemberIndex.h"

#include "backend/ParsedText.h"

namespace backend {

// Slots past count_ are never read, so they are left as they are.
MemberIndex::MemberIndex(const JsonValue& object) {  // NOLINT(cppcoreguidelines-pro-type-member-init)
    if (!object.isObject()) return;
    const simdjson::dom::object members = detail::element(object.handle_).get_object().value_unsafe();
    if (members.size() > capacity) overflow_ = object;
    for (auto it = members.begin(); it != members.end() && count_ < capacity; ++it) {
        const simdjson::dom::element value = it.value();
        slots_[count_++] = {it.key_c_str(), it.key_length(), detail::kindOf(value), detail::handleOf(value)};
    }
}

}  // namespace backend
