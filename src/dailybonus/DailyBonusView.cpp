/*
 * Draws the daily bonus panel and turns its button clicks into signals. A calendar fills the cells
 * and either enables the claim button or starts a countdown, at whose end a fresh calendar is
 * requested. A click on claim disables the button and sends the claim; the answer comes back
 * through ShowBonusReward as a popup. Closing that popup hides the whole panel.
 */
#include "dailybonus/DailyBonusView.h"

#include "common/AnalyticsFunctions.h"
#include "common/AudioManager.h"
#include "common/ExtensionMethods.h"
#include "common/ResourceProvide.h"
#include "engine/GameObject.h"

namespace com::tarnwickgames::dailybonus::v2 {

namespace {

// Does nothing for an empty reference. A GameObject is switched directly, any other component
// through the object it sits on.
template <class T>
void setActive(const engine::Ref<T>& ref, bool on) {
    if (T* o = ref.get()) {
        if constexpr (std::is_same_v<T, engine::GameObject>) {
            o->setActive(on);
        } else {
            o->gameObject().setActive(on);
        }
    }
}

void setText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->setText(value);
}

}  // namespace

// With a null entry the claimed and available images are hidden, while the lock image and the
// texts stay as they were.
void DailyBonusDayView::Initialize(const IDailyBonusData* entry) {
    setActive(m_dailyBonusClaimedImage, false);
    setActive(m_dailyBonusAvailableImage, false);
    if (entry == nullptr) return;
    // Exactly one of the three images is on afterwards, and claimed wins: a day both claimed and
    // claimable shows as claimed.
    const auto state = [this](bool claimed, bool claimable) {
        setActive(m_dailyBonusClaimedImage, claimed);
        setActive(m_dailyBonusAvailableImage, !claimed && claimable);
        setActive(m_dailyBonusLockImage, !claimed && !claimable);
    };
    if (const auto* d = std::get_if<DailyBonusData>(entry)) {
        state(d->isClaimed, d->isAvailableToClaim);
        setText(m_dailyBonusRewardText, d->value);
        setText(m_dailyBonusRewardTypeText, d->type + "s");
        setText(m_dailyBonusDayText, "Day " + std::to_string(d->day));
    } else if (const auto* w = std::get_if<CurrentWeekBonusData>(entry)) {
        state(w->isClaimed, w->isAvailableToClaim);
        setText(m_dailyBonusDayText, "Day " + std::to_string(w->day));
    } else if (const auto* s = std::get_if<SpecialBonusData>(entry)) {
        // A special day carries no claimable flag, so it shows as claimed or locked.
        state(s->isClaimed, false);
        setText(m_dailyBonusDayText, "Day " + std::to_string(s->day));
    }
}

void DailyBonusView::onEnable() {
    UIView::onEnable();
    // The handlers capture this view, so they live only from here until onDisable clears them.
    hooks_.hook(m_claimButton, [this] { onClaimClicked(); });
    hooks_.hook(m_bonusPopupCloseButton, [this] { onBonusPopupClose(); });
    hooks_.hook(m_CloseButton, [this] { onCloseClicked(); });
    common::AnalyticsFunctions::TriggerAnalyticsEvent("load_daily_bonus_scene", "username", username);
}

void DailyBonusView::onDisable() {
    hooks_.clear();
    UIView::onDisable();
}

void DailyBonusView::OnShow(bool show) {
    UIView::OnShow(show);
    // A hidden panel must not go on counting, as the end of the countdown sends a new calendar
    // request.
    if (!show) common::FunctionTimer::Stop(timer_);
    common::ResourceProvide::RemoveSpriteSheet("UI_Mainmenu");
    common::ResourceProvide::RemoveSpriteSheet("UI_Gameplay");
}

void DailyBonusView::setIndication(bool on) { setActive(isDailyBonusActiveIndication, on); }

