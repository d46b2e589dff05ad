#pragma once
// A named picture: a whole image file or a region of an atlas image.

#include <memory>
#include <string>

#include "engine/Rect.h"
#include "engine/Texture.h"

namespace engine {

struct Sprite {
    std::string name;
    std::shared_ptr<const Texture> texture;
    Rect rect;  // region of the texture in pixels

    bool operator==(const Sprite& o) const { return name == o.name && texture == o.texture && rect == o.rect; }
};

}  // namespace engine
