/*
 * Shows a match from the deal to the result banner and keeps its countdowns. Initialize deals the
 * hand and then dispatches setTurnSignal; the listener answers with UpdateTurn, which starts the
 * timers of the side to move. Once both cards are down, TurnCompleted plays the clash, and
 * afterClash either asks for the next turn or ends the innings. Delayed steps hold a Ref to the
 * view and test it first, and several also compare a serial number, so a step that was scheduled
 * for an earlier turn, countdown or alert does nothing. setModels has to run before Initialize.
 */
#include "game/v2/GamePlayUIView.h"

#include <cmath>
#include <utility>

#include "common/AnalyticsFunctions.h"
#include "common/AttributionFunctions.h"
#include "common/AudioManager.h"
#include "common/ResourceProvide.h"
#include "data/Card.h"
#include "engine/EventSystem.h"
#include "engine/Runtime.h"
#include "log/Log.h"
#include "tween/Sequence.h"
#include "tween/Tweens.h"

namespace com::tarnwickgames::game::v2 {

namespace {

// Initialize adds the sheet under this name and EnableUI(false) removes it, so both must use the
// same constant.
constexpr const char* kGameplaySheet = "UI_Gameplay";
// Passed to the attribution call: the first when a hint pop-up opens, the other three with the
// match result.
constexpr const char* kHintToken = "hnt4x2";
constexpr const char* kWinToken = "mwn7q1";
constexpr const char* kLossToken = "mls3k8";
constexpr const char* kDrawToken = "mdr5p6";

// These helpers skip an empty ref, so a HUD lacking an optional element still runs.
void setActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.get()) o->setActive(active);
}

void setText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.get()) t->setText(value);
}

// Hides the button's whole game object, not just its ability to be clicked.
template <class T>
void setButtonShown(const engine::Ref<T>& button, bool shown) {
    if (T* b = button.get()) b->gameObject().setActive(shown);
}

// Paints `image` with a sprite of the match sheet; a missing sprite leaves the image as it was.
void paint(const engine::Ref<engine::Image>& image, const std::string& name) {
    engine::Image* target = image.get();
    if (target == nullptr) return;
    if (auto sprite = common::ResourceProvide::GetSprite(kGameplaySheet, name)) target->setSprite(std::move(*sprite));
}

std::string displayName(const std::shared_ptr<data::IPlayer>& player) {
    return player ? player->meta().displayName : std::string();
}

}  // namespace

// ---- results ----

std::string GamePlayUIView::ballResultText(int run) { return run < 0 ? "W" : std::to_string(run); }

// A negative run stands for a wicket, here and in ballResultText: -1 gives "W" and "Wicket", 6
// gives "6" and "Six", and 2 gives "2" with no sound.
std::optional<std::string> GamePlayUIView::ballResultSound(int run) {
    if (run < 0) return "Wicket";
    if (run == 6) return "Six";
    if (run == 4) return "Four";
    return std::nullopt;
}

std::optional<GamePlayUIView::ResultBanner> GamePlayUIView::resultBanner(Winner winner, const std::string& name,
                                                                         int runs, bool opponentLeft, bool interrupted,
                                                                         bool battedSecond, bool campaign) {
    // A campaign match has no draw and counts a tie as lost. MatchCompleted repeats this mapping,
    // because this parameter is a copy; change both together.
    if (campaign && winner == Winner::Draw) winner = Winner::Opponent;
    switch (winner) {
        case Winner::You: {
            // A departed opponent or an interruption outranks the margin. Otherwise the side
            // batting second wins by a wicket and the side batting first by runs: 12 runs and a
            // first-innings batter give "Won by 12 Runs".
            std::string line = opponentLeft || interrupted ? "Opponent left, You Won"
                               : battedSecond              ? name + " Won by 1 wicket"
                                                           : name + " Won by " + std::to_string(runs) + " Runs";
            return ResultBanner{std::move(line), "WinLoss-SPR_BattingPlayerWin", "WinLoss-VictoryBanner", true,
                                "response_match_wins"};
        }
        case Winner::Opponent: {
            // The mirror of the winning case: a player who batted second fell short by runs, and
            // one who batted first was overtaken, which reads as a wicket.
            std::string line = interrupted    ? "You were Inactive, Opponent Won"
                               : battedSecond ? name + " Lost by " + std::to_string(runs) + " Runs"
                                              : name + " Lost by 1 wicket";
            return ResultBanner{std::move(line), "WinLoss-SPR_LostPlayer", "WinLoss-LostBanner", false,
                                "response_match_loss"};
        }
        case Winner::Draw:
            return ResultBanner{"Well played, Great Match !!!", "WinLoss-SPR_Draw", "WinLoss-DrawBanner", false,
                                "response_match_draw"};
        // Leads to an empty optional, on which MatchCompleted paints nothing and reports no
        // result.
        case Winner::None: break;
    }
    return std::nullopt;
}

// ---- lifecycle ----

void GamePlayUIView::awake() { ioc::SceneView::awake(); }

void GamePlayUIView::start() {
    // The emoji chat is built next to the HUD, after it: its pop-ups are found once everything exists.
    engine::GameObject* canvas = gameObject().parent();
    if (canvas == nullptr) return;
    // A ref that is already set is kept; the search just fills the gaps.
    if (!m_emojipanelPopup) m_emojipanelPopup = canvas->findChild("EmojiChatView/EmojiPanel");
    if (!playerEmoji) playerEmoji = canvas->findChild("EmojiChatView/PlayerEmoji");
    if (!opponentEmoji) opponentEmoji = canvas->findChild("EmojiChatView/OpponentEmoji");
}

