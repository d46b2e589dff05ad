#pragma once
// The credentials file: one encrypted credentials record in the persistent data folder, and the
// deletion of the backend client's saved request files. Main thread only.
//
// The file is sealed with the protected key store's key (libsodium secretbox), so no password
// byte lies readable in the data folder. Writes and the deletion go through the file writer (in
// order with the other files, synced, never through a link); a save returns once it is on disk. A file
// that cannot be decoded is damaged: set aside as "credentials.qvd.damaged" and read as no record. A
// file that is there but cannot be read (or opened for want of the key) is left untouched, and no
// save replaces it.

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
    // Encrypts the whole record and replaces the file through the file writer, returning once it is
    // synced to disk. Returns false (logged) when there is no key, no folder, the file there cannot
    // be read or the write fails; callers go on.
    static bool SavePlayer(const com::tarnwickgames::data::PlayerData& data);
    // The stored record; none when the file is missing, damaged, truncated, sealed with another key
    // or holds something other than a credentials record.
    static std::optional<com::tarnwickgames::data::PlayerData> LoadPlayer();
    // Deletes the file when it exists (after the writes handed over before).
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