void DailyBonusView::Initialize(const std::vector<IDailyBonusData>& list, float remainingTime, const std::string&) {
    common::ResourceProvide::AddSpriteSheet("UI_Mainmenu");
    common::ResourceProvide::AddSpriteSheet("UI_Gameplay");
    // The old countdown is stopped before its handle is replaced below; otherwise two timers would
    // write to the same text.
    common::FunctionTimer::Stop(timer_);
    // Only the cells that exist are filled; a longer calendar shows its first entries.
    for (std::size_t i = 0; i < list.size() && i < m_days.size(); ++i) {
        if (m_days[i]) m_days[i]->Initialize(&list[i]);
    }
    // With 3600 seconds left the timer text shows and the button is off; with 0 or less the button
    // is on and no timer is created.
    const bool waiting = remainingTime > 0.f;
    setActive(m_timerText, waiting);
    if (m_claimButton) m_claimButton->setInteractable(!waiting);
    if (!waiting) return;
    // Fills the text at once instead of leaving the previous one until the timer's first update.
    setText(m_timerText, common::ExtensionMethods::GetTimeString(remainingTime));
    timer_ = common::FunctionTimer::Create(
        gameObject(), remainingTime, {},
        [this](int seconds) { setText(m_timerText, common::ExtensionMethods::GetTimeString(static_cast<float>(seconds))); },
        [this] {
            // The button is enabled here without waiting for the backend. The requested calendar
            // then arrives through Initialize, which sets the cells and the button anew.
            setActive(m_timerText, false);
            if (m_claimButton) m_claimButton->setInteractable(true);
            if (getDailyBonusSignal) getDailyBonusSignal->dispatch(false);
        });
}

void DailyBonusView::ShowDailyBonus(const IDailyBonusData& entry) {
    // Stays false for a special day, so such an entry never opens the panel by itself.
    bool claimable = false;
    if (const auto* d = std::get_if<DailyBonusData>(&entry)) claimable = d->isAvailableToClaim && !d->isClaimed;
    if (const auto* w = std::get_if<CurrentWeekBonusData>(&entry)) claimable = w->isAvailableToClaim;
    if (!claimable) return;
    OnShow(true);
    setIndication(true);
    if (m_claimButton) m_claimButton->setInteractable(true);
    islogin = true;
}

void DailyBonusView::ShowBonusReward(const DailybonusClaimData& claim, const data::CardPtr& card) {
    setText(m_rewardText, claim.message);
    // Depends on the coin text as it is at this moment, so callers set that text first. Without a
    // coin text the caption is hidden.
    if (auto* caption = coinsCaption.get()) caption->setActive(m_coinsText && !m_coinsText->text().empty());
    if (claim.isCoins()) {
        if (m_coinImage) {
            m_coinImage->setSprite(
                common::ResourceProvide::LoadSprite("TP_Sprites/UI_Sprites/Mainmenu/Part2/Mainmenu/New/ball_coins"));
        }
        // Both branches set both pictures, so nothing from an earlier reward stays visible in the
        // reused popup.
        setActive(m_cardviewTransform, false);
        setActive(m_coinImage, true);
    } else {
        // A card the player does not own shows its name and level without art.
        setText(m_cardNameText, card ? card->name() : claim.value);
        setText(m_cardLevelText, card ? card->levelName() : claim.levelName);
        setActive(m_cardviewTransform, true);
        setActive(m_coinImage, false);
    }
    setActive(m_rewardPopup, true);
}

void DailyBonusView::onClaimClicked() {
    common::AudioManager::PlaySound("ButtonClick");
    // One claim at a time: the button waits for the answer (the next calendar sets it again).
    if (m_claimButton) m_claimButton->setInteractable(false);
    if (getDailyBonusRewardSignal) getDailyBonusRewardSignal->dispatch();
    common::AnalyticsFunctions::TriggerAnalyticsEvent("click_claim_daily_bonus", "username", username);
}

void DailyBonusView::onBonusPopupClose() {
    common::AudioManager::PlaySound("ButtonClick");
    // Closing the reward also puts out the indication and hides the panel, which stops a running
    // countdown.
    setActive(m_rewardPopup, false);
    setIndication(false);
    OnShow(false);
}

void DailyBonusView::onCloseClicked() {
    // The close button has no effect until islogin is set, as ShowDailyBonus does on finding a
    // claimable entry.
    if (islogin) OnShow(false);
}

}  // namespace com::tarnwickgames::dailybonus::v2
