/*
 * Passes each value of the shared canvas signal to the view from registration until removal;
 * inject has to run first, as it fetches the signal that both steps use.
 */
#include "uirootmanager/UIRootManagerMediator.h"

#include "ioc/Injector.h"

namespace com::tarnwickgames::uirootmanager {

void UIRootManagerMediator::inject(ioc::Injector& in) { showUICanvasSignal_ = in.get<ShowUICanvasSignal>(); }

void UIRootManagerMediator::onRegister() {
    showUICanvasSignal_->addListener(this, &UIRootManagerMediator::OnShowUIRootCanvas);
}

void UIRootManagerMediator::onRemove() {
    // The signal is shared across contexts and can outlive this mediator, so the listener must not
    // stay behind.
    showUICanvasSignal_->removeListener(this, &UIRootManagerMediator::OnShowUIRootCanvas);
}

void UIRootManagerMediator::OnShowUIRootCanvas(CanvasUI ui) { view().SetActive(ui); }

}  // namespace com::tarnwickgames::uirootmanager
