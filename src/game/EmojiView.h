#pragma once
// One emoji button of the first-generation chat picker: a click sends its emoji's name.

#include <memory>
#include <string>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "game/GamePlaySignals.h"
#include "ioc/SceneView.h"

namespace com::tarnwickgames::game {

class EmojiView : public ioc::SceneView {
public:
    EmojiView() = default;
    EmojiView(const EmojiView& other)
        : ioc::SceneView(other), emoji(other.emoji), emojiButton(other.emojiButton), sendEmojiSignal(other.sendEmojiSignal) {}

    engine::Ref<engine::Image> emoji;
    engine::Ref<engine::Button> emojiButton;
    std::string emojiIcon;
    std::shared_ptr<SendEmojiSignal> sendEmojiSignal;  // the module's signal; the board hands it over

    // Stores the name and shows the emoji's sprite.
    void InitializeView(const std::string& name);

    void remapReferences(const engine::ReferenceMap& m) override;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    engine::ListenerId click_;
};

}  // namespace com::tarnwickgames::game
