#pragma once
// The protected key store: the one key that encrypts the device's secrets at rest (saved requests,
// credentials). Kept in a file that only the owner may read.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "device/SecretKey.h"

namespace device {

class KeyStore {
public:
    // `folder` is a setting (tests use a fresh temporary folder); it should not be the data folder itself.
    // `sealedFolder` holds what the key seals (the data folder): a key file of the older form, which
    // carries no check, is taken only when it opens something sealed there, or nothing is sealed yet.
    explicit KeyStore(std::filesystem::path folder, std::string fileName = "stumpwell.key",
                      std::filesystem::path sealedFolder = {});

    // The key, created (mode 0600, folder 0700) on first use. A key file that fails its check is set
    // aside as "<name>.damaged" and replaced; a key file of the older form (the bare 32 bytes) is
    // rewritten with its check. None (logged) when the folder cannot be written, or when a key file is
    // there but cannot be read: that one is left untouched (no new key replaces it).
    std::optional<SecretKey> key();

    // The key file's bytes: a tag, the key and a check of both (a keyed hash), so that zeroed,
    // random or altered bytes never read as a good key.
    static std::string encodeFile(const SecretKey& key);
    // The key in a key file's bytes; none, with the reason in `problem`, when they fail the check.
    // `older` is set when they are the bare 32 bytes of the older form (not all alike). Never throws.
    static std::optional<SecretKey> decodeFile(std::string_view bytes, std::string& problem, bool* older = nullptr);

    const std::filesystem::path& path() const { return path_; }

private:
    std::optional<SecretKey> load(bool& missing);
    std::optional<SecretKey> create();
    // Writes the key file afresh; `replace` an existing one, else never (`raced` tells it was there).
    bool install(const SecretKey& key, bool replace, bool* raced = nullptr);
    void unreadable(const std::string& why);

    bool opensSealedFiles(const SecretKey& key) const;

    std::filesystem::path folder_;
    std::filesystem::path path_;
    std::filesystem::path sealedFolder_;
    std::optional<SecretKey> cached_;
    bool unreadable_ = false;
};

}  // namespace device
