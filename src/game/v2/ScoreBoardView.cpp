/*
 * Runs the scorecard from a finished innings to leaving the match scene. The mediator calls
 * configure and Init, then SetInningsScoreBoard with each innings-done signal, followed by
 * SetInningsDone for a break or SetMatchDone for the result. Rows are added when the panel has
 * slid in, so addRows can run later than the calls that follow it and asks matchDone() afresh.
 * SetMatchDone keeps the data that onContinueClick passes to the summary, whose buttons come back
 * to onHomeClicked and onReplayClick. Callbacks that end a wait or the slide-in do nothing once
 * the view's game object is gone.
 */
#include "game/v2/ScoreBoardView.h"

#include <algorithm>
#include <cmath>

#include "common/AnalyticsFunctions.h"
#include "common/AttributionFunctions.h"
#include "common/AudioManager.h"
#include "common/ShellWidgets.h"
#include "engine/Preferences.h"
#include "engine/ReferenceMap.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "log/Log.h"
#include "login/TutorialPreference.h"
#include "tween/Tweens.h"

namespace com::tarnwickgames::game::v2 {

namespace {

// The note of why a match ended early: its size, and the least it shrinks to on one line.
constexpr int kNoteSize = 26;
constexpr int kSmallestNote = 16;

using mainmenu::v2::CanvasType;

// Attribution tokens of the match kinds.
constexpr const char* kFriendChallengeToken = "fc7m2q";
constexpr const char* kTournamentToken = "tm4k8d";
constexpr const char* kNetPracticeToken = "np3x6w";
constexpr const char* kOtherMatchToken = "om5r9j";

constexpr float kPanelInSeconds = 0.25f;
constexpr float kPanelOutSeconds = 0.35f;
constexpr float kPopupTweenSeconds = 0.25f;
constexpr float kPopupShrinkAt = 4.f;
constexpr float kRowHeight = 48.f;
constexpr int kTitleSize = 40;
constexpr int kInningsNameSize = 28;
constexpr engine::Color kUnavailableButton{0.3f, 0.33f, 0.36f, 1.f};

void setText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (auto* t = text.get()) t->setText(value);
}

// Names of any length: the text shrinks from `largest` until it fits its box.
void fitText(const engine::Ref<engine::Text>& text, const std::string& value, int largest) {
    if (auto* t = text.get()) common::shellui::setFittingText(*t, value, largest);
}

template <class C>
void show(const engine::Ref<C>& component, bool shown) {
    if (auto* c = component.get()) c->gameObject().setActive(shown);
}

void show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (auto* o = object.get()) o->setActive(shown);
}

// "true" in any letter case; anything else (absent included) is false.
bool isTrue(const std::string& text) {
    // Works on a copy, and lowers each char as unsigned char because std::tolower is undefined for
    // most negative values. "TRUE" and "True" both pass, " true" does not.
    std::string lower = text;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower == "true";
}

// Null when no runtime is current; callers test for it and skip their preference steps.
engine::Preferences* preferences() {
    auto* runtime = engine::Runtime::currentOrNull();
    return runtime != nullptr ? &runtime->preferences() : nullptr;
}

void menuMusic() {
    if (auto* audio = common::AudioManager::instance()) {
        audio->Play("ButtonClick");
        audio->UnPause("Mainmenu");
        audio->Play("Mainmenu");
        audio->Pause("Gameplay");
    }
}

}  // namespace

void ScoreBoardView::onEnable() {
    const auto add = [this](const engine::Ref<engine::Button>& button, void (ScoreBoardView::*action)()) {
        if (auto* b = button.get()) listeners_.emplace_back(button, b->onClick.addListener([this, action] { (this->*action)(); }));
    };
    add(m_continueButton, &ScoreBoardView::onContinueClick);
    add(m_sendFriendRequestBtn, &ScoreBoardView::OnClickFriendRequestClicked);
}

void ScoreBoardView::onDisable() {
    for (auto& [button, id] : listeners_) {
        if (auto* b = button.get()) b->onClick.removeListener(id);
    }
    // Emptied so that the next enable starts a fresh list and no old id is removed twice.
    listeners_.clear();
}

bool ScoreBoardView::matchDone() const { return parties_.matchInfo && parties_.matchInfo->isChallengeDone(); }

