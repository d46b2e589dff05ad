#pragma once
// A data asset listing the pictures of ball results; kept for screens that want one.

#include <vector>

#include "engine/Sprite.h"

namespace StandaloneDrag {

struct BallResultSprites {
    std::vector<engine::Sprite> sprites;
};

}  // namespace StandaloneDrag
