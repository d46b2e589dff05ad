#pragma once
// The panel of the statistics screen's two pie charts (friendly challenges, tournaments): each
// filling replaces the chart's wedges with new ones made from the chart's wedge template.

#include <vector>

#include "common/UIView.h"
#include "engine/Color.h"
#include "engine/Image.h"
#include "engine/Ref.h"

namespace com::tarnwickgames::profile::v2 {

class circleItem : public common::UIView {
public:
    circleItem() = default;
    circleItem(const circleItem&) = delete;

    // Wedge templates (radially filled images), one per chart; each chart's wedges go under the
    // template's parent.
    engine::Ref<engine::Image> m_challengeWedgeTemplate;
    engine::Ref<engine::Image> m_tournamentWedgeTemplate;

    // The challenge chart of (draws, losses, wins) coloured by `colours` in the same order.
    void initilize(const std::vector<int>& challengedata, const std::vector<engine::Color>& colours, float startAngle,
                   float total);
    // The tournament chart, the same way.
    void InstantiateTournamentData(const std::vector<int>& tournamnetdata, const std::vector<engine::Color>& colours,
                                   float startAngle, float total);

    // The wedges drawn now, per chart.
    const std::vector<engine::Ref<engine::Image>>& challengeWedges() const { return challengeWedges_; }
    const std::vector<engine::Ref<engine::Image>>& tournamentWedges() const { return tournamentWedges_; }

private:
    void draw(engine::Image* wedgeTemplate, std::vector<engine::Ref<engine::Image>>& drawn,
              const std::vector<int>& values, const std::vector<engine::Color>& colours, float startAngle,
              float total);

    std::vector<engine::Ref<engine::Image>> challengeWedges_;
    std::vector<engine::Ref<engine::Image>> tournamentWedges_;
};

}  // namespace com::tarnwickgames::profile::v2
