#pragma once
// Stand-ins of the platform's native dialogs (yes/no, rate-us, message). A dialog stays open until the
// test or the app answers it; its completion handler then runs once.

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace device {

enum class DialogKind { YesNo, RateUs, Message };

// How a dialog was closed. Yes/No close a yes/no dialog; Rated, RemindLater and Declined a rate-us
// dialog; Closed a message dialog.
enum class DialogAnswer { Yes, No, Rated, RemindLater, Declined, Closed };

// What a dialog shows.
struct Dialog {
    DialogKind kind = DialogKind::Message;
    std::string title;
    std::string message;
    std::string yesButton;
    std::string noButton;
    std::string link;
};

class NativeDialogs {
public:
    using Completion = std::function<void(DialogAnswer)>;

    void showYesNo(std::string title, std::string message, std::string yesButton, std::string noButton,
                   std::string link, Completion done);
    void showRateUs(std::string title, std::string message, std::string link, Completion done);
    void showMessage(std::string title, std::string message, Completion done);

    // The oldest dialog still open, if any.
    std::optional<Dialog> current() const;
    // The dialogs shown most recently in this run (at most recentHistoryLimit), oldest first.
    const std::vector<Dialog>& shown() const { return shown_; }

    // Closes the oldest open dialog with `answer` and runs its completion. False (and a warning) when no
    // dialog is open or the answer does not fit its kind; the dialog then stays open.
    bool answer(DialogAnswer answer);

private:
    struct Open {
        Dialog dialog;
        Completion done;
    };
    void show(Dialog dialog, Completion done);

    std::deque<Open> open_;
    std::vector<Dialog> shown_;
};

}  // namespace device
