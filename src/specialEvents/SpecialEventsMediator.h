#pragma once
// Opens the special events panel for its canvas type, fetching the list on every opening, and shows
// each answer's events.

#include <memory>
#include <vector>

#include "common/UIMediator.h"
#include "mainmenu/v2/CanvasType.h"
#include "specialEvents/SpecialEventsSignals.h"
#include "specialEvents/SpecialEventsView.h"

namespace com::tarnwickgames::specialEvents {

class SpecialEventsMediator : public common::UIMediatorFor<SpecialEventsView> {
public:
    void inject(ioc::Injector& in) override;
    void onRegister() override;
    void onViewEnable() override;
    void onViewDisable() override;

    void EnableGameWall(const mainmenu::v2::CanvasType& type, const bool& enable);
    void onTournamentDataResponse(const std::vector<SpecialEvent>& data);

private:
    std::shared_ptr<GetSpecialEventsSignal> getSpecialEventsSignal;
};

}  // namespace com::tarnwickgames::specialEvents
