/*
 * Keeps the tournament lists, the tab flags and the entered search and join values in one object
 * that is both the screen and the data source of its own grid. The grid pulls its content: it asks
 * getDataCount for a number of rows and has setCellContent fill each one, so count and the list
 * behind shownList have to agree whenever the grid is reloaded. Card handlers receive the
 * tournament itself and need no index into a list. The signals, the match data and the player
 * start as null pointers and are assigned from outside before the handlers can use them.
 */
#pragma once
// The tournament screen: three tabs (regular, private, finished) of the last list answer drawn as a
// grid of cards, the private tab's code search and create button, the join, help and rules popups,
// the leaderboard popup and a short message popup. The mediator hands the view the signals it raises.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CustomLayout/CustomGridLayout.h"
#include "CustomLayout/IScrollerDelegate.h"
#include "common/ButtonHooks.h"
#include "common/UIView.h"
#include "data/IPlayer.h"
#include "engine/Button.h"
#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/InputField.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Text.h"
#include "game/v2/IMatchInfo.h"
#include "mainmenu/v2/UICanvasTypeSignal.h"
#include "tournaments/TournamentLeaderBoardPopup.h"
#include "tournaments/TournamentPopups.h"
#include "tournaments/TournamentRowItemView.h"
#include "tournaments/TournamentSignals.h"

namespace com::tarnwickgames::tournaments::v2 {

class TournamentView final : public common::UIView, public CustomLayout::IScrollerDelegate {
public:
    // Has to be spelled out, because the deleted copy constructor below suppresses the implicit
    // default one.
    TournamentView() = default;
    // Rules out moving as well as copying, since a declared copy constructor suppresses the
    // implicit move. The hooks and the routine id below therefore stay with the object they were
    // set up for.
    TournamentView(const TournamentView&) = delete;

    // rowCount casts this to int so that its sum stays signed. With two columns, count 0 gives 1 /
    // 2 = 0 rows, 4 gives 5 / 2 = 2 and 5 gives 6 / 2 = 3, the last row having one tournament for
    // its two places.
    static constexpr std::size_t columnsCount = 2;

    // Scene-set members.
    engine::Ref<TournamentJoinPopup> m_joinPopup;
    engine::Ref<TournamentJoinRulesPopup> m_joinRulesPopup;
    engine::Ref<TournamentHelpPopup> m_helpPopup;
    engine::Ref<TournamentLeaderBoardPopup> m_leaderBoardPopup;
    engine::Ref<engine::Button> m_regularBtn, m_privateBtn, m_finishedBtn, m_searchButton, m_createButton,
        m_createTournamentBackButton, m_createTournamentsharepoupcloseButton;
    engine::Ref<engine::GameObject> m_regularHighletImage, m_privateHighletImage, m_finishedHighletImage;
    engine::Ref<CustomLayout::CustomGridLayout> m_scroller;  // the recycling grid of TournamentItemView rows
    engine::Ref<engine::GameObject> m_responsePopup;
    engine::Ref<engine::Text> m_responseMessageText;
    engine::Ref<engine::InputField> m_tournamentNameText;
    engine::Ref<engine::Text> m_playerCoinsText, m_Tournamentheadertext, m_dataInfoText;

    // Handed over by the mediator.
    std::shared_ptr<GetTournamentSignal> getTournamentSignal;
    // Like the other pointers in this group it is null after construction.
    std::shared_ptr<GetCreateTournamentSignal> getCreateTournamentSignal;
    std::shared_ptr<TournamentJoinRequestSignal> tournamentJoinRequestSignal;
    std::shared_ptr<PlayTournamentSignal> tournamentPlaySignal;
    std::shared_ptr<GetTournamentRewardSignal> getTournamentRewardSignal;
    std::shared_ptr<GetTournamentLeaderBoardListSignal> getTournamentLeaderBoardListSignal;
    std::shared_ptr<v2::GetRemoveConfirmationSignal> getRemoveConfirmationSignal;
    std::shared_ptr<mainmenu::v2::UICanvasTypeSignal> uICanvcasTypeSignal;
    std::shared_ptr<game::v2::IMatchInfo> matchData;
    std::shared_ptr<data::IPlayer> player;

