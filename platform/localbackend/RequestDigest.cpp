/*
 * Turns a request into one JSON text and hashes that text, so two requests compare by a short
 * string. The fields form an array without names, so their order is part of the digest: moving,
 * adding or dropping one changes the result for every request, and digests stored earlier no
 * longer match.
 */
#include "localbackend/RequestDigest.h"

#include <sodium.h>

#include <array>

#include <nlohmann/json.hpp>

#include "device/Sodium.h"

namespace localbackend {

std::string requestDigest(const backend::Request& request) {
    // Attributes as an ordered list of pairs: their order and their types are part of what was asked.
    nlohmann::json attributes = nlohmann::json::array();
    for (const auto& attribute : request.attributes) {
        nlohmann::json value;
        // Each value keeps its own JSON type, so the number 1 and the text "1" give different
        // digests.
        std::visit([&value](const auto& v) { value = v; }, attribute.value);
        attributes.push_back({attribute.name, std::move(value)});
    }
    const nlohmann::json fields = {std::string(backend::kindName(request.kind)),
                                   request.eventKey,
                                   request.challengeInstanceId,
                                   std::move(attributes),
                                   request.userName,
                                   request.displayName,
                                   request.deviceOS,
                                   request.shortCode,
                                   request.entryCount,
                                   request.includeFirst};
    // With the replace handler, invalid UTF-8 becomes a replacement character; the default handler
    // would throw.
    const std::string text = fields.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    device::ensureSodium();
    std::array<unsigned char, 32> digest{};
    crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(text.data()), text.size(),
                       nullptr, 0);
    // Two characters for each of the 32 bytes and one for the closing zero that sodium_bin2hex
    // writes: 65.
    std::array<char, digest.size() * 2 + 1> hex{};
    sodium_bin2hex(hex.data(), hex.size(), digest.data(), digest.size());
    return std::string(hex.data());
}

}  // namespace localbackend
