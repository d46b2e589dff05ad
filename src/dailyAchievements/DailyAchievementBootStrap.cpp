/*
 * Builds the daily missions panel in code and starts the module's context. The builder creates the
 * bootstrap object, the canvas, the view with its row template and list, and the two popups, and
 * stores each widget in the view or row field that later uses it. The view sits on the layer that
 * stays active, while the body it shows and hides begins hidden.
 */
#include "dailyAchievements/DailyAchievementBootStrap.h"

#include "CustomLayout/RecyclingListBuilder.h"
#include "common/ApplicationPanel.h"
#include "common/ShellWidgets.h"
#include "dailyAchievements/DailyAchievementContext.h"
#include "dailyAchievements/DailyAchievementItemView.h"
#include "dailyAchievements/DailyAchievementView.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "ioc/Context.h"

namespace com::tarnwickgames::dailyAchievements::v2 {

namespace ui = common::shellui;

// The context is made with this object as its owner and starts the module's bindings.
void DailyAchievementBootStrap::awake() { setContext(ioc::makeContext<DailyAchievementContext>(this)); }

namespace {

constexpr engine::Color kClear{0.f, 0.f, 0.f, 0.f};
// Shared by the template row, its holder and the list's cell size, which have to agree.
constexpr float kRowHeight = 190.f;

// A button whose caption the row sets: the button's own caption is hidden behind a label of its own.
engine::Button& captioned(engine::GameObject& row, const std::string& name, engine::Vec2 at, engine::Ref<engine::Text>& label) {
    // Two results come back: the button as the return value, and its new label through the
    // reference argument, such as the row's m_claimText.
    engine::Button& button = ui::button(row, name, "", at, {150.f, 64.f});
    label = &ui::label(button.gameObject(), "Label", "", 26, {0.f, 0.f}, {150.f, 40.f});
    return button;
}

// Sets every widget reference that the row's Initialize writes to. The texts start empty because
// Initialize supplies them for each mission.
DailyAchievementItemView& buildRowTemplate(engine::GameObject& holder) {
    engine::GameObject& row = ui::box(holder, "MissionRow", {0.f, 0.f}, {660.f, kRowHeight}, ui::kPopup);
    auto& item = row.addComponent<DailyAchievementItemView>();
    item.m_dailyAchievementIcon =
        ui::box(row, "Icon", {-270.f, 20.f}, {100.f, 100.f}, ui::kTextColour).getComponent<engine::Image>();
    item.m_dailyAchievementNameText = &ui::label(row, "Title", "", 30, {-20.f, 60.f}, {380.f, 40.f});
    item.m_dailyAchievementDescriptionText = &ui::label(row, "Description", "", 22, {-20.f, 20.f}, {380.f, 36.f});
    item.m_achievementCurrentLevelValueText = &ui::label(row, "Progress", "", 24, {-270.f, -60.f}, {120.f, 36.f});
    item.m_DailyachievementRewardCoinsText = &ui::label(row, "Coins", "", 22, {-110.f, -30.f}, {110.f, 34.f});
    item.m_DailyachievementRewardCrickCoinsText = &ui::label(row, "CrickCoins", "", 22, {0.f, -30.f}, {110.f, 34.f});
    item.m_DailyachievementRewardXPText = &ui::label(row, "Xp", "", 22, {110.f, -30.f}, {110.f, 34.f});
    // Claim and play buttons share one spot, so only one of them may be visible at a time; the row
    // starts with claim hidden.
    item.m_claimBtn = &captioned(row, "ClaimButton", {245.f, -50.f}, item.m_claimText);
    item.m_playBtn = &captioned(row, "PlayButton", {245.f, -50.f}, item.m_playText);
    item.m_claimBtn->gameObject().setActive(false);
    return item;
}

}  // namespace

engine::GameObject& buildDailyAchievementModule(engine::GameObject* parent) {
    // Being the first local, this is destroyed last, after the whole tree is wired. The view's
    // references are filled in only after addComponent, so waking it earlier would let it run with
    // empty ones.
    engine::DeferredWake wakeWhenBuilt(engine::Runtime::current());
    engine::GameObject& root = engine::GameObject::create("DailyAchievementBootStrap", parent);
    root.addComponent<DailyAchievementBootStrap>();
    engine::GameObject& canvas = ui::canvasRoot("DailyAchievementsCanvas", &root, 10);
    const ui::ScreenLayers layers = ui::screenLayers(canvas, "DailyAchievementsScreen");
    engine::GameObject& object = layers.holder;
    engine::GameObject& body = layers.body;
    body.addComponent<common::ApplicationPanel>(common::ApplicationPanel::Role::DailyMissions);
    auto& view = object.addComponent<DailyAchievementView>();
    view.m_mainPanel = &body;
    view.homeButton = &ui::screenHeader(body, "Daily missions").home;
    view.hudCoinsText = &ui::label(body, "Coins", "0", 32, {265.f, 470.f}, {170.f, 50.f});

    engine::GameObject& holder = ui::box(body, "RowTemplateHolder", {0.f, 0.f}, {660.f, kRowHeight}, kClear);
    DailyAchievementItemView& row = buildRowTemplate(holder);
    // The template hangs in a holder that is switched off, so it is not drawn as a mission itself.
    holder.setActive(false);
    CustomLayout::LayoutSettings settings;
    // With the spacing of 12 added, one row follows the next every 202 units (190 + 12).
    settings.defaultCellSize = kRowHeight;
    settings.spacing = 12.f;
    settings.contentPadding = {10, 10, 10, 10};
    view.customVerticalLayout = &CustomLayout::buildRecyclingList<CustomLayout::CustomVerticalLayout>(
        body, "MissionList", {680.f, 1000.f}, row.gameObject(), settings);

    engine::GameObject& popup = ui::box(body, "RewardsPopup", {0.f, 0.f}, {560.f, 240.f}, ui::kPopup);
    view.rewardsPopup = &popup;
    view.rewardsResponseText = &ui::label(popup, "Text", "", 30, {0.f, 0.f}, {520.f, 120.f});
    popup.setActive(false);

    engine::GameObject& guest = ui::box(body, "GuestPopup", {0.f, 0.f}, {560.f, 320.f}, ui::kPopup);
    view.m_guestUserLoginPopup = &guest;
    ui::label(guest, "Text", "Log in or register to claim and play missions", 28, {0.f, 80.f}, {520.f, 80.f});
    view.m_guestLoginBtn = &ui::button(guest, "LoginButton", "Log in", {-130.f, -80.f}, {220.f, 80.f});
    view.m_guestRegiserBtn = &ui::button(guest, "RegisterButton", "Register", {130.f, -80.f}, {220.f, 80.f});
    guest.setActive(false);

    // Hidden last and only at the body: the view on the holder stays active, so its mediator can
    // still hear the signal that opens the panel.
    body.setActive(false);
    return root;
}

}  // namespace com::tarnwickgames::dailyAchievements::v2
