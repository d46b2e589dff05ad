/*
 * Tests the two kinds of dialog behind NativeDialogView. The exit popup is made of scene objects
 * and ends in a quit request, while the rate and yes/no dialogs go through the device's dialog
 * service. Answers given to that service travel back through a callback to the view, which may
 * move the task to the back.
 */
#include "common/NativeDialogView.h"

#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "common/NativeDialog.h"
#include "device/Device.h"
#include "engine/Application.h"

namespace {

using namespace com::tarnwickgames::common;

class NativeDialogViewTest : public shelltest::ShellFixture {
protected:
    NativeDialogViewTest() {
        // Stays in scope for the whole constructor, so that the view wakes only after its panel,
        // buttons and device are set.
        engine::DeferredWake hold(runtime);
        auto& object = engine::GameObject::createUi("Dialogs");
        view = &object.addComponent<NativeDialogView>();
        popup = &object.addUiChild("ExitPopup");
        popup->setActive(false);
        view->ExitPoppupPanel = popup;
        view->YesBtn = &popup->addUiChild("Yes").addComponent<engine::Button>();
        view->Nobtn = &popup->addUiChild("No").addComponent<engine::Button>();
        view->setDevice(services);
    }

    // Default member initializers run before the constructor body, so the device exists by the
    // time setDevice is called. The folder belongs to the base fixture, which is built earlier
    // still.
    std::shared_ptr<device::Device> services =
        std::make_shared<device::Device>(device::DeviceSettings{folder / "data", folder / "keys"});
    NativeDialogView* view = nullptr;
    engine::GameObject* popup = nullptr;
};

TEST_F(NativeDialogViewTest, ExitPopupButtons) {
    view->OnDialogPopUp();
    EXPECT_TRUE(popup->activeSelf());
    view->Nobtn->press();
    EXPECT_FALSE(popup->activeSelf());
    EXPECT_FALSE(runtime.application().quitRequested());
    // The first press closed the popup, so it is opened again before Yes is tried.
    view->OnDialogPopUp();
    view->YesBtn->press();
    EXPECT_FALSE(popup->activeSelf());
    EXPECT_TRUE(runtime.application().quitRequested());
}

TEST_F(NativeDialogViewTest, NativeDialogsOpenWithTheirTextsAndYesMovesTheTaskBack) {
    view->OnRatePopUp();
    ASSERT_TRUE(services->dialogs.current());
    EXPECT_EQ(services->dialogs.current()->title, "Like this game?");
    EXPECT_EQ(services->dialogs.current()->link, view->gameLink);
    EXPECT_TRUE(services->dialogs.answer(device::DialogAnswer::RemindLater));

    NativeDialog exit("Exit", "Leave the game?");
    exit.SetUrlString("https://example.com");
    // The dialog knows nothing of the view; this lambda is what links an answer to it.
    exit.init(services->dialogs, [this](device::DialogAnswer a) { view->onYesNoComplete(a); });
    EXPECT_EQ(services->dialogs.current()->yesButton, "Yes");
    services->dialogs.answer(device::DialogAnswer::No);
    EXPECT_EQ(services->task.movedToBackCount(), 0);
    // The same NativeDialog can be opened again once answered. The count was 0 after No, so the 1
    // below comes from Yes alone.
    exit.init(services->dialogs, [this](device::DialogAnswer a) { view->onYesNoComplete(a); });
    services->dialogs.answer(device::DialogAnswer::Yes);
    EXPECT_EQ(services->task.movedToBackCount(), 1);
}

}  // namespace
