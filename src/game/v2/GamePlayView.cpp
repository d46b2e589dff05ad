/*
 * Builds the match screen's status widgets and gives callers narrow methods to change them. The
 * builder creates the objects, stores them in the view's refs and returns the view. The display
 * methods test each ref for null before using it, so an unwired widget is skipped.
 */
#include "game/v2/GamePlayView.h"

#include <charconv>

#include "common/ShellWidgets.h"
#include "engine/RectTransform.h"
#include "engine/ReferenceMap.h"
#include "engine/Runtime.h"

namespace com::tarnwickgames::game::v2 {

namespace shellui = common::shellui;

double GamePlayView::disconnectSeconds(double fallback) const {
    if (m_oppoentTimer.get() == nullptr) return fallback;
    const std::string& text = m_oppoentTimer->text();
    int seconds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    // The whole text must be a positive integer: "10" gives 10, while "10s", "0" or an
    // out-of-range number gives the fallback.
    if (error != std::errc() || end != text.data() + text.size() || seconds <= 0) return fallback;
    return seconds;
}

void GamePlayView::showStartSeconds(int seconds) {
    if (m_timerText.get() == nullptr) return;
    m_timerText->gameObject().setActive(seconds >= 0);
    if (seconds >= 0) m_timerText->setText(std::to_string(seconds));
}

void GamePlayView::showNetworkStatus(bool shown, const std::string& text) {
    // Text is replaced only when showing; a hide ignores the argument and keeps the old text.
    if (shown && m_networkStatusText.get() != nullptr) m_networkStatusText->setText(text);
    if (m_networkStatusPopup.get() != nullptr) m_networkStatusPopup->setActive(shown);
}

void GamePlayView::remapReferences(const engine::ReferenceMap& m) {
    // Each ref the view holds is passed through the map; a new ref field needs its own line here.
    ioc::SceneView::remapReferences(m);
    m_networkStatusPopup = m(m_networkStatusPopup);
    m_networkStatusText = m(m_networkStatusText);
    m_oppoentTimer = m(m_oppoentTimer);
    m_timerText = m(m_timerText);
    watchdog = m(watchdog);
}

GamePlayView& buildGamePlayView(engine::GameObject& parent) {
    // Declared first, so it is destroyed only on return, after the refs below are assigned.
    engine::DeferredWake wakeWhenWired(engine::Runtime::current());
    engine::GameObject& object = shellui::stretchToParent(parent, "GamePlayView");
    auto& watchdog = object.addComponent<GamePlayWatchdog>();
    engine::Text& timerText = shellui::label(object, "StartTimerText", "15", 40, {0.f, 520.f}, {300.f, 60.f});
    engine::GameObject& popup =
        shellui::box(object, "NetworkStatusPopup", {0.f, 0.f}, {620.f, 360.f}, shellui::kPopup);
    engine::Text& statusText =
        shellui::label(popup, "NetworkStatusText", "Your opponent lost the connection", 32, {0.f, 60.f}, {560.f, 120.f});
    engine::Text& countdown = shellui::label(popup, "OpponentTimer", "10", 40, {0.f, -90.f}, {200.f, 60.f});
    popup.setActive(false);
    timerText.gameObject().setActive(false);

    auto& view = object.addComponent<GamePlayView>();
    view.m_networkStatusPopup = popup;
    view.m_networkStatusText = statusText;
    view.m_oppoentTimer = countdown;
    view.m_timerText = timerText;
    view.watchdog = watchdog;
    return view;
}

}  // namespace com::tarnwickgames::game::v2
