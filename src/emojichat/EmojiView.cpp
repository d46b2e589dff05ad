/*
 * Makes a button report its emoji's name. SetEmoji stores name and handler and hooks one listener
 * that reads both at click time, so they must stay members. The image and button are looked up on
 * the component's own object when first needed, then kept.
 */
#include "emojichat/EmojiView.h"

#include <utility>

#include "engine/GameObject.h"

namespace com::tarnwickgames::game::v2::emojichat {

engine::Image* EmojiView::icon() {
    if (!m_icon) m_icon = gameObject().getComponent<engine::Image>();
    return m_icon.get();
}

engine::Button* EmojiView::clickButton() {
    if (!m_clickBtn) m_clickBtn = gameObject().getComponent<engine::Button>();
    return m_clickBtn.get();
}

void EmojiView::SetEmoji(std::optional<engine::Sprite> sprite, std::function<void(const std::string&)> handler,
                         std::string emojiName) {
    m_emojiName = std::move(emojiName);
    onClick = std::move(handler);
    if (sprite) {
        if (auto* image = icon()) image->setSprite(std::move(sprite));
    }
    if (auto* button = clickButton()) {
        // Clearing first keeps repeated calls from stacking listeners; it also drops those that
        // others put on this button.
        button->onClick.removeAllListeners();
        clickListener_ = button->onClick.addListener([this] {
            if (onClick) onClick(m_emojiName);
        });
    }
}

void EmojiView::SetActive(bool enable) { gameObject().setActive(enable); }

void EmojiView::SetParent(engine::GameObject& parent, bool world) { gameObject().setParent(&parent, world); }

void EmojiView::onDestroy() {
    // Uses the kept reference instead of clickButton(), so destruction starts no new component
    // lookup.
    if (auto* button = m_clickBtn.get(); button != nullptr && clickListener_) button->onClick.removeListener(clickListener_);
    clickListener_ = {};
}

}  // namespace com::tarnwickgames::game::v2::emojichat
