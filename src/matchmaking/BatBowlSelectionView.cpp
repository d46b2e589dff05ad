/*
 * Shows the toss and job panels and turns the two button clicks into "batting" or "bowling"
 * events. The mediator drives the rest through setters, which skip a widget whose reference is
 * empty. The toss text has two sources, a direct call and a check in update() that reads the
 * player model, while the job popup runs as a timed routine that calls back when it closes.
 */
#include "matchmaking/BatBowlSelectionView.h"

#include "engine/ReferenceMap.h"
#include "common/AnalyticsFunctions.h"
#include "common/AudioManager.h"
#include "log/Log.h"

namespace com::tarnwickgames::matchmaking {

void BatBowlSelectionView::awake() {
    UIView::awake();
    // The listener ids are kept so that onDestroy can remove exactly these callbacks, which
    // capture this.
    if (auto* bat = m_batBtn.get()) batListener_ = bat->onClick.addListener([this] { onBatClick(); });
    if (auto* bowl = m_bowlBtn.get()) bowlListener_ = bowl->onClick.addListener([this] { onBowlClick(); });
}

void BatBowlSelectionView::onBatClick() {
    common::AudioManager::PlaySound("ButtonClick");
    onTossSelectionSignal.invoke("batting");
}

void BatBowlSelectionView::onBowlClick() {
    common::AudioManager::PlaySound("ButtonClick");
    onTossSelectionSignal.invoke("bowling");
}

// The player is tested for null because the mediator assigns it from outside. Text that is already
// set is never replaced here, so a message from ShowToosResult stays until another call changes
// it.
void BatBowlSelectionView::update() {
    // An empty result text means no message was shown yet: the opponent's pushed one fills it.
    auto* text = m_tossResultText.get();
    if (text != nullptr && player != nullptr && text->text().empty() && !player->opponentSelectedmesg().empty()) {
        text->setText(player->opponentSelectedmesg());
    }
}

void BatBowlSelectionView::onEnable() {
    UIView::onEnable();
    // The event carries the name last given to ShowPlayerName, so that call has to come before the
    // view is enabled for the name to be filled in.
    common::AnalyticsFunctions::TriggerAnalyticsEvent("load_job_selection_scene", "username", userName);
}

void BatBowlSelectionView::onDestroy() {
    if (auto* bat = m_batBtn.get()) bat->onClick.removeListener(batListener_);
    if (auto* bowl = m_bowlBtn.get()) bowl->onClick.removeListener(bowlListener_);
    UIView::onDestroy();
}

// The panel and the buttons always get opposite states: true shows the panel and hides both
// buttons, false does the reverse.
void BatBowlSelectionView::LostToss(bool show) {
    if (auto* panel = m_tossFailPanel.get()) panel->setActive(show);
    disableOptions(!show);
}

// The argument is the active state itself, so true turns the buttons on and false turns them off.
void BatBowlSelectionView::disableOptions(bool show) {
    if (auto* bat = m_batBtn.get()) bat->gameObject().setActive(show);
    if (auto* bowl = m_bowlBtn.get()) bowl->gameObject().setActive(show);
}

void BatBowlSelectionView::ShowToosResult(const std::string& message) {
    if (auto* text = m_tossResultText.get()) text->setText(message);
}

// Both the opening and the closing call hide the animation and the choice; only the popup follows
// enable.
void BatBowlSelectionView::ShowJobSelection(const std::string& response, bool enable) {
    if (auto* animation = m_animationpanel.get()) animation->setActive(false);
    OnShow(false);
    if (auto* popup = m_jobPanelPopup.get()) popup->setActive(enable);
    if (auto* text = m_jobSelectedText.get()) text->setText(response);
}

void BatBowlSelectionView::setTimerText(const std::string& text) {
    if (auto* timer = m_timerText.get()) timer->setText(text);
}

void BatBowlSelectionView::playJob(const std::string& winnerJob, std::function<void()> then) {
    startRoutine(jobRoutine(winnerJob, std::move(then)));
}

// Both parameters are taken by value because the routine outlives the call that started it, and
// references could dangle after the wait.
engine::Routine BatBowlSelectionView::jobRoutine(std::string winnerJob, std::function<void()> then) {
    ShowJobSelection(winnerJob, true);
    logging::info("Jobresultmessage: " + winnerJob);
    co_await engine::seconds(JobShownSeconds);
    ShowJobSelection(winnerJob, false);
    // The callback runs once the popup is hidden; an empty one is skipped, since calling it would
    // throw.
    if (then) then();
}

// A reference left out of this list would keep its old target after remapping.
void BatBowlSelectionView::remapReferences(const engine::ReferenceMap& map) {
    UIView::remapReferences(map);
    m_batBtn = map(m_batBtn);
    m_bowlBtn = map(m_bowlBtn);
    m_tossFailPanel = map(m_tossFailPanel);
    m_timerText = map(m_timerText);
    m_tossResultText = map(m_tossResultText);
    m_jobSelectedText = map(m_jobSelectedText);
    m_jobPanelPopup = map(m_jobPanelPopup);
    m_animationpanel = map(m_animationpanel);
}

}  // namespace com::tarnwickgames::matchmaking
