// The widgets of the live match HUD: buildGamePlayUIView (declared with the view).

#include <string>

#include "DragAndDropBehaviour/DropBehaviour.h"
#include "common/ShellWidgets.h"
#include "engine/Graphic.h"
#include "engine/Runtime.h"
#include "game/v2/GamePlayUIView.h"

namespace com::tarnwickgames::game::v2 {

namespace shellui = common::shellui;

namespace {

// An empty board point (a card-sized rectangle) at `position` from the parent's centre.
engine::RectTransform& point(engine::GameObject& parent, const std::string& name, engine::Vec2 position) {
    // Has no graphic, so nothing is drawn. It only gives cards a place to move to, and its size
    // equals that of a built card view.
    engine::GameObject& object = parent.addUiChild(name);
    engine::RectTransform& rect = *object.rectTransform();
    rect.setSizeDelta({150.f, 210.f});
    rect.setAnchoredPosition(position);
    return rect;
}

engine::Image& image(engine::GameObject& parent, const std::string& name, engine::Vec2 position, engine::Vec2 size,
                     engine::Color colour = {1.f, 1.f, 1.f, 1.f}) {
    engine::GameObject& object = shellui::box(parent, name, position, size, colour);
    // Needs shellui::box to put an Image on the object, because the component is returned by
    // reference.
    return *object.getComponent<engine::Image>();
}

// Returns its argument so that a piece can be built, switched off and bound to a reference in one
// expression.
engine::GameObject& hidden(engine::GameObject& object) {
    object.setActive(false);
    return object;
}

// A display piece that never takes the pointer, so the cards under it stay playable.
engine::GameObject& passThrough(engine::GameObject& object) {
    // The true argument takes in inactive children too. Most pieces are already hidden when this
    // runs, and they would otherwise block the pointer once shown.
    for (engine::Graphic* graphic : object.getComponentsInChildren<engine::Graphic>(true)) {
        graphic->setRaycastTarget(false);
    }
    return object;
}

}  // namespace

GamePlayUIView& buildGamePlayUIView(engine::GameObject& parent) {
    // Held until the function returns, so it is released only after every reference of the view is
    // set.
    engine::DeferredWake wakeWhenWired(engine::Runtime::current());
    engine::GameObject& object = shellui::stretchToParent(parent, "GamePlayUIView");
    // The HUD is a child of the view's object, so it can be switched on or off while the object
    // carrying the view stays active.
    engine::GameObject& hud = shellui::stretchToParent(object, "GamePlayUI");

    // The hand panel is a screen-sized rectangle anchored at the bottom: the opening banner slides it up
    // by half its height into view and the innings break slides it back down.
    engine::GameObject& handPanel = hud.addUiChild("HandPanel");
    engine::RectTransform& handRect = *handPanel.rectTransform();
    handRect.setAnchors({0.5f, 0.f}, {0.5f, 0.f});
    handRect.setSizeDelta({720.f, 1280.f});
    // Half of the 1280 height below the bottom anchor. With a centred pivot the top edge then lies
    // exactly on the parent's bottom edge, so the hand starts out of sight.
    handRect.setAnchoredPosition({0.f, -640.f});
    SlotManager& slots = buildSlotManager(handPanel);
    // The player's slot sits above the hand, in the middle of the board, and slides with the hand.
    engine::GameObject& dropSlot =
        shellui::box(slots.gameObject(), "PlayerDropSlot", {0.f, 380.f}, {170.f, 230.f}, {0.7f, 0.9f, 0.75f, 0.15f});
    // The component makes this box a place where cards can be dropped. As a child of the slot
    // manager it moves along with the hand.
    dropSlot.addComponent<DragAndDropBehaviour::DropBehaviour>(true);

    LiveScoreBoard& board = buildLiveScoreBoard(hud);
    // Just under the score strip, above the opponent's card.
    engine::Text& status = shellui::label(hud, "TurnStatusText", "Waiting for Opponent", 32, {0.f, 385.f},
                                          {600.f, 44.f});
    // Each timer gets two positions. The second has its centre at 460 from the middle, 100 beyond
    // the 360 half-width of a 720 wide layout, on the player's left or the opponent's right.
    TurnTimerView& playerTimer = buildTurnTimerView(hud, "PlayerTurnTimer", {-290.f, -200.f}, {-460.f, -200.f});
    TurnTimerView& opponentTimer = buildTurnTimerView(hud, "OpponentTurnTimer", {290.f, 300.f}, {460.f, 300.f});

    engine::RectTransform& opponentAppear = point(hud, "OpponentDropRect", {0.f, 560.f});
    // A 210 high card here spans 145 to 355, and one at the player's point below spans -85 to 125.
    // That leaves a gap of 20 between the two facing cards, and the status text starts at 363,
    // just above the upper one.
    engine::RectTransform& opponentLand = point(hud, "OpponentDropContainer", {0.f, 250.f});
    engine::RectTransform& playerClash = point(hud, "PlayerDropContainer", {0.f, 20.f});
    // A 150 wide card centred at -620 has its inner edge at -545, well past the left edge at -360.
    // The opponent's exit mirrors this on the right.
    engine::RectTransform& playerOut = point(hud, "PlayerMoveOutRect", {-620.f, -60.f});
    engine::RectTransform& opponentOut = point(hud, "OpponentMoveOutRect", {620.f, 250.f});

    engine::GameObject& ballResult = shellui::box(hud, "BallResult", {0.f, 150.f}, {220.f, 220.f}, shellui::kPopup);
    engine::Text& ballResultText = shellui::label(ballResult, "BallResultText", "", 96, {0.f, 0.f}, {200.f, 200.f});
    // Scaled to nothing instead of deactivated, so the object stays active and appears as soon as
    // its scale grows.
    ballResult.transform().setLocalScale({0.f, 0.f, 1.f});

    engine::GameObject& alert =
        hidden(shellui::box(hud, "AutoDeployAlertPopup", {0.f, -120.f}, {640.f, 150.f}, shellui::kPopup));
    engine::Text& alertText = shellui::label(alert, "AutoDeployAlertText", GamePlayUIView::kAutoDeployAlert, 28, {0.f, 0.f},
                                             {600.f, 130.f});
    // The slot manager and the view refer to the same popup, so a change made by either shows in
    // both.
    slots.m_AutoDeployAlertPopup = alert;

    engine::Button& hintButton = shellui::button(hud, "HintButton", "Hint", {290.f, -40.f}, {160.f, 80.f});
    engine::Text& hintsCount = shellui::label(hintButton.gameObject(), "HintsCountText", "2", 24, {60.f, 30.f},
                                              {40.f, 40.f});
    // Both hint buttons have the same place and size and start hidden. Showing them together would
    // stack one on the other.
    hintButton.gameObject().setActive(false);
    engine::Button& practiceButton =
        shellui::button(hud, "HintNetPracticeButton", "Hint", {290.f, -40.f}, {160.f, 80.f});
    practiceButton.gameObject().setActive(false);
    engine::GameObject& hintPopup = hidden(shellui::box(hud, "HintPopup", {0.f, 380.f}, {600.f, 140.f}, shellui::kPopup));
    engine::Text& hintText = shellui::label(hintPopup, "HintText", "", 30, {0.f, 0.f}, {560.f, 120.f});

    // First-match tips, between the drop slot and the hand: the cards they speak of stay in sight.
    engine::GameObject& tipPanel = hidden(shellui::box(hud, "TutorialPanel", {0.f, -302.f}, {660.f, 154.f},
                                                       shellui::kPopup));
    // The header spans 26 to 70 and the text below -70 to 26, measured from the panel's centre.
    // They meet without overlapping and stay inside the panel's half-height of 77. Change the
    // sizes together.
    engine::Text& tipHeader = shellui::label(tipPanel, "TutorialHeaderText", "", 30, {0.f, 48.f}, {620.f, 44.f});
    engine::Text& tipText = shellui::label(tipPanel, "TutorialDescriptionText", "", 26, {0.f, -22.f}, {620.f, 96.f});
    engine::GameObject& targetTip =
        hidden(shellui::box(hud, "TargetTutorialObject", {0.f, 360.f}, {620.f, 90.f}, shellui::kPopup));
    engine::Text& targetText = shellui::label(targetTip, "TutorialTargetText", "", 30, {0.f, 0.f}, {600.f, 80.f});
    const engine::Color marker{1.f, 0.85f, 0.2f, 0.6f};
    // The markers and masks start hidden and are separate objects, so each tip can show just those
    // it needs.
    engine::GameObject& cardClick = hidden(image(hud, "TutorialCardClickImage", {0.f, -430.f}, {90.f, 90.f}, marker).gameObject());
    engine::GameObject& cardDrop = hidden(image(hud, "TutorialCardDropImage", {0.f, -150.f}, {90.f, 90.f}, marker).gameObject());
    engine::GameObject& hintImage = hidden(image(hud, "TutorialHintImage", {-290.f, -120.f}, {90.f, 90.f}, marker).gameObject());
    engine::GameObject& showHintImage =
        hidden(image(hud, "TutorialShowTutorialImage", {290.f, -120.f}, {90.f, 90.f}, marker).gameObject());
    engine::GameObject& playerZone = hidden(image(hud, "PlayerZoneImage", {0.f, 40.f}, {200.f, 260.f}, marker).gameObject());
    const engine::Color mask{0.f, 0.f, 0.f, 0.5f};
    engine::GameObject& dropMask = hidden(image(hud, "DropCardMask", {0.f, 0.f}, {720.f, 1280.f}, mask).gameObject());
    engine::GameObject& timerMask = hidden(image(hud, "TimerTutorialMask", {0.f, 0.f}, {720.f, 1280.f}, mask).gameObject());
    engine::GameObject& hintMask = hidden(image(hud, "HintTutorialMask", {0.f, 0.f}, {720.f, 1280.f}, mask).gameObject());
    // Covers only the bottom of the layout. Centred at -490 and 300 high, it spans -640 to -340,
    // the strip where the hand lies.
    engine::GameObject& slotsMask = hidden(image(hud, "CardsSlotMask", {0.f, -490.f}, {720.f, 300.f}, mask).gameObject());

    // The opening and innings-break banner.
    engine::GameObject& versus = shellui::box(hud, "GameStartBanner", {0.f, 0.f}, {720.f, 220.f}, shellui::kPopup);
    engine::Text& bannerTitle = shellui::label(versus, "BannerTitle", "", 48, {0.f, 0.f}, {680.f, 80.f});
    // The handler sits on the HUD, not on the banner it moves, because it also drives the hand
    // panel and therefore needs both rectangles.
    auto& banner = hud.addComponent<StandaloneDrag::GameStartTweenHandler>();
    banner.setPlayerVs(versus.rectTransform());
    // The panel's start position set above is what the slide begins from, so change that and the
    // handler's travel together.
    banner.setHandCardsRect(&handRect);
    banner.setTitleText(&bannerTitle);

    // The result banner comes down from above the screen.
    engine::GameObject& result = hidden(shellui::box(hud, "MatchResultRect", {0.f, 1400.f}, {660.f, 460.f},
                                                     shellui::kPopup));
    engine::Image& resultBannerImage = image(result, "MatchResultImg", {0.f, 150.f}, {600.f, 120.f});
    engine::Image& resultPlayer = image(result, "MatchResultPlayer", {0.f, 10.f}, {140.f, 140.f});
    engine::GameObject& particles = hidden(image(result, "VictoryParticles", {0.f, 0.f}, {640.f, 440.f},
                                                 {1.f, 0.9f, 0.3f, 0.3f}).gameObject());
    // Fits below the picture. The player image ends at -60 and this line spans -190 to -110,
    // inside the panel's half-height of 230.
    engine::Text& resultLine = shellui::label(result, "WinLossMessageText", "", 34, {0.f, -150.f}, {620.f, 80.f});

    // Added once all the pieces exist. From here on the references are only handed over, so a new
    // widget needs both its construction above and a line here.
    auto& view = object.addComponent<GamePlayUIView>();
    view.m_slotManager = slots;
    view.m_liveScoreBoard = board;
    // The order matters to code that uses an index: the player's timer is 0 and the opponent's is
    // 1.
    view.turnTimers = {engine::Ref<TurnTimerView>(playerTimer), engine::Ref<TurnTimerView>(opponentTimer)};
    view.m_gamePlayUI = hud;
    view.m_turnStatusText = status;
    view.m_autoDeployAlertPopup = alert;
    view.m_autoDeployAlertText = alertText;
    view.m_opponentDropRect = opponentAppear;
    view.m_opponentDropContainer = opponentLand;
    view.m_playerDropContainer = playerClash;
    view.m_playerMoveOutRect = playerOut;
    view.m_opponentMoveOutRect = opponentOut;
    // These four are the timers' own images, not copies, so the view and the timer act on the same
    // graphics.
    view.m_playerFillImage = playerTimer.m_fillImage;
    view.m_playerFilloutImage = playerTimer.m_timeoutImage;
    view.m_opponentFillImage = opponentTimer.m_fillImage;
    view.m_opponentFilloutImage = opponentTimer.m_timeoutImage;
    view.m_gameStartTweenHandler = banner;
    view.m_ballResultRect = ballResult;
    view.m_ballResultText = ballResultText;
    view.m_matchResultRect = result.rectTransform();
    view.m_matchResultImg = resultBannerImage;
    view.m_MatchResultPlayer = resultPlayer;
    view.m_victoryParticles = particles;
    view.m_winlossMessageText = resultLine;
    view.m_hintButton = hintButton;
    view.m_hintNetPracticeButton = practiceButton;
    view.m_hintText = hintText;
    view.m_hintsCountText = hintsCount;
    view.m_hintpopup = hintPopup;
    view.m_tutorialHeaderText = tipHeader;
    view.m_tutorialDescriptionText = tipText;
    view.m_tutorialTargetText = targetText;
    view.m_targetTutorialObject = targetTip;
    view.m_tutorialCardClickImage = cardClick;
    view.m_tutorialCardDropImage = cardDrop;
    view.m_tutorialHintImage = hintImage;
    view.m_tutorialShowTutorialImage = showHintImage;
    view.m_playerZoneImage = playerZone;
    view.dropCardMask = dropMask;
    view.timerTutorialMask = timerMask;
    view.hintTutorialMask = hintMask;
    view.m_cardsSlotMask = slotsMask;
    // Done last, when every child exists, since a graphic added later would still take the
    // pointer. The full-screen masks would otherwise swallow every touch, and the banner, which
    // starts active, would block the middle of the board. The hint buttons and the hand are left
    // out because they need the pointer.
    for (engine::GameObject* piece : {&status.gameObject(), &ballResult, &alert, &hintPopup, &tipPanel, &targetTip,
                                      &cardClick, &cardDrop, &hintImage, &showHintImage, &playerZone, &dropMask,
                                      &timerMask, &hintMask, &slotsMask, &versus, &result}) {
        passThrough(*piece);
    }
    // The opponent-connection popup belongs to the flow view built next to this one.
    if (engine::GameObject* popup = parent.findChild("GamePlayView/NetworkStatusPopup")) view.m_networkStatusPopup = popup;
    return view;
}

}  // namespace com::tarnwickgames::game::v2