void GamePlayUIView::onEnable() {
    // The returned hooks are kept because onDisable needs them to remove these same listeners;
    // otherwise disabling and enabling again would make one click count twice.
    if (auto* button = m_hintButton.get()) hintHook_ = button->onClick.addListener([this] { onBuyHintClicked(); });
    if (auto* button = m_hintNetPracticeButton.get()) {
        practiceHook_ = button->onClick.addListener([this] { OnHIntsNetpracticeClicked(); });
    }
    if (auto* slots = m_slotManager.get()) {
        droppedHook_ = slots->onHandCardDropped.addListener([this](GamePlayCardView& card) { onHandCardDropped(card); });
    }
    if (auto* audio = common::AudioManager::instance()) {
        audio->UnPause("Gameplay");
        audio->Play("Gameplay");
        audio->Pause("Mainmenu");
    }
    common::AnalyticsFunctions::TriggerAnalyticsEvent("load_gameplay_scene", "username", displayName(models_.player));
}

void GamePlayUIView::onDisable() {
    if (auto* button = m_hintButton.get()) button->onClick.removeListener(hintHook_);
    if (auto* button = m_hintNetPracticeButton.get()) button->onClick.removeListener(practiceHook_);
    if (auto* slots = m_slotManager.get()) slots->onHandCardDropped.removeListener(droppedHook_);
    hintHook_ = practiceHook_ = droppedHook_ = {};
}

void GamePlayUIView::onDestroy() {
    // Stops the pending wait for the opponent, the one delayed call whose handle is kept. The
    // others test their Ref when they run.
    timer.kill();
    ioc::SceneView::onDestroy();
}

// ---- innings start ----

bool GamePlayUIView::restriction() const { return models_.matchInfo && models_.matchInfo->IscardsRestriction(); }

void GamePlayUIView::paintTimerFaces(bool playerBats) {
    if (playerBats) {
        paint(m_playerFillImage, "Timer-SPR_BattingFill");
        paint(m_playerFilloutImage, "Timer-SPR_BattingPanel");
        paint(m_opponentFillImage, "Timer-SPR_OpBowlingFill");
        paint(m_opponentFilloutImage, "Timer-SPR_OpBowlingPanel");
    } else {
        paint(m_playerFillImage, "Timer-SPR_BowlingFill");
        paint(m_playerFilloutImage, "Timer-SPR_BowlingPanel");
        paint(m_opponentFillImage, "Timer-SPR_OpBattingFill");
        paint(m_opponentFilloutImage, "Timer-SPR_OpBattingPanel");
    }
}

void GamePlayUIView::Initialize(const std::vector<data::CardPtr>& cards, const std::string& playerName,
                                const std::string& opponentName, const std::string& playerId, int innings) {
    const auto& match = *models_.matchInfo;
    // Lets the mediator see that a new innings began while it was waiting to hide the HUD of the
    // last one.
    ++inningsStarts_;
    // Has to precede the painting below: paint leaves an image unchanged when its sprite is not
    // found, and hiding the HUD had removed the sheet.
    common::ResourceProvide::AddSpriteSheet(kGameplaySheet, "TP_Atlas/");
    EnableUI(true);
    if (auto* slots = m_slotManager.get()) slots->Clear();
    const auto current = match.currentInning();
    // With no current innings the id is empty, so a player with an id is shown as bowling.
    const std::string batterId = current ? current->BatterId : std::string();
    const bool playerBats = batterId == playerId;
    if (auto* board = m_liveScoreBoard.get()) {
        const std::string icon = models_.player ? models_.player->meta().icon : std::string();
        board->Initialize(playerName, opponentName, playerId, batterId, innings == 1, icon.empty() ? "default" : icon,
                          models_.challenge->opponentProfilePic.empty() ? "default"
                                                                        : models_.challenge->opponentProfilePic);
    }
    paintTimerFaces(playerBats);
    if (match.IsCampaignMatch()) {
        // A campaign match takes the batting side from this flag instead of the batter id, so the
        // board and the timer faces set above are set again.
        const bool chasing = match.isPlayerSecondInningsBatting();
        if (auto* board = m_liveScoreBoard.get()) {
            board->Initialize(6, match.CampaignTarget(),
                              chasing ? models_.challengeInfo->PlayerName() : models_.challengeInfo->OpponentName());
        }
        paintTimerFaces(chasing);
    }
    setText(m_turnStatusText, "Let's Get Started");
    dealing_ = true;  // the turn starts when the last card has landed

    const bool restricted = restriction();
    const std::string level = restricted ? match.CardLevel() : std::string();
    // Without a card restriction, -1 and empty strings are passed along with the false flag.
    const int maximumLevel = restricted ? match.MaximumCardLevel() : -1;
    const std::string maximumCardsLevel = restricted ? match.MaximumCardsLevel() : std::string();
    engine::Ref<GamePlayUIView> self(this);
    // Captures everything by value, because it can run after the banner's animation, when the
    // arguments of this call no longer exist.
    auto deal = [self, cards, restricted, level, maximumLevel, maximumCardsLevel] {
        GamePlayUIView* view = self.get();
        if (view == nullptr) return;
        SlotManager* slots = view->m_slotManager.get();
        if (slots == nullptr) {
            logging::error("the match HUD has no hand board; the first turn starts without cards");
            // Must be false before the signal goes out: the mediator ignores a turn request while
            // dealing() is true, and the match would wait for a first turn that was already asked
            // for.
            view->dealing_ = false;
            view->setTurnSignal.dispatch();
            return;
        }
        slots->Initialize(cards, restricted, level, maximumLevel, maximumCardsLevel, [self] {
            GamePlayUIView* v = self.get();
            if (v == nullptr) return;
            // The same order as above: end the deal first, then ask for the turn.
            v->dealing_ = false;
            v->setTurnSignal.dispatch();
        });
    };
    if (auto* banner = m_gameStartTweenHandler.get()) {
        banner->letsStart("Innings Start", std::move(deal));
    } else {
        logging::warn("the match HUD has no innings banner; dealing at once");
        deal();
    }
    // With no automatic play allowed, the first expiry loses: say so when the innings starts.
    const bool warnAtStart =
        match.autoCardDeployLimit() <= 0 && (innings == 1 || (match.IsCampaignMatch() && innings == 2));
    // Example: with a limit of 0 the alert comes in innings 1, and in innings 2 as well for a
    // campaign match. With a limit of 1 or more SetTurn gives the warning later, once the limit is
    // used up.
    if (warnAtStart) {
        tween::delayedCall(1.5f, [self] {
            if (GamePlayUIView* v = self.get()) v->showAutoDeployAlert();
        }, &gameObject());
    }
}

