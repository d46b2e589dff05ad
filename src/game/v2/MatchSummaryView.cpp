/*
 * Builds and runs the panel shown at the end of a match. buildMatchSummaryView creates the
 * widgets, stores references to them in the view and leaves the panel inactive; Initialize then
 * fills in one match's data and activates it. While the view is enabled its buttons are wired to
 * the click handlers, which work from the data and callbacks that Initialize saved. Reward clicks
 * open either a short animated text pop-up or a pop-up with one tile for each card won, and those
 * tiles are destroyed when it closes or the view is disabled.
 */
#include "game/v2/MatchSummaryView.h"

#include <charconv>

#include "common/AnalyticsFunctions.h"
#include "common/AudioManager.h"
#include "common/CardTileArt.h"
#include "common/ExtensionMethods.h"
#include "common/ResourceProvide.h"
#include "common/ResourceProvider.h"
#include "common/ShellWidgets.h"
#include "engine/ReferenceMap.h"
#include "engine/Transform.h"
#include "tween/Tweens.h"

namespace com::tarnwickgames::game::v2 {

namespace {

// The note of why a match ended early: its size, and the least it shrinks to on one line.
constexpr int kNoteSize = 26;
constexpr int kSmallestNote = 16;

// Like the other helpers here, it does nothing when the reference yields no object, so a view with
// some widgets left unset still works.
void setText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (auto* t = text.get()) t->setText(value);
}

void show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (auto* o = object.get()) o->setActive(shown);
}

// Switches the whole game object that carries the component, not the component alone. For a Ref to
// a GameObject the overload above wins, because a non-template function is preferred on an equal
// match.
template <class C>
void show(const engine::Ref<C>& component, bool shown) {
    if (auto* c = component.get()) c->gameObject().setActive(shown);
}

// Level first, then card name: both are strings, so a swapped call would compile and ask for the
// wrong picture.
void cardArt(const engine::Ref<engine::Image>& image, const std::string& levelName, const std::string& cardName) {
    if (auto* i = image.get()) {
        common::ExtensionMethods::SetSpriteWithLevel(*i, levelName, cardName, common::ResourceProvide::defaultPath);
    }
}

// When no sprite was found the image keeps the one it had; it is not blanked.
void setSprite(const engine::Ref<engine::Image>& image, std::optional<engine::Sprite> sprite) {
    if (auto* i = image.get(); i != nullptr && sprite) i->setSprite(std::move(sprite));
}

void shotIcon(const engine::Ref<engine::Image>& image, common::CardType type) {
    if (auto* i = image.get()) common::ExtensionMethods::SetSprite(*i, "UI_Gameplay", shotTypeSpriteName(type));
}

}  // namespace

// Reads a reward text as a number, and gives 0 unless the entire text is one. "50" gives 50, while
// "50x", " 50" and "+50" give 0, since from_chars skips no spaces and takes no plus sign; a value
// too large for int gives 0 as well. A negative number such as "-3" passes through, so callers
// test for <= 0.
int rewardCount(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Comparing ptr with the end is what rejects trailing characters: for "50x" from_chars itself
    // succeeds and stops at the x.
    return ec == std::errc() && ptr == end ? value : 0;
}

