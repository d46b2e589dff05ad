#pragma once
// The autoplay's visit to the special events: it opens the panel from the hub, counts the event
// cells shown and goes back to the hub.

#include <string>
#include <string_view>

#include "StagedTour.h"

namespace app {

enum class SpecialEventsStage { Open, Listed, Close, Back, Done };

class SpecialEventsTour : public StagedTour<SpecialEventsStage> {
public:
    SpecialEventsTour() : StagedTour("special events", "SpecialEventsScreen/Body") {}
    std::string_view name() const override { return "special events"; }
    Step act(Autoplay& player) override;

private:
    using Stage = SpecialEventsStage;
    int lastCount_ = -1;
    int steady_ = 0;
};

}  // namespace app
