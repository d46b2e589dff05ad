/*
 * Drives the one header that screens share. SetHUD resets the header to a common state, then turns
 * on a variant, the bar, the title and the canvas. Back presses and the home button afterwards
 * only switch the canvas, so the last chosen variant and title survive being hidden. The static
 * instance and both listeners are set up in awake and taken down in onDestroy.
 */
#include "common/PanelHeaderHandler.h"

#include "common/ApplicationHandler.h"

namespace com::tarnwickgames::common {

using mainmenu::v2::CanvasType;

void PanelHeaderHandler::awake() {
    instance_ = engine::Ref<PanelHeaderHandler>(this);
    // The scoped listener captures this, so onDestroy resets it before the object goes away.
    backPress_ = ApplicationHandler::onBackPressEvent.scoped([this](int) { setCanvasEnabled(true); });
    if (engine::Button* button = m_homeButton.get()) {
        homeListener_ = button->onClick.addListener([this] { onHomeClicked(); });
        listenedButton_ = m_homeButton;
    }
}

void PanelHeaderHandler::onDestroy() {
    backPress_.reset();
    if (engine::Button* button = listenedButton_.get()) button->onClick.removeListener(homeListener_);
    // A newer header may have replaced this one as the instance. Only the current holder clears
    // it, so destroying an old header does not drop the new one.
    if (instance_.get() == this) instance_.reset();
}

engine::Canvas* PanelHeaderHandler::canvas() {
    // The flag, not the pointer, records the lookup, so a header without a canvas is not searched
    // again on each call.
    if (!canvasLooked_) {
        m_canvas = engine::Ref<engine::Canvas>(getComponent<engine::Canvas>());
        canvasLooked_ = true;
    }
    return m_canvas.get();
}

void PanelHeaderHandler::setCanvasEnabled(bool enabled) {
    if (engine::Canvas* own = canvas()) own->setEnabled(enabled);
}

void PanelHeaderHandler::onHomeClicked() {
    if (onHomeClickEvent.listenerCount() > 0) onHomeClickEvent.dispatch();
    // Disabled after the dispatch, so the canvas ends hidden even if a listener enabled it.
    setCanvasEnabled(false);
}

void PanelHeaderHandler::setTitle(std::string title) {
    if (engine::Text* text = m_headerTitleText.get()) text->setText(std::move(title));
}

void PanelHeaderHandler::common() {
    if (engine::Button* button = m_homeButton.get()) button->gameObject().setActive(true);
    // All variants go off first, so show() leaves just the one it is given active, whichever was
    // active before.
    for (auto* header : {&m_leaderboardHeader, &m_achievementHeader, &m_playerProfileHeader, &m_mainmenuHeader}) {
        if (engine::GameObject* object = header->get()) object->setActive(false);
    }
}

void PanelHeaderHandler::show(engine::Ref<engine::GameObject>& header, const char* title) {
    common();
    if (engine::GameObject* bar = m_bar.get()) bar->setActive(true);
    if (engine::GameObject* object = header.get()) object->setActive(true);
    setTitle(title);
    setCanvasEnabled(true);
}

void PanelHeaderHandler::SetHUD(CanvasType type) {
    switch (type) {
        case CanvasType::Leaderboard: show(m_leaderboardHeader, "LeaderBoards"); return;
        // Deck, Achievements and FriendChallenge share one header object and differ only in the
        // title.
        case CanvasType::Deck: show(m_achievementHeader, "Deck"); return;
        case CanvasType::Achievements: show(m_achievementHeader, "Achievements"); return;
        case CanvasType::Settings: show(m_playerProfileHeader, "Profile"); return;
        case CanvasType::FriendChallenge: show(m_achievementHeader, "Challenge"); return;
        case CanvasType::AchievementMissions:
            // No variant, title or bar is chosen here: the variants go off, while the bar and the
            // title text keep their earlier state.
            common();
            setCanvasEnabled(true);
            return;
        case CanvasType::MainMenu:
            // Skips common() and the canvas, so the other variants, the title and the canvas stay
            // as they were.
            if (engine::GameObject* object = m_mainmenuHeader.get()) object->setActive(true);
            return;
        default: setCanvasEnabled(true); return;
    }
}

}  // namespace com::tarnwickgames::common
