// Card deployment through the match context: a card the drop slot takes (by drag, double click or
// automatic play) becomes one "PlayCard" request carrying the hint flag; the answer spends the hint
// on success and reopens the turn on failure. The board is driven through the engine's pointer input.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DragAndDropBehaviour/DropBehaviour.h"
#include "RootFixture.h"
#include "common/FunctionTimer.h"
#include "common/ShellWidgets.h"
#include "data/Card.h"
#include "engine/Input.h"
#include "game/GamePlayService.h"
#include "game/v2/CardDeploymentBindings.h"
#include "game/v2/DeployCardSignal.h"
#include "game/v2/IMatchInfo.h"
#include "game/v2/SlotManager.h"
#include "ioc/Context.h"
#include "ioc/Injector.h"
#include "ioc/SceneContextView.h"
#include "log/Log.h"
#include "matchmaking/IChallenge.h"

namespace {

using namespace com::tarnwickgames;
using DragAndDropBehaviour::DropBehaviour;
using game::v2::GamePlayCardView;
using game::v2::IMatchInfo;
using game::v2::SlotManager;

// Sets up a small board under a running client, with a match context, one drop slot and a hand of
// three cards, and plays cards on it by taps or AutoPlay. A card taken by the slot leads to a
// PlayCard request on the transport. The test plays the backend and answers it, and the outcome
// shows in IMatchInfo or on DeployCardFailedSignal. Whether the slot accepts cards is a static
// flag of DropBehaviour, so a play closes it for the whole process and openTurn() must run before
// another card can be placed.
class DeploymentContext : public ioc::Context {
public:
    explicit DeploymentContext(ioc::ContextView* view) : ioc::Context(view) {}

protected:
    void mapBindings() override {
        injectionBinder().bind<game::IGamePlayService>().to<game::GamePlayService>().toSingleton();
        game::v2::mapCardDeploymentBindings(*this);
    }
};

class DeploymentBootStrap : public ioc::SceneContextView {
protected:
    void awake() override { setContext(ioc::makeContext<DeploymentContext>(this)); }
};

// One name fills several of the card's text fields, so the cardname in a request can be compared
// directly with the literal used here.
data::CardPtr card(const std::string& name) {
    return std::make_shared<data::Card>(name, 1, name, "", name, "Common", data::CardType::Bowling);
}

class CardDeploymentTest : public testsupport::RootFixture {
protected:
    // The order matters: the slot flag and challenge id are set first, then the scene is built,
    // and the hand is dealt once the context is up. The challenge id set here is the one PlayCard
    // requests carry.
    CardDeploymentTest() : RootFixture(true) {
        DropBehaviour::setAvailability(true);
        get<matchmaking::IChallenge>()->challengeId = "challenge-7";
        {
            // Holds back awake() until the block ends, so the context is created when the slot and
            // the hand are already in the tree.
            engine::DeferredWake wakeWhenBuilt(runtime);
            engine::GameObject& root = engine::GameObject::create("DeploymentBootStrap");
            root.addComponent<DeploymentBootStrap>();
            engine::GameObject& canvas = common::shellui::canvasRoot("BoardCanvas", &root, 0);
            dropSlot = &canvas.addUiChild("PlayerDropSlot");
            dropSlot->rectTransform()->setSizeDelta({160.f, 220.f});  // centre (360, 640)
            dropSlot->addComponent<engine::Image>();
            dropSlot->addComponent<DropBehaviour>(true);
            hand = &game::v2::buildSlotManager(canvas);
            bootstrap = root.getComponent<DeploymentBootStrap>();
        }
        frames(1);
        failures = module().get<game::v2::DeployCardFailedSignal>()->scoped(
            [this](const std::string& name) { failed.push_back(name); });
        // The cards land in slots 0, 1 and 2 in this order, and the tests rely on it when they
        // pick a slot to click.
        hand->Initialize({card("Yorker"), card("Bouncer"), card("Slower")}, false, "", -1, "", [] {});
        step(20);
        openTurn();
        // Drops whatever the start-up sent, so the tests count from zero.
        transport->clearSent();
    }
    // The slot flag and the timers are static and outlive the fixture, so they are reset here to
    // keep one test from affecting the next.
    ~CardDeploymentTest() override {
        DropBehaviour::setAvailability(true);
        common::FunctionTimer::DestroyAll();
    }

