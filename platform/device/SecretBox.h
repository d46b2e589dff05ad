#pragma once
// Authenticated encryption of small blobs (libsodium secretbox): what every file at rest that holds a
// secret goes through.

#include <optional>
#include <string>
#include <string_view>

#include "device/SecretKey.h"

namespace device {

// Encrypts `plaintext`; the result is a random nonce followed by the authenticated ciphertext.
std::string seal(const SecretKey& key, std::string_view plaintext);

// Decrypts what `seal` made with the same key; none when the bytes are short, altered or from another key.
std::optional<std::string> unseal(const SecretKey& key, std::string_view sealed);

}  // namespace device
