/*
 * Drives the hub screen from button press to preference, signal or animation. Awake ties the
 * buttons, sliders and back press to handlers. After that, each frame asks the mediator for fresh
 * header data and reruns the tutorial check, so that check has to bear constant repetition. Screen
 * choices leave through onMenuOptionSelected, while hint, login and register actions go straight
 * out through the signals in links_, each tested for null before use. PlayerInformation has to run
 * before the guest rules apply, because it stores the player type that isGuest() compares. The
 * tutorial's progress lives in preferences, which the click handlers write and the per-frame check
 * reads back.
 */
#include "mainmenu/MainMenuView.h"

#include <array>

#include "Utitlity/SaveSystem.h"
#include "common/AnalyticsFunctions.h"
#include "common/ApplicationHandler.h"
#include "common/AudioManager.h"
#include "common/ResourceProvide.h"
#include "common/ResourceProvider.h"
#include "engine/Application.h"
#include "engine/Preferences.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "login/TutorialPreference.h"
#include "tween/Sequence.h"
#include "tween/Tweens.h"

namespace com::tarnwickgames::mainmenu {

using v2::CanvasType;

namespace {

constexpr float DropSeconds = 0.5f;

// Looked up on each call instead of being cached, so it follows whichever runtime is current.
engine::Preferences& prefs() { return engine::Runtime::current().preferences(); }
// These flags are stored as text, so they go through the tutorial preference's parser and not
// through getInt.
bool prefBool(std::string_view key) { return login::TutorialPreference::parse(prefs().getString(key)); }

// The helpers below skip an unset reference, so a scene may leave out a control without each
// caller testing for it.
void setActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->setActive(active);
}
// Switches the component's whole game object, not just the component.
template <class C>
void setActive(const engine::Ref<C>& component, bool active) {
    if (component) component->gameObject().setActive(active);
}
// Used where a control sits in a frame that must appear and vanish with it; an object without a
// parent is left alone.
template <class C>
void setParentActive(const engine::Ref<C>& component, bool active) {
    if (component && component->gameObject().parent()) component->gameObject().parent()->setActive(active);
}
void setText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->setText(value);
}

// One drop-down's panel, axis and positions (index 0 left, 1 right, 2 top).
struct DropDown {
    // Pointers to members let one constant table serve the view: moveDropDown applies them to this
    // when it needs the control.
    engine::Ref<engine::GameObject> MainMenuView::*panel;
    engine::Ref<engine::Image> MainMenuView::*indicator;
    engine::Ref<engine::Button> MainMenuView::*button;
    // True slides the panel along y, false along x; closed and open are anchored positions on that
    // axis.
    bool vertical;
    float closed;
    float open;
};
// The order must match Left, Right and Top below. The left panel, for instance, slides from x =
// -125 to x = -300 when it opens, and the top one from y = 50 to y = 230.
constexpr std::array<DropDown, 3> dropDowns{{
    {&MainMenuView::m_leftDropObject, &MainMenuView::m_champMessages, &MainMenuView::m_leftDropButton, false, -125.f,
     -300.f},
    {&MainMenuView::m_rightDropObject, &MainMenuView::m_champDailyBonus, &MainMenuView::m_rightDropButton, false, -75.f,
     110.f},
    {&MainMenuView::m_topDropObject, &MainMenuView::m_champGamewall, &MainMenuView::m_topDropButton, true, 50.f, 230.f},
}};
// These index the table and also pick the matching flag in moveDropDown and toggleDropDown, so a
// new drop-down needs changes in those places too.
constexpr int Left = 0, Right = 1, Top = 2;

}  // namespace

// Keeps the listener's id beside its button so that onDestroy can remove exactly this listener.
// The actions capture this and must not outlive the view.
void MainMenuView::hook(engine::Ref<engine::Button>& button, std::function<void()> action) {
    if (!button) return;
    hooks_.push_back({button, button->onClick.addListener(std::move(action))});
}

