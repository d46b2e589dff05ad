/*
 * Checks how an injector resolves types: fresh instances, singletons and given values, sharing
 * between contexts, and the errors for missing or circular bindings. NeedsScore is the dependent
 * type in these tests; its inject hook pulls IScore from the injector, and its postConstruct hook
 * records whether that had already happened.
 */
#include "ioc/Injector.h"

#include <gtest/gtest.h>

#include "IocFixtures.h"
#include "log/Log.h"

using namespace ioctest;

namespace {

struct NeedsScore {
    std::shared_ptr<IScore> score;
    bool constructed = false;
    void inject(ioc::Injector& in) { score = in.get<IScore>(); }
    // Becomes true only if inject ran first and delivered a score, so the flag proves the order of
    // the two hooks.
    void postConstruct() { constructed = score != nullptr; }
};

TEST(Context, RunsItsStepsInOrderInsideCreation) {
    auto root = context();
    // The steps are read straight after creation with no further call, so all five must have run
    // inside it.
    EXPECT_EQ(root->steps, (std::vector<std::string>{"core", "binders", "bindings", "post", "launch"}));
    EXPECT_TRUE(root->isFirst());
}

TEST(Injector, SingletonValueAndFreshBindings) {
    auto root = context([](TestContext& c) {
        c.injectionBinder().bind<IScore>().to<Score>().toSingleton();
        // No toSingleton here, so a and b below are different objects, yet both hold the one
        // IScore singleton.
        c.injectionBinder().bind<NeedsScore>().to<NeedsScore>();
        c.injectionBinder().bind<StartSignal>().toSingleton();
    });
    auto& in = root->injectionBinder();
    EXPECT_EQ(in.get<IScore>(), in.get<IScore>());
    EXPECT_EQ(in.get<StartSignal>(), in.get<StartSignal>());
    auto a = in.get<NeedsScore>();
    auto b = in.get<NeedsScore>();
    EXPECT_NE(a, b);
    EXPECT_EQ(a->score, b->score);
    EXPECT_TRUE(a->constructed);

    auto value = std::make_shared<NeedsScore>();
    // Binding the key again replaces the fresh binding above. The value was made outside the
    // injector, so its constructed flag is false until the get below.
    in.bind<NeedsScore>().toValue(value);
    EXPECT_EQ(in.get<NeedsScore>(), value);
    EXPECT_TRUE(value->constructed);  // a value is injected when first resolved
}

TEST(Injector, LaterContextResolvesTheRootsSharedSingletonOwnBindingsFirst) {
    auto root = context([](TestContext& c) {
        c.injectionBinder().bind<IScore>().to<Score>().toSingleton().crossContext();
        c.injectionBinder().bind<StartSignal>().toSingleton().crossContext();
    });
    // The module binds StartSignal itself but not IScore, so the first resolves locally and the
    // second falls back to the root's shared binding.
    auto module = context([](TestContext& c) { c.injectionBinder().bind<StartSignal>().toSingleton(); });
    EXPECT_FALSE(module->isFirst());
    EXPECT_EQ(module->injectionBinder().get<IScore>(), root->injectionBinder().get<IScore>());
    EXPECT_NE(module->injectionBinder().get<StartSignal>(), root->injectionBinder().get<StartSignal>());
}

TEST(Injector, RemovingAndRebindingASharedKeyReplacesItForLaterInjections) {
    auto root = context([](TestContext& c) {
        c.injectionBinder().bind<IScore>().to<Score>().toSingleton().crossContext();
    });
    auto before = root->injectionBinder().get<IScore>();
    auto module = context([](TestContext& c) {
        // The module removes a binding that the root made, then puts its own under the same shared
        // key.
        c.injectionBinder().unbind<IScore>();
        c.injectionBinder().bind<IScore>().to<OtherScore>().toSingleton().crossContext();
    });
    auto later = context();
    // Score yields 0 and OtherScore -1, so the value tells which binding answered.
    EXPECT_EQ(later->injectionBinder().get<IScore>()->value(), -1);
    EXPECT_EQ(root->injectionBinder().get<IScore>()->value(), -1);
    EXPECT_EQ(before->value(), 0);  // what was injected earlier keeps its instance

    module->injectionBinder().unbind<IScore>();  // a shared key removed anywhere is gone everywhere
    EXPECT_FALSE(later->injectionBinder().has<IScore>());
}

TEST(Injector, MissingBindingNamesTheType) {
    // NeedsScore itself is bound; the failure comes from the nested get in its inject, and the
    // message must name that inner type.
    auto root = context([](TestContext& c) { c.injectionBinder().bind<NeedsScore>().to<NeedsScore>(); });
    try {
        root->injectionBinder().get<NeedsScore>();
        FAIL() << "expected an injection error";
    } catch (const ioc::InjectionError& e) {
        EXPECT_NE(std::string(e.what()).find("ioctest::IScore"), std::string::npos) << e.what();
    }
    // validate returns the same problem as text instead of throwing.
    auto problems = root->validate();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("IScore"), std::string::npos);
}

struct Cyclic {
    // Asks for its own type while it is still being built.
    void inject(ioc::Injector& in) { in.get<Cyclic>(); }
};

TEST(Injector, CircularDependencyIsAnErrorNotARecursion) {
    auto root = context([](TestContext& c) { c.injectionBinder().bind<Cyclic>().toSingleton(); });
    // The singleton is not finished when the second request arrives, so the injector has to throw;
    // otherwise the two calls would recurse until the stack ran out.
    EXPECT_THROW(root->injectionBinder().get<Cyclic>(), ioc::InjectionError);
}

}  // namespace
