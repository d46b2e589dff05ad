/*
 * Checks which bindings of the root context reach the module contexts created after it, and
 * whether the root's own bindings can be built. RootFixture supplies the root through get, root
 * and client; the tests make further contexts and compare the pointers they resolve with those of
 * the root. The last test goes without the fixture, because it has to create a module before any
 * root exists.
 */
#include "main/MainContext.h"

#include <gtest/gtest.h>

#include "RootFixture.h"
#include "async/AsyncSignals.h"
#include "data/IPlayer.h"
#include "deck/DeckSignals.h"
#include "deck/IDeckService.h"
#include "game/v2/IMatchInfo.h"
#include "gamemodels/IChallengeInfo.h"
#include "gamemodels/IPlayer.h"
#include "main/MainSignals.h"
#include "matchmaking/IChallenge.h"
#include "matchmaking/MatchMakingRequestObject.h"
#include "log/Log.h"

namespace {

using namespace com::tarnwickgames;

class ModuleContext : public ioc::Context {};

class MainContextTest : public testsupport::RootFixture {};

TEST_F(MainContextTest, LaterModulesResolveTheRootsSharedItems) {
    auto module = ioc::makeContext<ModuleContext>();
    ioc::Injector& in = module->injectionBinder();
    EXPECT_EQ(in.get<data::IPlayer>(), get<data::IPlayer>());
    EXPECT_EQ(in.get<gamemodels::IPlayer>(), get<gamemodels::IPlayer>());
    EXPECT_EQ(in.get<matchmaking::IChallenge>(), get<matchmaking::IChallenge>());
    EXPECT_EQ(in.get<game::v2::IMatchInfo>(), get<game::v2::IMatchInfo>());
    EXPECT_EQ(in.get<gamemodels::IChallengeInfo>(), get<gamemodels::IChallengeInfo>());
    EXPECT_EQ(in.get<mainmenu::v2::UICanvasTypeSignal>(), get<mainmenu::v2::UICanvasTypeSignal>());
    EXPECT_EQ(in.get<deck::UpdateDeckSignal>(), get<deck::UpdateDeckSignal>());
    EXPECT_EQ(in.get<deck::IDeckService>(), get<deck::IDeckService>());
    EXPECT_EQ(in.get<backend::Client>().get(), &client());
}

TEST_F(MainContextTest, EveryRootBindingCanBeBuilt) {
    // The fallback command's first-generation collaborators are shared by the root itself.
    const auto problems = root().validate();
    // The streamed message is evaluated only when the expectation fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(MainContextTest, MatchmakingFallBacksInTheRootEndAtOnceAndQuietly) {
    // Each id gets its own log capture, opened before the dispatch. No frame is run in between, so
    // a running count of 0 means that the command ended inside dispatch itself.
    for (const char* id : {"getJob", "tossSelection", "jobSelection"}) {
        logging::Capture log;
        get<main::FallBackReadyToDispatchSignal>()->dispatch(id);
        EXPECT_TRUE(log.entries().empty()) << id;
        EXPECT_EQ(root().commandBinder().runningCount(), 0u) << id;
    }
}

TEST_F(MainContextTest, RebindingASharedSignalInAModuleReplacesItForLaterModules) {
    auto before = get<matchmaking::OnShowMatchMakingSignal>();
    class Replacing : public ioc::Context {
    protected:
        void mapBindings() override {
            injectionBinder().unbind<matchmaking::OnShowMatchMakingSignal>();
            injectionBinder().bind<matchmaking::OnShowMatchMakingSignal>().toSingleton().crossContext();
        }
    };
    // The replacing module stays in scope while the later one resolves the signal, so its shared
    // binding is still in place at the lookup.
    auto replacing = ioc::makeContext<Replacing>();
    auto later = ioc::makeContext<ModuleContext>();
    EXPECT_NE(later->injectionBinder().get<matchmaking::OnShowMatchMakingSignal>(), before);
}

TEST(MainContextAlone, ModuleCreatedBeforeTheRootCannotResolveTheSharedModels) {
    engine::Runtime runtime;
    auto early = ioc::makeContext<ModuleContext>();
    EXPECT_FALSE(early->injectionBinder().has<data::IPlayer>());
    // The early module is gone before the root is made. The late one is of the same type, so only
    // the order of creation can explain the different result.
    early.reset();
    auto root = ioc::makeContext<main::MainContext>(nullptr);
    auto late = ioc::makeContext<ModuleContext>();
    EXPECT_TRUE(late->injectionBinder().has<data::IPlayer>());
}

}  // namespace
