/*
 * Keeps the toast view in step with its own enabling and disabling, and shows every failure text
 * that is dispatched.
 */
#include "notification/FailureMessageMediator.h"

#include "notification/SendFailureMessageSignal.h"

namespace com::tarnwickgames::notification {

void FailureMessageMediator::onRegister() {
    UIMediatorFor::onRegister();
    listenTo<SendFailureMessageSignal>(&FailureMessageMediator::onFailureResponse);
}

void FailureMessageMediator::onViewEnable() {
    UIMediatorFor::onViewEnable();
    view().OnShow(true);
}

void FailureMessageMediator::onViewDisable() {
    UIMediatorFor::onViewDisable();
    view().OnShow(false);
}

void FailureMessageMediator::onFailureResponse(const std::string& message) {
    // The view hides itself when its countdown ends, so it has to be shown anew for each message.
    view().OnShow(true);
    view().showResponse(message);
}

}  // namespace com::tarnwickgames::notification
