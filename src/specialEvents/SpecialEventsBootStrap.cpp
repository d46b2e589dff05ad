/*
 * Builds the special events panel in code and attaches the module's context to its root object.
 * The builder creates the root, then the canvas with its screen layers, then a hidden template
 * cell, and last the recycling list that works from that template. References between the view,
 * the cell and their widgets are plain field assignments made here, so a new widget field has to
 * be wired here too.
 */
#include "specialEvents/SpecialEventsBootStrap.h"

#include "CustomLayout/RecyclingListBuilder.h"
#include "common/ShellWidgets.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "ioc/Context.h"
#include "specialEvents/SpecialEventsContext.h"
#include "specialEvents/SpecialEventsItemView.h"
#include "specialEvents/SpecialEventsView.h"

namespace com::tarnwickgames::specialEvents {

namespace ui = common::shellui;

void SpecialEventsBootStrap::awake() { setContext(ioc::makeContext<SpecialEventsContext>(this)); }

namespace {

constexpr engine::Color kClear{0.f, 0.f, 0.f, 0.f};
// Shared by the template cell, its holder and the list's default cell size, so that the rows and
// the spacing between them agree.
constexpr float kCellHeight = 180.f;

SpecialEventsItemView& buildCellTemplate(engine::GameObject& holder) {
    engine::GameObject& cell = ui::box(holder, "SpecialEventCell", {0.f, 0.f}, {660.f, kCellHeight}, ui::kPopup);
    auto& item = cell.addComponent<SpecialEventsItemView>();
    item.m_eventIcon = ui::box(cell, "Icon", {-275.f, 30.f}, {80.f, 80.f}, ui::kPopup).getComponent<engine::Image>();
    // Decoration only: the icon does not take pointer input.
    item.m_eventIcon->setRaycastTarget(false);
    item.m_tournamentNameText = &ui::label(cell, "Name", "", 30, {-20.f, 62.f}, {420.f, 44.f});
    item.m_ruleOneText = &ui::label(cell, "Rule1", "", 20, {-20.f, 18.f}, {420.f, 40.f});
    item.m_ruleTwoText = &ui::label(cell, "Rule2", "", 20, {-20.f, -24.f}, {420.f, 40.f});
    item.m_ruleThreeText = &ui::label(cell, "Rule3", "", 20, {-20.f, -66.f}, {420.f, 40.f});
    item.m_valueText = &ui::label(cell, "Value", "", 26, {250.f, 40.f}, {140.f, 60.f});
    item.m_moreBtn = &ui::button(cell, "MoreButton", "More", {250.f, -40.f}, {140.f, 60.f});
    return item;
}

}  // namespace

engine::GameObject& buildSpecialEventsModule(engine::GameObject* parent) {
    // Stays alive until the function returns, because the view and the cell get their references
    // only after addComponent; the order of the steps below relies on it.
    engine::DeferredWake wakeWhenBuilt(engine::Runtime::current());
    engine::GameObject& root = engine::GameObject::create("SpecialEventsBootStrap", parent);
    root.addComponent<SpecialEventsBootStrap>();
    engine::GameObject& canvas = ui::canvasRoot("SpecialEventsCanvas", &root, 10);
    const ui::ScreenLayers layers = ui::screenLayers(canvas, "SpecialEventsScreen");
    engine::GameObject& object = layers.holder;
    engine::GameObject& body = layers.body;
    // The view sits on the holder and not on the body, so hiding the panel leaves the view's own
    // object active.
    auto& view = object.addComponent<SpecialEventsView>();
    view.m_mainPanel = &body;
    view.m_homeButton = &ui::screenHeader(body, "Special events").home;

    engine::GameObject& holder = ui::box(body, "CellTemplateHolder", {0.f, 0.f}, {660.f, kCellHeight}, kClear);
    SpecialEventsItemView& cell = buildCellTemplate(holder);
    // The inactive holder keeps the template off the screen while the list can still refer to it.
    holder.setActive(false);
    CustomLayout::LayoutSettings settings;
    settings.defaultCellSize = kCellHeight;
    // With 180 high cells, a gap of 12 makes each row start 192 after the one before.
    settings.spacing = 12.f;
    settings.contentPadding = {10, 10, 10, 10};
    // The list is 680 wide; less 10 of padding on either side that leaves 660, the width of the
    // template cell.
    view.customVerticalLayout = &CustomLayout::buildRecyclingList<CustomLayout::CustomVerticalLayout>(
        body, "SpecialEventsList", {680.f, 1080.f}, cell.gameObject(), settings);
    view.customVerticalLayout->gameObject().rectTransform()->setAnchoredPosition({0.f, -90.f});
    body.setActive(false);
    return root;
}

}  // namespace com::tarnwickgames::specialEvents
