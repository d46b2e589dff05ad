#pragma once
// Base of every panel mediator. The panel's id in the back stack is instanceId(): the engine
// instance id of the view's object. While registered it hears ApplicationHandler's two panel
// events: onBackPressEvent(id) runs onViewDisable() and onLastPanelSelectionEvent(id) runs
// onViewEnable() when id is its own.
//
//   class DeckMediator : public common::UIMediatorFor<DeckView> {
//       void onRegister() override { UIMediatorFor::onRegister(); ... }   // call the base
//       void onRemove() override { ...; UIMediatorFor::onRemove(); }      // call the base
//       void onViewEnable() override { UIMediatorFor::onViewEnable(); view().OnShow(true); }
//       void onViewDisable() override { UIMediatorFor::onViewDisable(); view().OnShow(false); }
//       // when showing the panel: UIPanelTracker::SetSelected(instanceId());
//   };
//
// The subscriptions also end when the mediator is destroyed, so a forgotten base call in
// onRemove leaves nothing dangling.

#include "ioc/Mediator.h"
#include "ioc/Signal.h"

namespace com::tarnwickgames::common {

class UIMediator : public ioc::Mediator {
public:
    // The instance id of the view's object (0 before the view is registered).
    int instanceId() const;

    // Subscribes the two panel handlers; derived mediators call the base.
    void onRegister() override;
    // Unsubscribes them; derived mediators call the base.
    void onRemove() override;

    // Shown again by a back step; empty here.
    virtual void onViewEnable() {}
    // Hidden by a back step; empty here.
    virtual void onViewDisable() {}

    // Handlers of the two events.
    void onBackButtonPressed(int obj);
    void onLastSelection(int obj);

private:
    ioc::ScopedListener backPress_;
    ioc::ScopedListener lastSelection_;
};

// A panel mediator of one view class; view() gives the typed view.
template <class V>
class UIMediatorFor : public UIMediator {
public:
    V& view() const { return *static_cast<V*>(viewBase()); }
};

}  // namespace com::tarnwickgames::common
