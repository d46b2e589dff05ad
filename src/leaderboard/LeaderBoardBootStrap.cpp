/*
 * Builds the leaderboard screen in code: a list cell template, the column header, the player's own
 * bar, the board dropdown, the recycling list and two popups, all placed under one body panel.
 * Small helpers create the pieces and store references to them in the components, and the view
 * then receives the finished parts. Cells, header and player bar read their columns from one
 * shared table, which keeps them aligned. The body is hidden at the end, so the screen starts
 * closed.
 */
#include "leaderboard/LeaderBoardBootStrap.h"

#include <string>

#include "CustomLayout/RecyclingListBuilder.h"
#include "common/ShellWidgets.h"
#include "engine/Button.h"
#include "engine/Dropdown.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "ioc/Context.h"
#include "leaderboard/LeaderBoardContext.h"
#include "leaderboard/LeaderboardsView.h"

namespace com::tarnwickgames::leaderboard::v2 {

namespace ui = common::shellui;

void LeaderBoardBootStrap::awake() { setContext(ioc::makeContext<LeaderBoardContext>(this)); }

namespace {

constexpr engine::Color kClear{0.f, 0.f, 0.f, 0.f};
constexpr float kRowHeight = 80.f;

// The columns from left to right, with the names their objects carry.
struct ColumnPlace {
    Column column;
    const char* name;
    const char* title;
    float x;
};
// Columns may share a position: Losses, Balls and PlayerXp all sit at x 150, so only one of them
// can be shown at a time. A change of x here moves the header title, the row cell and the player
// bar cell together.
constexpr ColumnPlace kPlaces[] = {
    {Column::Wins, "Wins", "W", 30.f},          {Column::Draws, "Draws", "D", 90.f},
    {Column::Losses, "Losses", "L", 150.f},     {Column::Points, "Points", "XP", 220.f},
    {Column::TotalMatches, "TotalMatches", "M", 300.f},
    {Column::Matches, "Matches", "M", 60.f},    {Column::Balls, "Balls", "BALLS", 150.f},
    {Column::RunsOrWickets, "RunsOrWickets", "RUNS", 250.f}, {Column::PlayerXp, "PlayerXp", "XP", 150.f},
    {Column::AddFriend, "AddFriend", "", 310.f},
};

// Makes a decorative picture that starts hidden and lets touches through, so it cannot block a
// button beneath it. Whoever fills the row has to activate it.
engine::Image& image(engine::GameObject& parent, const std::string& name, engine::Vec2 at, engine::Vec2 size,
                     engine::Color colour) {
    engine::Image& img = *ui::box(parent, name, at, size, colour).getComponent<engine::Image>();
    img.setRaycastTarget(false);
    img.gameObject().setActive(false);
    return img;
}

// Makes an empty text centred on the row's height; x is measured from the row's middle, so
// negative values lie to the left.
engine::Text& cellText(engine::GameObject& row, const std::string& name, float x, float width = 80.f) {
    return ui::label(row, name, "", 24, {x, 0.f}, {width, 40.f});
}

// Builds the one cell that the recycling list uses as its pattern. Each part that changes from
// entry to entry is stored in the item, so that code filling a row needs no lookup by name.
LeaderboardItem& buildItemTemplate(engine::GameObject& holder) {
    engine::GameObject& row = ui::box(holder, "LeaderboardItem", {0.f, 0.f}, {700.f, kRowHeight}, ui::kPopup);
    row.getComponent<engine::Image>()->setRaycastTarget(false);
    auto& item = row.addComponent<LeaderboardItem>();
    item.m_rankerBgImg = &image(row, "RankerBackground", {0.f, 0.f}, {700.f, kRowHeight}, {0.9f, 0.8f, 0.3f, 0.3f});
    item.m_rankImg = &image(row, "RankBadge", {-320.f, 0.f}, {50.f, 50.f}, {0.9f, 0.7f, 0.2f, 1.f});
    item.m_playerRankImg = &image(row, "OwnMarker", {-345.f, 0.f}, {10.f, kRowHeight}, ui::kButton);
    // Made with box rather than image, so unlike the badge and the markers it starts visible.
    item.m_playerIcon = ui::box(row, "PlayerIcon", {-260.f, 0.f}, {56.f, 56.f}, ui::kTextColour).getComponent<engine::Image>();
    item.m_rankText = &cellText(row, "Rank", -320.f, 60.f);
    item.m_userNameText = &cellText(row, "UserName", -140.f, 180.f);
    item.m_pointsHeaderText = &ui::label(row, "Caption", "", 16, {-140.f, -28.f}, {180.f, 22.f});
    item.m_coinsText = &cellText(row, "Coins", -30.f, 40.f);
    for (const auto& place : kPlaces) {
        // The invitation column is a button, made after the loop, and has no text slot to fill.
        if (place.column == Column::AddFriend) continue;
        item.text(place.column) = &cellText(row, place.name, place.x, 70.f);
    }
    engine::Button& add = ui::button(row, "AddFriend", "+", {310.f, 0.f}, {60.f, 60.f});
    item.m_friendRequestBtn = &add;
    item.m_friendRequestGameobject = &add.gameObject();
    // Hidden until a row offers the invitation.
    add.gameObject().setActive(false);
    return item;
}

// Creates a title for every column in the table, all hidden, and returns the header component
// through `out`. The rank and name titles are not in the table and stay visible.
void buildHeader(engine::GameObject& body, LeaderboardHeader*& out) {
    engine::GameObject& header = ui::box(body, "Header", {0.f, 400.f}, {700.f, 50.f}, ui::kPopup);
    auto& h = header.addComponent<LeaderboardHeader>();
    ui::label(header, "Rank", "#", 24, {-320.f, 0.f}, {60.f, 40.f});
    ui::label(header, "Name", "PLAYER", 24, {-140.f, 0.f}, {180.f, 40.f});
    for (const auto& place : kPlaces) {
        engine::Text& title = ui::label(header, place.name, place.title, 22, {place.x, 0.f}, {80.f, 40.f});
        // The enum value is the array index, so `columns` needs a slot for each Column value used
        // in the table.
        h.columns[static_cast<std::size_t>(place.column)] = &title.gameObject();
        if (place.column == Column::Points) h.PointsHeaderText = &title;
        if (place.column == Column::RunsOrWickets) h.RunHeaderText = &title;
        title.gameObject().setActive(false);
    }
    out = &h;
}

// Builds the bar for the player's own entry. It repeats the cell's positions, so its figures stand
// under the same titles as the rows above.
LeaderboardPlayer& buildPlayerBar(engine::GameObject& body) {
    engine::GameObject& bar = ui::box(body, "PlayerBar", {0.f, -500.f}, {700.f, kRowHeight}, ui::kButton);
    auto& p = bar.addComponent<LeaderboardPlayer>();
    p.m_bar = &bar;
    // The transparent box gives the rank number a parent of its own, so that number can be
    // switched on or off apart from the badge at the same place.
    engine::GameObject& rank = ui::box(bar, "PlayerRank", {-320.f, 0.f}, {60.f, 60.f}, kClear);
    p.m_playerRank = &rank;
    p.m_playerrankText = &ui::label(rank, "Rank", "", 24, {0.f, 0.f}, {60.f, 40.f});
    p.m_playerRankImg = &image(bar, "RankBadge", {-320.f, 0.f}, {50.f, 50.f}, {0.9f, 0.7f, 0.2f, 1.f});
    p.m_playerrankerBgImg = &image(bar, "RankerBackground", {0.f, 0.f}, {700.f, kRowHeight}, {0.9f, 0.8f, 0.3f, 0.3f});
    p.m_playerIcon = ui::box(bar, "PlayerIcon", {-260.f, 0.f}, {56.f, 56.f}, ui::kTextColour).getComponent<engine::Image>();
    p.m_playeruserNameText = &cellText(bar, "UserName", -140.f, 180.f);
    p.m_playercoinsText = &cellText(bar, "Coins", -30.f, 40.f);
    for (const auto& place : kPlaces) {
        if (place.column == Column::AddFriend) continue;
        p.text(place.column) = &cellText(bar, place.name, place.x, 70.f);
    }
    bar.setActive(false);
    return p;
}

}  // namespace

engine::GameObject& buildLeaderboardModule(engine::GameObject* parent) {
    // Stays in scope for the whole function, putting off the components' waking until the tree is
    // built and the view's references are set.
    engine::DeferredWake wakeWhenBuilt(engine::Runtime::current());
    engine::GameObject& root = engine::GameObject::create("LeaderBoardBootStrap", parent);
    root.addComponent<LeaderBoardBootStrap>();
    engine::GameObject& canvas = ui::canvasRoot("LeaderboardsCanvas", &root, 10);
    const ui::ScreenLayers layers = ui::screenLayers(canvas, "LeaderboardsScreen");
    engine::GameObject& object = layers.holder;
    engine::GameObject& body = layers.body;

    engine::GameObject& holder = ui::box(body, "ItemTemplateHolder", {0.f, 0.f}, {700.f, kRowHeight}, kClear);
    LeaderboardItem& item = buildItemTemplate(holder);
    // Only the holder is switched off, not the cell itself, so a copy placed under an active
    // parent shows without being activated first.
    holder.setActive(false);

    // The view sits on the holder layer, not on the body, so hiding the body does not deactivate
    // the view.
    auto& view = object.addComponent<LeaderboardsView>();
    view.m_mainPanel = &body;
    ui::label(body, "Title", "LeaderBoards", 40, {0.f, 590.f}, {400.f, 60.f});
    view.m_homeButton = &ui::button(body, "HomeButton", "Back", {-250.f, 590.f}, {180.f, 70.f});

    engine::GameObject& drop = ui::box(body, "BoardDropdown", {0.f, 500.f}, {500.f, 70.f}, ui::kButton);
    auto& dropdown = drop.addComponent<engine::Dropdown>();
    dropdown.setCaptionText(&ui::label(drop, "Caption", "", 28, {0.f, 0.f}, {480.f, 60.f}));
    view.m_dropDown = &dropdown;

    LeaderboardHeader* header = nullptr;
    buildHeader(body, header);
    view.m_leaderboardHeader = header;

    CustomLayout::LayoutSettings settings{CustomLayout::Direction::Vertical};
    // The cell size has to match the template's height. With 80 per row and 6 between rows, each
    // row starts 86 below the last, so the 820-high list fits nine full rows and part of a tenth.
    settings.defaultCellSize = kRowHeight;
    settings.spacing = 6.f;
    auto& list = CustomLayout::buildRecyclingList<CustomLayout::CustomVerticalLayout>(body, "Rows", {700.f, 820.f},
                                                                                      item.gameObject(), settings);
    view.m_scroller = &list;
    view.m_leaderboardPlayer = &buildPlayerBar(body);

    engine::GameObject& popup = ui::box(body, "FriendRequestPopup", {0.f, 0.f}, {560.f, 160.f}, ui::kPopup);
    view.m_friendrequestresponseText = &ui::label(popup, "Message", "", 28, {0.f, 0.f}, {520.f, 120.f});
    view.m_friendrequestpopup = &popup;
    popup.setActive(false);

    engine::GameObject& prompt = ui::box(body, "LoginPopUp", {0.f, 0.f}, {560.f, 260.f}, ui::kPopup);
    ui::label(prompt, "Message", "Log in or register to add friends", 28, {0.f, 70.f}, {520.f, 80.f});
    view.m_loginButton = &ui::button(prompt, "LoginButton", "Login", {-130.f, -60.f}, {220.f, 80.f});
    view.m_registerButton = &ui::button(prompt, "RegisterButton", "Register", {130.f, -60.f}, {220.f, 80.f});
    view.m_loginPopUp = &prompt;
    prompt.setActive(false);

    // Hides the panel with everything in it; the popups and the bar were also switched off one by
    // one, so showing the body does not reveal them.
    body.setActive(false);
    return root;
}

}  // namespace com::tarnwickgames::leaderboard::v2
