#pragma once
// The leaderboards screen: a dropdown of boards, the chosen board's rows in a recycled vertical list
// under a column header, the player's own row (ranked 4 or lower) in a bar outside the list, and an
// invitation from a row (a guest is prompted to log in or register instead). Views are not injected:
// the mediator hands the view the signals it raises.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CustomLayout/CustomVerticalLayout.h"
#include "CustomLayout/IScrollerDelegate.h"
#include "async/AsyncSignals.h"
#include "common/ButtonHooks.h"
#include "common/UIView.h"
#include "data/PlayerMetaData.h"
#include "engine/Dropdown.h"
#include "engine/Routine.h"
#include "ioc/Signal.h"
#include "leaderboard/LeaderBoardSignals.h"
#include "leaderboard/LeaderboardWidgets.h"
#include "login/LoginSignals.h"

namespace com::tarnwickgames::leaderboard::v2 {

class LeaderboardsView : public common::UIView, public CustomLayout::IScrollerDelegate {
public:
    LeaderboardsView() = default;
    LeaderboardsView(const LeaderboardsView&) = delete;

    // The index the screen opens on and returns to when hidden.
    static constexpr int kDefaultIndex = 4;

    engine::Ref<CustomLayout::CustomVerticalLayout> m_scroller;
    engine::Ref<LeaderboardHeader> m_leaderboardHeader;
    engine::Ref<LeaderboardPlayer> m_leaderboardPlayer;
    engine::Ref<engine::Dropdown> m_dropDown;
    engine::Ref<engine::GameObject> m_friendrequestpopup;
    engine::Ref<engine::Text> m_friendrequestresponseText;
    engine::Ref<engine::GameObject> m_loginPopUp;
    engine::Ref<engine::Button> m_loginButton, m_registerButton;

    // Handed over by the mediator.
    std::shared_ptr<LeaderBoardFriendRequestSignal> leaderBoardFriendRequestSignal;
    std::shared_ptr<login::OnEnableLoginPanelSignal> onEnableLoginPanelSignal;
    std::shared_ptr<login::OnEnableRegisterPanelSignal> onEnableRegisterPanelSignal;
    std::shared_ptr<async::LoadSceneSignal> loadSceneSignal;
    // The view's board choice, heard by the mediator.
    ioc::Signal<std::string> getShortCodeSignal;

    std::vector<LeaderboardCateogeryData> m_leaderboardsList;
    std::optional<LeaderboardRows> m_data;
    std::optional<LeaderboardRows> baseLeaderboards;
    std::string m_playerEmaill;
    std::string m_playerType;
    std::string m_playerIcon;
    std::string playerLevel;
    std::string m_friendEmail;
    // The short code of the board chosen last; only its answer is shown.
    std::string m_selectedShortCode;
    float promptSeconds = 3.f;

    using common::UIView::Initialize;
    // The board list arrived: rebuilds the dropdown, shows the default board in it and requests it.
    void Initialize(const std::vector<LeaderboardCateogeryData>& leaderboards, const data::PlayerMetaData& player);
    // A board's rows arrived; rows of another board than the one chosen last are dropped.
    void Initialize(const LeaderboardRows& rows, const std::string& shortCode);
    void onLeaderboardSelected(int index);
    int getDataCount() override;
    void setCellContent(CustomLayout::BaseLayoutCell& cell, int index) override;
    void onFriendRequestClick(const std::string& address);
    void ShowFriendRequestResponse(const std::string& message, const std::string& response);
    void OnLoginClick();
    void OnRegisterClick();
    void OnShow(bool show) override;
    void showPlayertype(const std::string& type) { m_playerType = type; }

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    engine::Routine ShowResponse();
    void leaveForLogin();

    common::ButtonHooks hooks_;
    engine::ListenerId dropdownHook_{};
    bool dropdownHooked_ = false;
};

}  // namespace com::tarnwickgames::leaderboard::v2
