/*
 * Gathers small helpers for the platform label, JSON text and files. The calls that need the
 * engine look up the current runtime each time and have a fallback when there is none. Local files
 * go through FileIO or a plain stream, while resources are found under the runtime's asset root.
 * The JSON list reader is the generic template, used with a vector of strings.
 */
#include "Utitlity/GlobalUtilities.h"

#include "common/FileIO.h"
#include "engine/Assets.h"
#include "engine/Runtime.h"

namespace TarnwickLabs::Global::Utilities {

namespace fs = std::filesystem;
using com::tarnwickgames::common::FileIO;

// Any platform other than Android gives "IOS", desktop ones included.
std::string GlobalUtilities::GetPlatformName(engine::RuntimePlatform platform) {
    return platform == engine::RuntimePlatform::Android ? "FCM" : "IOS";
}

std::string GlobalUtilities::GetPlatformName() {
    engine::Runtime* runtime = engine::Runtime::currentOrNull();
    return GetPlatformName(runtime ? runtime->application().platform() : engine::RuntimePlatform::Android);
}

std::optional<std::vector<std::string>> GlobalUtilities::StringToJsonList(std::string_view jsonString) {
    return StringToJsonGenericModel<std::vector<std::string>>(jsonString);
}

std::string GlobalUtilities::ReadFileFromLocal(const fs::path& fullPath) { return FileIO::ReadFileAsString(fullPath); }

std::unique_ptr<std::ifstream> GlobalUtilities::ReadFileToStream(const fs::path& fullPath) {
    std::error_code error;
    // The error-code overload keeps a failed lookup from throwing; a folder or other non-regular
    // path is turned away here too.
    if (!fs::is_regular_file(fullPath, error)) {
        logging::warn("GlobalUtilities: " + fullPath.string() + " does not exist");
        return nullptr;
    }
    auto stream = std::make_unique<std::ifstream>(fullPath, std::ios::binary);
    if (!*stream) {
        logging::error("GlobalUtilities: cannot open " + fullPath.string());
        return nullptr;
    }
    return stream;
}

std::string GlobalUtilities::ReadFileFromResources(std::string_view fullPath) {
    engine::Runtime* runtime = engine::Runtime::currentOrNull();
    if (!runtime) {
        logging::error("GlobalUtilities: no engine runtime to read resources from");
        return {};
    }
    // A missing asset and an empty one look the same to the caller.
    return runtime->assets().loadText(fullPath).value_or(std::string());
}

std::optional<std::map<std::string, std::string>> GlobalUtilities::ReadFilesFromResources(std::string_view fullPath) {
    engine::Runtime* runtime = engine::Runtime::currentOrNull();
    // The path is checked before it is joined to the asset root below, as joining alone would not
    // keep it inside: ".." parts stay and an absolute path replaces the root.
    if (!runtime || !engine::Assets::isSafePath(fullPath)) {
        logging::error("GlobalUtilities: cannot list resources under '" + std::string(fullPath) + "'");
        return std::nullopt;
    }
    const fs::path folder = runtime->assets().root() / fs::path(std::string(fullPath));
    std::error_code error;
    // A missing folder gives none without a log line, unlike a refused path.
    if (!fs::is_directory(folder, error)) return std::nullopt;
    std::map<std::string, std::string> texts;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".txt" && ext != ".json")) continue;
        // The key drops the extension, so "a.txt" and "a.json" share the key "a" and the one
        // visited last stays.
        texts[entry.path().stem().string()] = FileIO::ReadFileAsString(entry.path());
    }
    if (texts.empty()) return std::nullopt;
    return texts;
}

bool GlobalUtilities::CreateAndWriteFile(const fs::path& path, std::string_view content) {
    return FileIO::replaceFile(path, content);
}

}  // namespace TarnwickLabs::Global::Utilities
