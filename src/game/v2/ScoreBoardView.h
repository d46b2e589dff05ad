#pragma once
// The scorecard panel of the live match screen, shown at the end of each innings: one row per ball,
// the innings totals, then the innings-break countdown or the result with the add-friend and continue
// buttons. Continue opens the match summary, whose home and play-again buttons run this view's home
// and replay steps (they leave the match).
//
// The view object stays active for the whole match (its routines and mediator live there); the
// panel is its child and slides in and out.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "async/AsyncSignals.h"
#include "data/IPlayer.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Text.h"
#include "game/v2/AchievementReachableObject.h"
#include "game/v2/GamePlaySignals.h"
#include "game/v2/IMatchInfo.h"
#include "game/v2/MatchEndSignals.h"
#include "game/v2/MatchSummaryData.h"
#include "game/v2/MatchSummaryView.h"
#include "game/v2/ScoreCardItem.h"
#include "gamemodels/IChallengeInfo.h"
#include "gamemodels/IPlayer.h"
#include "ioc/SceneView.h"
#include "ioc/Signal.h"
#include "main/MainSignals.h"
#include "mainmenu/v2/UICanvasTypeSignal.h"
#include "tween/Sequence.h"

namespace com::tarnwickgames::game::v2 {

class ScoreBoardView : public ioc::SceneView {
public:
    // Seconds of the innings break, counted in real time.
    static constexpr float InningsBreakSeconds = 5.f;
    // Seconds from the result to the continue button.
    static constexpr float ResultSeconds = 5.f;
    // Anchored x of the panel when it is out of sight.
    static constexpr float HiddenX = -1214.f;

    // What the view raises and reads; the mediator hands them over when it registers.
    struct Parties {
        std::shared_ptr<main::DisabledExitPopupSignal> disabledExitPopupSignal;
        std::shared_ptr<SendFriendRequestmatchsummaryBtnEnableButtonSignal> sendFriendRequestBtnEnableButtonSignal;
        std::shared_ptr<IMatchInfo> matchInfo;
        std::shared_ptr<gamemodels::IChallengeInfo> challengeInfo;
        std::shared_ptr<gamemodels::IPlayer> Oldplayer;
        std::shared_ptr<data::IPlayer> player;
        std::shared_ptr<main::GetAchievementRechableData> GetAchievementRechableData;
        std::shared_ptr<NextInningStartSignal> nextInningStartSignal;
        std::shared_ptr<async::LoadSceneSignal> loadSceneSignal;  // null without a scene loader
        std::shared_ptr<main::OnReplayGameSignal> onReplayGameSignal;
        std::shared_ptr<main::OnEnableMatchMakingSignal> onEnableMatchMakingSignal;
        std::shared_ptr<mainmenu::v2::UICanvasTypeSignal> uICanvasTypeSignal;
        std::string ownName;  // the player's own name, for the analytics events
    };

    engine::Ref<engine::GameObject> m_panel;
    engine::Ref<ScoreCardItem> m_scoreCardItemTemplate;
    engine::Ref<engine::GameObject> m_firstInningsBoardRect, m_secondInningsBoardRect;
    engine::Ref<engine::Button> m_continueButton, m_replayButton, m_sendFriendRequestBtn;
    engine::Ref<MatchSummaryView> summaryView;
    engine::Ref<engine::GameObject> m_friendrequestpopup;
    engine::Ref<engine::Text> m_friendrequestresponseText;
    engine::Ref<engine::Text> m_waitTimerText, m_titleText, m_targetText, m_firstInningsTotalText,
        m_secondInningsTotalText, m_resultText, m_firstInningsPlayerText, m_secondInningsPlayerText,
        campaignOpponentScoreText, HomeButtonText, playAgainText;
    // Under the result: why the match ended early, when the backend says it did.
    engine::Ref<engine::Text> m_resultNoteText;
    // Layout links the screen may carry; nothing reads them.
    engine::Ref<engine::Button> m_homeButton;
    engine::Ref<engine::Image> vsImage;

    // The add-friend button was pressed.
    ioc::Signal<> sendFriendRequestSignal;
    // The match-end data kept for the continue step.
    MatchSummaryData sData;
    // The last pushed list of achievements close to completion.
    std::vector<AchievementReachableObject> m_achievementRechabledata;
    // Names of the sides batting first and second.
    std::string userName, secondPlayer;

    void configure(Parties parties) { parties_ = std::move(parties); }

    // Innings labels and title; the first name is the side batting first.
    void Init(const std::string& firstName, const std::string& secondName, bool firstBat);
    // Shows the panel and adds the rows of `innings` once it has slid in.
    void SetInningsScoreBoard(const std::shared_ptr<InningsInfo>& innings, int overs);
    // The innings-break countdown, then the second innings.
    void SetInningsDone();
    // The result; the continue button follows after a wait (at once to the summary in a campaign match).
    void SetMatchDone(const std::string& result, const MatchSummaryData& data);
    // Opens the match summary.
    void onContinueClick();
    // Leaves the match for the screen that started it.
    void onHomeClicked();
    // Leaves the match to play again (or, after a friend challenge, for the friends screen).
    void onReplayClick();
    // The invitation's answer in a pop-up: green for "success", red otherwise.
    void ShowFriendRequestResponse(const std::string& message, const std::string& response);
    // Stores the close-to-completion list.
    void ShowAchievementReachableData(std::vector<AchievementReachableObject> list);
    // Raises sendFriendRequestSignal.
    void OnClickFriendRequestClicked();
    // Shows or hides the add-friend button.
    void SetAddFriendButtonShown(bool shown);
    // Waits `seconds` of real time; `tick` hears the whole seconds left each frame before.
    void Wait(float seconds, std::function<void()> done, std::function<void(int)> tick = {});

    // Rows added so far to innings 1 or 2.
    std::vector<ScoreCardItem*> rows(int innings) const;
    // A break countdown is running.
    bool isCountingDown() const { return breakRunning_; }

    void remapReferences(const engine::ReferenceMap& m) override;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    engine::Routine waitRoutine(float seconds, std::function<void()> done, std::function<void(int)> tick);
    void slidePanelIn(std::function<void()> then);
    void addRows(const InningsInfo& innings, int overs);
    void leaveMatchScene();
    bool matchDone() const;
    void setReplayAvailable(bool available);

    std::string resultNote_;

    Parties parties_;
    std::optional<tween::Sequence> friendPopupSequence_;
    std::vector<std::pair<engine::Ref<engine::Button>, engine::ListenerId>> listeners_;
    bool breakRunning_ = false;
    std::size_t listedBalls_[2] = {0, 0};  // rows listed so far per innings
};

// Builds the scorecard view "ScoreBoardView" under `canvas`, with its panel "ScoreBoardPanel"
// (buttons "ScoreCardContinueButton", "AddFriendButton") and the summary it opens.
ScoreBoardView& buildScoreBoardView(engine::GameObject& canvas);

}  // namespace com::tarnwickgames::game::v2
