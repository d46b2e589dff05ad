/*
 * Tests the object pools and two small helpers, a two-key map and a component singleton. The pools
 * follow one idea: an inactive item counts as free, an active one as taken, and a copy of the
 * template is made when nothing is free. The tests therefore steer a pool by switching items on
 * and off, then compare pointers to see whether an item was reused or newly made. Each pool test
 * takes its parent and template from the fixture.
 */
#include <gtest/gtest.h>

#include <string>

#include "ShellFixture.h"
#include "common/DictionaryPool.h"
#include "common/DictionaryUniquePool.h"
#include "common/GenericSingleton.h"
#include "common/ListPool.h"
#include "common/MultiKeyDictionary.h"
#include "common/TemplatePool.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "log/Log.h"

namespace {

using namespace com::tarnwickgames::common;

// A pooled list cell.
class Cell : public engine::Behaviour, public PoolSystem::IPoolItem {
public:
    Cell() = default;
    // Copies the engine part only. The pool item interface has no state to carry over, and the
    // copy gets its own game object.
    Cell(const Cell& other) : engine::Behaviour(other) {}
    bool IsActive() const override { return gameObject().activeSelf(); }
    void SetActive(bool enable) override { gameObject().setActive(enable); }
    void SetParent(engine::GameObject* parent, bool isWorld) override { gameObject().setParent(parent, isWorld); }
};

// Only components implementing the pool item interface can be pooled; the pool refuses others when compiled.
static_assert(PoolSystem::PoolItemComponent<Cell>);
static_assert(!PoolSystem::PoolItemComponent<engine::Image>);
// The interface alone is not enough either: a pooled type has to be a component and a pool item at
// once.
static_assert(!PoolSystem::PoolItemComponent<PoolSystem::IPoolItem>);

class PoolsTest : public shelltest::ShellFixture {
protected:
    engine::GameObject& content = engine::GameObject::createUi("Content");
    engine::GameObject& templ = engine::GameObject::createUi("CellTemplate");
    // Declared after templ because members are initialized in order and this one is added to that
    // object.
    Cell& templateCell = templ.addComponent<Cell>();
};

TEST_F(PoolsTest, ListPoolReusesInactiveItemsInCreationOrder) {
    PoolSystem::ListPool<Cell> pool(templateCell, &content);
    Cell* a = pool.GetObject();
    Cell* b = pool.GetObject(false);  // all active: a new one, left inactive
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_FALSE(b->IsActive());
    EXPECT_EQ(b->gameObject().parent(), &content);
    EXPECT_EQ(pool.GetObject(), b) << "the inactive item is handed out first";
    EXPECT_EQ(pool.GetAllActive(), (std::vector<Cell*>{a, b}));

    // Moved away on purpose, so that the parent check after the return proves something.
    b->gameObject().setParent(nullptr);
    pool.ReturnAllToPool();
    EXPECT_TRUE(pool.GetAllActive().empty());
    EXPECT_EQ(b->gameObject().parent(), &content) << "returned items go back under the pool's parent";
    // Both items are free now and the search runs in creation order, so a wins over b.
    EXPECT_EQ(pool.GetObject(), a) << "after a return the first item made is reused";
    EXPECT_EQ(pool.size(), 2u);
}

TEST_F(PoolsTest, ListPoolSurvivesDestroyedItemsAndTemplate) {
    PoolSystem::ListPool<Cell> pool(templateCell, &content);
    Cell* a = pool.GetObject();
    // The pool still has a record of this item, and it must not show up as active or be touched.
    a->gameObject().destroyImmediate();
    EXPECT_TRUE(pool.GetAllActive().empty());
    templ.destroyImmediate();
    EXPECT_EQ(pool.GetObject(), nullptr) << "no template left to copy";
}

TEST_F(PoolsTest, TemplatePoolMakesItsCopiesUpFront) {
    Modules::PoolSystem::TemplatePool none;
    // Never set up gives -1, whereas a pool that was destroyed or failed to set up reports 0.
    EXPECT_EQ(none.PoolCount(), -1);

    Modules::PoolSystem::TemplatePool zero(&templ, 0, &content);
    EXPECT_EQ(zero.PoolCount(), 1) << "a size of 0 makes one object";

    Modules::PoolSystem::TemplatePool pool(&templ, 3, &content);
    EXPECT_EQ(pool.PoolCount(), 3);
    EXPECT_TRUE(pool.GetActiveObjects().empty());
    engine::GameObject* first = pool.GetObject(true);
    EXPECT_EQ(first, pool.GetAllObjects().front());
    EXPECT_NE(pool.GetObject<Cell>(true), nullptr);
    // The typed call took the second copy and returned its Cell, so two of three are active.
    EXPECT_EQ(pool.GetActiveObjects().size(), 2u);
    // Leaves one active and two free. The next two requests use those up, and the third has to
    // make a copy.
    pool.GetBackToPool(*first);
    EXPECT_FALSE(first->activeSelf());
    pool.GetObject(true);
    pool.GetObject(true);
    pool.GetObject(true);  // the fourth: a new copy
    EXPECT_EQ(pool.PoolCount(), 4);
    pool.ReturnAllToPool();
    EXPECT_TRUE(pool.GetActiveObjects().empty());
    pool.DestroyPool();
    EXPECT_EQ(pool.PoolCount(), 0);

    logging::Capture capture;
    Modules::PoolSystem::TemplatePool missing(nullptr, 2, &content);
    EXPECT_EQ(missing.PoolCount(), 0);
    EXPECT_TRUE(capture.contains("template or the parent is missing"));
}

TEST_F(PoolsTest, DictionaryPoolsKeepCopiesPerKey) {
    Modules::PoolSystem::DictionaryPool<std::string, Cell> pool(templ, &content);
    Cell* a = pool.GetObject("bat");
    ASSERT_NE(a, nullptr);
    // Asked for without the active flag, the object stays inactive and so still counts as free.
    EXPECT_EQ(pool.GetObject("bat"), a) << "its object is still inactive";
    a->gameObject().setActive(true);
    Cell* b = pool.GetObject("bat");
    EXPECT_NE(b, a);
    // Each key has its own list, so a free or taken object under "bat" has no bearing on "ball".
    EXPECT_NE(pool.GetObject("ball"), a);
    pool.ReturnAllToPool();
    EXPECT_FALSE(a->IsActive());

    Modules::PoolSystem::DictionaryUniquePool<int, Cell> unique(templ, &content, 4);
    Cell* one = unique.GetObject(1, true);
    EXPECT_TRUE(one->IsActive());
    // The unique pool holds one object per key and returns it even while it is active, where
    // DictionaryPool would have made another.
    EXPECT_EQ(unique.GetObject(1, false), one);
    unique.ReturnAllToPool();
    EXPECT_FALSE(one->IsActive());

    MultiKeyDictionary<std::string, int, std::string> names;
    // Asking about an absent outer key must simply answer no.
    EXPECT_FALSE(names.ContainsKey("deck", 1));
    names["deck"][1] = "Yorker";
    EXPECT_TRUE(names.ContainsKey("deck", 1));
    EXPECT_FALSE(names.ContainsKey("deck", 2));
}

// Passes itself as the template argument, so the base can look for and create this very type.
class Share : public GenericSingleton<Share> {};

TEST_F(PoolsTest, SingletonAgentFindsOrMakesOneInstance) {
    Share& made = Share::agent();
    EXPECT_EQ(made.gameObject().name(), "Share");
    EXPECT_EQ(&Share::agent(), &made);
    made.gameObject().destroyImmediate();
    EXPECT_EQ(Share::recorded(), nullptr) << "cleared when destroyed";

    // The object is named "Sharer", so agent() has to find it by its component and not by the name
    // it gives to objects it makes. The earlier instance was cleared, which forces a new search.
    auto& existing = engine::GameObject::create("Sharer").addComponent<Share>();
    existing.gameObject().setActive(false);
    EXPECT_EQ(&Share::agent(), &existing) << "an existing one is found, even inactive";
}

}  // namespace
