/*
 * Drives ApplicationHandler with simulated back-key presses over a menu scene of bare marked
 * panels, then reads which panels are active and how many back steps ran. The handler closes some
 * panels itself and opens their parent; for others it goes through the back stack of
 * UIPanelTracker and raises events with panel ids, which the fixture answers by hiding and showing
 * panels. A back action also delays the exit popup and can lock a parent panel, so the tests move
 * time by counted frames of known length.
 */
#include "common/ApplicationHandler.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "ShellFixture.h"
#include "common/ApplicationPanel.h"
#include "common/UIPanelTracker.h"
#include "engine/Canvas.h"
#include "engine/Input.h"
#include "engine/Preferences.h"

namespace {

using namespace com::tarnwickgames::common;
using Role = ApplicationPanel::Role;

// Building the menu, finding a panel by id and listing the active ones all walk this list, so a
// role left out would go unseen in the checks.
constexpr Role AllRoles[] = {Role::MainMenu,     Role::LeaderBoard,   Role::FriendChallenge,  Role::AchievementMission,
                             Role::Achievements, Role::DailyBonus,    Role::Hints,            Role::Deck,
                             Role::Settings,     Role::Exit,          Role::Campaigns,        Role::CampaignLevels,
                             Role::CreateTournament, Role::Tournaments, Role::DailyMissions, Role::TournamentLB,
                             Role::TournamentHelp};

// The main-menu scene: one marked object per panel, all hidden except the menu.
void buildMainMenu(engine::Scene&) {
    auto& root = engine::GameObject::createUi("MainMenuCanvas");
    root.addComponent<engine::Canvas>();
    int n = 0;
    for (Role role : AllRoles) {
        auto& panel = root.addUiChild("Panel" + std::to_string(n++));
        panel.addComponent<ApplicationPanel>(role);
        if (role == Role::TournamentLB) {
            panel.addComponent<engine::Canvas>().setEnabled(false);  // shown by its canvas, the object stays active
        } else {
            panel.setActive(role == Role::MainMenu);
        }
    }
}

class ApplicationHandlerTest : public shelltest::ShellFixture {
protected:
    ApplicationHandlerTest() {
        runtime.scenes().registerScene("_MainMenu", buildMainMenu);
        runtime.scenes().loadScene("_MainMenu", engine::LoadSceneMode::Additive);
        handler = &engine::GameObject::create("ApplicationHandler").addComponent<ApplicationHandler>();
        // With 2 the back key acts; the table test below shows that 0 and 1 hold it back.
        prefs().setInt("IsSpinner", 2);
        // Panels hide and show themselves on the two events, as their mediators do.
        hide = ApplicationHandler::onBackPressEvent.scoped([this](int id) {
            // Counts the events, so a panel that the handler closes by itself does not add to it.
            ++backSteps;
            if (auto* o = byId(id)) o->setActive(false);
        });
        show = ApplicationHandler::onLastPanelSelectionEvent.scoped([this](int id) {
            if (auto* o = byId(id)) o->setActive(true);
        });
    }

    engine::Preferences& prefs() { return runtime.preferences(); }
    // Follows the handler's link at once, so call it only while the menu is loaded; the reload
    // test asks handler->panel() instead.
    engine::GameObject& panel(Role role) { return *handler->panel(role); }
    int id(Role role) { return panel(role).instanceId(); }
    engine::GameObject* byId(int instanceId) {
        for (Role role : AllRoles) {
            if (auto* o = handler->panel(role); o && o->instanceId() == instanceId) return o;
        }
        return nullptr;
    }
    engine::Canvas& lbCanvas() { return *panel(Role::TournamentLB).getComponent<engine::Canvas>(); }
    // Opens a panel over the menu as its screen switch does.
    void open(Role role) {
        // The menu goes on the stack first, so that a back step from the panel has something to
        // return to.
        UIPanelTracker::SetSelected(id(Role::MainMenu));
        panel(role).setActive(true);
        UIPanelTracker::SetSelected(id(role));
    }
    // One press of the back key: down for `heldFrames` frames, then up.
    void pressBack(int heldFrames = 1, float dt = 1.f / 60.f) {
        // One press takes heldFrames + 1 frames, because the release needs a frame of its own
        // before the next keyDown can count as a new press. With heldFrames 1 and dt 0.1 that is
        // 0.2 s.
        runtime.input().keyDown(engine::Key::Back);
        frames(heldFrames, dt);
        runtime.input().keyUp(engine::Key::Back);
        frames(1, dt);
    }
    std::set<Role> activeRoles() {
        std::set<Role> active;
        for (Role role : AllRoles) {
            // The object of TournamentLB is active even when hidden, so its canvas decides
            // instead.
            if (role != Role::TournamentLB && panel(role).activeSelf()) active.insert(role);
        }
        if (lbCanvas().enabled()) active.insert(Role::TournamentLB);
        return active;
    }

