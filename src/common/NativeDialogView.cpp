/*
 * Connects the exit popup's buttons and the native dialogs to their effects. The two buttons are
 * listened to only between onEnable and onDisable, and a dialog answer that arrives outside that
 * span is ignored through enabled_. Device services are fetched on first need, unless setDevice
 * supplied them earlier.
 */
#include "common/NativeDialogView.h"

#include "device/Device.h"
#include "engine/Application.h"
#include "engine/Runtime.h"
#include "hosting/Host.h"
#include "log/Log.h"

namespace com::tarnwickgames::common {

device::Device* NativeDialogView::device() {
    // A device set through setDevice is used as it is. Otherwise the host is asked, and asked
    // again on the next call if it returned none.
    if (!device_) device_ = runtime().service<hosting::Host>().device();
    return device_.get();
}

void NativeDialogView::onEnable() {
    enabled_ = true;
    if (engine::Button* yes = YesBtn.get()) {
        yesListener_ = yes->onClick.addListener([this] { onYes(); });
        // The public button field can be reassigned while the view is enabled, so the button that
        // really got the listener is remembered. onDisable must remove the id from that button,
        // not from whatever YesBtn holds by then.
        listenedYes_ = YesBtn;
    }
    if (engine::Button* no = Nobtn.get()) {
        noListener_ = no->onClick.addListener([this] { onNo(); });
        listenedNo_ = Nobtn;
    }
}

void NativeDialogView::onDisable() {
    enabled_ = false;
    if (engine::Button* yes = listenedYes_.get()) yes->onClick.removeListener(yesListener_);
    if (engine::Button* no = listenedNo_.get()) no->onClick.removeListener(noListener_);
    listenedYes_.reset();
    listenedNo_.reset();
}

void NativeDialogView::onYes() {
    if (engine::GameObject* popup = ExitPoppupPanel.get()) popup->setActive(false);
    runtime().application().quit();
}

void NativeDialogView::onNo() {
    if (engine::GameObject* popup = ExitPoppupPanel.get()) popup->setActive(false);
}

void NativeDialogView::OnDialogPopUp() {
    if (engine::GameObject* popup = ExitPoppupPanel.get()) popup->setActive(true);
}

void NativeDialogView::OnRatePopUp() {
    device::Device* services = device();
    if (!services) {
        logging::warn("NativeDialogView: no device services; the rate-us dialog was not opened");
        return;
    }
    // The answer comes through a callback that may run after this view is destroyed or disabled.
    // The Ref lets the callback test for that before it touches a member.
    engine::Ref<NativeDialogView> self(this);
    services->dialogs.showRateUs("Like this game?", "Please rate to support future updates!", gameLink,
                                 [self](device::DialogAnswer answer) {
                                     if (!self || !self->enabled_) return;
                                     logging::info(answer == device::DialogAnswer::Rated         ? "Rate us: rated"
                                                   : answer == device::DialogAnswer::RemindLater ? "Rate us: later"
                                                                                                 : "Rate us: declined");
                                 });
}

void NativeDialogView::onYesNoComplete(device::DialogAnswer answer) {
    // No and any other answer leave the application where it is.
    if (!enabled_ || answer != device::DialogAnswer::Yes) return;
    if (device::Device* services = device()) services->task.moveToBack();
}

}  // namespace com::tarnwickgames::common
