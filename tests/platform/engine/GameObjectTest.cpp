// Objects: hierarchy, lookups, copies of templates, kept objects.

#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/ReferenceMap.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "log/Log.h"

using namespace engine;
using enginetest::Journal;
using enginetest::Recorder;

namespace {

// A cell view that links to a label inside its own template.
class Cell : public Behaviour {
public:
    // Both links start out inside the template's own tree, one as a raw pointer and one as a Ref,
    // so the copy test can check that each kind is moved over to the copy.
    Text* label = nullptr;
    Ref<Image> icon;
    int woke = 0;
    // Samples the link at the moment of waking. A final check of label alone could not tell
    // whether it was set before or after awake() ran.
    bool labelSetAtWake = false;
    // Swaps each link for its counterpart in the copied tree. A link left out here would go on
    // pointing into the template, so a new link field needs its own line.
    void remapReferences(const ReferenceMap& map) override {
        label = map(label);
        icon = map(icon);
    }

protected:
    void awake() override {
        ++woke;
        labelSetAtWake = label != nullptr;
    }
};

// Has no behaviour of its own; it gives the lookups a type that sits on one object only.
class Bootstrap : public Behaviour {};

class GameObjectTest : public ::testing::Test {
protected:
    // GameObject::create() is given no runtime, so one has to be alive before a test body makes
    // objects. Each test gets a fresh one, which keeps the lookups by name and type from meeting
    // objects of another test.
    Runtime runtime;
};

TEST_F(GameObjectTest, KeepsParentsChildrenAndActiveFlags) {
    GameObject& root = GameObject::create("Root");
    GameObject& a = root.addChild("A");
    GameObject& b = a.addChild("B");
    EXPECT_EQ(b.parent(), &a);
    EXPECT_EQ(root.findChild("A/B"), &b);
    EXPECT_TRUE(b.isChildOf(root));
    // Switching off the root leaves the flag of b itself on; only the state combined with its
    // ancestors turns off.
    root.setActive(false);
    EXPECT_TRUE(b.activeSelf());
    EXPECT_FALSE(b.activeInHierarchy());
    // Without a parent, b no longer inherits the root's inactive state and counts as a root of the
    // active scene.
    b.setParent(nullptr);
    EXPECT_TRUE(b.activeInHierarchy());
    EXPECT_EQ(&b.scene(), &runtime.scenes().activeScene());
    EXPECT_NE(a.instanceId(), b.instanceId());
}

TEST_F(GameObjectTest, ReparentingKeepsWorldPositionOrLocalValues) {
    GameObject& left = GameObject::create("Left");
    left.transform().setPosition({100.f, 0.f, 0.f});
    left.transform().setLocalScale({2.f, 2.f, 1.f});
    GameObject& item = GameObject::create("Item");
    item.transform().setPosition({110.f, 20.f, 0.f});

    // With true the world position stays and the local one is recomputed through the parent's
    // offset and scale: (110 - 100) / 2 = 5 and (20 - 0) / 2 = 10.
    item.setParent(&left, true);
    EXPECT_EQ(item.transform().position(), (Vec3{110.f, 20.f, 0.f}));
    EXPECT_EQ(item.transform().localPosition(), (Vec3{5.f, 10.f, 0.f}));

    GameObject& right = GameObject::create("Right");
    right.transform().setPosition({500.f, 0.f, 0.f});
    // With false the local values stay and the world position follows the new parent: 500 + 5 =
    // 505 on x, and 10 on y now that the scale of 2 is gone.
    item.setParent(&right, false);
    EXPECT_EQ(item.transform().localPosition(), (Vec3{5.f, 10.f, 0.f}));
    EXPECT_EQ(item.transform().position(), (Vec3{505.f, 10.f, 0.f}));
}

TEST_F(GameObjectTest, FindsComponentsUpAndDownAndAcrossScenes) {
    GameObject& root = GameObject::create("Context");
    auto& boot = root.addComponent<Bootstrap>();
    GameObject& panel = root.addChild("Panel");
    // This also makes View inactive in the hierarchy though its own flag stays on, so the downward
    // and scene-wide searches below reach the cell only when they are passed true.
    panel.setActive(false);
    GameObject& view = panel.addChild("View");
    auto& cell = view.addComponent<Cell>();

    EXPECT_EQ(view.getComponentInParent<Bootstrap>(true), &boot);
    EXPECT_EQ(view.getComponentInParent<Bootstrap>(), &boot);  // the inactive chain is skipped, the root is active
    EXPECT_EQ(root.getComponentInChildren<Cell>(), nullptr);
    EXPECT_EQ(root.getComponentInChildren<Cell>(true), &cell);
    // Asking for the base type matches derived components: the Bootstrap on the root and the Cell
    // two levels down.
    EXPECT_EQ(root.getComponentsInChildren<Behaviour>(true).size(), 2u);
    EXPECT_EQ(GameObject::findObjectOfType<Bootstrap>(), &boot);
    EXPECT_EQ(GameObject::findObjectOfType<Cell>(), nullptr);
    EXPECT_EQ(GameObject::findObjectOfType<Cell>(true), &cell);
    EXPECT_EQ(GameObject::find("View"), nullptr);
    EXPECT_EQ(GameObject::find("Context"), &root);
}

TEST_F(GameObjectTest, CopiesATemplateWithChildrenAndRemappedLinks) {
    GameObject& list = GameObject::createUi("List");
    GameObject& prefab = GameObject::createUi("CellTemplate");
    // Switched off before the Cell is added, so that awake() does not run on the template itself.
    prefab.setActive(false);
    prefab.rectTransform()->setSizeDelta({300.f, 200.f});
    prefab.rectTransform()->setAnchoredPosition({7.f, 9.f});
    auto& cell = prefab.addComponent<Cell>();
    GameObject& labelObject = prefab.addUiChild("Label");
    auto& label = labelObject.addComponent<Text>();
    // A value that differs from a new label's shows that component contents are copied, not just
    // the component types.
    label.setText("template");
    auto& icon = prefab.addUiChild("Icon").addComponent<Image>();
    cell.label = &label;
    cell.icon = &icon;
    GameObject& outside = GameObject::create("Outside");
    auto& outsideImage = outside.addComponent<Image>();
    (void)outsideImage;

    // The links must be remapped before awake() runs on the copy, which labelSetAtWake checks
    // below. The parent is passed in here, so the copy ends up under the list.
    GameObject& copy = GameObject::instantiate(prefab, &list);
    copy.setActive(true);
    auto* copiedCell = copy.getComponent<Cell>();
    ASSERT_NE(copiedCell, nullptr);
    EXPECT_NE(copiedCell, &cell);
    ASSERT_NE(copiedCell->label, nullptr);
    EXPECT_NE(copiedCell->label, &label);
    // Being different from the template's label is not enough: the link has to lead to the label
    // on the copy's own child.
    EXPECT_EQ(&copiedCell->label->gameObject(), copy.findChild("Label"));
    EXPECT_EQ(copiedCell->label->text(), "template");
    EXPECT_EQ(copiedCell->icon.get(), copy.findChild("Icon")->getComponent<Image>());
    EXPECT_EQ(copiedCell->woke, 1);
    EXPECT_TRUE(copiedCell->labelSetAtWake);
    EXPECT_EQ(copy.rectTransform()->sizeDelta(), (Vec2{300.f, 200.f}));
    EXPECT_EQ(copy.rectTransform()->anchoredPosition(), (Vec2{7.f, 9.f}));
    EXPECT_EQ(copy.parent(), &list);
    EXPECT_EQ(cell.woke, 0);  // the inactive template never woke
}

TEST_F(GameObjectTest, ACopyOfAnActiveObjectWakesAfterItIsComplete) {
    auto journal = std::make_shared<Journal>();
    GameObject& original = GameObject::create("Coin");
    original.addComponent<Recorder>(journal, "parent");
    original.addChild("Shine").addComponent<Recorder>(journal, "child");
    // The original has already written its own wake calls, so they are dropped to leave only those
    // of the copy. The copied Recorder shares the same journal through its shared_ptr.
    journal->clear();
    GameObject::instantiate(original);
    // The parent gets both awake and enable before the child gets either; the order is not all
    // awakes first.
    EXPECT_EQ(*journal, (Journal{"parent:awake", "parent:enable", "child:awake", "child:enable"}));
}

TEST_F(GameObjectTest, AComponentWithoutACopyIsReportedAndSkipped) {
    struct Unique : Behaviour {
        // A unique_ptr member deletes the implicit copy constructor, which makes the component
        // impossible to duplicate. The object is still copied, without it and with a log entry.
        std::unique_ptr<int> data = std::make_unique<int>(1);
    };
    GameObject& original = GameObject::create("Original");
    original.addComponent<Unique>();
    logging::Capture capture;
    GameObject& copy = GameObject::instantiate(original);
    EXPECT_EQ(copy.getComponent<Unique>(), nullptr);
    EXPECT_TRUE(capture.contains("not copyable"));
}

TEST_F(GameObjectTest, SiblingOrderCanBeChanged) {
    GameObject& root = GameObject::create("Root");
    GameObject& a = root.addChild("A");
    GameObject& b = root.addChild("B");
    // The order goes from A, B to B, A, so the index of a becomes 1.
    a.setAsLastSibling();
    EXPECT_EQ(&root.child(0), &b);
    EXPECT_EQ(a.siblingIndex(), 1);
    a.setAsFirstSibling();
    EXPECT_EQ(a.siblingIndex(), 0);
}

TEST_F(GameObjectTest, RefusesToBecomeItsOwnDescendant) {
    GameObject& root = GameObject::create("Root");
    GameObject& child = root.addChild("Child");
    logging::Capture capture;
    // Accepting this would close a loop between root and child. The call is refused with a log
    // entry and root keeps having no parent.
    root.setParent(&child);
    EXPECT_EQ(root.parent(), nullptr);
    EXPECT_TRUE(capture.contains("descendant"));
}

TEST_F(GameObjectTest, KeptObjectsSurviveASingleLoad) {
    runtime.scenes().registerScene("Next", [](Scene& s) { s.createRoot("NextRoot"); });
    GameObject& handler = GameObject::create("Handler");
    GameObject& temp = GameObject::create("Temp");
    // Temp is destroyed by the load, so the plain reference must not be used afterwards; the Ref
    // can still be asked and then reads as empty.
    Ref<GameObject> tempRef(temp);
    // The request is made on a child, yet the whole tree up to Handler is kept and moves to the
    // kept scene.
    handler.addChild("Part").keepAcrossLoads();
    runtime.scenes().loadScene("Next");
    EXPECT_FALSE(tempRef);
    EXPECT_NE(GameObject::find("Handler"), nullptr);
    EXPECT_EQ(&GameObject::find("Handler")->scene(), &runtime.scenes().keptScene());
    EXPECT_NE(GameObject::find("NextRoot"), nullptr);
}

}  // namespace
