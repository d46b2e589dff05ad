#pragma once
// The board of the first-generation match screen: the over strip, totals and chase text, the turn
// banner, the commentary bubble and its pop-ups, the sliding result panel, the emoji chat, the practice
// hint, and the card side: the deck's card views, three hand slots and a next-card slot, the two drop
// containers and the effects that copy card faces. Its mediator (GamePlayMediator) decides what happens
// and calls the operations below; the board computes only what it shows. Timed effects run as routines
// of the board and are not cancelled by it.

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "game/AnimationCard.h"
#include "game/EmojiView.h"
#include "game/GamePlayCardView.h"
#include "game/GamePlaySignals.h"
#include "game/OpponentGamePlayCardView.h"
#include "game/PvPView.h"
#include "gamemodels/IChallengeInfo.h"
#include "gamemodels/IMatchData.h"
#include "gamemodels/PlayerInfo.h"
#include "ioc/SceneView.h"
#include "main/MainSignals.h"

namespace com::tarnwickgames::game {

// An effect the board switches on and off (a hand pointer, a pulsing timer).
class BoardAnimation : public engine::Behaviour {};

class GamePlayView : public ioc::SceneView {
public:
    GamePlayView();
    GamePlayView(const GamePlayView&) = delete;

    using CardRef = engine::Ref<GamePlayCardView>;

    // Set by the mediator when it registers.
    std::shared_ptr<gamemodels::IMatchData> matchData;
    std::shared_ptr<main::FallBackReadyToDispatchSignal> fallBackReadyToDispatch;
    std::shared_ptr<PlayCardSignal> playCardSignal;
    std::shared_ptr<SendEmojiSignal> sendEmojiSignal;  // handed to every emoji button

    // Raised by the board (see each operation).
    std::shared_ptr<ioc::Signal<>> gameCompletedSignal, getChatMessagesSignal;
    std::shared_ptr<ioc::Signal<>> DropCardViewSignal, DropZoneBlinkSignal, isSecondInningsSignal;

    // State.
    bool isSecondInningIsCompleated = false;  // the chase is on
    int targetScore = 0;
    int counter = 0;  // clash effects shown in this innings
    bool playerout = false;
    bool isInningsBreak = false;
    std::string MRImageText, MRBannerText;
    std::string playerIconName;
    std::vector<std::string> chatMessagesViewList;
    std::vector<CardRef> playerCardsList, playerHandCardsList;
    std::deque<CardRef> playerNextCardsList;
    engine::Ref<OpponentGamePlayCardView> opponentDropCardView;

    // Widgets, set by the builder.
    engine::Ref<PvPView> playerPvPView, opponentPvPView;
    engine::Ref<engine::Image> playerIcon, opponentIcon;
    std::array<engine::Ref<engine::Text>, 6> overBallsScoreTexts;
    std::array<engine::Ref<engine::Image>, 6> OverBallImageHud;
    engine::Ref<engine::Text> scoreText, targetText, targetScoreText, turn;
    engine::Ref<engine::GameObject> targetImage, TurnBlockImage;
    engine::Ref<engine::Slider> Autoslider;
    engine::Ref<engine::GameObject> PlayerTimer, OpponentTimer;
    engine::Ref<engine::Image> PlayerTimerImage, OpponentTimerImage, PlayerTimerBG, OpponentTimerBG;
    engine::Ref<engine::Text> PlayerTimerText, OpponentTimerText;
    engine::Ref<BoardAnimation> PlayerTimerObject, OpponentTimerObject;
    engine::Ref<engine::GameObject> timerTutorialObject, playerBlastAnimation;
    engine::Ref<engine::GameObject> commentary, OutImage, FourRunsImage, SixRunsImage, CardClash, card1, card2;
    engine::Ref<engine::Text> commentaryText;
    engine::Ref<engine::GameObject> popUpObject, handObject, doubleClickHandObject, DropCardZone;
    engine::Ref<engine::Text> popUpText;
    engine::Ref<BoardAnimation> handCardAnimation, doubleClickHandAnimation;
    engine::Ref<engine::GameObject> MatchResultObj, VictoryImage, YouWinEffect, AutoUpgradeAlertPopup;
    engine::Ref<engine::Image> MatchResultImage, MatchResultBanner;
    engine::Ref<engine::Text> MRLostWonText;
    engine::Ref<engine::GameObject> winLossPanel, inningsCompletedPanel;
    engine::Ref<engine::Text> winLossText;
    engine::Ref<engine::Button> chatButton;
    engine::Ref<engine::GameObject> emojiViewPanel, emojiViewContainer;
    engine::Ref<EmojiView> emojiViewTemplate;
    engine::Ref<engine::Image> playerEmoji, opponentEmoji;
    engine::Ref<engine::GameObject> HintPopup;
    engine::Ref<engine::Text> hintText;
    // Card side.
    CardRef cardViewTemplate;
    engine::Ref<OpponentGamePlayCardView> OpponentCardTemplate;
    engine::Ref<engine::GameObject> activeCardsContainer, playedCardsContainer;
    std::array<engine::Ref<SlotView>, 3> handCardSlots;
    std::array<engine::Ref<SlotView>, 1> nextCardSlot;
    engine::Ref<engine::GameObject> HandCardSlot1, HandCardSlot2, HandCardSlot3;
    engine::Ref<engine::GameObject> playerDropContainer, opponentDropContainer;
    engine::Ref<engine::GameObject> battingSideDropContainer, bowlingSideDropContainer;
    engine::Ref<engine::GameObject> handCardsSetup;
    engine::Ref<AnimationCard> handCardSetup1, handCardSetup2, handCardSetup3;
    engine::Ref<AnimationCard> AnimPlayerClashCard, AnimOpponentClashCard, AnimOpponentDropCard, AnimCard;
    engine::Ref<AnimationCard> handCardSlot1, handCardSlot2, handCardSlot3;
    engine::Ref<engine::GameObject> PlayerDropDustEffect, OpponentDropDustEffect, OpponentDropAnimation;

