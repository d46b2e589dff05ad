#pragma once
// The older leaderboard screen. The module binds it to its mediator, but nothing opens it: no canvas
// enables it and nothing dispatches its data signals. It shows a board of LeaderBoard rows with the
// player's row ranked 4 or lower in a panel of its own.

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
    std::shared_ptr<main::LoadSceneAsyncRequestSignal> loadSceneAsyncRequestSignal;
    ioc::Signal<leaderboard::LeaderBoardList> shortCodeSignal;

    std::vector<leaderboard::LeaderBoardList> entries;
    std::vector<leaderboard::LeaderBoard> rows;
    std::string playerEmail;
    // Makes each row shown; the screen's scene (never built) supplies it.
    std::function<void(const leaderboard::LeaderBoard&)> addRow;

    void Initialize() override;
    void EnableUI();
    void OnHomeButtonClicked();
    void OnOkClicked();
    void ShowSessionExpiredpopup();
    void ShowLeaderboardListView(const std::vector<leaderboard::LeaderBoardList>& list);
    void DropDown_IndexChanged(int index);
    void ShowLeaderboardView(const std::vector<leaderboard::LeaderBoard>& board, const std::string& code);
    void OnFriendChallengeResponse(const std::string& message);

private:
    engine::Routine hideResponse();
};

}  // namespace com::tarnwickgames::leaderboard::v2