// For buttons that need no guest check or tutorial step. The event is sent before the dispatch,
// and an empty event name sends none.
void MainMenuView::menuButton(engine::Ref<engine::Button>& button, CanvasType type, bool backStack,
                              std::string analyticsEvent) {
    hook(button, [this, type, backStack, analyticsEvent = std::move(analyticsEvent)] {
        if (!analyticsEvent.empty()) analytics(analyticsEvent);
        onMenuOptionSelected.dispatch(type, backStack);
    });
}

void MainMenuView::awake() {
    UIView::awake();
    hook(m_playBtn, [this] { onPlayClicked(); });
    // The tutorial's deck and tournament buttons share the handlers of the ordinary ones, so both
    // routes also clean up the tutorial pointers.
    hook(m_deckBtn, [this] { onDeckClicked(); });
    hook(m_tutorialDeckButton, [this] { onDeckClicked(); });
    menuButton(m_leaderBoardBtn, CanvasType::Leaderboard, true, "click_leaderboard");
    hook(m_tournmentBtn, [this] { onTournamentClicked(); });
    hook(m_tutorialTournamentButton, [this] { onTournamentClicked(); });
    hook(m_netPracticeBtn, [this] { onNetPracticeClicked(); });
    menuButton(m_dailybonusBtn, CanvasType::DailyBonus, false, "click_dialy_bonus");
    menuButton(m_achievementsBtn, CanvasType::Achievements, true, "click_achievements");
    menuButton(m_dailyAchievementButton, CanvasType::DailyAchievements, true, "click_daily_achievements");
    menuButton(m_achievementMissionBtn, CanvasType::AchievementMissions, false, "click_achievements_mission");
    menuButton(m_hintsBtn, CanvasType::Hints, true, "click_hints_pack");
    menuButton(m_friendChallengeBtn, CanvasType::FriendChallenge, false, "click_friends");
    menuButton(m_settingsBtn, CanvasType::Settings, true, "click_settings");
    menuButton(m_profileButton, CanvasType::Profile, true, "click_playerstats");
    menuButton(m_gamewallButton, CanvasType::GameWall, true, "click_gamewall");
    menuButton(m_campaignButton, CanvasType::Campaign, true, "click_campaign");
    menuButton(m_specialEventsButton, CanvasType::SpecialEvents, true, "");
    hook(m_loginButton, [this] { leaveForPanel(false); });
    hook(m_registerButton, [this] { leaveForPanel(true); });
    // Storing isMatchCompleted as true keeps PlayerInformation from starting the welcome countdown
    // again, and also meets one of the conditions for the deck pointer in onShowCongratulation.
    hook(m_skipButton, [this] {
        hideTutorialPointers();
        login::TutorialPreference::markDone(prefs());
        prefs().setString("isMatchCompleted", "true");
    });
    hook(m_tutorialSkipButton, [this] {
        hideTutorialPointers();
        if (prefs().getString("isDeckTutorial") == "false") {
            // Hiding the button is not enough: the check in update would show it again on the next
            // frame while isDeckTutorial still reads false.
            prefs().setString("isDeckTutorial", "true");
            prefs().setString("DeckTutorialCompleted", "false");
            setActive(m_tutorialImage, false);
            setActive(m_tutorialDeckButton, false);
            setParentActive(m_tutorialDeckButton, false);
        }
    });
    // Buying just closes the offer and sends the request. The match follows later, from
    // ShowHintConfirmationData, once a successful answer arrives.
    hook(m_hintBuyButton, [this] {
        setActive(m_confirmationPopup, false);
        if (links_.hintConfirmationRequestSignal) links_.hintConfirmationRequestSignal->dispatch();
    });
    hook(m_hintskipButton, [this] { onHintSkip(); });
    hook(m_messageBtn, [this] { showMessagePopup(); });
    hook(m_champButton, [this] { onChampClicked(); });
    hook(m_topDropButton, [this] { toggleDropDown(Top); });
    hook(m_rightDropButton, [this] { toggleDropDown(Right); });
    hook(m_leftDropButton, [this] { toggleDropDown(Left); });
    // Reviewing and refusing both store RateMe = 1, so the preference does not tell the two apart.
    hook(m_ReviewNowBtn, [this] {
        runtime().application().openURL(storeLink);
        prefs().setInt("RateMe", 1);
        setActive(m_rateMePanel, false);
    });
    hook(m_neverBtn, [this] {
        prefs().setInt("RateMe", 1);
        setActive(m_rateMePanel, false);
    });
    if (volumeSlider_sfx) {
        // OnSFX is handed no value, so the new volume is stored before the call; the music slider
        // keeps the same order.
        sfxHook_ = volumeSlider_sfx->onValueChanged.addListener([](float value) {
            prefs().setFloat(common::AudioManager::SfxVolumeKey, value);
            if (auto* audio = common::AudioManager::instance()) audio->OnSFX();
        });
    }
    if (volumeSlider_music) {
        musicHook_ = volumeSlider_music->onValueChanged.addListener([](float value) {
            prefs().setFloat(common::AudioManager::MusicVolumeKey, value);
            if (auto* audio = common::AudioManager::instance()) audio->OnMusic();
        });
    }
    // One spinner hide per back press (the tracker's flag stays set until it is cleared).
    backPress_ = common::ApplicationHandler::onBackPressEvent.scoped([this](const int&) { backPressPending_ = true; });
}

