/*
 * Holds the panel's widget references and the state its methods share. The mediator supplies the
 * signals and the user name, then passes in calendars and claim answers. The timer and the button
 * hooks are private, because their callbacks point back to the view and must follow its enabling
 * and hiding.
 */
#pragma once
// The daily bonus panel: a row of day cells, the countdown to the next claim, the claim button and
// the reward popup.

#include <memory>
#include <string>
#include <vector>

#include "common/ButtonHooks.h"
#include "common/FunctionTimer.h"
#include "common/UIView.h"
#include "dailybonus/DailyBonusRecords.h"
#include "dailybonus/DailyBonusSignals.h"
#include "data/IPlayer.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Text.h"

namespace com::tarnwickgames::dailybonus::v2 {

// One calendar cell.
class DailyBonusDayView : public engine::Behaviour {
public:
    engine::Ref<engine::Text> m_dailyBonusRewardText, m_dailyBonusRewardTypeText, m_dailyBonusDayText;
    engine::Ref<engine::Image> m_dailyBonusClaimedImage, m_dailyBonusAvailableImage, m_dailyBonusLockImage;

    // Reads the entry during the call and keeps no pointer to it; null stands for a cell without
    // an entry.
    void Initialize(const IDailyBonusData* entry);
};

class DailyBonusView : public common::UIView {
public:
    DailyBonusView() = default;
    // The timer and button callbacks capture the address of this view, so a copy would own handles
    // whose callbacks still act on the original.
    DailyBonusView(const DailyBonusView&) = delete;

    // Cell i shows entry i of the merged calendar, so the order here sets the order on screen.
    std::vector<engine::Ref<DailyBonusDayView>> m_days;
    engine::Ref<engine::Button> m_claimButton, m_bonusPopupCloseButton, m_CloseButton;
    engine::Ref<engine::Text> m_timerText, m_coinsText, m_rewardText, m_cardNameText, m_cardLevelText;
    engine::Ref<engine::GameObject> m_rewardPopup, m_cardviewTransform;
    engine::Ref<engine::Image> m_cardbgImage, m_cardtopImage, m_cardIconImage, m_cardTypeImage, m_coinImage;
    engine::Ref<engine::Image> isDailyBonusActiveIndication;
    // Names m_coinsText; shown once that holds a number.
    engine::Ref<engine::GameObject> coinsCaption;

    bool islogin = false;
    std::string username;
    // Both signals are null until the mediator sets them, and the view checks them before each
    // dispatch.
    std::shared_ptr<GetDailyBonusSignal> getDailyBonusSignal;
    std::shared_ptr<GetDailyBonusRewardSignal> getDailyBonusRewardSignal;

    using UIView::Initialize;
    void Initialize(const std::vector<IDailyBonusData>& list, float remainingTime, const std::string& message);
    void ShowDailyBonus(const IDailyBonusData& entry);
    // A null card is allowed: coin rewards do not use it, and card rewards then take name and
    // level from the claim.
    void ShowBonusReward(const DailybonusClaimData& claim, const data::CardPtr& card);
    void ShowplayerName(const std::string& displayName) { username = displayName; }
    void setIndication(bool on);
    void onClaimClicked();
    void onBonusPopupClose();
    void onCloseClicked();
    void OnShow(bool show) override;

    // The countdown running now, if any.
    const common::FunctionTimer::Handle& timer() const { return timer_; }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    // Holds one countdown at most, since Initialize stops the old one before storing another.
    common::FunctionTimer::Handle timer_;
    common::ButtonHooks hooks_;
};

}  // namespace com::tarnwickgames::dailybonus::v2