void GamePlayUIView::Initialize(const std::vector<data::CardPtr>& cards, const std::string& playerName,
                                const std::string& opponentName, const std::string& playerId, int balls, int target,
                                int innings) {
    // Does the whole start of the innings; what follows just sets the board again with the number
    // of balls and the target.
    Initialize(cards, playerName, opponentName, playerId, innings);
    const auto& match = *models_.matchInfo;
    auto* board = m_liveScoreBoard.get();
    if (board == nullptr) return;
    if (match.IsCampaignMatch()) {
        // The target argument is not used for a campaign match, which has its own in the match
        // model.
        board->Initialize(balls, match.CampaignTarget(),
                          match.isPlayerSecondInningsBatting() ? models_.challengeInfo->PlayerName()
                                                               : models_.challengeInfo->OpponentName());
    } else {
        const auto current = match.currentInning();
        board->Initialize(balls, target, models_.challenge->GetName(current ? current->BatterId : std::string()));
    }
}

// ---- turns ----

void GamePlayUIView::UpdateTurn(bool isThisMyTurn, bool playTutorial, bool isShowTimer, float timeInterval,
                                bool isHintTutorial, int currentInnings) {
    // Opens or closes the hand for the side to move. SetTurn alone leaves the hand as it is, which
    // is what ownCardPlayed gets by calling it directly.
    if (auto* slots = m_slotManager.get()) slots->EnableRayCast(isThisMyTurn);
    SetTurn(isThisMyTurn, playTutorial, isShowTimer, timeInterval, isHintTutorial, currentInnings);
}

void GamePlayUIView::SetTurn(bool isMine, bool playTutorial, bool isShowTimer, float timeInterval,
                             bool isHintTutorial, int currentInning) {
    // Makes the number held by an earlier opponent wait stale, so it can no longer end the match.
    ++turnSerial_;
    hideAutoDeployAlert();
    // The badge of the side that played last leaves before the other one comes in.
    if (auto* previous = m_activeTimer.get(); previous != nullptr && previous != turnTimers[isMine ? 0 : 1].get()) {
        // Index 0 is the player's badge and 1 the opponent's. The player's goes through
        // stopOwnTimer, since hiding it alone would leave its countdown callback valid.
        if (previous == turnTimers[0].get()) {
            stopOwnTimer();
        } else {
            previous->Show(false, 0.f);
        }
    }
    m_activeTimer = turnTimers[isMine ? 0 : 1];
    setText(m_turnStatusText, isMine ? "Your Turn" : "Opponent Turn");
    engine::Ref<GamePlayUIView> self(this);
    if (isMine) {
        // A new own turn may play a card again, and it has no countdown length until startOwnTimer
        // sets one; reopenHand reads both.
        droppedThisTurn_ = false;
        ownTurnSeconds_ = 0.f;
    }
    if (timeInterval > 0.f) {
        if (isMine) {
            // While this is true PlayRandomCard refuses to play, so it must be cleared before the
            // player's countdown starts.
            opponentTurnTimeExceeded_ = false;
            botWaiting(false, 0.f);
            startOwnTimer(timeInterval);
            const auto& match = *models_.matchInfo;
            // Warns when the next expiry would give up the match: with a limit of 2, from the turn
            // that starts with 2 cards already played automatically. A limit of 0 is announced at
            // the start of the innings.
            if (match.autoCardDeployCount() >= match.autoCardDeployLimit() && match.autoCardDeployLimit() >= 1) {
                showAutoDeployAlert();
            }
        } else {
            if (auto* badge = m_activeTimer.get()) {
                // The false marks the opponent's badge. The mediator does nothing with it, as
                // botWaiting measures the wait that counts.
                badge->Show(true, timeInterval, [self](bool) {
                    if (GamePlayUIView* v = self.get()) v->playerRandomCardSignal.dispatch(false);
                });
            }
            botWaiting(true, timeInterval);
            // Set when the wait begins, not when time is up. It means an opponent's card is still
            // awaited, and whatever ends the wait clears it.
            opponentTurnTimeExceeded_ = true;
        }
    } else if (!playTutorial && isShowTimer && !isHintTutorial && isMine && currentInning == 1) {
        // In a match without a turn time, this gives the tips one countdown to point at, on an own
        // turn of the first innings.
        startOwnTimer(kTutorialTimerSeconds);
    }
    if (isMine) {
        // Read by reopenHand and the practice hint button, which act during the player's own turn.
        myturn_ = true;
        ShowHintsData();
    } else {
        hideAutoDeployAlert();
        setButtonShown(m_hintButton, false);
        setButtonShown(m_hintNetPracticeButton, false);
        myturn_ = false;
    }
}

void GamePlayUIView::botWaiting(bool start, float timeInterval) {
    // Killing first keeps at most one wait pending, whether this call starts a new one or just
    // ends the old.
    timer.kill();
    timer = {};
    if (!start) return;
    engine::Ref<GamePlayUIView> self(this);
    const unsigned turn = turnSerial_;
    // Fires after the opponent's full turn time. If the card is still awaited, a further grace
    // period follows before the match is given up.
    timer = tween::delayedCall(timeInterval, [self, turn] {
        GamePlayUIView* view = self.get();
        if (view != nullptr && view->opponentTurnTimeExceeded_) view->startOpponentGrace(turn);
    }, &gameObject());
}

