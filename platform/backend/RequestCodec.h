#pragma once
// The JSON form of a request: what a saved request holds inside its encryption, and what the
// embedded backend may inspect. Attributes keep their order as [name, value] pairs.

#include <optional>

#include <nlohmann/json.hpp>

#include "backend/Request.h"

namespace backend {

// Every field of `request`, passwords included: only ever stored sealed.
nlohmann::json requestToJson(const Request& request);

// The request of `value`; none (logged) when "kind" or "id" is missing or unknown, or any field has
// the wrong type. Never throws.
std::optional<Request> requestFromJson(const nlohmann::json& value);

}  // namespace backend
