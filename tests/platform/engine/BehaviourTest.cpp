// Lifecycle order of behaviours, and destruction requested in the middle of a frame.

#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"

using namespace engine;
using enginetest::Journal;
using enginetest::Recorder;

namespace {

// Attaches Recorder components to objects, steps the runtime and compares a shared journal with
// the exact sequence of lifecycle calls. Entries read tag:event, so the order between objects is
// checked as well as the order within one. Adding to an active object wakes and enables at once,
// while start, update and late come from a step. destroy() only requests removal: the disable and
// destroy calls follow at the end of the next or current step. Several tests clear the journal to
// look at one phase alone.
class BehaviourTest : public ::testing::Test {
protected:
    Runtime runtime;
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
};

TEST_F(BehaviourTest, RunsTheLifecycleInOrderOverFrames) {
    GameObject& object = GameObject::create("Object");
    object.addComponent<Recorder>(journal, "a");
    EXPECT_EQ(*journal, (Journal{"a:awake", "a:enable"}));

    runtime.step(0.1f);
    runtime.step(0.1f);
    EXPECT_EQ(*journal, (Journal{"a:awake", "a:enable", "a:start", "a:update", "a:late", "a:update", "a:late"}));

    journal->clear();
    // Switching off reports disable at once, and the step that follows adds nothing. Switching on
    // again brings enable but no second awake or start.
    object.setActive(false);
    runtime.step(0.1f);
    object.setActive(true);
    runtime.step(0.1f);
    object.destroy();
    EXPECT_EQ(*journal, (Journal{"a:disable", "a:enable", "a:update", "a:late"}));
    runtime.step(0.1f);
    // Destroyed between frames, the object still gets one full update and late in this step before
    // it is removed.
    EXPECT_EQ(*journal, (Journal{"a:disable", "a:enable", "a:update", "a:late", "a:update", "a:late", "a:disable",
                                 "a:destroy"}));
}

TEST_F(BehaviourTest, InactiveObjectsWakeOnlyWhenActivatedOrAsked) {
    GameObject& panel = GameObject::create("Panel");
    // The view's own flag stays on; the inactive parent alone keeps its components from waking.
    panel.setActive(false);
    GameObject& view = panel.addChild("View");
    auto& late = view.addComponent<Recorder>(journal, "late");
    auto& asked = view.addComponent<Recorder>(journal, "asked");
    EXPECT_TRUE(journal->empty());

    // wake() runs awake by itself, even on an inactive object. Enable, start and updates still
    // wait for activation.
    asked.wake();
    EXPECT_EQ(*journal, (Journal{"asked:awake"}));
    runtime.step(0.1f);
    EXPECT_EQ(*journal, (Journal{"asked:awake"}));

    panel.setActive(true);
    // Components are handled one after another, each finishing awake and enable before the next.
    // The one already woken gets enable only.
    EXPECT_EQ(*journal, (Journal{"asked:awake", "late:awake", "late:enable", "asked:enable"}));
    EXPECT_TRUE(late.isActiveAndEnabled());
}

TEST_F(BehaviourTest, ADisabledBehaviourWakesButIsNotEnabled) {
    GameObject& object = GameObject::create("Object");
    object.setActive(false);
    auto& r = object.addComponent<Recorder>(journal, "r");
    // Awake depends on the object being active, whereas enable, start and the per-frame calls also
    // need the behaviour itself to be enabled.
    r.setEnabled(false);
    object.setActive(true);
    runtime.step(0.1f);
    EXPECT_EQ(*journal, (Journal{"r:awake"}));
    r.setEnabled(true);
    runtime.step(0.1f);
    EXPECT_EQ(*journal, (Journal{"r:awake", "r:enable", "r:start", "r:update", "r:late"}));
}

TEST_F(BehaviourTest, ADestroyInsideAnUpdateCompletesAtTheEndOfTheFrame) {
    GameObject& victim = GameObject::create("Victim");
    victim.addComponent<Recorder>(journal, "victim");
    GameObject& killer = GameObject::create("Killer");
    auto& k = killer.addComponent<Recorder>(journal, "killer");
    // A Ref turns false when its object is gone, where a plain C++ reference would dangle.
    Ref<GameObject> victimRef(victim);
    Ref<GameObject> killerRef(killer);
    // Uses up the start calls, so the journal of the next step holds only per-frame and removal
    // events.
    runtime.step(0.1f);
    journal->clear();

    // The victim was created first and has already been updated when this runs, and it still
    // receives its late call afterwards.
    k.onUpdate = [&](Recorder& self) {
        victimRef->destroy();
        self.gameObject().destroy();
        // Still there until the frame ends.
        EXPECT_TRUE(victimRef);
        EXPECT_NE(GameObject::find("Killer"), nullptr);
    };
    runtime.step(0.1f);
    EXPECT_FALSE(victimRef);
    EXPECT_FALSE(killerRef);
    // All updates run before the late calls, and removal then takes the objects in the order they
    // were destroyed, disable directly before destroy.
    EXPECT_EQ(*journal, (Journal{"victim:update", "killer:update", "victim:late", "killer:late", "victim:disable",
                                 "victim:destroy", "killer:disable", "killer:destroy"}));
}

TEST_F(BehaviourTest, DestroyingAParentTellsEveryChildOnce) {
    GameObject& root = GameObject::create("Root");
    root.addComponent<Recorder>(journal, "root");
    GameObject& child = root.addChild("Child");
    child.addComponent<Recorder>(journal, "child");
    GameObject& hidden = root.addChild("Hidden");
    hidden.setActive(false);
    hidden.addComponent<Recorder>(journal, "hidden");  // never woke: no destroy call
    journal->clear();
    // The child is destroyed directly and again through its parent, yet must report it just once.
    child.destroy();
    root.destroy();
    // Start has not run yet, so objects already marked for removal still go through a whole first
    // frame.
    runtime.step(0.1f);
    EXPECT_EQ(*journal, (Journal{"root:start", "child:start", "root:update", "child:update", "root:late", "child:late",
                                 "child:disable", "child:destroy", "root:disable", "root:destroy"}));
    EXPECT_EQ(GameObject::find("Root"), nullptr);
}

TEST_F(BehaviourTest, BehavioursWithoutPerFrameWorkLeaveTheUpdateList) {
    // Overrides no per-frame call, so after running it only the Recorder should be left in the
    // count.
    struct Quiet : Behaviour {};
    GameObject& object = GameObject::create("Object");
    object.addComponent<Quiet>();
    object.addComponent<Recorder>();
    runtime.step(0.1f);
    runtime.step(0.1f);
    EXPECT_EQ(runtime.updateCount(), 1u);
}

TEST_F(BehaviourTest, AComponentCanBeDestroyedAlone) {
    GameObject& object = GameObject::create("Object");
    auto& r = object.addComponent<Recorder>(journal, "r");
    Ref<Recorder> ref(r);
    // Removes the component only. The object lives on and can still be asked for it.
    r.destroy();
    runtime.step(0.1f);
    EXPECT_FALSE(ref);
    EXPECT_EQ(object.getComponent<Recorder>(), nullptr);
    EXPECT_EQ(journal->back(), "r:destroy");
}

TEST_F(BehaviourTest, PauseNoticesReachEnabledBehaviours) {
    struct Listener : Behaviour {
        std::vector<bool> pauses;
        void onApplicationPause(bool p) override { pauses.push_back(p); }
    };
    auto& on = GameObject::create("On").addComponent<Listener>();
    GameObject& offObject = GameObject::create("Off");
    auto& off = offObject.addComponent<Listener>();
    // It was awake and enabled before this, so its silence comes from being inactive at the time
    // of the notice.
    offObject.setActive(false);
    // Pause notices are delivered within the call, with no step needed.
    runtime.notifyPause(true);
    runtime.notifyPause(false);
    EXPECT_EQ(on.pauses, (std::vector<bool>{true, false}));
    EXPECT_TRUE(off.pauses.empty());
}

}  // namespace