void MatchSummaryView::Initialize(const MatchSummaryData& data, std::function<void()> onHome,
                                  std::function<void()> onReplay, bool isCampaignMatch,
                                  const gamemodels::IChallengeInfo* challengeInfo,
                                  const std::string& campaignDescription, bool isHavingNoKeyMoment) {
    // The counts stay text here and are parsed by rewardCount only when a reward button is
    // clicked.
    coinsCount = data.reward.coins;
    hintsCount = data.reward.hints;
    // A full copy, because OnCardRewardsClicked reads the card details long after the caller's
    // reference may have ended.
    m_matchSummaryData = data;
    setText(m_hintsText, data.reward.hints);
    setText(m_coinsText, data.reward.coins);
    setText(m_cardsText, data.reward.cards);
    // Has to be stored before the view is activated at the end, as onEnable sends it with its
    // analytics event. It comes from the player summary even in a campaign match, where the name
    // on screen is taken from challengeInfo.
    userName = data.playerSummary.name;

    // A campaign match without challenge info takes the ordinary layout below. Both branches set
    // the visibility of the same three widgets, so the view can be initialised again for the other
    // kind of match without leftovers.
    if (isCampaignMatch && challengeInfo != nullptr) {
        show(campaignDescriptionText, true);
        setText(campaignDescriptionText, campaignDescription);
        setText(m_myNameText, challengeInfo->PlayerName());
        setText(m_oppoentNameText, challengeInfo->OpponentName());
        setText(m_myScoreText, std::to_string(challengeInfo->PlayerScore()));
        setText(m_opponentScoreText, std::to_string(challengeInfo->OpponentScore()));
        show(matchSummaryPlayerField, false);
        show(matchSummaryOpponentField, false);
    } else {
        show(campaignDescriptionText, false);
        show(matchSummaryPlayerField, true);
        show(matchSummaryOpponentField, true);
        setText(m_myNameText, data.playerSummary.name);
        setText(m_oppoentNameText, data.opponentSummary.name);
        setText(m_myScoreText, std::to_string(data.playerSummary.score));
        setText(m_opponentScoreText, std::to_string(data.opponentSummary.score));
    }

    show(m_winnerCard, true);
    show(m_looserCard, true);
    // Either condition is enough to drop the cards: the flag hides them even when the data has
    // moments, and an empty list hides them even when the flag is false.
    if (!isHavingNoKeyMoment && !data.keyMoments.empty()) {
        show(VsImage, true);
        show(m_noKeyMomentText, false);
        // Each moment is written over the one before: the last one's texts and pictures remain.
        for (const KeyMoment& moment : data.keyMoments) {
            setText(m_outcomeText, moment.outcome);
            setText(m_keymovementText, moment.winnerCardName);
            setText(m_winnerCardNameText, moment.winnerCardName);
            setText(m_winnerCardLevelText, moment.winnerCardLevel);
            setText(m_looserCardNameText, moment.looserCardName);
            setText(m_looserCardLevelText, moment.looserCardLevel);
            cardArt(m_winnerCard, moment.winnerCardLevel, moment.winnerCardName);
            cardArt(m_looserCard, moment.looserCardLevel, moment.looserCardName);
        }
        // Calling front() relies on the emptiness check above; on an empty vector it would be
        // undefined behaviour.
        const KeyMoment& first = data.keyMoments.front();
        setSprite(m_winnerCardTypeFrame, common::ResourceProvider::GetCardTypeBG(first.winnerCardLevel));
        setSprite(m_looserCardTypeFrame, common::ResourceProvider::GetCardTypeBG(first.looserCardLevel));
        setSprite(m_winnerCardTypeBG, common::ResourceProvider::GetCardTypeTop(first.winnerCardLevel));
        setSprite(m_looserCardTypeBG, common::ResourceProvider::GetCardTypeTop(first.looserCardLevel));
        shotIcon(m_winnerCardType, first.winnerCardType);
        shotIcon(m_looserCardType, first.looserCardType);
        for (const auto* image : {&m_winnerCard, &m_winnerCardTypeFrame, &m_winnerCardTypeBG, &m_winnerCardType,
                                  &m_looserCard, &m_looserCardTypeFrame, &m_looserCardTypeBG, &m_looserCardType}) {
            if (auto* i = image->get()) common::CardTileArt::showPictureColours(*i);
        }
        show(m_leftCard, true);
        show(m_rightCard, true);
    } else {
        show(m_noKeyMomentText, true);
        show(m_winnerCard, false);
        show(m_looserCard, false);
        show(VsImage, false);
        // Without a moment the two card sides would stand empty under the note.
        show(m_leftCard, false);
        show(m_rightCard, false);
    }

    // The callbacks are in place before the panel becomes active, so no click can meet those of an
    // earlier match. Either may be empty; the click handlers check.
    onHomeClick = std::move(onHome);
    onReplayClick = std::move(onReplay);
    gameObject().setActive(true);
}

// Initialize does not touch the note, so call this for each match; an empty text hides what an
// earlier match left. The text starts at size 26 and may shrink to 16 to stay on its line.
void MatchSummaryView::ShowResultNote(const std::string& note) {
    if (engine::Text* text = m_resultNoteText.get()) common::shellui::setFittingText(*text, note, kNoteSize, kSmallestNote);
    show(m_resultNoteText, !note.empty());
}

void MatchSummaryView::InitializeAchievementReachableData(const std::vector<AchievementReachableObject>&) {}

