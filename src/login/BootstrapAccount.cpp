/*
 * Finds the deployment settings file and reads the bootstrap account from it. standard() picks the
 * path and may return an empty one; load() turns that, like any unusable file, into a logged error
 * and no account, so callers have a single failure case to handle.
 */
#include "login/BootstrapAccount.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "engine/Runtime.h"
#include "hosting/Host.h"
#include "localbackend/DeploymentSettings.h"
#include "log/Log.h"

namespace com::tarnwickgames::login {

DeploymentSettingsFile DeploymentSettingsFile::standard() {
    // A variable that is set but empty counts as unset and falls through to the embedded backend.
    if (const char* path = std::getenv("STUMPWELL_DEPLOYMENT_SETTINGS"); path != nullptr && *path != '\0') {
        return {std::filesystem::path(path)};
    }
    if (auto* runtime = engine::Runtime::currentOrNull()) {
        auto& host = runtime->service<hosting::Host>();
        if (auto* server = host.localBackend()) {
            return {server->dataFolder() / localbackend::DeploymentSettings::fileName};
        }
    }
    return {};
}

std::optional<BootstrapAccount> BootstrapAccount::load(const std::filesystem::path& file) {
    if (file.empty()) {
        logging::error("no deployment settings file is configured; the bootstrap login is not possible");
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        logging::error("deployment settings cannot be read: " + file.filename().string());
        return std::nullopt;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // With exceptions switched off, broken JSON gives a discarded value instead of a throw. Valid
    // JSON such as [] gets past the parser and is stopped by the object check.
    const auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        logging::error("deployment settings are damaged");
        return std::nullopt;
    }
    const auto name = j.find("bootstrapUserName");
    const auto password = j.find("bootstrapPassword");
    // The order matters: get_ref throws on a non-string, so is_string has to come first. A name of
    // "a" with a password of "" yields no account.
    if (name == j.end() || !name->is_string() || name->get_ref<const std::string&>().empty() ||
        password == j.end() || !password->is_string() || password->get_ref<const std::string&>().empty()) {
        logging::error("deployment settings lack the bootstrap account");
        return std::nullopt;
    }
    return BootstrapAccount{name->get<std::string>(), password->get<std::string>()};
}

}  // namespace com::tarnwickgames::login
