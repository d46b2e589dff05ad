#pragma once
// Sprites, atlases, texts and sounds by asset path from the assets folder (a setting).
//
// An asset path is relative, '/'-separated, and never leaves the folder: an empty, absolute,
// "."- or ".."-containing path, a backslash, a colon or a control character is refused and
// logged, and nothing is opened. Names that come from outside (the backend, the opponent) and
// are joined into a path go through the (folder, name) forms, which also refuse separators.
//
// Layout on disk: a sprite is "<path>.png" (or ".jpg"); an atlas is either a manifest
// "<path>.atlas.json" {"texture": "<file in the same folder>", "sprites": [{"name", "x", "y",
// "width", "height"}]} or a folder "<path>/" of image files (named by their stems).

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/Sprite.h"

namespace engine {

class Assets {
public:
    void setRoot(std::filesystem::path root) {
        root_ = std::move(root);
        files_.clear();
        sizes_.clear();
    }
    const std::filesystem::path& root() const { return root_; }

    // True for a relative '/'-separated path that stays inside the assets folder.
    static bool isSafePath(std::string_view path);
    // True for one path segment (no separator at all) that is a safe path.
    static bool isSafeName(std::string_view name);

    // True when `path` names a sprite file (nothing is loaded or noted as missing).
    bool hasSprite(std::string_view path) const;
    std::optional<Sprite> loadSprite(std::string_view path);
    std::optional<Sprite> loadSprite(std::string_view folder, std::string_view name);
    // Every sprite of an atlas (manifest or folder) or of one image, in a stable order.
    std::vector<Sprite> loadAllSprites(std::string_view path);
    // A text asset: the exact file, else "<path>.txt", else "<path>.json".
    std::optional<std::string> loadText(std::string_view path);
    std::optional<std::string> loadText(std::string_view folder, std::string_view name);
    // A sound: "<path>.wav" with its header read; missing gives a clip without data (logged).
    std::shared_ptr<AudioClip> loadAudioClip(std::string_view path);

    // Art that was asked for and not found: sprite and atlas paths without a file, and what the
    // callers note (an atlas without the sprite they named), so a run shows which art is missing.
    // Keeps the first missingLimit.
    void noteMissing(std::string what);
    const std::set<std::string, std::less<>>& missing() const { return missing_; }
    static constexpr std::size_t missingLimit = 256;

    // Forgets cached textures that nothing uses any more; gives how many were released.
    int releaseUnusedAssets();
    std::size_t cachedTextureCount() const { return textures_.size(); }

private:
    bool checked(std::string_view path) const;
    // The file found for `path` with the first of `exts` that exists, or null; it stays valid until the root changes.
    const std::filesystem::path* existing(std::string_view path, std::initializer_list<const char*> exts) const;
    std::shared_ptr<const Texture> texture(const std::string& assetPath, const std::filesystem::path& file);

    std::filesystem::path root_;
    // Which file (if any) each lookup found: the folder holds what the game shipped with, so it is
    // asked once per asset, not on every sprite a screen sets.
    mutable std::map<std::string, std::optional<std::filesystem::path>, std::less<>> files_;
    // The pixel size of each image read so far, by asset path: a texture released and loaded again
    // is not read again.
    std::map<std::string, std::pair<int, int>, std::less<>> sizes_;
    std::map<std::string, std::shared_ptr<const Texture>, std::less<>> textures_;
    std::set<std::string, std::less<>> missing_;
};

}  // namespace engine