void MatchSummaryView::onEnable() {
    // Registers one member function as a click listener and keeps the button reference together
    // with the listener id, which onDisable needs to take it off again. The listener captures
    // this, so it must not outlive the view.
    const auto add = [this](const engine::Ref<engine::Button>& button, void (MatchSummaryView::*action)()) {
        if (auto* b = button.get()) listeners_.emplace_back(button, b->onClick.addListener([this, action] { (this->*action)(); }));
    };
    add(m_homeBtn, &MatchSummaryView::OnHomeClicked);
    add(m_replayBtn, &MatchSummaryView::OnReplayClicked);
    add(m_achievementReachablecloseBtn, &MatchSummaryView::OnAchievementPanelClosed);
    add(cardsRewardButton, &MatchSummaryView::OnCardRewardsClicked);
    add(rewardsPopupCloseButton, &MatchSummaryView::OnCardRewardsClosed);
    add(m_coinsButton, &MatchSummaryView::OnCoinsClicked);
    add(m_hintsButton, &MatchSummaryView::OnHintsClicked);
    common::AnalyticsFunctions::TriggerAnalyticsEvent("load_match_summary_scene", "username", userName);
}

// Undoes onEnable. Without the removal, each further enabling would add a second set of listeners
// and one click would run its handler twice. A button that no longer exists is skipped, and
// clearing the list keeps old ids from being removed again next time.
void MatchSummaryView::onDisable() {
    for (auto& [button, id] : listeners_) {
        if (auto* b = button.get()) b->onClick.removeListener(id);
    }
    listeners_.clear();
    destroyRewardTiles();
}

// A count text of "50" gives "You have earned 50 coins ..."; zero, a negative number or unreadable
// text gives the message for no bonus. OnHintsClicked follows the same rule.
void MatchSummaryView::OnCoinsClicked() {
    const int count = rewardCount(coinsCount);
    showRewardPopup(count <= 0 ? "You didnt got any coins as bonus for this match"
                               : "You have earned " + std::to_string(count) + " coins as bonus for winning this match");
}

void MatchSummaryView::OnHintsClicked() {
    const int count = rewardCount(hintsCount);
    showRewardPopup(count <= 0 ? "You didnt got any hints as bonus for this match"
                               : "You have earned " + std::to_string(count) + " hints as bonus for winning this match");
}

void MatchSummaryView::OnCardRewardsClicked() {
    const auto& cards = m_matchSummaryData.reward.cardDetails;
    // With no cards there is nothing to lay out, so the tile pop-up is closed and the shared text
    // pop-up speaks instead.
    if (cards.empty()) {
        show(rewardsPopup, false);
        showRewardPopup("You didnt got any cards as bonus for this match");
        return;
    }
    show(rewardsPopup, true);
    RewardCardView* original = rewardCardView.get();
    engine::GameObject* container = cardRewardsContainer.get();
    if (original == nullptr || container == nullptr) return;
    for (const CardDetails& card : cards) {
        // Each tile is a copy of the template placed in the container, and is found again later by
        // its position after the title, not by its name.
        engine::GameObject& tile = engine::GameObject::instantiate(original->gameObject(), container, false);
        tile.setName("RewardCard_" + card.name);
        if (auto* rect = tile.rectTransform()) {
            // Rows of four tiles; the container's first child is its title.
            const int index = static_cast<int>(container->childCount()) - 2;
            // The new tile is already counted, hence the 2 taken off: one for the title, one for
            // itself. The first tile sees 2 children, gets index 0 and lands at (-225, 40); the
            // fourth gets index 3 and x = 225; the fifth gets index 4, which starts the second row
            // at (-225, -180). Another fixed child in the container would shift every tile by one
            // place.
            rect->setAnchoredPosition({-225.f + static_cast<float>(index % 4) * 150.f,
                                       40.f - static_cast<float>(index / 4) * 220.f});
        }
        if (auto* view = tile.getComponent<RewardCardView>()) view->InitializeCard(card);
        tile.setActive(true);
    }
    container->setActive(true);
}

// Hiding the pop-up alone would leave its tiles in the container, and the next opening would add
// new ones behind them.
void MatchSummaryView::OnCardRewardsClosed() {
    show(rewardsPopup, false);
    destroyRewardTiles();
}

void MatchSummaryView::destroyRewardTiles() {
    engine::GameObject* container = cardRewardsContainer.get();
    if (container == nullptr) return;
    // The first child is part of the pop-up; every later one is a tile.
    for (std::size_t i = container->childCount(); i > 1; --i) {
        // Runs from the last child down to index 1, so taking a child out cannot shift those still
        // to be visited. With four children it handles 3, 2 and 1 and leaves the title at 0; with
        // one child or none the loop does not start.
        engine::GameObject& tile = container->child(i - 1);
        // A tile may still be listed after its destruction was requested; the test avoids asking
        // twice.
        if (!tile.destroyRequested()) tile.destroy();
    }
}

