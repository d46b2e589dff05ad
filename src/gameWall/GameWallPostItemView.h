#pragma once
// One post of the game wall: author icon and name (both open the row's action popup for 3 s),
// text, and time. The popup's action button challenges the author (friends feed) or sends a friend
// request (global feed); its profile button opens the author's statistics.

#include <functional>
#include <string>
#include <vector>

#include "CustomLayout/BaseLayoutCell.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Text.h"
#include "gameWall/GameWallData.h"

namespace com::tarnwickgames::gameWall {

class GameWallPostItemView : public CustomLayout::BaseLayoutCell {
public:
    using Action = std::function<void(const std::string& name)>;

    GameWallPostItemView() = default;
    GameWallPostItemView(const GameWallPostItemView& other);

    engine::Ref<engine::Text> m_userNametext, m_descriptiontext, m_timeDate;
    engine::Ref<engine::Image> m_playerIcon;
    engine::Ref<engine::Button> m_playerIconBtn, m_userNameBtn;
    engine::Ref<engine::GameObject> m_viewconfirmationpopup;
    engine::Ref<engine::Text> m_ConfirmationText;
    engine::Ref<engine::Button> m_challengeBtn, m_profileBtn;

    std::string userName;
    Action onChallengeClick, onfriendsProfileClick;  // set when filled for the friends feed
    Action onAddFriendClick, onGlobalProfileClick;   // set when filled for the global feed
    bool filledForFriends = false;                   // the feed this row was filled for

    // Fill the row; each clears the callbacks of the other feed.
    void InitilizeFriendsData(const PostsData& post, Action challenge, Action profile);
    void InitilizeGlobalData(const PostsData& post, Action addFriend, Action profile);

    void OnplayerIconBtnClicked();
    void OnchallengeBtnClicked();
    void OnViewProfileClicked();

    void remapReferences(const engine::ReferenceMap& map) override;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void fill(const PostsData& post, const char* actionLabel);

    std::vector<std::pair<engine::Ref<engine::Button>, engine::ListenerId>> hooks_;
};

// The row template (inactive) under `parent`.
GameWallPostItemView& buildGameWallPostItem(engine::GameObject& parent, const std::string& name);

}  // namespace com::tarnwickgames::gameWall
