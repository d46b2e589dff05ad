#pragma once
// The strip at the top of the live match board: both players' names and pictures, who bats and who
// bowls, one cell per ball of the over ("W" for a wicket), the batting side's total, and the chase
// line naming the batting side, the runs it needs and the balls left.

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "game/v2/IMatchInfo.h"
#include "gamemodels/IChallengeInfo.h"

namespace com::tarnwickgames::game::v2 {

class LiveScoreBoard : public engine::Behaviour {
public:
    // Scene links, set by buildLiveScoreBoard.
    std::vector<engine::Ref<engine::Text>> m_scoreTexts;  // one cell per ball, in ball order
    engine::Ref<engine::Text> m_wicketsInHandText;        // the total
    engine::Ref<engine::Text> m_playerNameText;
    engine::Ref<engine::Text> m_OpponentNameText;
    engine::Ref<engine::Image> m_playerIcon;
    engine::Ref<engine::Image> m_opponentIcon;
    engine::Ref<engine::Image> m_playercurrentInningsJob;    // bat or ball icon
    engine::Ref<engine::Image> m_opponentCurrentInningsJob;  // bat or ball icon
    engine::Ref<engine::Text> m_secondInningsTargetText;
    engine::Ref<engine::GameObject> m_secondInningsTargetBG;

    // The last chase line written.
    const std::string& targetText() const { return targetText_; }

    // Names, pictures ("default" = the built-in one) and roles; empties the cells and the total.
    void Initialize(const std::string& playerName, const std::string& opponentName, const std::string& playerId,
                    const std::string& batterId, bool isFirstInnings, const std::string& playerIcon,
                    const std::string& opponentIcon);
    // The chase line: "<batter> needs <target> runs off <balls> Balls", or "Match Completed" when no
    // runs or no balls are left.
    void Initialize(int balls, int target, const std::string& batter);
    // One ball: the total (kept in the older challenge record too) and the ball's cell ("W" for a
    // negative run). A ball index outside 1..cells writes no cell (logged); the total is still written.
    void SetScoreBoard(int run, int ballIndex, int totalScore, gamemodels::IChallengeInfo& challengeInfo,
                       const IMatchInfo& matchInfo);
    // One ball, then the chase line.
    void SetScoreBoard(int run, int ballIndex, int totalScore, int remainingRuns, int remainingBalls,
                       const std::string& batter, gamemodels::IChallengeInfo& challengeInfo,
                       const IMatchInfo& matchInfo);
    // Empties every ball cell and the total; the chase line stays.
    void Clear();

    void remapReferences(const engine::ReferenceMap& m) override;

private:
    std::string targetText_;
};

// Builds the strip "LiveScoreBoard" across the top of `parent`: names "PlayerNameText" and
// "OpponentNameText", pictures, role icons, cells "BallCell1".."BallCell6", "TotalText" and the chase
// line "ChaseLine" (text "ChaseLineText").
LiveScoreBoard& buildLiveScoreBoard(engine::GameObject& parent);

}  // namespace com::tarnwickgames::game::v2
