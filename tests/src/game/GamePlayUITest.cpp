// The live match HUD against the embedded backend's bot: the deal, the turns, the timeouts and the
// automatic play, the ball results, the result banner, the hints and the first-match tips.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "DragAndDropBehaviour/DropBehaviour.h"
#include "BotMatchFixture.h"
#include "LayoutChecks.h"
#include "common/AudioManager.h"
#include "common/FunctionTimer.h"
#include "common/ResourceProvide.h"
#include "data/IPlayer.h"
#include "engine/Assets.h"
#include "engine/AudioDevice.h"
#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/EventSystem.h"
#include "engine/Input.h"
#include "engine/Image.h"
#include "engine/Preferences.h"
#include "game/v2/GamePlayBootStrap.h"
#include "game/v2/GamePlayCardView.h"
#include "game/v2/GamePlaySignals.h"
#include "game/v2/GamePlayUIMediator.h"
#include "game/v2/GamePlayUIView.h"
#include "game/v2/IMatchInfo.h"
#include "gamemodels/IChallengeInfo.h"
#include "hosting/Host.h"
#include "localbackend/LocalBackend.h"
#include "localbackend/Match.h"
#include "log/Log.h"
#include "main/MainSignals.h"
#include "matchmaking/IChallenge.h"

namespace {

using namespace com::tarnwickgames;
using DragAndDropBehaviour::DropBehaviour;
using game::v2::GamePlayUIView;
using game::v2::IMatchInfo;
using game::v2::Winner;

// Climbs four levels from this source file: game, src, tests and then the repository root. Moving
// the file to another depth breaks the path.
std::filesystem::path repositoryAssets() {
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path() / "assets";
}

// Depth-first search that includes the root itself. If a name occurs more than once the first
// match wins, so pieces whose names repeat on several screens have to be looked up from their own
// panel.
engine::GameObject* named(engine::GameObject& root, const std::string& name) {
    if (root.name() == name) return &root;
    for (std::size_t i = 0; i < root.childCount(); ++i) {
        if (engine::GameObject* found = named(root.child(i), name)) return found;
    }
    return nullptr;
}

// Plays a real match screen in simulated time. A test pairs with the bot and builds the module
// through start(), advances frames with step(), seconds() or runUntil(), acts through taps and
// button presses, and then compares the visible texts with the match info and the backend's own
// state. The two listeners set up by start() note the player's plays and the reasons for leaving
// the match.
class GamePlayUITest : public testsupport::BotMatchFixture {
protected:
    // Twenty frames make a second. Frame counts in the tests depend on this value: three frames
    // are 0.15 s.
    static constexpr float kFrame = 0.05f;

    GamePlayUITest() {
        runtime.assets().setRoot(repositoryAssets());
        {
            engine::DeferredWake hold(runtime);
            engine::GameObject::create("AudioManager").addComponent<common::AudioManager>();
        }
        runtime.preferences().setFloat("SFX_volume", 1.f);
        // "true" means that a first match has already been finished, which keeps the tips away.
        // Tests about the tips set it to "false" before they build the screen.
        runtime.preferences().setString("playTutorial", "true");
        // The availability is static and shared by all tests in the process, so it is set at both
        // ends of the fixture: a test that stops while the hand is locked must not lock the next
        // one.
        DropBehaviour::setAvailability(true);
    }
    ~GamePlayUITest() override {
        // Timers and cached resources are also held statically and would otherwise outlive this
        // test's runtime.
        common::FunctionTimer::DestroyAll();
        common::ResourceProvide::Clear();
        DropBehaviour::setAvailability(true);
    }

    void step(int count = 1) {
        for (int i = 0; i < count; ++i) runtime.step(kFrame);
    }
    // Adding 0.5 rounds to the nearest frame, since the division may land just under a whole
    // number. 2.2 s gives 44 frames.
    void seconds(float s) { step(static_cast<int>(s / kFrame + 0.5f)); }
    // Steps until `done` holds (at most `limit` seconds); true when it did.
    bool runUntil(const std::function<bool()>& done, float limit = 30.f) {
        // The condition is tested before each step, so one that already holds costs no frame. The
        // default limit of 30 s allows about 600 frames, and the test after the loop covers the
        // last of them. Conditions run once per frame, which lets some tests put expectations
        // inside them.
        for (int i = 0; i * kFrame < limit; ++i) {
            if (done()) return true;
            step();
        }
        return done();
    }

    void pairWithBot() { BotMatchFixture::pairWithBot(kFrame, true); }

    // Pairs, sets the turn length and the automatic-play allowance, and builds the match screen.
    void start(float turnSeconds, int autoLimit = 3, const std::function<void(IMatchInfo&)>& configure = {}) {
        pairWithBot();
        // A failed ASSERT inside the pairing helper leaves only that helper, so its failure has to
        // be looked for here before the match info is used.
        if (HasFatalFailure()) return;
        // The match info, the turn length and the allowance are all set before the module is
        // built, so that the screen finds them in place when it starts.
        if (configure) configure(*get<IMatchInfo>());
        // A length of 0 leaves the player's own timer stopped, which is how tests that play at
        // their own pace keep automatic plays out.
        get<matchmaking::IChallenge>()->timeInterval = turnSeconds;
        get<IMatchInfo>()->setAutoCardDeployLimit(autoLimit);
        module = &game::v2::buildGamePlayModule(nullptr);
        in = &module->getComponent<game::v2::GamePlayBootStrap>()->context()->injectionBinder();
        // Both listeners are attached before any frame runs on the new screen, so nothing it
        // dispatches while stepping is missed. They use the module's own injector, where the
        // screen's signals are bound.
        fallBacks = in->get<main::FallBackReadyToDispatchSignal>()->scoped(
            [this](const std::string& reason) { fallBackReasons.push_back(reason); });
        plays = in->get<game::v2::DeployCurrentTurnSignal>()->scoped([this](const game::v2::TurnTakenShortInfo& info) {
            // The signal also reports the opponent's cards. Keeping only the player's makes the
            // size of myPlays the number of turns the player has completed.
            if (info.amIPlayedThisTurn) myPlays.push_back(info.playedCard);
        });
        hud().m_slotManager->seedRandom(1);  // the automatic picks repeat from run to run
    }

