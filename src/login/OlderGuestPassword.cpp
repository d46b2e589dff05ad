/*
 * Reads one non-empty string from a JSON settings file; an unreadable file, malformed text or an
 * unusable entry gives nullopt and an error in the log.
 */
#include "login/OlderGuestPassword.h"

#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "log/Log.h"

namespace com::tarnwickgames::login {

std::optional<std::string> loadOlderGuestPassword(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (file.empty() || !in) {
        logging::error("older guest registration: the deployment settings cannot be read");
        return std::nullopt;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // With exceptions off, malformed text yields a discarded value that is_object() rejects;
    // contains() must precede the const lookup, which requires the key.
    const auto j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object() || !j.contains("olderGuestPassword") || !j["olderGuestPassword"].is_string() ||
        j["olderGuestPassword"].get<std::string>().empty()) {
        logging::error("older guest registration: the deployment settings hold no guest password");
        return std::nullopt;
    }
    return j["olderGuestPassword"].get<std::string>();
}

}  // namespace com::tarnwickgames::login
