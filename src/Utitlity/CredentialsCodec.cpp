/*
 * Converts a credentials record to file bytes and back: the record's text is sealed and put behind
 * a plain tag. Reading checks the tag, then the seal, then the record's fields, and stops at the
 * first that fails.
 */
#include "Utitlity/CredentialsCodec.h"

#include "device/SecretBox.h"
#include "log/Log.h"

namespace Utitlity {

std::string sealCredentials(const device::SecretKey& key, const com::tarnwickgames::data::PlayerData& data) {
    return std::string(credentialsTag) + device::seal(key, data.toText());
}

std::optional<com::tarnwickgames::data::PlayerData> unsealCredentials(const device::SecretKey& key,
                                                                      std::string_view bytes) {
    // On input shorter than the tag, substr gives a shorter view, which compares unequal; so past
    // this check the substr below cannot start beyond the end.
    if (bytes.substr(0, credentialsTag.size()) != credentialsTag) {
        logging::error("credentials file is not a sealed credentials record");
        return std::nullopt;
    }
    auto text = device::unseal(key, bytes.substr(credentialsTag.size()));
    if (!text) {
        logging::error("credentials file could not be opened: damaged, truncated or sealed with another key");
        return std::nullopt;
    }
    return com::tarnwickgames::data::PlayerData::fromText(*text);
}

}  // namespace Utitlity
