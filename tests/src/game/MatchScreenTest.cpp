// A whole match against the embedded backend's bot, played only through the match screen's widgets:
// the player's cards go into the slot by double-click or by drag, everything else is the screen's own.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "DragAndDropBehaviour/DropBehaviour.h"
#include "BotMatchFixture.h"
#include "common/AudioManager.h"
#include "common/FunctionTimer.h"
#include "common/ResourceProvide.h"
#include "data/IPlayer.h"
#include "engine/Assets.h"
#include "engine/Input.h"
#include "engine/Preferences.h"
#include "engine/Text.h"
#include "game/v2/GamePlayBootStrap.h"
#include "game/v2/GamePlayCardView.h"
#include "game/v2/GamePlaySignals.h"
#include "game/v2/IMatchInfo.h"
#include "hosting/Host.h"
#include "localbackend/LocalBackend.h"
#include "matchmaking/IChallenge.h"

namespace {

using namespace com::tarnwickgames;
using DragAndDropBehaviour::DropBehaviour;
using game::v2::IMatchInfo;

// Depth-first search that tests the root before its children. If a name occurs more than once, the
// first in child order wins; null means the name is nowhere in the tree.
engine::GameObject* named(engine::GameObject& root, const std::string& name) {
    if (root.name() == name) return &root;
    for (std::size_t i = 0; i < root.childCount(); ++i) {
        if (engine::GameObject* found = named(root.child(i), name)) return found;
    }
    return nullptr;
}

class MatchScreenTest : public testsupport::BotMatchFixture {
protected:
    MatchScreenTest() {
        // Four parent steps lead from this source file through game, src and tests to the project
        // root, where assets lies. Moving the file to another depth requires changing their
        // number.
        runtime.assets().setRoot(std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path() /
                                 "assets");
        {
            // The inner braces bound the hold: it ends once the AudioManager component has been
            // added, before the rest of the setup runs.
            engine::DeferredWake hold(runtime);
            engine::GameObject::create("AudioManager").addComponent<common::AudioManager>();
        }
        runtime.preferences().setString("playTutorial", "true");
        // The availability flag is static and outlives a fixture. It is opened here and again in
        // the destructor, so a test that ends while the slot is taken does not block the next one.
        DropBehaviour::setAvailability(true);
    }
    ~MatchScreenTest() override {
        // Timers and provided resources are reached through static calls, so they are cleared
        // explicitly rather than left for the next test.
        common::FunctionTimer::DestroyAll();
        common::ResourceProvide::Clear();
        DropBehaviour::setAvailability(true);
    }

    // One step is 0.05 seconds of game time, so 20 steps make a second.
    void step(int count = 1) {
        for (int i = 0; i < count; ++i) runtime.step(0.05f);
    }

    // Hides the base method of the same name, hence the qualified call. The turn interval and the
    // auto-deploy limit are set after pairing, on the objects the match will use.
    void pairWithBot() {
        BotMatchFixture::pairWithBot(0.05f, true);
        get<matchmaking::IChallenge>()->timeInterval = 15.f;
        get<IMatchInfo>()->setAutoCardDeployLimit(3);
    }

    // A missing object reads as an empty text, so the match loop can poll names that are not on
    // screen yet. An object that is found must carry a Text component.
    std::string text(const std::string& name) {
        engine::GameObject* o = named(*module, name);
        return o != nullptr ? o->getComponent<engine::Text>()->text() : std::string();
    }
    // The rectangle is given by its corner and size: x 10 with width 40 has its centre at 30.
    static engine::Vec2 centre(engine::GameObject& o) {
        const engine::Rect r = o.rectTransform()->worldRect();
        return {r.x + r.width / 2.f, r.y + r.height / 2.f};
    }
    // Played cards leave gaps, so the lowest occupied slot of the three is taken. Null means there
    // is no card to play at the moment.
    engine::GameObject* firstHandCard() {
        for (int slot = 0; slot < 3; ++slot) {
            if (engine::GameObject* c = named(*module, "HandCard" + std::to_string(slot))) return c;
        }
        return nullptr;
    }

