#pragma once
// The emoji chat of the live match screen: a chat button that opens and closes a panel of the
// player's emoji buttons, and two bubbles that show the player's and the opponent's emoji for about
// four seconds. Its mediator fills the panel and passes on the opponent's emojis.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "emojichat/EmojiView.h"
#include "emojichat/GetEmojiSignal.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "ioc/SceneView.h"
#include "tween/Sequence.h"

namespace com::tarnwickgames::game::v2::emojichat {

class EmojiChatView : public ioc::SceneView {
public:
    // Seconds of the panel's open and close tweens.
    static constexpr float PanelTweenSeconds = 0.35f;
    // A bubble grows in over this, stays until BubbleShrinkAt and shrinks over this again.
    static constexpr float BubbleTweenSeconds = 0.25f;
    static constexpr float BubbleShrinkAt = 4.f;

    engine::Ref<engine::Button> m_chatBtn;
    engine::Ref<engine::GameObject> m_chatPanelRect;
    engine::Ref<engine::GameObject> m_emojiParentRect;
    engine::Ref<EmojiView> m_emojiTemplateView;
    engine::Ref<engine::Image> playerEmoji;
    engine::Ref<engine::Image> opponentEmoji;
    // Raised with the chosen emoji's name (set by the mediator).
    std::shared_ptr<GetEmojiSignal> getEmojiSignal;

    // One button per name, in list order, copied from the template into the panel.
    void Initialize(const std::vector<std::string>& emojiNames);
    // Closes the panel at once and shows `name` in the player's bubble.
    void ShowPlayerEmoji(const std::string& name);
    // Shows `name` in the opponent's bubble; the panel is left alone.
    void ShowOpponentEmoji(const std::string& name);
    // Opens or closes the panel (the chat button's action).
    void OnChatButton();

    // The buttons made by Initialize.
    std::vector<IEmojiView*> emojis() const;

    void remapReferences(const engine::ReferenceMap& m) override;

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    void onEmojiClick(const std::string& name);
    void showBubble(const engine::Ref<engine::Image>& bubble, std::optional<tween::Sequence>& running,
                    const std::string& name);

    std::vector<engine::Ref<EmojiView>> m_emojis;
    std::optional<tween::Sequence> playerSequence_, opponentSequence_;
    engine::ListenerId chatListener_{};
};

// The sprite of emoji `name` ("GamePlay-" + name of the "UI_Gameplay" atlas), if there is one.
std::optional<engine::Sprite> emojiSprite(const std::string& name);

// Builds the chat view under `canvas`: "ChatButton", the closed "EmojiPanel" (buttons "Emoji_<name>"
// under "EmojiButtons"), and the bubbles "PlayerEmoji" and "OpponentEmoji".
EmojiChatView& buildEmojiChat(engine::GameObject& canvas);

}  // namespace com::tarnwickgames::game::v2::emojichat
