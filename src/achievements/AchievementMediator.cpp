/*
 * Connects the achievements panel to the module's signals and the player data. Showing the
 * Achievements canvas requests the list; the answer fills the view, and a claim answer first
 * credits the player and then opens the reward popup. The view gets its two request signals from
 * here, so its buttons can dispatch them directly.
 */
#include "achievements/AchievementMediator.h"

#include "common/AnalyticsFunctions.h"
#include "common/UIPanelTracker.h"
#include "engine/Preferences.h"
#include "engine/Runtime.h"
#include "mainmenu/v2/UICanvasTypeSignal.h"

namespace com::tarnwickgames::achievements::v2 {

using mainmenu::v2::CanvasType;

void AchievementMediator::inject(ioc::Injector& in) {
    getAchievementSignal = in.get<GetAchievementSignal>();
    getAchievementRewardSignal = in.get<GetAchievementRewardSignal>();
    uICanvasTypeSignal = in.get<mainmenu::v2::UICanvasTypeSignal>();
    player = in.get<data::IPlayer>();
    // This signal is optional, hence tryGet and the check before its dispatch; the others are used
    // without a check and have to be bound.
    rateMeEnableSignal = in.tryGet<main::RateMeEnableSignal>();
}

void AchievementMediator::onRegister() {
    UIMediatorFor::onRegister();
    // The view gets name, player type and signals before the listeners are added, so an answer
    // never finds it without them.
    const data::PlayerMetaData meta = player->meta();
    view().ShowPlayername(meta.displayName, meta.playerType);
    view().getAchievementSignal = getAchievementSignal;
    view().getAchievementRewardSignal = getAchievementRewardSignal;
    listenTo<mainmenu::v2::UICanvasTypeSignal>(&AchievementMediator::onEnableCanvas);
    listenTo<AchievementDataSignal>(&AchievementMediator::onAchievementDataResponse);
    listenTo<AchievementRewardDataSignal>(&AchievementMediator::onAchievementClaimDataResponse);
    listenTo<ApplicableAchievementResponseSignal>(&AchievementMediator::onApplicableAchievementResponse);
}

void AchievementMediator::onViewEnable() {
    UIMediatorFor::onViewEnable();
    view().OnShow(true);
}

void AchievementMediator::onViewDisable() {
    UIMediatorFor::onViewDisable();
    view().OnShow(false);
}

// Other canvas types are ignored. Hiding stops after OnShow(false); showing reads the player's
// name and type again, since they may have changed since registration, and then asks for a fresh
// list.
void AchievementMediator::onEnableCanvas(const CanvasType& type, const bool& show) {
    if (type != CanvasType::Achievements) return;
    view().OnShow(show);
    if (!show) return;
    const data::PlayerMetaData meta = player->meta();
    view().ShowPlayername(meta.displayName, meta.playerType);
    common::UIPanelTracker::SetSelected(instanceId());
    getAchievementSignal->dispatch();
}

void AchievementMediator::onAchievementDataResponse(const std::vector<Achievement>& list) {
    const data::PlayerMetaData meta = player->meta();
    // Set before UpdateView, which reads gameCoins when it writes a guest's coin text; the other
    // way round, the text would show the previous amount.
    view().gameCoins = meta.gameCoins;
    view().UpdateView(list, meta.coins);
    // This mediator listens to the same signal, but onEnableCanvas returns at once for MainMenu,
    // so the dispatch does not request the list again.
    uICanvasTypeSignal->dispatch(CanvasType::MainMenu, true);
}

void AchievementMediator::onAchievementClaimDataResponse(const Rewards& rewards) {
    // The bonus is added before the coins are read for the view. An amount text that is no decimal
    // integer credits 0, though the popup still prints the text as it came.
    player->AddBonus(rewards.amount());
    view().rewardView(rewards, player->meta().coins);
    common::AnalyticsFunctions::TriggerAnalyticsEvent("response_claim_achievement_reward_success", "username",
                                                      player->meta().displayName);
    auto* runtime = engine::Runtime::currentOrNull();
    // Without a runtime the value counts as 0, the same as not being 1, so the signal is still
    // dispatched if it is bound.
    const int rateMe = runtime != nullptr ? runtime->preferences().getInt("RateMe") : 0;
    if (rateMe != 1 && rateMeEnableSignal) rateMeEnableSignal->dispatch();
}

// An empty list passes through as well; the popup hides itself on it.
void AchievementMediator::onApplicableAchievementResponse(const AchievementMissionData& data) {
    view().InitializeAchievementMission(data.data);
}

}  // namespace com::tarnwickgames::achievements::v2
