/*
 * Builds the achievements module in code: a bootstrap object, a canvas, the panel with its list
 * and popups, and the notice for earned achievements. The helper functions create widgets and
 * store pointers to them in the view components, which is how those components find their parts.
 * Row and mission templates sit in inactive holders and are handed to the recycling lists. The
 * screen body, the popups and the notice are switched off as the last step of their setup, while
 * the objects carrying their components are left active.
 */
#include "achievements/AchievementBootStrap.h"

#include <string>

#include "CustomLayout/RecyclingListBuilder.h"
#include "achievements/AchievementContext.h"
#include "achievements/AchievementItemView.h"
#include "achievements/AchievementMissionItemView.h"
#include "achievements/AchievementMissionPopup.h"
#include "achievements/AchievementsClaimNotificatio.h"
#include "achievements/AchievementView.h"
#include "common/ApplicationPanel.h"
#include "common/ShellWidgets.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Runtime.h"
#include "ioc/Context.h"

namespace com::tarnwickgames::achievements::v2 {

namespace ui = common::shellui;

// The module's bindings come from the context created here, with this object as its view.
void AchievementBootStrap::awake() { setContext(ioc::makeContext<AchievementContext>(this)); }

namespace {

// For the template holders, which need a size but should not be seen.
constexpr engine::Color kClear{0.f, 0.f, 0.f, 0.f};
constexpr engine::Color kScreen{0.05f, 0.08f, 0.12f, 1.f};
// Shared by the row box, its holder and the list's defaultCellSize; the three must agree or rows
// would overlap or leave gaps.
constexpr float kRowHeight = 170.f;

// Builds the row that the list uses as its template and fills the item view's references. Texts
// start empty, and the stars and the claim button start hidden, so a row shows no state until its
// item view sets it.
AchievementItemView& buildRowTemplate(engine::GameObject& holder) {
    engine::GameObject& row = ui::box(holder, "AchievementRow", {0.f, 0.f}, {660.f, kRowHeight}, ui::kPopup);
    auto& item = row.addComponent<AchievementItemView>();
    item.m_achievementTrophy =
        ui::box(row, "Trophy", {-270.f, 0.f}, {100.f, 100.f}, ui::kTextColour).getComponent<engine::Image>();
    item.m_achievementNameText = &ui::label(row, "Name", "", 30, {-20.f, 55.f}, {380.f, 40.f});
    item.m_achievementDescriptionText = &ui::label(row, "Description", "", 24, {-20.f, 15.f}, {380.f, 36.f});
    item.m_achievementTargetLevelValueText = &ui::label(row, "Level", "", 24, {-120.f, -25.f}, {180.f, 32.f});
    item.m_achievementTargetValueText = &ui::label(row, "Target", "", 24, {80.f, -25.f}, {180.f, 32.f});
    engine::Slider& progress = ui::slider(row, "Progress", {-20.f, -60.f}, {380.f, 18.f});
    // The slider displays progress and must not be dragged by the player.
    progress.setInteractable(false);
    item.m_achievementsProgress = &progress;
    item.m_sliderFillArea = &progress.fillRect()->gameObject();
    item.m_achievementRewardText = &ui::label(row, "Reward", "", 26, {250.f, 50.f}, {120.f, 40.f});
    for (int i = 0; i < 3; ++i) {
        // The stars are centred at x 215, 250 and 285, so the group is centred on 250 like the
        // reward text above and the claim button below.
        engine::GameObject& star = ui::box(row, "Star" + std::to_string(i), {215.f + 35.f * static_cast<float>(i), 5.f},
                                           {30.f, 30.f}, {0.95f, 0.8f, 0.2f, 1.f});
        star.setActive(false);
        // The order of creation is the order in starimages, so index 0 is the leftmost star.
        item.starimages.emplace_back(star.getComponent<engine::Image>());
    }
    engine::Button& claim = ui::button(row, "ClaimButton", "Claim", {250.f, -45.f}, {130.f, 60.f});
    item.m_cliamBtn = &claim;
    // Both fields point to the same button; a change made through one shows through the other.
    item.m_AchievementClaimButton = &claim;
    // Occupies the same place as the claim button but is a child of the row, so it can stay
    // visible while the button is hidden.
    item.m_cliamText = &ui::label(row, "ClaimText", "", 24, {250.f, -45.f}, {130.f, 40.f});
    claim.gameObject().setActive(false);
    return item;
}

// The mission popup over the panel's list: a strip of mission cells and a close button.
AchievementMissionPopup& buildMissionPopup(engine::GameObject& body) {
    // The popup component goes on the stretched holder and not on the panel, so switching the
    // panel off leaves the component's own object active.
    engine::GameObject& holder = ui::stretchToParent(body, "MissionPopup");
    auto& popup = holder.addComponent<AchievementMissionPopup>();
    engine::GameObject& panel = ui::box(holder, "Panel", {0.f, 0.f}, {680.f, 420.f}, ui::kPopup);
    popup.m_mainPanel = &panel;
    ui::label(panel, "Title", "Achievement missions", 32, {0.f, 165.f}, {600.f, 50.f});
    engine::GameObject& cellHolder = ui::box(panel, "CellTemplateHolder", {0.f, 0.f}, {180.f, 220.f}, kClear);
    engine::GameObject& cell = ui::box(cellHolder, "Mission", {0.f, 0.f}, {180.f, 220.f}, ui::kButton);
    cell.addComponent<AchievementMissionItemView>();
    ui::label(cell, "Caption", "Mission", 26, {0.f, 0.f}, {160.f, 40.f});
    // Keeps the template cell out of sight; it serves as the pattern for the strip's cells.
    cellHolder.setActive(false);
    CustomLayout::LayoutSettings settings{CustomLayout::Direction::Horizontal};
    settings.defaultCellSize = 180.f;
    settings.spacing = 12.f;
    // Padding of 10 above and below leaves 220 of the strip's 240, exactly the cell's height.
    // Cells start 192 apart (180 plus 12), so 640 shows three whole cells and part of a fourth.
    settings.contentPadding = {10, 10, 10, 10};
    popup.m_scroller = &CustomLayout::buildRecyclingList<CustomLayout::CustomHorizontalLayout>(
        panel, "Missions", {640.f, 240.f}, cell, settings);
    popup.m_closeButton = &ui::button(panel, "CloseButton", "Close", {0.f, -165.f}, {200.f, 64.f});
    panel.setActive(false);
    return popup;
}

// The earned-achievement notice, kept above the screen until an earned message slides it in.
void buildEarnedNotice(engine::GameObject& canvas) {
    // As with the mission popup, the component sits on a holder that stays active while the
    // visible box is switched off.
    engine::GameObject& holder = ui::stretchToParent(canvas, "EarnedNotice");
    auto& notice = holder.addComponent<AchievementsClaimNotificatio>();
    engine::GameObject& popup = ui::box(holder, "NotificationPopup", {0.f, 760.f}, {620.f, 120.f}, ui::kPopup);
    notice.AchievementsText = &ui::label(popup, "Text", "Achievement earned", 28, {-90.f, 0.f}, {380.f, 50.f});
    notice.AchievementBtn = &ui::button(popup, "AchievementButton", "View", {210.f, 0.f}, {160.f, 70.f});
    popup.setActive(false);
    notice.AchievementNotificationPoUp = &popup;
}

}  // namespace

// Creates the objects from the outside in and returns the bootstrap object, the parent of the
// canvas. Components are added before their fields are set, so the function relies on the deferred
// wake below.
engine::GameObject& buildAchievementModule(engine::GameObject* parent) {
    // Must stand before the first object is created: it lives until the function returns, so the
    // components wake with their references filled in and not halfway through the build.
    engine::DeferredWake wakeWhenBuilt(engine::Runtime::current());
    engine::GameObject& root = engine::GameObject::create("AchievementBootStrap", parent);
    root.addComponent<AchievementBootStrap>();
    engine::GameObject& canvas = ui::canvasRoot("AchievementCanvas", &root, 10);
    const ui::ScreenLayers layers = ui::screenLayers(canvas, "AchievementScreen");
    engine::GameObject& object = layers.holder;
    object.addComponent<common::ApplicationPanel>(common::ApplicationPanel::Role::Achievements);
    engine::GameObject& body = layers.body;
    // The panel hides the hub beneath it.
    body.getComponent<engine::Image>()->setColor(kScreen);
    // The view is placed on the layer holder, outside the body it shows and hides, so hiding the
    // body does not disable the view itself.
    auto& view = object.addComponent<AchievementView>();
    view.m_mainPanel = &body;
    ui::label(body, "Title", "Achievements", 36, {0.f, 580.f}, {300.f, 60.f});
    view.m_coinsText = &ui::label(body, "Coins", "0", 32, {250.f, 580.f}, {200.f, 50.f});

    engine::GameObject& holder = ui::box(body, "RowTemplateHolder", {0.f, 0.f}, {660.f, kRowHeight}, kClear);
    AchievementItemView& row = buildRowTemplate(holder);
    view.m_achievementItemTemplate = &row.gameObject();
    // The template row is hidden through its holder, so the row's own active flag is left
    // untouched.
    holder.setActive(false);
    CustomLayout::LayoutSettings settings;
    settings.defaultCellSize = kRowHeight;
    settings.spacing = 12.f;
    settings.contentPadding = {10, 10, 10, 10};
    // The 680 width less 10 of padding on each side is the row's 660. Rows start 182 apart (170
    // plus 12), so a height of 1000 shows five whole rows and part of a sixth.
    view.customVerticalLayout = &CustomLayout::buildRecyclingList<CustomLayout::CustomVerticalLayout>(
        body, "AchievementList", {680.f, 1000.f}, row.gameObject(), settings);

    engine::GameObject& popup = ui::box(body, "RewardPopup", {0.f, 0.f}, {560.f, 360.f}, ui::kPopup);
    view.m_rewardPopup = &popup;
    view.m_rewardSprite = ui::box(popup, "RewardImage", {0.f, 80.f}, {120.f, 120.f}, ui::kTextColour)
                              .getComponent<engine::Image>();
    view.m_rewardresponseText = &ui::label(popup, "Text", "", 30, {0.f, -20.f}, {520.f, 50.f});
    view.m_rewardPopupCloseBtn = &ui::button(popup, "CloseButton", "Close", {0.f, -120.f}, {200.f, 70.f});
    popup.setActive(false);
    view.m_missionPopup = &buildMissionPopup(body);
    view.m_homeButton = &ui::button(body, "HomeButton", "Back", {-250.f, 580.f}, {180.f, 70.f});
    // Attached to the canvas and not to the body, so the notice can appear while the achievements
    // panel is closed.
    buildEarnedNotice(canvas);
    // The panel starts closed; the canvas and the view's object remain active.
    body.setActive(false);
    return root;
}

}  // namespace com::tarnwickgames::achievements::v2
