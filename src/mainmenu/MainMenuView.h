#pragma once
// The hub screen: player header, the menu buttons, the champion button with three drop-downs, the
// hint offer, the guest login pop-up, the first-run tutorial overlay, rate-me and exit panels,
// volume sliders and the online-friends badge. Menu choices go to the mediator through
// onMenuOptionSelected; the offer's buttons, guest login/register, tutorial skips, rate-me and the
// sliders are handled here. Views are not injected: the mediator hands over the shared signals.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "async/AsyncSignals.h"
#include "common/FunctionTimer.h"
#include "common/UIView.h"
#include "data/IPlayer.h"
#include "data/PlayerMetaData.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/ScrollRect.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "game/v2/IMatchInfo.h"
#include "ioc/Signal.h"
#include "login/LoginSignals.h"
#include "mainmenu/HintConirmationData.h"
#include "mainmenu/MainMenuSignals.h"
#include "mainmenu/TutorialItemView.h"
#include "mainmenu/v2/CanvasType.h"
#include "matchmaking/MatchMakingRequestObject.h"
#include "spalsh/EnableSplashSignal.h"

namespace com::tarnwickgames::mainmenu {

class MainMenuView : public common::UIView {
public:
    // The drop-downs' indicator pictures, closed and open.
    static constexpr std::string_view kIndicatorUp = "TP_Sprites/UI_Sprites/Mainmenu/Part2/Mainmenu/New/champ_child_up";
    static constexpr std::string_view kIndicatorDown = "TP_Sprites/UI_Sprites/Mainmenu/Part2/Mainmenu/New/champ_child_down";

    MainMenuView() = default;
    // Button hooks point at this view: a copy would share them, so none is made.
    MainMenuView(const MainMenuView&) = delete;
    MainMenuView& operator=(const MainMenuView&) = delete;

    // The shared signals and models the view raises or changes itself (set by the mediator).
    struct Links {
        std::shared_ptr<login::OnEnableLoginPanelSignal> onEnableLoginPanelSignal;
        std::shared_ptr<login::OnEnableRegisterPanelSignal> onEnableRegisterPanelSignal;
        std::shared_ptr<async::LoadSceneSignal> loadSceneSignal;
        std::shared_ptr<HintConfirmationRequestSignal> hintConfirmationRequestSignal;
        std::shared_ptr<matchmaking::OnShowMatchMakingSignal> onShowMatchMakingSignal;
        std::shared_ptr<spalsh::EnableSplashSignal> enableSplashSignal;
        std::shared_ptr<game::v2::IMatchInfo> matchInfo;
    };
    void link(Links links) { links_ = std::move(links); }

    // Signals heard by the mediator.
    ioc::Signal<v2::CanvasType, bool> onMenuOptionSelected;  // a choice; true: put the menu on the back stack
    ioc::Signal<> playerinfoRequest;                         // every frame: refresh the header
    ioc::Signal<std::string> internalupdateCompletedTutorial;  // a completed tutorial module
    ioc::Signal<bool> applicationPaused;                     // the application went to (true) / left the background
    ioc::Signal<> started;  // first frame: every screen of the scene has registered by now

    // Menu buttons.
    engine::Ref<engine::Button> m_playBtn, m_deckBtn, m_leaderBoardBtn, m_tournmentBtn, m_netPracticeBtn,
        m_dailybonusBtn, m_achievementsBtn, m_dailyAchievementButton, m_achievementMissionBtn, m_hintsBtn,
        m_friendChallengeBtn, m_settingsBtn, m_profileButton, m_gamewallButton, m_campaignButton,
        m_specialEventsButton;
    // Other controls.
    engine::Ref<engine::Button> m_tutorialDeckButton, m_tutorialTournamentButton, m_loginButton, m_registerButton,
        m_skipButton, m_tutorialSkipButton, m_hintBuyButton, m_hintskipButton, m_messageBtn, m_champButton,
        m_topDropButton, m_rightDropButton, m_leftDropButton, m_ReviewNowBtn, m_neverBtn;
    // Texts.
    engine::Ref<engine::Text> m_playerName, m_coins, m_crickCoins, m_playerLevel, m_playerRank,
        m_tutorialDescriptionText, m_confirmationText, m_friendsOnlineCountText, m_tutorialHeaderName;
    // The player's hint tokens in the header.
    engine::Ref<engine::Text> m_hints;
    // Images.
    engine::Ref<engine::Image> m_tutorialImage, m_tutorialHandImage, m_tutorialModuleHandImage, m_champDailyBonus,
        m_champGamewall, m_champMessages;
    engine::Ref<engine::Slider> volumeSlider_sfx, volumeSlider_music;
    // Panels.
    engine::Ref<engine::GameObject> m_tutorialNextPracticePanel, m_loginPopUp, m_confirmationPopup, m_messagePopup,
        m_friendsOnlineCountObject, m_topDropObject, m_leftDropObject, m_rightDropObject, m_tutorialPopup,
        m_rateMePanel, m_exitPanel;
    // The tutorial list: its container (first child: the item template), template and scroll view.
    engine::Ref<engine::GameObject> m_TutorialItemContainer;
    engine::Ref<TutorialItemView> m_tutorialItemView;
    engine::Ref<engine::ScrollRect> m_tutorialScroll;
    // The canvas object holding the whole menu (switched off by the All type).
    engine::Ref<engine::GameObject> m_menuCanvas;
    // The store page the review button opens.
    std::string storeLink = "https://store.example.com/apps/stumpwell";

