/*
 * Draws the two pie charts by copying a wedge template once per wedge. Both public calls go
 * through draw with their own template and their own list of drawn wedges, so refilling one chart
 * leaves the other alone.
 */
#include "profile/circleItem.h"

#include "engine/GameObject.h"
#include "log/Log.h"
#include "profile/ComparisonBars.h"

namespace com::tarnwickgames::profile::v2 {

void circleItem::initilize(const std::vector<int>& challengedata, const std::vector<engine::Color>& colours,
                           float startAngle, float total) {
    draw(m_challengeWedgeTemplate.get(), challengeWedges_, challengedata, colours, startAngle, total);
}

void circleItem::InstantiateTournamentData(const std::vector<int>& tournamnetdata,
                                           const std::vector<engine::Color>& colours, float startAngle, float total) {
    draw(m_tournamentWedgeTemplate.get(), tournamentWedges_, tournamnetdata, colours, startAngle, total);
}

void circleItem::draw(engine::Image* wedgeTemplate, std::vector<engine::Ref<engine::Image>>& drawn,
                      const std::vector<int>& values, const std::vector<engine::Color>& colours, float startAngle,
                      float total) {
    // The wedges of the last filling go first, so they do not pile up under the new ones.
    for (auto& wedge : drawn) {
        if (wedge) wedge->gameObject().destroy();
    }
    drawn.clear();
    // Checked after the clearing, so a chart without a template ends up empty instead of keeping
    // wedges of an older record.
    if (wedgeTemplate == nullptr) {
        logging::error("player statistics: a pie chart has no wedge template");
        return;
    }
    engine::GameObject* chart = wedgeTemplate->gameObject().parent();
    const auto wedges = pieWedges(values, startAngle, total);
    for (std::size_t i = 0; i < wedges.size(); ++i) {
        engine::GameObject& object = engine::GameObject::instantiate(wedgeTemplate->gameObject(), chart);
        object.setName("Wedge" + std::to_string(i));
        // Switched on explicitly, so the wedge shows even when the template itself is kept
        // inactive.
        object.setActive(true);
        auto* image = object.getComponent<engine::Image>();
        // With fewer colours than wedges, the later wedges keep the template's colour.
        if (i < colours.size()) image->setColor(colours[i]);
        image->setFillAmount(wedges[i].fill);
        object.transform().setLocalEulerAngles({0.f, 0.f, wedges[i].angle});
        // Remembered so that the next filling can destroy it.
        drawn.emplace_back(image);
    }
}

}  // namespace com::tarnwickgames::profile::v2
