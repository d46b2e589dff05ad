#pragma once
// The bootstrap account's credentials: deployment settings, read from the settings file the
// backend deployment writes (by default the embedded backend's "settings.json"). Never in source,
// never logged.

#include <filesystem>
#include <optional>
#include <string>

namespace com::tarnwickgames::login {

// Where the deployment settings live. Bind a value of it to point the client elsewhere.
struct DeploymentSettingsFile {
    std::filesystem::path path;

    // The environment variable STUMPWELL_DEPLOYMENT_SETTINGS when set, else the embedded backend's
    // settings file of the current runtime's host; empty when neither is known.
    static DeploymentSettingsFile standard();
};

struct BootstrapAccount {
    std::string userName;
    std::string password;

    // The account from `file` ("bootstrapUserName", "bootstrapPassword"); none (logged without
    // the values) when the file is missing, damaged or incomplete.
    static std::optional<BootstrapAccount> load(const std::filesystem::path& file);
};

}  // namespace com::tarnwickgames::login
