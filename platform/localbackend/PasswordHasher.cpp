/*
 * Hashes and checks passwords with Argon2id, either on the spot or from results worked out
 * beforehand. prepare() computes those results and returns them without storing them; provide()
 * must hand them over before hash() and verify() can find them, and they stay in use until
 * forgetPrepared(). Both lookups fall back to the same compute functions that prepare() uses. A
 * stored hash has to pass costOf() before libsodium sees it.
 */
#include "localbackend/PasswordHasher.h"

#include <sodium.h>

#include "device/Sodium.h"
#include "log/Log.h"

namespace localbackend {

std::optional<std::string> PasswordHasher::hash(std::string_view password) const {
    for (const auto& [prepared, hash] : prepared_.hashes) {
        if (prepared == password) return hash;
    }
    return computeHash(password);
}

bool PasswordHasher::verify(const std::string& hash, std::string_view password) const {
    // The verdict belongs to the exact pair of hash and password, so both must match. A prepared
    // false is an answer too and is returned without computing again.
    for (const auto& [check, verdict] : prepared_.verdicts) {
        if (check.first == hash && check.second == password) return verdict;
    }
    return computeVerify(hash, password);
}

PasswordHasher::Prepared PasswordHasher::prepare(const Work& work) const {
    Prepared prepared;
    auto hashInto = [&](const std::string& password) {
        // A failed hash is left unprepared: the request tries again in place and reports it.
        if (auto hash = computeHash(password)) prepared.hashes.emplace_back(password, std::move(*hash));
    };
    for (const auto& password : work.passwords) hashInto(password);
    for (const auto& check : work.checks) prepared.verdicts.emplace_back(check, computeVerify(check.first, check.second));
    if (work.freshSecret) {
        hashInto(*work.freshSecret);
        // Kept even when its hashing failed; a later hash() of it then finds nothing prepared and
        // computes in place.
        prepared.freshSecret = work.freshSecret;
    }
    return prepared;
}

std::optional<std::string> PasswordHasher::computeHash(std::string_view password) const {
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
    // libsodium ends the text with a zero byte inside the buffer, so the string stops there and
    // leaves out the padding.
    return std::string(out);
}

namespace {

// Reads "<name>=<digits>" at the front of `text` and what follows it; false when it is not there.
bool readNumber(std::string_view& text, std::string_view name, std::uint64_t& value) {
    // The size check keeps the index in range. On success "m=7168,t=5" yields 7168 and leaves
    // ",t=5"; on failure `text` may already be shortened, so callers must give up at once.
    if (!text.starts_with(name) || text.size() <= name.size() || text[name.size()] != '=') return false;
    text.remove_prefix(name.size() + 1);
    std::size_t digits = 0;
    value = 0;
    while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') {
        if (digits == 10) return false;  // far beyond any bound; no overflow
        value = value * 10 + static_cast<std::uint64_t>(text[digits] - '0');
        ++digits;
    }
    text.remove_prefix(digits);
    return digits > 0;
}

bool isBase64Text(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
        if (!ok) return false;
    }
    return true;
}

}  // namespace

std::optional<PasswordHasher::Cost> PasswordHasher::costOf(std::string_view hash) {
    constexpr std::string_view prefix = "$argon2id$v=19$";
    // crypto_pwhash_STRBYTES counts the ending zero, so a valid text is strictly shorter.
    if (hash.size() >= crypto_pwhash_STRBYTES || !hash.starts_with(prefix)) return std::nullopt;
    std::string_view rest = hash.substr(prefix.size());
    Cost cost;
    if (!readNumber(rest, "m", cost.memoryKiB) || !rest.starts_with(',')) return std::nullopt;
    rest.remove_prefix(1);
    if (!readNumber(rest, "t", cost.passes) || !rest.starts_with(',')) return std::nullopt;
    rest.remove_prefix(1);
    if (!readNumber(rest, "p", cost.lanes) || !rest.starts_with('$')) return std::nullopt;
    rest.remove_prefix(1);
    const auto split = rest.find('$');
    // The second part runs to the end of the text, so a further '$' or '=' padding fails the
    // character test.
    if (split == std::string_view::npos || !isBase64Text(rest.substr(0, split)) || !isBase64Text(rest.substr(split + 1))) {
        return std::nullopt;
    }
    if (cost.memoryKiB == 0 || cost.memoryKiB > maxMemoryKiB || cost.passes == 0 || cost.passes > maxPasses ||
        cost.lanes == 0 || cost.lanes > maxLanes) {
        return std::nullopt;
    }
    return cost;
}

bool PasswordHasher::computeVerify(const std::string& hash, std::string_view password) const {
    // The cost check must come first, because verifying allocates the memory that the hash text
    // names.
    if (!costOf(hash)) {
        logging::error("a stored password hash is damaged or asks for more than the accepted cost; it matches no password");
        return false;
    }
    device::ensureSodium();
    // c_str() carries the whole hash, since costOf() accepts no text with a zero byte in it.
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

}  // namespace localbackend