void GamePlayUIView::startOpponentGrace(unsigned turn) {
    engine::Ref<GamePlayUIView> self(this);
    // No handle is kept, so botWaiting(false) cannot stop this call and the test inside must. The
    // flag alone is not enough: if a wait began at serial 4 and the opponent is awaited again at
    // serial 6, the flag is true once more, but 4 differs from 6.
    tween::delayedCall(kOpponentGraceSeconds, [self, turn] {
        GamePlayUIView* view = self.get();
        // Only the opponent turn that started the wait may end the match.
        if (view == nullptr || !view->opponentTurnTimeExceeded_ || view->turnSerial_ != turn) return;
        view->opponentLeftSignal.dispatch();
    }, &gameObject());
}

void GamePlayUIView::onHandCardDropped(GamePlayCardView&) {
    // The player has placed this turn's card: the own timer has nothing left to do.
    droppedThisTurn_ = true;
    // Stops the countdown while the request is under way. If the request fails, reopenHand clears
    // the mark and starts the countdown again.
    stopOwnTimer();
}

void GamePlayUIView::reopenHand(const std::string& cardName) {
    auto* slots = m_slotManager.get();
    if (slots == nullptr) return;
    // A late failure must not give the player a playable hand once the innings or the match is
    // over.
    if (models_.matchInfo->isChallengeDone() || models_.matchInfo->isInningsDone()) {
        logging::warn("the card request for '" + cardName + "' failed after the innings ended; the hand stays closed");
        return;
    }
    // The card returns to the hand before the dropped mark is cleared, so a later timeout may play
    // from it again.
    slots->ReopenHand(cardName);
    droppedThisTurn_ = false;
    if (!myturn_) return;
    // Gives the full time again, not what was left. A turn without a countdown has 0 here and
    // stays untimed.
    if (ownTurnSeconds_ > 0.f) startOwnTimer(ownTurnSeconds_);
}

void GamePlayUIView::startOwnTimer(float seconds) {
    ownTurnSeconds_ = seconds;
    // Example: serial 7 becomes 8 and the callback keeps 8. Stopping or restarting makes it 9, so
    // a late callback holding 8 does nothing.
    const unsigned expiry = ++ownTimerSerial_;
    engine::Ref<GamePlayUIView> self(this);
    auto ranOut = [self, expiry] {
        GamePlayUIView* view = self.get();
        // Once per started countdown, and never after it was stopped.
        if (view == nullptr || view->ownTimerSerial_ != expiry) return;
        // Uses the number up, so a badge that reports its end twice still causes one automatic
        // play.
        ++view->ownTimerSerial_;
        view->playerRandomCardSignal.dispatch(true);
    };
    if (auto* badge = turnTimers[0].get()) badge->Show(true, seconds, [ranOut](bool) { ranOut(); });
}

void GamePlayUIView::stopOwnTimer() {
    // Raised before the badge is hidden, so a callback run during hiding would already be out of
    // date.
    ++ownTimerSerial_;
    if (auto* badge = turnTimers[0].get()) badge->Show(false, 0.f);
}

void GamePlayUIView::showAutoDeployAlert() {
    setText(m_autoDeployAlertText, kAutoDeployAlert);
    setActive(m_autoDeployAlertPopup, true);
    // Ties the delayed hiding to this showing. An alert shown again meanwhile has a newer number
    // and keeps its full time.
    const unsigned serial = ++alertSerial_;
    engine::Ref<GamePlayUIView> self(this);
    tween::delayedCall(kAlertSeconds, [self, serial] {
        GamePlayUIView* view = self.get();
        if (view != nullptr && view->alertSerial_ == serial) setActive(view->m_autoDeployAlertPopup, false);
    }, &gameObject());
}

void GamePlayUIView::hideAutoDeployAlert() {
    // Cancels the hiding that an earlier alert scheduled, which could otherwise close a later
    // alert too soon.
    ++alertSerial_;
    setActive(m_autoDeployAlertPopup, false);
}

GamePlayUIView::AutoPlay GamePlayUIView::PlayRandomCard() {
    // An expiry during the wait for the opponent's card must neither play a card nor use up the
    // limit.
    if (opponentTurnTimeExceeded_) return AutoPlay::None;
    if (droppedThisTurn_) return AutoPlay::None;  // the card of this turn is already on its way
    const auto& match = *models_.matchInfo;
    // The count is not changed here; the mediator raises it on Played. With a limit of 1 the first
    // expiry plays a card, and the next finds 1 < 1 false and gives up.
    if (match.autoCardDeployCount() < match.autoCardDeployLimit()) {
        SlotManager* slots = m_slotManager.get();
        if (slots == nullptr) return AutoPlay::None;
        GamePlayCardView* card = nullptr;
        // After a hint was used, the hinted card is preferred to a random one. If it is no longer
        // in the hand, the random choice below takes over.
        if (match.IsHintUsed() && !hintCard_.empty()) {
            card = slots->GetHintUsedCard(hintCard_);
            if (card == nullptr) logging::warn("the hinted card '" + hintCard_ + "' is not in the hand; playing another");
        }
        if (card == nullptr) card = slots->GetRandomCard();
        if (card == nullptr) return AutoPlay::None;  // an empty hand plays nothing and does not count
        card->AutoPlay();
        return AutoPlay::Played;
    }
    // The mediator passes this on as "finishMatch" and, on GaveUp, also marks the challenge as
    // done.
    fallBackReadyToDispatch.dispatch();
    return AutoPlay::GaveUp;
}

// ---- cards on the board ----

void GamePlayUIView::UpdateSlots(const std::string& playedCard, const data::CardPtr& nextCardInfo,
                                 bool isChallengeDone, bool isTurnCompleted, bool isInningsDone, float timeInterval,
                                 bool isTimer, bool isHintTutorial, int currentInning) {
    // The values are matched by position, so their order must follow the fields of OwnCardPlayed.
    ownCardPlayed({playedCard, nextCardInfo, isChallengeDone, isTurnCompleted, isInningsDone, timeInterval, isTimer,
                   isHintTutorial, currentInning});
}

