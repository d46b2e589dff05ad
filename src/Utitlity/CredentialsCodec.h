#pragma once
// The bytes of the credentials file: a tag, then the credentials record's text sealed with the key
// store's key. Kept apart from the file handling so the decoder can be fuzzed on its own.

#include <optional>
#include <string>
#include <string_view>

#include "Utitlity/PlayerData.h"
#include "device/SecretKey.h"

namespace Utitlity {

// The tag a credentials file starts with.
inline constexpr std::string_view credentialsTag = "SWCRED1\n";

// The file content for `data`.
std::string sealCredentials(const device::SecretKey& key, const com::tarnwickgames::data::PlayerData& data);
// The record of a file's content; none (logged) for a foreign tag, a damaged, truncated or
// foreign-key seal, or text that is not a credentials record.
std::optional<com::tarnwickgames::data::PlayerData> unsealCredentials(const device::SecretKey& key,
                                                                      std::string_view bytes);

}  // namespace Utitlity