    // State.
    std::vector<Tournament> m_tournamentRegular, m_tournamentPrivate, m_tournamentFinished,
        m_tournamentPrivateSearchList;
    // Counts tournaments, not rows. It has to change together with the list shown, because the
    // grid's row count is worked out from it alone.
    int count = 0;
    int m_tournamentSearchCode = 0;
    // Four independent flags, all false at first; the type does not stop two from being set at
    // once, so code that raises one has to lower the others itself.
    bool isRegularTournment = false, isPrivateTournment = false, isFinishedTournment = false,
         isSearchTournment = false;
    bool isCanvasEnable = false, isPrivateReload = false, issearchSuceess = false, isClaimSuccess = false;
    std::string userName, m_GetplayerName;
    std::string m_tournamentId, m_tournamentName, password;
    // Empty until a name is stored, which keeps "no name yet" distinct from an empty name.
    std::optional<std::string> m_tournamentCreatedName;
    int tournamentCode = 0;
    bool isTournamentCompleted = false;
    // Holds kOverall from construction, so there is a type to ask for before another one is
    // chosen.
    std::string leaderboardtype = std::string(kOverall);
    bool SendTournamenttype = false;

    void UpdateView(const std::vector<Tournament>& list);
    void OnregularBtnClicked();
    void OnprivateBtnClicked();
    void OnfinishedBtnClicked();
    void OnsearchButtonClicked();
    void OncreateButtonClicked();
    // Differs from getDataCount by the case of one letter: with five tournaments this returns 5,
    // while the grid's override returns 3 rows.
    int GetDataCount() const { return count; }
    // The grid's row count: ceil(count / columnsCount).
    int rowCount() const { return (count + static_cast<int>(columnsCount) - 1) / static_cast<int>(columnsCount); }
    // Takes the concrete row widget; the override below, again one letter apart, gets the base
    // cell that the grid knows and needs the concrete type before it can pass the row on here.
    void SetCellContent(TournamentItemView& cell, int row);
    int getDataCount() override { return rowCount(); }
    void setCellContent(CustomLayout::BaseLayoutCell& cell, int row) override;
    // The list the grid draws now (none before the first tab switch).
    const std::vector<Tournament>* shownList() const;

    // The tournament comes by reference, and may be an element of one of the lists. Work that
    // outlasts the call, such as a routine or a later answer, needs its own copy, because
    // replacing the list would end the element's life.
    void onJoinClick(const Tournament& tournament);
    void onPlayClick(const Tournament& tournament);
    void onHelpClick(const Tournament& tournament);
    void onClaimClick(const Tournament& tournament);
    void onResultClick(const Tournament& tournament);
    void onLeaderBoardClick(const Tournament& tournament, bool completed);
    void onCardLevelPanelContinueClick(const Tournament& tournament);
    // The parameter hides the member of the same name, so the body reaches the member only as
    // this->password.
    void onPasswordJoinPanelContinueClick(const Tournament& tournament, const std::string& password);
    void disbalePlayerJoinPopUp();
    void OnJoinResponseFailureRules(const std::vector<std::string>& lines);
    void ShowClaimData(const std::string& message, const std::string& response);
    void ShowTournamentReward(const std::string& message);
    void ShowPlayerName(const std::string& name) { userName = name; }
    // Lowers the private flag alone; the lists, count and the other flags stay, so the grid's row
    // count is unchanged.
    void OnDisableTournaments() { isPrivateTournment = false; }
    void onMissionCreateTournament();

    void OnLeaderBoardDropDownClicked(const std::string& type);
    void TournamentLeaderBoardData(const std::vector<TournamentLBList>& rows, const data::IPlayer& viewer);
    void OnProfileClicked(const std::string& name);
    void onShareButtonClicked(const std::string& text);
    void OnRemoveUserFroumTournament(const std::string& name);
    void ServiceResponseView(const std::string& response, const std::string& message);

    // Shows `message` in the message popup for three seconds.
    void showMessage(const std::string& message, engine::Color colour);
    // Draws the coin balance from the player model.
    void ShowPlayerHud();
    // Switches to the finished tab twice (0.5 s, then 0.1 s later), as after a claim.
    void ReloadTournament();

    void OnShow(bool show) override;

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void update() override;

private:
    // Search has no value here: it is tracked by isSearchTournment and has a list of its own
    // beside the three tab lists.
    enum class Tab { Regular, Private, Finished };
    void switchTab(Tab tab, bool firstTime);
    void reloadGrid();
    CardActions cardActions();
    void leaderboardFor(const Tournament& tournament, bool completed);
    engine::Routine showResponseWait();
    engine::Routine reloadFinished();
    engine::Routine reloadLeaderboard();

    common::ButtonHooks hooks_;
    // The one routine id the view keeps. The two reload routines have no member for theirs, so
    // they cannot be stopped through this one.
    engine::RoutineId messageRoutine_{};
};

}  // namespace com::tarnwickgames::tournaments::v2
