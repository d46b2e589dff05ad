/*
 * Ties a panel's view to the two back-stack events between registering and removal. Both events
 * reach every registered panel mediator, so each handler compares the id with its own before
 * calling the hook that derived classes override.
 */
#include "common/UIMediator.h"

#include "common/ApplicationHandler.h"
#include "engine/Component.h"
#include "ioc/View.h"

namespace com::tarnwickgames::common {

int UIMediator::instanceId() const {
    // The cast also gives null when there is no view yet, which leads to the 0 below.
    if (auto* component = dynamic_cast<const engine::Component*>(viewBase())) return component->gameObject().instanceId();
    return 0;
}

void UIMediator::onRegister() {
    backPress_ = ApplicationHandler::onBackPressEvent.scoped([this](int obj) { onBackButtonPressed(obj); });
    lastSelection_ = ApplicationHandler::onLastPanelSelectionEvent.scoped([this](int obj) { onLastSelection(obj); });
}

void UIMediator::onRemove() {
    backPress_.reset();
    lastSelection_.reset();
}

void UIMediator::onBackButtonPressed(int obj) {
    if (obj == instanceId()) onViewDisable();
}

void UIMediator::onLastSelection(int obj) {
    if (obj == instanceId()) onViewEnable();
}

}  // namespace com::tarnwickgames::common
