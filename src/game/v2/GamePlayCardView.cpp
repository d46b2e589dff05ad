/*
 * Fills a card widget from a card model, passes opacity, raycast and drop commands on to the
 * pointer input beside it, and turns a successful drop into a deploy request. InitializeCard
 * stores the name that onDropSuccess later dispatches, so a card has to be shown before it is
 * dropped. setServices must have run by then as well. The pointer input is looked up through
 * input(), which the other methods test for null. The builder at the end assembles the object in
 * the order the view relies on.
 */
#include "game/v2/GamePlayCardView.h"

#include "common/AnalyticsFunctions.h"
#include "common/CardTileArt.h"
#include "common/ExtensionMethods.h"
#include "common/ResourceProvide.h"
#include "common/ResourceProvider.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ReferenceMap.h"
#include "engine/Runtime.h"
#include "log/Log.h"
#include "tween/Tweens.h"

namespace com::tarnwickgames::game::v2 {

namespace {

constexpr const char* kGameplaySheet = "UI_Gameplay";
constexpr float kFadeSeconds = 0.15f;

// The level name a card shows under the match's card restriction.
std::string shownLevelName(const data::ICard& card, bool cardRestriction, const std::string& levelname,
                           int maximumLevel, const std::string& maximumCardsLevel) {
    // The first rule that applies wins. With a restriction, an empty levelname and maximumLevel 3,
    // a level 5 card shows maximumCardsLevel, while a level 3 card keeps its own name because the
    // comparison is strict. A maximumLevel of 0 or less switches the cap off.
    if (!cardRestriction) return card.levelName();
    if (!levelname.empty()) return levelname;
    if (maximumLevel > 0 && card.level() > maximumLevel) return maximumCardsLevel;
    return card.levelName();
}

void setSpriteIfAny(const engine::Ref<engine::Image>& image, std::optional<engine::Sprite> sprite) {
    // A missing sprite leaves the image as it was.
    if (image.get() != nullptr && sprite) image->setSprite(std::move(sprite));
}

void showPictureColours(const engine::Ref<engine::Image>& image) {
    if (engine::Image* i = image.get()) common::CardTileArt::showPictureColours(*i);
}

}  // namespace

// Lists what a clone takes over. Members left out start from their defaults, so a clone has no
// pointer input, fade or instance id of its original. A new widget field has to be added here and
// in remapReferences, or clones will lose it.
GamePlayCardView::GamePlayCardView(const GamePlayCardView& other)
    : ioc::SceneView(other),
      StandalonePointer::IPointerListener(other),
      DragAndDropBehaviour::IDroppableCardView(other),
      m_cardNameText(other.m_cardNameText),
      m_cardTypeText(other.m_cardTypeText),
      m_icon(other.m_icon),
      m_cardTypeImage(other.m_cardTypeImage),
      m_cardBGImage(other.m_cardBGImage),
      m_shotTypeImage(other.m_shotTypeImage) {}

void GamePlayCardView::setServices(std::shared_ptr<DeployCardSignal> deployCardSignal,
                                   std::shared_ptr<data::IPlayer> player, std::shared_ptr<IMatchInfo> matchInfo) {
    deployCardSignal_ = std::move(deployCardSignal);
    player_ = std::move(player);
    matchInfo_ = std::move(matchInfo);
}

void GamePlayCardView::awake() {
    ioc::SceneView::awake();
    // Without this registration a drop never reaches onDropSuccess.
    if (StandalonePointer::StandalonePointerInput* pointer = input()) pointer->setListener(this);
    m_instanceId = static_cast<int>(gameObject().instanceId());
}

StandalonePointer::StandalonePointerInput* GamePlayCardView::input() {
    // Looked up on first use and then kept. A failed lookup is not remembered, so the next call
    // searches again.
    if (input_.get() == nullptr) input_ = gameObject().getComponent<StandalonePointer::StandalonePointerInput>();
    return input_.get();
}

engine::RectTransform& GamePlayCardView::cardRect() { return *gameObject().rectTransform(); }

void GamePlayCardView::InitializeCard(const data::CardPtr& card, bool cardRestriction, const std::string& levelname,
                                      int maximumLevel, const std::string& maximumCardsLevel) {
    if (!card) {
        logging::error("match card view '" + gameObject().name() + "': no card to show; the view keeps its card");
        return;
    }
    // Dereferencing selects the overload that takes a card by reference, so this does not call
    // itself.
    InitializeCard(*card, cardRestriction, levelname, maximumLevel, maximumCardsLevel);
}

void GamePlayCardView::InitializeCard(const data::ICard& card, bool cardRestriction, const std::string& levelname,
                                      int maximumLevel, const std::string& maximumCardsLevel) {
    // Registered first because the shot icon below is fetched from this sheet by name.
    common::ResourceProvide::AddSpriteSheet(kGameplaySheet, common::ResourceProvide::defaultPath);
    cardName = card.name();
    // The picture, background and top are all chosen by this shown level, not by the card's own,
    // so a capped card looks capped throughout.
    LevelName = shownLevelName(card, cardRestriction, levelname, maximumLevel, maximumCardsLevel);
    if (m_cardNameText.get() != nullptr) m_cardNameText->setText(cardName);
    if (m_cardTypeText.get() != nullptr) m_cardTypeText->setText(LevelName);
    // Every type other than Batting gets the ball icon.
    const char* shotIcon =
        card.cardType() == data::CardType::Batting ? "Scoreboard-SPR_BatIcon" : "Scoreboard-SPR_BallIcon";
    if (m_shotTypeImage.get() != nullptr) common::ExtensionMethods::SetSprite(*m_shotTypeImage, kGameplaySheet, shotIcon);
    if (m_icon.get() != nullptr) {
        common::ExtensionMethods::SetSpriteWithLevel(*m_icon, LevelName, cardName, common::ResourceProvide::defaultPath);
    }
    setSpriteIfAny(m_cardBGImage, common::ResourceProvider::GetCardTypeBG(LevelName));
    setSpriteIfAny(m_cardTypeImage, common::ResourceProvider::GetCardTypeTop(LevelName));
    for (const auto* image : {&m_icon, &m_shotTypeImage, &m_cardBGImage, &m_cardTypeImage}) showPictureColours(*image);
}

void GamePlayCardView::EnableCard(bool show) { gameObject().setActive(show); }

void GamePlayCardView::SetAlpha(float value) {
    if (StandalonePointer::StandalonePointerInput* pointer = input()) {
        // The running fade is stopped first, otherwise two tweens would drive the same canvas
        // group towards different values.
        fade_.kill();
        fade_ = tween::fade(pointer->canvasGroup(), value, kFadeSeconds);
    }
}

void GamePlayCardView::EnableRayCast(bool enable) {
    if (StandalonePointer::StandalonePointerInput* pointer = input()) pointer->canvasGroup().setBlocksRaycasts(enable);
}

void GamePlayCardView::AutoPlay() {
    StandalonePointer::StandalonePointerInput* pointer = input();
    if (!pointer) {
        logging::error("match card view '" + gameObject().name() + "' has no pointer input; automatic play skipped");
        return;
    }
    // Marked before the drop is offered, because onDropSuccess reads the mark to tell an automatic
    // play from one by hand. Reset clears it.
    isAutoPlayedCard = true;
    pointer->autoDrop();
}

void GamePlayCardView::Detach() {
    if (StandalonePointer::StandalonePointerInput* pointer = input()) pointer->detach();
}

// The level name, the services and the widget links stay, so a reused view needs a new
// InitializeCard but no new setServices call.
void GamePlayCardView::Reset() {
    if (StandalonePointer::StandalonePointerInput* pointer = input()) pointer->reset();
    cardName.clear();
    isAutoPlayedCard = false;
}

bool GamePlayCardView::selected() {
    StandalonePointer::StandalonePointerInput* pointer = input();
    return pointer != nullptr && pointer->selected();
}

void GamePlayCardView::onDropSuccess() {
    // Both are needed further down. The player is optional and only affects the analytics value,
    // which becomes an empty string without one.
    if (!deployCardSignal_ || !matchInfo_) {
        logging::error("match card '" + cardName + "' was dropped before the match context reached its view; not played");
        return;
    }
    // A drop by hand sets the count of automatic plays back to 0. An automatic drop leaves it as
    // it is.
    if (!isAutoPlayedCard) matchInfo_->setAutoCardDeployCount(0);  // placed by hand
    deployCardSignal_->dispatch(cardName);
    common::AnalyticsFunctions::TriggerAnalyticsEvent("click_play_card", "username",
                                                      player_ ? player_->meta().displayName : std::string());
}

void GamePlayCardView::remapReferences(const engine::ReferenceMap& m) {
    ioc::SceneView::remapReferences(m);
    m_cardNameText = m(m_cardNameText);
    m_cardTypeText = m(m_cardTypeText);
    m_icon = m(m_icon);
    m_cardTypeImage = m(m_cardTypeImage);
    m_cardBGImage = m(m_cardBGImage);
    m_shotTypeImage = m(m_shotTypeImage);
    // The cached input may belong to the object this was cloned from. Clearing it makes input()
    // search the clone's own object.
    input_ = nullptr;
}

GamePlayCardView& buildGamePlayCardView(engine::GameObject& parent, const std::string& name) {
    // Declared first, so it is destroyed last, after the view's widget links are set.
    engine::DeferredWake wakeWhenWired(engine::Runtime::current());
    engine::GameObject& card = parent.addUiChild(name);
    constexpr engine::Vec2 kSize{150.f, 210.f};
    if (engine::RectTransform* rect = card.rectTransform()) rect->setSizeDelta(kSize);
    // The card itself takes the pointer; its art is drawn by the pieces over it.
    card.addComponent<engine::Image>().setColor({0.f, 0.f, 0.f, 0.f});
    card.addComponent<engine::CanvasGroup>();
    card.addComponent<StandalonePointer::StandalonePointerInput>();
    const common::CardTileArt art = common::CardTileArt::build(card, {0.f, 0.f}, kSize);

    // Added after the pointer input, which awake looks up on this same object.
    auto& view = card.addComponent<GamePlayCardView>();
    view.m_cardNameText = art.nameText;
    view.m_cardTypeText = art.levelText;
    view.m_cardBGImage = art.frame;
    view.m_cardTypeImage = art.top;
    view.m_icon = art.picture;
    view.m_shotTypeImage = art.roleIcon;
    return view;
}

}  // namespace com::tarnwickgames::game::v2
