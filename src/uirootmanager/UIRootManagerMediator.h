#pragma once
// Switches the UI root's canvases on the shared canvas signal.

#include <memory>

#include "ioc/Mediator.h"
#include "uirootmanager/CanvasUI.h"
#include "uirootmanager/UIRootManagerView.h"

namespace com::tarnwickgames::uirootmanager {

class UIRootManagerMediator : public ioc::MediatorFor<UIRootManagerView> {
public:
    void inject(ioc::Injector& in) override;
    void onRegister() override;
    void onRemove() override;

    // Leaves the canvases of `ui` active.
    void OnShowUIRootCanvas(CanvasUI ui);

private:
    std::shared_ptr<ShowUICanvasSignal> showUICanvasSignal_;
};

}  // namespace com::tarnwickgames::uirootmanager
