#pragma once
// Writes small sprite assets (PNG headers and atlas manifests) into a test's assets folder.

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace shelltest {

// A PNG file whose header gives width x height (enough for the headless engine).
inline void writePng(const std::filesystem::path& file, int width, int height) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    out.write(reinterpret_cast<const char*>(signature), 8);
    const unsigned char ihdr[8] = {0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    out.write(reinterpret_cast<const char*>(ihdr), 8);
    for (int v : {width, height}) {
        const unsigned char be[4] = {static_cast<unsigned char>(v >> 24), static_cast<unsigned char>(v >> 16),
                                     static_cast<unsigned char>(v >> 8), static_cast<unsigned char>(v)};
        out.write(reinterpret_cast<const char*>(be), 4);
    }
}

// An atlas "<root>/<path>.atlas.json" over one texture, with sprites of 10 x 10 in a row.
inline void writeAtlas(const std::filesystem::path& root, const std::string& path, const std::vector<std::string>& names) {
    const std::filesystem::path manifest = root / (path + ".atlas.json");
    const std::string texture = std::filesystem::path(path).filename().string() + ".png";
    writePng(manifest.parent_path() / texture, 10 * static_cast<int>(names.size()), 10);
    nlohmann::json sprites = nlohmann::json::array();
    for (std::size_t i = 0; i < names.size(); ++i) {
        sprites.push_back({{"name", names[i]}, {"x", 10 * i}, {"y", 0}, {"width", 10}, {"height", 10}});
    }
    std::ofstream(manifest) << nlohmann::json{{"texture", texture}, {"sprites", sprites}}.dump();
}

}  // namespace shelltest
