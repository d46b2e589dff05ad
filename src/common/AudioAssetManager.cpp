/*
 * Turns the JSON sound table into a list of Sound entries. Loading reads the text and hands it to
 * the parser, which rejects a wrong overall shape but deals with problems inside it entry by
 * entry, so one bad row does not cost the rest. Accepted entries keep the order of the file.
 */
#include "common/AudioAssetManager.h"

#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Assets.h"
#include "log/Log.h"

namespace com::tarnwickgames::common {

namespace {

template <class T>
T field(const nlohmann::json& entry, const char* key, T fallback) {
    // An absent key and an explicit null give the fallback silently, while a value of the wrong
    // type is also logged. For example "issfx": 1 is a number, not a boolean, so it warns and
    // reads as false.
    auto it = entry.find(key);
    if (it == entry.end() || it->is_null()) return fallback;
    try {
        return it->get<T>();
    } catch (const nlohmann::json::exception&) {
        logging::warn(std::string("Sound table: field '") + key + "' has the wrong type; default used");
        return fallback;
    }
}

}  // namespace

std::optional<AudioAssetManager> AudioAssetManager::load(engine::Assets& assets, std::string_view path) {
    auto text = assets.loadText(path);
    if (!text) {
        logging::error("Sound table: cannot read " + std::string(path));
        return std::nullopt;
    }
    return parse(*text, &assets);
}

std::optional<AudioAssetManager> AudioAssetManager::parse(std::string_view json, engine::Assets* assets) {
    // With exceptions turned off, bad JSON comes back as a discarded value. The object and key
    // checks must come before doc["AudioClips"], since indexing a non-object by key is an error.
    nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("AudioClips") || !doc["AudioClips"].is_array()) {
        logging::error("Sound table: not a table with an \"AudioClips\" list");
        return std::nullopt;
    }
    AudioAssetManager table;
    std::set<std::string> names;
    for (const auto& entry : doc["AudioClips"]) {
        if (!entry.is_object()) {
            logging::warn("Sound table: an entry is not an object; left out");
            continue;
        }
        Sound sound;
        sound.audioName = field<std::string>(entry, "audioName", "");
        if (sound.audioName.empty()) {
            logging::warn("Sound table: an entry has no name; left out");
            continue;
        }
        // The name is claimed before the clip path is looked at, so an entry that ends up without
        // a clip still blocks later entries of the same name.
        if (!names.insert(sound.audioName).second) {
            logging::warn("Sound table: the name " + sound.audioName + " repeats; the later entry is left out");
            continue;
        }
        const std::string clipPath = field<std::string>(entry, "audioClip", "");
        // Without `assets`, or with an empty path, the entry is kept with no clip and no warning;
        // an unsafe path also keeps the entry, but warns.
        if (assets && !clipPath.empty()) {
            if (engine::Assets::isSafePath(clipPath)) {
                sound.audioClip = assets->loadAudioClip(clipPath);
            } else {
                logging::warn("Sound table: unsafe clip path for " + sound.audioName + "; no clip");
            }
        }
        sound.issfx = field(entry, "issfx", false);
        sound.ismusic = field(entry, "ismusic", false);
        sound.loop = field(entry, "loop", false);
        sound.playOnAwake = field(entry, "playOnAwake", false);
        // Volume and pitch fall back to 0, not 1, so a table has to state both for a sound that
        // should be heard normally.
        sound.volume = field(entry, "volume", 0.f);
        sound.pitch = field(entry, "pitch", 0.f);
        sound.priority = field(entry, "priority", 0.f);
        sound.dopplerLevel = field(entry, "dopplerLevel", 0.f);
        sound.spread = field(entry, "spread", 0.f);
        sound.minDistance = field(entry, "minDistance", 1.f);
        sound.maxDistance = field(entry, "maxDistance", 500.f);
        const int rollOff = field(entry, "RollOff", 0);
        // Only 1 and 2 are told apart; 0, an absent field or an unlisted number such as 7 gives
        // Logarithmic.
        sound.RollOff = rollOff == 1 ? VolumeRollOff::Linear
                        : rollOff == 2 ? VolumeRollOff::Custom
                                       : VolumeRollOff::Logarithmic;
        table.AudioClips.push_back(std::move(sound));
    }
    return table;
}

}  // namespace com::tarnwickgames::common