    // Looked up afresh on each call and dereferenced at once, so it may be used only after the
    // module has been built.
    GamePlayUIView& hud() { return *named(*module, "GamePlayUIView")->getComponent<GamePlayUIView>(); }
    game::v2::GamePlayUIMediator& mediator() {
        return *static_cast<game::v2::GamePlayUIMediator*>(hud().mediator());
    }
    engine::GameObject& object(const std::string& name) {
        engine::GameObject* found = named(*module, name);
        // A missing object is recorded as a failure without stopping the test. The module stands
        // in for it because a reference has to be returned.
        EXPECT_NE(found, nullptr) << name;
        return found != nullptr ? *found : *module;
    }
    std::string text(const std::string& name) { return object(name).getComponent<engine::Text>()->text(); }
    bool shown(const std::string& name) { return object(name).activeInHierarchy(); }
    std::string status() { return text("TurnStatusText"); }
    // Reads the label the player sees, not the model. Much of the waiting in these tests hangs on
    // this wording, so a changed label makes them time out.
    bool myTurn() { return status() == "Your Turn"; }
    // The hand card in slot `slot`, or null.
    engine::GameObject* handCard(int slot) { return named(*module, "HandCard" + std::to_string(slot)); }
    // A card counts as touchable only if it has a canvas group that lets raycasts hit it. A card
    // without a group counts as locked.
    static bool takesPointer(engine::GameObject& card) {
        auto* group = card.getComponent<engine::CanvasGroup>();
        return group != nullptr && group->blocksRaycasts();
    }
    static engine::Vec2 centre(engine::GameObject& o) {
        const engine::Rect r = o.rectTransform()->worldRect();
        return {r.x + r.width / 2.f, r.y + r.height / 2.f};
    }
    // The position is taken once, before the first tap, so both taps land on the same point even
    // if the card reacts to the first. They are 0.1 s apart, and two more frames give the screen
    // time to act on the second.
    void doubleClick(engine::GameObject& card) {
        const engine::Vec2 at = centre(card);
        runtime.input().tap(at);
        runtime.step(0.1f);
        runtime.input().tap(at);
        step(2);
    }
    // Waits for the player's turn and places the card of the first occupied slot by double-click;
    // returns its name.
    std::string playOwnCard() {
        // The label alone is not enough: the drop slot must be open and a card must be in the
        // hand. On a timeout the result is an empty string, which is why callers assert that it is
        // not empty.
        if (!runUntil([&] { return myTurn() && DropBehaviour::isAvailable() && firstHandCard() != nullptr; })) return "";
        engine::GameObject* card = firstHandCard();
        // The name is read before the click, because afterwards the card no longer belongs to the
        // hand.
        const std::string name = card->getComponent<game::v2::GamePlayCardView>()->cardName;
        doubleClick(*card);
        return name;
    }
    engine::GameObject* firstHandCard() {
        // Slots are not closed up here: when slot 0 is empty the search simply goes on to slot 1.
        // Null means that all three are empty.
        for (int slot = 0; slot < 3; ++slot) {
            if (engine::GameObject* c = handCard(slot)) return c;
        }
        return nullptr;
    }
    // A live reference, not a copy. Tests read results from it and also write to it to force a
    // situation, such as a refused play.
    nlohmann::json& backendState() { return runtime.service<hosting::Host>().localBackend()->state(); }
    nlohmann::json& challengeState() { return backendState()["challenges"][get<matchmaking::IChallenge>()->challengeId]; }
    // A player without a token entry counts as having 0.
    int hintTokens() { return backendState()["players"][me].value("hintTokens", 0); }