    ioc::Injector& module() { return bootstrap->context()->injectionBinder(); }
    // A step is a frame of 0.05 s, so step(20) is one second.
    void step(int n) {
        for (int i = 0; i < n; ++i) runtime.step(0.05f);
    }
    // What the HUD does at the player's turn start.
    void openTurn() {
        DropBehaviour::setAvailability(true);
        hand->EnableRayCast(true);
        step(5);
    }
    // Slot centres lie 200 apart from x = 160, which gives 160, 360 and 560 at y = 150. Two taps
    // 0.1 s apart make the double click, and the 8 steps after them give the card 0.4 s to reach
    // the drop slot.
    void doubleClick(int slot) {
        const engine::Vec2 at{160.f + 200.f * static_cast<float>(slot), 150.f};
        runtime.input().tap(at);
        runtime.step(0.1f);
        runtime.input().tap(at);
        step(8);
    }
    // Returns copies, so a result stays usable after clearSent(), and skips other requests on the
    // same transport.
    std::vector<backend::Request> playCards() const {
        std::vector<backend::Request> out;
        for (const auto& r : transport->sent()) {
            if (r.eventKey == "PlayCard") out.push_back(r);
        }
        return out;
    }

    DeploymentBootStrap* bootstrap = nullptr;
    SlotManager* hand = nullptr;
    engine::GameObject* dropSlot = nullptr;
    std::vector<std::string> failed;
    ioc::ScopedListener failures;
};

// The flag travels as an integer: with a hint used, slot 1 is played and the request holds
// "Bouncer" with IsHintUsed 1.
TEST_F(CardDeploymentTest, ADroppedCardSendsOnePlayCardWithTheHintFlag) {
    struct Case {
        bool hintUsed;
        std::int64_t sent;
    };
    for (const Case c : {Case{false, 0}, Case{true, 1}}) {
        SCOPED_TRACE(c.hintUsed);
        transport->clearSent();
        get<IMatchInfo>()->setIsHintUsed(c.hintUsed);
        // The previous case's play closed the slot, so the turn has to be opened again.
        openTurn();
        // Slot 0 lost its card in the first case, so the second plays slot 1.
        doubleClick(c.hintUsed ? 1 : 0);
        const auto sent = playCards();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].challengeInstanceId, "challenge-7");
        EXPECT_EQ(sent[0].attributes.getString("cardname"), c.hintUsed ? "Bouncer" : "Yorker");
        EXPECT_EQ(sent[0].attributes.getInt("IsHintUsed"), c.sent);
        // An empty script answer without an error counts as success.
        transport->answerScript(sent[0].id, nlohmann::json::object());
        step(2);
        EXPECT_FALSE(get<IMatchInfo>()->IsHintUsed()) << "a successful play spends the hint";
    }
    EXPECT_TRUE(failed.empty());
}

