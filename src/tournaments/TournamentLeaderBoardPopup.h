#pragma once
// The tournament leaderboard popup: the board's rows in a recycling list (the viewer's own row pinned
// below the list when ranked below the top three), the board selector or, for the creator of an open
// player-created tournament, the share button, and the creator's removal of a player with its
// confirmation.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "CustomLayout/BaseLayoutCell.h"
#include "CustomLayout/CustomVerticalLayout.h"
#include "CustomLayout/IScrollerDelegate.h"
#include "common/ButtonHooks.h"
#include "common/Popup.h"
#include "data/IPlayer.h"
#include "engine/Button.h"
#include "engine/Dropdown.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Text.h"
#include "tournaments/TournamentRecords.h"

namespace com::tarnwickgames::tournaments::v2 {

// The dropdown's three labels and the boards they stand for.
inline const std::vector<std::string> Leadeboardlists{"Overall LeaderBoard", "Best Batsman", "Best Bowler"};

// A name as a row shows it: 12 characters, then "...".
std::string shortName(const std::string& name);
// The five column texts of a row by its kind.
std::vector<std::string> columnTexts(const TournamentLBList& row);
// The five column headers of a board whose rows are of `kind`.
const std::vector<std::string>& columnHeaders(TournamentLBList::Kind kind);
// The viewer's id on the boards: the e-mail when there is one, else the user name.
std::string viewerId(const data::PlayerMetaData& meta);

// One row cell of the board; the list clones it, so a fill sets everything it shows.
class TournamentLeaderBoardItemView : public CustomLayout::BaseLayoutCell {
public:
    TournamentLeaderBoardItemView() = default;
    TournamentLeaderBoardItemView(const TournamentLeaderBoardItemView&) = default;

    engine::Ref<engine::Text> m_nameText, m_rankText;
    std::vector<engine::Ref<engine::Text>> m_columns;
    engine::Ref<engine::Image> m_icon, m_rankSprite, m_rankersBGSprite, m_playerRankSprite;
    engine::Ref<engine::GameObject> m_viewprivatePanel, m_viewpublicPanel;
    engine::Ref<engine::Button> m_removeBtn, m_privateProfileBtn, m_publicProfileBtn, m_iconBtn, m_nameBtn;

    void Initialize(const TournamentLBList& row, std::function<void(const std::string&)> onRemove,
                    const std::string& playerName, const std::string& playerIcon,
                    const std::optional<std::string>& createTournamentName,
                    std::function<void(const std::string&)> onProfile);
    void onOpenActions();
    void onProfile();
    void onRemove();

    const TournamentLBList& row() const { return row_; }

protected:
    void onEnable() override;
    void onDisable() override;
    void remapReferences(const engine::ReferenceMap& map) override;

private:
    bool viewerIsCreator() const;
    engine::Routine hideActions();

    TournamentLBList row_;
    std::optional<std::string> creator_;  // lower case
    std::string viewer_;
    std::function<void(const std::string&)> onRemove_, onProfile_;
    common::ButtonHooks hooks_;
};

class TournamentLeaderBoardPopup : public common::Popup, public CustomLayout::IScrollerDelegate {
public:
    TournamentLeaderBoardPopup() = default;
    TournamentLeaderBoardPopup(const TournamentLeaderBoardPopup&) = delete;

    using NameAction = std::function<void(const std::string&)>;

    engine::Ref<engine::GameObject> m_panel;  // the popup's canvas body
    engine::Ref<engine::Text> m_titleText;
    engine::Ref<engine::Dropdown> m_dropdown;
    engine::Ref<engine::Button> m_shareButton, m_backButton, m_yesButton, m_noButton;
    engine::Ref<CustomLayout::CustomVerticalLayout> m_list;         // the rows
    std::vector<engine::Ref<engine::Text>> m_headerTexts;            // five column headers
    engine::Ref<engine::GameObject> m_playerBar;
    engine::Ref<engine::Text> m_playerBarName, m_playerBarRank;
    engine::Ref<engine::Image> m_playerBarIcon;
    std::vector<engine::Ref<engine::Text>> m_playerBarColumns;
    engine::Ref<engine::GameObject> m_confirmationpoup, m_removerequestpopup;
    engine::Ref<engine::Text> m_removerequestresponseText;

    void Initialize(const std::vector<TournamentLBList>& data, const data::IPlayer& player, NameAction onRemove,
                    std::optional<std::string> createdName, int tournamentCode, std::string password,
                    NameAction onShareClicked, NameAction onProfileClicked, bool isCompleted,
                    std::string tournamentName, NameAction onLeaderBoardDropDownClicked, bool type);
    void Show(bool enable) override;
    bool shown() const;
    void ShowPopUp(const std::string& response, const std::string& message);
    void onLeaderboardSelected(int index);
    void OnShareClicked();
    void onHomeClick();
    void OnYesClicked();
    void OnNoClicked();
    void OnRemoveRequestClick(const std::string& userName);
    void OnProfileRequestedClick(const std::string& userName);
    int GetDataCount() const { return static_cast<int>(tournamentLBDataList.size()); }
    void SetCellContent(TournamentLeaderBoardItemView& cell, int index);
    int getDataCount() override { return GetDataCount(); }
    void setCellContent(CustomLayout::BaseLayoutCell& cell, int index) override;

    std::vector<TournamentLBList> tournamentLBDataList;  // the rows shown (the pinned row left out)
    int dropDOwnValue = 0;

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void update() override;

private:
    void reload();
    engine::Routine hideResult();

    bool filled_ = false;
    std::optional<std::string> creator_;
    int m_tournamentCode = 0;
    std::string m_password, m_tournamentName, m_viewer, m_viewerIcon, m_removePlayerName;
    NameAction onRemove_, onShare_, onProfile_, onBoard_;
    common::ButtonHooks hooks_;
    engine::ListenerId dropdownListener_{};
    bool dropdownHooked_ = false;
};

}  // namespace com::tarnwickgames::tournaments::v2
