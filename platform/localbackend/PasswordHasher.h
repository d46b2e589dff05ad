#pragma once
// Account passwords as libsodium password hashes (Argon2id strings); a password is never stored.

#include <optional>
#include <string>
#include <string_view>

namespace localbackend {

class PasswordHasher {
public:
    // Interactive is the production cost; Minimal is the lowest libsodium allows, for tests only.
    enum class Strength { Interactive, Minimal };

    explicit PasswordHasher(Strength strength = Strength::Interactive) : strength_(strength) {}

    // The hash string of `password`; none (logged) when libsodium fails (out of memory).
    std::optional<std::string> hash(std::string_view password) const;
    // Whether `password` matches `hash` (a string made by hash()).
    bool verify(const std::string& hash, std::string_view password) const;

private:
    Strength strength_;
};

}  // namespace localbackend
