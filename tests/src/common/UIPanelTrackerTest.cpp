/*
 * Checks the back navigation between panels, first on the tracker alone and then through real
 * views and mediators. SetSelected pushes a panel id onto a static stack. GoBack raises one event
 * with the id to hide and another with the id to show, and mediators with a matching id act on
 * them. When a step reaches the bottom panel the whole tracker is reset. The base fixture clears
 * this shared state around every test.
 */
#include "common/UIPanelTracker.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ShellFixture.h"
#include "common/ApplicationHandler.h"
#include "common/AudioManager.h"
#include "common/UIMediator.h"
#include "common/UIView.h"
#include "engine/AudioDevice.h"
#include "engine/Button.h"
#include "engine/EventSystem.h"
#include "engine/Preferences.h"
#include "ioc/Context.h"
#include "log/Log.h"

namespace {

using namespace com::tarnwickgames::common;

// Records what the back steps ask panels to do.
struct EventLog {
    // The lists are declared before the listeners, so they exist before an event can arrive and
    // outlive both listeners on destruction.
    std::vector<int> hidden;
    std::vector<int> shown;
    // The listeners capture this, so a log must stay where it was created and not be copied or
    // moved.
    ioc::ScopedListener a = ApplicationHandler::onBackPressEvent.scoped([this](int id) { hidden.push_back(id); });
    ioc::ScopedListener b = ApplicationHandler::onLastPanelSelectionEvent.scoped([this](int id) { shown.push_back(id); });
};

// An id of 0 stands for no panel, so a cleared tracker reports 0 for both the current and the
// previous selection.
void expectReset() {
    EXPECT_FALSE(UIPanelTracker::hasPanels());
    EXPECT_EQ(UIPanelTracker::currentSelection(), 0);
    EXPECT_EQ(UIPanelTracker::previousSelection(), 0);
    EXPECT_FALSE(UIPanelTracker::hasPrevious());
    EXPECT_FALSE(UIPanelTracker::hasBackButtonClicked());
}

// Copies the ids with the oldest panel first, so the last element is the one on screen.
std::vector<int> stack() { return {UIPanelTracker::list().begin(), UIPanelTracker::list().end()}; }

class UIPanelTrackerTest : public shelltest::ShellFixture {};

// Plain distinct ids are enough here, because the tracker works on numbers and needs no panel
// objects. None may be 0.
constexpr int Menu = 11, X = 12, Y = 13, Z = 14;

TEST_F(UIPanelTrackerTest, TwoLevelsOneBackStepShowsTheMenuAndResetsTheTracker) {
    EventLog events;
    UIPanelTracker::SetSelected(Menu);
    UIPanelTracker::SetSelected(X);
    EXPECT_EQ(stack(), (std::vector<int>{Menu, X}));
    EXPECT_EQ(UIPanelTracker::currentSelection(), X);
    EXPECT_EQ(UIPanelTracker::previousSelection(), Menu);
    EXPECT_TRUE(UIPanelTracker::hasPrevious());

    ApplicationHandler::GoBack();
    EXPECT_EQ(events.hidden, (std::vector<int>{X}));
    EXPECT_EQ(events.shown, (std::vector<int>{Menu}));
    // Showing the menu also takes it off the stack: from {11, 12} one step leaves nothing, not
    // {11}. The menu must register again when it next opens.
    expectReset();
}

TEST_F(UIPanelTrackerTest, ThreeLevelsStepBackOneLevelAtATime) {
    EventLog events;
    // The stack is now {11, 12, 13}. The first step hides 13 and shows 12; the second hides 12,
    // shows 11 and resets.
    for (int id : {Menu, X, Y}) UIPanelTracker::SetSelected(id);

    ApplicationHandler::GoBack();
    EXPECT_EQ(events.hidden, (std::vector<int>{Y}));
    EXPECT_EQ(events.shown, (std::vector<int>{X}));
    EXPECT_EQ(stack(), (std::vector<int>{Menu, X}));
    EXPECT_EQ(UIPanelTracker::currentSelection(), X);
    EXPECT_EQ(UIPanelTracker::previousSelection(), Menu);
    // The flag stays set after a step that leaves panels on the stack, and is cleared only by the
    // full reset.
    EXPECT_TRUE(UIPanelTracker::hasBackButtonClicked());

    ApplicationHandler::GoBack();
    EXPECT_EQ(events.hidden, (std::vector<int>{Y, X}));
    EXPECT_EQ(events.shown, (std::vector<int>{X, Menu}));
    expectReset();

    ApplicationHandler::GoBack();  // on the bare menu: nothing (the back key's exit popup takes over)
    EXPECT_EQ(events.hidden.size(), 2u);
}

TEST_F(UIPanelTrackerTest, FourLevelsKeepEveryLevelReachable) {
    EventLog events;
    for (int id : {Menu, X, Y, Z}) UIPanelTracker::SetSelected(id);
    ApplicationHandler::GoBack();
    // After two steps the stack has gone from {11, 12, 13, 14} to {11, 12}, so the third step
    // still has the menu to return to.
    ApplicationHandler::GoBack();
    EXPECT_EQ(UIPanelTracker::currentSelection(), X) << "the second step shows X with the menu still below it";
    EXPECT_EQ(stack(), (std::vector<int>{Menu, X}));
    ApplicationHandler::GoBack();
    EXPECT_EQ(events.hidden, (std::vector<int>{Z, Y, X}));
    EXPECT_EQ(events.shown, (std::vector<int>{Y, X, Menu}));
    expectReset();
}

TEST_F(UIPanelTrackerTest, RepeatedRegistrationKeepsOneEntryAndThePreviousPanel) {
    UIPanelTracker::SetSelected(Menu);
    UIPanelTracker::SetSelected(X);
    // A second registration of the top panel must not push it again; otherwise X would become its
    // own previous panel and a back step would show the panel it had just hidden.
    UIPanelTracker::SetSelected(X);
    EXPECT_EQ(stack(), (std::vector<int>{Menu, X}));
    EXPECT_EQ(UIPanelTracker::previousSelection(), Menu);
    EXPECT_EQ(UIPanelTracker::currentSelection(), X);
}

TEST_F(UIPanelTrackerTest, BackOnAnEmptyStackRaisesNothing) {
    EventLog events;
    ApplicationHandler::GoBack();
    EXPECT_TRUE(events.hidden.empty());
    EXPECT_TRUE(events.shown.empty());
    expectReset();
}

TEST_F(UIPanelTrackerTest, RegisteringClearsTheUiSelection) {
    auto& button = engine::GameObject::createUi("Play");
    // A button is selected first, so that the null afterwards can only come from the registration.
    runtime.eventSystem().setSelected(&button);
    UIPanelTracker::SetSelected(Menu);
    EXPECT_EQ(runtime.eventSystem().currentSelected(), nullptr);
}

// A panel with a body, shown and hidden through its mediator.
class PanelView : public UIView {};

class PanelMediator : public UIMediatorFor<PanelView> {
public:
    void onViewEnable() override {
        // The base class runs first on enabling and disabling, and the body is switched only
        // afterwards.
        UIMediatorFor::onViewEnable();
        view().OnShow(true);
    }
    void onViewDisable() override {
        UIMediatorFor::onViewDisable();
        view().OnShow(false);
    }
    // What a screen-switch handler does when its screen opens.
    void open() {
        view().OnShow(true);
        // The id registered here is the one the back events carry, and it equals the instance id
        // of the view's object. That equality is how a mediator recognises an event meant for its
        // own panel.
        UIPanelTracker::SetSelected(instanceId());
    }
};

class PanelContext : public ioc::Context {
protected:
    // Each PanelView gets a PanelMediator through this binding, which is what makes the cast in
    // Panel::mediator() valid.
    void mapBindings() override { mediationBinder().bind<PanelView>().to<PanelMediator>(); }
};

class PanelChainTest : public shelltest::ShellFixture {
protected:
    struct Panel {
        PanelView* view;
        engine::GameObject* body;
        engine::Button* home;
        // The mediator must already exist, so call this only after makePanel has returned and the
        // view has woken.
        PanelMediator& mediator() const { return *static_cast<PanelMediator*>(view->mediator()); }
        bool shown() const { return body->activeSelf(); }
    };

