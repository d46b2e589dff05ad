/*
 * Reads and writes whole files named by a folder and a plain name. Each call taking such a pair
 * first passes through fileIn, which checks the name and joins it to the folder. Both writers then
 * end in replaceFile and differ only in what must exist beforehand: the file itself for Write, the
 * folder for CreateAndWrite. The readers check for a regular file before opening it, so a missing
 * file is logged as a warning and a failed open as an error.
 */
#include "common/FileIO.h"

#include <sstream>
#include <system_error>

#include "engine/SafeFile.h"

namespace com::tarnwickgames::common {

namespace fs = std::filesystem;

std::optional<fs::path> FileIO::fileIn(const fs::path& path, std::string_view fileName) {
    // Only the name is checked; the folder is used as given. Refusing separators and colons keeps
    // the joined path directly inside the folder: "save.json" passes, "../save.json" does not.
    const bool plain = !fileName.empty() && fileName != "." && fileName != ".." &&
                       fileName.find_first_of("/\\:") == std::string_view::npos &&
                       fileName.find('\0') == std::string_view::npos;
    if (!plain) {
        logging::error("FileIO: refused file name '" + std::string(fileName) + "'");
        return std::nullopt;
    }
    return path / fs::path(std::string(fileName));
}

bool FileIO::replaceFile(const fs::path& file, std::string_view content) {
    std::string error;
    if (!engine::writeFileDurably(file, content, &error)) {
        logging::error("FileIO: cannot replace " + file.string() + ": " + error);
        return false;
    }
    return true;
}

bool FileIO::CreateEmptyFile(const fs::path& path, std::string_view fileName) {
    return CreateAndWrite(path, fileName, {});
}

bool FileIO::Write(const fs::path& path, std::string_view fileName, std::string_view content) {
    auto file = fileIn(path, fileName);
    if (!file) return false;
    std::error_code error;
    // The error_code overload reports a failed query as false instead of throwing, so an
    // unreadable path is treated like a missing file.
    if (!fs::is_regular_file(*file, error)) {
        logging::warn("FileIO: " + file->string() + " does not exist; nothing written");
        return false;
    }
    return replaceFile(*file, content);
}

bool FileIO::CreateAndWrite(const fs::path& path, std::string_view fileName, std::string_view content) {
    auto file = fileIn(path, fileName);
    if (!file) return false;
    std::error_code error;
    if (!fs::is_directory(path, error)) {
        logging::warn("FileIO: the folder " + path.string() + " does not exist; nothing written");
        return false;
    }
    return replaceFile(*file, content);
}

std::string FileIO::ReadFileAsString(const fs::path& path, std::string_view fileName) {
    auto file = fileIn(path, fileName);
    return file ? ReadFileAsString(*file) : std::string();
}

std::string FileIO::ReadFileAsString(const fs::path& fullName) {
    std::error_code error;
    if (!fs::is_regular_file(fullName, error)) {
        logging::warn("FileIO: " + fullName.string() + " is missing");
        return {};
    }
    std::ifstream in(fullName, std::ios::binary);
    if (!in) {
        logging::error("FileIO: cannot open " + fullName.string());
        return {};
    }
    std::ostringstream text;
    text << in.rdbuf();
    // Only a read error counts here. An empty file makes the insertion set a fail flag on text,
    // not on the input, and so returns empty text without a log entry.
    if (in.bad()) {
        logging::error("FileIO: cannot read " + fullName.string());
        return {};
    }
    return text.str();
}

std::unique_ptr<std::ifstream> FileIO::ReadFileAsStream(const fs::path& path, std::string_view fileName) {
    auto file = fileIn(path, fileName);
    if (!file) return nullptr;
    std::error_code error;
    if (!fs::is_regular_file(*file, error)) {
        logging::warn("FileIO: " + file->string() + " is missing");
        return nullptr;
    }
    // Binary mode hands over the bytes unchanged, without line-end translation; the caller owns
    // the stream and closes it by releasing the pointer.
    auto stream = std::make_unique<std::ifstream>(*file, std::ios::binary);
    if (!*stream) {
        logging::error("FileIO: cannot open " + file->string());
        return nullptr;
    }
    return stream;
}

}  // namespace com::tarnwickgames::common
