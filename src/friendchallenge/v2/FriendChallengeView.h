#pragma once
// The friends panel: two tabs over one recycling list (friends with Challenge and Remove, pending
// requests with Accept and Reject), the add-friend popup, the removal confirmation, the result popup
// of every friend action, and the login offer shown to a guest who tries to add a friend.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CustomLayout/CustomVerticalLayout.h"
#include "CustomLayout/IScrollerDelegate.h"
#include "async/AsyncSignals.h"
#include "common/UIView.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/InputField.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "friendchallenge/v2/FriendChallengeSignals.h"
#include "login/LoginSignals.h"
#include "tween/Sequence.h"

namespace com::tarnwickgames::friendchallenge::v2 {

enum class TabType { None = 0, FriendRequest = 1, PendingRequest = 2 };

class FriendChallengeView : public common::UIView, public CustomLayout::IScrollerDelegate {
public:
    FriendChallengeView() = default;
    FriendChallengeView(const FriendChallengeView&) = delete;

    // Set by the mediator (the panel's collaborators).
    std::shared_ptr<FriendChallengeActionRequestSignal> friendChallengeActionRequestSignal;
    std::shared_ptr<login::OnEnableLoginPanelSignal> onEnableLoginPanelSignal;
    std::shared_ptr<login::OnEnableRegisterPanelSignal> onEnableRegisterPanelSignal;
    std::shared_ptr<async::LoadSceneSignal> loadSceneSignal;

    std::string m_userName;    // the player's display name, for analytics
    std::string m_playertype;  // "STORE_GUEST_PLAYER" marks a guest
    std::optional<FriendsList> data;
    int count = 0;
    TabType tab = TabType::None;
    std::string m_friendName;  // awaiting removal confirmation

    // Parts, set by the builder.
    engine::Ref<CustomLayout::CustomVerticalLayout> m_scroller;
    engine::Ref<engine::GameObject> FriendsListIem;
    engine::Ref<engine::Button> m_friendsListTabButton, m_pendingRequestsTabButton;
    engine::Ref<engine::Text> m_challenegeText, m_removeText;
    engine::Ref<engine::GameObject> m_pendingFriendsListCountObject;
    engine::Ref<engine::Text> m_pendingFriendsListCountText;
    engine::Ref<engine::Text> m_dataInfoText;
    engine::Ref<engine::Button> m_addFriendButton;
    engine::Ref<engine::GameObject> m_addFriendPopup;
    engine::Ref<engine::InputField> m_addFriendNameText;
    engine::Ref<engine::Button> m_friendRequestButton, m_closeAddFriendPopupButton;
    engine::Ref<engine::GameObject> m_responsePopup;
    engine::Ref<engine::Text> m_responseText;
    engine::Ref<engine::GameObject> m_removeConfirmationPanel;
    engine::Ref<engine::Button> m_removeConfirmationYesButton, m_removeConfirmationNoButton;
    engine::Ref<engine::GameObject> m_loginPopUp;
    engine::Ref<engine::Button> m_loginButton, m_registerButton;

    // Set-up hook (the mediator calls it once it has set the player's name and type).
    void Initialize() override {}
    // Takes a newly arrived list and selects the tab: the pending tab when the stored notice type
    // is exactly "FriendChallenge" or "pendingsActive" is 1, else the friends tab; empties the type.
    void Initialize(const FriendsList& list);
    void OnPendingTabSelected();
    void OnFriendsTabSelected();
    // The result popup: the message in green for "success", else red; grows, waits, shrinks.
    void ShowResponse(const FriendActionResponse& response);
    // Gives the shown row of `userName` the online or offline dot.
    void UpdatePresence(const std::string& userName, bool online);
    void OnShow(bool show) override;
    // The home button: the back step, and the panel hides.
    void onBackButtonClicked() override;

    // Panel callbacks (the rows call them).
    void OnChallengeClicked(const std::string& name);
    void OnRemoveClicked(const std::string& name);
    void OnAcceptClicked(const std::string& name);
    void OnRejectClicked(const std::string& name);

    // Buttons.
    void OnAddFriendClicked();
    void OnSendFriendRequestClicked();
    void OnCloseAddFriendClicked();
    void OnRemoveConfirmed();
    void OnRemoveCancelled();
    void OnGuestLogin();
    void OnGuestRegister();

    // The list's data.
    int getDataCount() override { return count; }
    void setCellContent(CustomLayout::BaseLayoutCell& cell, int index) override;


protected:
    void awake() override;
    void onEnable() override;
    void onDestroy() override;

private:
    void raise(FriendActionType type, const std::string& name);
    void markTab(bool pending);
    void reload();
    void popupPunch(bool keepOpen);
    void guestRedirect(bool toRegister);

    std::vector<std::pair<engine::Ref<engine::Button>, engine::ListenerId>> hooks_;
    std::optional<tween::Sequence> responseSequence_;
};

}  // namespace com::tarnwickgames::friendchallenge::v2
