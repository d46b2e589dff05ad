#pragma once
// Account passwords as libsodium password hashes (Argon2id strings); a password is never stored.
// A hash string carries its own cost parameters, so hashes made at an earlier cost keep verifying.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace localbackend {

class PasswordHasher {
public:
    // Interactive is the production cost: Argon2id at 7 MiB, 5 passes, 1 lane, the low-memory end of the
    // widely used interactive-login settings (rated as strong as 19 MiB with 2 passes: fewer memory, more
    // passes, about the same time). The embedded backend hashes inside the client's own process, so its
    // buffer counts toward the client's peak memory.
    // Minimal is the lowest libsodium allows, for tests only.
    enum class Strength { Interactive, Minimal };

    static constexpr unsigned long long interactiveOpsLimit = 5;
    static constexpr std::size_t interactiveMemLimit = std::size_t{7} * 1024 * 1024;

    // The cost a stored hash names. Stored text is outside input (a damaged or altered row), and
    // libsodium allocates whatever memory the text asks for, so a cost beyond these bounds is refused.
    struct Cost {
        std::uint64_t memoryKiB = 0;
        std::uint64_t passes = 0;
        std::uint64_t lanes = 0;
    };
    static constexpr std::uint64_t maxMemoryKiB = 256 * 1024;
    static constexpr std::uint64_t maxPasses = 32;
    static constexpr std::uint64_t maxLanes = 4;

    explicit PasswordHasher(Strength strength = Strength::Interactive) : strength_(strength) {}

    // The cost of `hash` when it is an Argon2id string ("$argon2id$v=19$m=..,t=..,p=..$salt$hash")
    // within the bounds above; none otherwise. Never throws.
    static std::optional<Cost> costOf(std::string_view hash);

    // The hash string of `password`; none (logged) when libsodium fails (out of memory).
    std::optional<std::string> hash(std::string_view password) const;
    // Whether `password` matches `hash` (an Argon2id string, at whatever cost within the bounds it was
    // made); a hash that is damaged or beyond the bounds matches nothing (logged).
    bool verify(const std::string& hash, std::string_view password) const;

    Strength strength() const { return strength_; }

    // Hashing done ahead of a request, away from the thread that runs it (a server's worker pool), so
    // the request's hash() and verify() find their results instead of computing them. What was not
    // prepared is computed in place: preparing moves the cost, never changes a result.
    struct Work {
        std::vector<std::string> passwords;                         // to hash
        std::vector<std::pair<std::string, std::string>> checks;    // {hash, password} to verify
        std::optional<std::string> freshSecret;                     // a new random password, hashed too
        bool empty() const { return passwords.empty() && checks.empty() && !freshSecret; }
    };
    struct Prepared {
        std::vector<std::pair<std::string, std::string>> hashes;  // {password, hash}
        std::vector<std::pair<std::pair<std::string, std::string>, bool>> verdicts;
        std::optional<std::string> freshSecret;  // its hash is among `hashes`
    };
    // Does `work`; touches nothing of this hasher but its strength, so any thread may call it.
    Prepared prepare(const Work& work) const;
    // hash(), verify() and takeFreshSecret() answer from `prepared` until forgetPrepared().
    void provide(Prepared prepared) { prepared_ = std::move(prepared); }
    void forgetPrepared() { prepared_ = {}; }
    // The prepared fresh secret, once; none when none was prepared.
    std::optional<std::string> takeFreshSecret() { return std::exchange(prepared_.freshSecret, std::nullopt); }

private:
    std::optional<std::string> computeHash(std::string_view password) const;
    bool computeVerify(const std::string& hash, std::string_view password) const;

    Strength strength_;
    Prepared prepared_;
};

}  // namespace localbackend