// Lists the live tiles in container order, leaving out the title and tiles already due to be
// destroyed. The pointers do not own anything and must not be kept past closing the pop-up or
// disabling the view.
std::vector<RewardCardView*> MatchSummaryView::rewardTiles() const {
    std::vector<RewardCardView*> out;
    engine::GameObject* container = cardRewardsContainer.get();
    if (container == nullptr) return out;
    for (std::size_t i = 1; i < container->childCount(); ++i) {
        engine::GameObject& tile = container->child(i);
        if (auto* view = tile.getComponent<RewardCardView>(); view != nullptr && !tile.destroyRequested()) {
            out.push_back(view);
        }
    }
    return out;
}

void MatchSummaryView::showRewardPopup(const std::string& text) {
    setText(m_coinsRHintsText, text);
    engine::GameObject* popup = coinsORHintsRewardPopup.get();
    if (popup == nullptr) return;
    // An earlier animation may still be running; left alone, its shrink and its final hiding would
    // act on the pop-up that is being opened now.
    if (popupSequence_) popupSequence_->kill();
    // Scale zero is set before the object is activated, so the pop-up grows from nothing and does
    // not flash up at its previous size.
    popup->transform().setLocalScale({0.f, 0.f, 0.f});
    popup->setActive(true);
    // The completion callback runs later, when the pop-up may be gone. It therefore holds a Ref
    // and asks it again at that moment instead of keeping the raw pointer.
    engine::Ref<engine::GameObject> shown(popup);
    tween::Sequence sequence;
    // Times are positions within the sequence: growing starts at 0 and shrinking at PopupShrinkAt,
    // so the gap between the end of the first and the start of the second is how long the text
    // stands at full size.
    sequence.insert(0.f, tween::scale(*popup, 1.f, PopupTweenSeconds));
    sequence.insert(PopupShrinkAt, tween::scale(*popup, 0.f, PopupTweenSeconds));
    sequence.onComplete([shown] {
        if (auto* o = shown.get()) o->setActive(false);
    });
    // Kept so that the next call can kill this sequence.
    popupSequence_ = sequence;
}

void MatchSummaryView::OnHomeClicked() {
    common::AnalyticsFunctions::TriggerAnalyticsEvent("click_home_from_gameplay", "username", userName);
    // The event goes out before the callback runs. The check matters because calling an empty
    // std::function throws; OnReplayClicked works the same way.
    if (onHomeClick) onHomeClick();
}

void MatchSummaryView::OnReplayClicked() {
    common::AnalyticsFunctions::TriggerAnalyticsEvent("click_play_again", "username", userName);
    if (onReplayClick) onReplayClick();
}

void MatchSummaryView::OnAchievementPanelClosed() {
    common::AudioManager::PlaySound("ButtonClick");
    show(AchievementReachablepanel, false);
}

void MatchSummaryView::remapReferences(const engine::ReferenceMap& m) {
    // Every Ref member is looked up in the map and replaced by the result. There is one loop for
    // each widget type, as the pointers in a braced list must share a type. A new Ref member has
    // to be added to the matching list, or it would keep pointing at its old target.
    for (auto* r : {&m_homeBtn, &m_replayBtn, &m_coinsButton, &m_hintsButton, &cardsRewardButton,
                    &rewardsPopupCloseButton, &m_achievementReachablecloseBtn}) {
        *r = m(*r);
    }
    for (auto* r : {&m_myNameText, &m_oppoentNameText, &m_myScoreText, &m_opponentScoreText, &campaignDescriptionText,
                    &m_coinsText, &m_hintsText, &m_cardsText, &m_coinsRHintsText, &m_outcomeText, &m_keymovementText,
                    &m_noKeyMomentText, &m_winnerCardNameText, &m_winnerCardLevelText, &m_looserCardNameText,
                    &m_looserCardLevelText, &m_resultNoteText}) {
        *r = m(*r);
    }
    for (auto* r : {&m_winnerCard, &m_winnerCardTypeFrame, &m_winnerCardTypeBG, &m_winnerCardType, &m_looserCard,
                    &m_looserCardTypeFrame, &m_looserCardTypeBG, &m_looserCardType}) {
        *r = m(*r);
    }
    for (auto* r : {&matchSummaryPlayerField, &matchSummaryOpponentField, &coinsORHintsRewardPopup, &m_leftCard,
                    &m_rightCard, &VsImage, &rewardsPopup, &cardRewardsContainer, &AchievementReachablepanel}) {
        *r = m(*r);
    }
    rewardCardView = m(rewardCardView);
}

