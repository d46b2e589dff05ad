#pragma once
// One tournament card of the screen's grid: name, players, rule or code, fee, the red state line with
// its countdown, and the buttons the player's state allows. Cards are reused as the grid scrolls:
// every Initialize redraws all of it from the record it is given.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "CustomLayout/ColumnCell.h"
#include "CustomLayout/RowCell.h"
#include "common/ButtonHooks.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "tournaments/TournamentRecords.h"

namespace com::tarnwickgames::tournaments::v2 {

// Names a recycling list's `cell` after the item it shows ("Row3") and its hidden siblings plain "Row",
// so a path below the list names the shown row of that item.
void nameRowCell(engine::GameObject& cell, int index);

// The countdown text of `seconds`: "02D 05H 07Min", "01H 00Min", "59M", "59S", or "" for none left.
std::string GetTime(int seconds);

using TournamentAction = std::function<void(const Tournament&)>;
using LeaderBoardAction = std::function<void(const Tournament&, bool)>;

// The six actions a card calls back into the screen.
struct CardActions {
    TournamentAction onJoinClick, onPlayClick, onResultClick, onClaimClick, onHelpClick;
    LeaderBoardAction onLeaderBoardClick;
};

class TournamentRowItemView : public CustomLayout::RowCell {
public:
    TournamentRowItemView() = default;
    // The grid clones its row template; a copy is bound to its own record by Initialize.
    TournamentRowItemView(const TournamentRowItemView&) = default;

    engine::Ref<engine::Button> m_joinBtn, m_playBtn, m_claimBtn, m_resultBtn, m_leaderboardBtn, m_helpBtn;
    engine::Ref<engine::Text> m_tournamentNameText, m_tournamentPlayersJoinedText, m_tournamentRuleHeaderText,
        m_tournamentRuleText, m_tournamentJoinValueText, m_tournamentRegTimeText, m_tournamentClaimText,
        m_tournamentCalimValueText, m_tournamentResultText;
    engine::Ref<engine::Image> m_joinTypeImage, m_tournamentTypeBG, m_tournamentTypeIcon, m_tournamentTextBox1,
        m_tournamentTextBox2;

    // Draws `tournament` (none hides the card). `playerName` is the viewer's login name.
    void Initialize(const Tournament* tournament, const CardActions& actions, const std::string& playerName);
    // Hides all six buttons; claim, join and play become non-interactive.
    void Reset();

    const std::optional<Tournament>& tournament() const { return m_tournament; }
    bool isTournamentCompleted = false;  // share mark handed to the leaderboard

    void onJoin();
    void onPlay();
    void onClaim();
    void onHelp();
    void onLeaderBoard();
    void onResult();

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void remapReferences(const engine::ReferenceMap& map) override;

private:
    void drawState(const Tournament& t, const std::string& playerName);

    std::optional<Tournament> m_tournament;
    std::string m_tournamentId;
    CardActions actions_;
    int m_timeLeftForRegistration = 0, m_timeLeftForRegistrationStart = 0, m_timeLeftForTournamentStart = 0,
        m_timeLeftForTournamentEnd = 0;
    common::ButtonHooks hooks_;
};

// A grid row of the screen's recycling grid: its cards (`rows`, TournamentRowItemView) in column order.
class TournamentItemView : public CustomLayout::ColumnCell {
public:
    TournamentItemView() = default;
    TournamentItemView(const TournamentItemView&) = default;
    TournamentRowItemView* card(std::size_t column) const;
    void Initialize(const Tournament* tournament, const CardActions& actions, std::size_t column,
                    const std::string& playerName);
};

}  // namespace com::tarnwickgames::tournaments::v2
