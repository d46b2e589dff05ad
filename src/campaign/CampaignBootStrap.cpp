/*
 * Builds the campaign module's object tree in code: a root whose component creates the context,
 * and under it one canvas with a list panel and a levels panel. The builders create widgets and
 * store pointers to them in the two views, which the context ties to their mediators. Both panels
 * share the reward-slot builder, and takeSlots copies its result into either view. The list panel
 * must be built first, because the levels view keeps a pointer to the list's body. Both bodies
 * start hidden, while the objects carrying the views stay active.
 */
#include "campaign/CampaignBootStrap.h"

#include <string>

#include "CustomLayout/RecyclingListBuilder.h"
#include "campaign/CampaignContext.h"
#include "campaign/PlayerCampaignLevelsView.h"
#include "campaign/SinglePlayerCampaignItemView.h"
#include "campaign/SinglePlayerCampaignView.h"
#include "common/ApplicationPanel.h"
#include "common/ShellWidgets.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "ioc/Context.h"

namespace com::tarnwickgames::campaign::v2 {

namespace ui = common::shellui;

// Creates the context with this component as its view; the bindings made there connect the views
// built below to their mediators.
void CampaignBootStrap::awake() { setContext(ioc::makeContext<CampaignContext>(this)); }

namespace {

constexpr engine::Color kClear{0.f, 0.f, 0.f, 0.f};
constexpr engine::Color kSlot{0.2f, 0.26f, 0.34f, 1.f};
constexpr engine::Color kMarker{0.95f, 0.8f, 0.2f, 1.f};
// Shared by the cell, its holder and the list's default cell size, which have to agree for the
// rows to be spaced correctly.
constexpr float kCellHeight = 320.f;
constexpr float kOpenButtonX = 230.f;

// Relies on ui::box giving its object an Image, since the component is dereferenced without a
// check.
engine::Image& image(engine::GameObject& parent, const std::string& name, engine::Vec2 at, engine::Vec2 size,
                     engine::Color colour = ui::kTextColour) {
    return *ui::box(parent, name, at, size, colour).getComponent<engine::Image>();
}

// The coin slot and the card slot of one match's rewards, centred at `y` of `parent`.
CampaignRewardSlots buildRewardSlots(engine::GameObject& parent, float y, bool questionMark) {
    // Both slots are created at the same x and hidden, so they would overlap if shown together
    // without being moved.
    CampaignRewardSlots slots;
    constexpr engine::Vec2 kSlotSize{160.f, 110.f};
    engine::GameObject& coins = ui::box(parent, "CoinReward", {CampaignRewardSlots::SingleX, y}, kSlotSize, kSlot);
    slots.coinSlot = &coins;
    slots.coinImage = &image(coins, "CoinImage", {0.f, 20.f}, {50.f, 50.f});
    slots.coinsText = &ui::label(coins, "Amount", "", 26, {0.f, -35.f}, {150.f, 36.f});
    // The card's picture on the left, its three texts beside it.
    engine::GameObject& card = ui::box(parent, "CardReward", {CampaignRewardSlots::SingleX, y}, kSlotSize, kSlot);
    slots.cardSlot = &card;
    // The background, art and frame share one centre line at x -45. The background's right edge is
    // at -45 + 28 = -17 and the texts begin at 32 - 46 = -14, which leaves 3 units between picture
    // and text.
    slots.cardBG = &image(card, "CardBG", {-45.f, 5.f}, {56.f, 80.f});
    slots.playerIcon = &image(card, "CardArt", {-45.f, 5.f}, {46.f, 60.f});
    slots.cardFrame = &image(card, "CardFrame", {-45.f, 35.f}, {56.f, 20.f});
    slots.playerType = &image(card, "CardKind", {-62.f, -40.f}, {22.f, 22.f});
    slots.cardTitleText = &ui::label(card, "Title", "", 16, {32.f, 30.f}, {92.f, 28.f});
    slots.cardNameText = &ui::label(card, "Name", "", 16, {32.f, 0.f}, {92.f, 28.f});
    slots.cardLevelNameText = &ui::label(card, "Level", "", 16, {32.f, -30.f}, {92.f, 28.f});
    // The levels panel asks for the mark and the list cells don't. It lies over the centre of the
    // card's art and starts hidden.
    if (questionMark) {
        engine::Image& mark = image(card, "QuestionMark", {-45.f, 5.f}, {40.f, 40.f}, kMarker);
        ui::label(mark.gameObject(), "Text", "?", 30, {0.f, 0.f}, {40.f, 40.f});
        mark.gameObject().setActive(false);
        slots.questionMark = &mark;
    }
    coins.setActive(false);
    card.setActive(false);
    return slots;
}

// Hands the slots' widgets to a view; the two views name the amount and the card title differently.
template <class View>
void takeSlots(View& view, const CampaignRewardSlots& slots, engine::Ref<engine::Text> View::*amount,
               engine::Ref<engine::Text> View::*cardTitle) {
    // The question mark isn't copied here, since just one of the two views has it;
    // buildLevelsPanel sets it separately.
    view.m_rewardCoinsObject = slots.coinSlot;
    view.m_rewardCardsObject = slots.cardSlot;
    view.*amount = slots.coinsText;
    view.*cardTitle = slots.cardTitleText;
    view.m_cardNameText = slots.cardNameText;
    view.m_cardLevelNameText = slots.cardLevelNameText;
    view.rewardCoinImage = slots.coinImage;
    view.cardBG = slots.cardBG;
    view.cardFrame = slots.cardFrame;
    view.playerIcon = slots.playerIcon;
    view.playerType = slots.playerType;
}

// Builds the one cell that the list copies for its rows. Positions are relative to the centre of
// the cell, so its edges lie at x -330 and 330 and at y -160 and 160.
SinglePlayerCampaignItemView& buildCellTemplate(engine::GameObject& holder) {
    engine::GameObject& cell = ui::box(holder, "CampaignCell", {0.f, 0.f}, {660.f, kCellHeight}, ui::kPopup);
    auto& item = cell.addComponent<SinglePlayerCampaignItemView>();
    // Rows from the top: name and time left, description, the rewards' heading, the reward slots, and
    // the open button under the slots (it moves along x only, so it must clear them at either place).
    item.starImage = &image(cell, "Star", {-250.f, 75.f}, {110.f, 130.f});
    item.m_starNameText = &ui::label(cell, "StarName", "", 32, {-20.f, 130.f}, {300.f, 44.f});
    item.m_startTimeText = &ui::label(cell, "TimeLeft", "", 20, {237.f, 130.f}, {166.f, 40.f});
    item.m_starDescription = &ui::label(cell, "Description", "", 19, {0.f, 80.f}, {380.f, 56.f});
    item.m_rewardsHeaderText = &ui::label(cell, "RewardsHeader", "", 24, {-50.f, 32.f}, {300.f, 34.f});
    // The slots span y -100 to 10, and the open button below spans -156 to -100, so the two meet
    // without overlapping. The item view's m_rewardsCardNameText receives the card's title; the
    // player's name goes to m_cardNameText.
    takeSlots(item, buildRewardSlots(cell, -45.f, false), &SinglePlayerCampaignItemView::m_rewardCoinsCount,
              &SinglePlayerCampaignItemView::m_rewardsCardNameText);
    item.m_campaignPlayButton = &ui::button(cell, "OpenButton", "Open", {kOpenButtonX, -128.f}, {160.f, 56.f});
    // The view gets the same x at which the button was built, so both must come from the one
    // constant.
    item.lockedOpenButtonX = kOpenButtonX;
    return item;
}

void buildListPanel(engine::GameObject& canvas) {
    const ui::ScreenLayers layers = ui::screenLayers(canvas, "CampaignScreen");
    engine::GameObject& object = layers.holder;
    engine::GameObject& body = layers.body;
    body.addComponent<common::ApplicationPanel>(common::ApplicationPanel::Role::Campaigns);
    // The view sits on the holder rather than on the body, so it stays on an active object while
    // the body is hidden.
    auto& view = object.addComponent<SinglePlayerCampaignView>();
    view.m_mainPanel = &body;
    view.m_homeButton = &ui::screenHeader(body, "Campaign").home;
    // The player's coins, named so the number over the list is not a riddle.
    ui::label(body, "CoinsCaption", "Your coins", 22, {265.f, 490.f}, {170.f, 30.f});
    view.m_playerCoinsText = &ui::label(body, "Coins", "0", 32, {265.f, 450.f}, {170.f, 50.f});

    engine::GameObject& holder = ui::box(body, "CellTemplateHolder", {0.f, 0.f}, {660.f, kCellHeight}, kClear);
    SinglePlayerCampaignItemView& cell = buildCellTemplate(holder);
    // The holder is switched off instead of the cell, so the template stays out of sight while the
    // cell keeps its own active flag for the copies.
    holder.setActive(false);
    CustomLayout::LayoutSettings settings;
    // One row takes 320 + 16 = 336. Three rows with the top padding need 10 + 3 * 320 + 2 * 16 =
    // 1002, which fits the list's height of 1020. The side padding leaves 680 - 20 = 660, the
    // width of a cell.
    settings.defaultCellSize = kCellHeight;
    settings.spacing = 16.f;
    settings.contentPadding = {10, 10, 10, 10};
    view.customVerticalLayout = &CustomLayout::buildRecyclingList<CustomLayout::CustomVerticalLayout>(
        body, "CampaignList", {680.f, 1020.f}, cell.gameObject(), settings);
    view.customVerticalLayout->gameObject().rectTransform()->setAnchoredPosition({0.f, -110.f});

    engine::GameObject& guest = ui::box(body, "GuestPopup", {0.f, 0.f}, {560.f, 360.f}, ui::kPopup);
    ui::label(guest, "Text", "Sign in to keep your campaign progress", 28, {0.f, 100.f}, {520.f, 80.f});
    view.m_guestLoginBtn = &ui::button(guest, "LoginButton", "Log in", {-130.f, -80.f}, {220.f, 80.f});
    view.m_guestRegiserBtn = &ui::button(guest, "RegisterButton", "Register", {130.f, -80.f}, {220.f, 80.f});
    view.m_guestUserLoginPopup = &guest;
    // Hidden separately from the body, so showing the body does not bring up the guest pop-up with
    // it.
    guest.setActive(false);
    body.setActive(false);
}

// A level button: its selection marker is child 0 and its state icon child 2.
engine::Button& buildLevelButton(engine::GameObject& row, int index) {
    // Five buttons are centred from x -260 to 260; at 110 wide and 130 apart they leave gaps of
    // 20.
    const float x = -260.f + 130.f * static_cast<float>(index);
    engine::GameObject& level =
        ui::box(row, "Level" + std::to_string(index), {x, PlayerCampaignLevelsView::RestingY}, {110.f, 110.f}, kSlot);
    auto& button = level.addComponent<engine::Button>();
    // Creation order fixes the child numbers: marker 0, text 1, state icon 2. A widget inserted
    // before the icon would shift the numbers by which the children are found.
    ui::box(level, "Marker", {0.f, -65.f}, {90.f, 12.f}, kMarker).setActive(false);
    // Names count from 0 and labels from 1, so "Level0" shows "1".
    ui::label(level, "Text", std::to_string(index + 1), 34, {0.f, 15.f}, {100.f, 50.f});
    image(level, "State", {0.f, -25.f}, {40.f, 40.f});
    return button;
}

void buildLevelsPanel(engine::GameObject& canvas, engine::GameObject& listBody) {
    engine::GameObject& object = ui::panel(canvas, "CampaignLevelsScreen", {0.f, 0.f}, {1.f, 1.f}, kClear);
    // This clear panel covers the whole canvas and stays active while its body is hidden, so it
    // must not catch the taps meant for the list screen.
    object.getComponent<engine::Image>()->setRaycastTarget(false);
    engine::GameObject& body = ui::panel(object, "Body", {0.f, 0.f}, {1.f, 1.f}, ui::kScreen);
    body.addComponent<common::ApplicationPanel>(common::ApplicationPanel::Role::CampaignLevels);
    auto& view = object.addComponent<PlayerCampaignLevelsView>();
    view.m_mainPanel = &body;
    // Gives the levels view access to the list's body, which belongs to the other panel.
    view.m_campaignPanel = &listBody;
    // The header's title is the star's name; its one button is both the back step and the list's fetch again.
    const ui::ScreenHeader header = ui::screenHeader(body, "");
    header.title.gameObject().setName("StarName");
    header.home.gameObject().setName("BackButton");
    header.title.setFontSize(34);  // a star's name and "Campaign": two lines at the most
    view.m_starNameText = &header.title;
    engine::Button& back = header.home;
    view.m_homeButton = &back;
    view.m_backButton = &back;
    view.starImage = &image(body, "Star", {0.f, 400.f}, {180.f, 220.f});
    view.m_teamNameText = &ui::label(body, "Teams", "", 32, {0.f, 250.f}, {660.f, 50.f});
    view.m_targetDescription = &ui::label(body, "Target", "", 28, {0.f, 195.f}, {660.f, 44.f});
    view.m_descriptionText = &ui::label(body, "Description", "", 24, {0.f, 130.f}, {660.f, 80.f});
    view.m_rewardsHeadingText = &ui::label(body, "RewardsHeading", "", 28, {0.f, 50.f}, {400.f, 44.f});
    const CampaignRewardSlots slots = buildRewardSlots(body, -50.f, true);
    takeSlots(view, slots, &PlayerCampaignLevelsView::m_rewardCoinsText, &PlayerCampaignLevelsView::m_rewardCardsText);
    view.rewardQuestionMark = slots.questionMark;
    // Play and unlock have the same place and size, so they are alternatives and one has to be
    // hidden while the other is in use.
    view.m_playButton = &ui::button(body, "PlayButton", "Play", {0.f, -250.f}, {260.f, 90.f});
    view.m_unlockButton = &ui::button(body, "UnlockButton", "Unlock", {0.f, -250.f}, {260.f, 90.f});
    engine::GameObject& levels = ui::stretchToParent(body, "Levels");
    // The position in m_LevelsButton equals the number in the button's name, so the buttons must
    // be added in this order.
    for (int i = 0; i < 5; ++i) view.m_LevelsButton.emplace_back(&buildLevelButton(levels, i));
    engine::GameObject& popup = ui::box(body, "ResponsePopup", {0.f, -380.f}, {560.f, 110.f}, ui::kPopup);
    view.m_unlockResponseText = &ui::label(popup, "Text", "", 28, {0.f, 0.f}, {540.f, 90.f});
    view.m_responsePopup = &popup;
    popup.setActive(false);
    body.setActive(false);
}

}  // namespace

engine::GameObject& buildCampaignModule(engine::GameObject* parent) {
    // The guard lives until the function returns, so it spans the creation of the root, both
    // panels and the connecting of their widgets.
    engine::DeferredWake wakeWhenBuilt(engine::Runtime::current());
    engine::GameObject& root = engine::GameObject::create("CampaignBootStrap", parent);
    root.addComponent<CampaignBootStrap>();
    engine::GameObject& canvas = ui::canvasRoot("CampaignCanvas", &root, 10);
    buildListPanel(canvas);
    // The path follows the names given in buildListPanel and its screen layers. The result is
    // dereferenced unchecked, so a renamed object there needs the same change here.
    engine::GameObject* listBody = canvas.findChild("CampaignScreen/Body");
    buildLevelsPanel(canvas, *listBody);
    return root;
}

}  // namespace com::tarnwickgames::campaign::v2
