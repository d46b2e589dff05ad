/*
 * Prepares the prompt on registration and logs a line when play is pressed.
 */
#include "dialogprompt/DialogPromptMediator.h"

#include "log/Log.h"

namespace com::tarnwickgames::dialogprompt {

void DialogPromptMediator::onRegister() {
    // Has to come first, as it makes the signal subscribed to next.
    view().Initialize();
    continueClicked_ = view().continuePlayClickedSignal->scoped([] { logging::info("Ready to Play"); });
}

void DialogPromptMediator::onRemove() { continueClicked_.reset(); }

}  // namespace com::tarnwickgames::dialogprompt
