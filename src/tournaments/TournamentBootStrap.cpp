/*
 * Builds the tournament screen in code and starts it. buildTournamentModule() makes the root and
 * the canvas, then the helpers add cards, popups and the create form, storing the widgets in the
 * fields of the view or popup that uses them. Order matters: the form copies the private tab's
 * button, and the time picker finds the input fields by name, so both must exist first. Waking is
 * held back while the tree grows; awake() then sets the context and wakes the views, whose fields
 * are filled by that time. List rows are built once, as hidden templates for the recycling lists.
 */
#include "tournaments/TournamentBootStrap.h"

#include <string>

#include "CustomLayout/RecyclingListBuilder.h"
#include "common/ShellWidgets.h"
#include "engine/Button.h"
#include "engine/Dropdown.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "ioc/Context.h"
#include "log/Log.h"
#include "tournaments/CreateTournamentView.h"
#include "tournaments/DateTimePicker.h"
#include "tournaments/EntryFeeItem.h"
#include "tournaments/TournamentContext.h"
#include "tournaments/TournamentView.h"
#include "tournaments/TournmentCreationView.h"

namespace com::tarnwickgames::tournaments::v2 {

namespace ui = common::shellui;

// The module's context is set before a view wakes, so it is in place for whatever the views do in
// wake(). The list screen wakes before the create form. A missing root context is logged, and the
// rest still runs.
void TournamentBootStrap::awake() {
    if (ioc::Context::first() == nullptr) logging::error("TournamentBootStrap woke before the root context");
    setContext(ioc::makeContext<TournamentContext>(this));
    for (auto* view : gameObject().getComponentsInChildren<TournamentView>(true)) view->wake();
    for (auto* view : gameObject().getComponentsInChildren<CreateTournamentView>(true)) view->wake();
}

namespace {

// Alpha 0: a box of this colour takes up its place in the layout without being seen. Template
// holders, groups and fresh pictures use it.
constexpr engine::Color kClear{0.f, 0.f, 0.f, 0.f};
constexpr engine::Color kCard{0.22f, 0.26f, 0.32f, 1.f};
// Shared by the card, the template row and the grid's cell size. These have to agree, or the cards
// no longer fit the space the grid gives them.
constexpr float kCardHeight = 300.f;
constexpr engine::Color kInk{0.12f, 0.12f, 0.14f, 1.f};
constexpr engine::Color kStrip{0.06f, 0.06f, 0.08f, 1.f};
constexpr engine::Color kField{0.26f, 0.33f, 0.44f, 1.f};
constexpr engine::Color kHighlight{0.95f, 0.78f, 0.2f, 1.f};
constexpr engine::Color kScreen{0.05f, 0.08f, 0.12f, 1.f};

// Makes a picture that starts invisible, since its colour has alpha 0; whoever gives it a sprite
// must also give it a visible colour. It is no raycast target, so it does not take taps meant for
// a button in the same place.
engine::Image* image(engine::GameObject& parent, const std::string& name, engine::Vec2 at, engine::Vec2 size) {
    auto* img = ui::box(parent, name, at, size, kClear).getComponent<engine::Image>();
    img->setRaycastTarget(false);
    return img;
}

// The caption label fills the whole box and starts empty; the dropdown gets a reference to it and
// so has a text to show its choice in.
engine::Dropdown& dropdown(engine::GameObject& parent, const std::string& name, engine::Vec2 at, engine::Vec2 size) {
    engine::GameObject& holder = ui::box(parent, name, at, size, kField);
    auto& list = holder.addComponent<engine::Dropdown>();
    list.setCaptionText(&ui::label(holder, "Label", "", 24, {0.f, 0.f}, size));
    return list;
}

// A button whose caption is `fontSize` high, for the small buttons of cards and rows.
engine::Button& smallButton(engine::GameObject& parent, const std::string& name, const std::string& caption,
                            engine::Vec2 at, engine::Vec2 size, int fontSize) {
    engine::Button& b = ui::button(parent, name, caption, at, size);
    // Depends on ui::button() keeping its caption in a child called "Text". buildCard() finds the
    // claim and result captions by the same name, so a rename there has to be followed in all
    // three places.
    b.gameObject().findChild("Text")->getComponent<engine::Text>()->setFontSize(fontSize);
    return b;
}

// One tournament card: a gold or silver band with the type icon and the name, the players and the
// rule or code, the fee, the state line on a dark strip, then the action buttons side by side.
TournamentRowItemView& buildCard(engine::GameObject& row, int column) {
    // Knows two places: column 0 is centred at -175, any other at 175. With a width of 340 the
    // cards span -345 to -5 and 5 to 345, which leaves a gap of 10 inside the 700 wide row. A
    // third column would land on the second.
    engine::GameObject& card = ui::box(row, "Card" + std::to_string(column), {column == 0 ? -175.f : 175.f, 0.f},
                                       {340.f, kCardHeight}, kCard);
    auto& view = card.addComponent<TournamentRowItemView>();
    // Heights count from the card's centre, so the top edge is at 150. The band, centred at 120
    // and 60 high, covers 90 to 150 and so closes flush with the top.
    view.m_tournamentTypeBG = image(card, "TypeBand", {0.f, 120.f}, {340.f, 60.f});
    view.m_tournamentTypeIcon = image(card, "TypeIcon", {-138.f, 120.f}, {44.f, 44.f});
    engine::Text& name = ui::label(card, "Name", "", 24, {26.f, 120.f}, {270.f, 40.f});
    name.setColor(kInk);
    view.m_tournamentNameText = &name;
    view.m_tournamentPlayersJoinedText = &ui::label(card, "Players", "", 20, {-82.f, 68.f}, {150.f, 34.f});
    view.m_tournamentTextBox1 = image(card, "TextBox1", {82.f, 68.f}, {164.f, 36.f});
    // Texts on the gold and silver boxes are dark, so they read on both.
    view.m_tournamentRuleHeaderText = &ui::label(card, "RuleHeader", "", 18, {32.f, 68.f}, {60.f, 34.f});
    view.m_tournamentRuleText = &ui::label(card, "Rule", "", 18, {112.f, 68.f}, {100.f, 34.f});
    view.m_tournamentRuleHeaderText->setColor(kInk);
    view.m_tournamentRuleText->setColor(kInk);
    view.m_tournamentTextBox2 = image(card, "TextBox2", {0.f, 24.f}, {300.f, 36.f});
    view.m_joinTypeImage = image(card, "FeeIcon", {-120.f, 24.f}, {30.f, 30.f});
    view.m_tournamentJoinValueText = &ui::label(card, "Fee", "", 22, {10.f, 24.f}, {200.f, 34.f});
    view.m_tournamentJoinValueText->setColor(kInk);
    ui::box(card, "StateStrip", {0.f, -20.f}, {332.f, 40.f}, kStrip).getComponent<engine::Image>()->setRaycastTarget(false);
    view.m_tournamentRegTimeText = &ui::label(card, "State", "", 16, {0.f, -20.f}, {328.f, 40.f});
    const engine::Vec2 left{-84.f, -72.f}, right{84.f, -72.f}, wide{156.f, 52.f};
    // Join, Play, Claim and Result share the left place, so two of them active at once would lie
    // on top of each other. The right place belongs to the leaderboard button alone.
    view.m_joinBtn = &smallButton(card, "JoinButton", "JOIN", left, wide, 24);
    view.m_playBtn = &smallButton(card, "PlayButton", "PLAY", left, wide, 24);
    engine::Button& claim = smallButton(card, "ClaimButton", "CLAIM", left, wide, 20);
    view.m_claimBtn = &claim;
    engine::Text& claimCaption = *claim.gameObject().findChild("Text")->getComponent<engine::Text>();
    // The claim button carries two lines. Its caption is moved up by 9 and cut to 28 high, which
    // makes room for the value text centred at -13 within the same 52 high button.
    claimCaption.gameObject().rectTransform()->setAnchoredPosition({0.f, 9.f});
    claimCaption.gameObject().rectTransform()->setSizeDelta({150.f, 28.f});
    view.m_tournamentClaimText = &claimCaption;
    view.m_tournamentCalimValueText = &ui::label(claim.gameObject(), "ClaimValue", "", 16, {0.f, -13.f}, {150.f, 22.f});
    engine::Button& result = smallButton(card, "ResultButton", "RESULT", left, wide, 22);
    view.m_resultBtn = &result;
    view.m_tournamentResultText = result.gameObject().findChild("Text")->getComponent<engine::Text>();
    view.m_leaderboardBtn = &smallButton(card, "LeaderboardButton", "BOARD", right, wide, 24);
    view.m_helpBtn = &smallButton(card, "HelpButton", "HELP", {0.f, -124.f}, {156.f, 44.f}, 22);
    // Comes last, when the references above are set, so that Reset() finds the card complete.
    view.Reset();
    return view;
}

// The popup component sits on a stretched holder that stays active, while the two panels under it
// start hidden. Both panels have the same place and size, so they are meant to be seen one at a
// time.
void buildJoinPopup(engine::GameObject& body, TournamentView& view) {
    engine::GameObject& holder = ui::stretchToParent(body, "JoinPopup");
    auto& popup = holder.addComponent<TournamentJoinPopup>();
    engine::GameObject& level = ui::box(holder, "CardLevelPanel", {0.f, 0.f}, {600.f, 360.f}, ui::kPopup);
    popup.m_cardLevelInfoText = &ui::label(level, "Info", "", 26, {0.f, 60.f}, {560.f, 160.f});
    popup.m_continueButton = &ui::button(level, "ContinueButton", "Continue", {-110.f, -120.f}, {200.f, 70.f});
    popup.m_joinCloseButton = &ui::button(level, "CloseButton", "Close", {110.f, -120.f}, {200.f, 70.f});
    popup.m_cardLevelPanel = &level;
    level.setActive(false);
    engine::GameObject& pw = ui::box(holder, "PasswordPanel", {0.f, 0.f}, {600.f, 360.f}, ui::kPopup);
    ui::label(pw, "Title", "Enter the tournament password", 28, {0.f, 120.f}, {560.f, 50.f});
    popup.m_passwordText = &ui::inputField(pw, "PasswordInput", "Password", {0.f, 20.f}, {460.f, 70.f}, 28, true);
    popup.m_joinButton = &ui::button(pw, "JoinButton", "Join", {-110.f, -120.f}, {200.f, 70.f});
    popup.m_pswdCloseButton = &ui::button(pw, "CloseButton", "Close", {110.f, -120.f}, {200.f, 70.f});
    popup.m_tournamentPasswordJoinPanel = &pw;
    pw.setActive(false);
    view.m_joinPopup = &popup;
}

// Builds the rules panel for two users: the help popup, which places it 180 above its centre, and
// the screen, which centres it. The panel is left active here, so hiding it is up to the caller.
TournamentJoinRulesPopup& buildRulesList(engine::GameObject& parent, const std::string& name, float y) {
    engine::GameObject& holder = ui::stretchToParent(parent, name);
    auto& popup = holder.addComponent<TournamentJoinRulesPopup>();
    engine::GameObject& panel = ui::box(holder, "Panel", {0.f, y}, {620.f, 420.f}, ui::kPopup);
    popup.m_listRoot = &ui::stretchToParent(panel, "List");
    popup.m_closeButton = &ui::button(panel, "CloseButton", "Close", {0.f, -170.f}, {200.f, 60.f});
    popup.m_panel = &panel;
    return popup;
}

void buildHelpPopup(engine::GameObject& body, TournamentView& view) {
    engine::GameObject& holder = ui::stretchToParent(body, "HelpPopup");
    auto& popup = holder.addComponent<TournamentHelpPopup>();
    engine::GameObject& panel = ui::box(holder, "Panel", {0.f, 0.f}, {680.f, 1100.f}, ui::kPopup);
    popup.m_headerText = &ui::label(panel, "Header", "", 32, {0.f, 500.f}, {640.f, 50.f});
    popup.m_titleText = &ui::label(panel, "Title", "", 26, {0.f, 450.f}, {640.f, 40.f});
    popup.m_closeButton = &ui::button(panel, "CloseButton", "Close", {0.f, -490.f}, {200.f, 60.f});
    // Needs no hiding of its own: it is a child of the help panel, which is switched off below and
    // takes its children with it.
    auto& rules = buildRulesList(panel, "Rules", 180.f);
    popup.m_rulesPopup = &rules;
    popup.m_rewardsContainer = &ui::box(panel, "Rewards", {0.f, -150.f}, {600.f, 300.f}, kClear);
    popup.m_panel = &panel;
    panel.setActive(false);
    view.m_helpPopup = &popup;
}

// Used for the row, its holder and the list's cell size, so that a cloned row fills its cell
// exactly.
constexpr float kBoardRowHeight = 74.f;

// One board row, the template the popup's list clones.
TournamentLeaderBoardItemView& buildBoardRow(engine::GameObject& holder) {
    engine::GameObject& row = ui::box(holder, "Row", {0.f, 0.f}, {700.f, kBoardRowHeight}, kCard);
    auto& item = row.addComponent<TournamentLeaderBoardItemView>();
    item.m_rankersBGSprite = image(row, "RankBackground", {0.f, 0.f}, {700.f, kBoardRowHeight});
    item.m_rankSprite = image(row, "RankBadge", {-320.f, 0.f}, {40.f, 40.f});
    item.m_rankText = &ui::label(row, "Rank", "", 24, {-320.f, 0.f}, {50.f, 40.f});
    item.m_icon = image(row, "Icon", {-260.f, 0.f}, {50.f, 50.f});
    // The button lies over the icon with the same place and size, and its own image is made clear
    // so that the icon shows through. The icon is no raycast target, which leaves the taps to the
    // button. The name button below works the same way over the name text.
    item.m_iconBtn = &ui::button(row, "IconButton", "", {-260.f, 0.f}, {50.f, 50.f});
    item.m_iconBtn->gameObject().getComponent<engine::Image>()->setColor(kClear);
    item.m_nameText = &ui::label(row, "Name", "", 22, {-150.f, 0.f}, {170.f, 40.f});
    item.m_nameBtn = &ui::button(row, "NameButton", "", {-150.f, 0.f}, {170.f, 60.f});
    item.m_nameBtn->gameObject().getComponent<engine::Image>()->setColor(kClear);
    item.m_playerRankSprite = image(row, "OwnMark", {330.f, 0.f}, {20.f, 60.f});
    // Column i is centred at 10 + 70 * i, so the five stand at 10, 80, 150, 220 and 290, each 70
    // wide and touching the next. The header and the player bar use the same formula in parents of
    // the same width; change all three together or the figures leave their headings.
    for (int i = 0; i < 5; ++i) {
        item.m_columns.emplace_back(&ui::label(row, "Column" + std::to_string(i), "", 20,
                                               {10.f + 70.f * static_cast<float>(i), 0.f}, {70.f, 40.f}));
    }
    // Two action panels lie over the columns: this one with Remove and Profile, the other with
    // Profile only. Both start hidden so that a fresh row shows its figures.
    engine::GameObject& mine = ui::box(row, "CreatorActions", {150.f, 0.f}, {360.f, 70.f}, ui::kPopup);
    item.m_removeBtn = &ui::button(mine, "RemoveButton", "Remove", {-90.f, 0.f}, {160.f, 56.f});
    item.m_privateProfileBtn = &ui::button(mine, "ProfileButton", "Profile", {90.f, 0.f}, {160.f, 56.f});
    item.m_viewprivatePanel = &mine;
    mine.setActive(false);
    engine::GameObject& other = ui::box(row, "Actions", {150.f, 0.f}, {200.f, 70.f}, ui::kPopup);
    item.m_publicProfileBtn = &ui::button(other, "ProfileButton", "Profile", {0.f, 0.f}, {160.f, 56.f});
    item.m_viewpublicPanel = &other;
    other.setActive(false);
    return item;
}

void buildLeaderboardPopup(engine::GameObject& body, TournamentView& view) {
    engine::GameObject& holder = ui::stretchToParent(body, "LeaderboardPopup");
    auto& popup = holder.addComponent<TournamentLeaderBoardPopup>();
    // Stretched over the whole parent in the opaque screen colour, so the tournament list does not
    // show through while the board is open. The holder stays active and only this panel is
    // switched off.
    engine::GameObject& panel = ui::panel(holder, "Panel", {0.f, 0.f}, {1.f, 1.f}, kScreen);
    popup.m_titleText = &ui::label(panel, "Title", "", 30, {0.f, 560.f}, {600.f, 50.f});
    popup.m_backButton = &ui::button(panel, "BackButton", "Back", {-260.f, 600.f}, {160.f, 60.f});
    popup.m_dropdown = &dropdown(panel, "BoardDropdown", {0.f, 490.f}, {360.f, 60.f});
    popup.m_shareButton = &ui::button(panel, "ShareButton", "Share", {240.f, 490.f}, {160.f, 60.f});
    engine::GameObject& header = ui::box(panel, "Header", {0.f, 420.f}, {700.f, 50.f}, ui::kPopup);
    for (int i = 0; i < 5; ++i) {
        popup.m_headerTexts.emplace_back(&ui::label(header, "Column" + std::to_string(i), "", 20,
                                                    {10.f + 70.f * static_cast<float>(i), 0.f}, {70.f, 40.f}));
    }
    // The holder is switched off, not the row. The row's own active flag stays set, so a clone
    // placed under an active parent is visible without further steps.
    engine::GameObject& rowHolder = ui::box(panel, "RowTemplateHolder", {0.f, 0.f}, {700.f, kBoardRowHeight}, kClear);
    TournamentLeaderBoardItemView& row = buildBoardRow(rowHolder);
    rowHolder.setActive(false);
    CustomLayout::LayoutSettings settings;
    // A row takes 74 + 6 = 80 of the list's length, so the 760 high window spans about nine and a
    // half rows, apart from any padding.
    settings.defaultCellSize = kBoardRowHeight;
    settings.spacing = 6.f;
    popup.m_list = &CustomLayout::buildRecyclingList<CustomLayout::CustomVerticalLayout>(
        panel, "Rows", {700.f, 760.f}, row.gameObject(), settings);
    // Stands outside the list, so it stays put while the rows scroll. It repeats the rows' height
    // and the places of rank, icon, name and columns, so the line reads like one more row.
    engine::GameObject& bar = ui::box(panel, "PlayerBar", {0.f, -420.f}, {700.f, 74.f}, ui::kButton);
    popup.m_playerBarRank = &ui::label(bar, "Rank", "", 24, {-320.f, 0.f}, {50.f, 40.f});
    popup.m_playerBarIcon = image(bar, "Icon", {-260.f, 0.f}, {50.f, 50.f});
    popup.m_playerBarName = &ui::label(bar, "Name", "", 22, {-150.f, 0.f}, {170.f, 40.f});
    for (int i = 0; i < 5; ++i) {
        popup.m_playerBarColumns.emplace_back(&ui::label(bar, "Column" + std::to_string(i), "", 20,
                                                         {10.f + 70.f * static_cast<float>(i), 0.f}, {70.f, 40.f}));
    }
    popup.m_playerBar = &bar;
    bar.setActive(false);
    // The question and the result are separate panels, both hidden at first, so the answer to a
    // removal can be shown after the question has closed.
    engine::GameObject& confirm = ui::box(panel, "RemoveConfirmation", {0.f, 0.f}, {560.f, 300.f}, ui::kPopup);
    ui::label(confirm, "Message", "Remove this player from the tournament?", 26, {0.f, 60.f}, {520.f, 80.f});
    popup.m_yesButton = &ui::button(confirm, "YesButton", "Yes", {-110.f, -80.f}, {180.f, 64.f});
    popup.m_noButton = &ui::button(confirm, "NoButton", "No", {110.f, -80.f}, {180.f, 64.f});
    popup.m_confirmationpoup = &confirm;
    confirm.setActive(false);
    engine::GameObject& result = ui::box(panel, "RemoveResult", {0.f, -200.f}, {560.f, 120.f}, ui::kPopup);
    popup.m_removerequestresponseText = &ui::label(result, "Text", "", 26, {0.f, 0.f}, {520.f, 100.f});
    popup.m_removerequestpopup = &result;
    result.setActive(false);
    popup.m_panel = &panel;
    panel.setActive(false);
    view.m_leaderBoardPopup = &popup;
}

// The date and time picker of the form, placed by the form's TournmentCreationView.
void buildTimePicker(engine::GameObject& body, engine::GameObject& holder) {
    // The placer goes on the form's holder, which stays active when the form's body is hidden. The
    // fields, the buttons and the calendar are all children of the body.
    auto& placer = holder.addComponent<TournmentCreationView>();
    // The fields are found by the names buildForm() gave them, and the result is used unchecked.
    // Both must therefore exist before this function runs, and a renamed field has to be renamed
    // here too.
    placer.m_startTimeField = body.findChild("StartTimeInput")->getComponent<engine::InputField>();
    placer.m_endTimeField = body.findChild("EndTimeInput")->getComponent<engine::InputField>();
    // The button spans 260 to 350. The time fields end at 250, so it stands 10 to their right and
    // at the same height.
    placer.m_startTimeButton = &ui::button(body, "StartTimeButton", "Pick", {305.f, 380.f}, {90.f, 64.f});
    placer.m_endTimeButton = &ui::button(body, "EndTimeButton", "Pick", {305.f, 300.f}, {90.f, 64.f});
    engine::GameObject& calendar = ui::box(body, "TimePicker", {0.f, 0.f}, {560.f, 460.f}, ui::kPopup);
    auto& picker = calendar.addComponent<DateTimePicker>();
    ui::label(calendar, "Title", "Choose the date and time", 26, {0.f, 190.f}, {520.f, 40.f});
    picker.m_valueText = &ui::label(calendar, "Value", "", 34, {0.f, 135.f}, {520.f, 50.f});
    // Builds one line of the picker and hands its two buttons back through the references. `name`
    // makes the object names and `caption` is what the player reads: the minute line has
    // "MinuteDown" and "MinuteUp" beside the text "5 minutes".
    const auto stepper = [&](const char* name, const char* caption, float y, engine::Ref<engine::Button>& down,
                             engine::Ref<engine::Button>& up) {
        ui::label(calendar, std::string(name) + "Label", caption, 26, {-150.f, y}, {180.f, 44.f});
        down = &ui::button(calendar, std::string(name) + "Down", "-", {60.f, y}, {100.f, 64.f});
        up = &ui::button(calendar, std::string(name) + "Up", "+", {190.f, y}, {100.f, 64.f});
    };
    stepper("Day", "Day", 60.f, picker.m_dayDown, picker.m_dayUp);
    stepper("Hour", "Hour", -15.f, picker.m_hourDown, picker.m_hourUp);
    stepper("Minute", "5 minutes", -90.f, picker.m_minuteDown, picker.m_minuteUp);
    picker.m_okButton = &ui::button(calendar, "OkButton", "OK", {-110.f, -180.f}, {200.f, 70.f});
    picker.m_cancelButton = &ui::button(calendar, "CancelButton", "Cancel", {110.f, -180.f}, {200.f, 70.f});
    // Hidden only after it is complete; the placer then gets both the panel and the picker on it.
    calendar.setActive(false);
    placer.m_starttimeCalender = &calendar;
    placer.m_picker = &picker;
}

// Fills the form's own view and also hands some widgets to the list screen's view. It must run
// after the screen's tabs are built, because it reads one of their buttons at the end.
void buildForm(engine::GameObject& canvas, TournamentView& screen) {
    engine::GameObject& holder = ui::stretchToParent(canvas, "CreateTournamentForm");
    auto& view = holder.addComponent<CreateTournamentView>();
    engine::GameObject& body = ui::panel(holder, "Body", {0.f, 0.f}, {1.f, 1.f}, kScreen);
    view.m_mainPanel = &body;
    ui::label(body, "Title", "Create a tournament", 30, {0.f, 580.f}, {360.f, 60.f});
    ui::label(body, "CrickCoinsLabel", "CrickCoins", 20, {270.f, 604.f}, {150.f, 28.f});
    view.m_coinText = &ui::label(body, "CrickCoins", "0", 26, {270.f, 570.f}, {150.f, 40.f});
    view.m_homeButton = &ui::button(body, "BackButton", "Back", {-270.f, 580.f}, {150.f, 60.f});
    // One button, two views: the form and the list screen both hold the Back button, so a listener
    // added by either one acts on the same press.
    screen.m_createTournamentBackButton = view.m_homeButton;
    // One labelled input line. The hint serves twice, as the label on the left and as the text
    // inside the field. The label ends at -120 and the field runs from -110 to 330. Rows are set
    // 80 apart, which leaves 16 between fields 64 high.
    const auto field = [&](const char* name, const char* hint, float y) {
        ui::label(body, std::string(name) + "Label", hint, 24, {-230.f, y}, {220.f, 40.f});
        return &ui::inputField(body, name, hint, {110.f, y}, {440.f, 64.f}, 26);
    };
    view.m_nameText = field("NameInput", "Name", 460.f);
    // Like `field`, but 80 narrower: centred at 70 and 360 wide, it keeps the left edge at -110
    // and ends at 250, leaving room for the Pick button.
    const auto timeField = [&](const char* name, const char* hint, float y) {
        ui::label(body, std::string(name) + "Label", hint, 24, {-230.f, y}, {220.f, 40.f});
        return &ui::inputField(body, name, hint, {70.f, y}, {360.f, 64.f}, 26);
    };
    view.m_startTimeText = timeField("StartTimeInput", "Start time", 380.f);
    view.m_endTimeText = timeField("EndTimeInput", "End time", 300.f);
    view.m_maxPlayersText = field("MaxPlayersInput", "Max. players", 220.f);
    view.m_feeText = field("FeeInput", "Entry fee", 140.f);
    view.m_typeDropdown = &dropdown(body, "TypeDropdown", {-150.f, 50.f}, {260.f, 60.f});
    view.m_typeText = &ui::label(body, "TypeCaption", "", 24, {-150.f, 0.f}, {260.f, 36.f});
    view.m_rewardDropdown = &dropdown(body, "RewardDropdown", {150.f, 50.f}, {260.f, 60.f});
    view.m_rewardText = &ui::label(body, "RewardCaption", "", 24, {150.f, 0.f}, {260.f, 36.f});
    // The password line has a parent of its own, so label and field can be shown or hidden in one
    // step. The group is centred at x 0, which is why the offsets inside it match those of the
    // other lines.
    engine::GameObject& pw = ui::box(body, "PasswordGroup", {0.f, -80.f}, {660.f, 80.f}, kClear);
    view.m_passwordText = &ui::inputField(pw, "PasswordInput", "Password", {110.f, 0.f}, {440.f, 64.f}, 26);
    ui::label(pw, "Label", "Password", 24, {-230.f, 0.f}, {220.f, 40.f});
    view.m_passwordGroup = &pw;
    view.m_typeInfoButton = &ui::button(body, "TypeInfoButton", "?", {-310.f, 50.f}, {50.f, 50.f});
    view.m_rewardInfoButton = &ui::button(body, "RewardInfoButton", "?", {310.f, 50.f}, {50.f, 50.f});
    view.m_feeInfoButton = &ui::button(body, "FeeInfoButton", "?", {-330.f, 140.f}, {40.f, 50.f});
    view.m_createButton = &ui::button(body, "CreateButton", "Create", {0.f, -200.f}, {260.f, 80.f});
    engine::GameObject& message = ui::box(body, "MessagePanel", {0.f, -300.f}, {660.f, 90.f}, ui::kPopup);
    view.m_validinfoText = &ui::label(message, "Text", "", 24, {0.f, 0.f}, {640.f, 80.f});
    view.m_validinfoPanel = &message;
    message.setActive(false);
    // Makes an empty info panel with its Close button, already hidden. The caller adds the texts
    // afterwards, which works just as well on an inactive panel.
    const auto info = [&](const char* name, engine::Ref<engine::Button>& close) -> engine::GameObject& {
        engine::GameObject& panel = ui::box(body, name, {0.f, 0.f}, {620.f, 600.f}, ui::kPopup);
        close = &ui::button(panel, "CloseButton", "Close", {0.f, -250.f}, {200.f, 60.f});
        panel.setActive(false);
        return panel;
    };
    engine::GameObject& typeInfo = info("TypeInfoPanel", view.m_typeCloseButton);
    view.m_publicText = &ui::label(typeInfo, "Public", "", 24, {0.f, 120.f}, {580.f, 120.f});
    view.m_privateText = &ui::label(typeInfo, "Private", "", 24, {0.f, -20.f}, {580.f, 120.f});
    view.m_typeInfoPanel = &typeInfo;
    engine::GameObject& rewardInfo = info("RewardInfoPanel", view.m_rewardCloseButton);
    view.m_rewardHeaderText = &ui::label(rewardInfo, "Header", "", 26, {0.f, 220.f}, {580.f, 50.f});
    view.m_percentageText = &ui::label(rewardInfo, "Percentage", "", 24, {0.f, 100.f}, {580.f, 120.f});
    view.m_toppersText = &ui::label(rewardInfo, "Toppers", "", 24, {0.f, -40.f}, {580.f, 120.f});
    view.m_rewardInfoPanel = &rewardInfo;
    engine::GameObject& feeInfo = info("FeeInfoPanel", view.m_feeCloseButton);
    engine::GameObject& feeHolder = ui::box(feeInfo, "RuleTemplateHolder", {0.f, 0.f}, {500.f, 52.f}, kClear);
    // The rule's label is itself the list cell. EntryFeeItem looks for its rule text on its own
    // object, so the component has to be added to the label and not to a box around it.
    engine::Text& rule = ui::label(feeHolder, "FeeRule", "", 22, {0.f, 0.f}, {500.f, 52.f});
    rule.setAlignment(engine::Text::Alignment::Left);
    auto& feeRow = rule.gameObject().addComponent<EntryFeeItem>();
    // The number hangs outside the cell: centred at -285 and 60 wide it runs from -315 to -255,
    // while the 500 wide cell begins at -250.
    feeRow.numbertext = &ui::label(rule.gameObject(), "Number", "", 22, {-285.f, 0.f}, {60.f, 44.f});
    feeHolder.setActive(false);
    CustomLayout::LayoutSettings rules;
    rules.defaultCellSize = 52.f;
    rules.spacing = 4.f;
    // The 70 on the left makes room for the numbers, which reach 65 beyond the cell's edge. With
    // 10 on the other side, 580 - 70 - 10 = 500 is left, just the width of a cell.
    rules.contentPadding = {70, 10, 10, 10};
    view.m_feeList = &CustomLayout::buildRecyclingList<CustomLayout::CustomVerticalLayout>(
        feeInfo, "List", {580.f, 440.f}, rule.gameObject(), rules);
    // Raised by 40, the 440 high list ends at -180 and so keeps clear of the Close button, whose
    // top is at -220.
    view.m_feeList->gameObject().rectTransform()->setAnchoredPosition({0.f, 40.f});
    view.m_feeInfoPanel = &feeInfo;
    engine::GameObject& code = ui::box(body, "CodePanel", {0.f, 0.f}, {600.f, 360.f}, ui::kPopup);
    view.m_codeText = &ui::label(code, "Code", "", 32, {0.f, 80.f}, {560.f, 60.f});
    view.m_shareButton = &ui::button(code, "ShareButton", "Share", {-110.f, -100.f}, {200.f, 70.f});
    view.m_closeButton = &ui::button(code, "CloseButton", "Close", {110.f, -100.f}, {200.f, 70.f});
    // Shared like the Back button: closing the code panel is a press that both views can listen
    // to.
    screen.m_createTournamentsharepoupcloseButton = view.m_closeButton;
    view.m_codePanel = &code;
    code.setActive(false);
    // Has to follow the time fields above, which it finds in the body by name.
    buildTimePicker(body, holder);
    // Copies the reference as it is now. Were the tabs built later, the form would keep an empty
    // one.
    view.m_privateTabButton = screen.m_privateBtn;
    body.setActive(false);
}

}  // namespace

engine::GameObject& buildTournamentModule(engine::GameObject* parent) {
    // Held until the function returns. The bootstrap component is added to the root before there
    // are any views, and its awake() searches the children for them; waking at once, it would find
    // none and leave the views unwoken.
    engine::DeferredWake wakeWhenBuilt(engine::Runtime::current());
    engine::GameObject& root = engine::GameObject::create("TournamentBootStrap", parent);
    root.addComponent<TournamentBootStrap>();
    engine::GameObject& canvas = ui::canvasRoot("TournamentCanvas", &root, 10);
    const ui::ScreenLayers layers = ui::screenLayers(canvas, "TournamentScreen");
    engine::GameObject& object = layers.holder;
    engine::GameObject& body = layers.body;
    // The screen hides the hub beneath it.
    body.getComponent<engine::Image>()->setColor(kScreen);
    // The view sits on the holder and not on the body, so it stays active while the body is hidden
    // and can show it again.
    auto& view = object.addComponent<TournamentView>();
    view.m_mainPanel = &body;
    view.m_homeButton = &ui::button(body, "HomeButton", "Back", {-270.f, 600.f}, {150.f, 60.f});
    view.m_Tournamentheadertext = &ui::label(body, "Header", "CHOOSE TOURNAMENT", 28, {0.f, 600.f}, {360.f, 50.f});
    ui::label(body, "CoinsLabel", "Coins", 22, {270.f, 620.f}, {150.f, 30.f});
    view.m_playerCoinsText = &ui::label(body, "Coins", "0", 28, {270.f, 585.f}, {150.f, 40.f});
    // Makes one tab and fills the two references passed in. Tabs are 220 wide and 230 apart, which
    // leaves 10 between them.
    const auto tab = [&](const char* name, const char* caption, float x, engine::Ref<engine::Button>& button,
                         engine::Ref<engine::GameObject>& highlight) {
        engine::Button& b = ui::button(body, name, caption, {x, 520.f}, {220.f, 70.f});
        button = &b;
        // The marker is 8 high and centred 40 below the tab's centre, so it runs from -36 to -44,
        // just under the tab's lower edge at -35. All three start hidden; none is marked until a
        // tab is chosen.
        engine::GameObject& h = ui::box(b.gameObject(), "Highlight", {0.f, -40.f}, {200.f, 8.f}, kHighlight);
        h.getComponent<engine::Image>()->setRaycastTarget(false);
        h.setActive(false);
        highlight = &h;
    };
    tab("RegularTab", "Regular", -230.f, view.m_regularBtn, view.m_regularHighletImage);
    tab("PrivateTab", "Private", 0.f, view.m_privateBtn, view.m_privateHighletImage);
    tab("FinishedTab", "Finished", 230.f, view.m_finishedBtn, view.m_finishedHighletImage);
    view.m_tournamentNameText = &ui::inputField(body, "CodeInput", "Tournament code", {-150.f, 440.f}, {300.f, 60.f}, 26);
    view.m_searchButton = &ui::button(body, "SearchButton", "Search", {80.f, 440.f}, {140.f, 60.f});
    view.m_createButton = &ui::button(body, "CreateButton", "Create", {250.f, 440.f}, {160.f, 60.f});
    view.m_dataInfoText = &ui::label(body, "EmptyNotice", "", 28, {0.f, 300.f}, {600.f, 50.f});
    view.m_dataInfoText->gameObject().setActive(false);
    // Same arrangement as for the board rows: the holder is hidden and the row inside stays active
    // for its clones.
    engine::GameObject& rowHolder = ui::box(body, "RowTemplateHolder", {0.f, 0.f}, {700.f, kCardHeight}, kClear);
    engine::GameObject& row = ui::box(rowHolder, "Row", {0.f, 0.f}, {700.f, kCardHeight}, kClear);
    row.getComponent<engine::Image>()->setRaycastTarget(false);
    auto& item = row.addComponent<TournamentItemView>();
    // Cards are added in column order, so rows[0] is the left card. The grid below gets the same
    // column count; the two must agree, as one template row carries one card for each column.
    for (int c = 0; c < static_cast<int>(TournamentView::columnsCount); ++c) item.rows.emplace_back(&buildCard(row, c));
    rowHolder.setActive(false);
    CustomLayout::LayoutSettings grid;
    // A row takes 300 + 12 = 312, so the 840 high window shows two full rows and 216 of the third,
    // apart from any padding.
    grid.defaultCellSize = kCardHeight;
    grid.spacing = 12.f;
    view.m_scroller = &CustomLayout::buildRecyclingList<CustomLayout::CustomGridLayout>(
        body, "Grid", {700.f, 840.f}, row, grid, static_cast<int>(TournamentView::columnsCount));
    // Moved down by 180, the grid covers 240 to -600 and leaves the tabs, the search line and the
    // empty notice above it free.
    view.m_scroller->gameObject().rectTransform()->setAnchoredPosition({0.f, -180.f});
    buildJoinPopup(body, view);
    view.m_joinRulesPopup = &buildRulesList(body, "JoinRulesPopup", 0.f);
    // buildRulesList() leaves its panel active, so this copy is closed here.
    view.m_joinRulesPopup->Show(false);
    buildHelpPopup(body, view);
    buildLeaderboardPopup(body, view);
    engine::GameObject& message = ui::box(body, "ResponsePopup", {0.f, 0.f}, {600.f, 160.f}, ui::kPopup);
    view.m_responseMessageText = &ui::label(message, "Text", "", 28, {0.f, 0.f}, {560.f, 140.f});
    view.m_responsePopup = &message;
    message.setActive(false);
    // Goes under the canvas and not under the body, so the form can be open while the list is
    // hidden. The tabs it refers to exist by now.
    buildForm(canvas, view);
    // The module starts out of sight; later only the body has to be switched on.
    body.setActive(false);
    return root;
}

}  // namespace com::tarnwickgames::tournaments::v2
