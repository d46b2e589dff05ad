/*
 * Connects the hub view with the player data, the match starts and the app-wide signals. Menu
 * presses arrive from the view and either start a match, subject to the hint rule, or go out as a
 * screen signal. Replay and mission signals lead into the same match starts, and the flags in
 * matchInfo remember which kind a replay should repeat. It also keeps the count of online friends
 * current from push messages and sends the player back to login after a long pause. Listeners
 * joined in onRegister are dropped in onRemove.
 */
#include "mainmenu/MainMenuMediator.h"

#include "common/AudioManager.h"
#include "common/GameConstants.h"
#include "common/UIPanelTracker.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/Runtime.h"
#include "log/Log.h"
#include "login/TutorialPreference.h"

namespace com::tarnwickgames::mainmenu {

using v2::CanvasType;

namespace {

engine::Preferences& prefs() { return engine::Runtime::current().preferences(); }

}  // namespace

void MainMenuMediator::inject(ioc::Injector& in) {
    onShowMatchMakingSignal = in.get<matchmaking::OnShowMatchMakingSignal>();
    player = in.get<data::IPlayer>();
    loadSceneSignal = in.get<async::LoadSceneSignal>();
    uICanvcasTypeSignal = in.get<v2::UICanvasTypeSignal>();
    progressValueStatusSignal = in.get<async::ProgressValueStatusSignal>();
    enableSplashSignal = in.get<spalsh::EnableSplashSignal>();
    onEnableLoginPanelSignal = in.get<login::OnEnableLoginPanelSignal>();
    // tryGet allows this binding to be absent, so the pointer handed on to the view may be null.
    onEnableRegisterPanelSignal = in.tryGet<login::OnEnableRegisterPanelSignal>();
    OnupdatePendingTutorialSignal = in.get<OnUpdatePendingTutorialSignal>();
    hintConfirmationRequestSignal = in.get<HintConfirmationRequestSignal>();
    matchInfo = in.get<game::v2::IMatchInfo>();
    // Optional too: without a client, onRegister joins the shared push listeners instead.
    client = in.tryGet<backend::Client>();
}

// Prepares the view first, giving it its signals and the player's data, and only then starts
// listening, so no handler runs against a view that has not been filled.
void MainMenuMediator::onRegister() {
    MainMenuView& v = view();
    v.link({onEnableLoginPanelSignal, onEnableRegisterPanelSignal, loadSceneSignal, hintConfirmationRequestSignal,
            onShowMatchMakingSignal, enableSplashSignal, matchInfo});
    v.Initialize();
    const bool playTutorial = login::TutorialPreference::read(prefs());
    const bool isCongratulated = login::TutorialPreference::parse(prefs().getString("isCongratulated"));
    v.PlayerInformation(player->meta(), playTutorial, isCongratulated, player);

    // The scoped connections live as long as their entries in viewListeners_, so clearing that
    // list is what stops these callbacks, which capture this.
    viewListeners_.push_back(v.onMenuOptionSelected.scoped(
        [this](const CanvasType& option, const bool& valid) { onMenuOptionSelected(option, valid); }));
    viewListeners_.push_back(
        v.internalupdateCompletedTutorial.scoped([this](const std::string& name) { onUpdatependingTutorial(name); }));
    viewListeners_.push_back(v.playerinfoRequest.scoped([this] { OnPlayerInfoRequest(); }));
    viewListeners_.push_back(v.applicationPaused.scoped([this](const bool& paused) { onApplicationPause(paused); }));

    // The stored notice opens once the scene's screens (built after the menu, too) listen.
    viewListeners_.push_back(v.started.scoped([this] { openStoredNotice(); }));
    // Counted before the push listener is joined, so that later presence notices adjust a complete
    // number.
    countOnlineFriends();

    backend::PushListeners& pushes = client ? client->pushes() : backend::PushListeners::shared();
    scriptMessages_ = pushes.scriptMessage.join([this](const backend::PushMessage& m) { onScriptMessage(m); });

    // Guests leave the stored value as it is; it is not reset to 0 for them.
    if (player->meta().playerType != common::GameConstants::GUEST) prefs().setInt("AlreadyLogin", 1);

    listenTo<v2::UICanvasTypeSignal>(&MainMenuMediator::onShow);
    listenTo<HintConfirmationResponseSignal>(&MainMenuMediator::onDataResponse);
    listenTo<main::OnReplayGameSignal>(&MainMenuMediator::onReplayClick);
    listenTo<main::MissionChallenegPlaySignal>(&MainMenuMediator::OnMissionChallengeClicked);
    listenTo<main::RateMeEnableSignal>(&MainMenuMediator::OnRateMeEnable);
    listenTo<main::DisabledExitPopupSignal>(&MainMenuMediator::disabledExitPopup);
    listenTo<OnCompletedModuleTutorialResponseSignal>(&MainMenuMediator::updatePendingTutorialModule);

    UIMediatorFor::onRegister();
}

// Both kinds of connection are released before the base class finishes, so neither the view nor a
// push can call into a removed mediator.
void MainMenuMediator::onRemove() {
    viewListeners_.clear();
    scriptMessages_ = {};
    UIMediatorFor::onRemove();
}

void MainMenuMediator::onViewEnable() {
    UIMediatorFor::onViewEnable();
    view().OnShow(true);
}

void MainMenuMediator::onViewDisable() {
    UIMediatorFor::onViewDisable();
    view().OnShow(false);
}

// Translates a stored notice type into the screen to open, or nothing. Empty text is the ordinary
// case of no notice and passes silently, while unknown or unsuitable names are logged.
std::optional<CanvasType> MainMenuMediator::noticeScreen(const std::string& type) {
    if (type.empty()) return std::nullopt;
    // This name is mapped by hand before the parser sees it, so it opens the Friends screen.
    if (type == "FriendlyChallenge") return CanvasType::FriendChallenge;
    const auto parsed = v2::parseCanvasType(type);
    if (!parsed) {
        logging::warn("stored notice type \"" + type + "\" names no screen; ignored");
        return std::nullopt;
    }
    switch (*parsed) {
        // Not screens: they would hide the menu or open nothing.
        case CanvasType::All:
        case CanvasType::MainMenu:
        case CanvasType::Play:
        case CanvasType::NetPractice:
        case CanvasType::Login:
        case CanvasType::Register:
        case CanvasType::SessionExpired:
        case CanvasType::FriendChellenge:
            logging::warn("stored notice type \"" + type + "\" is not a screen to open; ignored");
            return std::nullopt;
        default:
            return parsed;
    }
}

void MainMenuMediator::openStoredNotice() {
    // The preference stays: the screen that opens clears it.
    if (const auto screen = noticeScreen(prefs().getString("notificationType"))) {
        uICanvcasTypeSignal->dispatch(*screen, true);
    }
}

// Adds to the field's present value without clearing it first, which fits its single call in
// onRegister.
void MainMenuMediator::countOnlineFriends() {
    for (const auto& friendEntry : player->meta().friendsList) {
        if (friendEntry.isOnline) ++FriendsOnlineCount;
    }
    view().FriendsOnlineStatus(FriendsOnlineCount);
}

void MainMenuMediator::OnPlayerInfoRequest() { view().PlayerInfoupdate(player->meta()); }

void MainMenuMediator::onUpdatependingTutorial(const std::string& name) { OnupdatePendingTutorialSignal->dispatch(name); }

// Play and net practice start matches and do not go out as screen signals; every other option is
// passed on for its screen to answer.
void MainMenuMediator::onMenuOptionSelected(const CanvasType& option, const bool& valid) {
    common::AudioManager::PlaySound("ButtonClick");
    // Done before the option is handled, so anything the new screen records with the tracker comes
    // after the reset.
    if (valid) common::UIPanelTracker::ResetTo(instanceId());
    switch (option) {
        case CanvasType::NetPractice: practiceRequest(); break;
        case CanvasType::Play: playRule(); break;
        default: uICanvcasTypeSignal->dispatch(option, true); break;
    }
}

void MainMenuMediator::normalMatch() { onShowMatchMakingSignal->dispatch(matchmaking::MatchMakingRequestObject{}); }

void MainMenuMediator::practiceRequest() {
    matchInfo->setIsNetPracticeClicked(true);
    // The newest start decides what a replay repeats.
    matchInfo->setIsPlayClicked(false);
    matchmaking::MatchMakingRequestObject request;
    request.isNetPractice = true;
    onShowMatchMakingSignal->dispatch(request);
}

// A match needs two hints. With fewer, the player is offered exactly the missing ones at 50 coins
// each: 1 hint and 50 coins brings an offer of one for 50, 0 hints and 100 coins an offer of two
// for 100. With 1 hint and 49 coins nothing opens. Showing an offer neither takes coins nor starts
// the match.
void MainMenuMediator::playRule() {
    // Set even when no match follows, so a later replay comes back to this rule and checks hints
    // and coins afresh.
    matchInfo->setIsPlayClicked(true);
    matchInfo->setIsNetPracticeClicked(false);
    const data::PlayerMetaData meta = player->meta();
    const int hints = meta.availableHintCount;
    const int coins = meta.coins;
    if (hints >= 2) {
        normalMatch();
    } else if (hints == 1 && coins >= 50) {
        hintcost_ = 50;
        hintcount_ = 1;
        view().ShowConfirmation(hints, coins, hintcost_, hintcount_);
    } else if (hints == 0 && coins >= 100) {
        hintcost_ = 100;
        hintcount_ = 2;
        view().ShowConfirmation(hints, coins, hintcost_, hintcount_);
    }
    // Otherwise: too few hints and coins for an offer; the press ends here.
}

// The answer carries new totals, not differences, so they replace the player's values. They are
// stored before meta() is read again, which lets the view show the updated amounts. A failed
// answer leaves everything as it was.
void MainMenuMediator::onDataResponse(const HintConirmationData& data) {
    if (!data.succeeded()) return;
    player->SetPlayerCoins(data.playertCoins);
    player->SetAvailableHintCount(data.hintTokens);
    view().ShowHintConfirmationData(data, player->meta());
}

// The flags are tested in a fixed order, so tournament and campaign count only when both menu
// flags are clear. With no flag set, the replay does nothing.
void MainMenuMediator::onReplayClick() {
    if (matchInfo->IsPlayClicked()) {
        playRule();
    } else if (matchInfo->IsNetPracticeClicked()) {
        practiceRequest();
    } else if (matchInfo->IsTournamentClicked()) {
        matchmaking::MatchMakingRequestObject request;
        request.isCardsRestrict = player->isCardsRetriction();
        request.tournmentId = player->tournamentId();
        onShowMatchMakingSignal->dispatch(request);
    } else if (matchInfo->IsCampaignMatch()) {
        matchmaking::MatchMakingRequestObject request;
        request.campaignMatchId = matchInfo->campaignMatchId();
        onShowMatchMakingSignal->dispatch(request);
    }
}

void MainMenuMediator::onFriendlyChllengeClicked() {
    matchmaking::MatchMakingRequestObject request;
    request.isChallengeFriends = true;
    onShowMatchMakingSignal->dispatch(request);
}

// A mission goes through the same hint rule and is marked as Play, so replaying it repeats an
// ordinary match.
void MainMenuMediator::OnMissionChallengeClicked() { playRule(); }

void MainMenuMediator::OnRateMeEnable() { view().onRateMeEnablePanel(); }

void MainMenuMediator::disabledExitPopup() { view().closeExitPopUp(); }

// The flag is ignored: the signal's arrival alone brings up the congratulation.
void MainMenuMediator::updatePendingTutorialModule(const bool&) { view().onShowCongratulation(); }

// Any screen signal closes the drop-downs. All then hides the view and its canvas whatever the
// flag says, MainMenu shows or hides the view by the flag, and other types leave the hub as it is.
void MainMenuMediator::onShow(const CanvasType& type, const bool& enable) {
    MainMenuView& v = view();
    v.closeAllDropDowns(false, false, false);
    engine::GameObject* canvas = v.m_menuCanvas.get();
    if (type == CanvasType::All) {
        v.OnShow(false);
        if (canvas) canvas->setActive(false);
    } else if (type == CanvasType::MainMenu) {
        v.OnShow(enable);
        // A previous All switched the canvas off, and the view could not be seen until it is on
        // again.
        if (canvas && !canvas->activeSelf()) canvas->setActive(true);
    }
}

void MainMenuMediator::onScriptMessage(const backend::PushMessage& message) {
    const backend::Document data = message.data();
    // Other script messages come through the same listener; a missing "FriendStatus" counts as
    // false and is dropped here.
    if (!data.getBool("FriendStatus").value_or(false)) return;
    const auto online = data.getBool("isOnline");
    // An absent value is kept apart from false, since treating it as offline would wrongly lower
    // the count.
    if (!online) {
        logging::warn("presence notice without \"isOnline\"; ignored");
        return;
    }
    FriendsOnlineCount += *online ? 1 : -1;
    // More offline than online notices (a friend counted offline twice) must not go below none.
    if (FriendsOnlineCount < 0) FriendsOnlineCount = 0;
    view().FriendsOnlineStatus(FriendsOnlineCount);
}

// Measures the time between a pause and the return. Being away for ReloginSeconds or longer
// unloads the menu and leads to login; a shorter absence changes nothing on screen.
void MainMenuMediator::onApplicationPause(const bool& paused) {
    const auto now = engine::Runtime::current().time().now();
    if (paused) {
        lastMinizeTime = now;
        return;
    }
    // A return without a recorded pause is no absence.
    if (!lastMinizeTime) return;
    minimizedSeconds = std::chrono::duration<double>(now - *lastMinizeTime).count();
    // Cleared before the check, so a second return without a new pause is not measured from the
    // old time.
    lastMinizeTime.reset();
    if (minimizedSeconds < ReloginSeconds) return;
    prefs().setInt("ReLogin", 1);
    loadSceneSignal->dispatch(async::SceneType::MainMenu, async::SceneLoadType::Unload);
    onEnableLoginPanelSignal->dispatch(true);
    // Progress goes back to zero before the splash appears, so the loader does not open with an
    // earlier value.
    progressValueStatusSignal->dispatch(0.f);
    enableSplashSignal->dispatch(spalsh::SplashType::SplashLoader, true);
}

}  // namespace com::tarnwickgames::mainmenu
