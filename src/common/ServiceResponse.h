#pragma once
// The first-generation service result, published together with the answer document.

#include <string>

namespace com::tarnwickgames::common {

enum class EnumServiceResponse { NA = 0, SUCCESS = 1, FAILURE = 2 };

struct ServiceResponse {
    EnumServiceResponse serviceResponse = EnumServiceResponse::NA;
    std::string message;  // every service leaves it empty
};

}  // namespace com::tarnwickgames::common
