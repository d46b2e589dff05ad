// Registration, pushes and the application of turns of the first-generation match flow.
#include "game/GamePlayMediator.h"

#include "common/AudioManager.h"
#include "engine/Preferences.h"
#include "engine/Runtime.h"
#include "game/TurnRecord.h"
#include "ioc/Injector.h"
#include "log/Log.h"

namespace com::tarnwickgames::game {

void GamePlayMediator::inject(ioc::Injector& in) {
    matchData = in.get<gamemodels::IMatchData>();
    challengeInfo = in.get<gamemodels::IChallengeInfo>();
    player = in.get<gamemodels::IPlayer>();
    matchCompletedInfo = in.get<gamemodels::IMatchCompletedInfo>();
    playerData = in.get<gamemodels::IPlayerData>();
    getReadyForGameSignal = in.get<GetReadyForGameSignal>();
    getEmojiSignal = in.get<GetEmojiSignal>();
    sendEmojiSignal = in.get<SendEmojiSignal>();
    playCardSignal = in.get<PlayCardSignal>();
    playRandomCardSignal = in.get<PlayRandomCardSignal>();
    updateGameDataSignal = in.get<UpdateGameDataSignal>();
    cardPlayedResponseSignal = in.get<CardPlayedResponseSignal>();
    checkReadyForGameResponseSignal = in.get<CheckReadyForGameResponseSignal>();
    finishDataResponseSignal = in.get<FinishDataResponseSignal>();
    challegeTurnFallBackSignal = in.get<ChallegeTurnFallBackSignal>();
    challegeTurnFallBackResponseSignal = in.get<ChallegeTurnFallBackResponseSignal>();
    checkMatchStatusSignal = in.get<CheckMatchStatusSignal>();
    notYourTurnSignal = in.get<NotYourTurnSignal>();
    fallBackReadyToDispatch = in.get<main::FallBackReadyToDispatchSignal>();
    showScoreBoardSignal = in.get<main::ShowScoreBoardSignal>();
    getPlayerInfoRequestSignal = in.get<main::GetPlayerInfoRequestSignal>();
    updateMatchDataSignal = in.get<main::UpdateMatchDataSignal>();
}

const std::string& GamePlayMediator::ownId() const { return challengeInfo->PlayerId(); }
const std::string& GamePlayMediator::opponentId() const { return challengeInfo->OpponentId(); }
double GamePlayMediator::now() const { return view().runtime().time().realtimeSinceStartup(); }

void GamePlayMediator::start(engine::Routine routine) {
    if (routines_) routines_->run(std::move(routine));
}

void GamePlayMediator::stopRoutines() {
    if (routines_) routines_->stopAllRoutines();
}

void GamePlayMediator::setPreference(const char* key, const std::string& text) {
    view().runtime().preferences().setString(key, text);
}
void GamePlayMediator::setPreference(const char* key, int number) { view().runtime().preferences().setInt(key, number); }

// The callable is taken by value, so it lives in the coroutine's own frame across the wait. That
// does not keep the `this` inside it alive; onRemove stops the routines for that reason.
engine::Routine GamePlayMediator::after(float seconds, bool realTime, std::function<void()> then) {
    if (realTime) co_await engine::realSeconds(seconds);
    else co_await engine::seconds(seconds);
    then();
}

engine::Routine GamePlayMediator::ShowHidePopup(engine::Ref<engine::GameObject> popup) {
    if (popup) popup->setActive(true);
    co_await engine::seconds(1.f);
    if (popup) popup->setActive(false);
}

// Fills the board from the records, settles the player's role and then subscribes. The board gets
// its shared objects before Initialize(), and pushes are joined near the end, when the hand, slots
// and role that a turn works on are in place.
void GamePlayMediator::onRegister() {
    GamePlayView& board = view();
    routines_ = &board.gameObject().addComponent<GamePlayRoutines>();
    routines_->OnUpdate = [this] { onFrame(); };
    routines_->OnPause = [this](bool paused) { onPause(paused); };
    board.matchData = matchData;
    board.fallBackReadyToDispatch = fallBackReadyToDispatch;
    board.playCardSignal = playCardSignal;
    board.sendEmojiSignal = sendEmojiSignal;

    FirstCardDeploy = false;
    // The match record comes from the root context and outlives this screen, so a flag left by an
    // earlier match has to be reset.
    matchData->setIsSecondInningsStart(false);
    getReadyForGameSignal->dispatch();
    dropCard_ = board.DropCardViewSignal->scoped([this] { onCardDropped(); });
    blink_ = board.DropZoneBlinkSignal->scoped([this] { onBlinkTick(); });
    finishData_ = finishDataResponseSignal->scoped([this](const backend::Document& d) { onFinishData(d); });
    if (const auto target = matchData->TargetScore(); target && *target > 0) board.ShowInningsCompleted(std::to_string(*target), 6);

    board.Initialize();
    // Once the board reports the end of the game, waiting steps such as a refill or the scoring of
    // a ball are cancelled.
    gameCompleted_ = board.gameCompletedSignal->scoped([this] { stopRoutines(); });
    board.InitializeActiveDeckView(player->ActiveDeckCards());
    secondInningsShown_ = board.isSecondInningsSignal->scoped([this] { onGuidanceShown(); });
    board.InitializeSlots(matchData->CardsInHand(), matchData->CardsInNext());

    matchData->setMatchLoading(false);
    board.ShowTurnView("WAITING FOR OPPONENT");
    start(waitForOpponent());  // ends by itself once the match has started
    if (board.TurnBlockImage) board.TurnBlockImage->setActive(true);

    if (ownId() == matchData->BattingPID() && !isSecondInnings) {
        isplayerBowlling = false;
        isOpponenetBowling = true;
        SecondInningType = "Batter";
    } else if (ownId() == matchData->BowlingPID() && !isSecondInnings) {
        isplayerBowlling = true;
        isOpponenetBowling = false;
        SecondInningType = "Bowler";
    }
    if (!SecondInningType.empty()) {
        board.InitializePvPViews(challengeInfo->PlayerName(), challengeInfo->OpponentName(), isplayerBowlling,
                                 isOpponenetBowling, *challengeInfo, player->Info());
    }

    randomCard_ = playRandomCardSignal->scoped([this] { onPlayRandomCard(); });
    cardPlayed_ = cardPlayedResponseSignal->scoped([this](const std::string& card) { onCardPlayed(card); });
    sendEmoji_ = sendEmojiSignal->scoped([this](const std::string& name) { onSendEmoji(name); });
    chatMessages_ = board.getChatMessagesSignal->scoped([this] { onChatMessages(); });
    readyAnswer_ = checkReadyForGameResponseSignal->scoped([this](const backend::Document& d) { onReadyAnswer(d); });
    listenTo<NotYourTurnSignal>(&GamePlayMediator::NotYourTurnResponse);

    // The push lists are shared and outlive this mediator, and each handler captures `this`.
    // onRemove has to leave all five, or a later push would call into a destroyed object.
    auto& pushes = backend::PushListeners::shared();
    turnPush_ = pushes.challengeTurnTaken.join([this](const backend::PushMessage& p) { OnTurnTaken(p); });
    drawnPush_ = pushes.challengeDrawn.join([this](const backend::PushMessage& p) { OnChallengeDrawn(p); });
    lostPush_ = pushes.challengeLost.join([this](const backend::PushMessage& p) { OnChallengeLost(p); });
    wonPush_ = pushes.challengeWon.join([this](const backend::PushMessage& p) { OnChallengeWon(p); });
    scriptPush_ = pushes.scriptMessage.join([this](const backend::PushMessage& p) { OnScriptMessage(p); });
    areListenersRemoved = false;
    turnRecovery_ = challegeTurnFallBackResponseSignal->scoped([this](const backend::Document& d) { onTurnRecovery(d); });
}

void GamePlayMediator::onRemove() {
    if (!areListenersRemoved) {
        randomCard_ = {};
        cardPlayed_ = {};
        turnRecovery_ = {};
    }
    dropCard_ = {};
    blink_ = {};
    gameCompleted_ = {};
    secondInningsShown_ = {};
    chatMessages_ = {};
    sendEmoji_ = {};
    readyAnswer_ = {};
    finishData_ = {};
    turnPush_.leave();
    drawnPush_.leave();
    lostPush_.leave();
    wonPush_.leave();
    scriptPush_.leave();
    // The routine component belongs to the board's object and is not removed here, so its
    // callbacks, which capture `this`, are cleared and its routines stopped.
    if (routines_) {
        routines_->OnUpdate = nullptr;
        routines_->OnPause = nullptr;
        routines_->stopAllRoutines();
    }
}

// Changes only the display, the block over the hand and the preferences; callers start the
// countdown themselves through StartFallBack.
void GamePlayMediator::showTurn(bool mine) {
    GamePlayView& board = view();
    if (mine) {
        if (board.TurnBlockImage) board.TurnBlockImage->setActive(false);
        if (board.emojiViewPanel) board.emojiViewPanel->setActive(false);
        board.ShowTurnView("YOUR TURN");
        setPreference("Turn", "YOUR");
    } else {
        if (board.TurnBlockImage) board.TurnBlockImage->setActive(true);
        board.ShowTurnView("OPPONENT TURN");
        setPreference("Turn", "OPPONENT");
        setPreference("hintCompelted", 0);
    }
}

// Serves two messages under one code: StartMatch opens the match, chatMessage shows the opponent's
// emoji. A message with both flags true counts as StartMatch, because that branch returns first.
void GamePlayMediator::OnScriptMessage(const backend::PushMessage& push) {
    if (push.extCode().value_or("") != "JobSelectionMessage") return;
    const backend::Document data = push.data();
    if (data.getBool("StartMatch").value_or(false)) {
        ReadyForGamePlay = true;  // the wait for the opponent sees it and ends
        // The bowling side plays the first card. The batter is therefore shown the opponent's turn
        // and counts down on the opponent's id, while the bowler gets his own turn and countdown.
        if (ownId() == matchData->BattingPID() && !isSecondInnings) {
            showTurn(false);
            if (view().playerBlastAnimation) view().playerBlastAnimation->setActive(false);
            StartFallBack(opponentId(), 0);
        } else if (ownId() == matchData->BowlingPID()) {
            start(showHand());
            if (!isSecondInnings) {
                showTurn(true);
                StartFallBack(ownId(), 0);
            }
        }
        return;
    }
    if (data.getBool("chatMessage").value_or(false)) view().UpdateShowOpponentEmojiView(data.getString("textName").value_or(""));
}

// Takes a turn push through its checks and on to applyTurn. Pushes can repeat or overtake each
// other, so TurnChecks marks the counts already seen and TurnInfo keeps the turns by count. The
// turn display and hint are set before the marks are compared, so a repeated push refreshes them
// too.
void GamePlayMediator::OnTurnTaken(const backend::PushMessage& push) {
    GamePlayView& board = view();
    if (board.playerBlastAnimation) board.playerBlastAnimation->setActive(true);
    CheckMatchStatus = true;
    if (push.challengeId().value_or("") != challengeInfo->ChallengeId()) return;
    if (auto* audio = common::AudioManager::instance()) audio->Pause("Countdown");

    const std::string next = push.challenge().getString("nextPlayer").value_or("");
    const auto& marks = matchData->TurnChecks();
    if (next == opponentId()) {
        showTurn(false);
    } else if (next == ownId()) {
        showTurn(true);
        // An unset first mark means that turn 1 is not recorded yet. Setting firstTImer to 0 arms
        // the timer tutorial below, which sets it to 1 so that later turns do not start it again.
        if (marks && !marks->empty() && !(*marks)[0]) {
            if (!player->MatchesPlayed()) board.onShowHandAnimation();
            firstTImer = 0;
        }
        if (!player->MatchesPlayed() && !isSecondInnings && FirstCardDeploy && firstTImer == 0) {
            start(timerTutorial());
            firstTImer = 1;
        }
    }

    const backend::Document data = push.scriptData();
    const auto n = data.getInt("turnCount");
    if (!n) {
        logging::warn("first-generation match: a turn push without its turn count; dropped");
        return;
    }
    hint = data.getString("hint").value_or("");
    if (board.hintText) board.hintText->setText(hint);
    logging::info("hint : " + hint);
    // Counts start at 1 and marks at index 0: with 12 marks, counts 1 to 12 use indexes 0 to 11,
    // while 0 and 13 are dropped. This has to be tested before the mark is read.
    if (!marks || *n < 1 || static_cast<std::size_t>(*n) > marks->size()) {
        logging::warn("first-generation match: turn " + std::to_string(*n) + " is outside the innings; dropped");
        return;
    }
    if ((*marks)[static_cast<std::size_t>(*n) - 1]) return;  // a repeated turn
    if (data.getBool("inningsDone").value_or(false)) isInningsBreak = true;
    gamemodels::TurnData turn = readTurnData(data, next);
    // Marked and stored before the search for a gap, so a turn that comes too early is kept and
    // its repeat is still recognised.
    matchData->UpdateTurnCheck(*n);
    matchData->UpdateTurnInfo(*n, turn);
    const auto& records = *matchData->TurnInfo();
    // If turn 3 arrives when only turn 1 is stored, index 1 is empty and the method stops. Turn 2
    // then finds index 0 filled and is applied.
    for (int i = 0; i < *n - 1; ++i) {
        // A turn that comes before an earlier one is kept and not applied.
        if (!records[static_cast<std::size_t>(i)]) return;
    }
    applyTurn(turn);
}

// Spreads the effects of a turn over time. At an innings end, with game time at normal speed, the
// ball is scored after 1.3 seconds, the second innings is set up after 2 and the hand is refilled
// after 3. The order matters: secondInnings() sets the total to zero, so a ball scored after it
// would count towards the wrong innings.
void GamePlayMediator::applyTurn(const gamemodels::TurnData& turn) {
    updateGameDataSignal->dispatch(turn);
    // Read from the match record, which UpdateMatchDataCommand has just written, and not from the
    // turn: an interrupted match makes both flags true even when the push says false.
    const bool inningsDone = matchData->IsInningsDone().value_or(false);
    const bool matchDone = matchData->IsChallengeDone();
    if (inningsDone && !matchDone) ++inningsEnds_;
    placePlayedCard(turn.playedCard, turn.PlayedCardLevelName, turn.nextPlayer, inningsDone, matchDone);
    // Cleared only now, because placePlayedCard reads it to choose a container.
    isInningsBreak = false;
    if (turn.turnCompleted.value_or(false) || inningsDone) {
        start(after(1.3f, false, [this] {
            scoreBall();
            view().UpdateDropContainers();
        }));
    }
    std::erase_if(view().playerHandCardsList, [&](const GamePlayView::CardRef& card) {
        return card && card->CardInfo() && card->CardInfo()->Name == turn.playedCard;
    });
    start(after(inningsDone ? 3.f : 0.1f, true, [this] { refillHand(); }));
    if (inningsDone && !matchDone) start(secondInnings());
    if (matchDone) start(after(4.f, true, [this] { withdrawTurns(); }));
    // At an innings end the second innings starts the next countdown itself.
    if (!inningsDone || matchDone) StartFallBack(turn.nextPlayer, turn.turnCount.value_or(0));
}

// Works out whose card it is from who plays next. Outside an innings break, next being this player
// means that the opponent has just played. The bowler leads and the batter answers, so HasClashed
// is set when the batter's card is placed, which puts both cards of the ball on the table.
void GamePlayMediator::placePlayedCard(const std::string& cardName, const std::string& level, std::string next,
                                       bool inningsDone, bool matchDone) {
    // Swapped when an innings ends and the match goes on. If the push names the first batter, who
    // opens the second innings as bowler, next becomes the first bowler, and the tests against the
    // current bowler below hold.
    if (inningsDone && !matchDone) next = next == ownId() ? opponentId() : ownId();
    gamemodels::CardPtr card;
    for (const auto& candidate : player->AllCards()) {
        if (candidate && candidate->Name == cardName) {
            card = candidate;
            break;
        }
    }
    if (!card) logging::info("Card data is null");
    GamePlayView& board = view();
    const std::string& me = player->Info().id;
    const bool second = isSecondInnings;
    const bool firstBowler = me == matchData->BowlingPID();
    const bool firstBatter = me == matchData->BattingPID();
    const bool bowlsNow = (firstBowler && !second) || (firstBatter && second);
    const bool batsNow = (firstBatter && !second) || (firstBowler && second);
    const std::string& currentBowler = second ? matchData->BattingPID() : matchData->BowlingPID();
    auto clash = [&](bool when) {
        if (when && board.AnimCard) board.AnimCard->HasClashed = true;
    };
    if (!isInningsBreak) {
        if (next == me) {
            board.ShowCardInOpponentContainer(card, level);
            clash(bowlsNow);
        } else {
            board.ShowCardInPlayerContainer(card);
            clash(batsNow && next == currentBowler);
        }
    } else if (!matchDone && firstBowler) {
        // The batter plays the last card of an innings. At the end of the first innings the first
        // bowler therefore sees the opponent's card and the first batter his own; at the end of
        // the match the roles have changed and it is the other way round.
        board.ShowCardInOpponentContainer(card, level);
        clash(next == currentBowler);
    } else if (!matchDone && firstBatter) {
        board.ShowCardInPlayerContainer(card);
        clash(!second && next == matchData->BowlingPID());
    } else if (matchDone && firstBowler) {
        board.ShowCardInPlayerContainer(card);
    } else if (matchDone && firstBatter) {
        board.ShowCardInOpponentContainer(card, level);
    } else {
        logging::info("gamePlayView getting null");
    }
}

// Fills at most one slot per call. With active cards in slots 0 and 2 and an inactive one in slot
// 1, the inactive card goes to the played cards, slot 1 gets the front of the queue and slot 2 is
// not visited.
void GamePlayMediator::refillHand() {
    GamePlayView& board = view();
    for (int k = 0; k < 3; ++k) {
        SlotView* slot = board.HandCardSlots()[static_cast<std::size_t>(k)].get();
        if (!slot) continue;
        engine::GameObject& holder = slot->gameObject();
        if (holder.childCount() > 0 && !holder.child(0).activeSelf()) board.AddToPlayedCardsContainer(holder.child(0));
        if (holder.childCount() > 0) continue;
        if (board.playerNextCardsList.empty()) {
            logging::info("Queue is empty");
            return;
        }
        GamePlayView::CardRef card = board.playerNextCardsList.front();
        board.playerNextCardsList.pop_front();
        board.playerHandCardsList.push_back(card);
        placeRefill(card, k);
        return;
    }
}

// Shows the refill in two stages: an effect copy and a placeholder at once, the real card after 2
// seconds. refillHand has already moved the card to the hand list, so only the slot lags behind.
void GamePlayMediator::placeRefill(GamePlayView::CardRef card, int slot) {
    const auto& marks = matchData->TurnChecks();
    if (!card || !marks || marks->empty()) return;
    GamePlayView& board = view();
    if (AnimationCard* copy = board.handRefillCard(slot)) copy->Initialize(*card);
    engine::Ref<engine::GameObject> placeholder(board.handPlaceholder(slot));
    if (placeholder) placeholder->setActive(true);
    start(after(2.f, false, [this, card, slot, placeholder] {
        if (!card) return;
        view().SetHandCardInSlot(*card, slot, placeholder.get());
        view().fallbackForHandCardCheck(*card);
        // Comes after the card has moved to the hand, because the following card goes into the
        // next-card slot it has left.
        setNextCard();
    }));
}

// Puts the first card of the record's next list that has a view into the next-card slot and makes
// it the only one in the queue. Empty entries and names without a view are passed over; if none
// fits, slot and queue keep what they had.
void GamePlayMediator::setNextCard() {
    GamePlayView& board = view();
    for (const gamemodels::CardPtr& next : matchData->CardsInNext()) {
        if (!next) continue;
        GamePlayView::CardRef found;
        for (const auto& card : board.playerCardsList) {
            if (card && card->CardInfo() && card->CardInfo()->Name == next->Name) {
                found = card;
                break;
            }
        }
        if (!found) {
            logging::info("Updateslots cardview is null");
            continue;
        }
        found->gameObject().setActive(true);
        found->SetRayCast(false);
        if (SlotView* slot = board.NextCardSlot()[0].get()) found->gameObject().setParent(&slot->gameObject(), false);
        board.playerNextCardsList.clear();
        board.playerNextCardsList.push_back(found);
        return;
    }
}

// Adds the current ball's runs to the total in the match record. A value of -1 adds nothing but
// still reaches the board: a total of 10 becomes 14 after 4 runs and stays 10 after -1.
void GamePlayMediator::scoreBall() {
    const auto& score = matchData->ScoreBoard();
    if (!score.currentBallRuns) {
        logging::warn("first-generation match: a completed ball without its runs; not scored");
        return;
    }
    const int r = *score.currentBallRuns;
    if (r != -1) matchData->setTotalScore(matchData->TotalScore() + r);
    view().UpdateScoreBoard(score.currentBallRuns, score.currentBall, matchData->TotalScore());
}

engine::Routine GamePlayMediator::secondInnings() {
    co_await engine::seconds(2.f);
    GamePlayView& board = view();
    // Set only after the wait, so the last ball of the first innings has been placed with the
    // roles of that innings.
    isSecondInnings = true;
    matchData->setIsSecondInningsStart(true);
    firstTImer = -1;
    board.UpdateToSecondInnings(matchData->CardsInHand(), matchData->CardsInNext());
    showScoreBoardSignal->dispatch(std::string());
    // The record's current ball is kept by the match record; the board starts the innings from zero.
    matchData->setTotalScore(0);
    board.UpdateTotalScoreView(0, 0);
    // The target is one more than the first innings' runs, so 45 runs show 46. Without a recorded
    // total the text is empty.
    const auto first = matchData->Innings().firstTotalRuns;
    board.ShowInningsCompleted(first ? std::to_string(*first + 1) : std::string(), matchData->TotalMatchBalls());
    std::string next;
    // isplayerBowlling still holds the first innings' role here. The player who bowled now bats
    // and waits, and the one who batted now bowls and has the first turn.
    if (isplayerBowlling) {
        showTurn(false);
        isplayerBowlling = false;
        isOpponenetBowling = true;
        SecondInningType = "Batter";
        board.InitializePvPViews(challengeInfo->PlayerName(), challengeInfo->OpponentName(), false, true, *challengeInfo,
                                 player->Info());
        next = opponentId();
    } else {
        showTurn(true);
        isplayerBowlling = true;
        isOpponenetBowling = false;
        SecondInningType = "Bowler";
        board.InitializePvPViews(challengeInfo->PlayerName(), challengeInfo->OpponentName(), true, false, *challengeInfo,
                                 player->Info());
        next = ownId();
        if (!player->MatchesPlayed()) start(showHand());
    }
    matchData->setMatchLoading(false);
    while (matchData->IsInInningsBreak()) co_await engine::nextFrame();
    // Reached only when the record is out of the innings break, so the break does not eat into the
    // countdown.
    StartFallBack(next, 0);
}

void GamePlayMediator::onSendEmoji(const std::string& name) {
    getEmojiSignal->dispatch(name);
    if (view().emojiViewPanel) view().emojiViewPanel->setActive(false);
    view().UpdateShowPlayerEmojiView(name);
}

void GamePlayMediator::onChatMessages() { view().UpdateEmojiView(player->ChatMessages()); }

// Undoes a refused play. The search covers playerCardsList and not just the hand list, and the
// first card with that name goes back to the hand and reacts to the pointer again.
void GamePlayMediator::NotYourTurnResponse(const std::string& cardName) {
    for (const auto& card : view().playerCardsList) {
        if (!card || !card->CardInfo() || card->CardInfo()->Name != cardName) continue;
        view().ThrowBackToHand(*card);
        card->SetRayCast(true);
        return;
    }
}

}  // namespace com::tarnwickgames::game
