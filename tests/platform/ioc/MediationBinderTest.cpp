/*
 * Checks that registering a view creates the mediator paired with its type, and that the mediator
 * goes away with the view. ScoreMediator writes into its view's shown list, so the tests can
 * follow registration and signal handling from outside.
 */
#include "ioc/MediationBinder.h"

#include <gtest/gtest.h>

#include "IocFixtures.h"
#include "ioc/View.h"
#include "log/Log.h"

using namespace ioctest;

namespace {

struct ScoreView : ioc::View {
    std::vector<std::string> shown;
};
struct PlainView : ioc::View {};

class ScoreMediator : public ioc::MediatorFor<ScoreView> {
public:
    void inject(ioc::Injector& in) override { score_ = in.get<IScore>(); }
    void onRegister() override {
        view().shown.push_back("registered");
        // No matching removal appears in onRemove; the binding made here is detached along with
        // the mediator.
        listenTo<StartSignal>(&ScoreMediator::onStart);
    }
    void onRemove() override { ++removed; }
    void onStart(const std::string& text) { view().shown.push_back(text); }
    // Static, so the count can still be read after the view and its mediator are gone.
    static inline int removed = 0;

private:
    std::shared_ptr<IScore> score_;
};

TEST(MediationBinder, ListenToHandlersAttachOnRegistrationAndDetachOnRemoval) {
    ScoreMediator::removed = 0;
    auto root = context([](TestContext& c) {
        c.injectionBinder().bind<IScore>().to<Score>().toSingleton();
        c.injectionBinder().bind<StartSignal>().toSingleton();
        c.mediationBinder().bind<ScoreView>().to<ScoreMediator>();
    });
    auto signal = root->injectionBinder().get<StartSignal>();
    auto view = std::make_unique<ScoreView>();
    view->registerWith(*root);
    ASSERT_NE(view->mediator(), nullptr);
    signal->dispatch("first");
    EXPECT_EQ(signal->listenerCount(), 1u);
    ScoreView* raw = view.get();
    EXPECT_EQ(raw->shown, (std::vector<std::string>{"registered", "first"}));
    view.reset();  // destroying the view removes its mediator
    EXPECT_EQ(ScoreMediator::removed, 1);
    EXPECT_EQ(signal->listenerCount(), 0u);
    // The handler writes into the view, which no longer exists, so a listener left attached would
    // touch freed memory here.
    signal->dispatch("after");
}

TEST(MediationBinder, ViewWithoutAPairGetsNoMediatorAndOutlivesItsContext) {
    auto root = context();
    PlainView view;
    view.registerWith(*root);
    EXPECT_TRUE(view.registered());
    EXPECT_EQ(view.mediator(), nullptr);
    // Here the context ends before the view, the reverse of the first test, so the view must
    // forget it.
    root.reset();
    EXPECT_FALSE(view.registered());  // told the context is gone
}

TEST(MediationBinder, MediatorThatCannotBeInjectedIsLoggedAndSkipped) {
    logging::Capture log;
    // IScore is left unbound, so the mediator's inject throws. onRegister is then never reached,
    // which is why shown stays empty.
    auto root = context([](TestContext& c) { c.mediationBinder().bind<ScoreView>().to<ScoreMediator>(); });
    ScoreView view;
    view.registerWith(*root);
    EXPECT_EQ(view.mediator(), nullptr);
    EXPECT_TRUE(view.shown.empty());
    EXPECT_TRUE(log.contains("ScoreMediator"));
}

}  // namespace