// The names come in batting order, and firstBat says whether the first is the player's, so the
// title can start with the player. If A plays and B bats first, Init("B", "A", false) gives "A Vs
// B" while the first column is headed "B's Innings".
void ScoreBoardView::Init(const std::string& firstName, const std::string& secondName, bool firstBat) {
    if (parties_.matchInfo) parties_.matchInfo->setAutoCardDeployCount(0);
    userName = firstName;
    secondPlayer = secondName;
    // Campaign names come from the challenge record, which addRows writes once the panel is in.
    if (parties_.matchInfo && parties_.matchInfo->IsCampaignMatch()) return;
    fitText(m_firstInningsPlayerText, firstName + "'s Innings", kInningsNameSize);
    fitText(m_secondInningsPlayerText, secondName + "'s Innings", kInningsNameSize);
    fitText(m_titleText, firstBat ? firstName + " Vs " + secondName : secondName + " Vs " + firstName, kTitleSize);
}

// Brings the panel to x 0 and then runs the follow-up. Without a panel or its rect there is
// nothing to animate, and the follow-up runs at once, so the totals are still written.
void ScoreBoardView::slidePanelIn(std::function<void()> then) {
    engine::GameObject* panel = m_panel.get();
    if (panel == nullptr) {
        if (then) then();
        return;
    }
    // The event is sent only when the panel was inactive, so a second table handed to an open
    // panel is not counted as another load.
    if (!panel->activeSelf()) {
        panel->setActive(true);
        common::AnalyticsFunctions::TriggerAnalyticsEvent("load_match_scorecard_scene", "username", parties_.ownName);
    }
    // A slide-out from the innings break may still be running; left alone, it would pull the panel
    // off again and switch it off at its end.
    tween::killAll(*panel);
    auto* rect = panel->rectTransform();
    if (rect == nullptr) {
        if (then) then();
        return;
    }
    tween::anchorPosX(*rect, 0.f, kPanelInSeconds).onComplete(std::move(then));
}

void ScoreBoardView::SetInningsScoreBoard(const std::shared_ptr<InningsInfo>& innings, int overs) {
    if (!innings) {
        logging::error("scorecard: no innings to show");
        return;
    }
    if (matchDone()) show(m_waitTimerText, false);
    // Held weakly: an innings released while the panel slides is simply not listed, and the slide
    // does not keep it alive.
    std::weak_ptr<InningsInfo> shown = innings;
    engine::Ref<engine::GameObject> self(&gameObject());
    slidePanelIn([this, self, shown, overs] {
        if (!self) return;
        if (auto inningsInfo = shown.lock()) addRows(*inningsInfo, overs);
    });
}