// Listeners and the timer hold callbacks that capture this, so they are released before the base
// class finishes. A button may already be gone, hence the test of each reference.
void MainMenuView::onDestroy() {
    for (auto& h : hooks_) {
        if (h.button) h.button->onClick.removeListener(h.id);
    }
    hooks_.clear();
    if (volumeSlider_sfx) volumeSlider_sfx->onValueChanged.removeListener(sfxHook_);
    if (volumeSlider_music) volumeSlider_music->onValueChanged.removeListener(musicHook_);
    backPress_ = {};
    common::FunctionTimer::Stop(timer_);
    UIView::onDestroy();
}

void MainMenuView::onEnable() {
    UIView::onEnable();
    analytics("load_main_menu_scene");
}

void MainMenuView::start() { started.dispatch(); }

void MainMenuView::update() {
    playerinfoRequest.dispatch();
    if (backPressPending_) {
        // Cleared before the dispatch, so a press raised while it runs is kept for the next frame.
        // Several presses between two frames hide the spinner once.
        backPressPending_ = false;
        if (links_.enableSplashSignal) links_.enableSplashSignal->dispatch(spalsh::SplashType::Spinner, false);
    }
    onShowCongratulation();
}

void MainMenuView::onApplicationPause(bool paused) { applicationPaused.dispatch(paused); }

// The name is filled in by PlayerInformation; events sent earlier carry an empty one.
void MainMenuView::analytics(const std::string& eventName) const {
    common::AnalyticsFunctions::TriggerAnalyticsEvent(eventName, "username", userName_);
}

void MainMenuView::OnShow(bool show) {
    UIView::OnShow(show);
    onShowCongratulation();
}

// Volumes are applied before the menu track resumes, and the gameplay track is paused so that the
// two do not play together.
void MainMenuView::applyVolumes() {
    if (auto* audio = common::AudioManager::instance()) {
        audio->OnMusic();
        audio->OnSFX();
        audio->UnPause("Mainmenu");
        audio->Play("Mainmenu");
        audio->Pause("Gameplay");
    }
}

void MainMenuView::setCoins(const data::PlayerMetaData& meta) {
    if (!isGuest()) {
        setText(m_coins, common::ResourceProvide::ConvertNumber(meta.coins));
        return;
    }
    // A guest's locally stored coins count from 11 upwards and are shown unshortened: 250 gives
    // "250", while 10 falls back to gameCoins from the player data, passed through ConvertNumber.
    const int guestCoins = prefs().getInt("GuestCoins");
    setText(m_coins, guestCoins >= 11 ? std::to_string(guestCoins) : common::ResourceProvide::ConvertNumber(meta.gameCoins));
}

