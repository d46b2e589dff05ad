// The older login form under the login context: a first-time guest is registered with the password
// from the deployment settings (none in source), a missing setting is reported, and the login button
// reports an empty field.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "RootFixture.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/InputField.h"
#include "engine/Preferences.h"
#include "engine/Text.h"
#include "ioc/Context.h"
#include "ioc/SceneContextView.h"
#include "log/Log.h"
#include "login/BootstrapAccount.h"
#include "login/LoginContext.h"
#include "login/LoginSignals.h"
#include "login/OlderLoginView.h"

namespace {

using namespace com::tarnwickgames;

// Each test sets the form's inputs first, the deployment settings file and the stored preferences,
// then builds the form under the plain login context and runs one frame. The form acts on those
// inputs as it starts, so anything written after build comes too late for the guest registration.
// Results are read from preferences, from log lines and from the view's texts.
class OlderLoginBootStrap : public ioc::SceneContextView {
protected:
    void awake() override { setContext(ioc::makeContext<login::LoginContext>(this, false)); }
};

class OlderLoginFormTest : public testsupport::RootFixture {
protected:
    // Call this before build. The stream is a temporary that is closed at the end of its
    // statement, so the file is complete before its path is bound. The binding is cross-context
    // because it is made on the fixture's injector, while the form reads it through the login
    // context.
    void writeSettings(const std::string& json) {
        std::ofstream(folder / "deployment.json") << json;
        injector().bind<login::DeploymentSettingsFile>().toValue(
            std::make_shared<login::DeploymentSettingsFile>(login::DeploymentSettingsFile{folder / "deployment.json"}))
            .crossContext();
    }
    // Builds the form under its own login context.
    void build() {
        // Holds back waking until build returns, so the view does not start with fields that are
        // still null.
        engine::DeferredWake wake(runtime);
        engine::GameObject& root = engine::GameObject::create("LoginBootStrap");
        bootstrap = &root.addComponent<OlderLoginBootStrap>();
        engine::GameObject& form = root.addUiChild("OlderLoginView");
        view = &form.addComponent<login::OlderLoginView>();
        view->emailField = &form.addUiChild("Email").addComponent<engine::InputField>();
        view->passwordField = &form.addUiChild("Password").addComponent<engine::InputField>();
        view->loginButton = &form.addUiChild("LoginButton").addComponent<engine::Button>();
        view->responseText = &form.addUiChild("ResponseText").addComponent<engine::Text>();
        view->loadingText = &form.addUiChild("LoadingText");
    }

    OlderLoginBootStrap* bootstrap = nullptr;
    login::OlderLoginView* view = nullptr;
};

TEST_F(OlderLoginFormTest, AFirstTimeGuestIsRegisteredWithTheConfiguredPassword) {
    writeSettings(R"({"olderGuestPassword": "from-settings"})");
    // Capturing begins before the build so that whatever the form logs while starting is covered,
    // including a possible leak of the password.
    logging::Capture capture;
    build();
    frames(1);
    EXPECT_FALSE(capture.mentions("from-settings")) << "the password is never logged";
    // The message for a missing setting contains these words, so their absence shows that the
    // setting was found.
    EXPECT_FALSE(capture.contains("guest password"));
    EXPECT_EQ(runtime.preferences().getInt("Register"), 1);
    EXPECT_EQ(runtime.preferences().getString("isTutorial"), "isTutorial");
    EXPECT_TRUE(view->loadingText->activeSelf());
}

TEST_F(OlderLoginFormTest, WithoutTheSettingNoGuestIsRegisteredAndTheGapIsLogged) {
    // The file exists and parses but lacks the password key, so the test covers a missing setting
    // and not a missing file.
    writeSettings(R"({"bootstrapUserName": "x"})");
    logging::Capture capture;
    build();
    frames(1);
    EXPECT_TRUE(capture.contains("no guest password"));
    EXPECT_FALSE(runtime.preferences().hasKey("Register"));
}

TEST_F(OlderLoginFormTest, TheLoginButtonReportsAnEmptyFieldForOneSecond) {
    // Marks a returning player, so the form skips the guest registration and waits for the button.
    runtime.preferences().setString("isTutorialRequest", "done");
    build();
    frames(1);
    view->loginButton->press();
    // Both fields are empty here and the user name is reported, so it is checked first. Once it is
    // filled in, the next press gets as far as the password.
    EXPECT_EQ(view->responseText->text(), "Enter your Username");
    view->emailField->setText("ada@example.com");
    view->loginButton->press();
    EXPECT_EQ(view->responseText->text(), "Enter your Password");
    EXPECT_EQ(runtime.preferences().getInt("LoggedIn"), 1);
    // Seventy frames are just over a second. By then the text is hidden and the button is back at
    // full size.
    frames(70);
    EXPECT_FALSE(view->responseText->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(view->loginButton->transform().localScale().x, 1.f);
}

}  // namespace
