#pragma once
// One emoji button of the chat panel, as the chat view uses it.

#include <functional>
#include <optional>
#include <string>

#include "engine/Sprite.h"

namespace engine {
class GameObject;
}

namespace com::tarnwickgames::game::v2::emojichat {

class IEmojiView {
public:
    virtual ~IEmojiView() = default;

    // The engine's instance id of the button component.
    virtual int instanceId() const = 0;
    // Sets the picture (unchanged when none), stores the name and makes a click call `onClick(name)`.
    virtual void SetEmoji(std::optional<engine::Sprite> icon, std::function<void(const std::string&)> onClick,
                          std::string emojiName) = 0;
    // Shows or hides the button.
    virtual void SetActive(bool enable) = 0;
    // Moves the button under `parent`, keeping its world position when `world`.
    virtual void SetParent(engine::GameObject& parent, bool world) = 0;
};

}  // namespace com::tarnwickgames::game::v2::emojichat
