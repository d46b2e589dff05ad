/*
 * Connects backend pushes, network changes and module signals to the match model, the turn
 * pipeline and the view's watchdog. onRegister builds the pipeline, subscribes, configures the
 * watchdog, and only then announces that the client is ready. Turn records go to the pipeline,
 * while result pushes update the model first and then raise the completed signal with the end
 * data. Script messages start the match, report the opponent's connection and carry emojis.
 * onRemove ends the subscriptions and clears the shared match and challenge models.
 */
#include "game/v2/GamePlayMediator.h"

#include "common/AudioManager.h"
#include "ioc/Injector.h"
#include "log/Log.h"

namespace com::tarnwickgames::game::v2 {

// The pointer is taken by value so the coroutine keeps the signal alive across the wait. A null
// signal makes it end without dealing.
engine::Routine dealHandLater(std::shared_ptr<InitHandCardsSignal> initHandCards) {
    co_await engine::seconds(2.f);
    if (initHandCards) initHandCards->dispatch();
}

// Bindings fetched with tryGet are optional and may be null, so test them before use, as
// onRegister does for the canvas and replay signals. Those fetched with get are used without a
// check.
void GamePlayMediator::inject(ioc::Injector& in) {
    client_ = in.get<backend::Client>();
    getReadyForGameSignal = in.get<GetReadyForGameSignal>();
    deployCurrentTurnSignal = in.get<DeployCurrentTurnSignal>();
    updateMatchDataSignal = in.tryGet<UpdateMatchDataSignal>();
    updateMatchCardsSignal = in.tryGet<UpdateMatchCardsSignal>();
    setTurnSignal = in.tryGet<SetTurnSignal>();
    initHandCardsSignal = in.get<InitHandCardsSignal>();
    challenge = in.get<matchmaking::IChallenge>();
    matchInfo = in.get<IMatchInfo>();
    player = in.tryGet<data::IPlayer>();
    loadSceneSignal = in.tryGet<async::LoadSceneSignal>();
    inningsDoneSignal = in.tryGet<InningsDoneSignal>();
    turnCompleteSignal = in.get<TurnCompleteSignal>();
    matchCompletedSignal = in.get<MatchCompletedSignal>();
    getLostTurnDataRequestSignal = in.get<GetLostTurnDataRequestSignal>();
    getLostTurnDataResponseSignal = in.get<GetLostTurnDataResponseSignal>();
    nextInningStartSignal = in.get<NextInningStartSignal>();
    getOpponentEmojiSignal = in.get<GetOpponentEmojiSignal>();
    fallBackReadyToDispatch = in.get<main::FallBackReadyToDispatchSignal>();
    matchAbandonedSignal = in.get<MatchAbandonedSignal>();
    uICanvasTypeSignal = in.tryGet<mainmenu::v2::UICanvasTypeSignal>();
    onReplayGameSignal = in.tryGet<main::OnReplayGameSignal>();
}

void GamePlayMediator::onRegister() {
    // Built before any listener joins, because the turn, catch-up and innings handlers forward to
    // it. The challenge must already hold its ids here. The callback lets the pipeline stop turn
    // pushes by itself.
    pipeline_.emplace(TurnPipeline::Parties{matchInfo, deployCurrentTurnSignal, turnCompleteSignal, initHandCardsSignal,
                                            [this] { dropTurnListeners(); }},
                      challenge->challengeId, challenge->playerId);
    auto& pushes = client_->pushes();
    // Each membership is held in a field so it can be left separately. Turn pushes may have to
    // stop while the result pushes are still wanted.
    turnPush_ = pushes.challengeTurnTaken.join([this](const backend::PushMessage& m) { OnChallengeTurnTakenMessage(m); });
    drawnPush_ = pushes.challengeDrawn.join([this](const backend::PushMessage& m) { OnChallengeDrawnMessage(m); });
    lostPush_ = pushes.challengeLost.join([this](const backend::PushMessage& m) { OnChallengeLostMessage(m); });
    wonPush_ = pushes.challengeWon.join([this](const backend::PushMessage& m) { OnChallengeWonMessage(m); });
    scriptPush_ = pushes.scriptMessage.join([this](const backend::PushMessage& m) { OnScriptMessage(m); });
    network_ = common::ApplicationHandler::networkStatusEvent.scoped([this](bool up) { onBackendAvailable(up); });
    nextInnings_ = nextInningStartSignal->scoped([this] { onNextInningsStart(); });
    lostTurn_ = getLostTurnDataResponseSignal->scoped(
        [this](const backend::Document& answer) { onMissingTurnTakenResponse(answer); });
    if (onReplayGameSignal) replay_ = onReplayGameSignal->scoped([this] { onReplayClick(); });
    // Sets the flag that onBackendAvailable passes to the watchdog, which can then tell network
    // changes before the first frame from later ones.
    view().onStarted = [this] { markInitialized(); };

    if (auto* watchdog = view().watchdog.get()) {
        // The watchdog only gets callbacks, so it can ask for a start, a catch-up or a give-up
        // without knowing the signals behind them.
        GamePlayWatchdog::Hooks hooks;
        hooks.askForStart = [this] { getReadyForGameSignal->dispatch(); };
        hooks.showStartSeconds = [this](int s) { view().showStartSeconds(s); };
        hooks.giveUp = [this] { fallBackReadyToDispatch->dispatch(std::string("finishMatch")); };
        hooks.requestCatchUp = [this] { getLostTurnDataRequestSignal->dispatch(); };
        hooks.showPopup = [this](bool shown, const std::string& text) { view().showNetworkStatus(shown, text); };
        hooks.noResult = [this] { matchAbandonedSignal->dispatch(); };
        GamePlayWatchdog::Settings settings;
        // The default goes in as the argument, and whatever the view returns takes its place.
        settings.disconnectSeconds = view().disconnectSeconds(settings.disconnectSeconds);
        watchdog->configure(matchInfo, std::move(hooks), settings);
    } else {
        logging::error("the match flow view has no watchdog; waiting and disconnection are not watched");
    }

    // Dispatched after everything is subscribed, so an answer that comes at once still finds its
    // listeners.
    getReadyForGameSignal->dispatch();
    if (uICanvasTypeSignal) uICanvasTypeSignal->dispatch(mainmenu::v2::CanvasType::All, false);
    // Runs after configure, since the check for an opponent who has not started uses the hooks set
    // there.
    if (auto* watchdog = view().watchdog.get()) watchdog->OpponentNotStartedChek();
}

void GamePlayMediator::onRemove() {
    dropTurnListeners();
    drawnPush_.leave();
    lostPush_.leave();
    wonPush_.leave();
    scriptPush_.leave();
    network_ = {};
    nextInnings_ = {};
    lostTurn_ = {};
    replay_ = {};
    // The callback captures this mediator, so it must not stay on the view after removal.
    view().onStarted = nullptr;
    // The screen is going away: the next match starts from a clean model.
    matchInfo->Clear();
    challenge->Clear();
}

void GamePlayMediator::onReplayClick() {
    matchInfo->Clear();
    challenge->Clear();
}

// Also called for interrupted matches and by the pipeline. Only turn pushes stop, and the result
// and script listeners stay joined.
void GamePlayMediator::dropTurnListeners() { turnPush_.leave(); }

bool GamePlayMediator::isThisChallenge(const backend::PushMessage& push) const {
    // A push without an id becomes an empty string. The second test keeps that from matching a
    // challenge whose own id is empty, so after a cleared id no result is accepted.
    return push.challengeId().value_or("") == challenge->challengeId && !challenge->challengeId.empty();
}

void GamePlayMediator::OnChallengeTurnTakenMessage(const backend::PushMessage& push) {
    if (pipeline_) pipeline_->OnChallengeTurnTakenMessage(push);
}

void GamePlayMediator::onMissingTurnTakenResponse(const backend::Document& answer) {
    if (pipeline_) pipeline_->onMissingTurnTakenResponse(answer);
}

void GamePlayMediator::onNextInningsStart() {
    if (pipeline_) pipeline_->onNextInningsStart();
}

void GamePlayMediator::onBackendAvailable(bool available) {
    if (auto* watchdog = view().watchdog.get()) watchdog->onBackendAvailable(available, m_initialized);
}

// Although const, this changes the shared innings objects. They must be marked done before the two
// scores are read below.
MatchSummaryData GamePlayMediator::matchEndData(const backend::PushMessage& push) const {
    // A match given up or left ends inside an innings that was never marked done: its total still
    // comes from the balls played, so the scorecard and the summary show what the backend counted.
    for (int inning : {1, 2}) {
        if (const auto innings = matchInfo->GetInning(inning)) innings->SetInningsDone();
    }
    // Missing or unreadable script data gives an empty summary instead of failing.
    MatchSummaryData data = MatchSummaryData::fromJson(push.scriptData().view()).value_or(MatchSummaryData{});
    // Names and scores come from the local challenge and model and replace whatever the push held
    // in these two fields.
    data.playerSummary = {challenge->playerName, matchInfo->GetMyScore(challenge->playerId)};
    data.opponentSummary = {challenge->opponentName, matchInfo->GetMyScore(challenge->opponentId)};
    return data;
}

namespace {

// The result's "matchInterrupted": the match model is done at once and, 4 s later, no turn is heard.
bool interrupted(const backend::PushMessage& push) {
    return push.scriptData().getBool("matchInterrupted").value_or(false);
}

}  // namespace

void GamePlayMediator::OnChallengeWonMessage(const backend::PushMessage& push) {
    if (!isThisChallenge(push)) return;
    // Tells the watchdog first, so it learns of the result before any listener reacts to it.
    if (auto* watchdog = view().watchdog.get()) watchdog->resultArrived();
    common::AudioManager::PlaySound("MatchWin");
    // Wins and losses carry their margin under different keys. A missing key counts as 0 runs.
    matchInfo->setWinlossRuns(push.scriptData().getInt("WONBYRUNS").value_or(0));
    matchInfo->setIsMatchInterrupted(interrupted(push));
    if (interrupted(push)) {
        matchInfo->setIsChallengeDone(true);
        dropTurnListeners();
    }
    // The winner and flags are stored before the dispatch, so a listener that reads the model sees
    // the finished result.
    matchInfo->SetWinner(Winner::You);
    matchCompletedSignal->dispatch(matchEndData(push));
}

void GamePlayMediator::OnChallengeLostMessage(const backend::PushMessage& push) {
    if (!isThisChallenge(push)) return;
    if (auto* watchdog = view().watchdog.get()) watchdog->resultArrived();
    common::AudioManager::PlaySound("MatchLost");
    matchInfo->setIsMatchInterrupted(interrupted(push));
    if (interrupted(push)) {
        // An interrupted match is closed in the model before its turn listener is dropped, and no
        // further turn push is handled.
        matchInfo->setIsChallengeDone(true);
        dropTurnListeners();
    }
    matchInfo->setWinlossRuns(push.scriptData().getInt("lostByRuns").value_or(0));
    matchInfo->SetWinner(Winner::Opponent);
    matchCompletedSignal->dispatch(matchEndData(push));
}

void GamePlayMediator::OnChallengeDrawnMessage(const backend::PushMessage& push) {
    if (!isThisChallenge(push)) return;
    if (auto* watchdog = view().watchdog.get()) watchdog->resultArrived();
    matchInfo->SetWinner(Winner::Draw);
    matchCompletedSignal->dispatch(matchEndData(push));
}

void GamePlayMediator::OnScriptMessage(const backend::PushMessage& push) {
    const backend::Document data = push.data();
    // Only a different id is rejected. A message without an id is taken as meant for this match.
    if (const auto id = data.getString("challengeId"); id && *id != challenge->challengeId) return;
    const std::string type = data.getString("type").value_or("");
    auto* watchdog = view().watchdog.get();
    if (type == "disconnected" || type == "connected") {
        // Stored even without a watchdog. There is no return here, so the same message can still
        // pass the extCode check below.
        challenge->opponentDisconnected = type == "disconnected";
        if (watchdog != nullptr) watchdog->connectionStatus(type == "disconnected", data.getString("description").value_or(""));
    }
    if (push.extCode().value_or("") != "JobSelectionMessage") return;
    if (data.getBool("StartMatch").value_or(false)) {
        if (watchdog != nullptr) watchdog->stopTimer();
        // The bowler plays the first card of the innings.
        if (const auto innings = matchInfo->GetCurrentInning(); innings && innings->BowlerId == challenge->playerId) {
            // Set before the deal is announced, so listeners already find the right turn. If there
            // is no current innings, or this player is not its bowler, the flag keeps its value.
            matchInfo->setIsThisMyTurn(true);
        }
        initHandCardsSignal->dispatch();
        // A start message ends here, so a chat flag in the same message is ignored.
        return;
    }
    if (data.getBool("chatMessage").value_or(false)) {
        getOpponentEmojiSignal->dispatch(data.getString("textName").value_or(""));
    }
}

}  // namespace com::tarnwickgames::game::v2
