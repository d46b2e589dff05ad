#pragma once
// Deployment settings of the embedded backend, kept in "settings.json" of its data folder (mode 0600).
// On first run the file is written with defaults: the bootstrap account "admin" with a fresh random
// six-digit password, and the older guest registration's password. The app reads the same values
// to configure the client's bootstrap login.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace localbackend {

struct DeploymentSettings {
    std::string bootstrapUserName;  // the account that hands out guest credentials
    std::string bootstrapPassword;  // never logged

    // The settings in the bytes of a settings file; none, with the reason in `problem`, when they are
    // not a JSON object with a non-empty bootstrap account. Never throws, whatever the bytes.
    static std::optional<DeploymentSettings> decode(std::string_view bytes, std::string& problem);

    // The settings of `folder`, created with defaults when missing. None (logged) when the file is
    // damaged (set aside as "settings.json.damaged", so the next start makes new settings) or cannot
    // be read (left untouched): the bootstrap account then stays closed for this run.
    static std::optional<DeploymentSettings> loadOrCreate(const std::filesystem::path& folder);
    // The same for the settings file `path` (a server's --settings), wherever it lies.
    static std::optional<DeploymentSettings> loadOrCreateFile(const std::filesystem::path& path);

    static constexpr const char* fileName = "settings.json";
};

}  // namespace localbackend