// Adds the missing ball rows of an innings to its column, then writes the totals, even when no row
// could be built. In a campaign match the names and totals from the challenge record then replace
// what was written before.
void ScoreBoardView::addRows(const InningsInfo& innings, int overs) {
    ScoreCardItem* original = m_scoreCardItemTemplate.get();
    engine::GameObject* parent = innings.IsFirstInning() ? m_firstInningsBoardRect.get() : m_secondInningsBoardRect.get();
    int wickets = 0;
    if (original != nullptr && parent != nullptr) {
        // A negative overs becomes 0 before the cast to an unsigned type, where it would turn
        // huge. With overs 2 and three overs recorded, two are listed.
        const std::size_t played = std::min(static_cast<std::size_t>(std::max(overs, 0)), innings.overs.size());
        // An innings handed over again (the match ended during the break) gets only its new balls.
        std::size_t& listed = innings.IsFirstInning() ? listedBalls_[0] : listedBalls_[1];
        // Counts the balls across all overs of this call. If 6 were listed earlier and 8 are here
        // now, numbers 0 to 5 are skipped and 6 and 7 get rows, leaving listed at 8.
        std::size_t ballNumber = 0;
        for (std::size_t over = 0; over < played; ++over) {
            for (const BallInfo& ball : innings.overs[over].Balls()) {
                // Counted before the skip, so the wickets in the total include balls listed by an
                // earlier call.
                if (ball.isWicket()) ++wickets;
                if (ballNumber++ < listed) continue;
                ++listed;
                const std::size_t index = parent->childCount();
                engine::GameObject& row = engine::GameObject::instantiate(original->gameObject(), parent, false);
                row.setName("ScoreCardRow" + std::to_string(index + 1));
                auto* item = row.getComponent<ScoreCardItem>();
                if (item == nullptr) continue;
                item->SetView(ball.batCard, ball.bowlCard, ball.isWicket() ? "OUT" : std::to_string(ball.run), *parent);
                if (auto* rect = row.rectTransform()) {
                    // The first row sits at 120 and each next one 48 lower: index 3 gives 120 -
                    // 144 = -24.
                    rect->setAnchoredPosition({0.f, 120.f - kRowHeight * static_cast<float>(index)});
                }
            }
        }
    } else {
        logging::error("scorecard: no row template or row container; the balls are not listed");
    }
    // Asked now and not when the innings was handed over: SetMatchDone may have blanked the target
    // during the slide, and a finished match must not get it back.
    const bool done = matchDone();
    if (innings.IsFirstInning()) {
        setText(m_firstInningsTotalText, std::to_string(innings.TotalScore) + "/" + std::to_string(wickets));
        if (!done) setText(m_targetText, secondPlayer + " needs " + std::to_string(innings.Target) + " runs to win");
    } else {
        setText(m_secondInningsTotalText, std::to_string(innings.TotalScore) + "/" + std::to_string(wickets));
    }
    if (!parties_.matchInfo || !parties_.matchInfo->IsCampaignMatch() || !parties_.challengeInfo) return;
    const gamemodels::IChallengeInfo& record = *parties_.challengeInfo;
    setText(campaignOpponentScoreText, record.OpponentName() + " scored " + std::to_string(record.OpponentScore()) + "/" +
                                           std::to_string(record.OpponentOvers()));
    const std::string player = record.PlayerName(), opponent = record.OpponentName();
    const std::string playerTotal = std::to_string(record.PlayerScore()) + "/" + std::to_string(record.PlayerWickets());
    const std::string opponentTotal =
        std::to_string(record.OpponentScore()) + "/" + std::to_string(record.OpponentWickets());
    // When defending, the player has the first column and the opponent the second; otherwise it is
    // the other way round. Title, names and totals have to switch together.
    const bool defend = parties_.matchInfo->IsCampaignDefend();
    fitText(m_firstInningsPlayerText, (defend ? player : opponent) + "'s Innings", kInningsNameSize);
    fitText(m_secondInningsPlayerText, (defend ? opponent : player) + "'s Innings", kInningsNameSize);
    fitText(m_titleText, defend ? player + " Vs " + opponent : opponent + " Vs " + player, kTitleSize);
    setText(m_firstInningsTotalText, defend ? playerTotal : opponentTotal);
    setText(m_secondInningsTotalText, defend ? opponentTotal : playerTotal);
}

// Lists the rows in child order, which is the order they were added; 1 picks the first innings and
// any other number the second.
std::vector<ScoreCardItem*> ScoreBoardView::rows(int innings) const {
    std::vector<ScoreCardItem*> out;
    engine::GameObject* parent = innings == 1 ? m_firstInningsBoardRect.get() : m_secondInningsBoardRect.get();
    if (parent == nullptr) return out;
    for (std::size_t i = 0; i < parent->childCount(); ++i) {
        if (auto* item = parent->child(i).getComponent<ScoreCardItem>()) out.push_back(item);
    }
    return out;
}

// Starts the break: a countdown on the open panel, then the next innings' signal and the
// slide-out. The panel is left in place if the match has ended meanwhile.
void ScoreBoardView::SetInningsDone() {
    show(m_continueButton, false);
    show(m_waitTimerText, true);
    breakRunning_ = true;
    engine::Ref<engine::GameObject> self(&gameObject());
    Wait(
        InningsBreakSeconds,
        [this, self] {
            if (!self) return;
            breakRunning_ = false;
            show(m_waitTimerText, false);
            // The match ended during the break: this panel now shows the result and keeps it.
            if (matchDone()) return;
            // Sent before the panel checks, so the signal goes out even without a panel to slide
            // away.
            if (parties_.nextInningStartSignal) parties_.nextInningStartSignal->dispatch();
            engine::GameObject* panel = m_panel.get();
            if (panel == nullptr || panel->rectTransform() == nullptr) return;
            engine::Ref<engine::GameObject> closing(panel);
            tween::anchorPosX(*panel->rectTransform(), HiddenX, kPanelOutSeconds).onComplete([closing] {
                if (auto* p = closing.get()) p->setActive(false);
            });
        },
        [this](int secondsLeft) {
            if (matchDone()) {
                show(m_waitTimerText, false);
                return;
            }
            setText(m_waitTimerText, "Second Innings Start In : " + std::to_string(secondsLeft));
        });
}

