#pragma once
// The daily missions panel: the recycling list of the day's missions, the coin balance, the claim
// result popup and the guest popup that offers login or registration. The view is the list's data
// source; its mission actions go to the mediator on missionTypeSignal.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CustomLayout/CustomVerticalLayout.h"
#include "CustomLayout/IScrollerDelegate.h"
#include "async/AsyncSignals.h"
#include "common/ButtonHooks.h"
#include "common/UIView.h"
#include "dailyAchievements/DailyAchievementRecords.h"
#include "dailyAchievements/DailyAchievementSignals.h"
#include "data/IPlayer.h"
#include "engine/Button.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "ioc/Signal.h"
#include "login/LoginSignals.h"
#include "main/MainSignals.h"
#include "mainmenu/v2/UICanvasTypeSignal.h"
#include "tween/Sequence.h"

namespace com::tarnwickgames::dailyAchievements::v2 {

class DailyAchievementView : public common::UIView, public CustomLayout::IScrollerDelegate {
public:
    // Seconds after a refused claim until the list is fetched again.
    static constexpr float kReloadSeconds = 0.2f;
    // Seconds the claim popup stays before it shrinks away.
    static constexpr float kPopupShrinkAt = 4.f;
    static constexpr float kPopupTweenSeconds = 0.25f;

    DailyAchievementView() = default;
    DailyAchievementView(const DailyAchievementView&) = delete;

    engine::Ref<engine::GameObject> rewardsPopup;
    engine::Ref<engine::GameObject> m_guestUserLoginPopup;
    engine::Ref<engine::Text> rewardsResponseText;
    engine::Ref<engine::Text> hudCoinsText;
    engine::Ref<engine::Button> homeButton;
    engine::Ref<engine::Button> m_guestLoginBtn;
    engine::Ref<engine::Button> m_guestRegiserBtn;
    engine::Ref<CustomLayout::CustomVerticalLayout> customVerticalLayout;
    std::vector<DailyAchievement> dailyAchievement;
    // A mission's name, for the mediator to route.
    ioc::Signal<std::string> missionTypeSignal;
    std::string userName;

    // Set by the mediator.
    std::shared_ptr<mainmenu::v2::UICanvasTypeSignal> uICanvasTypeSignal;
    std::shared_ptr<GetDailyAchievementSignal> getDailyAchievementSignal;
    std::shared_ptr<data::IPlayer> player;
    std::shared_ptr<DailyMissionClaimSignal> dailyMissionClaimSignal;
    std::shared_ptr<login::OnEnableLoginPanelSignal> onEnableLoginPanelSignal;
    std::shared_ptr<login::OnEnableRegisterPanelSignal> onEnableRegisterPanelSignal;
    std::shared_ptr<async::LoadSceneSignal> loadSceneSignal;
    std::shared_ptr<main::RateMeEnableSignal> rateMeEnableSignal;

    void UpdateListData(const std::vector<DailyAchievement>& list);
    void showRewardsData(const claimRewards& rewards, const std::string& message, bool success);
    // Sends the claim, or shows a guest the guest popup; true when the claim went out.
    bool onClaimClick(const DailyAchievement& mission);
    void onPlayClick(const DailyAchievement& mission);
    void onHomeClicked();
    void GuestLoginClick();
    void guestUserRegisterClick();
    // Fetches the missions again after kReloadSeconds of game time.
    void ReloadScene();
    void ShowPlayerName(const std::string& displayName) { userName = displayName; }

    int getDataCount() override { return static_cast<int>(dailyAchievement.size()); }
    void setCellContent(CustomLayout::BaseLayoutCell& cell, int index) override;

    void OnShow(bool show) override;

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    bool isGuest() const;
    void guestRedirect(bool toRegister);
    void showGuestPopup(bool show);
    common::ButtonHooks hooks_;
    std::optional<tween::Sequence> popupSequence_;
};

}  // namespace com::tarnwickgames::dailyAchievements::v2
