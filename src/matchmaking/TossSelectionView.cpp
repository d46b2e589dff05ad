/*
 * Shows the toss and passes clicks on, but keeps no rule about how often a call may be made; that
 * is left to the listener of onTossSelectionSignal. The mediator drives the rest through the
 * setters and playToss, whose routine delays the call behind the animation. Each widget is looked
 * up before use, so one that is not assigned is skipped and the others still work.
 */
#include "matchmaking/TossSelectionView.h"

#include "engine/ReferenceMap.h"
#include "common/AnalyticsFunctions.h"
#include "common/AudioManager.h"

namespace com::tarnwickgames::matchmaking {

void TossSelectionView::awake() {
    UIView::awake();
    // The ids are kept because onDestroy needs them to take these listeners off the buttons again.
    if (auto* heads = m_headsBtn.get()) headsListener_ = heads->onClick.addListener([this] { onHeadsClick(); });
    if (auto* tails = m_tailsBtn.get()) tailsListener_ = tails->onClick.addListener([this] { onTailsClick(); });
    if (auto* panel = m_matchNotFoundPanel.get()) panel->setActive(false);
}

void TossSelectionView::onHeadsClick() {
    common::AudioManager::PlaySound("ButtonClick");
    onTossSelectionSignal.invoke("heads");
}

void TossSelectionView::onTailsClick() {
    common::AudioManager::PlaySound("ButtonClick");
    onTossSelectionSignal.invoke("tails");
}

void TossSelectionView::onEnable() {
    UIView::onEnable();
    // userName is sent as it stands, so the event carries an empty name until ShowPlayerName has
    // run.
    common::AnalyticsFunctions::TriggerAnalyticsEvent("load_toss_scene", "username", userName);
    if (auto* panel = m_matchNotFoundPanel.get()) panel->setActive(false);
}

void TossSelectionView::onDestroy() {
    // The button listeners capture this view and must not outlive it.
    if (auto* heads = m_headsBtn.get()) heads->onClick.removeListener(headsListener_);
    if (auto* tails = m_tailsBtn.get()) tails->onClick.removeListener(tailsListener_);
    UIView::onDestroy();
}

// Exactly one side is switched on and the other off; ClearTossResult is the way to hide both.
void TossSelectionView::showCoin(bool isHeads) {
    if (auto* coin = m_headsCoin.get()) coin->setActive(isHeads);
    if (auto* coin = m_tailsCoin.get()) coin->setActive(!isHeads);
}

// Writes the same result text as UpdateTossResults, so the later of the two replaces the earlier.
// The side called, in m_TossSelected, is left alone.
void TossSelectionView::UpdateTossResult(bool isHeads) {
    if (auto* text = m_tossResultText.get()) text->setText(isHeads ? "HEADS" : "TAILS");
    showCoin(isHeads);
}

void TossSelectionView::UpdateTossResults(bool isHeads, const std::string& response) {
    if (auto* text = m_TossSelected.get()) text->setText(isHeads ? "HEADS" : "TAILS");
    showCoin(isHeads);
    if (auto* text = m_tossResultText.get()) text->setText(response);
}

void TossSelectionView::ClearTossResult() {
    if (auto* text = m_tossResultText.get()) text->setText("");
    if (auto* text = m_TossSelected.get()) text->setText("");
    if (auto* coin = m_headsCoin.get()) coin->setActive(false);
    if (auto* coin = m_tailsCoin.get()) coin->setActive(false);
}

// The match-not-found panel is hidden in either case, also when the animation is being switched
// off.
void TossSelectionView::showTossAnimation(bool enable) {
    if (auto* panel = m_matchNotFoundPanel.get()) panel->setActive(false);
    if (auto* animation = m_TossAnimation.get()) animation->setActive(enable);
}

void TossSelectionView::setTimerText(const std::string& text) {
    if (auto* timer = m_timerText.get()) timer->setText(text);
}

void TossSelectionView::playToss(std::function<void()> call) { startRoutine(tossRoutine(std::move(call))); }

// `call` is taken by value because the routine outlives the caller; a reference would dangle after
// the first wait. The call runs at 1.5 s and the animation ends 2.1 s later, at 3.6 s.
engine::Routine TossSelectionView::tossRoutine(std::function<void()> call) {
    showTossAnimation(true);
    co_await engine::seconds(CallDelaySeconds);
    if (call) call();
    co_await engine::seconds(AnimationRestSeconds);
    showTossAnimation(false);
}

// A new reference field needs its own line here, or it keeps its unmapped target.
void TossSelectionView::remapReferences(const engine::ReferenceMap& map) {
    UIView::remapReferences(map);
    m_headsBtn = map(m_headsBtn);
    m_tailsBtn = map(m_tailsBtn);
    m_timerText = map(m_timerText);
    m_tossResultText = map(m_tossResultText);
    m_TossSelected = map(m_TossSelected);
    m_headsCoin = map(m_headsCoin);
    m_tailsCoin = map(m_tailsCoin);
    m_TossAnimation = map(m_TossAnimation);
    m_matchNotFoundPanel = map(m_matchNotFoundPanel);
}

}  // namespace com::tarnwickgames::matchmaking
