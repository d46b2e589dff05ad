/*
 * Draws the match board: it turns ball results, totals, outcomes and emoji into texts, sprites,
 * sounds and timed effects. Initialize resets the board for a match, ShowInningsCompleted stores
 * the chase target, and UpdateScoreBoard then reads that target for each ball. Effects that last
 * are coroutines started through run, which holds them back until the board is enabled. User
 * actions and finished steps leave the view as signals, some of which exist only after Initialize.
 */
#include "game/GamePlayView.h"

#include <charconv>

#include "common/AudioManager.h"
#include "common/ResourceProvider.h"
#include "common/RootServices.h"
#include "device/Device.h"
#include "engine/Application.h"
#include "engine/Preferences.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "log/Log.h"
#include "tween/Tweens.h"

namespace com::tarnwickgames::game {
namespace {

using common::ResourceProvider;

// Accepts an unset or vanished object and does nothing, so callers and timed effects need no check
// of their own.
void show(const engine::Ref<engine::GameObject>& object, bool visible) {
    if (object) object->setActive(visible);
}

void setText(const engine::Ref<engine::Text>& label, std::string text) {
    if (label) label->setText(std::move(text));
}

// Analytics of the ball strip: no parameters, straight to the device's logger.
void logBallEvent(const std::string& name) {
    // Without a root device the event is dropped silently.
    if (auto device = common::rootDevice()) device->analytics.logEvent(name);
}

// The whole text must be a number that fits an int: "3" gives 3, while "Out", "3x", an empty text
// or an overflowing number gives 0.
int decimalOrZero(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

}  // namespace

// These three signals exist from construction on. gameCompletedSignal and getChatMessagesSignal
// are made in Initialize instead.
GamePlayView::GamePlayView()
    : DropCardViewSignal(std::make_shared<ioc::Signal<>>()),
      DropZoneBlinkSignal(std::make_shared<ioc::Signal<>>()),
      isSecondInningsSignal(std::make_shared<ioc::Signal<>>()) {}

void GamePlayView::awake() { ioc::SceneView::awake(); }

void GamePlayView::run(engine::Routine routine) {
    // The mediator deals the first hand while the board is still waking.
    if (isActiveAndEnabled()) startRoutine(std::move(routine));
    else pending_.push_back(std::move(routine));
}

// Call this before listening to gameCompletedSignal or getChatMessagesSignal: both are replaced
// here, so listeners added to earlier instances are no longer reached through the view.
void GamePlayView::Initialize() {
    if (auto* audio = common::AudioManager::instance()) {
        audio->UnPause("Gameplay");
        audio->Play("Gameplay");
        audio->Pause("Mainmenu");
    }
    playerCardsList.clear();
    playerHandCardsList.clear();
    playerNextCardsList.clear();
    chatMessagesViewList.clear();
    gameCompletedSignal = std::make_shared<ioc::Signal<>>();
    getChatMessagesSignal = std::make_shared<ioc::Signal<>>();
    // A target of 0 means there is nothing to chase yet, so the target picture stays hidden until
    // ShowInningsCompleted shows it.
    if (matchData && matchData->TargetScore() == 0) show(targetImage, false);
    show(TurnBlockImage, false);
    if (chatButton) chatButton->setInteractable(true);
    // Arms the practice hint that update shows once. The key must keep exactly this spelling,
    // since update reads and writes the same one.
    runtime().preferences().setInt("hintCompelted", 0);
}

void GamePlayView::ShowTurnView(const std::string& text) { setText(turn, text); }

// The wording follows both counts: 12 and 3 give "Need 12 runs in 3 balls", 1 and 1 give "Needs 1
// run in 1 ball". With no balls left the unit is omitted, but UpdateScoreBoard calls this only
// when both counts are above zero.
std::string GamePlayView::chaseText(int needed, int ballsLeft) {
    std::string text = needed == 1 ? "Needs 1 run in " + std::to_string(ballsLeft)
                                   : "Need " + std::to_string(needed) + " runs in " + std::to_string(ballsLeft);
    if (ballsLeft >= 2) text += " balls";
    else if (ballsLeft == 1) text += " ball";
    return text;
}

// Updates the chase line, the over count, the total and the strip cell of one ball. ballNumber
// counts from 1 within an over of six. A missing number leaves the board untouched, whereas a
// missing result still counts the ball and leaves its cell blank.
void GamePlayView::UpdateScoreBoard(std::optional<int> ballResult, std::optional<int> ballNumber, int inningsTotal) {
    if (!ballNumber) {
        logging::warn("first-generation board: a ball without its number; score board unchanged");
        return;
    }
    const int ball = *ballNumber;
    // Set by ShowInningsCompleted, so no chase is shown before a valid target has arrived. With
    // target 20, total 13 and ball 4, 7 runs are needed from 2 balls.
    if (isSecondInningIsCompleated) {
        const int ballsLeft = 6 - ball;
        const int needed = targetScore - inningsTotal;
        // Tested before the balls run out, so reaching the target on the sixth ball reads as a
        // completed match and not as a completed over.
        if (needed <= 0) {
            show(TurnBlockImage, true);
            setText(targetScoreText, "Match Completed");
            run(matchCompletedPulse());
        } else if (ballsLeft <= 0) {
            setText(targetScoreText, "OVER COMPLETED");
            show(TurnBlockImage, true);
        } else {
            setText(targetScoreText, chaseText(needed, ballsLeft));
        }
    }
    // Overs and balls in cricket notation: ball 4 gives "0.4" and ball 6 gives "1.0".
    setText(targetText, std::to_string(ball / 6) + "." + std::to_string(ball % 6));
    setText(scoreText, std::to_string(inningsTotal));

    // Ball 0 would wrap to a huge index here; the test for ball >= 1 below keeps it from being
    // used.
    const std::size_t cell = static_cast<std::size_t>(ball - 1);
    if (commentaryText && ball >= 1 && cell < overBallsScoreTexts.size() && overBallsScoreTexts[cell]) {
        engine::Text& strip = *overBallsScoreTexts[cell];
        // Uses the same index as the score text, so OverBallImageHud needs an entry for every cell
        // of overBallsScoreTexts.
        engine::Image* ballImage = OverBallImageHud[cell].get();
        auto setBall = [&](const char* sprite) {
            if (ballImage) ballImage->setSprite(ResourceProvider::GetResource(sprite));
        };
        // From here the text selects the branch. A negative result becomes "Out", and a missing
        // one stays empty, falls to the last branch and is logged as a dot ball because
        // decimalOrZero returns 0.
        std::string text = ballResult ? std::to_string(*ballResult) : std::string();
        if (ballResult && *ballResult < 0) text = "Out";
        commentaryText->gameObject().setActive(true);
        if (text == "Out") {
            common::AudioManager::PlaySound("Wicket");
            logBallEvent("Wickets_taken");
            strip.setText("W");
            setBall("Sprites/Gameplay/Ballwicket");
            // The picture pop-up takes the place of the words, so the commentary is emptied for
            // wickets and boundaries.
            commentaryText->setText("");
            run(resultPopUp(OutImage));
            run(cardClashEffect());
            playerout = true;
        } else if (text == "6" || text == "4") {
            const bool six = text == "6";
            common::AudioManager::PlaySound(six ? "Six" : "Four");
            logBallEvent(six ? "Six_hits" : "Four_hits");
            // Fours and sixes share this ball sprite; the pop-up, sound and strip text tell them
            // apart.
            setBall("Sprites/Gameplay/Ball4");
            commentaryText->setText("");
            run(resultPopUp(six ? SixRunsImage : FourRunsImage));
            strip.setText(text);
        } else {
            setBall("Sprites/Gameplay/BallNormal");
            strip.setText(text);
            const int runs = decimalOrZero(text);
            logBallEvent(runs == 1 ? "One_run_hits" : runs == 2 ? "Two_runs_hits" : runs == 3 ? "Three_runs_hits" : "Dot_hits");
            commentaryText->setText(text);
            // The time on screen depends on the scene object's name: 3 seconds if it is called
            // "Text", otherwise 1. Renaming that object changes the timing.
            run(showFor(commentary, commentary && commentary->name() == "Text" ? 3.f : 1.f));
        }
        // The cell's parent object is its visible marker, so it is switched on once the text and
        // sprite are set.
        if (engine::GameObject* marker = strip.gameObject().parent()) marker->setActive(true);
    }
    // Checked for every numbered ball, so the warning returns with each one while the count of
    // automatic plays is 2 or more.
    if (matchData && matchData->AutoCardDeployCount() >= 2) run(autoPlayAlert());
}

// Shows a total without touching the ball strip; a missing ball number reads as "0.0". The chase
// line is blanked but the chase itself is kept, so the next UpdateScoreBoard writes it again.
void GamePlayView::UpdateTotalScoreView(std::optional<int> ballNumber, int inningsTotal) {
    const int ball = ballNumber.value_or(0);
    setText(targetText, std::to_string(ball / 6) + "." + std::to_string(ball % 6));
    setText(scoreText, std::to_string(inningsTotal));
    setText(targetScoreText, " ");
}

// Starts the chase. The target must be a whole number: on "15x" the picture appears and a warning
// is logged, but the stored target and the chase flag keep their values.
void GamePlayView::ShowInningsCompleted(const std::string& target, int balls) {
    show(targetImage, true);
    int value = 0;
    const auto [end, error] = std::from_chars(target.data(), target.data() + target.size(), value);
    if (error != std::errc() || end != target.data() + target.size()) {
        logging::warn("first-generation board: chase target '" + target + "' is not a number; no chase");
        return;
    }
    targetScore = value;
    isSecondInningIsCompleated = true;
    if (value == 1) setText(targetScoreText, "Needs 1 run in " + std::to_string(balls) + " balls");
    else if (value >= 2) setText(targetScoreText, "Need " + target + " runs in " + std::to_string(balls) + " balls");
}

// The first half of a two-step effect: the cards give way to the clash and the line appears in
// small type. matchCompletedClash reverses this one second later, so the line is readable for
// about that long.
void GamePlayView::ShowMatChCompleted(const std::string& result, const std::string& commentaryLine) {
    show(TurnBlockImage, true);
    show(targetImage, true);
    if (commentaryText) {
        commentaryText->gameObject().setActive(true);
        commentaryText->setFontSize(30);
        commentaryText->setText(commentaryLine);
    }
    setText(targetScoreText, result);
    show(card1, false);
    show(card2, false);
    show(CardClash, true);
    run(matchCompletedClash());
}

// outcome is 1 for a win, -1 for a loss and 0 for a draw. If the match was interrupted, the text
// gives the reason and role is ignored; otherwise role decides the margin. A losing "Batter" with
// 12 runs reads "Lost by 12 Runs", a winning one "Won by 1 wicket".
void GamePlayView::ShowMatchWinLossPanel(const std::string& playerName, int outcome, int runs, bool interrupted,
                                         const std::string& role) {
    show(AutoUpgradeAlertPopup, false);
    // Chooses between the inactive and the disconnected wording, and matters only for an
    // interrupted match.
    const bool inactive = matchData && matchData->AutoCardDeployCount() >= 2;
    auto text = [&](std::string value) { setText(MRLostWonText, std::move(value)); };
    const std::string runsText = " " + std::to_string(runs) + " Runs ";
    if (outcome == 1 || outcome == -1) {
        const bool won = outcome == 1;
        if (interrupted) {
            text(won ? (inactive ? "Opponent was inactive, You Won" : "Opponent left, You Won")
                     : (inactive ? "You were inactive, Opponent Won" : "You disconnected, Opponent Won"));
            MRImageText = won ? "SPR_BattingPlayerWin" : "SPR_LostPlayer";
        } else if (role == "Batter") {
            text(won ? playerName + " Won by 1 wicket" : playerName + " Lost by" + runsText);
            // In a match played to its end the picture follows the role and not the outcome; the
            // banner below is what follows the outcome.
            MRImageText = "SPR_BattingPlayerWin";
        } else if (role == "Bowler") {
            text(won ? playerName + " Won by" + runsText : playerName + " Lost by 1 wicket");
            MRImageText = "SPR_LostPlayer";
        }
        MRBannerText = won ? "VictoryBanner" : "LostBanner";
        if (won) {
            show(YouWinEffect, true);
        } else {
            show(VictoryImage, false);
            if (MatchResultImage) {
                engine::Transform& t = MatchResultImage->gameObject().transform();
                engine::Vec3 angles = t.localEulerAngles();
                angles.y += 180.f;
                t.setLocalEulerAngles(angles);
            }
        }
    } else if (outcome == 0) {
        text("Well played, Great Match !!!");
        MRImageText = "SPR_Draw";
        MRBannerText = "DrawBanner";
        show(YouWinEffect, true);
    }
    // The names are members, so a role or outcome that matches no branch shows the sprites chosen
    // last.
    if (MatchResultImage) MatchResultImage->setSprite(ResourceProvider::GetResource("Sprites/WinLoss/" + MRImageText));
    if (MatchResultBanner) MatchResultBanner->setSprite(ResourceProvider::GetResource("Sprites/WinLoss/" + MRBannerText));
    run(resultPanel());
}

void GamePlayView::UpdateEmojiView(const std::vector<std::string>& names) {
    if (!emojiViewContainer) return;
    // Starts at 1 so that the container's first child survives each refresh; the children after it
    // are cleared before new copies are added.
    for (std::size_t i = 1; i < emojiViewContainer->childCount(); ++i) emojiViewContainer->child(i).destroy();
    chatMessagesViewList = names;
    for (const std::string& name : names) {
        if (!emojiViewTemplate) break;
        engine::GameObject& copy = engine::GameObject::instantiate(emojiViewTemplate->gameObject(), &*emojiViewContainer);
        if (auto* view = copy.getComponent<EmojiView>()) {
            // Each copy gets the view's own signal, so a pick in any of them is heard in one
            // place. It is handed over before InitializeView fills the copy, and the copy is
            // activated last.
            view->sendEmojiSignal = sendEmojiSignal;
            view->InitializeView(name);
        }
        copy.setActive(true);
    }
    emojiViewContainer->setActive(true);
}

// The player's own emoji stays for 2 seconds, the opponent's for 3.
void GamePlayView::UpdateShowPlayerEmojiView(const std::string& name) {
    if (!playerEmoji) return;
    playerEmoji->setSprite(ResourceProvider::GetResource("Sprites/Gameplay/" + name));
    run(showFor(engine::Ref<engine::GameObject>(&playerEmoji->gameObject()), 2.f));
}

void GamePlayView::UpdateShowOpponentEmojiView(const std::string& name) {
    if (!opponentEmoji) return;
    opponentEmoji->setSprite(ResourceProvider::GetResource("Sprites/Gameplay/" + name));
    run(showFor(engine::Ref<engine::GameObject>(&opponentEmoji->gameObject()), 3.f));
}

// Picks one of two gestures, dragging at the start of the second innings and double clicking
// otherwise. isSecondInningsSignal is raised in both cases.
void GamePlayView::onShowHandAnimation() {
    const bool dragHint = matchData && matchData->isSecondInningsStart();
    show(dragHint ? handObject : doubleClickHandObject, true);
    setText(popUpText, dragHint ? "It's your turn, place the card here" : "It's your turn, double click to place the card");
    show(popUpObject, true);
    if (auto* animation = (dragHint ? handCardAnimation : doubleClickHandAnimation).get()) animation->setEnabled(true);
    isSecondInningsSignal->dispatch();
}

// Clears both gestures at once, so the caller need not know which one was shown. The drop zone is
// hidden too, as a blink may have left it visible.
void GamePlayView::OnDisableHandAnimationView() {
    if (handCardAnimation) handCardAnimation->setEnabled(false);
    if (doubleClickHandAnimation) doubleClickHandAnimation->setEnabled(false);
    show(handObject, false);
    show(doubleClickHandObject, false);
    setText(popUpText, " ");
    show(popUpObject, false);
    show(DropCardZone, false);
}

void GamePlayView::OnBlinkGround(bool firstCardPlayed, bool matchesPlayed) {
    if (firstCardPlayed || matchesPlayed) return;
    run(blinkGround());
}

// Each call flips the zone, so one call per DropZoneBlinkSignal gives half a second visible and
// half a second hidden. Once either flag is true the zone keeps its present state.
void GamePlayView::OnDropZoneBLinkVIew(bool firstCardPlayed, bool matchesPlayed) {
    if (firstCardPlayed || matchesPlayed || !DropCardZone) return;
    DropCardZone->setActive(!DropCardZone->activeSelf());
}

void GamePlayView::OnChatButton() {
    if (!emojiViewPanel) return;
    if (!emojiViewPanel->activeSelf()) {
        emojiViewPanel->setActive(true);
        // Asked for only on opening. The signal is null before Initialize, in which case the panel
        // opens without a request.
        if (getChatMessagesSignal) getChatMessagesSignal->dispatch();
    } else {
        emojiViewPanel->setActive(false);
    }
}

// The game is reported as completed on the next frame whether the panel is shown or hidden, so
// calling this with visible false still raises gameCompletedSignal.
void GamePlayView::ShowWinLossPanel(bool visible, bool win) {
    setText(winLossText, win ? "You Won" : "You Loss");
    show(winLossPanel, visible);
    run(closeWinLossPanel());
}

void GamePlayView::DisableInningsCompletedPanel() { run(hideAfter(inningsCompletedPanel, 3.f)); }

// Expects the texts UpdateScoreBoard forms, including "Out" with exactly this spelling; "2" gives
// "2 Runs".
std::string GamePlayView::CommentaryWords(const std::string& ballText) {
    if (ballText == "6") return "It's a SIX";
    if (ballText == "4") return "Four Runs";
    if (ballText == "Out") return "Oops.. OUT";
    return ballText + " Runs";
}

void GamePlayView::onEnable() {
    // The list is taken over before anything starts, so a routine that queues further work cannot
    // alter the list being walked.
    auto pending = std::move(pending_);
    pending_.clear();
    for (auto& routine : pending) startRoutine(std::move(routine));
    // The handle guards against a second listener, which would open and close the panel in one
    // click.
    if (chatButton && !chatClick_) chatClick_ = chatButton->onClick.addListener([this] { OnChatButton(); });
}

void GamePlayView::onDisable() {
    if (chatButton && chatClick_) chatButton->onClick.removeListener(chatClick_);
    // Resetting the handle lets the next onEnable listen again.
    chatClick_ = {};
}

void GamePlayView::update() {
    const bool online =
        runtime().application().internetReachability() != engine::NetworkReachability::NotReachable;
    // Written every frame, so the connection decides whether chat can be used and any other
    // setting of the button lasts one frame at most.
    if (chatButton) chatButton->setInteractable(online);
    if (!online) show(emojiViewPanel, false);

    engine::Preferences& preferences = runtime().preferences();
    if (matchData && matchData->IsNetPractice() && preferences.getString("Turn") == "YOUR" &&
        preferences.getInt("hintCompelted") == 0) {
        // Marked before the routine starts: this test runs every frame, and the bubble waits 3
        // seconds, so a later mark would start it many times.
        preferences.setInt("hintCompelted", 1);
        run(hintBubble());
    }
}

// Timed effects.

engine::Routine GamePlayView::showFor(engine::Ref<engine::GameObject> object, float seconds) {
    show(object, true);
    co_await engine::seconds(seconds);
    show(object, false);
}

// Only hides; the object must have been shown by someone else beforehand.
engine::Routine GamePlayView::hideAfter(engine::Ref<engine::GameObject> object, float seconds) {
    co_await engine::seconds(seconds);
    show(object, false);
}

// The commentary is hidden both before and after the wait, because a showFor of another ball may
// have switched it on in between.
engine::Routine GamePlayView::resultPopUp(engine::Ref<engine::GameObject> popUp) {
    setText(commentaryText, "");
    if (popUp) {
        popUp->setActive(true);
        popUp->transform().setLocalPosition({3.f, 0.f, 0.f});
    }
    show(commentary, false);
    co_await engine::seconds(1.f);
    show(popUp, false);
    show(commentary, false);
}

engine::Routine GamePlayView::cardClashEffect() {
    show(CardClash, true);
    if (AnimCard) AnimCard->HasClashed = true;
    co_await engine::seconds(1.f);
    show(CardClash, false);
}

// The growth is relative and taken back by the same amount: a scale of 1 goes to 1.3 and back to 1
// after 2 seconds, leaving depth alone. The text is checked at each step because it may be gone
// after the wait.
engine::Routine GamePlayView::matchCompletedPulse() {
    if (!targetScoreText) co_return;
    engine::Ref<engine::GameObject> text(&targetScoreText->gameObject());
    auto grow = [&](float by) {
        if (!text) return;
        engine::Vec3 s = text->transform().localScale();
        text->transform().setLocalScale({s.x + by, s.y + by, s.z});
    };
    grow(0.3f);
    co_await engine::seconds(2.f);
    grow(-0.3f);
}

// Second half of ShowMatChCompleted: the cards return and the commentary goes back to size 90,
// empty and hidden until the next ball activates it.
engine::Routine GamePlayView::matchCompletedClash() {
    co_await engine::seconds(1.f);
    show(card1, true);
    show(card2, true);
    show(CardClash, false);
    if (commentaryText) {
        commentaryText->setFontSize(90);
        commentaryText->setText("");
        commentaryText->gameObject().setActive(false);
    }
}

engine::Routine GamePlayView::resultPanel() {
    if (MatchResultObj) {
        MatchResultObj->setActive(true);
        // The slide to height 0 takes 1 of the 5 seconds the panel stays up.
        if (auto* rect = MatchResultObj->rectTransform()) tween::anchorPosY(*rect, 0.f, 1.f);
    }
    co_await engine::seconds(5.f);
    show(MatchResultObj, false);
    show(YouWinEffect, false);
    setText(MRLostWonText, "");
}

// Shows the warning from second 1 to second 4 after the ball.
engine::Routine GamePlayView::autoPlayAlert() {
    co_await engine::seconds(1.f);
    show(AutoUpgradeAlertPopup, true);
    co_await engine::seconds(3.f);
    show(AutoUpgradeAlertPopup, false);
}

engine::Routine GamePlayView::hintBubble() {
    co_await engine::seconds(3.f);
    // Looked at only after the wait, so a hint filled in during those 3 seconds still appears;
    // with no hint the bubble stays away.
    if (!hintText || hintText->text().empty()) co_return;
    show(HintPopup, true);
    co_await engine::seconds(3.f);
    show(HintPopup, false);
}

// Has no end of its own and runs until the view's routines are stopped, so every further start
// adds another series of signals.
engine::Routine GamePlayView::blinkGround() {
    for (;;) {
        DropZoneBlinkSignal->dispatch();
        co_await engine::seconds(0.5f);
    }
}

engine::Routine GamePlayView::closeWinLossPanel() {
    // The one-frame delay lets ShowWinLossPanel finish setting the panel before listeners react to
    // the end of the game.
    co_await engine::nextFrame();
    if (gameCompletedSignal) gameCompletedSignal->dispatch();
}

}  // namespace com::tarnwickgames::game
