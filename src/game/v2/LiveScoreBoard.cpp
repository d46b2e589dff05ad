/*
 * Writes the live score strip through the links that buildLiveScoreBoard wires up once. The longer
 * Initialize sets names, pictures and roles and empties the cells for a new innings. After that
 * each ball goes through SetScoreBoard, whose longer overload also passes the remaining runs and
 * balls to the shorter Initialize for the chase line. The small helpers at the top skip links that
 * are not set, so a partly wired strip still takes updates.
 */
#include "game/v2/LiveScoreBoard.h"

#include "common/ExtensionMethods.h"
#include "common/ResourceProvide.h"
#include "common/ShellWidgets.h"
#include "engine/RectTransform.h"
#include "engine/ReferenceMap.h"
#include "engine/Runtime.h"
#include "log/Log.h"

namespace com::tarnwickgames::game::v2 {

namespace {

constexpr const char* kGameplaySheet = "UI_Gameplay";
constexpr const char* kMainmenuSheet = "UI_Mainmenu";
constexpr const char* kBatIcon = "Scoreboard-SPR_BatIcon";
constexpr const char* kBallIcon = "Scoreboard-SPR_BallIcon";

void setText(const engine::Ref<engine::Text>& text, std::string value) {
    if (text.get() != nullptr) text->setText(std::move(value));
}

void setSprite(const engine::Ref<engine::Image>& image, const char* sheet, const std::string& sprite) {
    if (image.get() != nullptr) common::ExtensionMethods::SetSprite(*image, sheet, sprite);
}

// Shared by fitName and by the builder, which creates both name labels at this size, so a change
// here reaches both.
constexpr int kNameSize = 24;

// A long name shrinks until it fits beside its picture.
void fitName(const engine::Ref<engine::Text>& text, const std::string& name) {
    if (text.get() != nullptr) common::shellui::setFittingText(*text, name, kNameSize, 16);
}

// "default" is the built-in picture of that side; any other name is a profile picture.
void setPicture(const engine::Ref<engine::Image>& image, const std::string& icon, const char* builtIn) {
    // The icon name picks the sheet as well as the sprite: "default" takes builtIn from the
    // gameplay sheet, while "Star" would take "ProfilePics-Star" from the main menu sheet.
    if (icon == "default") {
        setSprite(image, kGameplaySheet, builtIn);
    } else {
        setSprite(image, kMainmenuSheet, "ProfilePics-" + icon);
    }
}

}  // namespace

void LiveScoreBoard::Initialize(const std::string& playerName, const std::string& opponentName,
                                const std::string& playerId, const std::string& batterId, bool /*isFirstInnings*/,
                                const std::string& playerIcon, const std::string& opponentIcon) {
    // Both sheets are registered before the first sprite is set, because the pictures and role
    // icons below name sprites from them.
    common::ResourceProvide::AddSpriteSheet(kMainmenuSheet, common::ResourceProvide::defaultPath);
    common::ResourceProvide::AddSpriteSheet(kGameplaySheet, common::ResourceProvide::defaultPath);
    Clear();
    setPicture(m_playerIcon, playerIcon, "GamePlay-PlayerOneProfileIcon");
    setPicture(m_opponentIcon, opponentIcon, "GamePlay-PlayerTwoProfileIcon");
    fitName(m_playerNameText, playerName);
    fitName(m_OpponentNameText, opponentName);
    // Only the local player's id is compared, so any other batter id gives the opponent the bat.
    // The two icons are always opposite.
    const bool playerBats = batterId == playerId;
    setSprite(m_playercurrentInningsJob, kGameplaySheet, playerBats ? kBatIcon : kBallIcon);
    setSprite(m_opponentCurrentInningsJob, kGameplaySheet, playerBats ? kBallIcon : kBatIcon);
}

void LiveScoreBoard::Initialize(int balls, int target, const std::string& batter) {
    // The builder leaves the chase line hidden; the first call here reveals it, whichever text is
    // then chosen.
    if (engine::GameObject* background = m_secondInningsTargetBG.get()) background->setActive(true);
    // Tests for at least 1 rather than for non-zero, since the match model can take the remaining
    // runs below zero. With 12 balls, 30 runs and batter "Asha" the line reads "Asha needs 30 runs
    // off 12 Balls".
    if (balls >= 1 && target >= 1) {
        targetText_ = batter + " needs " + std::to_string(target) + " runs off " + std::to_string(balls) + " Balls";
        setText(m_secondInningsTargetText, targetText_);
    } else {
        setText(m_secondInningsTargetText, "Match Completed");
    }
}

void LiveScoreBoard::SetScoreBoard(int run, int ballIndex, int totalScore, gamemodels::IChallengeInfo& challengeInfo,
                                   const IMatchInfo& matchInfo) {
    // When the campaign match is a defence the running total belongs to the opponent's side of the
    // challenge record, otherwise to the player's.
    if (matchInfo.IsCampaignDefend()) {
        challengeInfo.setOpponentScore(totalScore);
    } else {
        challengeInfo.setPlayerScore(totalScore);
    }
    setText(m_wicketsInHandText, std::to_string(totalScore));
    // The test below 1 comes first and also keeps index 0 from wrapping round when 1 is subtracted
    // for the cell lookup.
    if (ballIndex < 1 || static_cast<std::size_t>(ballIndex) > m_scoreTexts.size()) {
        // The ball count comes from the backend; a value outside the over has no cell to write.
        logging::warn("score strip: ball " + std::to_string(ballIndex) + " is outside the " +
                      std::to_string(m_scoreTexts.size()) + " cells; only the total is shown");
        return;
    }
    // Balls count from 1 and cells from 0, so ball 3 writes cell 2. A run of -1 shows "W", while 0
    // shows "0" and so differs from a ball not yet played.
    setText(m_scoreTexts[static_cast<std::size_t>(ballIndex - 1)], run < 0 ? "W" : std::to_string(run));
}

void LiveScoreBoard::SetScoreBoard(int run, int ballIndex, int totalScore, int remainingRuns, int remainingBalls,
                                   const std::string& batter, gamemodels::IChallengeInfo& challengeInfo,
                                   const IMatchInfo& matchInfo) {
    SetScoreBoard(run, ballIndex, totalScore, challengeInfo, matchInfo);
    // Initialize takes balls before runs, the reverse of this method's own order. Both are int, so
    // the compiler would not notice a swap.
    Initialize(remainingBalls, remainingRuns, batter);
}

void LiveScoreBoard::Clear() {
    for (const auto& cell : m_scoreTexts) setText(cell, "");
    setText(m_wicketsInHandText, "");
}

// Each scene link of the class passes through the map, after the base class has handled its own. A
// link added to the class needs a line here too, or it keeps its old target.
void LiveScoreBoard::remapReferences(const engine::ReferenceMap& m) {
    engine::Behaviour::remapReferences(m);
    for (auto& cell : m_scoreTexts) cell = m(cell);
    m_wicketsInHandText = m(m_wicketsInHandText);
    m_playerNameText = m(m_playerNameText);
    m_OpponentNameText = m(m_OpponentNameText);
    m_playerIcon = m(m_playerIcon);
    m_opponentIcon = m(m_opponentIcon);
    m_playercurrentInningsJob = m(m_playercurrentInningsJob);
    m_opponentCurrentInningsJob = m(m_opponentCurrentInningsJob);
    m_secondInningsTargetText = m(m_secondInningsTargetText);
    m_secondInningsTargetBG = m(m_secondInningsTargetBG);
}

LiveScoreBoard& buildLiveScoreBoard(engine::GameObject& parent) {
    namespace shellui = common::shellui;
    // Lives until the function returns, so it spans both the creation of the component and the
    // wiring of its links.
    engine::DeferredWake wakeWhenWired(engine::Runtime::current());
    engine::GameObject& strip = shellui::panel(parent, "LiveScoreBoard", {0.f, 1.f}, {1.f, 1.f}, {0.08f, 0.2f, 0.12f, 0.95f});
    if (engine::RectTransform* rect = strip.rectTransform()) {
        // With both anchors on the parent's top edge and the pivot at the top, these offsets give
        // a full-width strip 230 units high, hanging down from that edge.
        rect->setPivot({0.5f, 1.f});
        rect->setOffsetMin({0.f, -230.f});
        rect->setOffsetMax({0.f, 0.f});
    }
    auto& board = strip.addComponent<LiveScoreBoard>();
    const engine::Color pictureColour{0.85f, 0.85f, 0.9f, 1.f};
    board.m_playerIcon = shellui::box(strip, "PlayerIcon", {-310.f, 60.f}, {80.f, 80.f}, pictureColour).getComponent<engine::Image>();
    board.m_opponentIcon = shellui::box(strip, "OpponentIcon", {310.f, 60.f}, {80.f, 80.f}, pictureColour).getComponent<engine::Image>();
    board.m_playercurrentInningsJob =
        shellui::box(strip, "PlayerJobIcon", {-245.f, 30.f}, {36.f, 36.f}, shellui::kTextColour).getComponent<engine::Image>();
    board.m_opponentCurrentInningsJob =
        shellui::box(strip, "OpponentJobIcon", {245.f, 30.f}, {36.f, 36.f}, shellui::kTextColour).getComponent<engine::Image>();
    board.m_playerNameText = shellui::label(strip, "PlayerNameText", "", kNameSize, {-165.f, 80.f}, {200.f, 40.f});
    board.m_OpponentNameText = shellui::label(strip, "OpponentNameText", "", kNameSize, {165.f, 80.f}, {200.f, 40.f});
    constexpr int kCells = 6;
    for (int i = 0; i < kCells; ++i) {
        // Centres run from -175 to 175 in steps of 70, so the row is symmetric and the 60-wide
        // boxes leave gaps of 10. Another cell count needs a new start value to stay centred.
        const float x = -175.f + 70.f * static_cast<float>(i);
        engine::GameObject& cell = shellui::box(strip, "BallCellBox" + std::to_string(i + 1), {x, 5.f}, {60.f, 60.f},
                                                {0.f, 0.f, 0.f, 0.35f});
        // Labels are appended in ball order, which SetScoreBoard relies on when it turns a ball
        // number into an index.
        board.m_scoreTexts.emplace_back(shellui::label(cell, "BallCell" + std::to_string(i + 1), "", 28, {0.f, 0.f}, {60.f, 60.f}));
    }
    // The pictures sit outside the names, the total between them; the turn label is below the strip.
    board.m_wicketsInHandText = shellui::label(strip, "TotalText", "", 34, {0.f, 80.f}, {120.f, 44.f});
    engine::GameObject& chase = shellui::box(strip, "ChaseLine", {0.f, -70.f}, {600.f, 40.f}, {0.f, 0.f, 0.f, 0.5f});
    board.m_secondInningsTargetText = shellui::label(chase, "ChaseLineText", "", 24, {0.f, 0.f}, {590.f, 40.f});
    board.m_secondInningsTargetBG = chase;
    // Hidden after wiring, so no empty bar shows before there is a chase.
    chase.setActive(false);
    return board;
}

}  // namespace com::tarnwickgames::game::v2
