/*
 * Connects the daily bonus panel to its signals and to the player model. Registration hands the
 * view its request signals, then either fetches the calendar or just lights the indication.
 * Calendar answers go to the view as a whole and then entry by entry. Claim answers change the
 * player's cards or coins first and are shown in the reward popup afterwards.
 */
#include "dailybonus/DailyBonusMediator.h"

#include "common/AnalyticsFunctions.h"
#include "common/ResourceProvide.h"
#include "common/UIPanelTracker.h"
#include "engine/Preferences.h"
#include "engine/Runtime.h"
#include "login/TutorialPreference.h"

namespace com::tarnwickgames::dailybonus::v2 {

using mainmenu::v2::CanvasType;

namespace {
constexpr std::string_view kGuest = "STORE_GUEST_PLAYER";
}

void DailyBonusMediator::inject(ioc::Injector& in) {
    getDailyBonusSignal = in.get<GetDailyBonusSignal>();
    getDailyBonusRewardSignal = in.get<GetDailyBonusRewardSignal>();
    player = in.get<data::IPlayer>();
}

void DailyBonusMediator::onRegister() {
    UIMediatorFor::onRegister();
    view().getDailyBonusSignal = getDailyBonusSignal;
    view().getDailyBonusRewardSignal = getDailyBonusRewardSignal;
    listenTo<mainmenu::v2::UICanvasTypeSignal>(&DailyBonusMediator::onEnableView);
    listenTo<DailyBonusDataResponseSignal>(&DailyBonusMediator::onDataResponse);
    listenTo<DailyBonusRewardDataSignal>(&DailyBonusMediator::onClaimResponse);
    const data::PlayerMetaData meta = player->meta();
    // Kept from registration on; onClaimResponse picks the guest or the registered way of paying
    // by this value.
    type = meta.playerType;
    const engine::Preferences& prefs = engine::Runtime::current().preferences();
    // The tutorial text is read ignoring letter case, as its other readers do.
    if (!prefs.getString("notificationType").empty() || !login::TutorialPreference::read(prefs)) {
        view().setIndication(true);
    } else if (type != kGuest) {
        getDailyBonusSignal->dispatch(true);
    } else {
        view().setIndication(true);
    }
    view().username = meta.displayName;
}

void DailyBonusMediator::onViewEnable() {
    UIMediatorFor::onViewEnable();
    view().OnShow(true);
}

void DailyBonusMediator::onViewDisable() {
    UIMediatorFor::onViewDisable();
    // Hiding through OnShow also stops the view's countdown.
    view().OnShow(false);
}

void DailyBonusMediator::onEnableView(const CanvasType& canvas, const bool& show) {
    // The signal carries every canvas type, so changes of other panels end here.
    if (canvas != CanvasType::DailyBonus) return;
    view().OnShow(show);
    if (!show) return;
    common::UIPanelTracker::SetSelected(instanceId());
    getDailyBonusSignal->dispatch(false);
}

void DailyBonusMediator::onDataResponse(const std::vector<IDailyBonusData>& list, const float& remainingTime,
                                        const std::string& message) {
    // Initialize sets the claim button from the remaining time, so it must run before
    // ShowDailyBonus, which enables the button for a claimable entry. In reverse order a positive
    // time would disable it again.
    view().Initialize(list, remainingTime, message);
    for (const auto& entry : list) view().ShowDailyBonus(entry);
}

void DailyBonusMediator::onClaimResponse(const DailybonusClaimData& claim) {
    common::AnalyticsFunctions::TriggerAnalyticsEvent("response_claim_daily_bonus_success", "username",
                                                      player->meta().displayName);
    if (!claim.isCoins()) {
        // The deck is updated before the card is looked up for the popup.
        player->UpdateCardFromDeck({claim.value}, claim.levelName);
        view().ShowBonusReward(claim, player->GetActiveCard(claim.value));
        return;
    }
    const int amount = claim.amount();
    if (type == kGuest) {
        engine::Preferences& prefs = engine::Runtime::current().preferences();
        const int stored = prefs.getInt("GuestCoins");
        // A stored balance of 10 or less gives way to the player's gameCoins: with a bonus of 100,
        // stored 250 becomes 350, while stored 10 and gameCoins 1000 become 1100.
        const int base = stored > 10 ? stored : player->meta().gameCoins;
        prefs.setInt("GuestCoins", base + amount);
        if (view().m_coinsText) view().m_coinsText->setText(common::ResourceProvide::ConvertNumber(base + amount));
    } else {
        player->AddBonus(amount);
        if (view().m_coinsText) view().m_coinsText->setText(common::ResourceProvide::ConvertNumber(player->meta().coins));
    }
    // Comes after the coin text is set, because the view shows the coins caption only when that
    // text is not empty.
    view().ShowBonusReward(claim, nullptr);
}

}  // namespace com::tarnwickgames::dailybonus::v2
