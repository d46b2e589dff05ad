/*
 * Loads and saves JSON object files. loadJsonFile reads the raw bytes, decodes them and moves the
 * file aside if they do not decode; a file that could not be opened or read is not moved, since
 * its content is unknown. saveJsonFile turns the value into text and leaves the writing to the
 * engine's file helpers. Failures come back as a status or false and are logged here.
 */
#include "localbackend/JsonFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "engine/SafeFile.h"
#include "log/Log.h"

namespace localbackend {

FileBytes readFileBytes(const std::filesystem::path& path) {
    FileBytes result;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // Only a name that does not exist counts as Missing, the default status. Any other
        // failure, such as denied permission, must not look like a fresh start, or the caller
        // could write over a file that is there.
        if (errno == ENOENT) return result;
        result.status = FileBytes::Status::Unreadable;
        result.problem = std::strerror(errno);
        return result;
    }
    struct stat info {};
    // The check is made on the open descriptor, so it concerns the very file that is read below. A
    // directory can be opened read-only and is caught here.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        result.status = FileBytes::Status::Unreadable;
        result.problem = S_ISDIR(info.st_mode) ? "Is a directory" : "not a regular file";
        ::close(fd);
        return result;
    }
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) {
            result.bytes.append(buffer, static_cast<std::size_t>(n));
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            // An interrupted read falls through to the next round. Any other error drops the bytes
            // gathered so far, so that the first part of a file is not taken for the whole.
            result.status = FileBytes::Status::Unreadable;
            result.problem = std::strerror(errno);
            result.bytes.clear();
            ::close(fd);
            return result;
        }
    }
    ::close(fd);
    result.status = FileBytes::Status::Read;
    return result;
}

std::optional<nlohmann::json> decodeJsonObject(std::string_view bytes, std::string& problem) {
    try {
        // With exceptions off, the parser reports bad input as a discarded value. An empty file
        // also ends here, with the reason "empty".
        nlohmann::json value = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
        if (value.is_discarded()) {
            problem = bytes.empty() ? "empty" : "not JSON";
            return std::nullopt;
        }
        if (!value.is_object()) {
            problem = "not a JSON object";
            return std::nullopt;
        }
        return value;
    } catch (const std::exception& e) {  // allocation failure on absurd nesting
        problem = std::string("not readable as JSON: ") + e.what();
        return std::nullopt;
    }
}

std::filesystem::path setAside(const std::filesystem::path& path) {
    std::error_code ec;
    std::filesystem::path target = path.string() + ".damaged";
    // Looks for a free name so that earlier damaged copies are kept: with ".damaged" taken and
    // ".damaged-2" free, the file becomes ".damaged-2".
    for (int n = 2; std::filesystem::exists(target, ec) && n < 1000; ++n) {
        target = path.string() + ".damaged-" + std::to_string(n);
    }
    std::filesystem::rename(path, target, ec);
    if (ec) {
        logging::error("cannot set aside " + path.filename().string() + ": " + ec.message());
        return {};
    }
    return target;
}

JsonFileRead loadJsonFile(const std::filesystem::path& path) {
    JsonFileRead result;
    const std::string name = path.filename().string();
    auto file = readFileBytes(path);
    if (file.status == FileBytes::Status::Missing) return result;
    if (file.status == FileBytes::Status::Unreadable) {
        result.status = JsonFileRead::Status::Unreadable;
        result.problem = file.problem;
        logging::error("embedded backend file " + name + " cannot be read (" + file.problem + "); left as it is");
        return result;
    }
    if (auto value = decodeJsonObject(file.bytes, result.problem)) {
        result.status = JsonFileRead::Status::Loaded;
        result.value = std::move(*value);
        return result;
    }
    result.status = JsonFileRead::Status::Damaged;
    result.setAsideAs = setAside(path);
    logging::error("embedded backend file " + name + " is damaged (" + result.problem + "); " +
                   (result.setAsideAs.empty() ? std::string("it could not be set aside")
                                              : "set aside as " + result.setAsideAs.filename().string()));
    return result;
}

bool saveJsonFile(const std::filesystem::path& path, const nlohmann::json& value) {
    std::string error;
    // Text that is not valid UTF-8 gets replacement characters; the default handler would throw
    // and the save would be lost.
    const std::string text = value.dump(1, '\t', false, nlohmann::json::error_handler_t::replace);
    if ((path.has_parent_path() && !engine::ensurePrivateFolder(path.parent_path(), &error)) ||
        !engine::writeFileDurably(path, text, &error)) {
        logging::error("embedded backend file " + path.filename().string() + " cannot be written: " + error);
        return false;
    }
    return true;
}

}  // namespace localbackend
