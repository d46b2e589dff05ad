// The widgets of the first-generation board: buildGamePlayView (declared with the view).
#include <string>

#include "common/ShellWidgets.h"
#include "engine/Graphic.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "game/GamePlayView.h"
#include "game/card/DropView.h"

namespace com::tarnwickgames::game {
namespace {

namespace shellui = common::shellui;

// White with alpha 0: a box in this colour keeps its place and size on the board but paints
// nothing, which suits containers and anchors for effects.
constexpr engine::Color kClear{1.f, 1.f, 1.f, 0.f};
constexpr engine::Color kWhite{1.f, 1.f, 1.f, 1.f};

// Switches the object off and hands back the same reference, so it can wrap a creation call in one
// expression. Whatever passes through here stays unseen until something activates it, and so do
// the children built under it.
engine::GameObject& hidden(engine::GameObject& object) {
    object.setActive(false);
    return object;
}

// A display piece that never takes the pointer, so what lies under it stays playable.
engine::GameObject& passThrough(engine::GameObject& object) {
    // Only graphics that exist at the time of the call are changed. A child added to the object
    // afterwards keeps its own setting, which is why image() and text() each turn their own target
    // off instead of relying on the parent having been treated.
    for (engine::Graphic* graphic : object.getComponentsInChildren<engine::Graphic>(true)) graphic->setRaycastTarget(false);
    return object;
}

// Precondition: shellui::box must put an Image on the object it makes, because the result of
// getComponent is dereferenced without a check.
engine::Image& image(engine::GameObject& parent, const std::string& name, engine::Vec2 at, engine::Vec2 size,
                     engine::Color colour = kWhite) {
    return *passThrough(shellui::box(parent, name, at, size, colour)).getComponent<engine::Image>();
}

// The label is created empty and left for the view to fill. It ignores the pointer, so a text laid
// over a card or a drop area cannot swallow the drag or click meant for what is below.
engine::Text& text(engine::GameObject& parent, const std::string& name, int fontSize, engine::Vec2 at, engine::Vec2 size) {
    engine::Text& label = shellui::label(parent, name, "", fontSize, at, size);
    label.setRaycastTarget(false);
    return label;
}

// The PvPView component sits on the box itself and gets its two widgets here. They are added after
// passThrough has run on the box, so they must be made with text() and image() to stay out of the
// pointer's way.
PvPView& pvpView(engine::GameObject& parent, const std::string& name, engine::Vec2 at) {
    engine::GameObject& object = passThrough(shellui::box(parent, name, at, {300.f, 90.f}, shellui::kPopup));
    PvPView& view = object.addComponent<PvPView>();
    view.playerNameText = text(object, "PlayerName", 28, {30.f, 0.f}, {200.f, 40.f});
    // At 125 units the icon is taller than the 90-unit box, so it deliberately sticks out of the
    // panel; changing the box height does not resize it.
    view.PlayerInnigeType = image(object, "InningType", {-110.f, 0.f}, {125.f, 125.f});
    return view;
}

// Builds one side's timer and writes straight into the view, so it can only be called once the
// view component exists. The flag picks both the name prefix and the fields: each conditional
// below yields the field itself, not a copy, so assigning to it fills the player's or the
// opponent's member. Both fields of a pair must have the same type for this to work.
void timerPanel(GamePlayView& view, engine::GameObject& parent, bool player, engine::Vec2 at) {
    const std::string side = player ? "Player" : "Opponent";
    engine::GameObject& panel = passThrough(shellui::box(parent, side + "Timer", at, {220.f, 220.f}, kClear));
    engine::Image& background = image(panel, side + "TimerBG", {0.f, 0.f}, {200.f, 200.f});
    engine::Image& fill = image(panel, side + "TimerImage", {0.f, 0.f}, {180.f, 180.f});
    engine::Text& seconds = text(panel, side + "TimerText", 48, {0.f, 0.f}, {160.f, 80.f});
    // The animator gets an object of its own, switched off, so the pulse can be started and
    // stopped without touching the background, fill or seconds beside it.
    engine::GameObject& pulse = hidden(panel.addUiChild(side + "TimerObject"));
    BoardAnimation& animator = pulse.addComponent<BoardAnimation>();
    (player ? view.PlayerTimer : view.OpponentTimer) = panel;
    (player ? view.PlayerTimerBG : view.OpponentTimerBG) = background;
    (player ? view.PlayerTimerImage : view.OpponentTimerImage) = fill;
    (player ? view.PlayerTimerText : view.OpponentTimerText) = seconds;
    (player ? view.PlayerTimerObject : view.OpponentTimerObject) = animator;
}

}  // namespace

GamePlayView& buildGamePlayView(engine::GameObject& parent) {
    // Held until the function returns, this puts off waking the new components. GamePlayView is
    // added long before its last field is assigned; without the delay its awake and onEnable could
    // run against empty references. Keep it as the first statement so that it covers everything
    // built below.
    engine::DeferredWake wakeWhenWired(engine::Runtime::current());
    // The view component goes on this outer object and the widgets go under the inner Board, so
    // the two can be addressed separately.
    engine::GameObject& root = shellui::stretchToParent(parent, "GamePlayView");
    engine::GameObject& board = shellui::stretchToParent(root, "Board");

    // Header: the two players and their pictures.
    engine::GameObject& header = shellui::stretchToParent(board, "Header");
    PvPView& me = pvpView(header, "PlayerPvPView", {-180.f, 580.f});
    PvPView& them = pvpView(header, "OpponentPvPView", {180.f, 580.f});
    engine::Image& myIcon = image(header, "PlayerIcon", {-320.f, 580.f}, {70.f, 70.f});
    engine::Image& theirIcon = image(header, "OpponentIcon", {320.f, 580.f}, {70.f, 70.f});

    // Over strip and totals.
    engine::GameObject& strip = shellui::stretchToParent(board, "OverStrip");
    // Collected in local arrays because the view is not created until all these widgets exist; the
    // arrays are copied into it at the end.
    std::array<engine::Ref<engine::Text>, 6> ballTexts;
    std::array<engine::Ref<engine::Image>, 6> ballImages;
    for (int i = 0; i < 6; ++i) {
        // Six positions 100 apart and centred on the board: ball 1 is at x = -250, ball 2 at -150,
        // and ball 6 at 250.
        const engine::Vec2 at{-250.f + 100.f * static_cast<float>(i), 500.f};
        ballImages[static_cast<std::size_t>(i)] = image(strip, "Ball" + std::to_string(i + 1), at, {60.f, 60.f});
        // The marker lies exactly over the ball picture but is a sibling of it, so the empty ball
        // can be shown while its score is still hidden.
        engine::GameObject& marker = hidden(passThrough(shellui::box(strip, "BallMarker" + std::to_string(i + 1), at,
                                                                     {60.f, 60.f}, kClear)));
        // The view receives only this text, not the marker around it. Since the marker starts
        // inactive, setting the text is not enough to show a score: the text's parent has to be
        // activated too.
        ballTexts[static_cast<std::size_t>(i)] = text(marker, "BallScore", 28, {0.f, 0.f}, {60.f, 60.f});
    }
    engine::Text& score = text(board, "ScoreText", 40, {-250.f, 430.f}, {160.f, 50.f});
    // Beware of the names: this text on the right becomes the view's targetText, while the chase
    // message in the middle box becomes targetScoreText.
    engine::Text& overs = text(board, "TargetText", 32, {250.f, 430.f}, {160.f, 50.f});
    engine::GameObject& chase = passThrough(shellui::box(board, "TargetImage", {0.f, 430.f}, {340.f, 60.f}, shellui::kPopup));
    engine::Text& chaseText = text(chase, "TargetScoreText", 26, {0.f, 0.f}, {330.f, 56.f});
    engine::Text& turnText = text(board, "TurnText", 36, {0.f, 370.f}, {500.f, 50.f});

    // Drop area: the opponent's container above the player's.
    engine::GameObject& dropArea = shellui::stretchToParent(board, "DropArea");
    engine::GameObject& opponentDrop = passThrough(shellui::box(dropArea, "OpponentDropContainer", {0.f, 200.f},
                                                                {150.f, 210.f}, kClear));
    // The name comes from DragView's constant instead of a literal, so the drag code and this
    // object cannot drift apart. It is also the one box in the drop area that is not made
    // pass-through, because it has to receive the dropped card.
    engine::GameObject& playerDrop = shellui::box(dropArea, card::DragView::AutoDropZoneName, {0.f, -50.f},
                                                  {170.f, 230.f}, {1.f, 1.f, 1.f, 0.15f});
    // Only the player's container gets a DropView. The opponent's is a plain anchor, so a card
    // dragged there meets no drop target.
    playerDrop.addComponent<card::DropView>().isPlayerContainer = true;
    // This frame shares its centre with the player's container and the bowling one shares its
    // centre with the opponent's. At 190 by 250 it is 20 units larger each way than the player's
    // 170 by 230 box, so a rim shows around it. Move a container and its frame together.
    engine::GameObject& battingSide = hidden(passThrough(shellui::box(dropArea, "BattingSideDropContainer", {0.f, -50.f},
                                                                      {190.f, 250.f}, kClear)));
    engine::GameObject& bowlingSide = hidden(passThrough(shellui::box(dropArea, "BowlingSideDropContainer", {0.f, 200.f},
                                                                      {190.f, 250.f}, kClear)));
    // The highlight covers the player's drop box completely, so it must stay pass-through;
    // otherwise the drop would land on the highlight and never reach the DropView underneath.
    engine::GameObject& dropZone = hidden(passThrough(shellui::box(dropArea, "DropCardZone", {0.f, -50.f}, {190.f, 250.f},
                                                                   {1.f, 1.f, 0.4f, 0.3f})));
    engine::GameObject& playerDust = hidden(passThrough(shellui::box(dropArea, "PlayerDropDustEffect", {0.f, -50.f},
                                                                     {200.f, 80.f}, kClear)));
    engine::GameObject& opponentDust = hidden(passThrough(shellui::box(dropArea, "OpponentDropDustEffect", {0.f, 200.f},
                                                                       {200.f, 80.f}, kClear)));
    // Placed at y = 400, which is 200 above the opponent's container, so the copied card begins
    // its fall from above the place where it lands.
    engine::GameObject& opponentThrow = hidden(passThrough(shellui::box(dropArea, "OpponentDropAnimation", {0.f, 400.f},
                                                                        {150.f, 210.f}, kClear)));
    AnimationCard& opponentDropCopy = buildAnimationCard(opponentThrow, "AnimOpponentDropCard", {0.f, 0.f});

    // Hand: three slots, their placeholders, the next-card slot and the waiting pile of the deal.
    engine::GameObject& hand = shellui::stretchToParent(board, "Hand");
    engine::GameObject& slots = shellui::stretchToParent(hand, "HandCardSlots");
    std::array<engine::Ref<SlotView>, 3> handSlots;
    std::array<engine::Ref<engine::GameObject>, 3> placeholders;
    for (int i = 0; i < 3; ++i) {
        // Slots stand 180 apart: x = -230, -50 and 130. The next-card slot at 290 is not part of
        // this series and is placed by hand, so changing the step here means checking that slot as
        // well.
        const engine::Vec2 at{-230.f + 180.f * static_cast<float>(i), -420.f};
        // The placeholder sits at the same spot as its slot but under Hand rather than under the
        // slot, so cards entering or leaving the slot do not affect it.
        placeholders[static_cast<std::size_t>(i)] =
            hidden(passThrough(shellui::box(hand, "HandCardSlot" + std::to_string(i + 1), at, {150.f, 210.f},
                                            {1.f, 1.f, 1.f, 0.1f})));
        engine::GameObject& slot = slots.addUiChild("Slot" + std::to_string(i + 1));
        slot.rectTransform()->setSizeDelta({150.f, 210.f});
        slot.rectTransform()->setAnchoredPosition(at);
        handSlots[static_cast<std::size_t>(i)] = slot.addComponent<SlotView>();
        // Ids count from 0 while object names count from 1, so "Slot1" has slotId 0. The ids match
        // the indexes of handCardSlots and the 0 to 2 range that the view's index-based operations
        // take.
        handSlots[static_cast<std::size_t>(i)]->slotId = i;
    }
    engine::GameObject& nextSlotObject = slots.addUiChild("NextCardSlot");
    nextSlotObject.rectTransform()->setSizeDelta({150.f, 210.f});
    nextSlotObject.rectTransform()->setAnchoredPosition({290.f, -420.f});
    SlotView& nextSlot = nextSlotObject.addComponent<SlotView>();
    engine::GameObject& waiting = hand.addUiChild("CardsInNextContainer");
    waiting.rectTransform()->setAnchoredPosition({290.f, -620.f});
    waiting.addUiChild("Pile").rectTransform()->setSizeDelta({150.f, 210.f});
    // One hidden parent for the three deal copies, so a single switch shows or hides the whole
    // deal effect.
    engine::GameObject& dealSetup = hidden(passThrough(shellui::stretchToParent(hand, "HandCardsSetup")));
    // Plain pointers, null until the loop below fills every entry. They are read only after that
    // loop, first when the view's references are assigned.
    std::array<AnimationCard*, 3> dealCopies{};
    std::array<AnimationCard*, 3> refillCopies{};
    for (int i = 0; i < 3; ++i) {
        // Repeats the slot formula above, so that each deal copy lands on its slot. Change both
        // together or the deal effect will end beside the real cards.
        const engine::Vec2 at{-230.f + 180.f * static_cast<float>(i), -420.f};
        // The two kinds of copy are positioned differently. A deal copy hangs under the full-size
        // setup object and needs the slot's board position; a refill copy hangs under its
        // placeholder, which is already there, so its offset is zero and it appears only while
        // that placeholder is active.
        dealCopies[static_cast<std::size_t>(i)] = &buildAnimationCard(dealSetup, "HandCardSetup" + std::to_string(i + 1), at);
        refillCopies[static_cast<std::size_t>(i)] =
            &buildAnimationCard(*placeholders[static_cast<std::size_t>(i)], "HandCardSlotCopy" + std::to_string(i + 1), {0.f, 0.f});
    }
    // Everything the player may not touch while waiting lies under the blocker.
    engine::GameObject& blocker = hidden(shellui::box(board, "TurnBlockImage", {0.f, -420.f}, {720.f, 260.f},
                                                      {0.f, 0.f, 0.f, 0.35f}));

    // Cards not in a slot, played cards and the templates.
    engine::GameObject& active = board.addUiChild("ActiveCardsContainer");
    // Inactive by design: a card moved under this parent vanishes from the board but still exists,
    // so references to it stay valid.
    engine::GameObject& played = hidden(board.addUiChild("PlayedCardsContainer"));
    engine::GameObject& templates = hidden(board.addUiChild("Templates"));
    // Gives the templates a parent of the same 150 by 210 size as the hand slots, so they are
    // built at the proportions they will have in play.
    engine::GameObject& templateSlot = templates.addUiChild("CardTemplateSlot");
    templateSlot.rectTransform()->setSizeDelta({150.f, 210.f});
    GamePlayCardView& cardTemplate = buildGamePlayCardView(templateSlot, "CardView");
    OpponentGamePlayCardView& opponentTemplate = buildOpponentGamePlayCardView(templateSlot, "OpponentCardView");

    // Timers and the turn's effects.
    engine::GameObject& timers = shellui::stretchToParent(board, "Timers");
    engine::Slider& slider = shellui::slider(timers, "Autoslider", {0.f, -250.f}, {400.f, 20.f});
    // The object is renamed after creation, so a lookup by name must use "AutodropSlider";
    // "Autoslider" is only the name of the view's field.
    slider.gameObject().setName("AutodropSlider");
    engine::GameObject& tutorial = hidden(passThrough(shellui::box(timers, "TimerTutorial", {-250.f, -150.f},
                                                                   {200.f, 100.f}, shellui::kPopup)));
    engine::GameObject& blast = hidden(passThrough(shellui::box(timers, "PlayerBlastAnimation", {0.f, 0.f},
                                                                {300.f, 300.f}, kClear)));

    // Commentary, pop-ups and the clash effect.
    engine::GameObject& effects = shellui::stretchToParent(board, "Effects");
    // The bubble and the three pictures after it have the same position and size, so they are
    // alternatives: two of them active at once would cover each other.
    engine::GameObject& bubble = hidden(passThrough(shellui::box(effects, "Commentary", {0.f, 100.f}, {300.f, 150.f},
                                                                 shellui::kPopup)));
    engine::Text& bubbleText = text(bubble, "CommentaryText", 90, {0.f, 0.f}, {290.f, 140.f});
    engine::GameObject& out = hidden(passThrough(shellui::box(effects, "OutImage", {0.f, 100.f}, {300.f, 150.f}, kWhite)));
    engine::GameObject& four = hidden(passThrough(shellui::box(effects, "FourRunsImage", {0.f, 100.f}, {300.f, 150.f}, kWhite)));
    engine::GameObject& six = hidden(passThrough(shellui::box(effects, "SixRunsImage", {0.f, 100.f}, {300.f, 150.f}, kWhite)));
    // Holds all three clash cards, so activating this one object starts them together. The
    // player's copy is 90 to the left of the centre, the opponent's 90 to the right, and the third
    // lies between them.
    engine::GameObject& clash = hidden(passThrough(shellui::stretchToParent(effects, "CardClash")));
    AnimationCard& clashPlayer = buildAnimationCard(clash, "AnimPlayerClashCard", {-90.f, 75.f});
    AnimationCard& clashOpponent = buildAnimationCard(clash, "AnimOpponentClashCard", {90.f, 75.f});
    AnimationCard& clashMark = buildAnimationCard(clash, "AnimCard", {0.f, 75.f});
    engine::GameObject& popUp = hidden(passThrough(shellui::box(effects, "PopUpObject", {0.f, -200.f}, {500.f, 90.f},
                                                                shellui::kPopup)));
    engine::Text& popUpText = text(popUp, "PopUpText", 26, {0.f, 0.f}, {480.f, 80.f});
    // Here the animation component sits on the pointer object itself, unlike the timers' pulse, so
    // hiding the pointer also takes its animation out of play.
    engine::GameObject& handPointer = hidden(passThrough(shellui::box(effects, "HandObject", {0.f, -300.f}, {80.f, 80.f}, kWhite)));
    BoardAnimation& handAnimation = handPointer.addComponent<BoardAnimation>();
    engine::GameObject& clickPointer = hidden(passThrough(shellui::box(effects, "DoubleClickHandObject", {0.f, -380.f},
                                                                       {80.f, 80.f}, kWhite)));
    BoardAnimation& clickAnimation = clickPointer.addComponent<BoardAnimation>();
    engine::GameObject& alert = hidden(passThrough(shellui::box(effects, "AutoUpgradeAlertPopup", {0.f, 0.f}, {500.f, 160.f},
                                                                shellui::kPopup)));
    // The wording is fixed here, so the label is made directly instead of with text(), which
    // always starts empty, and the view keeps a reference to the popup alone.
    shellui::label(alert, "Text", "You missed your turn: a card was played for you", 24, {0.f, 0.f}, {480.f, 140.f});
    engine::GameObject& hint = hidden(passThrough(shellui::box(effects, "HintPopup", {0.f, -250.f}, {420.f, 80.f},
                                                               shellui::kPopup)));
    engine::Text& hintLabel = text(hint, "HintText", 24, {0.f, 0.f}, {400.f, 70.f});

    // Chat.
    engine::GameObject& chat = shellui::stretchToParent(board, "Chat");
    engine::Button& chatButton = shellui::button(chat, "ChatButton", "Chat", {300.f, 330.f}, {100.f, 60.f});
    // Unlike most boxes here it keeps its pointer target, since the player has to click inside it.
    // It starts closed.
    engine::GameObject& picker = hidden(shellui::box(chat, "EmojiViewPanel", {150.f, 150.f}, {380.f, 260.f}, shellui::kPopup));
    engine::GameObject& pickerList = picker.addUiChild("EmojiViewContainer");
    // The template is itself a child of the list it serves. Code that empties the container must
    // leave this child in place, or no further emoji entries can be made from it.
    engine::GameObject& emojiTemplateObject = hidden(pickerList.addUiChild("EmojiViewTemplate"));
    emojiTemplateObject.rectTransform()->setSizeDelta({80.f, 80.f});
    EmojiView& emojiTemplate = emojiTemplateObject.addComponent<EmojiView>();
    emojiTemplate.emoji = image(emojiTemplateObject, "Emoji", {0.f, 0.f}, {70.f, 70.f});
    emojiTemplate.emojiButton = emojiTemplateObject.addComponent<engine::Button>();
    // The object is switched off on the next line rather than through hidden(), because the Image
    // is what the view needs and hidden() would return the GameObject.
    engine::Image& myEmoji = image(chat, "PlayerEmoji", {-250.f, -150.f}, {90.f, 90.f});
    myEmoji.gameObject().setActive(false);
    engine::Image& theirEmoji = image(chat, "OpponentEmoji", {250.f, 330.f}, {90.f, 90.f});
    theirEmoji.gameObject().setActive(false);

    // The result panel slides in from above; the older panels nothing opens.
    engine::GameObject& result = hidden(shellui::box(board, "MatchResultObj", {0.f, 1280.f}, {600.f, 700.f}, shellui::kPopup));
    engine::Image& resultImage = image(result, "MatchResultImage", {0.f, 80.f}, {400.f, 400.f});
    engine::Image& resultBanner = image(result, "MatchResultBanner", {0.f, 300.f}, {500.f, 100.f});
    // Left active, unlike the win effect beside it, so it appears together with the panel unless
    // it is switched off explicitly.
    engine::GameObject& victory = passThrough(shellui::box(result, "VictoryImage", {0.f, -200.f}, {300.f, 60.f}, kWhite));
    engine::GameObject& winEffect = hidden(passThrough(shellui::box(result, "YouWinEffect", {0.f, 0.f}, {600.f, 700.f}, kClear)));
    engine::Text& resultText = text(result, "MRLostWonText", 30, {0.f, -280.f}, {580.f, 60.f});
    engine::GameObject& winLoss = hidden(shellui::box(board, "WinLossPanel", {0.f, 0.f}, {500.f, 300.f}, shellui::kPopup));
    engine::Text& winLossText = text(winLoss, "WinLossText", 40, {0.f, 0.f}, {480.f, 100.f});
    engine::GameObject& inningsPanel = hidden(shellui::box(board, "InningsCompletedPanel", {0.f, 0.f}, {500.f, 300.f},
                                                           shellui::kPopup));

    // Added after nearly all widgets are built, so what follows is plain wiring. A new Ref member
    // of the view needs a line below, or it stays empty.
    GamePlayView& view = root.addComponent<GamePlayView>();
    view.playerPvPView = me;
    view.opponentPvPView = them;
    view.playerIcon = myIcon;
    view.opponentIcon = theirIcon;
    view.overBallsScoreTexts = ballTexts;
    view.OverBallImageHud = ballImages;
    view.scoreText = score;
    view.targetText = overs;
    view.targetImage = chase;
    view.targetScoreText = chaseText;
    view.turn = turnText;
    view.TurnBlockImage = blocker;
    view.Autoslider = slider;
    // The timer panels are built here and not with the other timer widgets because timerPanel
    // fills the view's fields. They therefore come last among the children of Timers.
    timerPanel(view, timers, true, {-397.6f, -150.f});
    timerPanel(view, timers, false, {731.f, 250.f});
    view.timerTutorialObject = tutorial;
    view.playerBlastAnimation = blast;
    view.commentary = bubble;
    view.commentaryText = bubbleText;
    view.OutImage = out;
    view.FourRunsImage = four;
    view.SixRunsImage = six;
    view.CardClash = clash;
    // card1 and card2 are the objects of the same two copies assigned to AnimPlayerClashCard and
    // AnimOpponentClashCard below: moving or hiding one through either field affects the other.
    view.card1 = clashPlayer.gameObject();
    view.card2 = clashOpponent.gameObject();
    view.popUpObject = popUp;
    view.popUpText = popUpText;
    view.handObject = handPointer;
    view.handCardAnimation = handAnimation;
    view.doubleClickHandObject = clickPointer;
    view.doubleClickHandAnimation = clickAnimation;
    view.DropCardZone = dropZone;
    view.MatchResultObj = result;
    view.MatchResultImage = resultImage;
    view.MatchResultBanner = resultBanner;
    view.VictoryImage = victory;
    view.YouWinEffect = winEffect;
    view.MRLostWonText = resultText;
    view.AutoUpgradeAlertPopup = alert;
    view.winLossPanel = winLoss;
    view.winLossText = winLossText;
    view.inningsCompletedPanel = inningsPanel;
    view.chatButton = chatButton;
    view.emojiViewPanel = picker;
    view.emojiViewContainer = pickerList;
    view.emojiViewTemplate = emojiTemplate;
    view.playerEmoji = myEmoji;
    view.opponentEmoji = theirEmoji;
    view.HintPopup = hint;
    view.hintText = hintLabel;
    // The template stays under the hidden Templates object, so a copy made from it shows only once
    // it is placed under an active parent.
    view.cardViewTemplate = cardTemplate;
    view.OpponentCardTemplate = opponentTemplate;
    view.activeCardsContainer = active;
    view.playedCardsContainer = played;
    view.handCardSlots = handSlots;
    view.nextCardSlot = {engine::Ref<SlotView>(nextSlot)};
    // Three sets of fields differ by little more than a letter. HandCardSlot1 to 3 with a capital
    // are the placeholder objects, handCardSlot1 to 3 are the refill copies inside them, and the
    // handCardSlots array holds the real slots. The compiler catches most mix-ups because the
    // types differ, but not a wrong number.
    view.HandCardSlot1 = placeholders[0];
    view.HandCardSlot2 = placeholders[1];
    view.HandCardSlot3 = placeholders[2];
    view.playerDropContainer = playerDrop;
    view.opponentDropContainer = opponentDrop;
    view.battingSideDropContainer = battingSide;
    view.bowlingSideDropContainer = bowlingSide;
    view.handCardsSetup = dealSetup;
    view.handCardSetup1 = dealCopies[0];
    view.handCardSetup2 = dealCopies[1];
    view.handCardSetup3 = dealCopies[2];
    view.handCardSlot1 = refillCopies[0];
    view.handCardSlot2 = refillCopies[1];
    view.handCardSlot3 = refillCopies[2];
    view.AnimPlayerClashCard = clashPlayer;
    view.AnimOpponentClashCard = clashOpponent;
    view.AnimOpponentDropCard = opponentDropCopy;
    view.AnimCard = clashMark;
    view.PlayerDropDustEffect = playerDust;
    view.OpponentDropDustEffect = opponentDust;
    view.OpponentDropAnimation = opponentThrow;
    // The component belongs to the root object, so the reference is good for as long as that
    // object lives. Returning also ends the deferred wake, by which time every field above is set.
    return view;
}

}  // namespace com::tarnwickgames::game
