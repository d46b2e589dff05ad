/*
 * Switches the matchmaking panels and turns button clicks into signals and session changes. A
 * search shows the looking popup and ends in HideAll or the match-not-found panel, whose retry
 * dispatches the last request and whose home drops the pending one. Apart from that, a connection
 * change opens the status popup and starts one routine, which leads to a countdown or hides the
 * popup again. The session is shared with the mediators, so what a click writes there affects how
 * later pushes and requests are taken.
 */
#include "matchmaking/MatchMakingView.h"

#include "common/AudioManager.h"
#include "engine/ReferenceMap.h"
#include "log/Log.h"

namespace com::tarnwickgames::matchmaking {

using mainmenu::v2::CanvasType;

void MatchMakingView::setText(engine::Text* text, const std::string& value) {
    if (text != nullptr) text->setText(value);
}

// The main panel is switched on as well, so the notice can be seen even if the matchmaking panel
// was closed.
void MatchMakingView::ShowMatchNotFoundPopup() {
    logging::info("OpponentNotFound panel active");
    if (auto* main = m_mainPanel.get()) main->setActive(true);
    if (auto* popup = lookingForOpponentPopUp.get()) popup->setActive(false);
    if (auto* panel = MatchnotfoundPanel.get()) panel->setActive(true);
}

bool MatchMakingView::isLookingForOpponent() const {
    const auto* popup = lookingForOpponentPopUp.get();
    // Parents count too: a popup left active under a hidden panel is not reported as looking.
    return popup != nullptr && popup->activeInHierarchy();
}

// Changes only what is visible; a caller that also ends the wait must clear the session itself, as
// onHomeClicked does.
void MatchMakingView::HideAll() {
    OnShow(false);
    if (auto* popup = lookingForOpponentPopUp.get()) popup->setActive(false);
    if (auto* panel = MatchnotfoundPanel.get()) panel->setActive(false);
}

void MatchMakingView::ShowLooking() {
    OnShow(true);
    if (auto* panel = MatchnotfoundPanel.get()) panel->setActive(false);
    if (auto* popup = lookingForOpponentPopUp.get()) popup->setActive(true);
}

void MatchMakingView::OnReplyClicked() {
    common::AudioManager::PlaySound("ButtonClick");
    // Hidden before the dispatch, because a listener running within it may open a panel again,
    // which a later hide would close.
    if (auto* panel = MatchnotfoundPanel.get()) panel->setActive(false);
    if (!onShowMatchMaking) {
        logging::error("matchmaking view: retry before the mediator registered; nothing sent");
        return;
    }
    // The request that failed is sent again as it was (a practice retry stays a practice match).
    const auto last = session ? session->last : std::nullopt;
    onShowMatchMaking->dispatch(last.value_or(MatchMakingRequestObject{}));
}

void MatchMakingView::onHomeClicked() {
    common::AudioManager::PlaySound("ButtonClick");
    HideAll();
    if (session) {
        // Without a pending request, a challenge-started push that arrives late is ignored. The
        // last request is kept.
        session->pending.reset();
        session->handingOff = false;
    }
    if (!matchInfo) return;
    matchInfo->setIsPlaying(false);
    // The flag works once: it is cleared after the tournaments screen is asked for, so going home
    // from a later ordinary request does not reopen that screen.
    if (matchInfo->IsTournamentClicked()) {
        if (uiCanvasTypeSignal) uiCanvasTypeSignal->dispatch(CanvasType::Tournment, true);
        matchInfo->setIsTournamentClicked(false);
    }
}

void MatchMakingView::connectionStatus(bool disconnected, const std::string& description) {
    // Attached at the first status change and kept through later ones, so repeated changes do not
    // stack handlers.
    if (auto* close = m_matchCancelledPoupCloseButton.get(); close != nullptr && !closeListener_) {
        closeListener_ = close->onClick.addListener([this] { onpopupCloseClick(); });
    }
    if (auto* popup = m_networkStatusPopup.get()) popup->setActive(true);
    setText(m_networkStatusText.get(), description);
    // Without this, a reconnect at 0 s followed by a drop at 0.4 s would let the old routine hide
    // the popup at 1 s, during the new wait.
    stopNetworkRoutine();
    if (disconnected) {
        // The cast makes the text "10"; the float itself would print as "10.000000".
        setText(m_timerText.get(), std::to_string(static_cast<int>(NetworkCountdownSeconds)));
        networkRoutine_ = startRoutine(startNetworkCountdown());
        return;
    }
    if (auto* close = m_matchCancelledPoupCloseButton.get()) close->gameObject().setActive(false);
    // The countdown timer runs apart from the routine that created it, so stopping the routine
    // alone would let it go on to announce a cancelled match.
    common::FunctionTimer::Stop(timer);
    networkRoutine_ = startRoutine(hideNetworkPopup());
}

// The pause comes before the 10-second timer, so the cancelled text appears about 11 seconds after
// the drop. The previous timer is stopped first, or two would write to the same text.
engine::Routine MatchMakingView::startNetworkCountdown() {
    co_await engine::seconds(NetworkPauseSeconds);
    common::FunctionTimer::Stop(timer);
    timer = common::FunctionTimer::Create(
        gameObject(), NetworkCountdownSeconds, {},
        [this](int left) { setText(m_timerText.get(), std::to_string(left)); },
        [this] {
            if (auto* close = m_matchCancelledPoupCloseButton.get()) close->gameObject().setActive(true);
            setText(m_networkStatusText.get(), MatchCancelledText);
        });
}

engine::Routine MatchMakingView::hideNetworkPopup() {
    co_await engine::seconds(NetworkPauseSeconds);
    if (auto* popup = m_networkStatusPopup.get()) popup->setActive(false);
}

// Clearing the id makes a repeated call do nothing.
void MatchMakingView::stopNetworkRoutine() {
    if (networkRoutine_) stopRoutine(networkRoutine_);
    networkRoutine_ = {};
}

// The fall-back is dispatched before the playing and hand-off flags are cleared, so a listener run
// by it still sees them as they were.
void MatchMakingView::onpopupCloseClick() {
    if (fallBackReadyToDispatch) {
        fallBackReadyToDispatch->dispatch("finishMatch");
    } else {
        logging::error("matchmaking view: no fall-back signal; the challenge is not ended");
    }
    // The button closes its own popup too; the matchmaking popup under it goes with the match.
    if (auto* popup = m_networkStatusPopup.get()) popup->setActive(false);
    if (auto* popup = m_matchmakingPopup.get()) popup->setActive(false);
    if (matchInfo) matchInfo->setIsPlaying(false);
    // The cancelled match hands nothing off any more: the player may ask for another.
    if (session) session->handingOff = false;
    if (auto* close = m_matchCancelledPoupCloseButton.get()) close->onClick.removeListener(closeListener_);
    // The empty id lets the next status change attach the handler again; a stale one would leave
    // the button without any.
    closeListener_ = {};
}

// A reference member added to the view needs a line here too, or it keeps its former target.
void MatchMakingView::remapReferences(const engine::ReferenceMap& map) {
    UIView::remapReferences(map);
    m_networkStatusPopup = map(m_networkStatusPopup);
    m_matchmakingPopup = map(m_matchmakingPopup);
    lookingForOpponentPopUp = map(lookingForOpponentPopUp);
    MatchnotfoundPanel = map(MatchnotfoundPanel);
    onHomeBtn = map(onHomeBtn);
    onReplyBtn = map(onReplyBtn);
    m_matchCancelledPoupCloseButton = map(m_matchCancelledPoupCloseButton);
    m_networkStatusText = map(m_networkStatusText);
    m_timerText = map(m_timerText);
}

void MatchMakingView::onEnable() {
    UIView::onEnable();
    // Attached per enable and detached per disable, so each button holds exactly one handler.
    if (auto* home = onHomeBtn.get()) homeListener_ = home->onClick.addListener([this] { onHomeClicked(); });
    if (auto* retry = onReplyBtn.get()) retryListener_ = retry->onClick.addListener([this] { OnReplyClicked(); });
}

// Undoes onEnable in reverse, with the base class last. The close button's handler is not touched
// here; it leaves when that button is clicked.
void MatchMakingView::onDisable() {
    if (auto* home = onHomeBtn.get()) home->onClick.removeListener(homeListener_);
    if (auto* retry = onReplyBtn.get()) retry->onClick.removeListener(retryListener_);
    homeListener_ = {};
    retryListener_ = {};
    UIView::onDisable();
}

}  // namespace com::tarnwickgames::matchmaking
