/*
 * Builds the deck screen as a tree of objects in code, then starts it once the tree is complete.
 * buildDeckModule creates the root, a hidden canvas and the widgets, and stores each widget the
 * views work with in a field of DeckView, DeckCardView or CardDetailsView; the helpers before it
 * build the tile, the list panels, the tutorial and the details popup. The order of creation
 * carries meaning, since tile children are addressed by position and later siblings lie over
 * earlier ones. After the build, awake() sets the context and wakes the views, and update()
 * readies the editor over the following frames.
 */
#include "deck/DeckBootStrap.h"

#include <array>
#include <string>

#include "CustomLayout/RecyclingListBuilder.h"
#include "StandaloneDrag/BezierAnimation.h"
#include "common/ApplicationPanel.h"
#include "common/CardTileArt.h"
#include "common/ShellWidgets.h"
#include "deck/CardDetailsView.h"
#include "deck/DeckContext.h"
#include "deck/DeckView.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Runtime.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "ioc/Context.h"
#include "log/Log.h"

namespace com::tarnwickgames::deck {

void DeckBootStrap::awake() {
    // The root context has to exist before this object wakes. The check reports a wrong order in
    // the log but does not stop the set-up below.
    if (ioc::Context::first() == nullptr) logging::error("DeckBootStrap woke before the root context; the deck screen cannot start");
    setContext(ioc::makeContext<DeckContext>(this));
    // The argument true includes inactive objects. The canvas is built inactive, so a search of
    // active children alone would find no view to wake.
    for (auto* view : gameObject().getComponentsInChildren<DeckView>(true)) {
        view->wake();
        // The first DeckView found becomes the one that update() readies; further ones would be
        // woken but not kept.
        if (!editor_) editor_ = view;
    }
    for (auto* view : gameObject().getComponentsInChildren<CardDetailsView>(true)) view->wake();
    awokeFrame_ = runtime().time().frameCount();
}

void DeckBootStrap::update() {
    // The frame the hub wakes in is its busiest: the readying starts in the next one.
    if (ready_ || runtime().time().frameCount() == awokeFrame_) return;
    // warmUp() returns true while work remains, so it is called once a frame until it returns
    // false. With no editor there is nothing to ready, and ready_ is set at once so that later
    // frames return early.
    DeckView* editor = editor_.get();
    ready_ = editor == nullptr || !editor->warmUp();
}

namespace {

namespace ui = common::shellui;
// With alpha 0 an image stays in place but draws nothing, which suits holders, click areas and
// pictures that start out blank.
constexpr engine::Color kClear{0.f, 0.f, 0.f, 0.f};
constexpr engine::Color kShade{0.f, 0.f, 0.f, 0.45f};
constexpr engine::Color kTile{0.22f, 0.28f, 0.36f, 1.f};
constexpr engine::Color kMark{0.95f, 0.75f, 0.2f, 1.f};
constexpr float kTileWidth = 130.f;
// The height follows from the list that holds the tile: 250 high, less a padding of 10 above and
// below, leaves 230. The width doubles as the list's cell size, so tile and list settings must
// change together.
constexpr float kTileHeight = 230.f;
// The card's art over the action row at the tile's foot.
constexpr engine::Vec2 kArtCentre{0.f, 32.f};
// Centred at 32 with a height of 162, the art spans -49 to 113 inside a tile that spans -115 to
// 115. The action row's backdrop tops out at -76, so the two stay 27 apart.
constexpr engine::Vec2 kArtSize{124.f, 162.f};

// Adds a box and returns its image. Pointer handling is off unless asked for, so that a decorative
// image does not take clicks meant for a button underneath it.
engine::Image& image(engine::GameObject& parent, const std::string& name, engine::Vec2 at, engine::Vec2 size,
                     engine::Color colour, bool catchesPointer = false) {
    engine::Image& img = *ui::box(parent, name, at, size, colour).getComponent<engine::Image>();
    img.setRaycastTarget(catchesPointer);
    return img;
}

// The tile template, with its children at the positions the editor addresses.
DeckCardView& buildTileTemplate(engine::GameObject& holder) {
    // The trailing numbers below are child positions, fixed by the order of these statements. A
    // piece inserted among them shifts all that follow, so additions belong after 15. Objects
    // nested inside a child, such as the cost text in the unlock button, take no position of their
    // own.
    engine::GameObject& tile = ui::box(holder, "DeckCardTile", {0.f, 0.f}, {kTileWidth, kTileHeight}, kTile);
    auto& view = tile.addComponent<DeckCardView>();
    tile.addComponent<DeckCardCell>();
    tile.addComponent<StandaloneDrag::BezierAnimation>();
    // Pieces that start out unseen are made inactive rather than left out, because an inactive
    // child still holds its position.
    auto hidden = [](engine::GameObject& o) -> engine::GameObject& {
        o.setActive(false);
        return o;
    };
    hidden(image(tile, "Highlight", {0.f, 0.f}, {kTileWidth, kTileHeight}, {1.f, 1.f, 0.4f, 0.35f}).gameObject());  // 0
    view.infoBGImage = &image(tile, "InfoBackdrop", {0.f, -100.f}, {kTileWidth, 48.f}, kShade);                    // 1
    hidden(view.infoBGImage->gameObject());
    hidden(image(tile, "ActionBackdrop", {0.f, -100.f}, {kTileWidth, 48.f}, kShade).gameObject());                // 2
    // 3 to 8: the card's art, the level name sixth; its frame is the tile's face button.
    const common::CardTileArt art = common::CardTileArt::build(tile, kArtCentre, kArtSize);
    // The frame carries the tile's face button, and a button gets clicks only through a graphic
    // that accepts the pointer.
    art.frame.setRaycastTarget(true);
    view.cardClickButton = &art.frame.gameObject().addComponent<engine::Button>();               // 3
    view.cardBGImage = &art.frame;
    view.cardTypeImage = &art.top;                                                                 // 4
    view.cardImage = &art.picture;                                                                 // 5
    view.cardLevelName = &art.levelText;                                                           // 6
    view.shotTypeImage = &art.roleIcon;                                                            // 7
    view.cardNameText = &art.nameText;                                                             // 8
    // The editor's names for the pieces it reads.
    art.frame.gameObject().setName("CardClickButton");
    art.levelText.gameObject().setName("LevelNameText");
    art.nameText.gameObject().setName("NameText");
    // A locked card shows through its shade, under the word.
    view.Lockedimage = &image(tile, "Lock", kArtCentre, kArtSize, {0.f, 0.f, 0.f, 0.55f});                       // 9
    // The shade itself ignores the pointer, so a button of the same size is nested at its centre
    // to catch clicks on a locked card. Its own image is then cleared, leaving just the shade and
    // the word visible.
    view.lockedButton = &ui::button(view.Lockedimage->gameObject(), "LockedButton", "Locked", {0.f, 0.f}, kArtSize);
    view.lockedButton->gameObject().getComponent<engine::Image>()->setColor(kClear);
    // Child 0 of a button made by ui::button is its caption text. The select caption below is
    // fetched in the same way.
    view.lockedButton->gameObject().child(0).getComponent<engine::Text>()->setFontSize(26);
    // The action row: a small info button and a wide one for the card's action, each caption on one line.
    view.HelpButton = &ui::button(tile, "InfoButton", "i", {-45.f, -100.f}, {40.f, 40.f}, 26);                     // 10
    hidden(view.HelpButton->gameObject());
    view.useButton = &ui::button(tile, "UseButton", "SELECT", {22.f, -100.f}, {86.f, 40.f}, 18);                   // 11
    view.selectText = view.useButton->gameObject().child(0).getComponent<engine::Text>();
    hidden(view.useButton->gameObject());
    // Replace sits exactly where Use sits, and Unlock also overlaps that spot. All three start
    // hidden, and showing one calls for the others to be hidden.
    view.replaceItButton = &ui::button(tile, "ReplaceButton", "Replace", {22.f, -100.f}, {86.f, 40.f}, 18);        // 12
    hidden(view.replaceItButton->gameObject());
    view.unLockedButton = &ui::button(tile, "UnlockButton", "Unlock", {0.f, -100.f}, {120.f, 40.f});              // 13
    view.coinsText = &ui::label(view.unLockedButton->gameObject(), "CostText", " ", 18, {20.f, 0.f}, {70.f, 36.f});
    view.unlockCostType = &image(view.unLockedButton->gameObject(), "CostIcon", {-40.f, 0.f}, {28.f, 28.f}, kMark);
    hidden(view.unLockedButton->gameObject());
    hidden(image(tile, "EffectA", {0.f, 0.f}, {kTileWidth, kTileHeight}, {1.f, 1.f, 1.f, 0.3f}).gameObject());    // 14
    hidden(image(tile, "EffectB", {0.f, 0.f}, {kTileWidth, kTileHeight}, {0.4f, 0.8f, 1.f, 0.3f}).gameObject());  // 15
    // The last two pieces come after the addressed children, so they leave the numbered positions
    // untouched.
    view.BGImage = &image(tile, "UseBackdrop", {0.f, -100.f}, {kTileWidth, 48.f}, kShade);
    hidden(view.BGImage->gameObject());
    view.CardSwapImage = &image(tile, "SwapImage", {0.f, 0.f}, {40.f, 40.f}, kClear);
    hidden(view.CardSwapImage->gameObject());
    return view;
}

// A list panel named `name` holding a horizontal recycling list of tiles.
engine::GameObject& buildListPanel(engine::GameObject& body, const std::string& name, float y, engine::GameObject& tile,
                                   DeckCardListSource& source) {
    engine::GameObject& panel = ui::box(body, name, {0.f, y}, {720.f, 260.f}, kClear);
    // The panel is an invisible holder, and several panels share the same place, so its image must
    // not catch the pointer in front of other widgets.
    panel.getComponent<engine::Image>()->setRaycastTarget(false);
    CustomLayout::LayoutSettings settings{CustomLayout::Direction::Horizontal};
    // Cells are measured along the scroll direction, hence the width. With a padding of 10, five
    // tiles of 130 and four gaps of 10 come to 700, so five whole tiles fill the list before any
    // scrolling.
    settings.defaultCellSize = kTileWidth;
    settings.spacing = 10.f;
    settings.contentPadding = {10, 10, 10, 10};
    auto& list = CustomLayout::buildRecyclingList<CustomLayout::CustomHorizontalLayout>(panel, "CardList", {700.f, 250.f},
                                                                                        tile, settings);
    // Source and list refer to each other: the source reaches the layout through its pointer, and
    // the list calls the source back. The source is owned by the caller and must stay at its
    // address while the list uses it.
    source.layout = &list;
    list.setListener(&source);
    return panel;
}

void buildTutorial(engine::GameObject& body, DeckView& view) {
    // Makes one inactive shade and returns it as the reference the view keeps, so that the view
    // can switch each shade by itself.
    auto shade = [&](const std::string& name, engine::Vec2 at, engine::Vec2 size) -> engine::Ref<engine::GameObject> {
        engine::GameObject& s = image(body, name, at, size, kShade).gameObject();
        s.setActive(false);
        return &s;
    };
    view.tutorialDefaultShadeImage = shade("TutorialDefaultShade", {0.f, 0.f}, {720.f, 1280.f});
    view.shadeBackGroundImage = shade("ShadeBackground", {0.f, 0.f}, {720.f, 1280.f});
    // The next two shades have the size of a list panel, 720 by 260, and lie almost exactly over
    // one: -60 against the owned cards' -70, and 300 against the deck's 290.
    view.shadeUnlockBattingCardPanel = shade("ShadeUnlockedBatting", {0.f, -60.f}, {720.f, 260.f});
    view.shadeBattingCardPanel = shade("ShadeBattingDeck", {0.f, 300.f}, {720.f, 260.f});
    view.upPanelDisabledForReplace = shade("ReplaceBlocker", {0.f, 470.f}, {720.f, 80.f});
    view.shadeBackGroundForContinue = shade("ShadeForContinue", {0.f, 200.f}, {720.f, 800.f});
    engine::GameObject& description = ui::box(body, "TutorialDescription", {0.f, 300.f}, {600.f, 90.f}, ui::kPopup);
    // The text box lies over the deck's list, so its image lets the pointer through to the tiles
    // behind it. The update box below does the same over the owned cards.
    description.getComponent<engine::Image>()->setRaycastTarget(false);
    view.m_tutorialDescriptionText = &ui::label(description, "Text", "", 28, {0.f, 0.f}, {580.f, 80.f});
    description.setActive(false);
    engine::GameObject& update = ui::box(body, "UpdateDeckTutorial", {0.f, -200.f}, {600.f, 90.f}, ui::kPopup);
    update.getComponent<engine::Image>()->setRaycastTarget(false);
    view.updateDeckTutorialText = &ui::label(update, "Text", "", 28, {0.f, 0.f}, {580.f, 80.f});
    update.setActive(false);
    // The skip button is added after the shades and so stays on top of them.
    view.tutorialSkipBtn = &ui::button(body, "TutorialSkipButton", "Skip", {280.f, -560.f}, {140.f, 60.f});
    view.tutorialSkipBtn->gameObject().setActive(false);
}

CardDetailsView& buildCardDetails(engine::GameObject& body) {
    engine::GameObject& popup = ui::box(body, "CardDetailsPopup", {0.f, 0.f}, {660.f, 1000.f}, ui::kPopup);
    auto& view = popup.addComponent<CardDetailsView>();
    view.HeaderNameText = &ui::label(popup, "Header", "", 36, {0.f, 450.f}, {600.f, 60.f});
    view.cardNameText = &ui::label(popup, "CardName", "", 30, {120.f, 370.f}, {380.f, 44.f});
    view.cardTypeText = &ui::label(popup, "LevelName", "", 26, {120.f, 320.f}, {380.f, 40.f});
    // Background, art and top strip are stacked in this order. The art is 20 smaller each way,
    // which leaves a border of 10. The strip spans 420 to 440 and so rests on the background's
    // upper edge, 300 plus half of 240.
    view.cardBGImage = &image(popup, "LevelBackground", {-190.f, 300.f}, {200.f, 240.f}, kClear);
    view.icon = &image(popup, "Art", {-190.f, 300.f}, {180.f, 220.f}, kClear);
    view.cardTypeImage = &image(popup, "LevelTop", {-190.f, 430.f}, {200.f, 20.f}, kClear);
    view.shotTypeImage = &image(popup, "ShotType", {-270.f, 400.f}, {32.f, 32.f}, kClear);
    // Adds a caption and its value on one line and writes both into the view's fields through the
    // reference parameters. The caption ends at x 40 and the value starts at 80, so they cannot
    // overlap.
    auto row = [&](const std::string& name, float y, engine::Ref<engine::Text>& label, engine::Ref<engine::Text>& value) {
        label = &ui::label(popup, name + "Label", "", 26, {-120.f, y}, {320.f, 40.f});
        value = &ui::label(popup, name + "Value", "", 26, {180.f, y}, {200.f, 40.f});
    };
    // The rows step down by 45 with a height of 40, which leaves 5 between them.
    row("Balls", 140.f, view.ballsViewText, view.ballsText);
    row("Runs", 95.f, view.runsViewText, view.runsText);
    row("Wickets", 50.f, view.wicketsViewText, view.wicketsText);
    view.valueText = &ui::label(popup, "ProgressValue", "", 24, {-260.f, -10.f}, {100.f, 36.f});
    view.CurrentValueText = &ui::label(popup, "ProgressSummary", "", 24, {60.f, -10.f}, {440.f, 36.f});
    view.autoSlider = &ui::slider(popup, "Progress", {0.f, -50.f}, {560.f, 24.f});
    view.CurrentLevelRunsText = &ui::label(popup, "CurrentLevelRuns", "", 22, {-250.f, -85.f}, {120.f, 30.f});
    view.nextLevelRunsText = &ui::label(popup, "NextLevelRuns", "", 22, {250.f, -85.f}, {120.f, 30.f});
    view.currentLevelNameText = &ui::label(popup, "CurrentLevelName", "", 24, {-200.f, -130.f}, {220.f, 36.f});
    view.nextLevelHeadingText = &ui::label(popup, "NextLevelHeading", "", 24, {60.f, -130.f}, {300.f, 36.f});
    view.nextLevelHeadingunderlineText = &image(popup, "NextLevelUnderline", {60.f, -150.f}, {200.f, 3.f}, ui::kTextColour).gameObject();
    view.nextLevelNameText = &ui::label(popup, "NextLevelName", "", 24, {250.f, -130.f}, {160.f, 36.f});
    view.descriptionViewText = &ui::label(popup, "DescriptionLabel", "", 24, {-200.f, -190.f}, {220.f, 36.f});
    view.descriptionText = &ui::label(popup, "Description", "", 24, {0.f, -240.f}, {600.f, 70.f});
    view.UpgradeButton = &ui::button(popup, "UpgradeButton", "Upgrade", {0.f, -340.f}, {280.f, 80.f});
    // Cost and icon are children of the button, so they move and hide together with it.
    view.coinsText = &ui::label(view.UpgradeButton->gameObject(), "Cost", "", 24, {60.f, 0.f}, {120.f, 40.f});
    view.coinTypeImageUpgradeBtn = &image(view.UpgradeButton->gameObject(), "CostIcon", {-100.f, 0.f}, {32.f, 32.f}, kMark);
    // The mask has the button's position and size and is created later, so it covers the button
    // exactly when made active.
    view.upGradeMask = &image(popup, "UpgradeMask", {0.f, -340.f}, {280.f, 80.f}, kShade).gameObject();
    view.upGradeMask->setActive(false);
    engine::Button& tooltipButton = ui::button(popup, "UpgradeToolTipButton", "?", {190.f, -340.f}, {70.f, 70.f});
    // The same widget is kept twice: as an object to show or hide, and as a button to listen to.
    view.UpgradeToolTipButton = &tooltipButton.gameObject();
    view.UpgradeToolTipBtn = &tooltipButton;
    tooltipButton.gameObject().setActive(false);
    // The two tooltips and the result message follow one pattern: the text is 20 narrower and 10
    // lower than its box, and the box is what gets hidden. A change of box size needs the same
    // change to its text.
    engine::GameObject& small = ui::box(popup, "UpgradeTooltip", {0.f, -260.f}, {420.f, 60.f}, kShade);
    view.UpgradeTooltip = &small;
    view.ShowUpgradeTooltipText = &ui::label(small, "Text", "", 24, {0.f, 0.f}, {400.f, 50.f});
    small.setActive(false);
    engine::GameObject& big = ui::box(popup, "UpgradeTooltipBig", {0.f, -250.f}, {560.f, 90.f}, kShade);
    view.UpgradeTooltipBig = &big;
    view.ShowUpgradeTooltipBigText = &ui::label(big, "Text", "", 24, {0.f, 0.f}, {540.f, 80.f});
    big.setActive(false);
    engine::GameObject& result = ui::box(popup, "UpgradeMessage", {0.f, -430.f}, {560.f, 60.f}, kShade);
    view.ShowUpgradeMessage = &result;
    view.ShowUpgradeMessageText = &ui::label(result, "Text", " ", 26, {0.f, 0.f}, {540.f, 50.f});
    result.setActive(false);
    view.closeButton = &ui::button(popup, "CloseButton", "X", {290.f, 450.f}, {60.f, 60.f});
    // The tutorial panel is the text's grandparent.
    engine::GameObject& tutorial = ui::box(popup, "TutorialPanel", {0.f, 0.f}, {660.f, 1000.f}, kShade);
    // Keep this nesting of panel, box and text, since adding or removing a level would make
    // another object the text's grandparent.
    engine::GameObject& box = ui::box(tutorial, "TutorialBox", {0.f, -150.f}, {600.f, 200.f}, ui::kPopup);
    view.tutorialDescriptionText = &ui::label(box, "Text", "", 26, {0.f, 40.f}, {560.f, 90.f});
    // The OK button belongs to the panel, not the box, yet is placed over the box's lower edge.
    // Its top is at -185, while the text ends at -155, so the two stay apart.
    view.m_okButton = &ui::button(tutorial, "OkButton", "OK", {0.f, -220.f}, {200.f, 70.f});
    tutorial.setActive(false);
    // The popup is inactive from the start, so awake() has to wake its view explicitly.
    popup.setActive(false);
    return view;
}

}  // namespace

engine::GameObject& buildDeckModule(engine::GameObject* parent) {
    // Holds back waking until this function returns. Without it, adding DeckBootStrap to the
    // active root could run awake() before any child exists, and its searches would find no views.
    engine::DeferredWake wakeWhenBuilt(engine::Runtime::current());
    engine::GameObject& root = engine::GameObject::create("DeckBootStrap", parent);
    root.addComponent<DeckBootStrap>();

    engine::GameObject& canvas = ui::canvasRoot("DeckCanvas", &root, 10);
    // The canvas is switched off before its view is added, so the view waits for the explicit
    // wake() from the bootstrap.
    canvas.setActive(false);
    auto& view = canvas.addComponent<DeckView>();
    view.m_mainPanel = &canvas;
    view.DeckCanvas = &canvas;
    canvas.addComponent<common::ApplicationPanel>(common::ApplicationPanel::Role::Deck);
    engine::GameObject& body = ui::panel(canvas, "Body", {0.f, 0.f}, {1.f, 1.f}, ui::kScreen);
    // The whole body is a button, so a click that no widget above it takes counts as a click on
    // the background.
    view.backGorundButton = &body.addComponent<engine::Button>();

    engine::GameObject& holder = ui::box(body, "DummyrectTransform", {0.f, 0.f}, {kTileWidth, kTileHeight}, kClear);
    view.DummyrectTransform = &holder;
    // The tile has to exist before the list panels, because all six lists take this one object as
    // their template.
    DeckCardView& tile = buildTileTemplate(holder);
    view.deckCardViewTemplate = &tile;
    engine::GameObject& coin = image(holder, "Coin", {0.f, 0.f}, {36.f, 36.f}, kMark).gameObject();
    coin.addComponent<StandaloneDrag::BezierAnimation>();
    view.coinObject = &coin;
    // Hiding the holder hides both templates while their own active flags stay on, so a copy
    // placed under an active parent is visible without further steps.
    holder.setActive(false);

    // At 570 with a height of 140 the header reaches up to 640, the top edge of a screen 1280
    // high.
    engine::GameObject& header = ui::box(body, "Header", {0.f, 570.f}, {720.f, 140.f}, {0.1f, 0.16f, 0.24f, 1.f});
    ui::label(header, "Title", "Deck", 44, {-200.f, 30.f}, {260.f, 60.f});
    view.coinIcon = &image(header, "CoinIcon", {60.f, 30.f}, {40.f, 40.f}, kMark).gameObject();
    view.CoinsValueText = &ui::label(header, "Coins", "0", 32, {160.f, 30.f}, {160.f, 48.f});
    ui::label(header, "HonorLabel", "Honour", 22, {60.f, -30.f}, {120.f, 36.f});
    view.HonorValueText = &ui::label(header, "Honor", "0", 28, {160.f, -30.f}, {160.f, 40.f});
    view.Home = &ui::button(header, "HomeButton", "Back", {290.f, 30.f}, {120.f, 70.f});

    // Builds a toggle and fills in the view's references to its button and, if wanted, to its
    // mark. The mark is a bar just below the button: its top is at -33, the button's lower edge at
    // -32.
    auto tab = [&](const std::string& name, const char* caption, engine::Vec2 at, engine::Ref<engine::Button>& button,
                   engine::Ref<engine::Image>* mark) {
        button = &ui::button(body, name, caption, at, {170.f, 64.f});
        if (mark) *mark = &image(button->gameObject(), "Mark", {0.f, -36.f}, {150.f, 6.f}, kMark);
    };
    tab("BatToggle", "Batting", {-260.f, 460.f}, view.batToggle, &view.battingsCardsEnableImage);
    tab("BowlToggle", "Bowling", {-80.f, 460.f}, view.bowlToggle, &view.bowlingingsCardsEnableImage);
    view.deck_one = &ui::button(body, "DeckOneButton", "1", {130.f, 460.f}, {70.f, 64.f});
    view.deck_two = &ui::button(body, "DeckTwoButton", "2", {210.f, 460.f}, {70.f, 64.f});
    view.deck_three = &ui::button(body, "DeckThreeButton", "3", {290.f, 460.f}, {70.f, 64.f});

    // The position in this array is also the index into view.panels and view.lists, so reordering
    // the entries changes which cards each index means. Panels at the same height cover one
    // another: the two decks share 290 and the other four share -70, so one of each group should
    // be active at a time.
    const std::array<std::pair<const char*, float>, 6> panels{{
        {"PlayerBattingDeckPanel", 290.f}, {"PlayerBowlingDeckPanel", 290.f},
        {"UnlockedBattingCardsPanel", -70.f}, {"UnlockedBowlingCardsPanel", -70.f},
        {"LockedBattingCardsPanel", -70.f}, {"LockedBowlingCardsPanel", -70.f},
    }};
    for (std::size_t i = 0; i < panels.size(); ++i) {
        view.panels[i] = &buildListPanel(body, panels[i].first, panels[i].second, tile.gameObject(), view.lists[i]);
        view.panels[i]->setActive(false);
    }
    // This pair of toggles fits between the two groups of lists: it spans 78 to 142, while the
    // lists below end at 60 and the decks above begin at 160.
    tab("UnlockedToggle", "Owned", {-260.f, 110.f}, view.UnlockToggle, &view.UnlockCardsEnableImage);
    tab("LockedToggle", "Locked", {-80.f, 110.f}, view.lockToggle, &view.lockCardsEnableImage);

    view.continuebtn = &ui::button(body, "ContinueButton", "Save deck", {-150.f, -300.f}, {260.f, 84.f});
    view.continuebtn->setInteractable(false);
    view.closeButton = &ui::button(body, "CloseButton", "Discard", {150.f, -300.f}, {260.f, 84.f});
    view.autoselectBtn = &ui::button(body, "AutoSelectButton", "Auto select", {0.f, -420.f}, {260.f, 70.f});
    engine::GameObject& notice = ui::box(body, "AutoSelectPopup", {0.f, -200.f}, {560.f, 140.f}, ui::kPopup);
    ui::label(notice, "Text", "Auto select is coming soon", 28, {0.f, 0.f}, {520.f, 100.f});
    notice.setActive(false);
    view.autoSelectpopup = &notice;

    // The tutorial comes after the lists and buttons so that its shades lie over them. The
    // message, the loader and the signed-out panel follow, and so appear above the tutorial.
    buildTutorial(body, view);

    engine::GameObject& popup = ui::box(body, "PopUp", {0.f, 0.f}, {600.f, 160.f}, ui::kPopup);
    view.popUpText = &ui::label(popup, "Text", " ", 30, {0.f, 0.f}, {560.f, 140.f});
    popup.setActive(false);
    view.PopUp = &popup;
    engine::GameObject& spinner = ui::box(body, "SpinLoader", {0.f, 0.f}, {160.f, 160.f}, kShade);
    ui::label(spinner, "Text", "Loading", 26, {0.f, 0.f}, {150.f, 60.f});
    spinner.setActive(false);
    view.SpinLoader = &spinner;
    engine::GameObject& logout = ui::box(body, "LogoutMatchnotfoundPanel", {0.f, 0.f}, {600.f, 300.f}, ui::kPopup);
    ui::label(logout, "Text", "You have been signed out.", 30, {0.f, 50.f}, {560.f, 80.f});
    view.OkButton = &ui::button(logout, "OkButton", "OK", {0.f, -80.f}, {200.f, 70.f});
    logout.setActive(false);
    view.LogoutMatchnotfoundPanel = &logout;

    view.deckCardIView = &buildCardDetails(body);
    // View and popup are linked both ways, so each can call the other directly.
    view.deckCardIView->deckView = &view;
    // The flying copies of an exchange pass over everything else.
    engine::GameObject& flights = body.addUiChild("DeckCanvasOld");
    // The layer is stretched over the whole body and has no image, so it neither hides nor blocks
    // the screen. It must remain the body's last child to stay on top.
    flights.rectTransform()->setAnchors({0.f, 0.f}, {1.f, 1.f});
    return root;
}

}  // namespace com::tarnwickgames::deck
