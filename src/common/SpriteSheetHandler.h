#pragma once
// Preloads the atlases of a TextureData list when it wakes and serves their sprites by name.

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "common/TextureData.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Sprite.h"

namespace com::tarnwickgames::common {

class SpriteSheetHandler : public engine::Behaviour {
public:
    SpriteSheetHandler() = default;
    SpriteSheetHandler(const SpriteSheetHandler&) = delete;

    // The handler that woke last and still exists, or nullptr.
    static SpriteSheetHandler* Instance() { return instance_.get(); }

    // The atlases to preload; set before the object wakes.
    TextureData textureData;

    // The stored sprite, or none.
    std::optional<engine::Sprite> GetSprite(std::string_view textureName, std::string_view spriteName) const;
    std::size_t atlasCount() const { return data_.size(); }

protected:
    void awake() override;
    void onDestroy() override;

private:
    inline static engine::Ref<SpriteSheetHandler> instance_;
    std::map<std::string, std::map<std::string, engine::Sprite, std::less<>>, std::less<>> data_;
};

}  // namespace com::tarnwickgames::common