    // First fill of the header, sliders and sound; starts the welcome countdown on a first run.
    void PlayerInformation(const data::PlayerMetaData& meta, bool playTutorial, bool isCongratulated,
                           std::shared_ptr<data::IPlayer> player);
    // Per-frame header: coins, crick coins, level, rank.
    void PlayerInfoupdate(const data::PlayerMetaData& meta);
    // The online-friends badge; shown only for a count above 0.
    void FriendsOnlineStatus(int count);
    // The hint offer pop-up: "Spend <cost>  Coins To Get <count>  Hints".
    void ShowConfirmation(int availableHintCount, int coins, int hintcost, int hintcount);
    // After a purchase: the new coins, then a normal match request (only for "SUCCESS").
    void ShowHintConfirmationData(const HintConirmationData& data, const data::PlayerMetaData& meta);
    // The tutorial check (every frame, on every OnShow and after a completed module).
    void onShowCongratulation();
    // Closes every drop-down not named; with none named the champion flag clears.
    void closeAllDropDowns(bool isTop, bool isLeft, bool isRight);
    // Opens every drop-down not named.
    void openAllDropDowns(bool isTop, bool isLeft, bool isRight);
    void onRateMeEnablePanel();
    void closeExitPopUp();
    void OnShow(bool show) override;
    // Fills and shows the tutorial list of every module.
    void showTutorialData();
    // A tutorial entry was chosen: "Play <item>" in the list's header.
    void onShowClick(const std::string& item);
    // Scroll the tutorial list by a tenth.
    void LeftArrowClicked();
    void RightArrowClicked();
    const std::vector<std::string>& tutorialItems() const { return tutorialItems_; }
    // The message pop-up: grows in, stays 4 s, shrinks and hides.
    void showMessagePopup();

    bool isTopActive() const { return isTopActive_; }
    bool isLeftActive() const { return isLeftActive_; }
    bool isRightActive() const { return isRightActive_; }
    bool isChampActive() const { return isChampActive_; }
    bool isTutorial() const { return isTutorial_; }
    const std::string& userName() const { return userName_; }

    static constexpr std::string_view GuestType = "STORE_GUEST_PLAYER";

protected:
    void awake() override;
    void onDestroy() override;
    void onEnable() override;
    void start() override;
    void update() override;
    void onApplicationPause(bool paused) override;

private:
    struct Hook {
        engine::Ref<engine::Button> button;
        engine::ListenerId id;
    };
    void hook(engine::Ref<engine::Button>& button, std::function<void()> action);
    void menuButton(engine::Ref<engine::Button>& button, v2::CanvasType type, bool backStack,
                    std::string analyticsEvent);
    void analytics(const std::string& eventName) const;
    bool isGuest() const { return playerType_ == GuestType; }
    void onDeckClicked();
    void onTournamentClicked();
    void onNetPracticeClicked();
    void onPlayClicked();
    void toggleLoginPopup();
    void leaveForPanel(bool registerPanel);
    void hideTutorialPointers();
    void onHintSkip();
    void onChampClicked();
    void moveDropDown(int which, bool open);
    void toggleDropDown(int which);
    void setCoins(const data::PlayerMetaData& meta);
    void setHud(const data::PlayerMetaData& meta);
    void applyVolumes();
    engine::Routine hideLoginPopupLater(int press);

    Links links_;
    std::vector<std::string> tutorialItems_;
    std::vector<Hook> hooks_;
    engine::ListenerId sfxHook_, musicHook_;
    ioc::ScopedListener backPress_;
    bool backPressPending_ = false;
    std::string playerType_;
    std::string userName_;
    common::FunctionTimer::Handle timer_;
    bool isTutorial_ = false;
    std::shared_ptr<data::IPlayer> player_;
    bool isTopActive_ = false, isRightActive_ = false, isLeftActive_ = false, isChampActive_ = false;
    int loginPopupPress_ = 0;
};

}  // namespace com::tarnwickgames::mainmenu