void MainMenuView::setHud(const data::PlayerMetaData& meta) {
    setText(m_crickCoins, std::to_string(meta.cricketCoins));
    setText(m_hints, std::to_string(meta.availableHintCount));
    setText(m_playerLevel, meta.playerLevel);
    // A rank of 0 means there is none yet to show: 0 gives "Rank: NA" and 12 gives "Rank: 12".
    setText(m_playerRank, meta.xpRank != 0 ? "Rank: " + std::to_string(meta.xpRank) : std::string("Rank: NA"));
}

void MainMenuView::PlayerInformation(const data::PlayerMetaData& meta, bool playTutorial, bool isCongratulated,
                                     std::shared_ptr<data::IPlayer> player) {
    auto slidersFromPreferences = [this] {
        if (volumeSlider_sfx) volumeSlider_sfx->setValue(prefs().getFloat(common::AudioManager::SfxVolumeKey));
        if (volumeSlider_music) volumeSlider_music->setValue(prefs().getFloat(common::AudioManager::MusicVolumeKey));
    };
    slidersFromPreferences();
    // Set before the guest branch and setCoins below, since both depend on isGuest() and would
    // otherwise judge by the previous player type.
    playerType_ = meta.playerType;
    player_ = std::move(player);
    applyVolumes();
    setText(m_playerName, meta.displayName);
    if (!isGuest()) {
        slidersFromPreferences();
    } else {
        // A guest's stored volume counts when it is below the slider's maximum and its changed
        // flag is 1; otherwise the slider goes to the maximum. With a maximum of 1, a stored 0.4
        // gives 0.4 if the flag is 1, and 1 if it is 0.
        auto guestSlider = [](engine::Ref<engine::Slider>& slider, std::string_view volumeKey, std::string_view changedKey) {
            if (!slider) return;
            const float max = slider->maxValue();
            const float stored = prefs().getFloat(volumeKey);
            slider->setValue(stored < max && prefs().getInt(changedKey) == 1 ? stored : max);
        };
        guestSlider(volumeSlider_sfx, "GuestSFX_Volume", "SChanged");
        guestSlider(volumeSlider_music, "GuestMusic_Volume", "MChanged");
    }
    setCoins(meta);
    setHud(meta);
    userName_ = meta.displayName;

    // The welcome runs just for a player with none of the three marks: tutorial done,
    // congratulated, match completed.
    if (!playTutorial && !isCongratulated && !prefBool("isMatchCompleted")) {
        // A repeated call replaces the running countdown, so two of them never compete for the
        // same panels.
        common::FunctionTimer::Stop(timer_);
        timer_ = common::FunctionTimer::Create(
            gameObject(), 3.f, {},
            [this](int) {
                setText(m_tutorialDescriptionText, "Welcome to  Stumpwell");
                setActive(m_tutorialImage, true);
            },
            [this] {
                setActive(m_tutorialImage, false);
                setActive(m_tutorialNextPracticePanel, true);
                setActive(m_tutorialHandImage, true);
            },
            true);
    }
}

// Leaves the name, player type and sliders alone, so running it each frame does not pull a slider
// back while it is being dragged. Guest status is the one stored by the last PlayerInformation.
void MainMenuView::PlayerInfoupdate(const data::PlayerMetaData& meta) {
    setCoins(meta);
    setHud(meta);
}

void MainMenuView::FriendsOnlineStatus(int count) {
    setActive(m_friendsOnlineCountObject, count > 0);
    setText(m_friendsOnlineCountText, std::to_string(count));
}

// The first two values are ignored; the text uses the offer alone. A cost of 50 for 3 hints reads
// "Spend 50  Coins To Get 3  Hints". The pop-up stays until Buy or Skip closes it.
void MainMenuView::ShowConfirmation(int, int, int hintcost, int hintcount) {
    setActive(m_confirmationPopup, true);
    setText(m_confirmationText,
            "Spend " + std::to_string(hintcost) + "  Coins To Get " + std::to_string(hintcount) + "  Hints");
}

void MainMenuView::ShowHintConfirmationData(const HintConirmationData& data, const data::PlayerMetaData&) {
    // A failed purchase changes nothing here and starts no match.
    if (!data.succeeded()) return;
    // Lasts until the next PlayerInfoupdate, which rewrites the label from the player data.
    setText(m_coins, std::to_string(data.playertCoins));
    if (links_.onShowMatchMakingSignal) links_.onShowMatchMakingSignal->dispatch(matchmaking::MatchMakingRequestObject{});
}