    ApplicationHandler* handler = nullptr;
    int backSteps = 0;
    // The events are static and the lambdas capture this, so the subscriptions are held as members
    // and end with the fixture.
    ioc::ScopedListener hide;
    ioc::ScopedListener show;
};

struct BackCase {
    const char* name;
    std::vector<Role> open;     // shown over the menu
    bool tracked;               // registered on the back stack
    std::string deckTutorial;   // "isDeckTutorial"
    std::set<Role> expected;    // active afterwards
    int backSteps;              // back steps run
};

TEST_F(ApplicationHandlerTest, BackKeyActionForEachPanelState) {
    // Where the handler closes a child itself, the panel is opened untracked, backSteps stays 0
    // and the parent appears even if it was closed before: CreateTournament alone gives way to
    // Tournaments. Tracked panels leave through the events and count 1, except the deck, which
    // stays open while isDeckTutorial is "false".
    const std::vector<BackCase> cases = {
        {"bare menu opens the exit popup", {}, false, "", {Role::MainMenu, Role::Exit}, 0},
        {"campaign levels close to the list", {Role::Campaigns, Role::CampaignLevels}, false, "",
         {Role::MainMenu, Role::Campaigns}, 0},
        {"campaign list steps back", {Role::Campaigns}, true, "", {Role::MainMenu}, 1},
        {"create tournament closes to tournaments", {Role::CreateTournament}, false, "",
         {Role::MainMenu, Role::Tournaments}, 0},
        {"tournament leaderboard closes to tournaments", {Role::TournamentLB}, false, "",
         {Role::MainMenu, Role::Tournaments}, 0},
        {"tournament help closes to tournaments", {Role::TournamentHelp}, false, "",
         {Role::MainMenu, Role::Tournaments}, 0},
        {"tournaments step back", {Role::Tournaments}, true, "", {Role::MainMenu}, 1},
        {"deck holds the key outside its tutorial", {Role::Deck}, true, "false", {Role::MainMenu, Role::Deck}, 0},
        {"deck steps back in its tutorial", {Role::Deck}, true, "true", {Role::MainMenu}, 1},
        {"any other panel steps back", {Role::Settings}, true, "", {Role::MainMenu}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int spinner : {0, 1, 2}) {
            SCOPED_TRACE("IsSpinner " + std::to_string(spinner));
            // A fresh menu for every case.
            runtime.scenes().unloadSceneAsync("_MainMenu");
            frames(2);
            runtime.scenes().loadScene("_MainMenu", engine::LoadSceneMode::Additive);
            // 60 frames of 1/30 s make 2 s, longer than both the one-second wait of the exit popup
            // and the half-second lock of a parent.
            frames(60, 1.f / 30.f);  // let earlier locks run out
            // The tracker is shared state that outlives the scene, so the ids of the previous run
            // are dropped.
            UIPanelTracker::Clear();
            backSteps = 0;
            prefs().setInt("IsSpinner", spinner);
            prefs().setString("isDeckTutorial", c.deckTutorial);
            for (Role role : c.open) {
                if (role == Role::TournamentLB) lbCanvas().setEnabled(true);
                else if (c.tracked) open(role);
                else panel(role).setActive(true);
            }
            std::set<Role> before = activeRoles();

            pressBack();
            if (spinner == 2) {
                EXPECT_EQ(activeRoles(), c.expected);
                EXPECT_EQ(backSteps, c.backSteps);
            } else {
                EXPECT_EQ(activeRoles(), before) << "the back key waits for the spinner";
                EXPECT_EQ(backSteps, 0);
            }
        }
    }
}

TEST_F(ApplicationHandlerTest, HoldingTheKeyActsOncePerPress) {
    open(Role::Settings);
    panel(Role::Hints).setActive(true);  // a third level, opened from the settings
    UIPanelTracker::SetSelected(id(Role::Hints));
    // The stack holds menu, settings and hints, so a second step would be possible and would close
    // the settings too.
    pressBack(10);  // held for ten frames
    EXPECT_EQ(backSteps, 1);
    EXPECT_FALSE(panel(Role::Hints).activeSelf());
    EXPECT_TRUE(panel(Role::Settings).activeSelf()) << "the held key does not run a second back step";
}

TEST_F(ApplicationHandlerTest, ExitPopupWaitsOneSecondAfterABackAction) {
    open(Role::Settings);
    // The first press acts on frame 1 and the second comes on frame 3, 0.2 s later, so the popup
    // is refused. After ten idle frames the third press falls on frame 15, 1.4 s after the first
    // and 1.2 s after the refused one, past the wait either way.
    pressBack(1, 0.1f);
    pressBack(1, 0.1f);  // 0.2 s later, on the bare menu
    EXPECT_FALSE(panel(Role::Exit).activeSelf());
    frames(10, 0.1f);
    pressBack(1, 0.1f);
    EXPECT_TRUE(panel(Role::Exit).activeSelf());
}

TEST_F(ApplicationHandlerTest, ClosedChildLocksTheParentForHalfASecond) {
    open(Role::Campaigns);
    panel(Role::CampaignLevels).setActive(true);
    // CampaignLevels was not registered with the tracker, so the handler closes it directly and no
    // back step is counted. This press also starts the lock.
    pressBack(1, 0.1f);
    EXPECT_TRUE(panel(Role::Campaigns).activeSelf());
    EXPECT_TRUE(handler->childActive());
    pressBack(1, 0.1f);  // 0.2 s later: locked
    EXPECT_TRUE(panel(Role::Campaigns).activeSelf());
    EXPECT_EQ(backSteps, 0);
    // Four idle frames put the next press on frame 9, 0.8 s after the child closed and past the
    // half second.
    frames(4, 0.1f);
    pressBack(1, 0.1f);
    EXPECT_FALSE(panel(Role::Campaigns).activeSelf());
    EXPECT_EQ(backSteps, 1);
}

TEST_F(ApplicationHandlerTest, FindsThePanelsAgainWhenTheMainMenuReloads) {
    // Kept for the comparison after the reload; it is not followed once the scene is gone.
    engine::GameObject* oldMenu = handler->panel(Role::MainMenu);
    runtime.scenes().unloadSceneAsync("_MainMenu");
    frames(2);
    EXPECT_EQ(handler->panel(Role::MainMenu), nullptr) << "no link into the unloaded scene";
    pressBack();  // nothing to act on, and nothing breaks

    runtime.scenes().loadSceneAsync("_MainMenu", engine::LoadSceneMode::Additive);
    // Gives the asynchronous load time to finish and the handler time to pick up the new panels.
    frames(4);
    ASSERT_NE(handler->panel(Role::MainMenu), nullptr);
    EXPECT_NE(handler->panel(Role::MainMenu), oldMenu);
    pressBack();
    EXPECT_TRUE(panel(Role::Exit).activeSelf()) << "the back key works on the reloaded menu";
}

TEST_F(ApplicationHandlerTest, RelaysBackendAvailability) {
    handler->onBackendAvailable(true);  // nobody listens: nothing
    std::vector<bool> heard;
    auto listener = ApplicationHandler::networkStatusEvent.scoped([&](bool up) { heard.push_back(up); });
    handler->onBackendAvailable(false);
    handler->onBackendAvailable(true);
    // The first true was sent before anyone subscribed and is not replayed. The extra parentheses
    // keep the comma in the braces from splitting the macro's arguments.
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
}

}  // namespace
