/*
 * Builds the main menu's whole object tree in code and starts its context. buildMainMenuModule
 * creates the bootstrap object, the hub and then the placeholder screens, while a DeferredWake
 * holds back their waking until the widgets are linked. When it ends, the bootstrap's awake runs
 * first, makes the context and wakes the module's views. The hub helpers share one MainMenuView
 * and write the widgets it needs into its fields. They also share the grid functions, so badges,
 * pointers and prompts follow the menu buttons when the grid constants change.
 */
#include "mainmenu/MainMenuBootStrap.h"

#include <algorithm>
#include <array>
#include <string>

#include "common/ApplicationPanel.h"
#include "common/ResourceProvider.h"
#include "common/ShellWidgets.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Runtime.h"
#include "engine/ScrollRect.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "ioc/Context.h"
#include "ioc/SceneView.h"
#include "log/Log.h"
#include "mainmenu/MainMenuConext.h"
#include "mainmenu/MainMenuView.h"
#include "mainmenu/ScreenPlaceholderView.h"
#include "mainmenu/TutorialItemView.h"

namespace com::tarnwickgames::mainmenu {

using common::ApplicationPanel;
using v2::CanvasType;

void MainMenuBootStrap::awake() {
    if (ioc::Context::first() == nullptr) {
        logging::error("MainMenuBootStrap woke before the root context; the menu cannot start");
    }
    // The context has to be in place before the loop below wakes the views, because its
    // mapBindings pairs each view type with its mediator.
    setContext(ioc::makeContext<MainMenuConext>(this));
    // Hidden screens register now so that they hear the screen signal.
    for (auto* view : gameObject().getComponentsInChildren<ioc::SceneView>(true)) view->wake();
}

namespace {

namespace ui = common::shellui;
// The hub's own colours; the others come from shellui. The last component is alpha, so kOverlay
// darkens what lies behind it by 60 percent and lets the rest show through.
constexpr engine::Color kHeader{0.1f, 0.16f, 0.24f, 1.f};
constexpr engine::Color kOverlay{0.f, 0.f, 0.f, 0.6f};
constexpr engine::Color kBadge{0.8f, 0.2f, 0.2f, 1.f};

// Makes a box and hands back its Image instead of the object. The component is dereferenced
// unchecked, so this relies on ui::box putting an Image on what it creates.
engine::Image& image(engine::GameObject& parent, const std::string& name, engine::Vec2 position, engine::Vec2 size,
                     engine::Color colour) {
    return *ui::box(parent, name, position, size, colour).getComponent<engine::Image>();
}

// One placeholder screen: the type it answers to, its heading and the role its body is marked
// with. An empty role means the body gets no ApplicationPanel at all.
struct ScreenEntry {
    CanvasType type;
    const char* title;
    std::optional<ApplicationPanel::Role> role;
};

// The one table behind both buildMainMenuModule and placeholderScreenTypes, so a row added here
// reaches both. Keep the array size equal to the number of rows: with too few rows it still
// compiles and the tail is filled with zeroed entries whose title is null.
const std::array<ScreenEntry, 14>& screenEntries() {
    static const std::array<ScreenEntry, 14> entries{{
        {CanvasType::Leaderboard, "Leaderboards", ApplicationPanel::Role::LeaderBoard},
        {CanvasType::Deck, "Deck", ApplicationPanel::Role::Deck},
        {CanvasType::Achievements, "Achievements", ApplicationPanel::Role::Achievements},
        {CanvasType::DailyBonus, "Daily bonus", ApplicationPanel::Role::DailyBonus},
        {CanvasType::Settings, "Settings", ApplicationPanel::Role::Settings},
        {CanvasType::Hints, "Hint packs", ApplicationPanel::Role::Hints},
        {CanvasType::AchievementMissions, "Achievement missions", ApplicationPanel::Role::AchievementMission},
        {CanvasType::FriendChallenge, "Friends", ApplicationPanel::Role::FriendChallenge},
        {CanvasType::Tournment, "Tournaments", ApplicationPanel::Role::Tournaments},
        {CanvasType::Campaign, "Campaign", ApplicationPanel::Role::Campaigns},
        {CanvasType::GameWall, "Game wall", std::nullopt},
        {CanvasType::Profile, "Player statistics", std::nullopt},
        {CanvasType::DailyAchievements, "Daily missions", ApplicationPanel::Role::DailyMissions},
        {CanvasType::SpecialEvents, "Special events", std::nullopt},
    }};
    return entries;
}

// Builds one screen as a canvas with an always present holder, which carries the view, and a body,
// which carries what the player sees. Hiding only the body leaves the view able to hear the signal
// that shows it again.
void buildPlaceholderScreen(engine::GameObject& root, const ScreenEntry& entry) {
    const std::string name(v2::canvasTypeName(entry.type));
    // Order 10 against the hub canvas's 5 puts an opened screen over the menu.
    engine::GameObject& canvas = ui::canvasRoot(name + "Canvas", &root, 10);
    // The holder sits above the hub, so only its body (shown with the screen) may take the pointer.
    const ui::ScreenLayers layers = ui::screenLayers(canvas, name + "Screen");
    engine::GameObject& object = layers.holder;
    engine::GameObject& body = layers.body;
    ui::label(body, "Title", entry.title, 52, {0.f, 520.f}, {640.f, 80.f});
    ui::label(body, "Message", "Coming soon", 34, {0.f, 0.f}, {600.f, 80.f});
    engine::Button& home = ui::button(body, "HomeButton", "Back", {0.f, -520.f}, {300.f, 90.f});
    // The marker goes on the body, the part that is shown and hidden, and not on the holder.
    if (entry.role) body.addComponent<ApplicationPanel>(*entry.role);
    body.setActive(false);
    // The view is added before its two fields are set. That works because the caller's
    // DeferredWake is still open, so the view does not wake with empty references.
    auto& view = object.addComponent<ScreenPlaceholderView>(entry.type);
    view.m_mainPanel = &body;
    view.m_homeButton = &home;
}

// The Play button first and widest, then the other fifteen menu buttons in a 3 x 5 grid.
constexpr float kPlayY = 270.f;
// With the steps below, a 216 by 90 cell leaves gaps of 14 between columns and 10 between rows.
// Changing the size or a step also moves the badge, the tutorial pointers and the holder's lower
// edge.
constexpr engine::Vec2 kCell{216.f, 90.f};
constexpr float kColumnStep = 230.f;
constexpr float kRowStep = 100.f;
constexpr float kFirstRowY = 148.f;
// The champion button is 100 high, so its upper edge lies at -530 + 50 = -480.
constexpr float kChampionY = -530.f;
// The first-run prompts: one row each in the band between the grid and the champion button, below
// where the champion's top drop-down opens (its foot at -385), clear of all three.
constexpr float kPromptY = -432.f;
// Centred at -432 and 90 high, a prompt covers -387 to -477: 90 below the grid's foot at -297 and
// 3 above the champion button.
constexpr engine::Vec2 kPromptSize{680.f, 90.f};

// Turns a button's index in the menu table into its centre on the panel, filling rows from left to
// right. Index 5 is column 2 of row 1, which gives x = -230 + 460 = 230 and y = 148 - 100 = 48.
engine::Vec2 gridCell(std::size_t index) {
    return {-kColumnStep + kColumnStep * static_cast<float>(index % 3), kFirstRowY - kRowStep * static_cast<float>(index / 3)};
}

// The tutorial's pointers: small marks inside a menu button's top right corner, above its caption.
constexpr engine::Vec2 kPointerSize{24.f, 24.f};
// Takes a cell's centre and returns the pointer's centre, 6 units in from the top and right edges.
// The offset is 108 - 12 - 6 = 90 across and 45 - 12 - 6 = 27 up, so the cell at (-230, 148) gives
// (-140, 175).
engine::Vec2 cornerOf(engine::Vec2 cell) {
    return {cell.x + kCell.x / 2.f - kPointerSize.x / 2.f - 6.f, cell.y + kCell.y / 2.f - kPointerSize.y / 2.f - 6.f};
}

// Fills the Play field and the fifteen grid fields of the view. Positions are worked out on the
// panel first and then made relative to the holder, whose centre is not the panel's.
void buildMenuButtons(engine::GameObject& panel, MainMenuView& view) {
    // One holder from the top of Play to the bottom of the grid.
    const float top = kPlayY + 60.f;
    // The fifth row's centre is 148 - 400 = -252, and half a cell lower is -297. With the top at
    // 330 the holder is 627 high and centred at 16.5.
    const float bottom = kFirstRowY - 4.f * kRowStep - kCell.y / 2.f;
    const engine::Vec2 gridCentre{0.f, (top + bottom) / 2.f};
    engine::GameObject& grid = ui::box(panel, "MenuButtons", gridCentre, {700.f, top - bottom}, {0.f, 0.f, 0.f, 0.f});
    // The holder is invisible but has an Image, which would otherwise take taps in the gaps
    // between the buttons.
    grid.getComponent<engine::Image>()->setRaycastTarget(false);
    // Subtracting the holder's centre gives a local y of 253.5, which lands at 270 on the panel
    // again.
    view.m_playBtn = &ui::primaryButton(grid, "PlayButton", "Play", {0.f, kPlayY - gridCentre.y}, {680.f, 120.f}, 56);
    // Each row names the view field it fills through a pointer to member, so one loop can build
    // and link the buttons.
    struct Entry {
        engine::Ref<engine::Button> MainMenuView::*field;
        const char* name;
        const char* caption;
    };
    // The order of the rows is the layout. buildChampion counts on Friends being index 5, and
    // buildTutorial on Net practice being 0 and Deck being 3, so moving those rows means changing
    // the gridCell calls there. The size must match the rows, or the loop would write through a
    // null member pointer.
    const std::array<Entry, 15> entries{{
        {&MainMenuView::m_netPracticeBtn, "NetPracticeButton", "Net practice"},
        {&MainMenuView::m_tournmentBtn, "TournamentButton", "Tournaments"},
        {&MainMenuView::m_campaignButton, "CampaignButton", "Campaign"},
        {&MainMenuView::m_deckBtn, "DeckButton", "Deck"},
        {&MainMenuView::m_leaderBoardBtn, "LeaderboardButton", "Leaderboards"},
        {&MainMenuView::m_friendChallengeBtn, "FriendsButton", "Friends"},
        {&MainMenuView::m_dailybonusBtn, "DailyBonusButton", "Daily bonus"},
        {&MainMenuView::m_dailyAchievementButton, "DailyAchievementsButton", "Daily missions"},
        {&MainMenuView::m_achievementMissionBtn, "AchievementMissionsButton", "Missions"},
        {&MainMenuView::m_achievementsBtn, "AchievementsButton", "Achievements"},
        {&MainMenuView::m_hintsBtn, "HintsButton", "Hints"},
        {&MainMenuView::m_gamewallButton, "GameWallButton", "Game wall"},
        {&MainMenuView::m_profileButton, "ProfileButton", "Statistics"},
        {&MainMenuView::m_settingsBtn, "SettingsButton", "Settings"},
        {&MainMenuView::m_specialEventsButton, "SpecialEventsButton", "Events"},
    }};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const engine::Vec2 at = gridCell(i);
        view.*entries[i].field =
            &ui::button(grid, entries[i].name, entries[i].caption, {at.x - gridCentre.x, at.y - gridCentre.y}, kCell, 30);
    }
}

// The texts set here stand until the view replaces them with the player's data. The bar covers y
// 480 to 640, with the name column on the left (-350 to -10) and two value columns from 40 to 200
// and 200 to 360 on the right.
void buildHeader(engine::GameObject& panel, MainMenuView& view) {
    engine::GameObject& header = ui::box(panel, "Header", {0.f, 560.f}, {720.f, 160.f}, kHeader);
    view.m_playerName = &ui::label(header, "PlayerName", "", 38, {-180.f, 40.f}, {340.f, 56.f});
    view.m_playerLevel = &ui::label(header, "PlayerLevel", "", 28, {-180.f, -20.f}, {340.f, 44.f});
    view.m_playerRank = &ui::label(header, "PlayerRank", "Rank: NA", 28, {-180.f, -60.f}, {340.f, 40.f});
    ui::label(header, "CoinsLabel", "Coins", 24, {120.f, 50.f}, {160.f, 36.f});
    // The captions are not kept, since they do not change; only the value labels are linked to the
    // view.
    view.m_coins = &ui::label(header, "Coins", "0", 34, {120.f, 10.f}, {160.f, 48.f});
    ui::label(header, "CrickCoinsLabel", "Crick coins", 24, {280.f, 50.f}, {160.f, 36.f});
    view.m_crickCoins = &ui::label(header, "CrickCoins", "0", 34, {280.f, 10.f}, {160.f, 48.f});
    ui::label(header, "HintsLabel", "Hints", 24, {120.f, -45.f}, {160.f, 30.f});
    view.m_hints = &ui::label(header, "Hints", "0", 30, {280.f, -45.f}, {160.f, 40.f});
}

// The champion button with its three drop-downs: closed, each lies behind the button (drawn after
// them); the tweens move them out along the axes and to the positions the view names, from origins
// chosen so that those positions open them beside and above the button.
void buildChampion(engine::GameObject& panel, MainMenuView& view) {
    // Also the divisor that turns a drop-down's origin into an anchor below, so resizing this box
    // keeps the origins at the same distances from its centre.
    constexpr engine::Vec2 kChampionSize{720.f, 200.f};
    engine::GameObject& champ = ui::box(panel, "Champion", {0.f, kChampionY}, kChampionSize, {0.f, 0.f, 0.f, 0.f});
    champ.getComponent<engine::Image>()->setRaycastTarget(false);
    constexpr engine::Vec2 kDropSize{160.f, 70.f};
    // Builds one drop-down and links its object, button and indicator through three member
    // pointers. The origin is given in units from the champion box's centre, and the closed
    // position in units from that origin.
    auto drop = [&](const char* name, engine::Vec2 origin, engine::Vec2 closed, const char* buttonName,
                    const char* caption, engine::Ref<engine::GameObject> MainMenuView::*object,
                    engine::Ref<engine::Button> MainMenuView::*button, engine::Ref<engine::Image> MainMenuView::*indicator) {
        // Anchored at the origin, so that the view's anchored positions are measured from there.
        engine::GameObject& d = ui::box(champ, name, closed, kDropSize, ui::kPopup);
        // Anchors are fractions of the parent with 0.5 as the middle. The left drop's origin of
        // 125 becomes 0.5 + 125 / 720, about 0.674, and the top drop's -50 becomes 0.5 - 50 / 200
        // = 0.25.
        const engine::Vec2 anchor{0.5f + origin.x / kChampionSize.x, 0.5f + origin.y / kChampionSize.y};
        // Both anchors are the same point, so the drop keeps its fixed size and does not stretch
        // with the champion box.
        d.rectTransform()->setAnchors(anchor, anchor);
        view.*object = &d;
        // Closed: out of reach behind the champion, its indicator pointing up.
        view.*button = &ui::button(d, buttonName, caption, {-14.f, 0.f}, {124.f, 62.f}, 26);
        (view.*button)->setInteractable(false);
        // The indicator covers x 49 to 75 and the button beside it ends at 48, so the two do not
        // overlap within the 160 wide drop.
        view.*indicator = &image(d, "Indicator", {62.f, 0.f}, {26.f, 26.f}, ui::kTextColour);
        (view.*indicator)->setRaycastTarget(false);
        (view.*indicator)->setSprite(common::ResourceProvider::GetResource(MainMenuView::kIndicatorUp));
    };
    // The origin lies to the right although the drop opens to the left: -125 measured from 125 is
    // the box's centre. There the 160 by 70 drop is hidden completely by the 240 by 100 champion
    // button.
    drop("LeftDrop", {125.f, 0.f}, {-125.f, 0.f}, "LeftDropButton", "Messages", &MainMenuView::m_leftDropObject,
         &MainMenuView::m_leftDropButton, &MainMenuView::m_champMessages);
    // Here -75 from 65 rests the drop at -10, covering x -90 to 70, still inside the champion
    // button's -120 to 120.
    drop("RightDrop", {65.f, 0.f}, {-75.f, 0.f}, "RightDropButton", "Bonus", &MainMenuView::m_rightDropObject,
         &MainMenuView::m_rightDropButton, &MainMenuView::m_champDailyBonus);
    // The same on the vertical axis: 50 above an origin of -50 is the centre.
    drop("TopDrop", {0.f, -50.f}, {0.f, 50.f}, "TopDropButton", "Wall", &MainMenuView::m_topDropObject,
         &MainMenuView::m_topDropButton, &MainMenuView::m_champGamewall);
    // Has to come after the three drops, since later siblings are drawn over earlier ones and the
    // button is what conceals them.
    view.m_champButton = &ui::button(champ, "ChampButton", "Champion", {0.f, 0.f}, {240.f, 100.f});
    // Right of where the right drop-down opens (its edge at 255).
    view.m_messageBtn = &ui::button(champ, "MessageButton", "News", {305.f, 0.f}, {100.f, 80.f});
    // The online friends' count sits on the Friends button's corner.
    const engine::Vec2 friends = gridCell(5);
    // Friends is centred at (230, 48), so the badge is at (314, 75) and touches the button's top
    // edge at 93. Its parent is the panel, so it takes the grid position as it is, and being built
    // after the grid it is drawn over the button.
    engine::GameObject& badge =
        ui::box(panel, "FriendsOnline", {friends.x + kCell.x / 2.f - 24.f, friends.y + kCell.y / 2.f - 18.f}, {44.f, 36.f},
                kBadge);
    // Without this the badge would swallow taps on the corner of the Friends button.
    badge.getComponent<engine::Image>()->setRaycastTarget(false);
    view.m_friendsOnlineCountObject = &badge;
    view.m_friendsOnlineCountText = &ui::label(badge, "Count", "0", 24, {0.f, 0.f}, {40.f, 32.f});
    // Hidden at first, so the initial "0" is not seen before the view gets a count.
    badge.setActive(false);
}

// The two volume rows lie between the header's foot at 480 and the Play button's top at 330: the
// holder covers 355 to 455. No volume is set here, only the sliders are linked.
void buildSliders(engine::GameObject& panel, MainMenuView& view) {
    engine::GameObject& volumes = ui::box(panel, "Volumes", {0.f, 405.f}, {640.f, 100.f}, {0.f, 0.f, 0.f, 0.f});
    volumes.getComponent<engine::Image>()->setRaycastTarget(false);
    ui::label(volumes, "SfxLabel", "Effects", 26, {-220.f, 24.f}, {180.f, 40.f});
    view.volumeSlider_sfx = &ui::slider(volumes, "SfxSlider", {80.f, 24.f}, {400.f, 28.f});
    ui::label(volumes, "MusicLabel", "Music", 26, {-220.f, -24.f}, {180.f, 40.f});
    view.volumeSlider_music = &ui::slider(volumes, "MusicSlider", {80.f, -24.f}, {400.f, 28.f});
}

// Builds the first-run overlay: the welcome, three prompts, two pointers and the module list. It
// must follow buildMenuButtons and buildChampion so that it is drawn over them. The holder is as
// large as the design area and centred on the panel, which lets grid positions be used in it
// unchanged.
void buildTutorial(engine::GameObject& panel, MainMenuView& view) {
    engine::GameObject& tutorial = ui::box(panel, "Tutorial", {0.f, 0.f}, {720.f, 1280.f}, {0.f, 0.f, 0.f, 0.f});
    // The welcome only tells: the buttons under it still take taps in its three seconds.
    engine::Image& welcome = image(tutorial, "TutorialImage", {0.f, 60.f}, {600.f, 200.f}, ui::kPopup);
    welcome.setRaycastTarget(false);
    view.m_tutorialImage = &welcome;
    view.m_tutorialDescriptionText =
        &ui::label(welcome.gameObject(), "Description", "", 38, {0.f, 0.f}, {560.f, 120.f});
    welcome.gameObject().setActive(false);

    // The prompt lies clear of the menu buttons it points to.
    engine::GameObject& next = ui::box(tutorial, "NextPracticePanel", {0.f, kPromptY}, kPromptSize, ui::kPopup);
    ui::label(next, "Text", "Start with a net practice match", 28, {-90.f, 0.f}, {460.f, 80.f});
    view.m_skipButton = &ui::button(next, "SkipButton", "Skip", {245.f, 0.f}, {160.f, 70.f});
    view.m_tutorialNextPracticePanel = &next;
    next.setActive(false);
    // A pointer in the top right corner of the Net practice button, clear of its caption.
    const engine::Vec2 practice = gridCell(0);
    // For Net practice at (-230, 148) the pointer's centre comes out at (-140, 175).
    engine::Image& hand = image(tutorial, "HandImage", cornerOf(practice), kPointerSize, ui::kPrimaryButton);
    view.m_tutorialHandImage = &hand;
    hand.gameObject().setActive(false);

    // The deck prompt moves the module pointer to (404, 36) of this holder: the Deck button's corner,
    // where it also starts.
    constexpr engine::Vec2 kModuleHandAt{404.f, 36.f};
    // Deck is at (-230, 48), so its corner is (-140, 75). The holder goes to that point minus
    // (404, 36), which is (-544, 39), and adding the offset again leads back to the corner.
    const engine::Vec2 deckCorner = cornerOf(gridCell(3));
    // The holder has no size: it only shifts the origin from which the pointer's position is
    // measured.
    engine::GameObject& moduleHand = ui::box(tutorial, "ModuleHand", deckCorner - kModuleHandAt, {0.f, 0.f},
                                             {0.f, 0.f, 0.f, 0.f});
    view.m_tutorialModuleHandImage = &image(moduleHand, "ModuleHandImage", kModuleHandAt, kPointerSize, ui::kPrimaryButton);
    // The pointing hands only point: the buttons under them (and the full-screen holders) keep the pointer.
    for (engine::Image* pointer : {tutorial.getComponent<engine::Image>(), &hand, moduleHand.getComponent<engine::Image>(),
                                   view.m_tutorialModuleHandImage.get()}) {
        pointer->setRaycastTarget(false);
    }

    // The three prompts share one row and would cover each other if two were shown together, so
    // each starts hidden.
    engine::GameObject& deckPrompt = ui::box(tutorial, "DeckPrompt", {0.f, kPromptY}, kPromptSize, ui::kPopup);
    ui::label(deckPrompt, "Text", "Build your deck next", 28, {-150.f, 0.f}, {340.f, 80.f});
    view.m_tutorialDeckButton = &ui::button(deckPrompt, "TutorialDeckButton", "Deck", {110.f, 0.f}, {140.f, 70.f});
    view.m_tutorialSkipButton = &ui::button(deckPrompt, "TutorialSkipButton", "Skip", {260.f, 0.f}, {140.f, 70.f});
    deckPrompt.setActive(false);
    engine::GameObject& tournamentPrompt =
        ui::box(tutorial, "TournamentPrompt", {0.f, kPromptY}, kPromptSize, ui::kPopup);
    view.m_tutorialTournamentButton =
        &ui::button(tournamentPrompt, "TutorialTournamentButton", "Tournaments", {0.f, 0.f}, {300.f, 70.f});
    tournamentPrompt.setActive(false);

    // The list of tutorial modules: a header above a 600 wide window onto a wider strip of items
    // that moves sideways.
    engine::GameObject& list = ui::box(tutorial, "TutorialPopup", {0.f, 0.f}, {640.f, 600.f}, ui::kPopup);
    view.m_tutorialHeaderName = &ui::label(list, "Header", "", 40, {0.f, 240.f}, {600.f, 60.f});
    engine::GameObject& viewport = ui::box(list, "TutorialList", {0.f, -20.f}, {600.f, 420.f}, ui::kBackdrop);
    // The scroll component sits on the window itself, which therefore also serves as its viewport
    // below.
    auto& scroll = viewport.addComponent<engine::ScrollRect>();
    // At 1400 wide in a 600 wide viewport, the strip has 800 units of travel.
    engine::GameObject& items = ui::box(viewport, "Items", {0.f, 0.f}, {1400.f, 400.f}, {0.f, 0.f, 0.f, 0.f});
    scroll.setViewport(viewport.rectTransform());
    scroll.setContent(items.rectTransform());
    scroll.setVertical(false);
    engine::GameObject& item = ui::box(items, "ItemTemplate", {0.f, 0.f}, {130.f, 360.f}, ui::kButton);
    // The template lives inside the strip but stays inactive, so it is not shown as an item of its
    // own.
    auto& entry = item.addComponent<TutorialItemView>();
    // The button is put on the item's root, so the entire tile can be tapped and not only the
    // icon.
    entry.ShowButton = &item.addComponent<engine::Button>();
    entry.iconImage = &image(item, "Icon", {0.f, 40.f}, {110.f, 110.f}, ui::kTextColour);
    item.setActive(false);
    view.m_TutorialItemContainer = &items;
    view.m_tutorialItemView = &entry;
    view.m_tutorialScroll = &scroll;
    view.m_tutorialPopup = &list;
    list.setActive(false);
    // The welcome shows over the pointers that wait beneath it (the Deck button's lies under its text).
    welcome.gameObject().setAsLastSibling();
}

// These pop-ups hang under the view object and not under its body, so they are drawn over the menu
// and hiding the body does not hide them. Each one starts inactive.
void buildPopups(engine::GameObject& viewObject, MainMenuView& view) {
    // Unlike the other pop-ups this one is stretched over the full view, anchored from (0, 0) to
    // (1, 1), so that the offer dims everything behind its box.
    engine::GameObject& offer = ui::panel(viewObject, "ConfirmationPopup", {0.f, 0.f}, {1.f, 1.f}, kOverlay);
    engine::GameObject& offerBox = ui::box(offer, "Box", {0.f, 0.f}, {620.f, 420.f}, ui::kPopup);
    view.m_confirmationText = &ui::label(offerBox, "Message", "", 34, {0.f, 90.f}, {580.f, 120.f});
    view.m_hintBuyButton = &ui::button(offerBox, "BuyButton", "Buy", {-140.f, -110.f}, {240.f, 90.f});
    view.m_hintskipButton = &ui::button(offerBox, "SkipButton", "Skip", {140.f, -110.f}, {240.f, 90.f});
    view.m_confirmationPopup = &offer;
    offer.setActive(false);

    engine::GameObject& login = ui::box(viewObject, "LoginPopup", {0.f, 0.f}, {620.f, 420.f}, ui::kPopup);
    ui::label(login, "Message", "Sign in or register to play matches and tournaments.", 30, {0.f, 100.f},
              {580.f, 120.f});
    view.m_loginButton = &ui::button(login, "LoginButton", "Login", {-140.f, -100.f}, {240.f, 90.f});
    view.m_registerButton = &ui::button(login, "RegisterButton", "Register", {140.f, -100.f}, {240.f, 90.f});
    view.m_loginPopUp = &login;
    login.setActive(false);

    engine::GameObject& message = ui::box(viewObject, "MessagePopup", {0.f, 0.f}, {600.f, 300.f}, ui::kPopup);
    ui::label(message, "Message", "New cards and tournaments every week!", 32, {0.f, 0.f}, {560.f, 200.f});
    view.m_messagePopup = &message;
    message.setActive(false);

    engine::GameObject& rate = ui::box(viewObject, "RateMePanel", {0.f, 0.f}, {620.f, 420.f}, ui::kPopup);
    ui::label(rate, "Message", "Enjoying Stumpwell? Rate us!", 34, {0.f, 100.f}, {580.f, 100.f});
    view.m_ReviewNowBtn = &ui::button(rate, "ReviewNowButton", "Review now", {-140.f, -100.f}, {240.f, 90.f});
    view.m_neverBtn = &ui::button(rate, "NeverButton", "Never", {140.f, -100.f}, {240.f, 90.f});
    view.m_rateMePanel = &rate;
    rate.setActive(false);

    // The shell's exit popup when the first scene holds one; the back key shows only one.
    for (ApplicationPanel* marker : engine::GameObject::findObjectsOfType<ApplicationPanel>(true)) {
        // The search includes inactive objects, because an exit popup is normally closed at this
        // moment. The first one found is reused and ends the function, so any further pop-up has
        // to be built above this loop.
        if (marker->role() == ApplicationPanel::Role::Exit) {
            view.m_exitPanel = &marker->gameObject();
            return;
        }
    }
    // Reached only when no exit popup exists yet. The marker added here lets a later search of the
    // same kind find this one.
    engine::GameObject& exit = ui::box(viewObject, "ExitPanel", {0.f, 0.f}, {620.f, 360.f}, ui::kPopup);
    ui::label(exit, "Message", "Leave the game?", 36, {0.f, 80.f}, {580.f, 80.f});
    exit.addComponent<ApplicationPanel>(ApplicationPanel::Role::Exit);
    view.m_exitPanel = &exit;
    exit.setActive(false);
}

// Puts together the hub: a canvas, the view object on it, and the body that holds the menu. The
// order of the helper calls is the drawing order, from the header up to the pop-ups.
void buildHub(engine::GameObject& root) {
    engine::GameObject& canvas = ui::canvasRoot("MainMenuCanvas", &root, 5);
    engine::GameObject& object = ui::panel(canvas, "MainMenuView", {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f, 0.f, 0.f});
    engine::GameObject& body = ui::panel(object, "MainPanel", {0.f, 0.f}, {1.f, 1.f}, ui::kScreen);
    body.addComponent<ApplicationPanel>(ApplicationPanel::Role::MainMenu);
    // Added while its fields are still empty; the helpers below fill them before the deferred wake
    // reaches the view.
    auto& view = object.addComponent<MainMenuView>();
    view.m_mainPanel = &body;
    view.m_menuCanvas = &canvas;
    buildHeader(body, view);
    buildSliders(body, view);
    buildMenuButtons(body, view);
    buildChampion(body, view);
    buildTutorial(body, view);
    buildPopups(object, view);
}

}  // namespace