void GamePlayUIView::ownCardPlayed(const OwnCardPlayed& played) {
    hideHintControls();
    setActive(m_hintpopup, false);
    hideAutoDeployAlert();
    stopOwnTimer();
    SlotManager* slots = m_slotManager.get();
    if (slots == nullptr) return;
    // The card is remembered for the clash in TurnCompleted. If it is not found, the ball goes on
    // and the opponent's card moves alone.
    if (GamePlayCardView* card = slots->SetToPlayed(played.playedCard)) {
        m_youPlayed = card;
    } else {
        logging::warn("the played card '" + played.playedCard +
                      "' is not in the hand; the ball shows no card of the player");
    }
    // A finished innings draws no further card. The next card can be null when the report named
    // none.
    if (!played.isInningsDone) {
        const bool restricted = restriction();
        const auto& match = *models_.matchInfo;
        slots->GetHandCard(played.nextCard, restricted, restricted ? match.CardLevel() : std::string(),
                           restricted ? match.MaximumCardLevel() : -1,
                           restricted ? match.MaximumCardsLevel() : std::string());
    }
    // This was the first card of the ball, so the opponent is to move. After the second card the
    // turn is complete, and afterClash asks for the next one instead.
    if (!played.isTurnCompleted && !played.isInningsDone) {
        SetTurn(false, false, played.isTimer, played.timeInterval, played.isHintTutorial, played.currentInning);
    }
}

void GamePlayUIView::DeployOpponentCard(const data::CardPtr& card, bool isTurnCompleted, bool isInningsDone,
                                        const std::string& cardlevelname) {
    // The awaited card has come, which also disarms a grace period that is already running.
    opponentTurnTimeExceeded_ = false;
    if (auto* active = m_activeTimer.get()) active->Show(false, 0.f);
    SlotManager* slots = m_slotManager.get();
    engine::RectTransform* appear = m_opponentDropRect.get();
    engine::RectTransform* land = m_opponentDropContainer.get();
    engine::Ref<GamePlayUIView> self(this);
    // True when the opponent opened the ball and the player has yet to answer. If the card
    // completes the turn or the innings, the ball result decides what follows.
    const bool giveTurn = !isTurnCompleted && !isInningsDone;
    if (card == nullptr || slots == nullptr || appear == nullptr || land == nullptr) {
        logging::warn("the opponent's card cannot be shown; the turn goes on without it");
        // The turn is handed over even when nothing can be drawn; without this the match would
        // stop at a missing card or drop area.
        if (giveTurn) setTurnSignal.dispatch();
        return;
    }
    // The pushed level is shown on a copy: the player's own catalogue keeps its card as it is.
    data::Card shown(card->name(), card->level(), card->displayName(), card->description(), card->iconName(),
                     cardlevelname.empty() ? card->levelName() : cardlevelname, card->cardType());
    GamePlayCardView& view = slots->GetCardView();
    view.gameObject().setName("OpponentCard");
    view.gameObject().setParent(&appear->gameObject(), false);
    view.gameObject().setAsLastSibling();
    if (auto* rect = view.gameObject().rectTransform()) rect->setAnchoredPosition({0.f, 0.f});
    const bool restricted = restriction();
    const auto& match = *models_.matchInfo;
    view.InitializeCard(shown, restricted, restricted ? match.CardLevel() : std::string(),
                        restricted ? match.MaximumCardLevel() : -1,
                        restricted ? match.MaximumCardsLevel() : std::string());
    view.EnableCard(true);
    // The opponent's card lies on the player's board but must not react to the pointer.
    view.EnableRayCast(false);
    // Kept until TurnCompleted takes it for the clash.
    m_opponentPlayed = view;
    engine::Ref<GamePlayCardView> viewRef(&view);
    engine::Ref<engine::RectTransform> landRef(land);
    // The card changes its parent and the player's turn starts when the 0.15 s flight begins, not
    // when it lands. Each ref is tested again, as the objects may be gone by then.
    tween::move(view.gameObject(), land->gameObject().transform().position(), 0.15f)
        .onStart([self, viewRef, landRef, giveTurn] {
            if (GamePlayCardView* v = viewRef.get(); v != nullptr && landRef.get() != nullptr) {
                v->gameObject().setParent(&landRef->gameObject());
            }
            if (GamePlayUIView* hud = self.get(); hud != nullptr && giveTurn) hud->setTurnSignal.dispatch();
        });
}

// ---- ball result ----

void GamePlayUIView::TurnCompleted(int run, int ball, int total, std::function<void()> onComplete) {
    opponentTurnTimeExceeded_ = false;
    // Moved into locals and cleared, so that cards played for the next ball are not mixed up with
    // the two still being animated.
    engine::Ref<GamePlayCardView> mine = m_youPlayed;
    engine::Ref<GamePlayCardView> theirs = m_opponentPlayed;
    m_youPlayed.reset();
    m_opponentPlayed.reset();
    // Taken now and carried through the animation, since the model may have changed when
    // afterClash needs it.
    const bool inningsDone = models_.matchInfo->isInningsDone();
    // The clash: both cards jump together to their clash points 1.5 s after both were down.
    constexpr float clashAt = 1.f + 0.5f;
    // The jump starts at 1.5 s and lasts 0.2 s, so afterClash runs 1.7 s after this call, even if
    // a card is missing.
    constexpr float jump = 0.2f;
    if (GamePlayCardView* card = mine.get(); card != nullptr && m_playerDropContainer.get() != nullptr) {
        tween::move(card->gameObject(), m_playerDropContainer->transform().position(), jump).setDelay(clashAt);
    }
    if (GamePlayCardView* card = theirs.get(); card != nullptr && m_opponentDropContainer.get() != nullptr) {
        tween::move(card->gameObject(), m_opponentDropContainer->transform().position(), jump).setDelay(clashAt);
    }
    engine::Ref<GamePlayUIView> self(this);
    tween::delayedCall(clashAt + jump, [self, run, ball, total, inningsDone, mine, theirs,
                                        onComplete = std::move(onComplete)]() mutable {
        if (GamePlayUIView* view = self.get()) {
            view->afterClash(run, ball, total, inningsDone, mine, theirs, std::move(onComplete));
        }
    }, &gameObject());
}