    // Must be set before text() or firstHandCard() is used, as both dereference it.
    engine::GameObject* module = nullptr;
};

TEST_F(MatchScreenTest, AWholeMatchIsPlayedThroughTheWidgets) {
    pairWithBot();
    // A failed ASSERT inside pairWithBot only leaves that helper, so the test has to stop itself
    // here.
    ASSERT_FALSE(HasFatalFailure());
    module = &game::v2::buildGamePlayModule(nullptr);
    // The match signals are taken from the module's own context, while the shared model comes from
    // the fixture.
    ioc::Injector& in = module->getComponent<game::v2::GamePlayBootStrap>()->context()->injectionBinder();
    auto match = get<IMatchInfo>();

    std::vector<std::string> mine;  // the player's plays as the backend reported them
    std::vector<int> handOvers;     // InningsDoneSignal: innings break, then the result
    std::optional<game::v2::MatchSummaryData> result;
    int nextInnings = 0;
    // The subscription handles are declared after the variables their lambdas capture. Locals are
    // destroyed in reverse order, so the handles go first.
    auto plays = in.get<game::v2::DeployCurrentTurnSignal>()->scoped([&](const game::v2::TurnTakenShortInfo& info) {
        if (info.amIPlayedThisTurn) mine.push_back(info.playedCard);
    });
    auto breaks = in.get<game::v2::InningsDoneSignal>()->scoped(
        [&](const int& inning, const game::v2::MatchSummaryData&) { handOvers.push_back(inning); });
    auto second = in.get<game::v2::NextInningStartSignal>()->scoped([&] { ++nextInnings; });
    auto ends = in.get<game::v2::MatchCompletedSignal>()->scoped(
        [&](const game::v2::MatchSummaryData& data) { result = data; });

    std::vector<std::string> placed;  // the cards the player put into the slot
    // Counts frames of the innings break only. Starting at -1, it passes 160 on the 162nd such
    // frame, about eight seconds of game time, and then the next innings is started by hand.
    int breakWait = -1;
    bool drag = false;
    // The second hand-over ends the loop. The frame limit stops a match that hangs after about 300
    // seconds of game time, and the missing result then fails the test below.
    for (int frame = 0; frame < 6000 && handOvers.size() < 2; ++frame) {
        step();
        // The scorecard counts the innings break down to the next innings; stand in for it if it does not.
        if (handOvers.size() == 1 && nextInnings == 0 && ++breakWait > 160) {
            in.get<game::v2::NextInningStartSignal>()->dispatch();
        }
        // A card can be placed only on the player's turn and while the slot is free; other frames
        // just let the match run on.
        if (text("TurnStatusText") != "Your Turn" || !DropBehaviour::isAvailable()) continue;
        engine::GameObject* card = firstHandCard();
        if (card == nullptr) continue;
        // The name is noted before the gesture, because the card may have left the hand
        // afterwards.
        placed.push_back(card->getComponent<game::v2::GamePlayCardView>()->cardName);
        const engine::Vec2 from = centre(*card);
        if (drag) {
            runtime.input().drag(from, centre(*named(*module, "PlayerDropSlot")), 6);
        } else {
            // Two taps on the same spot 0.1 seconds apart make the double-click.
            runtime.input().tap(from);
            runtime.step(0.1f);
            runtime.input().tap(from);
        }
        // Alternates the gestures: the first card goes in by double-click, the second by drag, and
        // so on.
        drag = !drag;
        step(3);
        EXPECT_FALSE(DropBehaviour::isAvailable()) << "the slot took the card";
    }
    ASSERT_TRUE(result) << "no result reached the match screen";
    EXPECT_TRUE(match->isChallengeDone());
    EXPECT_EQ(handOvers, (std::vector<int>{1, 2})) << "innings break, then the result";
    EXPECT_EQ(mine, placed) << "every card put into the slot was played, in order, and nothing else";
    EXPECT_GE(placed.size(), 2u);

    // The screen's score strip and result agree with the backend.
    const auto& innings =
        runtime.service<hosting::Host>().localBackend()->state()["challenges"][get<matchmaking::IChallenge>()->challengeId]
                                                                 ["match"]["innings"];
    ASSERT_EQ(innings.size(), 2u);
    // Who bats first is not fixed, so the batter of the first innings decides which total is the
    // player's.
    const int mineScore = innings[0]["batter"] == me ? innings[0]["total"].get<int>() : innings[1]["total"].get<int>();
    const int theirs = innings[0]["batter"] == me ? innings[1]["total"].get<int>() : innings[0]["total"].get<int>();
    EXPECT_EQ(text("TotalText"), std::to_string(innings[1]["total"].get<int>())) << "the last innings' total";
    const std::string line = text("WinLossMessageText");
    if (mineScore > theirs) {
        EXPECT_NE(line.find("Won"), std::string::npos) << line;
    } else if (mineScore < theirs) {
        EXPECT_NE(line.find("Lost"), std::string::npos) << line;
    } else {
        EXPECT_EQ(line, "Well played, Great Match !!!");
    }
    // Gives the change to the scorecard 1.5 seconds to finish.
    step(30);
    EXPECT_FALSE(named(*module, "GamePlayUI")->activeSelf()) << "the scorecard took over";
}

}  // namespace