    engine::GameObject* module = nullptr;
    ioc::Injector* in = nullptr;
    std::vector<std::string> fallBackReasons;
    std::vector<std::string> myPlays;
    // Declared last, so the listeners are destroyed before the lists they write to.
    ioc::ScopedListener fallBacks, plays;
};

// ---- the board's layout ----

// The score strip, the turn label, the chat button, the tips and the hand's cards, as laid out at the
// design size: nothing that must be read or pressed lies under another piece, and each card shows its
// picture with its level name beside (not under) the role icon and a light name line.
TEST_F(GamePlayUITest, TheBoardsPiecesLieApartAndItsCardsCanBeRead) {
    using layoutchecks::overlap;
    start(0.f);
    // All three cards have to be present before the layout is judged, and the loop below
    // dereferences each slot without a further check. The extra second after this lets moving
    // pieces come to rest.
    ASSERT_TRUE(runUntil([&] { return myTurn() && handCard(0) && handCard(1) && handCard(2); }, 20.f));
    seconds(1.f);
    EXPECT_FALSE(overlap(object("TotalText"), object("TurnStatusText")));
    EXPECT_FALSE(overlap(object("PlayerIcon"), object("PlayerNameText")));
    EXPECT_FALSE(overlap(object("OpponentIcon"), object("OpponentNameText")));
    EXPECT_FALSE(overlap(object("TotalText"), object("PlayerNameText")));
    EXPECT_FALSE(overlap(object("TotalText"), object("OpponentNameText")));
    for (int slot = 0; slot < 3; ++slot) {
        SCOPED_TRACE("hand card " + std::to_string(slot));
        engine::GameObject& card = *handCard(slot);
        EXPECT_FALSE(overlap(card, object("ChatButton")));
        EXPECT_FALSE(overlap(card, object("TutorialPanel"))) << "a tip hides the card it speaks of";
        EXPECT_FALSE(overlap(*card.findChild("CardRoleIcon"), *card.findChild("CardLevelText")));
        for (const char* piece : {"CardLevelText", "CardRoleIcon", "CardIcon", "CardNameText"}) {
            EXPECT_TRUE(layoutchecks::within(*card.findChild(piece), card)) << piece;
        }
        const auto* view = card.getComponent<game::v2::GamePlayCardView>();
        EXPECT_EQ(view->m_cardNameText->text(), view->cardName) << "the name line keeps the card's name";
        EXPECT_GT(layoutchecks::lightness(view->m_cardNameText->color()), 0.7f) << "light on the dark frame";
        EXPECT_FALSE(overlap(view->m_cardNameText->gameObject(), view->m_icon->gameObject()));
        // White is the neutral tint: any other colour would be multiplied into the picture. The
        // sprite is asserted first because a tint says nothing about a picture that is not there.
        ASSERT_TRUE(view->m_icon->sprite()) << "the picture of " << view->LevelName << " " << view->cardName;
        EXPECT_EQ(view->m_icon->color(), engine::Color::white()) << "the picture in its own colours";
    }
}

// ---- the deal and the turns ----

TEST_F(GamePlayUITest, TheDealIsThreeMovesOneAfterAnotherAndThenTheFirstTurn) {
    start(0.f);
    ASSERT_TRUE(runUntil([&] { return status() == "Let's Get Started"; }, 10.f));
    // -1 marks a slot not yet filled. It also makes the differences below fail if a slot never
    // fills: slot 1 missing after slot 0 at frame 4 gives -1 - 4 = -5, which is less than 3.
    std::vector<int> filledAt(3, -1);
    int turnAt = -1;
    // At most 200 frames, or 10 s. The slots are sampled before each step, and the first frame at
    // which a slot holds exactly one child is kept as its landing time.
    for (int frame = 0; frame < 200 && turnAt < 0; ++frame) {
        for (int slot = 0; slot < 3; ++slot) {
            if (filledAt[slot] < 0 && object("CardSlot" + std::to_string(slot)).childCount() == 1) filledAt[slot] = frame;
        }
        if (myTurn()) turnAt = frame;
        step();
    }
    ASSERT_GE(filledAt[0], 0);
    // Each flight takes 0.15 s (three frames) and starts when the one before it has landed.
    EXPECT_GE(filledAt[1] - filledAt[0], 3);
    EXPECT_GE(filledAt[2] - filledAt[1], 3);
    EXPECT_GE(turnAt - filledAt[2], 2) << "the first turn waits for the third card to land";
    EXPECT_TRUE(DropBehaviour::isAvailable());
    for (int slot = 0; slot < 3; ++slot) {
        ASSERT_NE(handCard(slot), nullptr);
        EXPECT_TRUE(takesPointer(*handCard(slot))) << slot;
    }
}

TEST_F(GamePlayUITest, TheHandOpensOnlyDuringThePlayersOwnTurn) {
    start(0.f);
    for (int ball = 0; ball < 2; ++ball) {
        SCOPED_TRACE(ball);
        const std::string played = playOwnCard();
        ASSERT_FALSE(played.empty());
        EXPECT_FALSE(DropBehaviour::isAvailable()) << "one card per turn";
        // From the drop to the next own turn the hand stays locked, whatever the opponent does.
        bool sawOpponentTurn = false;
        // The condition doubles as a check made on every frame, so a hand that opens for even one
        // frame during the opponent's turn is caught.
        ASSERT_TRUE(runUntil([&] {
            if (status() == "Opponent Turn") sawOpponentTurn = true;
            if (!myTurn()) {
                EXPECT_FALSE(DropBehaviour::isAvailable());
                for (int slot = 0; slot < 3; ++slot) {
                    if (engine::GameObject* card = handCard(slot)) {
                        EXPECT_FALSE(takesPointer(*card)) << slot;
                    }
                }
            }
            // The opponent's turn must have been seen first. Otherwise a "Your Turn" label left
            // over from the card just played would end the wait at once.
            return myTurn() && sawOpponentTurn;
        }));
        EXPECT_TRUE(DropBehaviour::isAvailable());
        step();
        for (int slot = 0; slot < 3; ++slot) {
            if (engine::GameObject* card = handCard(slot)) {
                EXPECT_TRUE(takesPointer(*card)) << slot;
            }
        }
    }
    // One play for each of the two balls: no card was placed a second time or by the timer.
    EXPECT_EQ(myPlays.size(), 2u);
}

// A drop by hand and an automatic play each send "PlayCard"; "IsHintUsed" is 1 exactly when the
// hint button was pressed before (the backend spends a hint token on it). An automatic play with a
// hint in use places the hinted card.
struct PlayCase {
    const char* name;
    bool automatic;
    bool hint;
};

// Sets up the match itself instead of calling start(), because the hinted card is taken from the
// dealt hand and the tokens are written to the backend before the screen is built.
class GamePlayUIPlayCardTest : public GamePlayUITest, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(GamePlayUIPlayCardTest, SendsPlayCardWithTheRightHintFlag) {
    const PlayCase c = GetParam();
    pairWithBot();
    ASSERT_FALSE(HasFatalFailure());
    auto match = get<IMatchInfo>();
    // A copy, so that hand[2] still names the hinted card after the match has taken cards out of
    // the hand.
    const auto hand = match->GetCurrentInning()->HandCards;
    ASSERT_GE(hand.size(), 3u);
    match->setIsPlayClicked(true);
    match->setInitialHint("Open with " + hand[2]);
    // The hint names the third card, while playOwnCard() takes the first occupied slot. A drop by
    // hand with a hint in use therefore places a card other than the hinted one and must still
    // spend the token.
    match->setInitialHintCard(hand[2]);
    backendState()["players"][me]["hintTokens"] = 5;
    // Two seconds let the timer run out within the wait below. With 0 the card has to come from
    // the double-click.
    get<matchmaking::IChallenge>()->timeInterval = c.automatic ? 2.f : 0.f;
    match->setAutoCardDeployLimit(3);
    module = &game::v2::buildGamePlayModule(nullptr);
    in = &module->getComponent<game::v2::GamePlayBootStrap>()->context()->injectionBinder();
    plays = in->get<game::v2::DeployCurrentTurnSignal>()->scoped([this](const game::v2::TurnTakenShortInfo& info) {
        if (info.amIPlayedThisTurn) myPlays.push_back(info.playedCard);
    });

