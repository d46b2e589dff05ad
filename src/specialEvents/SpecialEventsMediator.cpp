/*
 * Turns the canvas type signal into showing or hiding the panel, requests the list on opening and
 * hands the answer to the view.
 */
#include "specialEvents/SpecialEventsMediator.h"

#include "common/UIPanelTracker.h"
#include "mainmenu/v2/UICanvasTypeSignal.h"

namespace com::tarnwickgames::specialEvents {

using mainmenu::v2::CanvasType;

void SpecialEventsMediator::inject(ioc::Injector& in) { getSpecialEventsSignal = in.get<GetSpecialEventsSignal>(); }

void SpecialEventsMediator::onRegister() {
    UIMediatorFor::onRegister();
    listenTo<mainmenu::v2::UICanvasTypeSignal>(&SpecialEventsMediator::EnableGameWall);
    listenTo<SpecialEventsDataSignal>(&SpecialEventsMediator::onTournamentDataResponse);
}

void SpecialEventsMediator::onViewEnable() {
    UIMediatorFor::onViewEnable();
    view().OnShow(true);
}

void SpecialEventsMediator::onViewDisable() {
    UIMediatorFor::onViewDisable();
    view().OnShow(false);
}

void SpecialEventsMediator::EnableGameWall(const CanvasType& type, const bool& enable) {
    // Signals for other canvas types are ignored, so opening another panel does not by itself hide
    // this one here.
    if (type != CanvasType::SpecialEvents) return;
    view().OnShow(enable);
    // Closing ends here, without a selection or a request. On opening, the view is shown first and
    // gets its events when the data signal arrives.
    if (!enable) return;
    common::UIPanelTracker::SetSelected(instanceId());
    getSpecialEventsSignal->dispatch();
}

void SpecialEventsMediator::onTournamentDataResponse(const std::vector<SpecialEvent>& data) { view().UpdateView(data); }

}  // namespace com::tarnwickgames::specialEvents
