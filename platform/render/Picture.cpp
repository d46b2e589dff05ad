/*
 * Keeps pixels in one row-by-row vector and moves them to and from PNG files through short-lived
 * SDL surfaces.
 */
#include "render/Picture.h"

#include <SDL.h>
#include <SDL_image.h>

#include "log/Log.h"
#include "render/SdlHandles.h"

namespace render {

Rgba Picture::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    // Rows follow one another without padding: in a picture 10 wide, (3, 2) is index 23.
    return pixels_[static_cast<std::size_t>(y * width_ + x)];
}

void Picture::set(int x, int y, Rgba colour) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<std::size_t>(y * width_ + x)] = colour;
}

bool Picture::savePng(const std::filesystem::path& file) const {
    // RGBA32 lays the bytes out as r, g, b, a on every machine, as Rgba does.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(pixels_.data()), width_, height_, 32,
                                                          width_ * 4, SDL_PIXELFORMAT_RGBA32));
    // The surface borrows the vector's memory, and freeing it leaves the pixels alone; saving only
    // reads them.
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        logging::error("render: cannot write the picture " + file.string() + " (" + SDL_GetError() + ")");
        return false;
    }
    return true;
}

std::optional<Picture> Picture::loadPng(const std::filesystem::path& file) {
    SurfacePtr loaded(IMG_Load(file.c_str()));
    if (!loaded) return std::nullopt;
    // A PNG may have a palette or no alpha; converting gives four bytes a pixel in Rgba's order.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return std::nullopt;
    Picture picture(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        // SDL may pad its rows, so each one starts at y * pitch rather than y * width * 4.
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) picture.set(x, y, {row[4 * x], row[4 * x + 1], row[4 * x + 2], row[4 * x + 3]});
    }
    return picture;
}

}  // namespace render