// Uses one pooled view twice, first played automatically and then by hand. If its automatic mark
// survived the reuse, the manual drop would leave the count at 2 instead of resetting it to 0.
TEST_F(CardDeploymentTest, AHandPlacedCardResetsTheAutomaticCountAnAutomaticOneLeavesIt) {
    auto match = get<IMatchInfo>();
    match->setAutoCardDeployCount(2);
    GamePlayCardView* automatic = hand->GetRandomCard();
    ASSERT_NE(automatic, nullptr);
    automatic->AutoPlay();
    EXPECT_TRUE(automatic->isAutoPlayedCard) << "marked before the slot reports";
    step(6);
    ASSERT_EQ(playCards().size(), 1u);
    EXPECT_EQ(playCards()[0].attributes.getString("cardname"), automatic->cardName);
    EXPECT_EQ(match->autoCardDeployCount(), 2) << "the HUD counts automatic plays";

    // The ball ends; the automatically played view is reused and then placed by hand.
    const std::string autoName = automatic->cardName;
    // The view must be marked played and its turn completed before GetHandCard, which then puts
    // the new card into that same freed view.
    ASSERT_EQ(hand->SetToPlayed(autoName), automatic);
    hand->OnTurnCompleted(*automatic);
    hand->GetHandCard(card("Cutter"), false, "", -1, "");
    step(6);
    GamePlayCardView* reused = hand->GetHintUsedCard("Cutter");
    ASSERT_EQ(reused, automatic) << "the pooled view is reused";
    openTurn();
    transport->clearSent();
    // GetRandomCard may have chosen any slot, so the one now holding the reused view is searched
    // for by object identity. The childCount() test comes first because child(0) needs a child to
    // return.
    int slot = -1;
    for (int s = 0; s < 3; ++s) {
        if (hand->m_cardSlots[static_cast<std::size_t>(s)]->gameObject().childCount() == 1 &&
            &hand->m_cardSlots[static_cast<std::size_t>(s)]->gameObject().child(0) == &reused->gameObject()) {
            slot = s;
        }
    }
    // With slot still at -1 the click would land at x = -40, off the hand, and the failure would
    // be harder to read.
    ASSERT_GE(slot, 0);
    doubleClick(slot);
    ASSERT_EQ(playCards().size(), 1u);
    EXPECT_EQ(playCards()[0].attributes.getString("cardname"), "Cutter");
    EXPECT_EQ(match->autoCardDeployCount(), 0) << "a manual drop of a reused view counts as manual";
}

// Both kinds of failure must end alike, with the card's name on the failure signal. After the
// refusal the hand is reopened, which is what lets the same slot be played again for the unsent
// case.
TEST_F(CardDeploymentTest, ARefusedOrUnsentPlayReopensTheTurn) {
    // Refused by the backend.
    doubleClick(2);
    ASSERT_EQ(playCards().size(), 1u);
    // The slot is already closed while the request is waiting for its answer, so a second card
    // cannot be dropped meanwhile.
    ASSERT_FALSE(DropBehaviour::isAvailable());
    transport->answerError(playCards()[0].id, {{"error", "NOT_YOUR_TURN"}});
    step(2);
    EXPECT_EQ(failed, (std::vector<std::string>{"Slower"}));
    // What the HUD does on the failure signal: the card is back and the same turn can be played.
    hand->ReopenHand(failed.back());
    step(5);
    EXPECT_TRUE(DropBehaviour::isAvailable());
    EXPECT_EQ(dropSlot->childCount(), 0u);

    // Not sent at all.
    transport->clearSent();
    // Makes the send itself fail, so no answer will ever come and the failure has to be raised
    // without one.
    transport->failNextSend();
    doubleClick(2);
    step(3);
    EXPECT_EQ(failed, (std::vector<std::string>{"Slower", "Slower"}));
    // The play's command must finish in both failure paths; one still waiting for an answer would
    // show up in this sum over the two contexts.
    EXPECT_EQ(root().commandBinder().runningCount() + bootstrap->context()->commandBinder().runningCount(), 0u);
}

// The card is created without a parent, outside the board's context, and its drop callback is
// called directly. The drop must then send nothing and leave a log message.
TEST_F(CardDeploymentTest, ADropBeforeTheViewRegisteredIsLoggedNotPlayed) {
    // Created before the drop so that it catches the message.
    logging::Capture log;
    engine::GameObject& loose = engine::GameObject::createUi("LooseCard");
    auto& view = loose.addComponent<GamePlayCardView>();
    view.cardName = "Yorker";
    view.onDropSuccess();
    step(2);
    EXPECT_TRUE(playCards().empty());
    EXPECT_TRUE(log.contains("before the match context reached its view"));
}

}  // namespace