// Shows the result and keeps the summary data for onContinueClick. A campaign match goes straight
// on to the summary; others wait ResultSeconds before the continue button appears.
void ScoreBoardView::SetMatchDone(const std::string& result, const MatchSummaryData& data) {
    sData = data;
    setText(m_resultText, result);
    // Kept as a member because the summary shows the same note later; without match information it
    // is empty.
    resultNote_ = parties_.matchInfo ? data.interruptionNote(parties_.matchInfo->winner()) : std::string();
    // Why the match ended early keeps to its one line under the result.
    if (engine::Text* note = m_resultNoteText.get()) common::shellui::setFittingText(*note, resultNote_, kNoteSize, kSmallestNote);
    setText(m_targetText, " ");
    if (parties_.matchInfo && parties_.matchInfo->IsCampaignMatch()) {
        onContinueClick();
        return;
    }
    Wait(ResultSeconds, [this, self = engine::Ref<engine::GameObject>(&gameObject())] {
        if (!self) return;
        show(m_continueButton, true);
        if (parties_.sendFriendRequestBtnEnableButtonSignal) parties_.sendFriendRequestBtnEnableButtonSignal->dispatch();
    });
}

void ScoreBoardView::Wait(float seconds, std::function<void()> done, std::function<void(int)> tick) {
    startRoutine(waitRoutine(seconds, std::move(done), std::move(tick)));
}

// Calls tick once a frame with the whole seconds left, then done once. The parameters are taken by
// value because the coroutine outlives the call that started it. Time is read from the clock and
// not summed per frame: with 5 seconds and 1.2 gone, tick gets floor(3.8) = 3; in the last second
// it gets 0.
engine::Routine ScoreBoardView::waitRoutine(float seconds, std::function<void()> done, std::function<void(int)> tick) {
    const double started = runtime().time().realtimeSinceStartup();
    // Yields before the first check, so even a wait of 0 seconds ends on a later frame and not
    // inside the caller.
    co_await engine::nextFrame();
    while (true) {
        const double elapsed = runtime().time().realtimeSinceStartup() - started;
        if (elapsed >= seconds) break;
        if (tick) tick(static_cast<int>(std::floor(seconds - elapsed)));
        co_await engine::nextFrame();
    }
    if (done) done();
}

void ScoreBoardView::setReplayAvailable(bool available) {
    engine::Button* replay = m_replayButton.get();
    if (replay == nullptr) return;
    replay->setInteractable(available);
    // A button that cannot be pressed looks it, so a press that does nothing surprises no one.
    if (auto* face = replay->gameObject().getComponent<engine::Image>()) {
        face->setColor(available ? common::shellui::kButton : kUnavailableButton);
    }
}