    const std::array<engine::Ref<SlotView>, 3>& HandCardSlots() const { return handCardSlots; }
    const std::array<engine::Ref<SlotView>, 1>& NextCardSlot() const { return nextCardSlot; }
    // The placeholder of hand slot `index` (0 to 2), or null.
    engine::GameObject* handPlaceholder(int index) const;
    // The refill copy of hand slot `index` (0 to 2), or null.
    AnimationCard* handRefillCard(int index) const;

    // The source of the automatic play's random choice.
    void seedRandom(std::uint32_t seed) { random_.seed(seed); }

    // Panels and texts.
    void Initialize();
    void ShowTurnView(const std::string& text);
    // One played ball: the ball's runs (negative: a wicket), its number in the innings (1 to 6), the total.
    void UpdateScoreBoard(std::optional<int> ballResult, std::optional<int> ballNumber, int inningsTotal);
    void UpdateTotalScoreView(std::optional<int> ballNumber, int inningsTotal);
    void ShowInningsCompleted(const std::string& target, int balls);
    void ShowMatChCompleted(const std::string& result, const std::string& commentaryLine);
    // outcome: 1 won, -1 lost, 0 drawn; role: the player's role in the second innings.
    void ShowMatchWinLossPanel(const std::string& playerName, int outcome, int runs, bool interrupted,
                               const std::string& role);
    void UpdateEmojiView(const std::vector<std::string>& names);
    void UpdateShowPlayerEmojiView(const std::string& name);
    void UpdateShowOpponentEmojiView(const std::string& name);
    void onShowHandAnimation();
    void OnDisableHandAnimationView();
    void OnBlinkGround(bool firstCardPlayed, bool matchesPlayed);
    void OnDropZoneBLinkVIew(bool firstCardPlayed, bool matchesPlayed);
    // Opens the picker (asking for the emoji list) or closes it.
    void OnChatButton();
    void ShowWinLossPanel(bool show, bool win);
    void DisableInningsCompletedPanel();
    static std::string CommentaryWords(const std::string& ballText);
    // The chase text for `needed` runs in `ballsLeft` balls.
    static std::string chaseText(int needed, int ballsLeft);

    // Cards and slots.
    void InitializeActiveDeckView(const gamemodels::CardList& deck);
    void InitializeSlots(const gamemodels::CardList& hand, const gamemodels::CardList& next);
    void UpdateToSecondInnings(const gamemodels::CardList& hand, const gamemodels::CardList& next);
    void InitializePvPViews(const std::string& playerName, const std::string& opponentName, bool playerBowls,
                            bool opponentBowls, const gamemodels::IChallengeInfo& challenge,
                            const gamemodels::PlayerInfo& info);
    void ShowCardInPlayerContainer(const gamemodels::CardPtr& card);
    void ShowCardInOpponentContainer(const gamemodels::CardPtr& card, const std::string& levelName);
    void DropCardAuto(GamePlayCardView& card);
    GamePlayCardView* GetRandomHandCard();
    void doubleClickCard(GamePlayCardView& card);
    void ThrowBackToHand(GamePlayCardView& card);
    void AddToPlayedCardsContainer(engine::GameObject& object);
    void SetHandCardInSlot(GamePlayCardView& card, int index, engine::GameObject* placeholder);
    void fallbackForHandCardCheck(GamePlayCardView& card);
    void UpdateDropContainers();
    void TempResetContainers();
    void ResetContainers();
    void SetCardClashAnimation();
    void UpdateEmptySlot(GamePlayCardView& card, int index);
    void UpdateDropCardSlots(const std::string& batterId, const std::string& playerId);

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    // Timed effects.
    engine::Routine showFor(engine::Ref<engine::GameObject> object, float seconds);
    engine::Routine resultPopUp(engine::Ref<engine::GameObject> popUp);
    engine::Routine cardClashEffect();
    engine::Routine matchCompletedPulse();
    engine::Routine matchCompletedClash();
    engine::Routine resultPanel();
    engine::Routine autoPlayAlert();
    engine::Routine hintBubble();
    engine::Routine dealHand(std::vector<std::pair<CardRef, int>> dealt);
    engine::Routine opponentDrop();
    engine::Routine blinkGround();
    engine::Routine closeWinLossPanel();
    engine::Routine delayedReset();
    engine::Routine hideAfter(engine::Ref<engine::GameObject> object, float seconds);

    void run(engine::Routine routine);
    // The first hand view showing `name` that is not being dragged.
    GamePlayCardView* handViewNamed(const std::string& name, bool skipDragged) const;
    CardRef deckViewNamed(const std::string& name) const;
    void moveToPlayed(engine::GameObject* object);

    std::vector<engine::Routine> pending_;  // started once the board is enabled
    std::mt19937 random_{std::random_device{}()};
    engine::ListenerId chatClick_;
};

// Builds the board view with every widget under `parent` (the match canvas).
GamePlayView& buildGamePlayView(engine::GameObject& parent);

}  // namespace com::tarnwickgames::game
