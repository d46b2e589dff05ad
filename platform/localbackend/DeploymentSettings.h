#pragma once
// Deployment settings of the embedded backend, kept in "settings.json" of its data folder (mode 0600).
// On first run the file is written with defaults: the bootstrap account "admin" with a fresh random
// six-digit password, and the older guest registration's password. The app reads the same values
// to configure the client's bootstrap login.

#include <filesystem>
#include <optional>
#include <string>

namespace localbackend {

struct DeploymentSettings {
    std::string bootstrapUserName;  // the account that hands out guest credentials
    std::string bootstrapPassword;  // never logged

    // The settings of `folder`, created with defaults when missing. None (logged) when the file is
    // damaged or incomplete: the bootstrap account then stays closed until the file is mended.
    static std::optional<DeploymentSettings> loadOrCreate(const std::filesystem::path& folder);

    static constexpr const char* fileName = "settings.json";
};

}  // namespace localbackend
