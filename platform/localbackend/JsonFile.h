#pragma once
// Small JSON files of the embedded backend: read with a set-aside for damaged content, written
// atomically and readable only by the owner.

#include <filesystem>
#include <optional>

#include <nlohmann/json.hpp>

namespace localbackend {

// The JSON value of `path`; none when the file is missing, or damaged (logged and renamed to
// "<name>.damaged", so it is kept for inspection and the caller starts afresh).
std::optional<nlohmann::json> loadJsonFile(const std::filesystem::path& path);

// Writes `value` to `path` through a temporary file and a rename, mode 0600. False (logged) on failure.
bool saveJsonFile(const std::filesystem::path& path, const nlohmann::json& value);

}  // namespace localbackend
