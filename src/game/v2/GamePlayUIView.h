#pragma once
// The heads-up display of the live match: deals the hand at each innings start, says whose turn it
// is, opens the hand only during the player's own turn, runs the two turn timers (an own timer that
// runs out plays a card automatically, an opponent who stays silent past its timer and a 3-second
// grace is taken to have left), shows the two cards of each ball, the ball result, the innings break
// and the match result, offers hints and shows the first-match tips.
//
// Its mediator (GamePlayUIMediator) hands it the models and turns the match signals into calls.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "StandaloneDrag/GameStartTweenHandler.h"
#include "backend/PushMessage.h"
#include "data/IPlayer.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "game/v2/GamePlayCardView.h"
#include "game/v2/IMatchInfo.h"
#include "game/v2/LiveScoreBoard.h"
#include "game/v2/SlotManager.h"
#include "game/v2/TurnTimerView.h"
#include "game/v2/Winner.h"
#include "gamemodels/IChallengeInfo.h"
#include "ioc/SceneView.h"
#include "ioc/Signal.h"
#include "tween/Tween.h"
#include "matchmaking/IChallenge.h"

namespace com::tarnwickgames::game::v2 {

class GamePlayUIView : public ioc::SceneView {
public:
    // What the result banner shows for one result.
    struct ResultBanner {
        std::string line;         // the result line
        std::string playerImage;  // sprite of the player picture
        std::string banner;       // sprite of the banner
        bool particles = false;   // victory particles shown
        std::string analytics;    // analytics event of the result
    };

    // The models the view reads (the mediator sets them when it registers). The match model is read
    // only: what the view learns about the match goes to the mediator as a view signal.
    struct Models {
        std::shared_ptr<const IMatchInfo> matchInfo;
        std::shared_ptr<matchmaking::IChallenge> challenge;
        std::shared_ptr<data::IPlayer> player;
        std::shared_ptr<gamemodels::IChallengeInfo> challengeInfo;
    };

    static constexpr int kHintsPerMatch = 2;
    static constexpr float kOpponentGraceSeconds = 3.f;
    static constexpr float kTutorialTimerSeconds = 7.f;
    static constexpr float kAlertSeconds = 3.f;
    static constexpr const char* kAutoDeployAlert = "Place your card in next turn, \n else be ready to lose the match";

    GamePlayUIView() = default;
    // Holds signals and timers of one match: not copied.
    GamePlayUIView(const GamePlayUIView&) = delete;

    // Scene links, set by buildGamePlayUIView.
    engine::Ref<SlotManager> m_slotManager;
    engine::Ref<LiveScoreBoard> m_liveScoreBoard;
    std::array<engine::Ref<TurnTimerView>, 2> turnTimers;  // 0: the player's, 1: the opponent's
    engine::Ref<engine::GameObject> m_gamePlayUI;          // the HUD root
    engine::Ref<engine::Text> m_turnStatusText;
    engine::Ref<engine::GameObject> m_autoDeployAlertPopup;
    engine::Ref<engine::Text> m_autoDeployAlertText;
    engine::Ref<engine::RectTransform> m_opponentDropRect;       // where the opponent's card appears
    engine::Ref<engine::RectTransform> m_opponentDropContainer;  // where it lands; its clash point
    engine::Ref<engine::RectTransform> m_playerDropContainer;    // the player's clash point
    engine::Ref<engine::RectTransform> m_playerMoveOutRect;
    engine::Ref<engine::RectTransform> m_opponentMoveOutRect;
    engine::Ref<engine::Image> m_playerFillImage, m_playerFilloutImage, m_opponentFillImage, m_opponentFilloutImage;
    engine::Ref<StandaloneDrag::GameStartTweenHandler> m_gameStartTweenHandler;
    engine::Ref<engine::GameObject> m_ballResultRect;
    engine::Ref<engine::Text> m_ballResultText;
    engine::Ref<engine::RectTransform> m_matchResultRect;
    engine::Ref<engine::Image> m_matchResultImg, m_MatchResultPlayer;
    engine::Ref<engine::GameObject> m_victoryParticles;
    engine::Ref<engine::Text> m_winlossMessageText;
    engine::Ref<engine::GameObject> m_networkStatusPopup, m_emojipanelPopup, playerEmoji, opponentEmoji;
    // Hints.
    engine::Ref<engine::Button> m_hintButton, m_hintNetPracticeButton;
    engine::Ref<engine::Text> m_hintText, m_hintsCountText;
    engine::Ref<engine::GameObject> m_hintpopup;
    // First-match tips.
    engine::Ref<engine::Text> m_tutorialHeaderText, m_tutorialDescriptionText, m_tutorialTargetText;
    engine::Ref<engine::GameObject> m_targetTutorialObject, m_tutorialCardClickImage, m_tutorialCardDropImage,
        m_tutorialHintImage, m_tutorialShowTutorialImage, m_playerZoneImage;
    engine::Ref<engine::GameObject> dropCardMask, timerTutorialMask, hintTutorialMask, m_cardsSlotMask;

