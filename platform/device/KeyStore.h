#pragma once
// The protected key store: the one key that encrypts the device's secrets at rest (saved requests,
// credentials). Kept in a file that only the owner may read.

#include <filesystem>
#include <optional>
#include <string>

#include "device/SecretKey.h"

namespace device {

class KeyStore {
public:
    // `folder` is a setting (tests use a fresh temporary folder); it should not be the data folder itself.
    explicit KeyStore(std::filesystem::path folder, std::string fileName = "stumpwell.key");

    // The key, created (mode 0600, folder 0700) on first use. A key file of the wrong size is set aside
    // as "<name>.damaged" and replaced. None (logged) when the folder cannot be written, or when a key
    // file is there but cannot be read: that one is left untouched (no new key replaces it).
    std::optional<SecretKey> key();

    const std::filesystem::path& path() const { return path_; }

private:
    std::optional<SecretKey> load(bool& missing);
    std::optional<SecretKey> create();
    void unreadable(const std::string& why);

    std::filesystem::path folder_;
    std::filesystem::path path_;
    std::optional<SecretKey> cached_;
    bool unreadable_ = false;
};

}  // namespace device
