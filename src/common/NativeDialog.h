#pragma once
// A native yes/no dialog's texts and link; init() opens it.

#include <string>

#include "device/NativeDialogs.h"

namespace com::tarnwickgames::common {

struct NativeDialog {
    std::string title;
    std::string message;
    std::string yesButton = "Yes";
    std::string noButton = "No";
    std::string urlString;

    NativeDialog(std::string title, std::string message) : title(std::move(title)), message(std::move(message)) {}
    NativeDialog(std::string title, std::string message, std::string yes, std::string no)
        : title(std::move(title)), message(std::move(message)), yesButton(std::move(yes)), noButton(std::move(no)) {}

    void SetUrlString(std::string url) { urlString = std::move(url); }
    // Opens the platform's yes/no dialog with these texts and the link; `done` hears the answer.
    void init(device::NativeDialogs& dialogs, device::NativeDialogs::Completion done = {}) const {
        dialogs.showYesNo(title, message, yesButton, noButton, urlString, std::move(done));
    }
};

}  // namespace com::tarnwickgames::common
