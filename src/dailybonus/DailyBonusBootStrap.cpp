/*
 * Builds the daily bonus panel in code and connects its widgets to the view's fields. The
 * bootstrap component sets up the module's context when it wakes, while the builder creates the
 * canvas, the day cells, the buttons, the reward popup and the waiting marker. The view sits on
 * the holder and the panel's contents on the body below it, so hiding the body leaves the view
 * active. Parts that depend on bonus data start hidden or empty.
 */
#include "dailybonus/DailyBonusBootStrap.h"

#include <string>

#include "common/ApplicationPanel.h"
#include "common/ShellWidgets.h"
#include "dailybonus/DailyBonusContext.h"
#include "dailybonus/DailyBonusView.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "ioc/Context.h"

namespace com::tarnwickgames::dailybonus::v2 {

namespace ui = common::shellui;

void DailyBonusBootStrap::awake() { setContext(ioc::makeContext<DailyBonusContext>(this)); }

namespace {

constexpr engine::Color kClear{0.f, 0.f, 0.f, 0.f};
constexpr engine::Color kWeekCell{0.42f, 0.3f, 0.1f, 1.f};

engine::Image& image(engine::GameObject& parent, const std::string& name, engine::Vec2 at, engine::Vec2 size,
                     engine::Color colour) {
    // The result is dereferenced without a check, so ui::box has to supply an Image on the object
    // it makes.
    return *ui::box(parent, name, at, size, colour).getComponent<engine::Image>();
}

DailyBonusDayView& buildDay(engine::GameObject& body, int index) {
    // Cells fill rows of four, 180 apart across and 260 apart down. Index 5 is column 1 of row 1,
    // so x is -270 + 180 = -90 and y is 250 - 260 = -10. The division by 4 must stay an integer
    // division, or the cells would step down diagonally.
    const float x = -270.f + 180.f * static_cast<float>(index % 4);
    const float y = 250.f - 260.f * static_cast<float>(index / 4);
    engine::GameObject& cell = ui::box(body, "Day" + std::to_string(index), {x, y}, {160.f, 230.f}, ui::kPopup);
    auto& day = cell.addComponent<DailyBonusDayView>();
    day.m_dailyBonusDayText = &ui::label(cell, "Day", "", 26, {0.f, 85.f}, {150.f, 40.f});
    day.m_dailyBonusRewardText = &ui::label(cell, "Reward", "", 30, {0.f, 10.f}, {150.f, 44.f});
    day.m_dailyBonusRewardTypeText = &ui::label(cell, "Type", "", 22, {0.f, -30.f}, {150.f, 34.f});
    // The three state images share one spot, so just one of them should be active at a time.
    day.m_dailyBonusClaimedImage = &image(cell, "Claimed", {0.f, -80.f}, {60.f, 40.f}, {0.2f, 0.7f, 0.3f, 1.f});
    day.m_dailyBonusAvailableImage = &image(cell, "Available", {0.f, -80.f}, {60.f, 40.f}, {0.95f, 0.8f, 0.2f, 1.f});
    day.m_dailyBonusLockImage = &image(cell, "Lock", {0.f, -80.f}, {60.f, 40.f}, {0.4f, 0.4f, 0.4f, 1.f});
    // Claimed and Available are switched off and Lock is left on, so a cell reads as locked until
    // its state is set.
    for (auto* i : {&day.m_dailyBonusClaimedImage, &day.m_dailyBonusAvailableImage}) (*i)->gameObject().setActive(false);
    // With seven cells this is index 6, the third cell of the second row.
    if (index == kDayCells - 1) {
        // The week's last day carries no reward of its own in the calendar: the cell names it.
        cell.getComponent<engine::Image>()->setColor(kWeekCell);
        day.m_dailyBonusRewardText->setText("Week");
        day.m_dailyBonusRewardTypeText->setText("bonus");
    }
    return day;
}

}  // namespace

engine::GameObject& buildDailyBonusModule(engine::GameObject* parent, engine::GameObject* markerHolder) {
    // Declared before the first object is created, this guard lives until the function returns, so
    // the components are added and the view's fields filled within its scope.
    engine::DeferredWake wakeWhenBuilt(engine::Runtime::current());
    engine::GameObject& root = engine::GameObject::create("DailyBonusBootStrap", parent);
    root.addComponent<DailyBonusBootStrap>();
    engine::GameObject& canvas = ui::canvasRoot("DailyBonusCanvas", &root, 11);
    const ui::ScreenLayers layers = ui::screenLayers(canvas, "DailyBonusScreen");
    engine::GameObject& object = layers.holder;
    object.addComponent<common::ApplicationPanel>(common::ApplicationPanel::Role::DailyBonus);
    engine::GameObject& body = layers.body;
    auto& view = object.addComponent<DailyBonusView>();
    view.m_mainPanel = &body;
    view.m_homeButton = &ui::screenHeader(body, "Daily bonus").home;
    // The player's coins, named so the number above the days is not a riddle.
    view.coinsCaption = &ui::label(body, "CoinsCaption", "Your coins", 22, {250.f, 490.f}, {200.f, 30.f}).gameObject();
    view.coinsCaption->setActive(false);
    view.m_coinsText = &ui::label(body, "Coins", "", 32, {250.f, 450.f}, {200.f, 50.f});
    // Cells are added in index order, so m_days[i] is the cell named "Day" plus i.
    for (int i = 0; i < kDayCells; ++i) view.m_days.emplace_back(&buildDay(body, i));
    view.m_timerText = &ui::label(body, "Timer", "", 34, {0.f, -300.f}, {300.f, 50.f});
    view.m_timerText->gameObject().setActive(false);
    view.m_claimButton = &ui::button(body, "ClaimButton", "Claim", {0.f, -400.f}, {240.f, 80.f});
    view.m_CloseButton = &ui::button(body, "CloseButton", "Close", {0.f, -500.f}, {240.f, 80.f});

    engine::GameObject& popup = ui::box(body, "RewardPopup", {0.f, 0.f}, {560.f, 420.f}, ui::kPopup);
    view.m_rewardPopup = &popup;
    view.m_rewardText = &ui::label(popup, "Text", "", 30, {0.f, 150.f}, {520.f, 50.f});
    view.m_coinImage = &image(popup, "CoinImage", {0.f, 30.f}, {120.f, 120.f}, ui::kTextColour);
    // The card's own box is transparent and serves as a container: switching it on or off takes
    // the background, icons and texts with it. It shares its centre with the coin image, so the
    // popup is laid out to show one or the other.
    engine::GameObject& card = ui::box(popup, "Card", {0.f, 30.f}, {200.f, 160.f}, kClear);
    view.m_cardviewTransform = &card;
    view.m_cardbgImage = &image(card, "Background", {0.f, 0.f}, {200.f, 160.f}, ui::kTextColour);
    view.m_cardtopImage = &image(card, "Top", {0.f, 60.f}, {200.f, 40.f}, ui::kTextColour);
    view.m_cardIconImage = &image(card, "Icon", {0.f, 0.f}, {100.f, 80.f}, ui::kTextColour);
    view.m_cardTypeImage = &image(card, "TypeIcon", {70.f, -50.f}, {40.f, 40.f}, ui::kTextColour);
    view.m_cardNameText = &ui::label(card, "Name", "", 24, {0.f, -60.f}, {200.f, 34.f});
    view.m_cardLevelText = &ui::label(card, "Level", "", 22, {0.f, -90.f}, {200.f, 30.f});
    // Card, popup and body are switched off separately, so showing the body does not open the
    // popup, and opening the popup does not reveal the card.
    card.setActive(false);
    view.m_bonusPopupCloseButton = &ui::button(popup, "CloseButton", "Close", {0.f, -150.f}, {200.f, 70.f});
    popup.setActive(false);
    body.setActive(false);

    // The marker lives outside the panel: it tells of a waiting bonus while the panel is closed.
    engine::GameObject& holder = markerHolder != nullptr ? *markerHolder : object;
    // Half the holder's size is the offset from its centre to its corner, and 16 pulls the marker
    // inward: a 200 by 80 button gives (84, 24). A missing holder, or one without a rect
    // transform, gets the fixed position instead.
    const engine::Vec2 corner = markerHolder != nullptr && markerHolder->rectTransform() != nullptr
                                    ? markerHolder->rectTransform()->sizeDelta() / 2.f - engine::Vec2{16.f, 16.f}
                                    : engine::Vec2{300.f, -560.f};
    view.isDailyBonusActiveIndication = &image(holder, "BonusWaiting", corner, {22.f, 22.f}, {0.9f, 0.2f, 0.2f, 1.f});
    // The marker lies over the button's corner, so it must not catch the taps meant for the
    // button.
    view.isDailyBonusActiveIndication->setRaycastTarget(false);
    view.isDailyBonusActiveIndication->gameObject().setActive(false);
    return root;
}

}  // namespace com::tarnwickgames::dailybonus::v2
