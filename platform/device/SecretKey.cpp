/*
 * Holds key bytes that are wiped on destruction, including the temporary buffer used while
 * generating.
 */
#include "device/SecretKey.h"

#include <sodium.h>

#include <algorithm>

#include "device/Sodium.h"

namespace device {

// `seal` and `unseal` hand `data()` to libsodium, which reads this many bytes.
static_assert(SecretKey::size == crypto_secretbox_KEYBYTES);

SecretKey::SecretKey(std::span<const unsigned char, size> bytes) {
    std::copy(bytes.begin(), bytes.end(), bytes_.begin());
}

SecretKey::SecretKey(const SecretKey& other) : bytes_(other.bytes_) {}

SecretKey& SecretKey::operator=(const SecretKey& other) {
    bytes_ = other.bytes_;
    return *this;
}

// sodium_memzero is used because a plain memset before destruction may be optimised away.
SecretKey::~SecretKey() { sodium_memzero(bytes_.data(), bytes_.size()); }

SecretKey SecretKey::generate() {
    ensureSodium();
    std::array<unsigned char, size> bytes{};
    crypto_secretbox_keygen(bytes.data());
    SecretKey key{std::span<const unsigned char, size>(bytes)};
    sodium_memzero(bytes.data(), bytes.size());
    return key;
}

bool SecretKey::operator==(const SecretKey& other) const {
    // Compares in constant time, so timing does not tell how many leading bytes match.
    return sodium_memcmp(bytes_.data(), other.bytes_.data(), size) == 0;
}

}  // namespace device
