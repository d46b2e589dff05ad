/*
 * Shows one emoji sprite and sends its stored name through the shared signal on a click, listening
 * to the button only while the view is enabled.
 */
#include "game/EmojiView.h"

#include "engine/ReferenceMap.h"
#include "common/ResourceProvider.h"

namespace com::tarnwickgames::game {

void EmojiView::InitializeView(const std::string& name) {
    emojiIcon = name;
    if (emoji) emoji->setSprite(common::ResourceProvider::GetResource("Sprites/Gameplay/" + name));
}

void EmojiView::remapReferences(const engine::ReferenceMap& m) {
    ioc::SceneView::remapReferences(m);
    emoji = m(emoji);
    emojiButton = m(emojiButton);
}

void EmojiView::onEnable() {
    if (!emojiButton) return;
    click_ = emojiButton->onClick.addListener([this] {
        // The name is read at click time, so a later InitializeView also changes what is sent.
        if (sendEmojiSignal) sendEmojiSignal->dispatch(emojiIcon);
    });
}

void EmojiView::onDisable() {
    if (emojiButton && click_) emojiButton->onClick.removeListener(click_);
    click_ = {};
}

}  // namespace com::tarnwickgames::game
