/*
 * Builds the whole application shell through buildApplicationShell and checks that its parts work
 * together: the exit popup with its No button, the sounds and the panel header. The shell is built
 * before the main menu is loaded, so its handler has to find the menu in a scene that arrives
 * later. The menu here is a single marked object, and the exit popup comes from the shell itself.
 */
#include "common/ApplicationShell.h"

#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "common/ApplicationHandler.h"
#include "common/ApplicationPanel.h"
#include "common/AudioManager.h"
#include "common/PanelHeaderHandler.h"
#include "common/UIPanelTracker.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Input.h"
#include "engine/Preferences.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"

namespace {

using namespace com::tarnwickgames::common;

class ApplicationShellTest : public shelltest::ShellFixture {
protected:
    ApplicationShellTest() {
        runtime.scenes().registerScene("_MainMenu", [](engine::Scene&) {
            engine::GameObject::createUi("MainMenu").addComponent<ApplicationPanel>(ApplicationPanel::Role::MainMenu);
        });
        shell = &buildApplicationShell();
        runtime.scenes().loadScene("_MainMenu", engine::LoadSceneMode::Additive);
        runtime.preferences().setInt("IsSpinner", 2);
    }
    // The path must name an existing child, since the pointer is followed at once.
    engine::GameObject& find(const char* path) { return *shell->findChild(path); }
    void pressBack() {
        runtime.input().keyDown(engine::Key::Back);
        frames(1);
        runtime.input().keyUp(engine::Key::Back);
        frames(1);
    }

    engine::GameObject* shell = nullptr;
};

TEST_F(ApplicationShellTest, BackOnTheMenuOpensTheExitPopupAndItsButtonsWork) {
    engine::GameObject& popup = find("ExitPopupCanvas/ExitPopup");
    EXPECT_FALSE(popup.activeSelf());
    pressBack();
    ASSERT_TRUE(popup.activeSelf());
    EXPECT_EQ(find("ExitPopupCanvas/ExitPopup/Box/Message").getComponent<engine::Text>()->text(),
              "Do you want to leave the game?");
    EXPECT_EQ(find("ExitPopupCanvas/ExitPopup/Box").rectTransform()->size(), (engine::Vec2{560.f, 360.f}));
    // No closes the popup and must not ask the application to quit.
    find("ExitPopupCanvas/ExitPopup/Box/NoButton").getComponent<engine::Button>()->press();
    EXPECT_FALSE(popup.activeSelf());
    EXPECT_FALSE(runtime.application().quitRequested());
}

TEST_F(ApplicationShellTest, ShellSurvivesSceneLoadsAndServesSoundsAndTheHeader) {
    runtime.scenes().registerScene("Other", [](engine::Scene&) {});
    // Loaded without Additive, unlike the menu, so this is the load the shell has to outlive.
    runtime.scenes().loadScene("Other");
    ASSERT_NE(AudioManager::instance(), nullptr);
    EXPECT_NE(AudioManager::instance()->find("ButtonClick"), nullptr);

    auto* header = PanelHeaderHandler::getInstance();
    ASSERT_NE(header, nullptr);
    auto* canvas = header->canvas();
    EXPECT_FALSE(canvas->enabled());
    // 1 and 2 belong to no panel of this test; GoBack just needs an earlier entry to return to.
    UIPanelTracker::SetSelected(1);
    UIPanelTracker::SetSelected(2);
    ApplicationHandler::GoBack();
    EXPECT_TRUE(canvas->enabled()) << "a back step shows the header";
}

}  // namespace
