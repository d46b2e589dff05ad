/*
 * Reads the bootstrap account from the settings file, or writes a file with fresh values when none
 * exists. The result hangs on how the read ended: readable and well formed gives its settings,
 * readable but damaged is moved aside, unreadable stays untouched, and both failures return none.
 * decode only judges bytes, so it works without a file; disk access and logging sit in
 * loadOrCreateFile.
 */
#include "localbackend/DeploymentSettings.h"

#include <sodium.h>

#include "device/Sodium.h"
#include "localbackend/JsonFile.h"
#include "log/Log.h"

namespace localbackend {
namespace {

// Each digit is drawn separately and kept as text, so leading zeros survive: "004217" is a
// possible result.
std::string randomDigits(int count) {
    std::string digits;
    for (int i = 0; i < count; ++i) digits += static_cast<char>('0' + randombytes_uniform(10));
    return digits;
}

bool nonEmptyText(const nlohmann::json& object, const char* key) {
    const auto it = object.find(key);
    return it != object.end() && it->is_string() && !it->get_ref<const std::string&>().empty();
}

}  // namespace

std::optional<DeploymentSettings> DeploymentSettings::decode(std::string_view bytes, std::string& problem) {
    const auto value = decodeJsonObject(bytes, problem);
    if (!value) return std::nullopt;
    // Testing both fields here is what lets the at() and get calls below run without throwing.
    if (!nonEmptyText(*value, "bootstrapUserName") || !nonEmptyText(*value, "bootstrapPassword")) {
        problem = "no bootstrap account";
        return std::nullopt;
    }
    return DeploymentSettings{value->at("bootstrapUserName").get<std::string>(),
                              value->at("bootstrapPassword").get<std::string>()};
}

std::optional<DeploymentSettings> DeploymentSettings::loadOrCreate(const std::filesystem::path& folder) {
    return loadOrCreateFile(folder / fileName);
}

std::optional<DeploymentSettings> DeploymentSettings::loadOrCreateFile(const std::filesystem::path& path) {
    // libsodium must be initialised before randomDigits draws from it.
    device::ensureSodium();
    const auto file = readFileBytes(path);
    if (file.status == FileBytes::Status::Unreadable) {
        logging::error(std::string("embedded backend settings file ") + fileName + " cannot be read (" + file.problem +
                       "); left as it is; guest sign-in is closed");
        return std::nullopt;
    }
    if (file.status == FileBytes::Status::Read) {
        std::string problem;
        if (auto settings = decode(file.bytes, problem)) return settings;
        // The function returns none even after a successful move; the path is then free, so the
        // next start takes the branch that writes defaults.
        const auto moved = setAside(path);
        logging::error(std::string("embedded backend settings file ") + fileName + " is damaged (" + problem + "); " +
                       (moved.empty() ? std::string("it could not be set aside")
                                      : "set aside as " + moved.filename().string()) +
                       "; guest sign-in is closed until the next start makes new settings");
        return std::nullopt;
    }
    DeploymentSettings defaults{"admin", randomDigits(6)};
    // The older guest registration's shared password is a setting of the same file.
    if (!saveJsonFile(path, {{"bootstrapUserName", defaults.bootstrapUserName},
                             {"bootstrapPassword", defaults.bootstrapPassword},
                             {"olderGuestPassword", randomDigits(8)}})) {
        logging::warn("embedded backend settings could not be saved; the bootstrap password changes every run");
    }
    // Defaults that could not be saved are still returned, so this run has an account.
    return defaults;
}

}  // namespace localbackend