// Reads the preferences afresh on each run, so a change made by a click handler takes effect on
// the next frame. Since it runs constantly, a step added here must be harmless when repeated.
void MainMenuView::onShowCongratulation() {
    const bool playTutorial = login::TutorialPreference::read(prefs());
    const bool isCongratulated = prefBool("isCongratulated");
    const bool isMatchCompleted = prefBool("isMatchCompleted");
    const bool isDeckTutorial = prefBool("isDeckTutorial");
    const int isPlayChallenge = prefs().getInt("isPlayChallenge");
    // player_ stays null until PlayerInformation has run, so it is tested before its modules are
    // read. Once set, isTutorial_ stays true for the life of the view.
    if (playTutorial && isPlayChallenge == 1 && player_ && !player_->pendingTutorialModules().empty() &&
        isCongratulated && !isGuest()) {
        isTutorial_ = true;
    }
    // DeckshowInMainMenu becomes 1 when the deck is opened from here, which stops the pointer from
    // coming back on the next frame.
    if (playTutorial && isMatchCompleted && !isDeckTutorial && prefs().getInt("DeckshowInMainMenu") != 1) {
        setActive(m_tutorialHandImage, false);
        setActive(m_tutorialNextPracticePanel, false);
        setActive(m_tutorialDeckButton, true);
        setParentActive(m_tutorialDeckButton, true);
        if (m_tutorialModuleHandImage) {
            engine::Transform& hand = m_tutorialModuleHandImage->transform();
            // Moves the hand to the deck button and turns it half a circle, keeping the view's own
            // depth.
            hand.setLocalPosition({404.f, 36.f, transform().localPosition().z});
            hand.setLocalEulerAngles({0.f, 0.f, -180.f});
        }
    }
}

void MainMenuView::hideTutorialPointers() {
    // The module hand is hidden through its parent, so the rest of that frame goes with it.
    setParentActive(m_tutorialModuleHandImage, false);
    setActive(m_tutorialNextPracticePanel, false);
    setActive(m_tutorialHandImage, false);
}

void MainMenuView::onDeckClicked() {
    onMenuOptionSelected.dispatch(CanvasType::Deck, true);
    analytics("click_deck");
    hideTutorialPointers();
    setActive(m_tutorialDeckButton, false);
    setParentActive(m_tutorialDeckButton, false);
    // Compares the text itself, so whatever is not exactly "true" counts as an unfinished deck
    // tutorial. Without this mark, onShowCongratulation would bring back the button hidden just
    // above.
    if (prefs().getString("isDeckTutorial") != "true" && login::TutorialPreference::read(prefs())) {
        prefs().setInt("DeckshowInMainMenu", 1);
    }
}

// The leftover deck pointer is cleared first; a guest then gets the login pop-up in place of the
// tournament screen.
void MainMenuView::onTournamentClicked() {
    if (isTutorial_ && m_tutorialDeckButton && m_tutorialDeckButton->gameObject().activeInHierarchy()) {
        setActive(m_tutorialDeckButton, false);
        setParentActive(m_tutorialDeckButton, false);
    }
    analytics("click_tournaments");
    if (isGuest()) {
        toggleLoginPopup();
        return;
    }
    onMenuOptionSelected.dispatch(CanvasType::Tournment, true);
}

// Unlike Play and Tournament, net practice is open to guests. For them the tutorial panel and hand
// are put away first, as this is the button those point at.
void MainMenuView::onNetPracticeClicked() {
    if (isGuest()) {
        setActive(m_tutorialNextPracticePanel, false);
        setActive(m_tutorialHandImage, false);
    }
    analytics("click_net_practice");
    onMenuOptionSelected.dispatch(CanvasType::NetPractice, false);
}

void MainMenuView::onPlayClicked() {
    analytics("click_challenge");
    if (isGuest()) {
        toggleLoginPopup();
        return;
    }
    onMenuOptionSelected.dispatch(CanvasType::Play, false);
}

