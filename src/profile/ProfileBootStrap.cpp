/*
 * Builds the statistics screen as a tree of objects and hands its widgets to ProfileView.
 * buildProfileModule creates the bootstrap, the canvas and the view, then passes the view to one
 * builder per section, and each builder stores references to what it made in the view. The
 * sections depend on each other only through that view and the parent object they are given. The
 * body is switched off at the end, so the finished screen starts hidden.
 */
#include "profile/ProfileBootStrap.h"

#include <array>
#include <string>

#include "common/ShellWidgets.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Runtime.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "ioc/Context.h"
#include "profile/ProfileContext.h"
#include "profile/ProfileView.h"
#include "profile/circleItem.h"

namespace com::tarnwickgames::profile::v2 {

namespace ui = common::shellui;

void ProfileBootStrap::awake() { setContext(ioc::makeContext<ProfileContext>(this)); }

namespace {

constexpr engine::Color kClear{0.f, 0.f, 0.f, 0.f};

void buildHeader(engine::GameObject& content, ProfileView& view) {
    // Under the screen's top bar; the name row leaves the Levels button its own corner.
    engine::GameObject& header = ui::box(content, "Header", {0.f, 440.f}, {700.f, 150.f}, ui::kPopup);
    view.m_playerIcon = ui::box(header, "PlayerIcon", {-280.f, 0.f}, {120.f, 120.f}, ui::kTextColour)
                            .getComponent<engine::Image>();
    view.m_playerNameText = &ui::label(header, "PlayerName", "", 36, {-10.f, 42.f}, {360.f, 50.f});
    view.m_playerLevelText = &ui::label(header, "PlayerLevel", "", 28, {-10.f, -2.f}, {360.f, 40.f});
    view.m_honorRankText = &ui::label(header, "HonorRank", "NA", 26, {-90.f, -48.f}, {200.f, 40.f});
    view.m_winningStreakText = &ui::label(header, "WinningStreak", "Streak: 0", 26, {120.f, -48.f}, {200.f, 40.f});
    view.m_playerlevelBtn = &ui::button(header, "PlayerLevelButton", "Levels", {275.f, 35.f}, {130.f, 60.f});
}

void buildLevelPanel(engine::GameObject& body, ProfileView& view) {
    engine::GameObject& panel = ui::box(body, "LevelPanel", {0.f, 0.f}, {660.f, 900.f}, ui::kPopup);
    ui::label(panel, "Title", "Player levels", 40, {0.f, 400.f}, {600.f, 60.f});
    const auto& table = levelTable();
    // One row per entry of the level table, in table order. The two text lists grow together, so
    // the same index means the same level in both.
    for (std::size_t i = 0; i < table.size(); ++i) {
        // Rows are 64 apart and 56 high: row 0 sits at 320, row 1 at 256 and row 9 at -256. An
        // eleventh row would land at -320 and run into the slider at -350, so a longer table needs
        // other spacing.
        const float y = 320.f - 64.f * static_cast<float>(i);
        engine::GameObject& row = ui::box(panel, "Level" + std::to_string(i), {0.f, y}, {600.f, 56.f}, kClear);
        view.m_playerlevelText.emplace_back(&ui::label(row, "Name", table[i].name, 28, {-150.f, 0.f}, {280.f, 50.f}));
        view.m_playervalueText.emplace_back(&ui::label(row, "Value", "0", 28, {180.f, 0.f}, {200.f, 50.f}));
    }
    engine::Slider& slider = ui::slider(panel, "LevelSlider", {0.f, -350.f}, {600.f, 30.f});
    slider.setRange(0.f, 33000.f);
    view.m_playerlevelDataSlider = &slider;
    view.m_levelPanel = &panel;
    panel.setActive(false);
    // The close button sits on the body so that it shows with the panel only.
    engine::Button& close = ui::button(body, "PlayerLevelCloseButton", "Close", {0.f, -500.f}, {240.f, 80.f});
    view.m_playerlevelBtnCloseBtn = &close;
    // The button is the panel's sibling, not its child, so switching the panel off does not reach
    // it. Code that opens or closes the panel has to switch both.
    close.gameObject().setActive(false);
}

// Splits its results between two owners: the wedge templates go to the circleItem component, the
// count labels and the colours to the ProfileView.
void buildCharts(engine::GameObject& content, ProfileView& view) {
    engine::GameObject& charts = ui::box(content, "Charts", {0.f, 210.f}, {700.f, 280.f}, kClear);
    auto& circles = charts.addComponent<circleItem>();
    view.CircleItemView = &circles;
    // The last four parameters are references to the owners' fields and are assigned inside, so
    // one routine can fill either chart. The locals it captures by reference are fine because it
    // is called only within this function.
    const auto chart = [&](const char* name, const char* title, float x, engine::Ref<engine::Image>& wedge,
                           engine::Ref<engine::Text>& d, engine::Ref<engine::Text>& l, engine::Ref<engine::Text>& w) {
        engine::GameObject& holder = ui::box(charts, name, {x, 0.f}, {330.f, 270.f}, ui::kPopup);
        ui::label(holder, "Title", title, 28, {0.f, 110.f}, {300.f, 40.f});
        engine::GameObject& pie = ui::box(holder, "Pie", {-60.f, -20.f}, {160.f, 160.f}, kClear);
        engine::GameObject& wedgeTemplate = ui::box(pie, "WedgeTemplate", {0.f, 0.f}, {160.f, 160.f}, ui::kTextColour);
        auto* image = wedgeTemplate.getComponent<engine::Image>();
        // A filled image can be drawn in part, which a wedge needs to show its share of the
        // circle.
        image->setType(engine::Image::Type::Filled);
        image->setRaycastTarget(false);
        // Kept inactive so that the template itself is not drawn as a full disc or square over the
        // pie.
        wedgeTemplate.setActive(false);
        wedge = image;
        d = &ui::label(holder, "Draws", "D: 0", 26, {100.f, 30.f}, {120.f, 40.f});
        l = &ui::label(holder, "Losses", "L: 0", 26, {100.f, -20.f}, {120.f, 40.f});
        w = &ui::label(holder, "Wins", "W: 0", 26, {100.f, -70.f}, {120.f, 40.f});
    };
    // The three labels go in the order draws, losses, wins. They share one type, so a swapped pair
    // would still compile and show the counts under the wrong letters.
    chart("ChallengeChart", "Challenges", -175.f, circles.m_challengeWedgeTemplate, view.m_ChallengedrawsText,
          view.m_ChallengelossesText, view.m_ChallengewinssText);
    chart("TournamentChart", "Tournaments", 175.f, circles.m_tournamentWedgeTemplate, view.m_tournamentdrawsText,
          view.m_tournamentlossesText, view.m_tournamentwinsText);
    view.m_challengeColors = {{0.6f, 0.6f, 0.6f, 1.f}, {0.8f, 0.25f, 0.2f, 1.f}, {0.2f, 0.7f, 0.3f, 1.f}};
}

// Makes one bar of a row, a slider with its number beside it, and returns the references in the
// order in which ComparisonBar is initialised.
ComparisonBar bar(engine::GameObject& row, const std::string& name, float y, engine::Color colour) {
    engine::Slider& slider = ui::slider(row, name, {40.f, y}, {420.f, 18.f});
    // The slider only displays a value, so the player must not be able to drag it.
    slider.setInteractable(false);
    // Only the fill's image is coloured, which tells the two bars of a row apart and leaves the
    // rest of the slider as it was.
    engine::GameObject& fill = slider.fillRect()->gameObject();
    fill.getComponent<engine::Image>()->setColor(colour);
    engine::Text& number = ui::label(row, name + "Text", "0", 22, {300.f, y}, {110.f, 30.f});
    return {&slider, &number, &fill};
}

void buildBars(engine::GameObject& content, ProfileView& view) {
    struct Entry {
        Statistic statistic;
        const char* name;
        const char* caption;
    };
    // A row's place comes from its enumerator, not from its position in this list, so the entries
    // may be reordered. None may be left out: the array has a fixed size, and a missing entry
    // would leave a zeroed one at the end with null names. The names differ even where captions
    // repeat, because they name the objects.
    constexpr std::array<Entry, kStatisticCount> entries{{
        {Statistic::Matches, "Matches", "Matches"},
        {Statistic::Runs, "Runs", "Runs"},
        {Statistic::BattingAvg, "BattingAvg", "Average"},
        {Statistic::HighScore, "HighScore", "High score"},
        {Statistic::NotOuts, "NotOuts", "Not outs"},
        {Statistic::StrikeRate, "StrikeRate", "Strike rate"},
        {Statistic::BowlingMatches, "BowlingMatches", "Matches"},
        {Statistic::Wickets, "Wickets", "Wickets"},
        {Statistic::BowlingAvg, "BowlingAvg", "Average"},
        {Statistic::Economy, "Economy", "Economy"},
    }};
    engine::GameObject& batting = ui::box(content, "BattingStats", {0.f, -150.f}, {700.f, 400.f}, ui::kPopup);
    ui::label(batting, "Title", "Batting", 30, {0.f, 180.f}, {300.f, 40.f});
    engine::GameObject& bowling = ui::box(content, "BowlingStats", {0.f, -480.f}, {700.f, 250.f}, ui::kPopup);
    ui::label(bowling, "Title", "Bowling", 30, {0.f, 105.f}, {300.f, 40.f});
    for (const auto& entry : entries) {
        const int index = static_cast<int>(entry.statistic);
        const bool bat = index < kBattingCount;
        // Bowling rows count from 0 again. HighScore has index 3 and sits in batting row 3 at 130
        // - 156 = -26; Wickets has index 7 and sits in bowling row 1 at 60 - 52 = 8.
        const int row = bat ? index : index - kBattingCount;
        engine::GameObject& group = bat ? batting : bowling;
        const float top = bat ? 130.f : 60.f;
        engine::GameObject& holder = ui::box(group, entry.name, {0.f, top - 52.f * static_cast<float>(row)},
                                             {680.f, 50.f}, kClear);
        ui::label(holder, "Caption", entry.caption, 22, {-260.f, 0.f}, {150.f, 40.f});
        // The array is indexed by the enumerator's value, so code that reads m_bars has to use the
        // same index.
        StatisticBars& bars = view.m_bars[static_cast<std::size_t>(index)];
        // The bars are 18 high and their positions 22 apart, which leaves a gap of 4 between the
        // highest value above and the player's below.
        bars.highest = bar(holder, std::string("Highest") + entry.name, 11.f, {0.9f, 0.7f, 0.2f, 1.f});
        bars.player = bar(holder, std::string("Player") + entry.name, -11.f, ui::kButton);
    }
}

}  // namespace

engine::GameObject& buildProfileModule(engine::GameObject* parent) {
    // Lives until the function returns and so spans the whole build. The bootstrap and the view
    // are added long before the view's references are filled in, so neither should wake halfway.
    engine::DeferredWake wakeWhenBuilt(engine::Runtime::current());
    engine::GameObject& root = engine::GameObject::create("ProfileBootStrap", parent);
    root.addComponent<ProfileBootStrap>();
    engine::GameObject& canvas = ui::canvasRoot("ProfileCanvas", &root, 10);
    const ui::ScreenLayers layers = ui::screenLayers(canvas, "ProfileScreen");
    engine::GameObject& object = layers.holder;
    engine::GameObject& body = layers.body;
    engine::GameObject& content = ui::box(body, "Content", {0.f, 0.f}, {720.f, 1280.f}, kClear);
    // The view goes on the holder, not on the body it shows and hides, so its own object stays
    // active while the screen is hidden.
    auto& view = object.addComponent<ProfileView>();
    view.m_mainPanel = &body;
    view.ProfileScrollContainer = &content;
    buildHeader(content, view);
    buildCharts(content, view);
    buildBars(content, view);
    // The level panel and the top bar hang on the body, beside the content, so they are not part
    // of what the view treats as its scroll container.
    buildLevelPanel(body, view);
    view.m_homeButton = &ui::screenHeader(body, "Player statistics").home;
    // Comes after all sections are built; showing the body again is left to the mediator's OnShow
    // calls.
    body.setActive(false);
    return root;
}

}  // namespace com::tarnwickgames::profile::v2