void GamePlayUIView::afterClash(int run, int ball, int total, bool inningsDone, engine::Ref<GamePlayCardView> mine,
                                engine::Ref<GamePlayCardView> theirs, std::function<void()> onComplete) {
    common::AudioManager::PlaySound("CardClash");
    engine::Ref<GamePlayUIView> self(this);
    // (a) the cards leave; the player's card arriving starts the next ball's first turn.
    constexpr float leave = 0.5f;
    if (GamePlayCardView* card = mine.get()) {
        // Without a move-out point the card stays where it is, but the tween still takes 0.5 s and
        // its completion still starts the next turn.
        const engine::Vec3 out = m_playerMoveOutRect.get() ? m_playerMoveOutRect->transform().position()
                                                           : card->transform().position();
        tween::move(card->gameObject(), out, leave).onComplete([self, mine, inningsDone] {
            GamePlayUIView* view = self.get();
            if (view == nullptr) return;
            // This can arrive after another event has already started the same turn; the mediator
            // drops the repeat.
            if (!inningsDone) view->setTurnSignal.dispatch();
            if (GamePlayCardView* c = mine.get(); c != nullptr && view->m_slotManager.get() != nullptr) {
                view->m_slotManager->OnTurnCompleted(*c);
            }
        });
    } else if (!inningsDone) {
        // With no card of the player to animate, the next turn is still asked for after the same
        // 0.5 s.
        tween::delayedCall(leave, [self] {
            if (GamePlayUIView* view = self.get()) view->setTurnSignal.dispatch();
        }, &gameObject());
    }
    if (GamePlayCardView* card = theirs.get()) {
        const engine::Vec3 out = m_opponentMoveOutRect.get() ? m_opponentMoveOutRect->transform().position()
                                                             : card->transform().position();
        // The opponent's card just goes back to the slot manager; the turn request is tied to the
        // player's side so that it is sent once.
        tween::move(card->gameObject(), out, leave).onComplete([self, theirs] {
            GamePlayUIView* view = self.get();
            if (view == nullptr) return;
            if (GamePlayCardView* c = theirs.get(); c != nullptr && view->m_slotManager.get() != nullptr) {
                view->m_slotManager->OnTurnCompleted(*c);
            }
        });
    }
    // (b), (c) the result and its sound.
    setText(m_ballResultText, ballResultText(run));
    if (const auto sound = ballResultSound(run)) common::AudioManager::PlaySound(*sound);
    // (d) the result pops up, the score strip takes the ball, the result shrinks away.
    if (engine::GameObject* popup = m_ballResultRect.get()) {
        engine::Ref<engine::GameObject> popupRef(popup);
        // The result grows to 1.5 in 0.1 s, the score changes at that peak, and after 0.3 s the
        // result shrinks to nothing. Without the pop-up the score is updated at once.
        tween::scale(*popup, 1.5f, 0.1f).onComplete([self, popupRef, run, ball, total] {
            if (GamePlayUIView* view = self.get()) view->updateScoreBoard(run, ball, total);
            if (engine::GameObject* p = popupRef.get()) tween::scale(*p, 0.f, 0.1f).setDelay(0.3f);
        });
    } else {
        updateScoreBoard(run, ball, total);
    }
    // (e) the innings end.
    if (inningsDone) executeInningsDone(std::move(onComplete));
}

void GamePlayUIView::updateScoreBoard(int run, int ball, int total) {
    LiveScoreBoard* board = m_liveScoreBoard.get();
    if (board == nullptr) return;
    auto& match = *models_.matchInfo;
    auto& record = *models_.challengeInfo;
    // A second innings and every campaign match have a target, so the board also gets the
    // remaining runs and balls and the batter's name.
    if (match.currentInningId() == 2 || match.IsCampaignMatch()) {
        std::string batter;
        if (match.IsCampaignMatch()) {
            // When the player defends in a campaign match, the opponent is the one batting.
            batter = match.IsCampaignDefend() ? record.OpponentName() : record.PlayerName();
        } else {
            const auto current = match.currentInning();
            batter = models_.challenge->GetName(current ? current->BatterId : std::string());
        }
        board->SetScoreBoard(run, ball, total, match.remainingTarget(), match.remainingBalls(), batter, record, match);
    } else {
        board->SetScoreBoard(run, ball, total, record, match);
    }
}

void GamePlayUIView::executeInningsDone(std::function<void()> onComplete) {
    opponentTurnTimeExceeded_ = false;
    // The mediator answers by setting the automatic play count to 0, so the next innings starts
    // with the full limit.
    inningsEndShownSignal.dispatch();
    setActive(m_emojipanelPopup, false);
    setText(m_turnStatusText, "Innings Completed");
    if (auto* slots = m_slotManager.get()) slots->EnableRayCast(false);
    if (auto* runtime = engine::Runtime::currentOrNull()) {
        auto& events = runtime->eventSystem();
        // An object may still be selected when the innings ends. It is moved to the origin and
        // released, so the selection does not last into the next innings.
        if (engine::GameObject* selected = events.currentSelected()) {
            selected->transform().setPosition({0.f, 0.f, 0.f});
            events.setSelected(nullptr);
        }
    }
    engine::Ref<GamePlayUIView> self(this);
    // The board is emptied before the caller goes on. The callback runs even if the view is gone,
    // so it has to check its own references, as the mediator's does.
    auto done = [self, onComplete = std::move(onComplete)] {
        if (GamePlayUIView* view = self.get(); view != nullptr && view->m_slotManager.get() != nullptr) {
            view->m_slotManager->Clear();
        }
        if (onComplete) onComplete();
    };
    if (auto* banner = m_gameStartTweenHandler.get()) {
        banner->doInningsDoneAnimation(std::move(done), "Innings Break");
    } else {
        done();
    }
}

