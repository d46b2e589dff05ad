#pragma once
// Small files kept at rest: read with a clear outcome, written so that a kill or a power cut leaves
// either the old or the new content, and never through a symbolic link planted in the folder.
//
//   auto read = engine::readSmallFile(folder / "preferences.json");
//   if (read.status == engine::ReadStatus::Unreadable) { /* read.error says why; leave the file alone */ }
//   std::string why;
//   if (!engine::writeFileDurably(folder / "preferences.json", text, &why)) logging::error(why);

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

enum class ReadStatus {
    Read,        // the bytes are in `bytes`
    Missing,     // no file of that name
    Unreadable,  // a file is there but cannot be read (permission, not a regular file, a link, an I/O error)
};

struct ReadResult {
    ReadStatus status = ReadStatus::Missing;
    std::string bytes;
    std::string error;  // why it is unreadable, for the log
};

// Reads the whole file, refusing symbolic links and anything that is not a regular file; a file
// longer than `limit` bytes is unreadable.
ReadResult readSmallFile(const std::filesystem::path& path, std::size_t limit = std::size_t{16} << 20);

// Replaces `path` with `bytes` (mode 0600): written to "<name>.tmp" (made afresh, never followed),
// synced, renamed over the file, then the folder synced. Refuses a target that is a symbolic link.
// False with `error` set on failure; the old file is then untouched.
bool writeFileDurably(const std::filesystem::path& path, std::string_view bytes, std::string* error = nullptr);

// Adds `bytes` at the end of `path`, creating it (mode 0600) when missing; never through a symbolic
// link. False with `error` set on failure.
bool appendToFile(const std::filesystem::path& path, std::string_view bytes, std::string* error = nullptr);

// Makes `folder` (and any missing parent) readable by its owner only (0700); an existing folder open
// to others is restricted to its owner. False with `error` set when it cannot be made or is not a folder.
bool ensurePrivateFolder(const std::filesystem::path& folder, std::string* error = nullptr);

// Restricts an existing regular file to its owner (0600), never through a link. True when it is
// missing or restricted; false with `error` set otherwise.
bool restrictToOwner(const std::filesystem::path& path, std::string* error = nullptr);

// Syncs a folder, so a rename or an unlink in it survives a power cut. False on failure.
bool syncFolder(const std::filesystem::path& folder);

// Sets `path` aside as "<name>.damaged" (replacing an older one), so it is kept for inspection and
// no longer read; false when it could not be renamed.
bool setAsideDamaged(const std::filesystem::path& path);

}  // namespace engine
