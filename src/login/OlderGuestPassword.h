#pragma once
// The password of the older form's guest registration: a deployment setting ("olderGuestPassword" in
// the deployment settings file), never a constant in source, never logged.

#include <filesystem>
#include <optional>
#include <string>

namespace com::tarnwickgames::login {

// The password from `file`; none (logged without the value) when the file or the entry is missing.
std::optional<std::string> loadOlderGuestPassword(const std::filesystem::path& file);

}  // namespace com::tarnwickgames::login
