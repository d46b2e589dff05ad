#pragma once
// An emoji button of the chat panel: a button with the emoji's picture that reports the emoji's name
// when pressed. The image and the button are the component's own object's.

#include <functional>
#include <optional>
#include <string>

#include "emojichat/IEmojiView.h"
#include "engine/Behaviour.h"
#include "engine/Button.h"
#include "engine/Event.h"
#include "engine/Image.h"
#include "engine/Ref.h"

namespace com::tarnwickgames::game::v2::emojichat {

class EmojiView : public engine::Behaviour, public IEmojiView {
public:
    EmojiView() = default;
    // A copy finds the image and button of its own object and starts without a click handler.
    EmojiView(const EmojiView& other) : engine::Behaviour(other) {}

    int instanceId() const override { return engine::Behaviour::instanceId(); }
    void SetEmoji(std::optional<engine::Sprite> icon, std::function<void(const std::string&)> onClick,
                  std::string emojiName) override;
    void SetActive(bool enable) override;
    void SetParent(engine::GameObject& parent, bool world) override;

    // The emoji this button sends.
    const std::string& emojiName() const { return m_emojiName; }

protected:
    void onDestroy() override;

private:
    engine::Image* icon();
    engine::Button* clickButton();

    engine::Ref<engine::Image> m_icon;
    engine::Ref<engine::Button> m_clickBtn;
    std::string m_emojiName;
    std::function<void(const std::string&)> onClick;
    engine::ListenerId clickListener_{};
};

}  // namespace com::tarnwickgames::game::v2::emojichat
