#pragma once
// Mediates the message-sequence prompt: prepares it and notes when the player is ready to play.

#include "dialogprompt/DialogPromptView.h"
#include "ioc/Mediator.h"

namespace com::tarnwickgames::dialogprompt {

class DialogPromptMediator : public ioc::MediatorFor<DialogPromptView> {
public:
    void inject(ioc::Injector&) override {}
    void onRegister() override;
    void onRemove() override;

private:
    ioc::ScopedListener continueClicked_;
};

}  // namespace com::tarnwickgames::dialogprompt
