#pragma once
// The game wall screen: the global or the friends feed in a recycled list, two feed tabs, a
// "See more " button that asks for 50 more posts, the rows' actions, and the result popup of a
// challenge or friend request sent from a row.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CustomLayout/CustomVerticalLayout.h"
#include "CustomLayout/IScrollerDelegate.h"
#include "common/UIView.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "gameWall/GameWallSignals.h"
#include "game/v2/IMatchInfo.h"
#include "mainmenu/v2/UICanvasTypeSignal.h"
#include "tween/Sequence.h"

namespace com::tarnwickgames::gameWall {

class GameWallView : public common::UIView, public CustomLayout::IScrollerDelegate {
public:
    GameWallView() = default;
    GameWallView(const GameWallView&) = delete;

    static constexpr int kPageSize = 50;

    // Set by the mediator.
    std::shared_ptr<mainmenu::v2::UICanvasTypeSignal> uICanvcasTypeSignal;
    std::shared_ptr<GetGameWallSignal> getGameWallSignal;
    std::shared_ptr<GetGameWallChallengeRequestSignal> getGameWallChallengeRequestSignal;
    std::shared_ptr<GetGameWallFriendRequestSignal> getGameWallFriendRequestSignal;
    std::shared_ptr<game::v2::IMatchInfo> MatchData;

    engine::Ref<engine::Button> m_friendsListsTabButton, m_globalListsTabButton;
    engine::Ref<engine::Button> m_seemorepostsButton;
    engine::Ref<engine::Text> m_seemorepostsText;
    engine::Ref<CustomLayout::CustomVerticalLayout> m_scroller;
    engine::Ref<engine::GameObject> m_requestpopup;
    engine::Ref<engine::Text> m_requestresponseText;
    engine::Ref<engine::Text> m_dataInfoText;

    int m_requiredCount = kPageSize;
    int Postsvalue = 0;  // posts in the last answer, raised by 50 by "See more "
    std::string challengeFriendName, addfriendName;
    std::string username;
    std::optional<std::vector<PostsData>> m_postsData;

    void ShowPlayerName(const std::string& name) { username = name; }
    void OnglobalListsClicked();
    void OnfriendsListsClicked();
    void OnseemorePostsClicked();
    void UpdateView(const std::vector<PostsData>& posts);
    void ShowChallengeResponse(const std::string& message, const std::string& response);
    void ShowAddFriendResponse(const std::string& message, const std::string& response);

    void OnGameChallengeClicked(const std::string& name);
    void OnGameAddFriendClicked(const std::string& name);
    void OnFriendsProfileClicked(const std::string& name);
    void OnGlobalProfileClicked(const std::string& name);

    int getDataCount() override { return m_postsData ? static_cast<int>(m_postsData->size()) : 0; }
    void setCellContent(CustomLayout::BaseLayoutCell& cell, int index) override;

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    static bool friendsFeed();
    void showResult(const std::string& message, bool accepted);
    void openProfile(const std::string& name);

    std::vector<std::pair<engine::Ref<engine::Button>, engine::ListenerId>> hooks_;
};

}  // namespace com::tarnwickgames::gameWall
