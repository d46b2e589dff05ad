/*
 * Keeps shown dialogs in a queue that is answered strictly from the front. Each typed show call
 * builds a Dialog and ends in `show`, which records it and queues it with its handler. `current`
 * looks at the front entry, and `answer` checks the reply against that entry's kind before
 * removing it.
 */
#include "device/NativeDialogs.h"

#include "device/RecentHistory.h"
#include "log/Log.h"

namespace device {
namespace {

bool fits(DialogKind kind, DialogAnswer answer) {
    switch (kind) {
    case DialogKind::YesNo: return answer == DialogAnswer::Yes || answer == DialogAnswer::No;
    case DialogKind::RateUs:
        return answer == DialogAnswer::Rated || answer == DialogAnswer::RemindLater ||
               answer == DialogAnswer::Declined;
    case DialogKind::Message: return answer == DialogAnswer::Closed;
    }
    // Reached only by a kind outside the enumerators, which no answer fits.
    return false;
}

}  // namespace

void NativeDialogs::show(Dialog dialog, Completion done) {
    // Records a copy first: the next line moves the dialog's texts away, so the reverse order
    // would record emptied strings.
    appendRecent(shown_, dialog);
    open_.push_back({std::move(dialog), std::move(done)});
}

void NativeDialogs::showYesNo(std::string title, std::string message, std::string yesButton, std::string noButton,
                              std::string link, Completion done) {
    show({DialogKind::YesNo, std::move(title), std::move(message), std::move(yesButton), std::move(noButton),
          std::move(link)},
         std::move(done));
}

void NativeDialogs::showRateUs(std::string title, std::string message, std::string link, Completion done) {
    show({DialogKind::RateUs, std::move(title), std::move(message), {}, {}, std::move(link)}, std::move(done));
}

void NativeDialogs::showMessage(std::string title, std::string message, Completion done) {
    show({DialogKind::Message, std::move(title), std::move(message), {}, {}, {}}, std::move(done));
}

std::optional<Dialog> NativeDialogs::current() const {
    if (open_.empty()) return std::nullopt;
    return open_.front().dialog;
}

bool NativeDialogs::answer(DialogAnswer answer) {
    if (open_.empty()) {
        logging::warn("native dialog answered while none is open");
        return false;
    }
    if (!fits(open_.front().dialog.kind, answer)) {
        logging::warn("native dialog answered with an answer of another kind of dialog");
        return false;
    }
    // The entry leaves the queue before its handler runs, so the handler may call back in. With A
    // and B open, A's handler already sees B as current.
    Open closing = std::move(open_.front());
    open_.pop_front();
    // Calling an empty std::function would throw, so a dialog shown without a handler just closes.
    if (closing.done) closing.done(answer);
    return true;
}

}  // namespace device
