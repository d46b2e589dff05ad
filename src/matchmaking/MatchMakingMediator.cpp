/*
 * Runs the matchmaking flow from the request to the started challenge and guards it against
 * requests and pushes that arrive at the wrong time. The shared session holds the state: `pending`
 * is set while a request waits for an opponent, and it decides whether a challenge-started push is
 * accepted. An accepted push fills the challenge and match models, is relayed to the other
 * mediators and opens the toss. Failures end in onShowMatchNotFound, which clears the state and
 * offers the way out.
 */
#include "matchmaking/MatchMakingMediator.h"
#include "ioc/Injector.h"

#include "common/GameConstants.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "log/Log.h"

namespace com::tarnwickgames::matchmaking {

using mainmenu::v2::CanvasType;

void MatchMakingMediator::inject(ioc::Injector& in) {
    client_ = in.get<backend::Client>();
    session_ = in.get<MatchMakingSession>();
    challenge_ = in.get<IChallenge>();
    matchInfo_ = in.get<game::v2::IMatchInfo>();
    showMatchMaking_ = in.get<OnShowMatchMakingSignal>();
    startRequest_ = in.get<StartMultiplayerMatchMakingRequestSignal>();
    enableLookingFor_ = in.get<EnableLookingForViewSignal>();
    enableToss_ = in.get<EnableTossSelectionViewSignal>();
    challengeStarted_ = in.get<ChallengeStartedSignal>();
    logout_ = in.get<LogoutSeccessSignal>();
    canvas_ = in.get<mainmenu::v2::UICanvasTypeSignal>();
    fallBackReadyToDispatch_ = in.get<FallBackReadyToDispatchSignal>();
    authentication_ = in.get<login::IAuthenticationInfo>();
    getHandCardsRequest_ = in.get<GetHandCardsRequestSignal>();
    setMatchDataRequest_ = in.get<SetMatchDataRequestSignal>();
    getHandCardsResponse_ = in.get<GetHandCardsResponseSignal>();
    tossSelectionResponse_ = in.get<TossSelectionResponseSignal>();
}

void MatchMakingMediator::onRegister() {
    // The panel has no injector of its own and gets its models and signals here, before the
    // listeners below can call into it.
    MatchMakingView& panel = view();
    panel.challenge = challenge_;
    panel.matchInfo = matchInfo_;
    panel.onShowMatchMaking = showMatchMaking_;
    panel.fallBackReadyToDispatch = fallBackReadyToDispatch_;
    panel.uiCanvasTypeSignal = canvas_;
    panel.session = session_;

    auto& pushes = client_->pushes();
    // Each push handle is kept because onRemove has to leave it; the handlers capture `this` and
    // must not outlive the mediator.
    matchFoundPush_ = pushes.matchFound.join([this](const backend::PushMessage& m) { onMatchFoundMessage(m); });
    matchNotFoundPush_ =
        pushes.matchNotFound.join([this](const backend::PushMessage& m) { onMatchNotFoundMessage(m); });
    challengeStartedPush_ =
        pushes.challengeStarted.join([this](const backend::PushMessage& m) { onChallengeStartedMessage(m); });
    challengeIssuedPush_ =
        pushes.challengeIssued.join([this](const backend::PushMessage& m) { onChallengeIssuedMessage(m); });
    scriptPush_ = pushes.scriptMessage.join([this](const backend::PushMessage& m) { onScriptMessage(m); });
    listenTo<OnShowMatchMakingSignal>(&MatchMakingMediator::onStartMatchMaking);
    listenTo<StartMultiplayerMatchRespsoneSignal>(&MatchMakingMediator::onStartMatchMakingResponse);
    listenTo<GetHandCardsResponseSignal>(&MatchMakingMediator::onDoneMatchMaking);
    listenTo<ShowMatchNotFoundSignal>(&MatchMakingMediator::onShowMatchNotFound);
    listenTo<mainmenu::v2::UICanvasTypeSignal>(&MatchMakingMediator::onCanvas);
}

void MatchMakingMediator::onRemove() {
    // Comes first so that a scene unload can no longer start a request while the rest is taken
    // down.
    dropHeldRequest();
    matchFoundPush_.leave();
    matchNotFoundPush_.leave();
    challengeStartedPush_.leave();
    challengeIssuedPush_.leave();
    scriptPush_.leave();
    session_->pending.reset();
    session_->handingOff = false;
    // Tells LookingForOpponentMediator to drop its challenge-started listener as well.
    logout_->dispatch(true);
}

namespace {

bool gameSceneLoaded() {
    engine::Runtime* runtime = engine::Runtime::currentOrNull();
    return runtime != nullptr && runtime->scenes().sceneByName(common::GameConstants::GamePlayScene) != nullptr;
}

// Play again asks for the next match while the finished one's scene still exists: its unload runs in
// the next frame.
bool gameSceneLeaving() {
    engine::Runtime* runtime = engine::Runtime::currentOrNull();
    return runtime != nullptr && gameSceneLoaded() && runtime->scenes().unloading(common::GameConstants::GamePlayScene);
}

}  // namespace

// Decides between three outcomes. A request is ignored while another one waits or a match is
// starting or running, held back while the finished match's scene is being unloaded, and sent
// otherwise. The unload test has to come before the loaded test, because a scene that is leaving
// still counts as loaded and the request would be dropped.
void MatchMakingMediator::onStartMatchMaking(const MatchMakingRequestObject& request) {
    if (session_->pending) {
        logging::warn("a match request came while another waits for an opponent; ignored");
        return;
    }
    if (!session_->handingOff && gameSceneLeaving()) {
        holdUntilGameSceneUnloaded(request);
        return;
    }
    if (session_->handingOff || gameSceneLoaded()) {
        logging::warn("a match request came while a match is being started or played; ignored");
        return;
    }
    sendRequest(request);
}

// `pending` is set and the looking state shown before the request goes out. An answer that came
// back during the dispatch would then find the state in place, and a refusal would not be covered
// by the looking panel afterwards.
void MatchMakingMediator::sendRequest(const MatchMakingRequestObject& request) {
    session_->pending = request;
    // Unlike `pending`, `last` is not cleared by this mediator when the search ends.
    session_->last = request;
    view().ShowLooking();
    enableLookingFor_->dispatch(true);
    startRequest_->dispatch(request);
}

// Keeps one request at a time: a second call replaces the held request and reuses the listener
// already installed.
void MatchMakingMediator::holdUntilGameSceneUnloaded(const MatchMakingRequestObject& request) {
    heldRequest_ = request;
    if (sceneUnloadedHook_) return;
    engine::SceneManager& scenes = engine::Runtime::current().scenes();
    sceneUnloadedHook_ = scenes.sceneUnloaded.addListener([this](engine::Scene& scene) {
        if (scene.name() != common::GameConstants::GamePlayScene) return;
        // Copied first, because dropHeldRequest clears the member.
        const auto request = heldRequest_;
        dropHeldRequest();
        // The scene is on its way out (it is still listed while this runs); another start meanwhile wins.
        if (!request || session_->pending || session_->handingOff) return;
        sendRequest(*request);
    });
}

// Can be called with nothing held. The runtime may already be gone during shutdown, in which case
// only the local handle is cleared.
void MatchMakingMediator::dropHeldRequest() {
    heldRequest_.reset();
    if (!sceneUnloadedHook_) return;
    if (engine::Runtime* runtime = engine::Runtime::currentOrNull()) runtime->scenes().sceneUnloaded.removeListener(sceneUnloadedHook_);
    sceneUnloadedHook_ = {};
}

void MatchMakingMediator::onStartMatchMakingResponse(const backend::Document& answer) {
    if (answer.getString("Response") == "success") return;
    // Without this the player would wait on a panel whose only exits belong to the not-found panel.
    logging::warn("the match request was refused; offering retry and home");
    onShowMatchNotFound();
}

// The hub being shown again means that no hand-off is under way. Hiding it, or any other canvas,
// changes nothing here.
void MatchMakingMediator::onCanvas(const CanvasType& type, const bool& show) {
    if (type != CanvasType::MainMenu || !show) return;
    session_->handingOff = false;
    session_->hubHidden = false;
}

// Shared end of a search for a refused request, a push without a challenge id, a not-found script
// message and ShowMatchNotFoundSignal. Dispatching the hub canvas also comes back to onCanvas,
// which clears `hubHidden`.
void MatchMakingMediator::onShowMatchNotFound() {
    session_->pending.reset();
    session_->handingOff = false;
    // A hand-off that failed after hiding the hub: home and retry start from the hub again.
    if (session_->hubHidden) canvas_->dispatch(CanvasType::MainMenu, true);
    view().ShowMatchNotFoundPopup();
}

void MatchMakingMediator::onDoneMatchMaking() {
    view().OnShow(false);
    // The versus popup of a campaign match keeps its team names and never times out: the match closes it.
    enableLookingFor_->dispatch(false);
    canvas_->dispatch(CanvasType::MainMenu, false);
}

void MatchMakingMediator::onMatchFoundMessage(const backend::PushMessage&) {}

void MatchMakingMediator::onMatchNotFoundMessage(const backend::PushMessage&) {}

void MatchMakingMediator::onChallengeIssuedMessage(const backend::PushMessage&) {}

void MatchMakingMediator::onChallengeStartedMessage(const backend::PushMessage& message) {
    if (!session_->pending) {
        // The player went home (or the challenge already started): do not pull them into a match.
        logging::warn("a challenge-started push came while no match request waits; ignored");
        return;
    }
    const auto challengeId = message.challengeId();
    if (!challengeId || challengeId->empty()) {
        logging::error("a challenge-started push names no challenge; matchmaking cannot go on");
        onShowMatchNotFound();
        return;
    }
    // Cleared before anything is dispatched, so a repeated push for the same search is ignored by
    // the check above.
    session_->pending.reset();
    const backend::Document data = message.scriptData();
    // Only a push with a target updates these values, and a target of 0 counts as present. With a
    // target of 120 and no "TimeInterval", the campaign target becomes 120 and the turn time stays
    // as it was.
    if (const auto target = data.getInt("target")) {
        // Each value is kept as it was when missing: one absent field must not strand the player.
        if (auto v = data.getString("OpponentEmailId")) challenge_->opponentEmailId = *v;
        if (auto v = data.getString("OpponentProfilePic")) challenge_->opponentProfilePic = *v;
        if (auto v = data.getFloat("TimeInterval")) {
            challenge_->timeInterval = static_cast<float>(*v);
        } else {
            logging::warn("challenge-started push without \"TimeInterval\"; keeping the previous turn time");
        }
        if (auto v = data.getInt("autoDeployCount")) {
            matchInfo_->setAutoCardDeployLimit(*v);
        } else {
            logging::warn("challenge-started push without \"autoDeployCount\"; keeping the previous limit");
        }
        matchInfo_->setCampaignTarget(*target);
    }
    challenge_->challengeId = *challengeId;
    // A new challenge starts with the opponent present, whatever the last match ended with.
    challenge_->opponentDisconnected = false;
    // The models are complete by now, since listeners read them. The relay goes out before the
    // toss opens, so that LookingForOpponentMediator can store the players' ids and names first.
    challengeStarted_->dispatch(message);
    enableToss_->dispatch(true);
}

// Acts only when "MatchNotFound" is present and true and the panel is still looking, so a late
// message cannot put the not-found popup over a later stage.
void MatchMakingMediator::onScriptMessage(const backend::PushMessage& message) {
    if (message.extCode() != "JobSelectionMessage") return;
    const auto notFound = message.data().getBool("MatchNotFound");
    if (!notFound || !*notFound || !view().isLookingForOpponent()) return;
    onShowMatchNotFound();
}

}  // namespace com::tarnwickgames::matchmaking
