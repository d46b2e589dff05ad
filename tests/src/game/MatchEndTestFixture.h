#pragma once
// The match-end screens on their own: a match context with only the match-end bindings (and the match
// service) over a scripted transport, the scorecard, the summary and the emoji chat under a match
// canvas, a filled challenge and a first innings in the match model.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "RootFixture.h"
#include "async/AsyncSignals.h"
#include "common/BaseContext.h"
#include "common/ShellWidgets.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "game/GamePlayService.h"
#include "game/v2/GamePlaySignals.h"
#include "game/v2/IMatchInfo.h"
#include "game/v2/MatchEndModule.h"
#include "game/v2/MatchSummaryView.h"
#include "game/v2/ScoreBoardView.h"
#include "ioc/Context.h"
#include "ioc/SceneContextView.h"
#include "matchmaking/IChallenge.h"

namespace matchendtest {

using namespace com::tarnwickgames;
using game::v2::IMatchInfo;

class MatchEndTestContext : public common::BaseContext {
public:
    explicit MatchEndTestContext(ioc::ContextView* view) : BaseContext(view) {}

protected:
    void mapBindings() override {
        ioc::Injector& in = injectionBinder();
        in.bind<game::v2::InningsDoneSignal>().toSingleton();
        in.bind<game::v2::NextInningStartSignal>().toSingleton();
        in.bind<game::v2::GetOpponentEmojiSignal>().toSingleton();
        in.bind<game::IGamePlayService>().to<game::GamePlayService>().toSingleton();
        game::v2::mapMatchEndBindings(*this);
    }
};

class MatchEndTestBootStrap : public ioc::SceneContextView {
protected:
    void awake() override { setContext(ioc::makeContext<MatchEndTestContext>(this)); }
};

// Binds the scene loader's shared signal, as the scene loader's context does.
class SceneLoaderStandIn : public ioc::Context {
protected:
    void mapBindings() override { injectionBinder().bind<async::LoadSceneSignal>().toSingleton().crossContext(); }
};

class MatchEndFixture : public testsupport::RootFixture {
protected:
    MatchEndFixture() : RootFixture(true) {}

    // Fills the challenge and starts innings 1 with the player (`playerBats`) or the bot batting, then builds
    // the screens. `withSceneLoader`: the scene loader's signal is bound and recorded.
    void build(bool playerBats = true, bool withSceneLoader = true) {
        auto challenge = get<matchmaking::IChallenge>();
        challenge->challengeId = "ch-1";
        challenge->playerId = "me";
        challenge->playerName = "Ada";
        challenge->opponentId = "bot";
        challenge->opponentName = "Bot";
        challenge->opponentEmailId = "bot@example.com";
        match()->InitMatchInfo(playerBats ? "me" : "bot", playerBats ? "bot" : "me", {}, {}, 1);
        if (withSceneLoader) {
            sceneLoader = ioc::makeContext<SceneLoaderStandIn>();
            sceneLoads = get<async::LoadSceneSignal>()->scoped(
                [this](const async::SceneType& type, const async::SceneLoadType& load) { loads.emplace_back(type, load); });
        }
        engine::DeferredWake wakeWhenBuilt(runtime);
        engine::GameObject& root = engine::GameObject::create("MatchEndTestBootStrap");
        bootstrap = &root.addComponent<MatchEndTestBootStrap>();
        canvas = &common::shellui::canvasRoot("GamePlayCanvas", &root, 200);
        game::v2::buildMatchEndWidgets(*canvas);
    }

    std::shared_ptr<IMatchInfo> match() { return get<IMatchInfo>(); }
    ioc::Injector& module() { return bootstrap->context()->injectionBinder(); }
    template <class S>
    std::shared_ptr<S> signal() {
        return module().get<S>();
    }

    game::v2::ScoreBoardView& scorecard() {
        return *canvas->findChild("ScoreBoardView")->getComponent<game::v2::ScoreBoardView>();
    }
    game::v2::MatchSummaryView& summary() {
        return *canvas->findChild("MatchSummaryView")->getComponent<game::v2::MatchSummaryView>();
    }
    engine::GameObject& object(const std::string& path) {
        engine::GameObject* found = canvas->findChild(path);
        EXPECT_NE(found, nullptr) << path;
        return found != nullptr ? *found : *canvas;
    }
    std::string text(const std::string& path) {
        auto* t = object(path).getComponent<engine::Text>();
        return t != nullptr ? t->text() : std::string("<no text>");
    }
    bool shown(const std::string& path) { return object(path).activeInHierarchy(); }
    void press(const std::string& path) {
        auto* button = object(path).getComponent<engine::Button>();
        ASSERT_NE(button, nullptr) << path;
        button->press();
    }

    // Runs frames of `dt` seconds each.
    void step(int count = 1, float dt = 0.1f) {
        for (int i = 0; i < count; ++i) runtime.step(dt);
    }

    // Records balls of the current innings (runs, -1 for a wicket) and marks it done.
    void playInnings(int innings, const std::vector<int>& runs) {
        int ball = 0;
        for (int run : runs) {
            ++ball;
            match()->UpdateTurn(innings, "Bat_" + std::to_string(ball), "Bowl_" + std::to_string(ball), run, ball);
        }
        match()->GetInning(innings)->SetInningsDone();
        match()->setIsInningsDone(true);
    }

    // The second innings starts, as the turn pipeline does after the break.
    void startSecondInnings() {
        const auto first = match()->GetInning(1);
        match()->InitMatchInfo(first->BowlerId, first->BatterId, {}, {}, 2);
        match()->setIsInningsDone(false);
    }

    // Ends the match with `winner`, as the result push and the HUD do.
    void finishMatch(game::v2::Winner winner, int innings, game::v2::MatchSummaryData data = {}) {
        match()->setIsChallengeDone(true);
        match()->SetWinner(winner);
        signal<game::v2::InningsDoneSignal>()->dispatch(innings, data);
    }

    // How many requests with `key` were sent.
    int sentCount(const std::string& key) const {
        int n = 0;
        for (const auto& r : transport->sent()) n += r.eventKey == key ? 1 : 0;
        return n;
    }
    const backend::Request* lastSent(const std::string& key) const {
        const backend::Request* found = nullptr;
        for (const auto& r : transport->sent()) {
            if (r.eventKey == key) found = &r;
        }
        return found;
    }

    std::unique_ptr<ioc::Context> sceneLoader;
    ioc::ScopedListener sceneLoads;
    std::vector<std::pair<async::SceneType, async::SceneLoadType>> loads;
    MatchEndTestBootStrap* bootstrap = nullptr;
    engine::GameObject* canvas = nullptr;
};

}  // namespace matchendtest
