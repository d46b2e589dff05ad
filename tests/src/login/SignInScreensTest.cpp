// The sign-in screens as a person meets them on the embedded backend: the form typed through with Tab
// and sent with Enter, a refused sign-in said in a toast that can be read over the form, and the
// registration's banner leaving with the forms.

#include <gtest/gtest.h>

#include <cmath>

#include "SignInScene.h"
#include "common/TextMeasure.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"

namespace {

using namespace com::tarnwickgames;
using Utitlity::SaveSystem;

// The contrast ratio of two colours as screens are read (1 to 21).
float contrast(engine::Color a, engine::Color b) {
    // Undoes the gamma curve of each channel, then weighs the channels by how bright they look,
    // green the most.
    const auto luminance = [](engine::Color c) {
        const auto linear = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
        return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
    };
    const float la = luminance(a);
    const float lb = luminance(b);
    // Taking the larger value on top makes the order of the colours irrelevant. White on black
    // gives (1 + 0.05) / (0 + 0.05) = 21, and two equal colours give 1.
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

class SignInScreens : public logintest::SignInScene {
protected:
    // Set in the constructor because start() reads the flag while it builds the scene.
    SignInScreens() { withMessages = true; }

    // Press and release both fall before the one frame that is stepped, so the screens see a
    // complete keystroke in it.
    void key(engine::Key k) {
        runtime->input().keyDown(k);
        runtime->input().keyUp(k);
        frames(1);
    }
    void tapOn(const std::string& path) {
        runtime->input().tap(object(path).rectTransform()->worldRect().center());
        frames(1);
    }
    void type(const std::string& typed) {
        runtime->input().typeText(typed);
        frames(1);
    }
    // The banner hangs under the notification root, so object(), which searches below
    // LoginBootStrap, can't reach it.
    engine::GameObject& banner() {
        return *engine::GameObject::find("NotificationBootStrap")->findChild("NotificationCanvas/NotificationBanner");
    }

    // Registers an account through the form, then starts again on the login form without credentials.
    void registerThenShowTheLoginForm(const std::string& user, const std::string& password) {
        start();
        frames();
        SaveSystem::DeleteFilesWithExtension("*.dat");
        get<login::OnEnableRegisterPanelSignal>()->dispatch(true);
        typeRegistration(user, password, password);
        frames(20);
        // The first answer is the guest sign-in of the fresh start, the second the new account's.
        ASSERT_EQ(loginResponses, (std::vector<bool>{true, true}));
        EXPECT_FALSE(banner().activeSelf()) << "the registration's banner left with the form";
        // Without saved credentials the next start can't sign in by itself, and AlreadyLogin set
        // to 1 makes it show the login form instead of starting a guest. The account itself stays
        // in the backend folder, so a wrong password can be told from an unknown name.
        SaveSystem::Clear();
        stop();
        start([](engine::Preferences& prefs) { prefs.setInt("AlreadyLogin", 1); });
        frames();
        ASSERT_TRUE(visible(loginForm));
    }
};

TEST_F(SignInScreens, ARefusedSignInTypedAndSentByKeysSaysWhyWhereItCanBeRead) {
    // A failed ASSERT in the helper only leaves the helper; this wrapper ends the test as well.
    ASSERT_NO_FATAL_FAILURE(registerThenShowTheLoginForm("ada_lovelace", "analytic-1"));
    const std::string form = loginForm;
    struct Case {
        const char* user;
        const char* password;
        const char* said;
    };
    // The first case has a known name with a wrong password, the second an unknown name with a
    // password that is right for another account. Each has its own message.
    for (const Case& c : {Case{"ada_lovelace", "analytic-2", "wrong password"},
                          Case{"nobody_here", "analytic-1", "Invalid UserName or Password"}}) {
        SCOPED_TRACE(c.said);
        // Emptied for each case, so the check below expects exactly one message from this attempt.
        toasts.clear();
        tapOn(form + "/UserNameInput");
        type(c.user);
        key(engine::Key::Tab);
        EXPECT_TRUE(field(form + "/PasswordInput").isFocused()) << "Tab moves on to the password";
        type(c.password);
        key(engine::Key::Enter);  // the last field's Enter signs in
        frames(10);
        EXPECT_EQ(toasts, std::vector<std::string>{c.said});

        engine::GameObject* canvas = engine::GameObject::find("FailureMessageCanvas");
        ASSERT_NE(canvas, nullptr);
        engine::GameObject& toast = *canvas->findChild("Toast");
        ASSERT_TRUE(toast.activeInHierarchy());
        const auto& text = *toast.findChild("Text")->getComponent<engine::Text>();
        EXPECT_EQ(text.text(), c.said);
        // Measures the message at its font size against the text's own rectangle, so a longer
        // wording that no longer fits fails here.
        EXPECT_TRUE(common::TextMeasure::fits(text.text(), text.fontSize(),
                                              text.gameObject().rectTransform()->worldRect().size()));
        EXPECT_GE(contrast(text.color(), toast.getComponent<engine::Image>()->color()), 4.5f);
        // Canvases with a higher sorting order are drawn later, so the toast must be strictly
        // above the login canvas.
        EXPECT_GT(canvas->getComponent<engine::Canvas>()->sortingOrder(),
                  object("LoginCanvas").getComponent<engine::Canvas>()->sortingOrder())
            << "drawn over the form";
        EXPECT_TRUE(visible(form)) << "the form stays for another try";
        // The toast was still up after the 10 frames above; 74 more, about 1.23 seconds, must be
        // enough for it to go.
        seconds(1.2f);
        EXPECT_FALSE(toast.activeInHierarchy());
        // Both fields are blanked so that the next case types into empty ones.
        field(form + "/UserNameInput").setText("");
        field(form + "/PasswordInput").setText("");
    }
}

}  // namespace
