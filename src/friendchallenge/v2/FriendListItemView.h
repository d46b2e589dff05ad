#pragma once
// One row of the friends panel's list: a friend (number, Challenge, Remove, online dot) or a
// pending request (Accept, Reject). Both kinds keep two actions that take the row's user name.

#include <functional>
#include <string>
#include <vector>

#include "CustomLayout/BaseLayoutCell.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Text.h"

namespace com::tarnwickgames::friendchallenge::v2 {

class FriendListItemView : public CustomLayout::BaseLayoutCell {
public:
    using Action = std::function<void(const std::string& userName)>;

    FriendListItemView() = default;
    FriendListItemView(const FriendListItemView& other);

    engine::Ref<engine::GameObject> m_friendsListUI;  // friend-row group
    engine::Ref<engine::Button> m_challengeButton;
    engine::Ref<engine::Button> m_friendRemoveButton;
    engine::Ref<engine::Text> m_userSNo;
    engine::Ref<engine::GameObject> m_pendingUI;       // pending-row group
    engine::Ref<engine::Button> m_inviteAcceptButton;
    engine::Ref<engine::Button> m_inviteRejectButton;
    engine::Ref<engine::Text> m_userNametext;
    engine::Ref<engine::Image> m_onlineIndication;

    std::string userName;
    Action onAcceptClick;  // Challenge (friend row) or Accept (pending row)
    Action onRejectClick;  // Remove (friend row) or Reject (pending row)

    // Fills the row for a friend or for a pending request; both actions are replaced.
    void showFriend(const std::string& name, int number, bool online, Action challenge, Action remove);
    void showPending(const std::string& name, Action accept, Action reject);
    // The online or offline dot.
    void setOnline(bool online);

    // Logs "click_challenge_friend" and runs the first action with the row's name.
    void firstAction();
    // Logs "click_remove_friend" and runs the second action.
    void secondAction();

    void remapReferences(const engine::ReferenceMap& map) override;

protected:
    void awake() override;
    void onDestroy() override;

private:
    std::vector<std::pair<engine::Ref<engine::Button>, engine::ListenerId>> hooks_;
};

// The x and width of a row's two action buttons, which the list's column headings sit over.
inline constexpr float kFirstActionX = 127.f;
inline constexpr float kFirstActionWidth = 150.f;
inline constexpr float kSecondActionX = 268.f;
inline constexpr float kSecondActionWidth = 116.f;

// The row template (inactive) under `parent`: a FriendListItemView with its parts.
FriendListItemView& buildFriendListItem(engine::GameObject& parent, const std::string& name);

}  // namespace com::tarnwickgames::friendchallenge::v2
