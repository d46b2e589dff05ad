#pragma once
// An image file loaded from the assets folder (headless: its path and pixel size).

#include <string>

namespace engine {

struct Texture {
    std::string path;  // asset path, relative to the assets folder
    int width = 0;
    int height = 0;
};

}  // namespace engine