    // A new turn begins.
    ioc::Signal<> setTurnSignal;
    // A turn timer ran out; true for the player's.
    ioc::Signal<bool> playerRandomCardSignal;
    // Give the match up.
    ioc::Signal<> fallBackReadyToDispatch;
    // The opponent's grace after its turn time ran out: the opponent is taken to have left (the match is
    // given up next).
    ioc::Signal<> opponentLeftSignal;
    // The player bought a hint for the card about to be played.
    ioc::Signal<> hintUsedSignal;
    // The ball that ended the innings has been shown: automatic plays are counted afresh.
    ioc::Signal<> inningsEndShownSignal;
    // The result banner shows this result (a campaign draw shows as the opponent's win).
    ioc::Signal<Winner> resultShownSignal;

    // What PlayRandomCard did.
    enum class AutoPlay {
        None,    // nothing to play, or the turn's card is already down
        Played,  // a card of the hand was played for the player
        GaveUp,  // the limit of automatic plays was reached: the match is given up
    };

    // The player's own card was reported (see UpdateSlots).
    struct OwnCardPlayed {
        std::string playedCard;      // the card the backend took
        data::CardPtr nextCard;      // the card dealt in its place; none when empty
        bool isChallengeDone = false;
        bool isTurnCompleted = false;  // both cards of the ball are down
        bool isInningsDone = false;    // no card is dealt and no turn follows
        float timeInterval = 0.f;      // seconds of the opponent's turn
        bool isTimer = false;          // the tutorial's timer is shown
        bool isHintTutorial = false;
        int currentInning = 0;
    };

    void setModels(Models models) { models_ = std::move(models); }

    // Innings start: names, score strip, timer faces, banner, deal, then the first turn. The mediator has
    // written the innings' start into the match model before.
    void Initialize(const std::vector<data::CardPtr>& cards, const std::string& playerName,
                    const std::string& opponentName, const std::string& playerId, int innings);
    // As above, then the chase line of `balls` and `target`.
    void Initialize(const std::vector<data::CardPtr>& cards, const std::string& playerName,
                    const std::string& opponentName, const std::string& playerId, int balls, int target, int innings);
    // Opens or closes the hand for the turn, then SetTurn.
    void UpdateTurn(bool isThisMyTurn, bool playTutorial, bool isShowTimer, float timeInterval, bool isHintTutorial,
                    int currentInnings);
    // Status text, timers, opponent-wait timer and hint controls of a turn.
    void SetTurn(bool isMine, bool playTutorial, bool isShowTimer, float timeInterval, bool isHintTutorial,
                 int currentInning);
    // The player's own card was reported: it leaves the hand, the next card is drawn, the opponent's
    // turn starts unless the ball is complete.
    void ownCardPlayed(const OwnCardPlayed& played);
    // ownCardPlayed with positional values.
    void UpdateSlots(const std::string& playedCard, const data::CardPtr& nextCardInfo, bool isChallengeDone,
                     bool isTurnCompleted, bool isInningsDone, float timeInterval, bool isTimer, bool isHintTutorial,
                     int currentInning);
    // The opponent's card was reported: it appears and moves onto the board. `card` is the view's own
    // copy of the catalogue card (the pushed level name must not reach the catalogue).
    void DeployOpponentCard(const data::CardPtr& card, bool isTurnCompleted, bool isInningsDone,
                            const std::string& cardlevelname);
    // The own timer ran out: plays the hint card, the held card or a random one, or gives up.
    AutoPlay PlayRandomCard();
    // Both cards are down: clash, result, score strip, cards leave; `onComplete` after an innings break.
    void TurnCompleted(int run, int ball, int total, std::function<void()> onComplete);
    // The result banner; `onComplete` once it is in.
    void MatchCompleted(Winner winner, int runs, std::function<void()> onComplete);
    // Shows or hides the HUD root.
    void EnableUI(bool enable);
    // Shows the automatic-deploy warning for 3 seconds.
    void showAutoDeployAlert();
    void hideAutoDeployAlert();
    // The last card request was refused: the card goes back into the hand for the same turn.
    void reopenHand(const std::string& cardName);

