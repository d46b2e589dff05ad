/*
 * Runs the client in-process for the sign-in tests and lets them drive it by signals, form fields
 * and stepped frames. start() builds a new runtime, starts the host on three subfolders, loads the
 * login scene and then attaches listeners that record login responses and failure messages.
 * Nothing moves on by itself: after a press or a dispatch the test steps frames before it looks at
 * the outcome. stop() drops the runtime and the recordings but leaves the folder, which is how a
 * second start() in one test meets the saved files of the first.
 */
#pragma once
// A whole client start without other screens: the root module and the login module composed in
// the first scene, on the embedded backend, over data, key and backend folders that outlive one
// run, so a second start finds what the first left.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "Utitlity/SaveSystem.h"
#include "data/IPlayer.h"
#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/InputField.h"
#include "engine/Preferences.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/Text.h"
#include "hosting/Host.h"
#include "ioc/Context.h"
#include "login/LoginBootStrap.h"
#include "login/LoginSignals.h"
#include "main/MainBootStrap.h"
#include "notification/NotificationBootStrap.h"
#include "notification/SendFailureMessageSignal.h"

namespace logintest {

using namespace com::tarnwickgames;

class SignInScene : public ::testing::Test {
protected:
    // The listeners write into loginResponses and toasts, which are declared after them and so are
    // destroyed before them; stopping here ends the listening while both vectors still exist.
    ~SignInScene() override { stop(); }

    // Starts the client; `beforeLoad` may set preferences of the run before the modules start.
    void start(const std::function<void(engine::Preferences&)>& beforeLoad = {}) {
        // Makes start() work as a restart too, with no runtime or recorded answer left from the
        // run before.
        stop();
        runtime = std::make_unique<engine::Runtime>();
        runtime->application().setPersistentDataPath(folder / "data");
        std::filesystem::create_directories(folder / "data");
        runtime->service<hosting::Host>().start({.dataFolder = folder / "data",
                                                 .keyFolder = folder / "keys",
                                                 .backendFolder = folder / "server",
                                                 .passwordHashing = localbackend::PasswordHasher::Strength::Minimal});
        // Runs after the host has started and before the scene loads, so the modules already find
        // the changed preferences, such as AlreadyLogin set to 1.
        if (beforeLoad) beforeLoad(runtime->preferences());
        runtime->scenes().registerScene("_LoginScene", [this](engine::Scene&) {
            engine::GameObject& root = main::buildMainModule();
            if (withMessages) notification::buildFailureMessageView(&root);
            engine::GameObject& signIn = login::buildLoginModule();
            // As the client composes them: the banner goes with the sign-in canvases.
            if (withMessages) {
                notification::buildNotificationModule(
                    nullptr, {signIn.findChild("LoginCanvas"), signIn.findChild("RegisterCanvas")});
            }
        });
        runtime->scenes().loadScene("_LoginScene");
        // The context is asked for only after the load, because the scene's builder is what
        // composes the modules.
        auto& in = ioc::Context::first()->injectionBinder();
        // Attached before the first frame is stepped, so an answer that arrives within the two
        // frames below is counted.
        listeners.push_back(in.get<login::LoginResponseSignal>()->scoped(
            [this](const bool& ok) { loginResponses.push_back(ok); }));
        listeners.push_back(in.get<notification::SendFailureMessageSignal>()->scoped(
            [this](const std::string& m) { toasts.push_back(m); }));
        frames(2);
    }

    void stop() {
        // Listeners are released while the runtime still stands. The recordings are emptied as
        // well, so after a restart one sign-in reads as {true} and not as {true, true}.
        listeners.clear();
        runtime.reset();
        loginResponses.clear();
        toasts.clear();
    }

    void frames(int count = 12) {
        // Each step is a fixed sixtieth of a second, so the default of 12 frames is 0.2 seconds of
        // game time however fast the test runs.
        for (int i = 0; i < count; ++i) runtime->step(1.f / 60.f);
    }
    // The cast drops any fraction of a frame and the two extra frames make up for it: 1.2 seconds
    // become 72 + 2 = 74 frames.
    void seconds(float s) { frames(static_cast<int>(s * 60.f) + 2); }

    template <class T>
    std::shared_ptr<T> get() {
        return ioc::Context::first()->injectionBinder().get<T>();
    }

    engine::GameObject& object(std::string_view path) {
        // Paths are relative to the LoginBootStrap root and must name an existing object, since a
        // reference is returned.
        engine::GameObject* root = engine::GameObject::find("LoginBootStrap");
        EXPECT_NE(root, nullptr);
        engine::GameObject* found = root ? root->findChild(path) : nullptr;
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }
    engine::InputField& field(std::string_view path) { return *object(path).getComponent<engine::InputField>(); }
    engine::Button& button(std::string_view path) { return *object(path).getComponent<engine::Button>(); }
    // Takes the parents into account: with LoginCanvas switched off, the login form below it
    // counts as not visible.
    bool visible(std::string_view path) { return object(path).activeInHierarchy(); }

    static constexpr const char* loginForm = "LoginCanvas/LoginView/LoginPanel";
    static constexpr const char* registerForm = "RegisterCanvas/RegisterView/RegisterPanel";

    std::string loginError() { return object("LoginCanvas/LoginView/ErrorMessage/Text").getComponent<engine::Text>()->text(); }
    std::string registerError() {
        return object("RegisterCanvas/RegisterView/ErrorMessage/Text").getComponent<engine::Text>()->text();
    }

    void typeRegistration(const std::string& user, const std::string& password, const std::string& confirm,
                          const std::string& referral = "") {
        // Sets the texts directly, without focus or key events, and presses the button. An omitted
        // referral overwrites that field with an empty text. No frame is stepped here, so callers
        // do that before checking the result.
        const std::string form = registerForm;
        field(form + "/UserNameInput").setText(user);
        field(form + "/PasswordInput").setText(password);
        field(form + "/ConfirmPasswordInput").setText(confirm);
        field(form + "/ReferralCodeInput").setText(referral);
        button(form + "/RegisterButton").press();
    }

    // Builds the message toast and the banner too, as the client's first scene does.
    bool withMessages = false;
    // Declared before the runtime and so destroyed after it; the files remain for as long as a
    // runtime may use them.
    TempFolder folder;
    std::unique_ptr<engine::Runtime> runtime;
    std::vector<ioc::ScopedListener> listeners;
    std::vector<bool> loginResponses;
    std::vector<std::string> toasts;
};

}  // namespace logintest
