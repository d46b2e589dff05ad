/*
 * Builds and runs the emoji chat. buildEmojiChat creates the objects and wires the references;
 * Initialize then copies one button per name from the hidden template. Each button reports back to
 * onEmojiClick, which dispatches the name and shows it in the player's bubble, while
 * ShowOpponentEmoji serves the other bubble. Both go through showBubble but keep separate
 * sequences, so a new emoji in one leaves the other running.
 */
#include "emojichat/EmojiChatView.h"

#include "common/ResourceProvide.h"
#include "common/ShellWidgets.h"
#include "engine/ReferenceMap.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "log/Log.h"
#include "tween/Tweens.h"

namespace com::tarnwickgames::game::v2::emojichat {

namespace {

constexpr std::string_view kAtlas = "UI_Gameplay";
constexpr int kColumns = 4;
constexpr float kButtonPitch = 110.f;

void setScale(engine::GameObject& object, float scale) { object.transform().setLocalScale({scale, scale, scale}); }

}  // namespace

std::optional<engine::Sprite> emojiSprite(const std::string& name) {
    return common::ResourceProvide::GetSprite(kAtlas, "GamePlay-" + name);
}

// Sets the scale from which the first opening tween grows; starting at full size, the panel would
// just pop up.
void EmojiChatView::awake() {
    // Closed until the chat button opens it.
    if (auto* panel = m_chatPanelRect.get()) setScale(*panel, 0.f);
    ioc::SceneView::awake();
}

void EmojiChatView::onEnable() {
    if (auto* button = m_chatBtn.get()) chatListener_ = button->onClick.addListener([this] { OnChatButton(); });
}

void EmojiChatView::onDisable() {
    // An unset id means that enabling found no button, so there is nothing to remove.
    if (auto* button = m_chatBtn.get(); button != nullptr && chatListener_) button->onClick.removeListener(chatListener_);
    chatListener_ = {};
}

void EmojiChatView::Initialize(const std::vector<std::string>& emojiNames) {
    common::ResourceProvide::AddSpriteSheet(kAtlas);
    EmojiView* original = m_emojiTemplateView.get();
    engine::GameObject* parent = m_emojiParentRect.get();
    if (original == nullptr || parent == nullptr) {
        logging::error("emoji chat: no emoji template or button container; the panel stays empty");
        return;
    }
    for (const std::string& name : emojiNames) {
        engine::GameObject& copy = engine::GameObject::instantiate(original->gameObject(), parent, false);
        copy.setName("Emoji_" + name);
        auto* emoji = copy.getComponent<EmojiView>();
        if (emoji == nullptr) continue;
        // The handler captures this view by pointer, so the view has to outlive any click on the
        // button.
        emoji->SetEmoji(emojiSprite(name), [this](const std::string& chosen) { onEmojiClick(chosen); }, name);
        emoji->SetParent(*parent, false);
        // The grid index is the number of buttons kept so far, not the loop position, so a copy
        // skipped for lacking an EmojiView leaves no gap.
        if (auto* rect = copy.rectTransform()) {
            // Rows of four buttons, from the top left of the panel.
            const auto index = static_cast<float>(m_emojis.size());
            // Index 5 gives column 1 and row 1, hence x = -165 + 110 = -55 and y = 55 - 110 = -55.
            // The four columns sit at -165, -55, 55 and 165, centred on 0.
            const float column = static_cast<float>(static_cast<int>(index) % kColumns);
            const float row = static_cast<float>(static_cast<int>(index) / kColumns);
            rect->setAnchoredPosition({-165.f + column * kButtonPitch, 55.f - row * kButtonPitch});
        }
        // The template is kept inactive; switching the copy on last means it appears with its
        // picture, name and place already set.
        emoji->SetActive(true);
        m_emojis.emplace_back(emoji);
    }
}

// Skips references that no longer resolve, so the result can be shorter than m_emojis.
std::vector<IEmojiView*> EmojiChatView::emojis() const {
    std::vector<IEmojiView*> out;
    for (const auto& emoji : m_emojis) {
        if (auto* view = emoji.get()) out.push_back(view);
    }
    return out;
}

void EmojiChatView::OnChatButton() {
    engine::GameObject* panel = m_chatPanelRect.get();
    if (panel == nullptr) return;
    // The active flag, not the scale, tells open from closed. During the closing tween the panel
    // still counts as open, so another press starts closing again.
    if (panel->activeSelf()) {
        engine::Ref<engine::GameObject> closing(panel);
        // The panel is switched off only once the shrink is done, as doing it at once would hide
        // the animation. The callback holds a Ref because the panel may be gone by then.
        tween::scale(*panel, 0.f, PanelTweenSeconds).onComplete([closing] {
            if (auto* p = closing.get()) p->setActive(false);
        });
        common::ResourceProvide::RemoveSpriteSheet(kAtlas);
    } else {
        panel->setActive(true);
        tween::scale(*panel, 1.f, PanelTweenSeconds);
    }
}

void EmojiChatView::onEmojiClick(const std::string& name) {
    // Without a signal the choice is only shown locally.
    if (getEmojiSignal) getEmojiSignal->dispatch(name);
    ShowPlayerEmoji(name);
}

void EmojiChatView::ShowPlayerEmoji(const std::string& name) {
    if (auto* panel = m_chatPanelRect.get()) {
        tween::killAll(*panel);  // a running open or close tween would undo the closing
        panel->setActive(false);
    }
    showBubble(playerEmoji, playerSequence_, name);
}

void EmojiChatView::ShowOpponentEmoji(const std::string& name) { showBubble(opponentEmoji, opponentSequence_, name); }

void EmojiChatView::showBubble(const engine::Ref<engine::Image>& bubble, std::optional<tween::Sequence>& running,
                               const std::string& name) {
    engine::Image* image = bubble.get();
    if (image == nullptr) return;
    // A name without a sprite leaves the previous picture in place, and the bubble still plays.
    if (auto sprite = emojiSprite(name)) image->setSprite(std::move(sprite));
    // A new emoji restarts the bubble's timeline, so it stays its full time.
    if (running) running->kill();
    engine::GameObject& object = image->gameObject();
    // A killed sequence can leave the bubble at any size, so each run starts again from 0.
    setScale(object, 0.f);
    object.setActive(true);
    engine::Ref<engine::GameObject> shown(&object);
    tween::Sequence sequence;
    // The bubble grows until 0.25 s, holds until 4 s and has shrunk away at 4.25 s, when the
    // completion callback hides it.
    sequence.insert(0.f, tween::scale(object, 1.f, BubbleTweenSeconds));
    sequence.insert(BubbleShrinkAt, tween::scale(object, 0.f, BubbleTweenSeconds));
    sequence.onComplete([shown] {
        if (auto* o = shown.get()) o->setActive(false);
    });
    // Kept so that the next emoji for this bubble can stop it.
    running = sequence;
}

void EmojiChatView::remapReferences(const engine::ReferenceMap& m) {
    m_chatBtn = m(m_chatBtn);
    m_chatPanelRect = m(m_chatPanelRect);
    m_emojiParentRect = m(m_emojiParentRect);
    m_emojiTemplateView = m(m_emojiTemplateView);
    playerEmoji = m(playerEmoji);
    opponentEmoji = m(opponentEmoji);
}

EmojiChatView& buildEmojiChat(engine::GameObject& canvas) {
    namespace shellui = common::shellui;
    // The view's references are assigned after its component is added, yet awake and onEnable read
    // them, so waking must wait until the wiring is done.
    engine::DeferredWake wakeWhenWired(engine::Runtime::current());
    engine::GameObject& root = shellui::stretchToParent(canvas, "EmojiChatView");
    // Right of the drop slot, clear of the hand below and the hint button above.
    engine::Button& chat = shellui::button(root, "ChatButton", "Chat", {300.f, -200.f}, {110.f, 80.f});
    engine::GameObject& panel = shellui::box(root, "EmojiPanel", {120.f, -240.f}, {460.f, 260.f}, shellui::kPopup);
    engine::GameObject& buttons = panel.addUiChild("EmojiButtons");
    if (auto* rect = buttons.rectTransform()) rect->setSizeDelta({440.f, 240.f});
    engine::Button& templateButton = shellui::button(panel, "EmojiTemplate", "", {0.f, 0.f}, {96.f, 96.f});
    auto& templateView = templateButton.gameObject().addComponent<EmojiView>();
    templateButton.gameObject().setActive(false);
    panel.setActive(false);
    engine::GameObject& mine = shellui::box(root, "PlayerEmoji", {-200.f, -120.f}, {140.f, 140.f}, engine::Color::white());
    engine::GameObject& theirs = shellui::box(root, "OpponentEmoji", {200.f, 360.f}, {140.f, 140.f}, engine::Color::white());
    mine.setActive(false);
    theirs.setActive(false);

    auto& view = root.addComponent<EmojiChatView>();
    view.m_chatBtn = chat;
    view.m_chatPanelRect = panel;
    view.m_emojiParentRect = buttons;
    view.m_emojiTemplateView = templateView;
    view.playerEmoji = mine.getComponent<engine::Image>();
    view.opponentEmoji = theirs.getComponent<engine::Image>();
    return view;
}

}  // namespace com::tarnwickgames::game::v2::emojichat
