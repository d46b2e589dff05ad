#pragma once
// The sound table asset: the entries the audio manager builds its sources from, in table order.
//
// On disk (assets folder) a JSON file, by default "Sounds/AudioAssetManager.json":
//   {"AudioClips": [{"audioName": "ButtonClick", "audioClip": "Sounds/ButtonClick", "issfx": true,
//                    "ismusic": false, "loop": false, "volume": 1, "pitch": 1}, ...]}
// ("audioClip" is the asset path of a .wav without its extension.)

#include <optional>
#include <string_view>
#include <vector>

#include "common/Sound.h"

namespace engine {
class Assets;
}

namespace com::tarnwickgames::common {

struct AudioAssetManager {
    std::vector<Sound> AudioClips;

    // Where the shipped table lives in the assets folder.
    static constexpr std::string_view DefaultPath = "Sounds/AudioAssetManager.json";

    // Reads a table and loads its clips. A missing or malformed table is logged and gives nullopt;
    // a bad entry (no name, a repeated name, an unsafe clip path) is logged and left out.
    static std::optional<AudioAssetManager> load(engine::Assets& assets, std::string_view path = DefaultPath);
    // Parses table text; clips are loaded through `assets` when given.
    static std::optional<AudioAssetManager> parse(std::string_view json, engine::Assets* assets);
};

}  // namespace com::tarnwickgames::common
