#pragma once
// Reads of record members that may be absent on the wire ("int or absent", "bool or absent"), for use
// with data::FieldReader's converter overload.

#include <optional>

#include <nlohmann/json.hpp>

#include "backend/JsonValue.h"

#include "data/FieldReader.h"

namespace com::tarnwickgames::game::v2 {

// Converts a present member into `out`; false on a type mismatch (absent and null never get here).
template <class T>
bool readOptionalValue(const backend::JsonValue& v, std::optional<T>& out) {
    T value{};
    if (!data::FieldReader::read(v, value)) return false;
    out = value;
    return true;
}

}  // namespace com::tarnwickgames::game::v2
