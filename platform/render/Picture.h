#pragma once
// A drawn frame in memory: RGBA pixels from the top-left corner, saved to and read from PNG files.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace render {

struct Rgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;
    constexpr bool operator==(const Rgba&) const = default;
};

class Picture {
public:
    Picture() = default;
    Picture(int width, int height) : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height)) {}

    int width() const { return width_; }
    int height() const { return height_; }
    // The pixel at (x, y) from the top-left corner; transparent black outside the picture.
    Rgba at(int x, int y) const;
    void set(int x, int y, Rgba colour);
    // The pixels row by row, for bulk copies.
    Rgba* data() { return pixels_.data(); }
    const Rgba* data() const { return pixels_.data(); }

    // Writes a PNG file (the folder must exist); false when it cannot, logged.
    bool savePng(const std::filesystem::path& file) const;
    // Reads a PNG file; nothing when it cannot. Needs a running render::Video.
    static std::optional<Picture> loadPng(const std::filesystem::path& file);

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Rgba> pixels_;
};

}  // namespace render