// Moves from the scorecard to the summary: labels its buttons for the kind of match, applies the
// rewarded card levels and opens it. It is the continue button's action and is also called by
// SetMatchDone in a campaign match.
void ScoreBoardView::onContinueClick() {
    if (parties_.disabledExitPopupSignal) parties_.disabledExitPopupSignal->dispatch();
    engine::Preferences* prefs = preferences();
    if (prefs != nullptr) login::TutorialPreference::markDone(*prefs);
    common::AudioManager::PlaySound("ButtonClick");
    setText(playAgainText, "Play Again");
    setReplayAvailable(true);
    SetAddFriendButtonShown(true);

    IMatchInfo* match = parties_.matchInfo.get();
    if (match != nullptr) {
        // The first kind that matches decides, so the order counts when more than one flag is set.
        // The defaults above stay unless a branch changes them: a tournament keeps "Play Again"
        // and the add-friend button. A campaign match sends no attribution event.
        if (match->isFriendChallengeMatch()) {
            SetAddFriendButtonShown(false);
            setText(HomeButtonText, "Home");
            setText(playAgainText, "Friends");
            common::AttributionFunctions::TriggerAttributionEvent(kFriendChallengeToken);
        } else if (match->IsCampaignMatch()) {
            SetAddFriendButtonShown(false);
            setText(HomeButtonText, "Campaign");
        } else if (match->IsTournamentClicked()) {
            setText(HomeButtonText, "Tournaments");
            common::AttributionFunctions::TriggerAttributionEvent(kTournamentToken);
        } else if (match->IsNetPracticeClicked()) {
            SetAddFriendButtonShown(false);
            setText(HomeButtonText, "Home");
            common::AttributionFunctions::TriggerAttributionEvent(kNetPracticeToken);
        } else {
            setText(HomeButtonText, "Home");
            common::AttributionFunctions::TriggerAttributionEvent(kOtherMatchToken);
        }
    }
    show(campaignOpponentScoreText, false);
    // After the first completed match the play-again button is off once, for the menu's tutorial prompts.
    if (prefs != nullptr && !isTrue(prefs->getString("isMatchCompleted"))) {
        // Has to follow the setReplayAvailable(true) above, which would undo it. A missing
        // preference counts as not completed; with no preferences at all the button stays on.
        setReplayAvailable(false);
        prefs->setString("isMatchCompleted", "true");
    }

    // Each rewarded card passes its level name to the cards of the same name in both lists of
    // Oldplayer, and to player as well. An empty reward changes nothing.
    for (const CardDetails& card : sData.reward.cardDetails) {
        if (parties_.Oldplayer) {
            for (auto* list : {&parties_.Oldplayer->TotalCards(), &parties_.Oldplayer->AllCards()}) {
                for (auto& owned : *list) {
                    if (owned && owned->Name == card.name) owned->LevelName = card.levelName;
                }
            }
        }
        if (parties_.player) parties_.player->UpdateCardFromDeck({card.name}, card.levelName);
    }

    MatchSummaryView* summary = summaryView.get();
    if (summary == nullptr) {
        logging::error("scorecard: no match summary to open");
        return;
    }
    // The summary keeps these actions and is a separate object on the canvas, so each checks that
    // this view still exists.
    engine::Ref<engine::GameObject> self(&gameObject());
    summary->Initialize(
        sData,
        [this, self] {
            if (self) onHomeClicked();
        },
        [this, self] {
            if (self) onReplayClick();
        },
        match != nullptr && match->IsCampaignMatch(), parties_.challengeInfo.get(),
        match != nullptr ? match->campaignMatchDescription() : std::string(),
        match != nullptr && match->isHavingNoKeyMoment());
    summary->ShowResultNote(resultNote_);
}

void ScoreBoardView::leaveMatchScene() {
    if (parties_.loadSceneSignal) {
        parties_.loadSceneSignal->dispatch(async::SceneType::Game, async::SceneLoadType::Unload);
        return;
    }
    // Without the scene loader (a bare match scene) the scene is unloaded directly.
    logging::warn("scorecard: no scene loader; unloading the match scene directly");
    runtime().scenes().unloadSceneAsync(gameObject().scene().name());
}

// Leaves for the menu, or for the campaign or tournament screen the match belongs to. The match
// flags are read to choose it and cleared on the way, so a new step that needs a flag has to come
// before its reset.
void ScoreBoardView::onHomeClicked() {
    IMatchInfo* match = parties_.matchInfo.get();
    if (match != nullptr && !match->IsNetPracticeClicked() && match->IsPlayClicked()) {
        if (engine::Preferences* prefs = preferences(); prefs != nullptr && prefs->getInt("isPlayChallenge") == -1) {
            prefs->setInt("isPlayChallenge", 1);
        }
    }
    if (match != nullptr) {
        match->setIsPlaying(false);
        match->setIsMatchSummary(false);
        match->setIsCampaignDefend(false);
    }
    menuMusic();
    if (parties_.uICanvasTypeSignal) parties_.uICanvasTypeSignal->dispatch(CanvasType::MainMenu, true);
    leaveMatchScene();
    show(m_panel, false);
    if (parties_.onEnableMatchMakingSignal) parties_.onEnableMatchMakingSignal->dispatch(true);
    if (parties_.challengeInfo) parties_.challengeInfo->Clear();
    if (match != nullptr) {
        match->setIsFriendChallengeMatch(false);
        if (match->IsCampaignMatch()) {
            if (parties_.uICanvasTypeSignal) parties_.uICanvasTypeSignal->dispatch(CanvasType::Campaign, true);
            // Cleared after the canvas signal, so a listener run during that dispatch still sees a
            // campaign match; the tournament branch keeps the same order.
            match->setIsCampaignMatch(false);
        } else if (match->IsTournamentClicked()) {
            if (parties_.uICanvasTypeSignal) parties_.uICanvasTypeSignal->dispatch(CanvasType::Tournment, true);
            match->setIsTournamentClicked(false);
        }
        match->setIsNetPracticeClicked(false);
    }
    // Sent last, after the screen signals, and only when the list has entries.
    if (!m_achievementRechabledata.empty() && parties_.GetAchievementRechableData) {
        parties_.GetAchievementRechableData->dispatch(m_achievementRechabledata);
    }
}

