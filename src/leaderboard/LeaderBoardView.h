#pragma once
// The older leaderboard screen. The module binds it to its mediator, but nothing opens it: no canvas
// enables it and nothing dispatches its data signals. It shows a board of LeaderBoard rows, copies of
// its row template revealed one by one, with the columns of the board's code and the player's row
// ranked 4 or lower in a panel of its own.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "main/MainSignals.h"
#include "common/ButtonHooks.h"
#include "common/UIView.h"
#include "engine/Dropdown.h"
#include "engine/Image.h"
#include "engine/Routine.h"
#include "engine/Text.h"
#include "ioc/Signal.h"
#include "leaderboard/LeaderBoardRecords.h"
#include "leaderboard/LeaderBoardSignals.h"

namespace com::tarnwickgames::leaderboard::v2 {

// Which entry a newly received list opens on: the "XPLB" entry, else the first; none for no entries.
// `offered` are the entries without "HonorLB", `dropdownIndex` the entry's position in the list as
// received.
struct OlderBoardChoice {
    std::vector<leaderboard::LeaderBoardList> offered;
    std::optional<leaderboard::LeaderBoardList> chosen;
    int dropdownIndex = 0;
};
OlderBoardChoice olderBoardChoice(const std::vector<leaderboard::LeaderBoardList>& entries);

// One row of the older screen.
class LeaderBoardItemView : public engine::Behaviour {
public:
    LeaderBoardItemView() = default;
    LeaderBoardItemView(const LeaderBoardItemView&) = default;

    leaderboard::LeaderBoard leaderBoardInfo;
    engine::Ref<engine::Image> rankBadge, ownMarker, rankerBackground, icon;
    engine::Ref<engine::Text> rankText, nameText, matchCountText, winsText, drawsText, lossesText, pointsText,
        labelText, coinsText, matchesText, ballsText, runsOrWicketsText;
    engine::Ref<engine::Button> SendFriendRequestButton;
    std::shared_ptr<LeaderBoardFriendRequestSignal> sendFriendRequestSignal;
    // The player's address (the preference "UserEmail"), lower-cased, and the player's picture name.
    std::string playerEmail, playerPicture;

    void InitializeLeaderBoard(const leaderboard::LeaderBoard& row);
    void LeaderBoardView();
    void OnSendFriendRequest();

protected:
    void onEnable() override;
    void onDisable() override;
    void remapReferences(const engine::ReferenceMap& map) override;

private:
    common::ButtonHooks hooks_;
};

class LeaderBoardView : public common::UIView {
public:
    LeaderBoardView() = default;
    LeaderBoardView(const LeaderBoardView&) = delete;

    engine::Ref<engine::Dropdown> dropdown;
    engine::Ref<engine::Text> boardNameText;
    engine::Ref<engine::GameObject> loadingPanel, responsePopup, logoutPanel, PlayerRank;
    engine::Ref<engine::Text> responseText;
    engine::Ref<LeaderBoardItemView> playerRankRow;  // the own-row panel's texts and icon
    engine::Ref<engine::Button> homeButton, reloginButton;
    // The rows' container (its first child is the row template, kept hidden) and the template.
    engine::Ref<engine::GameObject> itemContainer;
    engine::Ref<LeaderBoardItemView> leaderBoardItemViewTemplate;
    // Columns of the results boards ("XPLB", "HonorOriginalLB") and of the score boards.
    engine::Ref<engine::GameObject> winsColumn, drawsColumn, lossesColumn, pointsColumn, matchCountColumn;
    engine::Ref<engine::GameObject> matchesColumn, runsOrWicketsColumn, ballsColumn, addFriendColumn;
    engine::Ref<engine::Text> runsOrWicketsLabel;
    std::shared_ptr<LeaderBoardFriendRequestSignal> sendFriendRequestSignal;
    std::shared_ptr<main::LoadSceneAsyncRequestSignal> loadSceneAsyncRequestSignal;
    ioc::Signal<leaderboard::LeaderBoardList> shortCodeSignal;

    std::vector<leaderboard::LeaderBoardList> entries;
    std::vector<leaderboard::LeaderBoard> rows;
    std::vector<engine::Ref<LeaderBoardItemView>> itemViews;
    int childIndex = 1;  // the next container child the reveal shows
    static constexpr float kContainerHeight = 570.f;
    static constexpr float kRevealSeconds = 0.1f;

    void Initialize() override;
    void EnableUI();
    void OnHomeButtonClicked();
    void OnOkClicked();
    void ShowSessionExpiredpopup();
    void ShowLeaderboardListView(const std::vector<leaderboard::LeaderBoardList>& list);
    void DropDown_IndexChanged(int index);
    void ShowLeaderboardView(const std::vector<leaderboard::LeaderBoard>& board, const std::string& code);
    void OnFriendChallengeResponse(const std::string& message);

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    void showColumns(const std::string& code);
    void resetContainer();
    engine::Routine ListItemView();
    engine::Routine hideResponse();

    common::ButtonHooks hooks_;
};

}  // namespace com::tarnwickgames::leaderboard::v2
