#pragma once
// A digest of what a request asks (its kind, event key, challenge and attributes, names and counts),
// stored with the applied request so that a repeat of its id is recognised only when it asks the same.
// Secrets (the password, the push id) are left out: a fast digest of a password must never be stored.

#include <string>

#include "backend/Request.h"

namespace localbackend {

// Hex text of a 256-bit BLAKE2b digest; the same request always gives the same text.
std::string requestDigest(const backend::Request& request);

}  // namespace localbackend
