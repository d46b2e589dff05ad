#include "localbackend/DeploymentSettings.h"

#include <sodium.h>

#include <cstdio>

#include "device/Sodium.h"
#include "localbackend/JsonFile.h"
#include "log/Log.h"

namespace localbackend {
namespace {

std::string randomDigits(int count) {
    std::string digits;
    for (int i = 0; i < count; ++i) digits += static_cast<char>('0' + randombytes_uniform(10));
    return digits;
}

}  // namespace

std::optional<DeploymentSettings> DeploymentSettings::loadOrCreate(const std::filesystem::path& folder) {
    device::ensureSodium();
    const auto path = folder / fileName;
    std::error_code ec;
    const bool existed = std::filesystem::exists(path, ec);
    if (auto value = loadJsonFile(path)) {
        const auto name = value->find("bootstrapUserName");
        const auto password = value->find("bootstrapPassword");
        if (name != value->end() && name->is_string() && !name->get_ref<const std::string&>().empty() &&
            password != value->end() && password->is_string() &&
            !password->get_ref<const std::string&>().empty()) {
            return DeploymentSettings{name->get<std::string>(), password->get<std::string>()};
        }
        logging::error("embedded backend settings lack the bootstrap account; guest sign-in is closed");
        return std::nullopt;
    }
    if (existed) {
        logging::error("embedded backend settings are damaged; guest sign-in is closed until they are mended");
        return std::nullopt;
    }
    DeploymentSettings defaults{"admin", randomDigits(6)};
    // The older guest registration's shared password is a setting of the same file.
    if (!saveJsonFile(path, {{"bootstrapUserName", defaults.bootstrapUserName},
                             {"bootstrapPassword", defaults.bootstrapPassword},
                             {"olderGuestPassword", randomDigits(8)}})) {
        logging::warn("embedded backend settings could not be saved; the bootstrap password changes every run");
    }
    return defaults;
}

}  // namespace localbackend