    Panel makePanel(const std::string& name, bool withHome) {
        // Waking is held back until the function returns, so the view finds its body and home
        // button already set when it and its mediator start.
        engine::DeferredWake hold(runtime);
        auto& object = engine::GameObject::createUi(name);
        auto& body = object.addUiChild("Body");
        // The body starts hidden, so a later shown() result comes from the panel's own code.
        body.setActive(false);
        auto& view = object.addComponent<PanelView>();
        view.m_mainPanel = &body;
        engine::Button* home = nullptr;
        if (withHome) {
            home = &body.addUiChild("Home").addComponent<engine::Button>();
            view.m_homeButton = home;
        }
        return {&view, &body, home};
    }

    // As a member of the derived fixture, the context is created after the runtime in the base
    // class and destroyed before it.
    std::unique_ptr<ioc::Context> context = ioc::makeContext<PanelContext>();
};

TEST_F(PanelChainTest, HomeButtonStepsBackThroughTheMediators) {
    // The click sound is counted later, so the volume is set before the audio manager is created.
    runtime.preferences().setFloat("SFX_volume", 1.f);
    auto& audio = engine::GameObject::create("AudioManager").addComponent<AudioManager>();
    (void)audio;
    Panel menu = makePanel("MainMenu", false);
    Panel deck = makePanel("Deck", true);
    Panel details = makePanel("CardDetails", true);
    ASSERT_NE(menu.view->mediator(), nullptr);
    EXPECT_EQ(deck.mediator().instanceId(), deck.view->gameObject().instanceId());

    menu.mediator().open();
    deck.mediator().open();
    // open() shows and registers only its own panel, so the test hides the one below itself, as a
    // screen switch would. The stack ends as menu, deck, details with only the details visible.
    menu.view->OnShow(false);
    details.mediator().open();
    deck.view->OnShow(false);

    // One press runs the whole chain: the button plays the click and calls for a back step, the
    // details mediator hides its body and the deck mediator shows its own.
    details.home->press();
    EXPECT_FALSE(details.shown());
    EXPECT_TRUE(deck.shown());
    EXPECT_EQ(runtime.audio().startsOf("ButtonClick"), 1);

    deck.home->press();
    EXPECT_FALSE(deck.shown());
    EXPECT_TRUE(menu.shown());
    // The second step reached the bottom panel, so the menu is visible but no longer registered.
    EXPECT_FALSE(UIPanelTracker::hasPanels());
}

TEST_F(PanelChainTest, RemovedMediatorsNoLongerHearBackSteps) {
    Panel menu = makePanel("MainMenu", false);
    Panel deck = makePanel("Deck", true);
    menu.mediator().open();
    deck.mediator().open();
    // The object is destroyed at once and not at the end of the frame, so its mediator is already
    // gone when the back step runs.
    deck.view->gameObject().destroyImmediate();
    ApplicationHandler::GoBack();  // the hidden panel's mediator is gone; the menu still shows
    EXPECT_TRUE(menu.shown());
}

TEST_F(PanelChainTest, PanelWithoutHomeButtonWorksWithoutErrors) {
    // Capturing starts before the panel is made, so messages from waking count as well as those
    // from the later disabling and enabling.
    logging::Capture capture;
    Panel panel = makePanel("Hints", false);
    panel.view->gameObject().setActive(false);
    panel.view->gameObject().setActive(true);
    EXPECT_TRUE(capture.entries().empty());
    EXPECT_EQ(panel.view->canvas(), nullptr);
}

TEST_F(PanelChainTest, CanvasIsTheParentsAndIsLookedUpAgainWhenGone) {
    auto& root = engine::GameObject::createUi("Root");
    auto& canvasObject = root.addUiChild("Canvas");
    auto& canvas = canvasObject.addComponent<engine::Canvas>();
    auto& view = canvasObject.addUiChild("Panel").addComponent<PanelView>();
    EXPECT_EQ(view.canvas(), &canvas);
    canvas.destroy();
    // destroy() takes effect with the frame; until then the old canvas could still be found.
    frames(1);
    // The new canvas sits one level higher than the old one, so the search must go up past the
    // direct parent.
    auto& second = root.addComponent<engine::Canvas>();
    EXPECT_EQ(view.canvas(), &second) << "the kept canvas is gone; the next one above is found";
}

}  // namespace
