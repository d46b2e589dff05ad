/*
 * Fills and animates one scorecard row and builds the inactive row it starts from. SetView writes
 * the texts and moves the row under its list while it is still hidden, then a scale tween shows it
 * and grows it to full size.
 */
#include "game/v2/ScoreCardItem.h"

#include "common/ShellWidgets.h"
#include "engine/ReferenceMap.h"
#include "engine/Transform.h"
#include "tween/Tweens.h"

namespace com::tarnwickgames::game::v2 {

void ScoreCardItem::SetView(const std::string& batCard, const std::string& bowlCard, const std::string& runs,
                            engine::GameObject& parent) {
    engine::GameObject& row = gameObject();
    row.transform().setLocalScale({RowStartScale, RowStartScale, RowStartScale});
    if (auto* t = m_batCardText.get()) t->setText(batCard);
    if (auto* t = m_bowlCardText.get()) t->setText(bowlCard);
    if (auto* t = m_runsText.get()) t->setText(runs);
    row.setParent(&parent, false);
    engine::Ref<engine::GameObject> self(&row);
    // Showing the row only when the tween starts keeps the small, waiting row out of sight. The
    // reference is checked because the row may be destroyed before then.
    tween::scale(row, 1.f, PopSeconds).onStart([self] {
        if (auto* o = self.get()) o->setActive(true);
    });
}

void ScoreCardItem::remapReferences(const engine::ReferenceMap& m) {
    m_batCardText = m(m_batCardText);
    m_bowlCardText = m(m_bowlCardText);
    m_runsText = m(m_runsText);
}

ScoreCardItem& buildScoreCardItem(engine::GameObject& parent, const std::string& name) {
    namespace shellui = common::shellui;
    engine::GameObject& row = shellui::box(parent, name, {0.f, 0.f}, {320.f, 44.f}, shellui::kPopup);
    auto& item = row.addComponent<ScoreCardItem>();
    // Wide enough for the longest card names ("bat_helicopter", "bowl_legbreak") and "OUT".
    item.m_batCardText = shellui::label(row, "BatCardText", "", 17, {-90.f, 0.f}, {136.f, 40.f});
    // With x as a label's centre, the columns span -158 to -22, -20 to 116 and 118 to 158, inside
    // the 320-wide row.
    item.m_bowlCardText = shellui::label(row, "BowlCardText", "", 17, {48.f, 0.f}, {136.f, 40.f});
    item.m_runsText = shellui::label(row, "RunsText", "", 18, {138.f, 0.f}, {40.f, 40.f});
    row.setActive(false);
    return item;
}

}  // namespace com::tarnwickgames::game::v2
