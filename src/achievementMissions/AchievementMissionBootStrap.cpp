/*
 * Builds the achievement missions panel in code and gives its view pointers to the parts it works
 * with. The bootstrap component installs the module's context when it wakes. The view sits on the
 * holder object and the visible widgets on the body below it, so the body can be hidden while the
 * view's own object stays active.
 */
#include "achievementMissions/AchievementMissionBootStrap.h"

#include "achievementMissions/AchievementMissionContext.h"
#include "achievementMissions/ApplicableAchievementsView.h"
#include "common/ApplicationPanel.h"
#include "common/ShellWidgets.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Runtime.h"
#include "game/v2/AchievementReachableItemView.h"
#include "ioc/Context.h"

namespace com::tarnwickgames::achievementMissions::v2 {

namespace ui = common::shellui;

void AchievementMissionBootStrap::awake() { setContext(ioc::makeContext<AchievementMissionContext>(this)); }

engine::GameObject& buildAchievementMissionModule(engine::GameObject* parent) {
    // Must stay a named local: it lives until the function returns, when all of the view's
    // pointers are set. A temporary would end on this line.
    engine::DeferredWake wakeWhenBuilt(engine::Runtime::current());
    engine::GameObject& root = engine::GameObject::create("AchievementMissionBootStrap", parent);
    root.addComponent<AchievementMissionBootStrap>();
    engine::GameObject& canvas = ui::canvasRoot("AchievementMissionsCanvas", &root, 12);
    const ui::ScreenLayers layers = ui::screenLayers(canvas, "AchievementMissionsScreen");
    engine::GameObject& object = layers.holder;
    engine::GameObject& body = layers.body;
    // The panel hides the hub beneath it.
    body.getComponent<engine::Image>()->setColor({0.05f, 0.08f, 0.12f, 1.f});
    body.addComponent<common::ApplicationPanel>(common::ApplicationPanel::Role::AchievementMission);
    auto& view = object.addComponent<ApplicableAchievementsView>();
    view.m_mainPanel = &body;
    ui::label(body, "Title", "Almost there", 44, {0.f, 520.f}, {600.f, 70.f});
    // The rows stack down from the container's top; the container itself is placed by the view.
    engine::GameObject& rows = ui::box(body, "Rows", {0.f, 151.f}, {620.f, 600.f}, {0.f, 0.f, 0.f, 0.f});
    // The container's image is fully transparent and only groups the rows, so it must not catch
    // taps meant for what lies around them.
    rows.getComponent<engine::Image>()->setRaycastTarget(false);
    view.applicableAchievementsContainer = &rows;
    game::v2::AchievementReachableItemView& row = game::v2::buildAchievementReachableItemView(rows, "RowTemplate");
    // The template is switched off so that it does not show as a row itself; the view gets it
    // through the pointer below.
    row.gameObject().setActive(false);
    view.rechableItemView = &row;
    view.emptyNote = &ui::label(body, "EmptyText", "Play a match to see the achievements you are closest to", 30,
                                {0.f, 300.f}, {600.f, 110.f})
                          .gameObject();
    // Starts hidden, so an opened panel does not show the note unless something turns it on.
    view.emptyNote->setActive(false);
    view.achievementsCloseButton = &ui::button(body, "CloseButton", "Close", {0.f, -520.f}, {300.f, 90.f});
    // Hides the whole panel once its children exist; their own active flags are separate, so the
    // template and the note stay off when the body is shown.
    body.setActive(false);
    return root;
}

}  // namespace com::tarnwickgames::achievementMissions::v2
