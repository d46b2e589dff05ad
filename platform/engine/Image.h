#pragma once
// A picture: a sprite (or none: a plain colour block), a colour and a fill amount.

#include <optional>
#include <string>

#include "engine/Graphic.h"
#include "engine/Sprite.h"

namespace engine {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };

    const std::optional<Sprite>& sprite() const { return sprite_; }
    void setSprite(std::optional<Sprite> sprite) { sprite_ = std::move(sprite); }
    // The sprite's name, empty without a sprite.
    std::string spriteName() const { return sprite_ ? sprite_->name : std::string(); }
    // Part of a filled image shown, 0 to 1.
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float v) { fillAmount_ = v < 0.f ? 0.f : (v > 1.f ? 1.f : v); }
    Type type() const { return type_; }
    void setType(Type t) { type_ = t; }
    bool preserveAspect() const { return preserveAspect_; }
    void setPreserveAspect(bool v) { preserveAspect_ = v; }

private:
    std::optional<Sprite> sprite_;
    float fillAmount_ = 1.f;
    Type type_ = Type::Simple;
    bool preserveAspect_ = false;
};

}  // namespace engine