// Derived from the screen table on first use and kept, in the table's order, so the two lists
// cannot drift apart.
const std::vector<CanvasType>& placeholderScreenTypes() {
    static const std::vector<CanvasType> types = [] {
        std::vector<CanvasType> all;
        for (const auto& entry : screenEntries()) all.push_back(entry.type);
        return all;
    }();
    return types;
}

engine::GameObject& buildMainMenuModule(engine::GameObject* parent, const std::vector<CanvasType>& builtElsewhere) {
    // Views wake once their widgets are set; the bootstrap, made first, wakes first.
    engine::DeferredWake wakeWhenBuilt(engine::Runtime::current());
    // The bootstrap has to be the first component made, since the views depend on the context that
    // its awake creates.
    engine::GameObject& root = engine::GameObject::create("MainMenuBootStrap", parent);
    root.addComponent<MainMenuBootStrap>();
    buildHub(root);
    for (const auto& entry : screenEntries()) {
        // Skips the screens that have a real module, so that two views do not answer the same
        // type. An empty list yields all fourteen placeholders, and repeated or unlisted types
        // change nothing.
        if (std::find(builtElsewhere.begin(), builtElsewhere.end(), entry.type) == builtElsewhere.end()) {
            buildPlaceholderScreen(root, entry);
        }
    }
    return root;
}

engine::GameObject& buildMainMenuScene(const std::vector<CanvasType>& builtElsewhere) {
    return buildMainMenuModule(nullptr, builtElsewhere);
}

}  // namespace com::tarnwickgames::mainmenu