// Unlike the home action, this leaves the campaign, tournament and net practice flags set, so the
// kind of match can still be read when the replay signal goes out.
void ScoreBoardView::onReplayClick() {
    IMatchInfo* match = parties_.matchInfo.get();
    menuMusic();
    if (match != nullptr) match->setIsMatchSummary(false);
    leaveMatchScene();
    if (parties_.uICanvasTypeSignal) parties_.uICanvasTypeSignal->dispatch(CanvasType::MainMenu, true);
    // A friend challenge returns to the friends screen, matching the "Friends" label set in
    // onContinueClick, and sends no replay signal.
    if (match != nullptr && match->isFriendChallengeMatch()) {
        match->setIsPlaying(false);
        logging::info("scorecard: back to the friends screen after a friend challenge");
        if (parties_.uICanvasTypeSignal) parties_.uICanvasTypeSignal->dispatch(CanvasType::FriendChallenge, true);
        match->setIsFriendChallengeMatch(false);
        return;
    }
    if (parties_.onReplayGameSignal) parties_.onReplayGameSignal->dispatch();
}

// Shows the answer green for "success" and red for any other response, in a pop-up that grows
// until 0.25 s, starts to shrink at 4 s and is switched off at 4.25 s.
void ScoreBoardView::ShowFriendRequestResponse(const std::string& message, const std::string& response) {
    engine::GameObject* popup = m_friendrequestpopup.get();
    if (auto* text = m_friendrequestresponseText.get()) {
        text->setText(message);
        text->setColor(response == "success" ? engine::Color::green() : engine::Color::red());
    }
    if (popup == nullptr) return;
    // Two answers in quick succession share the one pop-up: the earlier sequence is stopped, or
    // its shrink would close the new message early.
    if (friendPopupSequence_) friendPopupSequence_->kill();
    popup->transform().setLocalScale({0.f, 0.f, 0.f});
    popup->setActive(true);
    engine::Ref<engine::GameObject> shown(popup);
    tween::Sequence sequence;
    sequence.insert(0.f, tween::scale(*popup, 1.f, kPopupTweenSeconds));
    sequence.insert(kPopupShrinkAt, tween::scale(*popup, 0.f, kPopupTweenSeconds));
    sequence.onComplete([shown] {
        if (auto* o = shown.get()) o->setActive(false);
    });
    friendPopupSequence_ = sequence;
}

void ScoreBoardView::ShowAchievementReachableData(std::vector<AchievementReachableObject> list) {
    m_achievementRechabledata = std::move(list);
}

void ScoreBoardView::OnClickFriendRequestClicked() { sendFriendRequestSignal.dispatch(); }

void ScoreBoardView::SetAddFriendButtonShown(bool shown) { show(m_sendFriendRequestBtn, shown); }

// A reference field added to the view needs a line here, or it goes on pointing at the old object
// after a remap.
void ScoreBoardView::remapReferences(const engine::ReferenceMap& m) {
    m_panel = m(m_panel);
    m_scoreCardItemTemplate = m(m_scoreCardItemTemplate);
    m_firstInningsBoardRect = m(m_firstInningsBoardRect);
    m_secondInningsBoardRect = m(m_secondInningsBoardRect);
    m_continueButton = m(m_continueButton);
    m_replayButton = m(m_replayButton);
    m_sendFriendRequestBtn = m(m_sendFriendRequestBtn);
    summaryView = m(summaryView);
    m_friendrequestpopup = m(m_friendrequestpopup);
    m_friendrequestresponseText = m(m_friendrequestresponseText);
    for (auto* r : {&m_waitTimerText, &m_titleText, &m_targetText, &m_firstInningsTotalText, &m_secondInningsTotalText,
                    &m_resultText, &m_firstInningsPlayerText, &m_secondInningsPlayerText, &campaignOpponentScoreText,
                    &HomeButtonText, &playAgainText, &m_resultNoteText}) {
        *r = m(*r);
    }
}

