/*
 * Gives login tests a complete client whose backend is played by the test itself. The constructor
 * writes a settings file with known bootstrap credentials, builds the login context on top of it
 * and attaches listeners that copy what is raised into plain vectors and counters. A test raises a
 * signal obtained through loginGet(), answers the request on the transport, calls deliver() and
 * then reads those records. They keep growing for the whole test, so loops have to clear them
 * between rounds.
 */
#pragma once
// The root context on a scripted transport with the login context beside it, recording what the
// sign-in steps raise.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "RootFixture.h"
#include "Utitlity/SaveSystem.h"
#include "engine/Preferences.h"
#include "ioc/Context.h"
#include "login/BootstrapAccount.h"
#include "login/LoginContext.h"
#include "login/LoginSignals.h"
#include "main/MainSignals.h"
#include "notification/SendFailureMessageSignal.h"

namespace logintest {

using namespace com::tarnwickgames;

class ScriptedLoginFixture : public testsupport::RootFixture {
protected:
    static constexpr const char* bootstrapName = "boot-keeper";
    static constexpr const char* bootstrapPassword = "493817";

    ScriptedLoginFixture() : RootFixture(true) {
        settingsFile = folder / "deployment.json";
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before anything can read it.
        std::ofstream(settingsFile) << R"({"bootstrapUserName":")" << bootstrapName << R"(","bootstrapPassword":")"
                                    << bootstrapPassword << R"("})";
        // Bound before the login context is made, so that whatever is built there finds the path
        // of the test's file.
        injector().bind<login::DeploymentSettingsFile>().toValue(
            std::make_shared<login::DeploymentSettingsFile>(login::DeploymentSettingsFile{settingsFile}));
        loginContext = ioc::makeContext<login::LoginContext>(nullptr, false);
        record<login::LoginRequestSignal>([this](const common::Login& l) { logins.push_back(l); });
        record<login::OnEnableLoginPanelSignal>([this](const bool& show) { panels.push_back(show); });
        record<login::ShowLoginpanelSignal>([this] { ++showLoginPanels; });
        record<login::AdminLoginReguestSignal>([this] { ++adminLogins; });
        record<login::AlreadyLoggedInSignal>([this] { ++alreadyLoggedIn; });
        record<main::GetPlayerInfoRequestSignal>([this] { ++playerInfoRequests; });
        record<notification::SendFailureMessageSignal>([this](const std::string& m) { toasts.push_back(m); });
        record<login::ShowNotificationSignal>([this](const std::string& m) { notices.push_back(m); });
    }

    template <class S>
    std::shared_ptr<S> loginGet() {
        return loginContext->injectionBinder().get<S>();
    }
    // The listener is kept in listeners and so stays attached until the fixture is destroyed,
    // without the caller holding on to anything.
    template <class S, class F>
    void record(F&& f) {
        listeners.push_back(loginGet<S>()->scoped(std::forward<F>(f)));
    }

    engine::Preferences& prefs() { return runtime.preferences(); }
    // Delivers the pending answers.
    void deliver() { frames(2); }

    std::filesystem::path settingsFile;
    std::unique_ptr<ioc::Context> loginContext;
    // Must stay below loginContext: members are destroyed in reverse order, so the listeners are
    // released before the context they were attached through.
    std::vector<ioc::ScopedListener> listeners;
    std::vector<common::Login> logins;
    std::vector<bool> panels;
    std::vector<std::string> toasts;
    std::vector<std::string> notices;
    int showLoginPanels = 0;
    int adminLogins = 0;
    int alreadyLoggedIn = 0;
    int playerInfoRequests = 0;
};

}  // namespace logintest