// Creates the whole panel under the canvas and returns the view, which belongs to the root object,
// so the reference is good only as long as that object exists. The texts are empty or placeholders
// until Initialize fills them.
MatchSummaryView& buildMatchSummaryView(engine::GameObject& canvas) {
    namespace shellui = common::shellui;
    // Opaque: it opens over the scorecard, whose rows must not show through.
    engine::GameObject& root = shellui::panel(canvas, "MatchSummaryView", {0.f, 0.f}, {1.f, 1.f}, shellui::kScreen);
    auto& view = root.addComponent<MatchSummaryView>();
    shellui::label(root, "SummaryTitle", "Match Summary", 48, {0.f, 570.f}, {600.f, 70.f});

    // The names and scores below are children of the root, not of these two boxes. A campaign
    // match can therefore hide the boxes and still show the same four labels.
    engine::GameObject& mine = shellui::box(root, "PlayerField", {-170.f, 440.f}, {320.f, 150.f}, shellui::kPopup);
    engine::GameObject& theirs = shellui::box(root, "OpponentField", {170.f, 440.f}, {320.f, 150.f}, shellui::kPopup);
    view.matchSummaryPlayerField = mine;
    view.matchSummaryOpponentField = theirs;
    view.m_myNameText = shellui::label(root, "MyNameText", "", 30, {-170.f, 470.f}, {300.f, 50.f});
    view.m_myScoreText = shellui::label(root, "MyScoreText", "", 40, {-170.f, 410.f}, {300.f, 60.f});
    view.m_oppoentNameText = shellui::label(root, "OpponentNameText", "", 30, {170.f, 470.f}, {300.f, 50.f});
    view.m_opponentScoreText = shellui::label(root, "OpponentScoreText", "", 40, {170.f, 410.f}, {300.f, 60.f});
    view.m_resultNoteText = shellui::label(root, "ResultNoteText", "", kNoteSize, {0.f, 343.f}, {660.f, 34.f});
    // Starts hidden, and only ShowResultNote with a non-empty text brings it up.
    view.m_resultNoteText->gameObject().setActive(false);
    view.campaignDescriptionText = shellui::label(root, "CampaignDescriptionText", "", 26, {0.f, 290.f}, {640.f, 60.f});

    // Key moment: what happened, and the two cards that met, drawn as the hand's cards are.
    view.m_outcomeText = shellui::label(root, "OutcomeText", "", 30, {0.f, 232.f}, {640.f, 40.f});
    view.m_keymovementText = shellui::label(root, "KeyMomentText", "", 26, {0.f, 193.f}, {640.f, 34.f});
    view.m_noKeyMomentText = shellui::label(root, "NoKeyMomentText", "No key moment in this match", 28, {0.f, 50.f},
                                            {640.f, 50.f});
    engine::GameObject& left = root.addUiChild("LeftCard");
    engine::GameObject& right = root.addUiChild("RightCard");
    view.m_leftCard = left;
    view.m_rightCard = right;
    // Builds one card and writes its parts into the view's members through the reference
    // parameters, so both sides share one layout and differ in position and name prefix. For
    // "Winner" at x = -170, the tile's top part becomes m_winnerCardTypeBG and is named
    // "WinnerCardTypeBG". The five reference arguments after art must keep the order frame, top,
    // type, name, level.
    const auto cardSide = [&](engine::GameObject& side, float x, const std::string& prefix, engine::Ref<engine::Image>& art,
                              engine::Ref<engine::Image>& frame, engine::Ref<engine::Image>& top,
                              engine::Ref<engine::Image>& type, engine::Ref<engine::Text>& name,
                              engine::Ref<engine::Text>& level) {
        // One size serves both the side's rectangle and the art inside it, so they cannot drift
        // apart.
        constexpr engine::Vec2 kCard{180.f, 250.f};
        if (auto* rect = side.rectTransform()) {
            rect->setAnchoredPosition({x, 50.f});
            rect->setSizeDelta(kCard);
        }
        const common::CardTileArt tile = common::CardTileArt::build(side, {0.f, 0.f}, kCard);
        frame = tile.frame;
        top = tile.top;
        art = tile.picture;
        type = tile.roleIcon;
        name = tile.nameText;
        level = tile.levelText;
        tile.frame.gameObject().setName(prefix + "CardTypeFrame");
        tile.top.gameObject().setName(prefix + "CardTypeBG");
        tile.picture.gameObject().setName(prefix + "Card");
        tile.roleIcon.gameObject().setName(prefix + "CardType");
        tile.nameText.gameObject().setName(prefix + "CardNameText");
        tile.levelText.gameObject().setName(prefix + "CardLevelText");
    };
    cardSide(left, -170.f, "Winner", view.m_winnerCard, view.m_winnerCardTypeFrame, view.m_winnerCardTypeBG,
             view.m_winnerCardType, view.m_winnerCardNameText, view.m_winnerCardLevelText);
    cardSide(right, 170.f, "Looser", view.m_looserCard, view.m_looserCardTypeFrame, view.m_looserCardTypeBG,
             view.m_looserCardType, view.m_looserCardNameText, view.m_looserCardLevelText);
    // Shown with a key moment only.
    left.setActive(false);
    right.setActive(false);
    view.VsImage = shellui::box(root, "VsImage", {0.f, 50.f}, {90.f, 90.f}, shellui::kButton);
    // A child of the box, so hiding VsImage hides the letters too.
    shellui::label(*view.VsImage, "Text", "VS", 34, {0.f, 0.f}, {90.f, 90.f});

    // Rewards.
    view.m_coinsButton = shellui::button(root, "CoinsRewardButton", "Coins", {-220.f, -180.f}, {180.f, 90.f});
    view.m_hintsButton = shellui::button(root, "HintsRewardButton", "Hints", {0.f, -180.f}, {180.f, 90.f});
    view.cardsRewardButton = shellui::button(root, "CardsRewardButton", "Cards", {220.f, -180.f}, {180.f, 90.f});
    // The zeros stand until Initialize replaces them with the reward texts as received.
    view.m_coinsText = shellui::label(root, "CoinsText", "0", 28, {-220.f, -250.f}, {180.f, 40.f});
    view.m_hintsText = shellui::label(root, "HintsText", "0", 28, {0.f, -250.f}, {180.f, 40.f});
    view.m_cardsText = shellui::label(root, "CardsText", "0", 28, {220.f, -250.f}, {180.f, 40.f});

    view.m_homeBtn = shellui::button(root, "SummaryHomeButton", "Home", {-170.f, -500.f}, {280.f, 100.f});
    view.m_replayBtn = shellui::button(root, "SummaryReplayButton", "Play Again", {170.f, -500.f}, {280.f, 100.f});

    engine::GameObject& popup = shellui::box(root, "CoinsOrHintsRewardPopup", {0.f, -20.f}, {600.f, 200.f}, shellui::kPopup);
    view.m_coinsRHintsText = shellui::label(popup, "RewardText", "", 28, {0.f, 0.f}, {560.f, 160.f});
    view.coinsORHintsRewardPopup = popup;
    popup.setActive(false);

    engine::GameObject& cardsPopup = shellui::box(root, "RewardsPopup", {0.f, 0.f}, {660.f, 520.f}, shellui::kPopup);
    engine::GameObject& container = cardsPopup.addUiChild("CardRewardsContainer");
    if (auto* rect = container.rectTransform()) rect->setSizeDelta({620.f, 300.f});
    // The title must be created before any tile: destroyRewardTiles, rewardTiles and the tile
    // positions all take child 0 as the title.
    shellui::label(container, "CardRewardsTitle", "Card rewards", 30, {0.f, 190.f}, {600.f, 50.f});
    view.cardRewardsContainer = container;
    // The template is built on the pop-up, not in the container, so it is neither counted as a
    // tile nor destroyed with them and can be copied again at the next opening.
    view.rewardCardView = buildRewardCardView(cardsPopup, "RewardCardTemplate");
    view.rewardsPopupCloseButton = shellui::button(cardsPopup, "CardRewardsCloseButton", "Close", {0.f, -210.f}, {220.f, 80.f});
    view.rewardsPopup = cardsPopup;
    cardsPopup.setActive(false);

    engine::GameObject& achievements = shellui::box(root, "AchievementReachablePanel", {0.f, 0.f}, {640.f, 600.f}, shellui::kPopup);
    view.m_achievementReachablecloseBtn =
        shellui::button(achievements, "AchievementPanelCloseButton", "Close", {0.f, -250.f}, {220.f, 80.f});
    view.AchievementReachablepanel = achievements;
    achievements.setActive(false);

    // The panel stays inactive until Initialize has filled it.
    root.setActive(false);
    return view;
}

}  // namespace com::tarnwickgames::game::v2
