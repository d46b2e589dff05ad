#pragma once
// The widgets that draw a board: one recycled list cell per row (LeaderboardItem), the column header
// (LeaderboardHeader) and the own-row bar outside the list (LeaderboardPlayer). Which columns a board
// kind shows, and what its cells hold, is one table (layoutOf, cellsOf) that all three read.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "CustomLayout/BaseLayoutCell.h"
#include "common/ButtonHooks.h"
#include "engine/Behaviour.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "leaderboard/LeaderboardRows.h"

namespace com::tarnwickgames::leaderboard::v2 {

// The columns that depend on the board kind.
enum class Column { Wins, Draws, Losses, Points, TotalMatches, Matches, Balls, RunsOrWickets, PlayerXp, AddFriend };
inline constexpr std::size_t kColumnCount = 10;

struct KindLayout {
    std::vector<Column> columns;            // header columns shown; the others are hidden
    std::optional<std::string> pointsHeader;  // PointsHeaderText, when the kind sets it
    std::optional<std::string> runHeader;     // RunHeaderText, when the kind sets it
    bool addFriend = false;                 // rows of other players offer an invitation
};
KindLayout layoutOf(LeaderboardKind kind);
// The row's caption: the board's name, or the level's for a level row.
std::string captionOf(const BaseLeaderboard& row);
// The kind's cells of the row, numbers written as ResourceProvide::ConvertNumber writes them.
std::vector<std::pair<Column, std::string>> cellsOf(const BaseLeaderboard& row);

// Sprite names in the atlas "UI_Mainmenu".
inline constexpr const char* kAtlas = "UI_Mainmenu";
inline constexpr const char* kDefaultIcon = "Leaderboard-SPRPlayerProfileIcon";
// The icon sprite of an icon value ("default" is the default picture).
std::string iconSprite(std::string_view icon);
// The badge and background sprites of ranks 1 to 3.
std::pair<std::string, std::string> rankSprites(int rank);

class LeaderboardItem : public CustomLayout::BaseLayoutCell {
public:
    using FriendRequestHandler = std::function<void(const std::string&)>;

    engine::Ref<engine::Text> m_rankText, m_userNameText, m_coinsText, m_winCountText, m_drawCountText,
        m_loseCountText, m_pointsText, m_matchesCountText, m_matchCountText, m_ballCountText, m_runsOrWicketsText,
        m_playerXpText, m_pointsHeaderText;
    engine::Ref<engine::GameObject> m_friendRequestGameobject;
    engine::Ref<engine::Button> m_friendRequestBtn;
    engine::Ref<engine::Image> m_rankImg, m_rankerBgImg, m_playerRankImg, m_playerIcon;

    LeaderboardRow LeaderBoardInfo;
    std::string userName;
    FriendRequestHandler m_OnFriendRequestClick;
    std::string m_FriendRequestName;

    // Fills the cell from `row`; `key` is the player key, `playerIcon` the player's icon name.
    void Initialize(LeaderboardRow row, FriendRequestHandler handler, const std::string& key,
                    const std::string& playerIcon);
    void OnFriendRequestClick();
    void resetComponents();
    // The cell text of a column.
    engine::Ref<engine::Text>& text(Column column);
    void remapReferences(const engine::ReferenceMap& map) override;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    common::ButtonHooks hooks_;
};

class LeaderboardHeader : public engine::Behaviour {
public:
    std::array<engine::Ref<engine::GameObject>, kColumnCount> columns;  // by Column
    engine::Ref<engine::Text> PointsHeaderText, RunHeaderText;

    void Initialize(LeaderboardKind kind);
};

class LeaderboardPlayer : public engine::Behaviour {
public:
    engine::Ref<engine::Text> m_playerrankText, m_playeruserNameText, m_playercoinsText, m_playerwinCountText,
        m_playerdrawCountText, m_playerloseCountText, m_playerpointsText, m_playermatchesCountText,
        m_playermatchCountText, m_playerballCountText, m_playerrunsOrWicketsText, m_playerXpText;
    engine::Ref<engine::Image> m_playerRankImg, m_playerrankerBgImg, m_playerIcon;
    engine::Ref<engine::GameObject> m_playerRank;
    // The bar itself, shown only while it holds the player's row.
    engine::Ref<engine::GameObject> m_bar;

    // Fills the bar from the player's row ranked 4 or lower, if any; otherwise hides the bar.
    void Initialize(const LeaderboardRows& rows, const std::string& key, const std::string& playerIcon);
    void resetComponents();
    engine::Ref<engine::Text>& text(Column column);
    // True while the bar shows a row.
    bool filled() const { return filled_; }

private:
    bool filled_ = false;
};

}  // namespace com::tarnwickgames::leaderboard::v2