// ---- match result ----

void GamePlayUIView::MatchCompleted(Winner winner, int runs, std::function<void()> onComplete) {
    // Clearing the flag disarms a grace period already running, while botWaiting(false) stops the
    // wait that comes before it. Both are needed, or a finished match could still report that the
    // opponent left.
    opponentTurnTimeExceeded_ = false;
    botWaiting(false, 0.f);
    stopOwnTimer();
    for (auto& badge : turnTimers) {
        if (auto* b = badge.get()) b->Show(false, 0.f);
    }
    setButtonShown(m_hintButton, false);
    setButtonShown(m_hintNetPracticeButton, false);
    hideAutoDeployAlert();
    setActive(m_hintpopup, false);
    setActive(m_emojipanelPopup, false);
    setActive(playerEmoji, false);
    setActive(opponentEmoji, false);
    setActive(m_networkStatusPopup, false);
    const auto& match = *models_.matchInfo;
    const bool campaign = match.IsCampaignMatch();
    // Must be worked out before resultShownSignal: the mediator answers that signal by clearing
    // the second-innings flag, which decides between a margin in runs and a wicket.
    const auto banner = resultBanner(winner, displayName(models_.player), runs, models_.challenge->opponentDisconnected,
                                     match.isMatchInterrupted(), match.isPlayerSecondInningsBatting(), campaign);
    if (banner) {
        setText(m_winlossMessageText, banner->line);
        paint(m_MatchResultPlayer, banner->playerImage);
        paint(m_matchResultImg, banner->banner);
        setActive(m_victoryParticles, banner->particles);
        // The same rule as in resultBanner, so the tracking event and the recorded result agree
        // with the banner on screen.
        const Winner shown = campaign && winner == Winner::Draw ? Winner::Opponent : winner;
        common::AttributionFunctions::TriggerAttributionEvent(shown == Winner::You        ? kWinToken
                                                              : shown == Winner::Opponent ? kLossToken
                                                                                          : kDrawToken);
        common::AnalyticsFunctions::TriggerAnalyticsEvent(banner->analytics, "username", displayName(models_.player));
        resultShownSignal.dispatch(shown);
    }
    engine::RectTransform* rect = m_matchResultRect.get();
    // With no result panel to slide in, the caller goes on at once; otherwise it would wait for an
    // animation that never runs.
    if (rect == nullptr) {
        if (onComplete) onComplete();
        return;
    }
    rect->gameObject().setActive(true);
    // The panel is in place 0.75 s after this call, a 0.25 s delay and a 0.5 s slide. The mediator
    // counts its 2 s to the scorecard from then.
    tween::anchorPosY(*rect, 0.f, 0.5f).setDelay(0.25f).onComplete([onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
    });
}

void GamePlayUIView::EnableUI(bool enable) {
    setActive(m_gamePlayUI, enable);
    // Showing the HUD does not bring the sheet back. Initialize adds it, so the HUD has to be
    // shown again through Initialize to be painted.
    if (!enable) common::ResourceProvide::RemoveSpriteSheet(kGameplaySheet);
}

// ---- hints ----

void GamePlayUIView::hideHintControls() {
    setButtonShown(m_hintButton, false);
    setButtonShown(m_hintNetPracticeButton, false);
}

bool GamePlayUIView::hintPushedForPlayer() const {
    // A pushed hint belongs to the player named as next, so one meant for the opponent's turn is
    // not offered.
    return !hint_.empty() && nextPlayer_ == models_.challenge->playerId;
}

void GamePlayUIView::ShowHintsMessages(const backend::PushMessage& message) {
    // Missing fields become empty strings, so a push without a hint also wipes the previous one.
    // No button appears here; ShowHintsData decides that when the player's turn starts.
    nextPlayer_ = message.challenge().getString("nextPlayer").value_or("");
    const backend::Document script = message.scriptData();
    hint_ = script.getString("hint").value_or("");
    hintCard_ = script.getString("hintCard").value_or("");
    setText(m_hintText, hint_);
}

void GamePlayUIView::ShowHintsData() {
    const auto& match = *models_.matchInfo;
    const bool tournament = match.IsTournamentClicked();
    auto offerCounted = [this, &match] {
        // Example: with 2 hints left the button appears with "2"; with 0 left, or after the player
        // skipped hints, it is hidden.
        const bool offered = hintcount_ > 0 && !match.IsHintSkipClicked();
        if (offered) setText(m_hintsCountText, std::to_string(hintcount_));
        setButtonShown(m_hintButton, offered);
    };
    // A pushed hint goes before the initial one, as it is newer. Counted hints belong to play
    // matches and uncounted ones to net practice; tournaments offer neither.
    if (match.IsPlayClicked() && !tournament && hintPushedForPlayer()) {
        offerCounted();
    } else if (match.IsPlayClicked() && !tournament && !match.InitialHint().empty()) {
        // Also tells PlayRandomCard which card to prefer if the hint is used and the time then
        // runs out.
        hintCard_ = match.initialHintCard();
        if (hintcount_ > 0 && !match.IsHintSkipClicked()) setText(m_hintText, match.InitialHint());
        offerCounted();
    } else if (match.IsNetPracticeClicked() && !tournament && hintPushedForPlayer()) {
        setButtonShown(m_hintNetPracticeButton, true);
    } else if (match.IsNetPracticeClicked() && !tournament && !match.InitialHint().empty()) {
        hintCard_ = match.initialHintCard();
        setText(m_hintText, match.InitialHint());
        setButtonShown(m_hintNetPracticeButton, true);
    }
}

void GamePlayUIView::onBuyHintClicked() {
    hideAutoDeployAlert();
    // Hidden before the count is tested, so the button leaves after one click and a second click
    // cannot spend another hint this turn.
    hideHintControls();
    if (hintcount_ <= 0) return;
    // The mediator marks the hint as used in the match model, which makes a later automatic play
    // choose the hinted card.
    hintUsedSignal.dispatch();
    --hintcount_;
    showHint(0.f);
}