    ASSERT_TRUE(runUntil([&] { return myTurn() && firstHandCard() != nullptr; }));
    ASSERT_TRUE(shown("HintButton"));
    if (c.hint) {
        object("HintButton").getComponent<engine::Button>()->press();
        EXPECT_TRUE(match->IsHintUsed());
    }
    if (c.automatic) {
        ASSERT_TRUE(runUntil([&] { return !myPlays.empty(); }, 5.f)) << "the 2-second timer plays a card";
        // An automatic play adds one to the count of missed turns, while a card placed by hand
        // leaves it at 0.
        EXPECT_EQ(match->autoCardDeployCount(), 1);
        if (c.hint) {
            EXPECT_EQ(myPlays.front(), hand[2]) << "the hinted card is played";
        }
    } else {
        const std::string played = playOwnCard();
        ASSERT_TRUE(runUntil([&] { return !myPlays.empty(); }, 5.f));
        EXPECT_EQ(myPlays.front(), played);
        EXPECT_EQ(match->autoCardDeployCount(), 0);
    }
    EXPECT_EQ(challengeState()["match"]["turnCount"], 1) << "exactly one PlayCard";
    // Starting from 5 tokens, a play with a hint leaves 4 and one without leaves 5. The backend's
    // number is read, so this checks the flag that was really sent.
    EXPECT_EQ(hintTokens(), c.hint ? 4 : 5);
    EXPECT_FALSE(match->IsHintUsed()) << "cleared by the successful answer (or never set)";
}

// The four rows cover both ways of playing, each with and without a hint.
INSTANTIATE_TEST_SUITE_P(Plays, GamePlayUIPlayCardTest,
                         ::testing::Values(PlayCase{"drop", false, false}, PlayCase{"dropWithHint", false, true},
                                           PlayCase{"automatic", true, false},
                                           PlayCase{"automaticWithHint", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });


// ---- timeouts ----

// With an allowance of 0 the first expiry of the own timer gives the match up through "finishMatch",
// and the warning shows at the innings start.
TEST_F(GamePlayUITest, TheAutomaticPlayLimitEndsTheMatchWithFinishMatch) {
    // One second per turn and no automatic play allowed, so the very first own turn that runs out
    // ends the match.
    start(1.f, 0);
    ASSERT_TRUE(runUntil([&] { return shown("AutoDeployAlertPopup"); }, 10.f)) << "warned at the innings start";
    EXPECT_EQ(text("AutoDeployAlertText"), GamePlayUIView::kAutoDeployAlert);
    ASSERT_TRUE(runUntil([&] { return !fallBackReasons.empty(); }, 10.f));
    EXPECT_EQ(fallBackReasons, std::vector<std::string>{"finishMatch"});
    EXPECT_TRUE(myPlays.empty());
    // The match is over locally before the backend confirms it. Its "finished" flag needs the
    // request to travel first, hence the separate wait.
    EXPECT_TRUE(get<IMatchInfo>()->isChallengeDone());
    EXPECT_TRUE(runUntil([&] { return challengeState()["match"].value("finished", false); }, 5.f))
        << "the backend heard FinishMatch";
}

// A match given up by the timer: the scorecard and the summary say why, and their totals are the balls
// the backend counted, not the 0 of an innings never marked done.
TEST_F(GamePlayUITest, AMatchGivenUpByTheTimerSaysSoAndCountsItsBalls) {
    start(1.f, 1);
    ASSERT_TRUE(runUntil([&] { return myPlays.size() == 1u; }, 10.f)) << "one automatic play";
    ASSERT_TRUE(runUntil([&] { return !fallBackReasons.empty(); }, 10.f)) << "the next expiry gives up";
    engine::GameObject& card = object("ScoreBoardPanel");
    // Searches inside the scorecard only. "ResultNoteText" exists on the summary screen as well,
    // and a search from the module would find whichever comes first.
    const auto cardText = [&](const std::string& name) { return card.findChild(name)->getComponent<engine::Text>()->text(); };
    ASSERT_TRUE(runUntil([&] { return !cardText("ResultText").empty() && !cardText("FirstInningsTotalText").empty(); }, 10.f));
    // A copy of the first innings, in which the bot bats and the player bowls. The later checks
    // compare against these numbers even if the live state moves on.
    const nlohmann::json innings = challengeState()["match"]["innings"][0];
    // The default of -1 can match no score on the screen, so a missing total fails instead of
    // passing as 0.
    const int total = innings.value("total", -1);
    const bool out = innings.value("wicket", false);
    ASSERT_EQ(innings.value("balls", 0), 1) << "the bot batted the one ball bowled for the player";
    // Runs, a slash and the wickets. A ball hit for 4 reads "4/0", and a ball that took the wicket
    // ends in "/1".
    EXPECT_EQ(cardText("FirstInningsTotalText"), std::to_string(total) + "/" + (out ? "1" : "0"));
    EXPECT_EQ(cardText("ResultText"), "You Lost the match");
    EXPECT_EQ(cardText("ResultNoteText"), "You missed your turns, so the match was given up");

    engine::GameObject& summary = object("MatchSummaryView");
    // The summary is reached only through the continue button, which appears after the scorecard's
    // texts. Pressing it while still hidden would not be what a player can do.
    ASSERT_TRUE(runUntil([&] { return card.findChild("ScoreCardContinueButton")->activeInHierarchy(); }, 10.f));
    card.findChild("ScoreCardContinueButton")->getComponent<engine::Button>()->press();
    step();
    const auto summaryText = [&](const std::string& name) {
        return summary.findChild(name)->getComponent<engine::Text>()->text();
    };
    // The player never came to bat, so the own score is 0 and the bot's is the total of the single
    // innings.
    EXPECT_EQ(summaryText("MyScoreText"), "0");
    EXPECT_EQ(summaryText("OpponentScoreText"), std::to_string(total));
    EXPECT_EQ(summaryText("ResultNoteText"), "You missed your turns, so the match was given up");
    // On one line within its box on both screens, under the result.
    for (engine::GameObject* screen : {&card, &summary}) {
        const auto* note = screen->findChild("ResultNoteText")->getComponent<engine::Text>();
        EXPECT_TRUE(com::tarnwickgames::common::TextMeasure::fitsOneLine(
            note->text(), note->fontSize(), note->gameObject().rectTransform()->worldRect().size()))
            << screen->name() << " at " << note->fontSize();
    }
}

// With an allowance of 2, two expiries place two cards and the third gives up.
TEST_F(GamePlayUITest, TwoAllowedAutomaticPlaysThenTheThirdExpiryGivesUp) {
    // The generous limit covers two full turns of each side and the animations between them. The
    // expiries themselves take only one second each.
    start(1.f, 2);
    ASSERT_TRUE(runUntil([&] { return myPlays.size() == 2u; }, 60.f)) << "two expiries place two cards";
    EXPECT_TRUE(fallBackReasons.empty());
    EXPECT_EQ(get<IMatchInfo>()->autoCardDeployCount(), 2);
    ASSERT_TRUE(runUntil([&] { return myTurn(); }, 10.f));
    step();
    // With the count at 2 of 2 the next expiry would be fatal, so the warning belongs to the start
    // of this turn and not to its end.
    EXPECT_TRUE(shown("AutoDeployAlertPopup")) << "the third own turn starts with the warning";
    ASSERT_TRUE(runUntil([&] { return !fallBackReasons.empty(); }, 5.f));
    EXPECT_EQ(fallBackReasons, std::vector<std::string>{"finishMatch"});
    EXPECT_EQ(myPlays.size(), 2u);
}

TEST_F(GamePlayUITest, ACardPlacedByHandStartsTheAutomaticCountAgain) {
    // With an allowance of 2 the plays run automatic, by hand, automatic, automatic. The card by
    // hand sets the count from 1 back to 0; without that, the last automatic play would be the
    // third and the match would be given up.
    start(1.f, 2);
    ASSERT_TRUE(runUntil([&] { return myPlays.size() == 1u; }, 10.f));
    EXPECT_EQ(get<IMatchInfo>()->autoCardDeployCount(), 1);
    ASSERT_FALSE(playOwnCard().empty());
    ASSERT_TRUE(runUntil([&] { return myPlays.size() == 2u; }, 5.f));
    EXPECT_EQ(get<IMatchInfo>()->autoCardDeployCount(), 0);
    // A wicket may end the innings early: the count goes on over the innings break.
    ASSERT_TRUE(runUntil([&] { return myPlays.size() == 4u || !fallBackReasons.empty(); }, 60.f));
    EXPECT_TRUE(fallBackReasons.empty()) << "two more automatic plays are allowed";
}

// The own timer has nothing to do once the player placed the card of the turn: its badge leaves and
// no automatic play follows, even when the allowance is used up.
TEST_F(GamePlayUITest, AnOwnCardPlacedInTimeStopsTheOwnTimer) {
    // The strictest setting: with an allowance of 0, a timer that kept running would end the
    // match. Waiting 1.5 s goes well past the one-second turn.
    start(1.f, 0);
    ASSERT_FALSE(playOwnCard().empty());
    EXPECT_TRUE(hud().droppedThisTurn());
    EXPECT_FALSE(object("PlayerTurnTimer").getComponent<game::v2::TurnTimerView>()->isCounting());
    seconds(1.5f);
    EXPECT_TRUE(fallBackReasons.empty());
    EXPECT_FALSE(get<IMatchInfo>()->isChallengeDone());
}

// The opponent's timer plus 3 seconds without its card: the opponent counts as gone.
TEST_F(GamePlayUITest, ASilentOpponentIsGivenUpAfterItsTimerAndTheGrace) {
    start(2.f);
    ASSERT_FALSE(playOwnCard().empty());
    // The bot is silenced only after the player's card is down, so that it is the bot's answer
    // that is missing and the deal is not disturbed.
    ASSERT_TRUE(localbackend::setBotBehaviour(*runtime.service<hosting::Host>().localBackend(),
                                              get<matchmaking::IChallenge>()->challengeId,
                                              localbackend::BotBehaviour::Silent));
    ASSERT_TRUE(runUntil([&] { return status() == "Opponent Turn"; }, 5.f));
    // Timer and grace add up to 5 s. At 4.5 s nothing may have happened yet, and the further
    // second takes the clock to 5.5 s, past the end.
    seconds(4.5f);  // 2 s timer, then most of the grace
    EXPECT_TRUE(fallBackReasons.empty());
    EXPECT_FALSE(get<IMatchInfo>()->isOpponentLeft());
    seconds(1.f);
    EXPECT_EQ(fallBackReasons, std::vector<std::string>{"finishMatch"});
    EXPECT_TRUE(get<IMatchInfo>()->isOpponentLeft());
}

// A grace wait belongs to the opponent turn that started it: a newer opponent turn running when the
// wait ends keeps the match going; the turn's own wait still decides.
TEST_F(GamePlayUITest, AnOpponentGraceWaitActsOnlyForItsOwnTurn) {
    struct Case {
        const char* name;
        bool newTurnDuringGrace;
        bool givenUp;
    };
    start(0.f);
    ASSERT_TRUE(runUntil([&] { return myTurn(); }, 10.f));
    for (const Case c : {Case{"new turn in the grace", true, false}, Case{"same turn", false, true}}) {
        SCOPED_TRACE(c.name);
        // Both cases run in the same match, so the traces of one are wiped before the next starts.
        fallBackReasons.clear();
        get<IMatchInfo>()->setIsOpponentLeft(false);
        // A short own turn comes first, so that the call after it starts a fresh opponent turn in
        // either case.
        hud().SetTurn(true, true, false, 1.f, false, 1);
        hud().SetTurn(false, true, false, 1.f, false, 1);  // the opponent's 1 s, then 3 s of grace
        // The opponent's timer ends at 1 s and its wait at 4 s. At 1.5 s the clock is inside the
        // wait, and the 3 s further down take it to 4.5 s, just past the end.
        seconds(1.5f);
        if (c.newTurnDuringGrace) {
            // Twenty seconds is far more than the time left in the case, so only the older wait
            // could give the match up.
            hud().SetTurn(false, true, false, 20.f, false, 1);  // the opponent played; its next turn runs
        }
        seconds(3.f);
        EXPECT_EQ(!fallBackReasons.empty(), c.givenUp);
        EXPECT_EQ(get<IMatchInfo>()->isOpponentLeft(), c.givenUp);
    }
}

// A refused "PlayCard" brings no turn record: the card goes back into the hand and the player may
// play again in the same turn.
TEST_F(GamePlayUITest, ARefusedPlayCardReopensTheHand) {
    start(0.f);
    ASSERT_TRUE(runUntil([&] { return myTurn() && firstHandCard() != nullptr; }));
    auto challenge = get<matchmaking::IChallenge>();
    // Writing to the live backend state puts it out of step with the screen, which still shows the
    // player's turn. The play is sent as usual and comes back refused.
    challengeState()["match"]["nextPlayer"] = challenge->opponentId;  // the backend refuses the next play
    engine::GameObject* card = handCard(0);
    ASSERT_NE(card, nullptr);
    const std::string name = card->getComponent<game::v2::GamePlayCardView>()->cardName;
    doubleClick(*card);
    ASSERT_TRUE(runUntil([&] { return DropBehaviour::isAvailable(); }, 3.f)) << "the slot opens again";
    // No turn record means no deploy signal, so the refused card must not be counted as a play.
    EXPECT_TRUE(myPlays.empty());
    bool back = false;
    for (int slot = 0; slot < 3; ++slot) {
        if (engine::GameObject* c = handCard(slot)) {
            // The card may return to any slot, so all three are searched by name instead of
            // looking only where it came from.
            back = back || c->getComponent<game::v2::GamePlayCardView>()->cardName == name;
            EXPECT_TRUE(takesPointer(*c));
        }
    }
    EXPECT_TRUE(back) << "the refused card is in the hand again";
    // Puts the backend back in step, so the second try in the same turn can succeed.
    challengeState()["match"]["nextPlayer"] = me;
    ASSERT_FALSE(playOwnCard().empty());
    EXPECT_TRUE(runUntil([&] { return myPlays.size() == 1u; }, 3.f));
}

// ---- cards on the board ----

TEST_F(GamePlayUITest, TheOpponentsLevelIsShownWithoutChangingThePlayersCatalogue) {
    start(0.f);
    ASSERT_TRUE(runUntil([&] { return myTurn(); }, 10.f));
    auto player = get<data::IPlayer>();
    const auto hand = get<IMatchInfo>()->GetCurrentInning()->HandCards;
    // Points to the entry in the player's own catalogue. The level shown for the opponent must not
    // be written into it, which is why the level is read again at the end.
    const data::CardPtr card = player->GetCard(hand.front());
    ASSERT_NE(card, nullptr);
    const std::string before = card->levelName();
    // Picks a level that surely differs from the player's own, or the test could not tell the two
    // apart. A "Legendary" card is pushed as "Common", any other as "Legendary".
    const std::string pushed = before == "Legendary" ? "Common" : "Legendary";
    game::v2::TurnTakenShortInfo info;
    info.amIPlayedThisTurn = false;
    info.turnComplete = false;
    info.playedCard = card->name();
    info.playedCardLevelName = pushed;
    // Dispatched straight to the screen, without the backend, so that card and level can be chosen
    // freely. The player owns the same card, which is the case in which the levels could be mixed
    // up.
    in->get<game::v2::DeployCurrentTurnSignal>()->dispatch(info);
    step(6);
    EXPECT_EQ(card->levelName(), before);
    engine::GameObject& shownCard = object("OpponentCard");
    EXPECT_EQ(shownCard.parent(), &object("OpponentDropContainer"));
    EXPECT_EQ(shownCard.getComponent<game::v2::GamePlayCardView>()->LevelName, pushed);
    EXPECT_FALSE(takesPointer(shownCard));
    // turnComplete is false, so the opponent has opened the ball and the turn passes to the
    // player.
    EXPECT_EQ(status(), "Your Turn") << "the player answers the opponent's card";
}

// ---- ball results ----

TEST_F(GamePlayUITest, BallResultTextsSoundsAndScoreCells) {
    // One finished ball and what it must show and play. A run of -1 is a wicket and reads "W".
    // Ball numbers 1 to 6 match the six score cells; 0 and 9 lie outside them, and the text must
    // still appear without a cell to write to.
    struct Case {
        int run;
        int ball;
        const char* text;
        const char* sound;  // null: none
        const char* cell;   // the cell written, null: none
    };
    start(0.f);
    ASSERT_TRUE(runUntil([&] { return myTurn(); }, 10.f));
    const char* sounds[] = {"Wicket", "Six", "Four"};
    for (const Case c : {Case{-1, 1, "W", "Wicket", "BallCell1"}, Case{6, 2, "6", "Six", "BallCell2"},
                         Case{4, 3, "4", "Four", "BallCell3"}, Case{0, 4, "0", nullptr, "BallCell4"},
                         Case{1, 5, "1", nullptr, "BallCell5"}, Case{3, 6, "3", nullptr, "BallCell6"},
                         Case{2, 0, "2", nullptr, nullptr}, Case{2, 9, "2", nullptr, nullptr}}) {
        SCOPED_TRACE(c.text + std::string(" ball ") + std::to_string(c.ball));
        std::vector<int> before;
        // The device counts starts over the whole test, so each case compares with the counts
        // taken just before its own ball.
        for (const char* s : sounds) before.push_back(runtime.audio().startsOf(s));
        const int clashes = runtime.audio().startsOf("CardClash");
        game::v2::ChallengeTurnTakenData record;
        record.result = c.run;
        record.turnCompleted = true;
        record.matchCompleted = false;
        record.scoreBoard.ballsPlayed = c.ball;
        record.scoreBoard.runs = 17;
        in->get<game::v2::TurnCompleteSignal>()->dispatch(record);
        // The result is shown in stages, and 2.2 s lets them finish before the texts and sounds
        // are read.
        seconds(2.2f);
        EXPECT_EQ(text("BallResultText"), c.text);
        EXPECT_EQ(runtime.audio().startsOf("CardClash"), clashes + 1);
        for (std::size_t i = 0; i < 3; ++i) {
            // The right side is true for the expected sound alone and compares as 1 or 0. For a
            // six, "Six" must have started once and "Wicket" and "Four" not at all; for a single,
            // none of them.
            EXPECT_EQ(runtime.audio().startsOf(sounds[i]) - before[i], c.sound && std::string(c.sound) == sounds[i])
                << sounds[i];
        }
        // The total comes from the record's score board and not from adding up runs, so it stays
        // 17 through all cases.
        EXPECT_EQ(text("TotalText"), "17");
        if (c.cell != nullptr) {
            EXPECT_EQ(text(c.cell), c.text);
        }
    }
}

// The last ball of the first innings: no next turn, the innings banner, the hand emptied, and 2 seconds
// after the banner the scorecard gets the innings with an empty summary; the HUD hides 1 second later.
TEST_F(GamePlayUITest, TheLastBallOfTheFirstInningsRunsTheInningsBreak) {
    start(0.f);
    auto match = get<IMatchInfo>();
    std::vector<std::pair<int, game::v2::MatchSummaryData>> handOvers;
    auto breaks = in->get<game::v2::InningsDoneSignal>()->scoped(
        [&](const int& inning, const game::v2::MatchSummaryData& data) { handOvers.emplace_back(inning, data); });
    auto ready = [&] { return myTurn() && DropBehaviour::isAvailable() && firstHandCard() != nullptr; };
    // The number of balls is not fixed, since a wicket may end the innings early. The loop plays
    // until the match itself reports the end.
    while (!match->isInningsDone()) {
        ASSERT_TRUE(runUntil([&] { return match->isInningsDone() || ready(); }, 20.f));
        // The innings can finish during the wait above, and then no further own turn would come
        // for playOwnCard() to find.
        if (!match->isInningsDone()) {
            ASSERT_FALSE(playOwnCard().empty());
        }
    }
    ASSERT_TRUE(runUntil([&] { return status() == "Innings Completed"; }, 5.f));
    ASSERT_TRUE(runUntil([&] { return firstHandCard() == nullptr; }, 2.f)) << "the hand is emptied after the banner";
    // The hand is already empty but the scorecard has not been told yet, which pins down the order
    // of the two steps.
    EXPECT_TRUE(handOvers.empty());
    ASSERT_TRUE(runUntil([&] { return !handOvers.empty(); }, 3.f));
    EXPECT_EQ(handOvers.front().first, 1);
    EXPECT_EQ(handOvers.front().second, game::v2::MatchSummaryData{});
    EXPECT_NE(status(), "Your Turn");
    EXPECT_FALSE(DropBehaviour::isAvailable());
    // A little more than the one second after which the screen hides, to leave room for rounding
    // to frames.
    seconds(1.1f);
    EXPECT_FALSE(shown("GamePlayUI"));
}

// ---- the result banner ----

struct ResultCase {
    const char* name;
    Winner winner;
    // Decides how the margin is worded. A win batting first is by runs and a win chasing is by a
    // wicket; for a loss it is the other way round. With a margin of 12, battedSecond and
    // Winner::Opponent give "Lost by 12 Runs".
    bool battedSecond;
    bool opponentLeft;
    // Replaces the margin with the reason. A win then reads as the opponent having left, and a
    // loss as the player having been inactive.
    bool interrupted;
    // A draw in a campaign match is worded as a loss and not as "Well played".
    bool campaign;
    const char* line;
    bool particles;
};

class GamePlayUIResultTest : public GamePlayUITest, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(GamePlayUIResultTest, ShowsTheResultLineThenHandsOverToTheScorecard) {
    const ResultCase c = GetParam();
    // Marks this as the player's first match, so the later check can see the finished match turn
    // the preference to "true".
    runtime.preferences().setString("playTutorial", "false");
    start(0.f);
    ASSERT_TRUE(runUntil([&] { return myTurn(); }, 10.f));
    auto match = get<IMatchInfo>();
    auto challenge = get<matchmaking::IChallenge>();
    auto player = get<data::IPlayer>();
    std::optional<int> inningsDone;
    auto handOver = in->get<game::v2::InningsDoneSignal>()->scoped(
        [&](const int& inning, const game::v2::MatchSummaryData&) { inningsDone = inning; });
    match->SetWinner(c.winner);
    match->setWinlossRuns(12);
    match->setIsPlayerSecondInningsBatting(c.battedSecond);
    match->setIsMatchInterrupted(c.interrupted);
    match->setIsCampaignMatch(c.campaign);
    // Set after the screen has been built, because opening a match clears this flag. Set any
    // earlier, the opponentLeft row would show the ordinary margin.
    challenge->opponentDisconnected = c.opponentLeft;
    game::v2::MatchSummaryData summary;
    summary.hud.honor = 321;
    summary.hud.gold = 77;
    summary.hud.cricketCoins = 5;
    summary.hud.playerLevel = "Pro";
    in->get<game::v2::MatchCompletedSignal>()->dispatch(summary);
    // At 0.9 s the banner has arrived at its resting place, height 0, and the hand-over has not
    // happened. It follows by 2.9 s, and by 4 s the screen is hidden.
    seconds(0.9f);
    const std::string name = player->meta().displayName;
    std::string line = c.line;
    // Only the first "$" is replaced, and rows without one, such as the draw, are compared as they
    // stand.
    if (const auto at = line.find('$'); at != std::string::npos) line.replace(at, 1, name);
    EXPECT_EQ(text("WinLossMessageText"), line);
    EXPECT_EQ(shown("VictoryParticles"), c.particles);
    EXPECT_FLOAT_EQ(object("MatchResultRect").rectTransform()->anchoredPosition().y, 0.f);
    // The rewards in the summary reach the player's own data along with the banner, and the
    // summary's gold lands in coins.
    EXPECT_EQ(player->meta().honor, 321);
    EXPECT_EQ(player->meta().coins, 77);
    EXPECT_EQ(runtime.preferences().getString("playTutorial"), "true") << "the first finished match ends the tips";
    EXPECT_FALSE(inningsDone);
    seconds(2.f);
    EXPECT_EQ(inningsDone, 1);
    EXPECT_TRUE(shown("GamePlayUI"));
    seconds(1.1f);
    EXPECT_FALSE(shown("GamePlayUI"));
}

// "$" stands for the player's display name.
INSTANTIATE_TEST_SUITE_P(
    Results, GamePlayUIResultTest,
    ::testing::Values(ResultCase{"winBattingFirst", Winner::You, false, false, false, false, "$ Won by 12 Runs", true},
                      ResultCase{"winChasing", Winner::You, true, false, false, false, "$ Won by 1 wicket", true},
                      ResultCase{"winOpponentLeft", Winner::You, false, true, false, false, "Opponent left, You Won", true},
                      ResultCase{"winInterrupted", Winner::You, true, false, true, false, "Opponent left, You Won", true},
                      ResultCase{"lossChasing", Winner::Opponent, true, false, false, false, "$ Lost by 12 Runs", false},
                      ResultCase{"lossDefending", Winner::Opponent, false, false, false, false, "$ Lost by 1 wicket",
                                 false},
                      ResultCase{"lossInactive", Winner::Opponent, false, false, true, false,
                                 "You were Inactive, Opponent Won", false},
                      ResultCase{"draw", Winner::Draw, false, false, false, false, "Well played, Great Match !!!", false},
                      ResultCase{"campaignDraw", Winner::Draw, false, false, false, true, "$ Lost by 1 wicket", false}),
    [](const auto& info) { return std::string(info.param.name); });

// A disconnection heard in an earlier match does not turn this match's win into "Opponent left".
TEST_F(GamePlayUITest, AStaleDisconnectionFlagDoesNotReachTheNextMatch) {
    pairWithBot();
    ASSERT_FALSE(HasFatalFailure());
    get<matchmaking::IChallenge>()->opponentDisconnected = true;  // left over from an earlier match
    module = &game::v2::buildGamePlayModule(nullptr);
    in = &module->getComponent<game::v2::GamePlayBootStrap>()->context()->injectionBinder();
    // Two frames let the new screen start, which is when the old flag has to be dropped. Only then
    // is the result dispatched, so the line must name the margin of 7 runs.
    step(2);
    auto match = get<IMatchInfo>();
    match->SetWinner(Winner::You);
    match->setWinlossRuns(7);
    in->get<game::v2::MatchCompletedSignal>()->dispatch(game::v2::MatchSummaryData{});
    seconds(0.9f);
    EXPECT_EQ(text("WinLossMessageText"), get<data::IPlayer>()->meta().displayName + " Won by 7 Runs");
}


// ---- hints ----

TEST_F(GamePlayUITest, TwoHintsPerMatchEachOfferedWithTheCountLeft) {
    // The opening hint is put in before the screen is built, as the first turn has no earlier ball
    // to base one on.
    start(0.f, 3, [](IMatchInfo& m) {
        m.setIsPlayClicked(true);
        const auto hand = m.GetCurrentInning()->HandCards;
        m.setInitialHint("Open with " + hand.front());
        m.setInitialHintCard(hand.front());
    });
    auto match = get<IMatchInfo>();
    std::vector<std::string> counts;  // the count shown at each own turn with an offer, "-" without
    for (int turn = 0; turn < 3; ++turn) {
        SCOPED_TRACE(turn);
        ASSERT_TRUE(runUntil([&] { return myTurn() && DropBehaviour::isAvailable() && firstHandCard() != nullptr; }, 40.f));
        step();
        // The count is read before the button is pressed, so it shows the hints left including the
        // one on offer.
        counts.push_back(shown("HintButton") ? text("HintsCountText") : "-");
        if (shown("HintButton")) {
            // The first turn offers the prepared opening hint, later turns the one held by the
            // screen. It is fetched before the press, while the offer is still standing.
            const std::string offered = turn == 0 ? "Open with " + match->initialHintCard() : hud().hint();
            object("HintButton").getComponent<engine::Button>()->press();
            EXPECT_FALSE(shown("HintButton"));
            EXPECT_TRUE(match->IsHintUsed());
            step(5);
            EXPECT_TRUE(shown("HintPopup"));
            EXPECT_EQ(text("HintText"), offered);
            // Together with the five frames before it this makes 4.65 s since the press, enough
            // for the pop-up to have gone.
            seconds(4.4f);
            EXPECT_FALSE(shown("HintPopup")) << "the pop-up leaves after about 4 seconds";
        }
        ASSERT_FALSE(playOwnCard().empty());
        EXPECT_FALSE(shown("HintButton")) << "hidden once the card is placed";
    }
    // Each of the first two turns uses a hint, so the third has none left and shows no button.
    EXPECT_EQ(counts, (std::vector<std::string>{"2", "1", "-"}));
    EXPECT_EQ(hud().hintcount(), 0);
}

// The four match settings and the buttons they must lead to. A tournament shows neither button.
// Declining hints beforehand hides the normal button but leaves the practice one.
struct OfferCase {
    const char* name;
    bool play, practice, tournament, skipped;
    bool hintButton, practiceButton;
};

class GamePlayUIHintOfferTest : public GamePlayUITest, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(GamePlayUIHintOfferTest, TheKindOfMatchDecidesWhichHintButtonShows) {
    const OfferCase c = GetParam();
    start(0.f, 3, [&](IMatchInfo& m) {
        m.setIsPlayClicked(c.play);
        m.setIsNetPracticeClicked(c.practice);
        m.setIsTournamentClicked(c.tournament);
        m.setIsHintSkipClicked(c.skipped);
        // Every row gets a hint, so a missing button can only come from the kind of match and not
        // from having nothing to offer.
        m.setInitialHint("Open with " + m.GetCurrentInning()->HandCards.front());
        m.setInitialHintCard(m.GetCurrentInning()->HandCards.front());
    });
    ASSERT_TRUE(runUntil([&] { return myTurn() && firstHandCard() != nullptr; }, 10.f));
    step();
    EXPECT_EQ(shown("HintButton"), c.hintButton);
    EXPECT_EQ(shown("HintNetPracticeButton"), c.practiceButton);
    if (c.practiceButton) {
        object("HintNetPracticeButton").getComponent<engine::Button>()->press();
        step(5);
        EXPECT_TRUE(shown("HintPopup"));
        EXPECT_FALSE(get<IMatchInfo>()->IsHintUsed()) << "the practice hint is free";
        // The practice hint must leave the allowance of the match untouched as well as the flag
        // that is sent with the card.
        EXPECT_EQ(hud().hintcount(), GamePlayUIView::kHintsPerMatch);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Offers, GamePlayUIHintOfferTest,
    ::testing::Values(OfferCase{"normal", true, false, false, false, true, false},
                      OfferCase{"declinedBeforeTheMatch", true, false, false, true, false, false},
                      OfferCase{"tournament", true, false, true, false, false, false},
                      OfferCase{"practice", false, true, false, false, false, true},
                      OfferCase{"practiceDeclined", false, true, false, true, false, true},
                      OfferCase{"practiceTournament", false, true, true, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- first-match tips ----

TEST_F(GamePlayUITest, FirstMatchTipsComeInOrderAndLeaveWithTheCard) {
    runtime.preferences().setString("playTutorial", "false");
    start(0.f);
    auto match = get<IMatchInfo>();
    std::vector<std::string> firstInnings;
    std::string chaseTip;
    // Five turns are enough for the four tips and one turn without. A wicket can move some of
    // these turns into the second innings, so tips are collected by innings and not by turn
    // number.
    for (int turn = 0; turn < 5; ++turn) {
        SCOPED_TRACE(turn);
        ASSERT_TRUE(runUntil([&] { return myTurn() && DropBehaviour::isAvailable() && firstHandCard() != nullptr; }, 40.f));
        step();
        const bool tip = shown("TutorialPanel");
        if (match->currentInningId() == 1) {
            firstInnings.push_back(tip ? text("TutorialHeaderText") : "-");
            if (tip && text("TutorialHeaderText") == "Timer") {
                // The timer may start a little after the tip appears. If it is not counting yet,
                // up to half a second is allowed for it.
                EXPECT_TRUE(object("PlayerTurnTimer").getComponent<game::v2::TurnTimerView>()->isCounting() ||
                            runUntil([&] {
                                return object("PlayerTurnTimer").getComponent<game::v2::TurnTimerView>()->isCounting();
                            }, 0.5f))
                    << "the 7-second demonstration timer runs with the timer tip";
            }
        } else if (chaseTip.empty()) {
            // Only the first own turn of the chase is kept, and "-" records that it brought no
            // tip, which the final check then rejects.
            chaseTip = tip ? text("TutorialDescriptionText") : "-";
        }
        ASSERT_FALSE(playOwnCard().empty());
        ASSERT_TRUE(runUntil([&] { return !shown("TutorialPanel"); }, 3.f)) << "the tip leaves with the player's card";
    }
    const std::vector<std::string> order{"PLAY A CARD", "Timer", "Hints", "Over Matches", "-"};
    ASSERT_FALSE(firstInnings.empty());
    // Only as many tips are compared as there were turns in the first innings. If it ended after
    // two, the list must be "PLAY A CARD" and "Timer".
    EXPECT_EQ(firstInnings, std::vector<std::string>(order.begin(), order.begin() + firstInnings.size()));
    if (!chaseTip.empty()) {
        EXPECT_EQ(chaseTip, "Play the right batting shot to counter the ball bowled") << "the player chases";
    }
}

TEST_F(GamePlayUITest, NoTipsAfterTheFirstFinishedMatch) {
    start(0.f);  // "playTutorial" reads "true"
    for (int turn = 0; turn < 2; ++turn) {
        ASSERT_TRUE(runUntil([&] { return myTurn() && DropBehaviour::isAvailable() && firstHandCard() != nullptr; }, 40.f));
        step();
        EXPECT_FALSE(shown("TutorialPanel"));
        // The turn length is 0 here, so a counting timer could only be the demonstration that goes
        // with the tips.
        EXPECT_FALSE(object("PlayerTurnTimer").getComponent<game::v2::TurnTimerView>()->isCounting());
        ASSERT_FALSE(playOwnCard().empty());
    }
}

}  // namespace
