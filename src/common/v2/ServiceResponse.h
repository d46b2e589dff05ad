#pragma once
// The second-generation service result: the answer document and a status.

#include "backend/Document.h"

namespace com::tarnwickgames::common::v2 {

enum class ServiceStatus { Success = 0, Fail = 1 };

struct ServiceResponse {
    // Script data on success; on failure the document fixed per request; null when nothing was sent.
    backend::Document responseData;
    ServiceStatus status = ServiceStatus::Fail;
};

}  // namespace com::tarnwickgames::common::v2
