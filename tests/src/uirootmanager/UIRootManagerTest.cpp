/*
 * Checks that dispatching a CanvasUI value through ShowUICanvasSignal leaves exactly the expected
 * children of the UIRootManager object active. The fixture builds the module on top of a running
 * root context, and each test then reads the state back from the children's own active flags. The
 * signal is the only way the tests ask for a switch. The last test looks at the wiring instead:
 * the context's validation and the sharing of the signal with other contexts.
 */
#include "uirootmanager/UIRootManagerView.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "RootFixture.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "uirootmanager/CanvasUI.h"
#include "uirootmanager/UIRootManagerBootStrap.h"

namespace {

using namespace com::tarnwickgames;
using uirootmanager::CanvasUI;

const std::set<std::string> kAllCanvases{"MainMenuCanvas",        "MatchMakingCanvas",  "DeckCanvas",
                                         "TournamentCanvas",      "LeaderboardCanvas",  "ReferralCanvas",
                                         "AchievementsCanvas",    "FriendChallengeCanvas", "FriendRequestCanvas",
                                         "DailyBonusCanvas",      "CustomOfferCanvas"};

class UIRootManagerTest : public testsupport::RootFixture {
protected:
    // RootFixture's constructor has already started the runtime and loaded the login scene, so the
    // root context exists before the module is built. Both pointers only observe objects owned
    // elsewhere.
    UIRootManagerTest() : module(&uirootmanager::buildUIRootManagerModule()) {
        holder = module->findChild("UIRootManager");
    }

    void show(CanvasUI ui) { get<uirootmanager::ShowUICanvasSignal>()->dispatch(ui); }
    // Uses each child's own flag, not its state in the hierarchy, so an inactive parent would not
    // change the result.
    std::set<std::string> active() const {
        std::set<std::string> names;
        for (std::size_t i = 0; i < holder->childCount(); ++i) {
            if (holder->child(i).activeSelf()) names.insert(holder->child(i).name());
        }
        return names;
    }

    engine::GameObject* module;
    engine::GameObject* holder;
};

TEST_F(UIRootManagerTest, BuildsEveryCanvasHiddenAndKeepsThemAcrossLoads) {
    std::set<std::string> names;
    for (std::size_t i = 0; i < holder->childCount(); ++i) names.insert(holder->child(i).name());
    EXPECT_EQ(names, kAllCanvases);
    EXPECT_TRUE(active().empty());
    // Objects in the kept scene are not tied to the scene being replaced, which is what lets the
    // canvases outlive a load.
    EXPECT_EQ(&module->scene(), &runtime.scenes().keptScene());
}

TEST_F(UIRootManagerTest, EachValueLeavesExactlyItsCanvasesActive) {
    struct Case {
        CanvasUI ui;
        std::set<std::string> active;
    };
    // REFERRAL is the one value with two canvases: from eleven active children, the switch must
    // turn off nine and leave MainMenuCanvas and ReferralCanvas. An empty set means that
    // everything is hidden.
    const Case cases[] = {
        {CanvasUI::MAINMENU, {"MainMenuCanvas"}},
        {CanvasUI::MATCHMAKING, {"MatchMakingCanvas"}},
        {CanvasUI::DECK, {"DeckCanvas"}},
        {CanvasUI::SHOP, {}},
        {CanvasUI::ALL, {}},
        {CanvasUI::LEADERBOARD, {"LeaderboardCanvas"}},
        {CanvasUI::TOURNAMENT, {"TournamentCanvas"}},
        {CanvasUI::FRIENDCHALLENGE, {"FriendChallengeCanvas"}},
        {CanvasUI::REFERRAL, {"MainMenuCanvas", "ReferralCanvas"}},
        {CanvasUI::ACHIEVEMENTS, {"AchievementsCanvas"}},
        {CanvasUI::DAILYBONUS, {"DailyBonusCanvas"}},
        {CanvasUI::CUSTOMOFFERS, {"CustomOfferCanvas"}},
        {static_cast<CanvasUI>(12), {}},
        {static_cast<CanvasUI>(-1), {}},
    };
    for (const Case& c : cases) {
        // Start from everything on, so each switch must also turn off what is not its own.
        for (std::size_t i = 0; i < holder->childCount(); ++i) holder->child(i).setActive(true);
        // No frame is run before the check, so the switch has to happen during the dispatch
        // itself.
        show(c.ui);
        EXPECT_EQ(active(), c.active) << static_cast<int>(c.ui);
    }
}

// A listener that toggled its canvas would hide it on the second dispatch.
TEST_F(UIRootManagerTest, SwitchingTwiceToTheSameValueKeepsItActive) {
    show(CanvasUI::DECK);
    show(CanvasUI::DECK);
    EXPECT_EQ(active(), std::set<std::string>{"DeckCanvas"});
}

TEST_F(UIRootManagerTest, TheSignalIsSharedAndTheContextComplete) {
    auto* bootstrap = module->getComponent<uirootmanager::UIRootManagerBootStrap>();
    ASSERT_NE(bootstrap->context(), nullptr);
    EXPECT_TRUE(bootstrap->context()->validate().empty());
    // Adds no bindings of its own, so getting the same signal pointer as the root shows that the
    // binding is shared across contexts.
    class Later : public ioc::Context {};
    auto later = ioc::makeContext<Later>();
    EXPECT_EQ(later->injectionBinder().get<uirootmanager::ShowUICanvasSignal>(),
              get<uirootmanager::ShowUICanvasSignal>());
}

}  // namespace
