/*
 * Connects the batting-or-bowling panel to the matchmaking signals and the backend's script
 * pushes. A toss answer opens the panel and starts a countdown, which ends in a click, an
 * automatic choice, a lost connection or the job push. The job push shows the winner's job, and
 * only after that popup closes is the push data passed on for the match set-up. The hand-cards
 * response then loads the game scene. The opponent's toss message can arrive before the toss
 * answer, so it is kept in the player model and in a flag until the next challenge starts.
 */
#include "matchmaking/BatBowlSelectionMediator.h"
#include "ioc/Injector.h"

#include "common/AnalyticsFunctions.h"
#include "engine/Preferences.h"
#include "engine/Runtime.h"
#include "log/Log.h"
#include "mainmenu/HintObject.h"
#include "matchmaking/MatchMakingService.h"
#include "matchmaking/NetworkStatus.h"

namespace com::tarnwickgames::matchmaking {

void BatBowlSelectionMediator::inject(ioc::Injector& in) {
    client_ = in.get<backend::Client>();
    jobSelection_ = in.get<JobSelectionSignal>();
    setMatchData_ = in.get<SetMatchDataRequestSignal>();
    // This is the one dependency fetched with tryGet, so onDoneMatchMaking tests it for null
    // before use.
    loadScene_ = in.tryGet<async::LoadSceneSignal>();
    authentication_ = in.get<login::IAuthenticationInfo>();
    player_ = in.get<data::IPlayer>();
    challenge_ = in.get<IChallenge>();
    matchInfo_ = in.get<game::v2::IMatchInfo>();
    random_ = in.get<MatchMakingRandom>();
    canvas_ = in.get<mainmenu::v2::UICanvasTypeSignal>();
    session_ = in.get<MatchMakingSession>();
}

void BatBowlSelectionMediator::onRegister() {
    view().Initialize();
    view().ShowPlayerName(authentication_->displayName);
    view().player = player_;
    clickListener_ = view().onTossSelectionSignal.addListener([this](const std::string& s) { onTossSelectionClicked(s); });
    // The callbacks capture this, so leave() must end this membership and the click listener
    // before the mediator goes away.
    scriptPush_ = client_->pushes().scriptMessage.join([this](const backend::PushMessage& m) { onScriptMessageArrived(m); });
    listenTo<EnableBatBowlSelectionViewSignal>(&BatBowlSelectionMediator::onTossSelectionEnable);
    listenTo<TossSelectionResponseSignal>(&BatBowlSelectionMediator::onTossSelectionResponse);
    listenTo<JobSelectionResponseSignal>(&BatBowlSelectionMediator::onJobSelectionResponse);
    listenTo<GetHandCardsResponseSignal>(&BatBowlSelectionMediator::onDoneMatchMaking);
    listenTo<ChallengeStartedSignal>(&BatBowlSelectionMediator::onChallengeStarted);
    listenTo<LogoutSeccessSignal>(&BatBowlSelectionMediator::OnLogout);
}

void BatBowlSelectionMediator::onRemove() { leave(); }

void BatBowlSelectionMediator::OnLogout(bool removed) {
    if (removed) leave();
}

// Logout and removal both come here, so it can run twice for one registration; clearing the
// listener id keeps the second pass from reusing the old one.
void BatBowlSelectionMediator::leave() {
    stopCountdown();
    scriptPush_.leave();
    view().onTossSelectionSignal.removeListener(clickListener_);
    clickListener_ = {};
}

void BatBowlSelectionMediator::stopCountdown() {
    common::FunctionTimer::Stop(timer_);
    timer_ = {};
}

// Called both on the job response and on the job push, so the hub is hidden whichever arrives
// first, and again harmlessly by the other.
void BatBowlSelectionMediator::hideHub() {
    canvas_->dispatch(mainmenu::v2::CanvasType::MainMenu, false);
    session_->hubHidden = true;
}

void BatBowlSelectionMediator::onTossSelectionEnable(bool show) { view().OnShow(show); }

// Without this reset, the next toss answer would show the previous opponent's message in place of
// its own.
void BatBowlSelectionMediator::onChallengeStarted(const backend::PushMessage&) {
    isOpponenetSelect_ = false;
    player_->setOpponentSelectedmesg("");
    stopCountdown();
}

void BatBowlSelectionMediator::onTossSelectionResponse(const std::string& playerId, const std::optional<bool>&,
                                                       const std::string& message) {
    playerid_ = playerId;
    // Once a push has marked the opponent as disconnected, a toss answer changes nothing on the
    // view and starts no countdown.
    if (challenge_->opponentDisconnected) return;
    view().setTimerText("");
    // A message pushed earlier by the opponent's choice takes precedence over the one in this
    // answer.
    view().ShowToosResult(isOpponenetSelect_ ? player_->opponentSelectedmesg() : message);
    // An answer without a player id still shows its message, but opens no panel and leaves a
    // running countdown alone.
    if (playerId.empty()) return;

    view().OnShow(true);
    // For example, if both ids are "p1", this player won: the preference becomes 1, the text
    // starts at "5" and the two buttons show. With any other id the preference is 0, the text
    // starts at "10" and the waiting panel shows.
    const bool winner = authentication_->playerId == playerId;
    const float seconds = winner ? WinnerSeconds : LoserSeconds;
    if (auto* runtime = engine::Runtime::currentOrNull()) {
        runtime->preferences().setInt(std::string(MatchMakingService::IsWinnerKey), winner ? 1 : 0);
    }
    view().setTimerText(std::to_string(static_cast<int>(seconds)));
    // Picked before the countdown starts, so the final callback needs only the signal and this
    // string and does not touch the mediator. The loser's countdown ends in a choice as well, but
    // at 10 seconds against the winner's 5.
    const std::string automatic = random_->pick("batting", "bowling");
    // A second toss answer replaces the countdown; an orphaned one would choose after the player did.
    stopCountdown();
    timer_ = common::FunctionTimer::Create(
        view().gameObject(), seconds,
        [this] {
            // Going offline stops the timer and empties its text, so no automatic choice follows,
            // even if the connection comes back.
            if (isDeviceOnline()) return;
            stopCountdown();
            view().setTimerText("");
        },
        [this](int left) { view().setTimerText(std::to_string(left)); },
        [signal = jobSelection_, automatic] { signal->dispatch(automatic); });
    view().LostToss(!winner);
}

void BatBowlSelectionMediator::onTossSelectionClicked(const std::string& selection) {
    // The countdown must stop before the choice is sent, or the automatic one could follow it with
    // a different job.
    stopCountdown();
    jobSelection_->dispatch(selection);
}

void BatBowlSelectionMediator::onJobSelectionResponse(const std::string& playerId, const std::string&,
                                                      const std::string&) {
    // A player id means the choice was accepted. An empty one only records the failure and leaves
    // the panel as it is.
    if (!playerId.empty()) {
        hideHub();
        view().OnShow(false);
        return;
    }
    common::AnalyticsFunctions::TriggerAnalyticsEvent("response_select_job_failure", "username",
                                                      authentication_->displayName);
}

void BatBowlSelectionMediator::onScriptMessageArrived(const backend::PushMessage& message) {
    const backend::Document data = message.data();
    // Tested ahead of the extension code because this message is recognised by its type field
    // alone.
    if (data.getString("type") == "disconnected" && !isDeviceOnline()) {
        challenge_->opponentDisconnected = true;
        return;
    }
    if (message.extCode() != "JobSelectionMessage") return;
    logging::info("JJobSelectionMessage: " + data.json());
    if (data.getBool("TossSelection") == true) {
        logging::info("TosSelectionMessage: " + data.getString("TossMessage").value_or(""));
        // The flag and the stored text outlast this push: a toss answer arriving later shows the
        // same text again instead of its own message.
        isOpponenetSelect_ = true;
        player_->setOpponentSelectedmesg(data.getString("TossMessage").value_or(""));
        view().ShowToosResult(player_->opponentSelectedmesg());
        return;
    }
    if (data.getBool("JobSelectionMessage") != true) return;
    logging::info("JobSelectionMessage: " + data.getString("winnerJob").value_or(""));
    common::AnalyticsFunctions::TriggerAnalyticsEvent("click_select_job", "username", authentication_->displayName);
    // The job is settled now, so a countdown still running on either side must not send another
    // choice.
    stopCountdown();
    view().setTimerText("");
    hideHub();
    session_->handingOff = true;
    // The document is captured by value because the popup stays up for two seconds, long after
    // this handler and its message reference have gone.
    view().playJob(data.getString("winnerJob").value_or(""), [this, data] { afterJobShown(data); });
}

void BatBowlSelectionMediator::afterJobShown(const backend::Document& data) {
    setMatchData_->dispatch(data);
    common::AnalyticsFunctions::TriggerAnalyticsEvent("response_select_job_success", "username",
                                                      authentication_->displayName);
    // The hint is optional; without it matchInfo_ keeps the hint values it already had.
    if (const auto details = data.getDocument("hintDetails")) {
        const auto hint = mainmenu::HintObject::fromDocument(*details);
        matchInfo_->setInitialHint(hint.hint);
        matchInfo_->setInitialHintCard(hint.hintCard);
    }
}

void BatBowlSelectionMediator::onDoneMatchMaking() {
    // The panel is hidden before the loader is tested, so it closes even when no scene can be
    // loaded.
    view().OnShow(false);
    if (loadScene_ == nullptr) {
        logging::error("no scene loader to load the game scene");
        return;
    }
    loadScene_->dispatch(async::SceneType::Game, async::SceneLoadType::LoadAdditive);
}

}  // namespace com::tarnwickgames::matchmaking
