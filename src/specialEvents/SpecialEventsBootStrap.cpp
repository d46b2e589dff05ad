#include "specialEvents/SpecialEventsBootStrap.h"

#include "CustomLayout/RecyclingListBuilder.h"
#include "common/ShellWidgets.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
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
constexpr float kCellHeight = 160.f;

SpecialEventsItemView& buildCellTemplate(engine::GameObject& holder) {
    engine::GameObject& cell = ui::box(holder, "SpecialEventCell", {0.f, 0.f}, {660.f, kCellHeight}, ui::kPopup);
    auto& item = cell.addComponent<SpecialEventsItemView>();
    item.m_eventIcon =
        ui::box(cell, "Icon", {-270.f, 0.f}, {90.f, 90.f}, {0.95f, 0.8f, 0.2f, 1.f}).getComponent<engine::Image>();
    item.m_tournamentNameText = &ui::label(cell, "Name", "Special event", 30, {-30.f, 50.f}, {360.f, 40.f});
    item.m_ruleOneText = &ui::label(cell, "Rule1", "Play matches in the event", 20, {-30.f, 12.f}, {360.f, 28.f});
    item.m_ruleTwoText = &ui::label(cell, "Rule2", "Win to climb the board", 20, {-30.f, -18.f}, {360.f, 28.f});
    item.m_ruleThreeText = &ui::label(cell, "Rule3", "Prizes for the best", 20, {-30.f, -48.f}, {360.f, 28.f});
    item.m_valueText = &ui::label(cell, "Value", "Prizes", 26, {240.f, 40.f}, {140.f, 40.f});
    item.m_moreBtn = &ui::button(cell, "MoreButton", "More", {240.f, -35.f}, {140.f, 60.f});
    return item;
}

}  // namespace

engine::GameObject& buildSpecialEventsModule(engine::GameObject* parent) {
    engine::DeferredWake wakeWhenBuilt(engine::Runtime::current());
    engine::GameObject& root = engine::GameObject::create("SpecialEventsBootStrap", parent);
    root.addComponent<SpecialEventsBootStrap>();
    engine::GameObject& canvas = ui::canvasRoot("SpecialEventsCanvas", &root, 10);
    const ui::ScreenLayers layers = ui::screenLayers(canvas, "SpecialEventsScreen");
    engine::GameObject& object = layers.holder;
    engine::GameObject& body = layers.body;
    auto& view = object.addComponent<SpecialEventsView>();
    view.m_mainPanel = &body;
    ui::label(body, "Title", "Special events", 40, {0.f, 580.f}, {400.f, 60.f});
    view.m_homeButton = &ui::button(body, "HomeButton", "Back", {-250.f, 580.f}, {180.f, 70.f});

    engine::GameObject& holder = ui::box(body, "CellTemplateHolder", {0.f, 0.f}, {660.f, kCellHeight}, kClear);
    SpecialEventsItemView& cell = buildCellTemplate(holder);
    holder.setActive(false);
    CustomLayout::LayoutSettings settings;
    settings.defaultCellSize = kCellHeight;
    settings.spacing = 12.f;
    settings.contentPadding = {10, 10, 10, 10};
    view.customVerticalLayout = &CustomLayout::buildRecyclingList<CustomLayout::CustomVerticalLayout>(
        body, "SpecialEventsList", {680.f, 1040.f}, cell.gameObject(), settings);
    body.setActive(false);
    return root;
}

}  // namespace com::tarnwickgames::specialEvents
