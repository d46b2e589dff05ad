#include "localbackend/PasswordHasher.h"

#include <sodium.h>

#include "device/Sodium.h"
#include "log/Log.h"

namespace localbackend {

std::optional<std::string> PasswordHasher::hash(std::string_view password) const {
    device::ensureSodium();
    const bool minimal = strength_ == Strength::Minimal;
    char out[crypto_pwhash_STRBYTES];
    // crypto_pwhash_str_alg with ARGON2ID13 always uses one lane.
    if (crypto_pwhash_str_alg(out, password.data(), password.size(),
                              minimal ? crypto_pwhash_OPSLIMIT_MIN : interactiveOpsLimit,
                              minimal ? crypto_pwhash_MEMLIMIT_MIN : interactiveMemLimit,
                              crypto_pwhash_ALG_ARGON2ID13) != 0) {
        logging::error("password hashing failed");
        return std::nullopt;
    }
    return std::string(out);
}

bool PasswordHasher::verify(const std::string& hash, std::string_view password) const {
    device::ensureSodium();
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

}  // namespace localbackend