    // Hints.
    void ShowHintsMessages(const backend::PushMessage& message);
    void ShowHintsData();
    void onBuyHintClicked();
    void OnHIntsNetpracticeClicked();
    void showHint(float time);

    // First-match tips.
    void ShowDropTheCardTutorial(int currentInning, bool isPlayerBatting);
    void timerTutorial(bool isEnable, const std::string& description);
    void hintTutorial(bool isEnable, const std::string& description);
    void showOverMatches(bool isEnable, const std::string& description);
    void disableCardTutorial();

    // The ball's result text: "W" for a wicket, else the runs.
    static std::string ballResultText(int run);
    // The ball's sound: "Wicket", "Six", "Four", or none.
    static std::optional<std::string> ballResultSound(int run);
    // The banner of `winner` for the player `name`; `runs` the margin. A draw of a campaign match is
    // shown as the opponent's win; `Winner::None` gives nothing.
    static std::optional<ResultBanner> resultBanner(Winner winner, const std::string& name, int runs,
                                                    bool opponentLeft, bool interrupted, bool battedSecond,
                                                    bool campaign);

    // Read-outs for the mediator and tests.
    bool myturn() const { return myturn_; }
    bool opponentTurnTimeExceeded() const { return opponentTurnTimeExceeded_; }
    void clearOpponentTurnTimeExceeded() { opponentTurnTimeExceeded_ = false; }
    int hintcount() const { return hintcount_; }
    const std::string& hint() const { return hint_; }
    const std::string& hintCard() const { return hintCard_; }
    const std::string& nextPlayer() const { return nextPlayer_; }
    // The player's drop slot took a card in the current own turn.
    bool droppedThisTurn() const { return droppedThisTurn_; }
    // Innings set up so far on this screen.
    int inningsStarts() const { return inningsStarts_; }
    // The innings banner or the deal is running: the deal itself starts the first turn.
    bool dealing() const { return dealing_; }

protected:
    void awake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    void paintTimerFaces(bool playerBats);
    void startOwnTimer(float seconds);
    void stopOwnTimer();
    void botWaiting(bool start, float timeInterval);
    void startOpponentGrace(unsigned turn);
    void executeInningsDone(std::function<void()> onComplete);
    void afterClash(int run, int ball, int total, bool inningsDone, engine::Ref<GamePlayCardView> mine,
                    engine::Ref<GamePlayCardView> theirs, std::function<void()> onComplete);
    void updateScoreBoard(int run, int ball, int total);
    void hideHintControls();
    void setTipPanel(bool shown);
    void setDescription(const std::string& text);
    void setHeader(const std::string& text);
    void onHandCardDropped(GamePlayCardView& card);
    bool restriction() const;
    bool hintPushedForPlayer() const;

    Models models_;
    engine::Ref<TurnTimerView> m_activeTimer;
    engine::Ref<GamePlayCardView> m_youPlayed, m_opponentPlayed;
    tween::Tween timer;  // the opponent-wait timer
    bool myturn_ = false;
    bool opponentTurnTimeExceeded_ = false;
    bool droppedThisTurn_ = false;
    bool dealing_ = false;
    int inningsStarts_ = 0;
    float ownTurnSeconds_ = 0.f;
    unsigned turnSerial_ = 0;   // every SetTurn moves it on: a grace wait acts only for its own turn
    unsigned alertSerial_ = 0;  // the latest warning hides itself
    unsigned ownTimerSerial_ = 0;  // the own countdown reports once, and not after it was stopped
    std::string hint_, hintCard_, nextPlayer_;
    int hintcount_ = kHintsPerMatch;
    engine::ListenerId hintHook_{}, practiceHook_{}, droppedHook_{};
};

// Builds the HUD under `parent` (the match canvas): "GamePlayUIView" with the HUD root "GamePlayUI"
// holding the score strip, the status text, the two timer badges, the board points, the hand board
// (slots, drop slot), the ball result, the warning, hint controls, tip panel, banners.
GamePlayUIView& buildGamePlayUIView(engine::GameObject& parent);

}  // namespace com::tarnwickgames::game::v2
