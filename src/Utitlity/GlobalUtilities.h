#pragma once
// Platform name, JSON and file helpers. Failures never throw: readers give empty text or none and
// log why; writers report false.

#include <filesystem>
#include <fstream>
#include <istream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "log/Log.h"

namespace TarnwickLabs::Global::Utilities {

class GlobalUtilities {
public:
    GlobalUtilities() = delete;

    // "FCM" on Android, "WindowsEditor" in the editor on Windows (never headless), "IOS" on every other platform.
    static std::string GetPlatformName(engine::RuntimePlatform platform);
    // The same for the current engine runtime's platform ("FCM" when there is none).
    static std::string GetPlatformName();
    // The texts of a JSON array of strings; none (logged) when malformed.
    static std::optional<std::vector<std::string>> StringToJsonList(std::string_view jsonString);
    // The object read from JSON text; none (logged) when malformed.
    template <class T>
    static std::optional<T> StringToJsonGenericModel(std::string_view jsonString);
    // The object read as JSON from the stream; none (logged) on any error.
    template <class T>
    static std::optional<T> Deserialize(std::istream& jsonStream);
    static std::filesystem::path CombinePath(const std::filesystem::path& path1, const std::filesystem::path& path2) {
        return path1 / path2;
    }
    static std::string StringBuilder(std::string_view str1, std::string_view str2) {
        return std::string(str1) + std::string(str2);
    }
    // A text builder holding `str`.
    static std::ostringstream StringBuilder(std::string_view str) {
        std::ostringstream builder;
        builder << str;
        return builder;
    }
    // The file's text, or empty text when it does not exist or cannot be read.
    static std::string ReadFileFromLocal(const std::filesystem::path& fullPath);
    // An open read stream, or nullptr when the file does not exist.
    static std::unique_ptr<std::ifstream> ReadFileToStream(const std::filesystem::path& fullPath);
    // The text asset at a resource path of the assets folder; empty text when missing.
    static std::string ReadFileFromResources(std::string_view fullPath);
    // Asset name (file stem) to text of every text asset (.txt, .json) directly under a resource
    // folder; none when there is none.
    static std::optional<std::map<std::string, std::string>> ReadFilesFromResources(std::string_view fullPath);
    // Creates or replaces the file with `content`; false (logged) on failure.
    static bool CreateAndWriteFile(const std::filesystem::path& path, std::string_view content);
};

template <class T>
std::optional<T> GlobalUtilities::StringToJsonGenericModel(std::string_view jsonString) {
    nlohmann::json doc = nlohmann::json::parse(jsonString, nullptr, false);
    if (doc.is_discarded()) {
        logging::error("GlobalUtilities: malformed JSON text");
        return std::nullopt;
    }
    try {
        return doc.get<T>();
    } catch (const nlohmann::json::exception& e) {
        logging::error(std::string("GlobalUtilities: JSON does not fit the record: ") + e.what());
        return std::nullopt;
    }
}

template <class T>
std::optional<T> GlobalUtilities::Deserialize(std::istream& jsonStream) {
    if (!jsonStream) logging::warn("GlobalUtilities: Cant read");
    std::string text((std::istreambuf_iterator<char>(jsonStream)), std::istreambuf_iterator<char>());
    return StringToJsonGenericModel<T>(text);
}

}  // namespace TarnwickLabs::Global::Utilities
