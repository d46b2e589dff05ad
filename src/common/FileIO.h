#pragma once
// File and JSON helpers. A file is named by a folder and a plain file name inside it (no
// separators, no ".."); any other name is refused and logged. Failures never throw: readers give
// empty text or none, writers report false, and every failure is logged. Writes go to a
// temporary file first and then replace the target, so a crash never leaves half a file.
//
// JSON goes through nlohmann-json (compact output, fields by their wire names): T needs to_json /
// from_json.

#include <filesystem>
#include <fstream>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "log/Log.h"

namespace com::tarnwickgames::common {

class FileIO {
public:
    FileIO() = delete;

    // The JSON text of `jsonData`; empty text when it is absent.
    template <class T>
    static std::string SerializeToString(const T* jsonData);
    template <class T>
    static std::string SerializeToString(const std::optional<T>& jsonData) {
        return jsonData ? SerializeToString(&*jsonData) : std::string();
    }
    template <class T>
    static std::string SerializeToString(const T& jsonData) {
        return SerializeToString(&jsonData);
    }
    // The object read from JSON text; none (logged) when the text is malformed or does not fit T.
    template <class T>
    static std::optional<T> DeserializeWithString(std::string_view jsonString);
    // The list read from a JSON array; none (logged) when malformed.
    template <class T>
    static std::optional<std::vector<T>> DeserializeListWithString(std::string_view jsonString) {
        return DeserializeWithString<std::vector<T>>(jsonString);
    }

    // When the folder exists, creates the file or empties it. False on failure.
    static bool CreateEmptyFile(const std::filesystem::path& path, std::string_view fileName);
    // When the file exists, replaces its text with `content`. False when it does not exist or on failure.
    static bool Write(const std::filesystem::path& path, std::string_view fileName, std::string_view content);
    // When the folder exists, creates or replaces the file with `content` (UTF-8, no byte-order mark).
    static bool CreateAndWrite(const std::filesystem::path& path, std::string_view fileName, std::string_view content);
    // The whole text of the file; empty text when it is missing or cannot be read.
    static std::string ReadFileAsString(const std::filesystem::path& path, std::string_view fileName);
    static std::string ReadFileAsString(const std::filesystem::path& fullName);
    // An open read stream on the file, or nullptr when it is missing or cannot be opened.
    static std::unique_ptr<std::ifstream> ReadFileAsStream(const std::filesystem::path& path, std::string_view fileName);
    // Does nothing.
    static void WriteFile(const std::filesystem::path& path, std::string_view fileName) {
        (void)path;
        (void)fileName;
    }
    // Writes the JSON of `jsonData` into the file (created or replaced). False on failure.
    template <class T>
    static bool SerializeToStream(const T& jsonData, const std::filesystem::path& path, std::string_view fileName) {
        return CreateAndWrite(path, fileName, SerializeToString(&jsonData));
    }
    // The object read as JSON from the stream, or none on any error.
    template <class T>
    static std::optional<T> DeserializeWithStream(std::istream& jsonStream);

    // The file inside `path`, or none (logged) when `fileName` is not one plain name.
    static std::optional<std::filesystem::path> fileIn(const std::filesystem::path& path, std::string_view fileName);
    // Replaces `file` with `content` through a temporary file beside it; false (logged) on failure.
    static bool replaceFile(const std::filesystem::path& file, std::string_view content);
};

template <class T>
std::string FileIO::SerializeToString(const T* jsonData) {
    if (!jsonData) return {};
    try {
        return nlohmann::json(*jsonData).dump();
    } catch (const nlohmann::json::exception& e) {
        logging::error(std::string("FileIO: cannot write JSON: ") + e.what());
        return {};
    }
}

template <class T>
std::optional<T> FileIO::DeserializeWithString(std::string_view jsonString) {
    nlohmann::json doc = nlohmann::json::parse(jsonString, nullptr, false);
    if (doc.is_discarded()) {
        logging::error("FileIO: malformed JSON text");
        return std::nullopt;
    }
    try {
        return doc.get<T>();
    } catch (const nlohmann::json::exception& e) {
        logging::error(std::string("FileIO: JSON does not fit the record: ") + e.what());
        return std::nullopt;
    }
}

template <class T>
std::optional<T> FileIO::DeserializeWithStream(std::istream& jsonStream) {
    std::string text((std::istreambuf_iterator<char>(jsonStream)), std::istreambuf_iterator<char>());
    if (jsonStream.bad()) {
        logging::error("FileIO: cannot read the stream");
        return std::nullopt;
    }
    return DeserializeWithString<T>(text);
}

}  // namespace com::tarnwickgames::common