ScoreBoardView& buildScoreBoardView(engine::GameObject& canvas) {
    namespace shellui = common::shellui;
    // Lives until the return, past the wiring below: onEnable skips a button whose reference is
    // not set yet, so it would hook up nothing if it ran as soon as the component was added.
    engine::DeferredWake wakeWhenWired(engine::Runtime::current());
    engine::GameObject& root = shellui::stretchToParent(canvas, "ScoreBoardView");
    // Opaque and screen-sized: the match board does not show through the ball rows.
    engine::GameObject& panel = shellui::box(root, "ScoreBoardPanel", {ScoreBoardView::HiddenX, 0.f}, {720.f, 1280.f},
                                             shellui::kScreen);
    auto& view = root.addComponent<ScoreBoardView>();
    view.m_panel = panel;
    view.m_titleText = shellui::label(panel, "TitleText", "", kTitleSize, {0.f, 540.f}, {660.f, 60.f});
    view.m_firstInningsPlayerText = shellui::label(panel, "FirstInningsPlayerText", "", kInningsNameSize, {-170.f, 460.f}, {320.f, 44.f});
    view.m_secondInningsPlayerText = shellui::label(panel, "SecondInningsPlayerText", "", kInningsNameSize, {170.f, 460.f}, {320.f, 44.f});
    const auto board = [&](const std::string& name, float x) -> engine::GameObject& {
        engine::GameObject& rows = panel.addUiChild(name);
        if (auto* rect = rows.rectTransform()) {
            rect->setAnchoredPosition({x, 250.f});
            rect->setSizeDelta({330.f, 340.f});
        }
        return rows;
    };
    view.m_firstInningsBoardRect = board("FirstInningsBoard", -170.f);
    view.m_secondInningsBoardRect = board("SecondInningsBoard", 170.f);
    view.m_firstInningsTotalText = shellui::label(panel, "FirstInningsTotalText", "", 34, {-170.f, 30.f}, {320.f, 50.f});
    view.m_secondInningsTotalText = shellui::label(panel, "SecondInningsTotalText", "", 34, {170.f, 30.f}, {320.f, 50.f});
    view.m_targetText = shellui::label(panel, "TargetText", "", 28, {0.f, -50.f}, {660.f, 44.f});
    view.campaignOpponentScoreText = shellui::label(panel, "CampaignOpponentScoreText", "", 26, {0.f, -100.f}, {660.f, 40.f});
    view.m_resultText = shellui::label(panel, "ResultText", "", 44, {0.f, -170.f}, {660.f, 60.f});
    view.m_resultNoteText = shellui::label(panel, "ResultNoteText", "", kNoteSize, {0.f, -222.f}, {660.f, 40.f});
    view.m_waitTimerText = shellui::label(panel, "WaitTimerText", "", 32, {0.f, -250.f}, {660.f, 50.f});
    view.m_waitTimerText->gameObject().setActive(false);
    view.m_scoreCardItemTemplate = buildScoreCardItem(panel, "ScoreCardRowTemplate");

    engine::Button& addFriend = shellui::button(panel, "AddFriendButton", "Add Friend", {0.f, -350.f}, {300.f, 90.f});
    addFriend.gameObject().setActive(false);
    view.m_sendFriendRequestBtn = addFriend;
    engine::Button& next = shellui::button(panel, "ScoreCardContinueButton", "Continue", {0.f, -480.f}, {300.f, 100.f});
    next.gameObject().setActive(false);
    view.m_continueButton = next;
    engine::GameObject& friendPopup = shellui::box(panel, "FriendRequestPopup", {0.f, -300.f}, {600.f, 140.f}, shellui::kPopup);
    view.m_friendrequestresponseText = shellui::label(friendPopup, "FriendRequestResponseText", "", 28, {0.f, 0.f}, {560.f, 120.f});
    view.m_friendrequestpopup = friendPopup;
    friendPopup.setActive(false);
    panel.setActive(false);

    MatchSummaryView& summary = buildMatchSummaryView(canvas);
    view.summaryView = summary;
    // The play-again button and both captions belong to the summary, but onContinueClick sets them
    // through this view.
    view.m_replayButton = summary.m_replayBtn;
    if (auto* b = summary.m_homeBtn.get()) view.HomeButtonText = b->gameObject().findChild("Text")->getComponent<engine::Text>();
    if (auto* b = summary.m_replayBtn.get()) view.playAgainText = b->gameObject().findChild("Text")->getComponent<engine::Text>();
    return view;
}

}  // namespace com::tarnwickgames::game::v2
