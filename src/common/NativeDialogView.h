#pragma once
// The in-game exit popup and the platform dialogs around it: Yes quits, No hides the popup;
// the native yes/no dialog's Yes moves the application to the background.

#include <memory>
#include <string>

#include "device/NativeDialogs.h"
#include "engine/Behaviour.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace device {
struct Device;
}

namespace com::tarnwickgames::common {

class NativeDialogView : public engine::Behaviour {
public:
    NativeDialogView() = default;
    NativeDialogView(const NativeDialogView&) = delete;

    engine::Ref<engine::GameObject> ExitPoppupPanel;
    engine::Ref<engine::Button> YesBtn;
    engine::Ref<engine::Button> Nobtn;
    // The store link handed to the rate-us dialog (a setting).
    std::string gameLink = "market://details?id=com.tarnwickgames.stumpwell";

    // The device services to use; by default the host's.
    void setDevice(std::shared_ptr<device::Device> device) { device_ = std::move(device); }

    // Shows the exit popup.
    void OnDialogPopUp();
    // Opens the rate-us dialog.
    void OnRatePopUp();
    // Does nothing.
    void OnMessagePopUp() {}
    // What the native yes/no dialog's answer does (Yes: the task goes to the background).
    void onYesNoComplete(device::DialogAnswer answer);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    device::Device* device();
    void onYes();
    void onNo();

    std::shared_ptr<device::Device> device_;
    bool enabled_ = false;
    engine::ListenerId yesListener_;
    engine::ListenerId noListener_;
    engine::Ref<engine::Button> listenedYes_;
    engine::Ref<engine::Button> listenedNo_;
};

}  // namespace com::tarnwickgames::common