// Pressing again while the pop-up is up closes it at once; when it is opened, a routine is started
// that hides it.
void MainMenuView::toggleLoginPopup() {
    if (!m_loginPopUp) return;
    if (m_loginPopUp->activeSelf()) {
        m_loginPopUp->setActive(false);
        return;
    }
    m_loginPopUp->setActive(true);
    startRoutine(hideLoginPopupLater(++loginPopupPress_));
}

engine::Routine MainMenuView::hideLoginPopupLater(int) {
    co_await engine::seconds(3.f);
    setActive(m_loginPopUp, false);
}

// The local save data is wiped on both routes, so the next sign-in does not start from this
// player's files. The panel is requested before the scene is unloaded, because this view belongs
// to that scene.
void MainMenuView::leaveForPanel(bool registerPanel) {
    if (auto* audio = common::AudioManager::instance()) audio->Pause("Mainmenu");
    Utitlity::SaveSystem::Clear();
    Utitlity::SaveSystem::DeleteFilesWithExtension("*.dat");
    if (registerPanel) {
        if (links_.onEnableRegisterPanelSignal) links_.onEnableRegisterPanelSignal->dispatch(true);
    } else if (links_.onEnableLoginPanelSignal) {
        links_.onEnableLoginPanelSignal->dispatch(true);
    }
    if (links_.loadSceneSignal) links_.loadSceneSignal->dispatch(async::SceneType::MainMenu, async::SceneLoadType::Unload);
}

void MainMenuView::onHintSkip() {
    setActive(m_confirmationPopup, false);
    // Set before the request goes out, so a listener that handles the match request already sees
    // that the offer was skipped.
    if (links_.matchInfo) links_.matchInfo->setIsHintSkipClicked(true);
    if (links_.onShowMatchMakingSignal) links_.onShowMatchMakingSignal->dispatch(matchmaking::MatchMakingRequestObject{});
}

void MainMenuView::showMessagePopup() {
    if (!m_messagePopup) return;
    engine::GameObject& popup = *m_messagePopup;
    popup.setActive(true);
    tween::Sequence sequence;
    // Both times count from the start of the sequence: it grows from 0 to 0.25 s, shrinks from 4
    // to 4.25 s and is then switched off. The shrink leaves the scale at 0, from which the next
    // showing grows.
    sequence.insert(0.f, tween::scale(popup, 1.f, 0.25f));
    sequence.insert(4.f, tween::scale(popup, 0.f, 0.25f));
    // The callback holds a checked reference, as the pop-up may be destroyed during the four
    // seconds.
    engine::Ref<engine::GameObject> target(popup);
    sequence.onComplete([target] {
        if (target) target->setActive(false);
    });
}

void MainMenuView::moveDropDown(int which, bool open) {
    const DropDown& drop = dropDowns[static_cast<std::size_t>(which)];
    bool& flag = which == Left ? isLeftActive_ : which == Right ? isRightActive_ : isTopActive_;
    // Changes at the start of the slide, so the flag tells where the panel is heading and not
    // where it is. The flag and the indicator change even if there is no panel to move.
    flag = open;
    if (const auto& indicator = this->*drop.indicator; indicator) {
        indicator->setSprite(common::ResourceProvider::GetResource(open ? kIndicatorDown : kIndicatorUp));
    }
    const auto& panel = this->*drop.panel;
    engine::RectTransform* rect = panel ? panel->rectTransform() : nullptr;
    if (rect == nullptr) return;
    const float to = open ? drop.open : drop.closed;
    // A closed drop-down lies behind the champion button, so its own button takes taps only while it is
    // out: from the start of its opening to the end of its closing.
    const engine::Ref<engine::Button> button = this->*drop.button;
    if (open && button) button->setInteractable(true);
    tween::Tween move = drop.vertical ? tween::anchorPosY(*rect, to, DropSeconds) : tween::anchorPosX(*rect, to, DropSeconds);
    if (!open) {
        move.onComplete([this, which, button] {
            // Read again at the end of the slide: a panel reopened within the half second must
            // keep its button usable.
            const bool out = which == Left ? isLeftActive_ : which == Right ? isRightActive_ : isTopActive_;
            if (!out && button) button->setInteractable(false);
        });
    }
}

