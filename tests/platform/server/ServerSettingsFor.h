#pragma once
// The settings of a test's server: loopback, a free port, its folder inside the test's, cheap hashing.

#include <filesystem>

#include "TempFolder.h"
#include "server/ServerSettings.h"

inline server::ServerSettings serverSettingsIn(const TempFolder& folder) {
    server::ServerSettings settings;
    settings.dataFolder = folder / "server";
    std::filesystem::create_directories(settings.dataFolder);
    settings.passwordHashing = localbackend::PasswordHasher::Strength::Minimal;
    return settings;
}
