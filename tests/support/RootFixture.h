#pragma once
// A running client without screens: an engine runtime on a fresh data folder, the platform host
// (with the embedded backend or a scripted transport), the root context on its bootstrap, and a
// stand-in for the login context's shared signals.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "backend/ScriptedTransport.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "hosting/Host.h"
#include "ioc/Context.h"
#include "login/LoginSignals.h"
#include "main/MainBootStrap.h"
#include "mainmenu/v2/UICanvasTypeSignal.h"
#include "spalsh/EnableSplashSignal.h"

namespace testsupport {

// Binds what the login context shares, for tests that run without it.
class LoginStandInContext : public ioc::Context {
protected:
    void mapBindings() override {
        injectionBinder().bind<com::tarnwickgames::login::LoginResponseSignal>().toSingleton().crossContext();
    }
};

class RootFixture : public ::testing::Test {
protected:
    // `scripted`: answer requests from the test instead of the embedded backend.
    explicit RootFixture(bool scripted = false) {
        runtime.application().setPersistentDataPath(folder / "data");
        std::filesystem::create_directories(folder / "data");
        if (scripted) transport = std::make_shared<backend::ScriptedTransport>();
        runtime.service<hosting::Host>().start(
            {.dataFolder = folder / "data",
             .keyFolder = folder / "keys",
             .backendFolder = folder / "server",
             .passwordHashing = localbackend::PasswordHasher::Strength::Minimal},
            transport);
        runtime.scenes().registerScene("_LoginScene", [](engine::Scene&) {
            com::tarnwickgames::main::buildMainModule();
        });
        runtime.scenes().loadScene("_LoginScene");
        login = ioc::makeContext<LoginStandInContext>();
        recordSplash();
    }

    ioc::Context& root() { return *ioc::Context::first(); }
    ioc::Injector& injector() { return root().injectionBinder(); }
    template <class T>
    std::shared_ptr<T> get() {
        return injector().get<T>();
    }
    backend::Client& client() { return *runtime.service<hosting::Host>().client(); }

    // Runs frames until the backend's answers are delivered.
    void frames(int count = 3) {
        for (int i = 0; i < count; ++i) runtime.step(1.f / 60.f);
    }

    // Sends a request straight to the backend and waits for its answer.
    backend::Response call(backend::Request request) {
        std::optional<backend::Response> answer;
        client().send(std::move(request), [&](const backend::Response& r) { answer = r; });
        frames();
        EXPECT_TRUE(answer) << "no answer";
        return answer.value_or(backend::Response::notSent("none"));
    }

    // Registers and signs in an account on the embedded backend.
    void signIn(const std::string& user = "ada@example.com", const std::string& password = "s3cret-pass") {
        call(backend::Request::registration(user, password, "Ada").with("gamecode", "Cricket").markDurable());
        call(backend::Request::authentication(user, password).with("gamecode", "Cricket").markDurable());
    }

    struct Splash {
        com::tarnwickgames::spalsh::SplashType type;
        bool show;
        bool operator==(const Splash&) const = default;
    };

    TempFolder folder;
    engine::Runtime runtime;
    std::shared_ptr<backend::ScriptedTransport> transport;
    std::unique_ptr<ioc::Context> login;
    std::vector<Splash> splashes;
    std::vector<std::pair<com::tarnwickgames::mainmenu::v2::CanvasType, bool>> canvases;

private:
    void recordSplash() {
        splashListener = get<com::tarnwickgames::spalsh::EnableSplashSignal>()->scoped(
            [this](const com::tarnwickgames::spalsh::SplashType& t, const bool& show) { splashes.push_back({t, show}); });
        canvasListener = get<com::tarnwickgames::mainmenu::v2::UICanvasTypeSignal>()->scoped(
            [this](const com::tarnwickgames::mainmenu::v2::CanvasType& t, const bool& show) {
                canvases.emplace_back(t, show);
            });
    }
    ioc::ScopedListener splashListener;
    ioc::ScopedListener canvasListener;
};

}  // namespace testsupport