// A true argument leaves that drop-down as it is. With isTop alone true, left and right close and
// the champion flag keeps its value.
void MainMenuView::closeAllDropDowns(bool isTop, bool isLeft, bool isRight) {
    if (!isTop && !isLeft && !isRight) isChampActive_ = false;
    if (!isLeft) moveDropDown(Left, false);
    if (!isRight) moveDropDown(Right, false);
    if (!isTop) moveDropDown(Top, false);
}

// Does not set the champion flag; onChampClicked does that after the call.
void MainMenuView::openAllDropDowns(bool isTop, bool isLeft, bool isRight) {
    if (!isLeft) moveDropDown(Left, true);
    if (!isRight) moveDropDown(Right, true);
    if (!isTop) moveDropDown(Top, true);
}

// Follows its own flag, which toggleDropDown does not touch. If a press here opens the three and
// one of them is then closed by its own button, the next press here still closes the rest.
void MainMenuView::onChampClicked() {
    if (isChampActive_) {
        closeAllDropDowns(false, false, false);
        isChampActive_ = false;
    } else {
        openAllDropDowns(false, false, false);
        isChampActive_ = true;
    }
}

void MainMenuView::toggleDropDown(int which) {
    const bool active = which == Left ? isLeftActive_ : which == Right ? isRightActive_ : isTopActive_;
    if (active) {
        moveDropDown(which, false);
        return;
    }
    // Opening one closes the other two, so single toggling leaves at most one out; closing one
    // leaves the others alone.
    moveDropDown(which, true);
    for (int other : {Left, Right, Top}) {
        if (other != which) moveDropDown(other, false);
    }
}

void MainMenuView::showTutorialData() {
    for (const char* item : {"netPractice", "deck", "dailyBonus", "leaderboard", "dailyMissions", "friends",
                             "tournament", "achievement", "campaign", "challange"}) {
        tutorialItems_.emplace_back(item);
    }
    setActive(m_tutorialPopup, true);
    if (!m_TutorialItemContainer || !m_tutorialItemView) return;
    engine::GameObject& container = *m_TutorialItemContainer;
    // Child 0 is the template and survives. Counting down keeps the remaining indexes valid as
    // children vanish: with 4 children it removes 3, 2 and 1, and with none the loop body never
    // runs.
    for (std::size_t i = container.childCount(); i-- > 1;) container.child(i).destroyImmediate();
    for (const std::string& item : tutorialItems_) {
        engine::GameObject& copy = engine::GameObject::instantiate(m_tutorialItemView->gameObject(), &container, false);
        if (auto* entry = copy.getComponent<TutorialItemView>()) {
            entry->Initialize(item, [this](const std::string& name) { onShowClick(name); });
        }
        // Switched on explicitly, so the template itself can stay hidden.
        copy.setActive(true);
    }
    container.setActive(true);
}

void MainMenuView::onShowClick(const std::string& item) { setText(m_tutorialHeaderName, "Play " + item); }

void MainMenuView::LeftArrowClicked() {
    if (!m_tutorialScroll) return;
    // The position is normalized, so a tenth covers more distance the longer the list is.
    m_tutorialScroll->setHorizontalNormalizedPosition(m_tutorialScroll->horizontalNormalizedPosition() + 0.1f);
}

void MainMenuView::RightArrowClicked() {
    if (!m_tutorialScroll) return;
    m_tutorialScroll->setHorizontalNormalizedPosition(m_tutorialScroll->horizontalNormalizedPosition() - 0.1f);
}

// The review and never buttons take the panel away again, each storing RateMe = 1 as it does.
void MainMenuView::onRateMeEnablePanel() { setActive(m_rateMePanel, true); }

void MainMenuView::closeExitPopUp() { setActive(m_exitPanel, false); }

}  // namespace com::tarnwickgames::mainmenu
