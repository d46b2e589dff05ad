#pragma once
// The list of atlases a SpriteSheetHandler preloads: resource folder and atlas name.

#include <string>
#include <vector>

namespace com::tarnwickgames::common {

struct TextureData {
    struct Entry {
        std::string resourcePath;  // e.g. "TP_Atlas/"
        std::string name;          // e.g. "UI_Mainmenu"
    };
    std::vector<Entry> data;
};

}  // namespace com::tarnwickgames::common