void GamePlayUIView::OnHIntsNetpracticeClicked() {
    hideAutoDeployAlert();
    const auto& match = *models_.matchInfo;
    // The click is tested again because the turn may have passed since the button was shown. No
    // hint is counted and no use is reported on this path.
    if (!match.IsNetPracticeClicked() || !myturn_ || match.IsTournamentClicked()) return;
    if (hintPushedForPlayer() || !match.InitialHint().empty()) {
        setButtonShown(m_hintNetPracticeButton, false);
        showHint(0.f);
    }
}

void GamePlayUIView::showHint(float) {
    hintTutorial(false, "");
    setActive(m_tutorialShowTutorialImage, false);
    setActive(m_tutorialHintImage, false);
    // The label is the source of the text, since pushed and initial hints are both written there.
    // An empty label opens no pop-up and sends no event.
    hint_ = m_hintText.get() ? m_hintText->text() : std::string();
    if (hint_.empty()) return;
    engine::GameObject* popup = m_hintpopup.get();
    if (popup == nullptr) return;
    popup->setActive(true);
    common::AttributionFunctions::TriggerAttributionEvent(kHintToken);
    // Ends an animation left from an earlier hint, whose shrinking would otherwise close this one
    // early.
    tween::killAll(*popup);
    popup->transform().setLocalScale({0.f, 0.f, 1.f});
    engine::Ref<engine::GameObject> popupRef(popup);
    tween::Sequence sequence;
    sequence.insert(0.f, tween::scale(*popup, 1.f, 0.15f));
    sequence.insert(4.f, tween::scale(*popup, 0.f, 0.15f));
    // The pop-up opens from 0 to 0.15 s, starts to close at 4 s, and is switched off after the
    // last tween, at 4.15 s.
    sequence.appendCallback([popupRef] {
        if (engine::GameObject* p = popupRef.get()) p->setActive(false);
    });
}

// ---- first-match tips ----

void GamePlayUIView::setTipPanel(bool shown) {
    // The panel has no ref of its own; it is found as the parent of the description text.
    if (engine::Text* text = m_tutorialDescriptionText.get()) {
        if (engine::GameObject* panel = text->gameObject().parent()) panel->setActive(shown);
    }
}

void GamePlayUIView::setDescription(const std::string& text) { setText(m_tutorialDescriptionText, text); }

void GamePlayUIView::setHeader(const std::string& text) { setText(m_tutorialHeaderText, text); }

void GamePlayUIView::ShowDropTheCardTutorial(int currentInning, bool isPlayerBatting) {
    setButtonShown(m_hintNetPracticeButton, false);
    std::string description;
    if (currentInning == 1) {
        setActive(m_tutorialCardClickImage, true);
        setHeader("PLAY A CARD");
        setActive(dropCardMask, true);
        description = "It's your turn, double click to place the card";
    } else {
        setActive(m_targetTutorialObject, true);
        setHeader(" ");
        // Copied from the score board, so the board must already have been given its target.
        setText(m_tutorialTargetText, m_liveScoreBoard.get() ? m_liveScoreBoard->targetText() : std::string());
        setActive(m_tutorialCardDropImage, true);
        engine::Ref<GamePlayUIView> self(this);
        // Just the target parts leave after 3 s. The description panel stays until the player's
        // card closes the tip through disableCardTutorial.
        tween::delayedCall(3.f, [self] {
            GamePlayUIView* view = self.get();
            if (view == nullptr) return;
            setActive(view->m_targetTutorialObject, false);
            setText(view->m_tutorialTargetText, "");
            setActive(view->m_tutorialCardDropImage, false);
        }, &gameObject());
        description = isPlayerBatting ? "Play the right batting shot to counter the ball bowled"
                                      : "Play the right bowling cards to defend the target";
    }
    setDescription(description);
    setTipPanel(true);
}

void GamePlayUIView::timerTutorial(bool isEnable, const std::string& description) {
    // The practice hint button is the inverse of the tip: hidden while the timer is explained and
    // back when the tip closes.
    setButtonShown(m_hintNetPracticeButton, !isEnable);
    setActive(timerTutorialMask, isEnable);
    setActive(m_tutorialHintImage, isEnable);
    setHeader("Timer");
    setDescription(description);
    setTipPanel(isEnable);
}

void GamePlayUIView::hintTutorial(bool isEnable, const std::string& description) {
    setActive(hintTutorialMask, isEnable);
    setActive(m_tutorialShowTutorialImage, isEnable);
    // The timer tip switches this image on, so it is switched off here whether the hint tip opens
    // or closes.
    setActive(m_tutorialHintImage, false);
    setActive(m_cardsSlotMask, false);
    setHeader("Hints");
    setDescription(description);
    setTipPanel(isEnable);
}

void GamePlayUIView::showOverMatches(bool isEnable, const std::string& description) {
    setButtonShown(m_hintNetPracticeButton, false);
    // Puts away the mask of the hint tip, which comes just before this one, and reuses the mask of
    // the card tip.
    setActive(hintTutorialMask, false);
    setActive(dropCardMask, isEnable);
    setHeader("Over Matches");
    setActive(m_cardsSlotMask, false);
    setDescription(description);
    setTipPanel(isEnable);
}

void GamePlayUIView::disableCardTutorial() {
    // Switches off the parts of both forms of the card tip, so it need not know which innings
    // opened it. Hiding a part that was not shown has no effect.
    setActive(m_targetTutorialObject, false);
    setActive(m_tutorialCardDropImage, false);
    setActive(m_tutorialCardClickImage, false);
    setActive(timerTutorialMask, false);
    setActive(dropCardMask, false);
    setTipPanel(false);
    setActive(m_playerZoneImage, false);
}

}  // namespace com::tarnwickgames::game::v2
