#pragma once
// The credentials file: one encrypted credentials record in the persistent data folder, and the
// deletion of the backend client's saved request files. Main thread only.
//
// The file is sealed with the protected key store's key (libsodium secretbox), so no password
// byte lies readable in the data folder. A file that cannot be read, opened or decoded counts as
// no record and is left in place until the next save replaces it.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "Utitlity/PlayerData.h"
#include "device/SecretKey.h"

namespace Utitlity {

class SaveSystem {
public:
    SaveSystem() = delete;

    static constexpr std::string_view fileName = "credentials.qvd";

    // The persistent data folder of the current runtime followed by "/credentials.qvd".
    static std::filesystem::path FullPath();

    // Whether the file exists.
    static bool IsCredentialsFileExist();
    // Encrypts the whole record and replaces the file with it (written aside, then renamed).
    // Returns false (logged) when there is no key or the file cannot be written; callers go on.
    static bool SavePlayer(const com::tarnwickgames::data::PlayerData& data);
    // The stored record; none when the file is missing, damaged, truncated, sealed with another key
    // or holds something other than a credentials record.
    static std::optional<com::tarnwickgames::data::PlayerData> LoadPlayer();
    // Deletes the file when it exists.
    static void Clear();
    // Deletes every file directly in the persistent data folder whose name matches `pattern`
    // ('*' and '?' wildcards; every caller passes "*.dat"). A file that cannot be deleted is
    // logged and skipped. Subfolders are not entered.
    static void DeleteFilesWithExtension(std::string_view pattern);

    // The file's content for a record, and the record of a file's content (also the fuzzed decoder).
    static std::string seal(const device::SecretKey& key, const com::tarnwickgames::data::PlayerData& data);
    static std::optional<com::tarnwickgames::data::PlayerData> unseal(const device::SecretKey& key,
                                                                      std::string_view bytes);

    // Whether `name` matches a pattern of literal characters, '*' and '?'.
    static bool matches(std::string_view pattern, std::string_view name);
};

}  // namespace Utitlity
