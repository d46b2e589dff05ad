/*
 * Runs the missions panel between the mediator's data and the player's taps. UpdateListData stores
 * the missions and reloads the layout, which calls back for the rows' content; a row's buttons
 * lead to onPlayClick or onClaimClick. A claim marks the stored mission at once and goes out on a
 * signal, and showRewardsData later shows the answer, applies the balances or has the list fetched
 * again. Guests get the login popup instead of playing or claiming.
 */
#include "dailyAchievements/DailyAchievementView.h"

#include "Utitlity/GuestRedirect.h"
#include "common/AnalyticsFunctions.h"
#include "common/ApplicationHandler.h"
#include "common/GameConstants.h"
#include "common/ResourceProvide.h"
#include "dailyAchievements/DailyAchievementItemView.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/Routine.h"
#include "engine/Runtime.h"
#include "log/Log.h"
#include "tween/Tweens.h"

namespace com::tarnwickgames::dailyAchievements::v2 {

namespace {

constexpr std::string_view kSheet = "UI_Mainmenu";
constexpr engine::Color kGreen{0.f, 1.f, 0.f, 1.f};
constexpr engine::Color kRed{1.f, 0.f, 0.f, 1.f};

// Both parameters are taken by value, so the coroutine keeps its own share of the signal while it
// waits. A reference could dangle by the time the wait ends.
engine::Routine fetchAgainAfter(std::shared_ptr<mainmenu::v2::UICanvasTypeSignal> signal, float seconds) {
    co_await engine::seconds(seconds);
    if (signal) signal->dispatch(mainmenu::v2::CanvasType::DailyAchievements, true);
}

}  // namespace

void DailyAchievementView::awake() {
    UIView::awake();
    if (customVerticalLayout) customVerticalLayout->setListener(this);
}

void DailyAchievementView::onEnable() {
    UIView::onEnable();
    // Hooks are made on enabling and cleared in onDisable, so reopening the panel does not leave a
    // button with two handlers.
    hooks_.hook(homeButton, [this] { onHomeClicked(); });
    hooks_.hook(m_guestLoginBtn, [this] { GuestLoginClick(); });
    hooks_.hook(m_guestRegiserBtn, [this] { guestUserRegisterClick(); });
    common::AnalyticsFunctions::TriggerAnalyticsEvent("load_dailymissions_scene", "username", userName);
}

void DailyAchievementView::onDisable() {
    hooks_.clear();
    showGuestPopup(false);
    UIView::onDisable();
}

void DailyAchievementView::OnShow(bool show) {
    UIView::OnShow(show);
    // The clean-up below is for hiding only: the panel's sprite sheet is released and the guest
    // popup closed, so it is not still open at the next show.
    if (show) return;
    common::ResourceProvide::RemoveSpriteSheet(kSheet);
    showGuestPopup(false);
}

void DailyAchievementView::showGuestPopup(bool show) {
    if (engine::GameObject* popup = m_guestUserLoginPopup.get()) popup->setActive(show);
}

bool DailyAchievementView::isGuest() const {
    // Without a player this is false, so play and claim clicks then take the path of a registered
    // user.
    return player && player->meta().playerType == common::GameConstants::GUEST;
}

void DailyAchievementView::UpdateListData(const std::vector<DailyAchievement>& list) {
    if (hudCoinsText && player) hudCoinsText->setText(common::ResourceProvide::ConvertNumber(player->meta().coins));
    // The copy must be stored before the reload, since getDataCount and setCellContent read this
    // vector.
    dailyAchievement = list;
    if (customVerticalLayout) {
        // The list can arrive before the layout has woken, so it is woken here and given its data
        // source before it reloads.
        if (!customVerticalLayout->isAwake()) customVerticalLayout->wake();
        customVerticalLayout->setListener(this);
        customVerticalLayout->reload();
    }
}

void DailyAchievementView::setCellContent(CustomLayout::BaseLayoutCell& cell, int index) {
    auto* row = cell.gameObject().getComponent<DailyAchievementItemView>();
    // With three missions, indexes 0 to 2 fill a row; -1 or 3 leaves the cell as it is, and so
    // does a cell without an item view.
    if (row == nullptr || index < 0 || static_cast<std::size_t>(index) >= dailyAchievement.size()) return;
    // The row's callbacks capture this view, so they must not be called after it is gone. The
    // claim callback hands its result back to the row, which learns whether a guest was stopped.
    row->Initialize(
        dailyAchievement[static_cast<std::size_t>(index)], [this](const DailyAchievement& m) { onPlayClick(m); },
        [this](const DailyAchievement& m) { return onClaimClick(m); });
}

bool DailyAchievementView::onClaimClick(const DailyAchievement& mission) {
    common::AnalyticsFunctions::TriggerAnalyticsEvent("click_dailymissions_claim", "username", userName);
    if (isGuest()) {
        showGuestPopup(true);
        return false;
    }
    // The row now reads "Claimed"; so does the stored mission, for a row that shows it again. Any
    // refusal fetches the list again.
    for (auto& m : dailyAchievement) {
        // Matching goes by name, not by row position, so entries that share a name are all marked.
        if (m.name == mission.name) m.isClaimed = true;
    }
    if (dailyMissionClaimSignal) dailyMissionClaimSignal->dispatch(mission);
    return true;
}

void DailyAchievementView::onPlayClick(const DailyAchievement& mission) {
    if (isGuest()) {
        showGuestPopup(true);
        return;
    }
    // Just the name leaves the view; choosing the screen for it is the mediator's work.
    missionTypeSignal.dispatch(mission.name);
}

void DailyAchievementView::guestRedirect(bool toRegister) {
    Utitlity::GuestRedirect::Show(toRegister, onEnableLoginPanelSignal.get(), onEnableRegisterPanelSignal.get(),
                                  loadSceneSignal.get());
}

void DailyAchievementView::GuestLoginClick() { guestRedirect(false); }

void DailyAchievementView::guestUserRegisterClick() { guestRedirect(true); }

void DailyAchievementView::onHomeClicked() {
    // The panel registered itself on the back-stack when it opened; closing it leaves the stack too,
    // or the next back step of another screen would show it again over the hub.
    common::ApplicationHandler::ClosedByItself(gameObject().instanceId());
    OnShow(false);
    showGuestPopup(false);
}

void DailyAchievementView::showRewardsData(const claimRewards& rewards, const std::string& message, bool success) {
    if (engine::GameObject* popup = rewardsPopup.get()) {
        // An earlier popup may still be animating. Its sequence is stopped first, so two sequences
        // do not scale the same object.
        if (popupSequence_) popupSequence_->kill();
        popup->setActive(true);
        // The popup starts at zero size so that the first tween has something to grow from.
        popup->transform().setLocalScale({0.f, 0.f, 0.f});
        engine::Ref<engine::GameObject> shown(popup);
        tween::Sequence sequence;
        // The popup grows from 0 to 0.25 seconds, stays at full size until 4, and has shrunk away
        // by 4.25, when it is deactivated.
        sequence.insert(0.f, tween::scale(*popup, 1.f, kPopupTweenSeconds));
        sequence.insert(kPopupShrinkAt, tween::scale(*popup, 0.f, kPopupTweenSeconds));
        sequence.onComplete([shown] {
            // The popup is looked up again through the captured Ref, because it may have been
            // destroyed during the four seconds.
            if (engine::GameObject* p = shown.get()) p->setActive(false);
        });
        popupSequence_ = sequence;
    }
    if (rewardsResponseText) rewardsResponseText->setText(message);
    if (success) {
        common::AnalyticsFunctions::TriggerAnalyticsEvent("click_dailymissions_claim_success", "username", userName);
        // The head-up values are absolute; an answer without them leaves the balances alone.
        if (rewards.hud && player) {
            // The balances are stored before the coin text below reads them back from the player;
            // the other order would show the old amount.
            player->SetPlayerCoins(rewards.hud->gold);
            player->UpdatePlayerHud(rewards.hud->cricketCoins, rewards.hud->xpRank, rewards.hud->playerLevel);
        } else if (!rewards.hud) {
            logging::warn("daily missions: a claim without head-up values leaves the balances as they were");
        }
        if (hudCoinsText && player) hudCoinsText->setText(common::ResourceProvide::ConvertNumber(player->meta().coins));
        if (rewardsResponseText) rewardsResponseText->setColor(kGreen);
        auto* runtime = engine::Runtime::currentOrNull();
        // A stored 1 keeps the rating prompt away. Without a runtime the value is 0, so the prompt
        // is still requested.
        const int rateMe = runtime != nullptr ? runtime->preferences().getInt("RateMe") : 0;
        if (rateMe != 1 && rateMeEnableSignal) rateMeEnableSignal->dispatch();
        return;
    }
    common::AnalyticsFunctions::triggerAnalyticsEventWithMultipleParameters(
        "click_dailymissions_claim_failure", {"username", "failuremessage"}, {userName, message});
    // onClaimClick has already marked the mission as claimed, so a refusal needs the backend's
    // list to put the row right.
    ReloadScene();
    if (rewardsResponseText) rewardsResponseText->setColor(kRed);
}

void DailyAchievementView::ReloadScene() { startRoutine(fetchAgainAfter(uICanvasTypeSignal, kReloadSeconds)); }

}  // namespace com::tarnwickgames::dailyAchievements::v2
