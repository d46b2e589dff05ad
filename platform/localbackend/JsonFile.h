#pragma once
// Small files of the embedded backend: read telling a missing file, one that cannot be read and one
// whose content is damaged apart; JSON written atomically and readable only by the owner.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace localbackend {

// The bytes of a file, or why there are none.
struct FileBytes {
    enum class Status { Missing, Unreadable, Read };
    Status status = Status::Missing;
    std::string bytes;
    std::string problem;  // for Unreadable: the system's reason ("Permission denied", "Is a directory")
};

FileBytes readFileBytes(const std::filesystem::path& path);

// The JSON object in `bytes`; none, with the reason in `problem`, when they are not one. Never throws.
std::optional<nlohmann::json> decodeJsonObject(std::string_view bytes, std::string& problem);

// A JSON object file as read.
struct JsonFileRead {
    enum class Status { Missing, Unreadable, Damaged, Loaded };
    Status status = Status::Missing;
    nlohmann::json value;     // for Loaded
    std::string problem;      // for Unreadable and Damaged
    std::filesystem::path setAsideAs;  // for Damaged: where the file now is
};

// Reads the JSON object of `path`. A damaged file is set aside (see setAside) and logged, so it is
// kept for inspection and the caller starts afresh; a file that cannot be read is left untouched.
JsonFileRead loadJsonFile(const std::filesystem::path& path);

// Moves a damaged file out of the way as "<name>.damaged" ("<name>.damaged-2", ... when taken) and
// returns the new path; empty when it could not be moved.
std::filesystem::path setAside(const std::filesystem::path& path);

// Writes `value` to `path` through a temporary file and a rename, mode 0600. False (logged) on failure.
bool saveJsonFile(const std::filesystem::path& path, const nlohmann::json& value);

}  // namespace localbackend
