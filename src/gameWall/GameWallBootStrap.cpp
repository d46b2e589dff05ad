/*
 * Builds the screen's object tree in code and starts the context that serves it.
 * buildGameWallModule creates the bootstrap, the canvas and the widgets, then adds the view and
 * fills in its links. When the bootstrap wakes, it sets the context first and only then wakes the
 * scene views below it.
 */
#include "gameWall/GameWallBootStrap.h"

#include "CustomLayout/RecyclingListBuilder.h"
#include "common/ShellWidgets.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "gameWall/GameWallContext.h"
#include "gameWall/GameWallPostItemView.h"
#include "gameWall/GameWallView.h"
#include "ioc/Context.h"
#include "ioc/SceneView.h"
#include "log/Log.h"

namespace com::tarnwickgames::gameWall {

namespace ui = common::shellui;

void GameWallBootStrap::awake() {
    // A missing root context is only reported; the game wall's own context is still created.
    if (ioc::Context::first() == nullptr) logging::error("GameWallBootStrap woke before the root context");
    setContext(ioc::makeContext<GameWallContext>(this));
    // Must follow setContext, because the binding that gives GameWallView its mediator is made in
    // that context.
    for (auto* view : gameObject().getComponentsInChildren<ioc::SceneView>(true)) view->wake();
}

engine::GameObject& buildGameWallModule(engine::GameObject* parent) {
    // Lives until the function returns, so the view's links are assigned before the guard is
    // released.
    engine::DeferredWake wakeWhenBuilt(engine::Runtime::current());
    engine::GameObject& root = engine::GameObject::create("GameWallBootStrap", parent);
    root.addComponent<GameWallBootStrap>();

    engine::GameObject& canvas = ui::canvasRoot("GameWallCanvas", &root, 10);
    engine::GameObject& screen = ui::panel(canvas, "GameWallScreen", {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f, 0.f, 0.f});
    // This transparent panel spans its whole parent and would otherwise catch taps although
    // nothing of it is seen.
    screen.getComponent<engine::Image>()->setRaycastTarget(false);
    engine::GameObject& body = ui::panel(screen, "Body", {0.f, 0.f}, {1.f, 1.f}, ui::kScreen);
    engine::Button& home = ui::screenHeader(body, "Game Wall").home;
    engine::Button& global = ui::button(body, "GlobalPostsTabButton", "Global", {-165.f, 450.f}, {310.f, 80.f});
    // The tabs are 310 wide and centred at -165 and 165, so they cover -320 to -10 and 10 to 320,
    // with a gap of 20 between them.
    engine::Button& friends = ui::button(body, "FriendsPostsTabButton", "Friends", {165.f, 450.f}, {310.f, 80.f});
    // A tab shows its own picture only while chosen (the view switches it), so its caption takes the taps.
    for (engine::Button* tab : {&global, &friends}) {
        tab->gameObject().findChild("Text")->getComponent<engine::Text>()->setRaycastTarget(true);
    }
    engine::Text& info = ui::label(body, "DataInfoText", "", 32, {0.f, 200.f}, {600.f, 60.f});
    info.gameObject().setActive(false);

    GameWallPostItemView& rowTemplate = buildGameWallPostItem(body, "PostRowTemplate");
    CustomLayout::LayoutSettings settings;
    // Matches the height of the row template. With the spacing, rows repeat every 182 units, so a
    // list 780 high shows four rows (728) and part of a fifth.
    settings.defaultCellSize = 170.f;
    settings.spacing = 12.f;
    auto& list = CustomLayout::buildRecyclingList<CustomLayout::CustomVerticalLayout>(
        body, "PostsList", {680.f, 780.f}, rowTemplate.gameObject(), settings);
    list.gameObject().rectTransform()->setAnchoredPosition({0.f, -10.f});

    engine::Button& seeMore = ui::button(body, "SeeMoreButton", "See more ", {0.f, -540.f}, {360.f, 90.f});
    seeMore.gameObject().setActive(false);
    engine::GameObject& popup = ui::box(body, "RequestPopup", {0.f, -380.f}, {620.f, 120.f}, ui::kPopup);
    engine::Text& popupText = ui::label(popup, "Text", "", 30, {0.f, 0.f}, {590.f, 100.f});
    // The popup overlaps the lower end of the list, so it lets taps through to the rows.
    popup.getComponent<engine::Image>()->setRaycastTarget(false);
    popup.setActive(false);
    // Only the body starts hidden. The view sits on the screen object, which stays active, and
    // reaches the body through m_mainPanel.
    body.setActive(false);

    auto& view = screen.addComponent<GameWallView>();
    view.m_mainPanel = &body;
    view.m_homeButton = &home;
    view.m_friendsListsTabButton = &friends;
    view.m_globalListsTabButton = &global;
    view.m_seemorepostsButton = &seeMore;
    view.m_seemorepostsText = seeMore.gameObject().findChild("Text")->getComponent<engine::Text>();
    view.m_scroller = &list;
    view.m_requestpopup = &popup;
    view.m_requestresponseText = &popupText;
    view.m_dataInfoText = &info;
    return root;
}

}  // namespace com::tarnwickgames::gameWall
