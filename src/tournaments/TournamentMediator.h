/*
 * Declares a mediator whose lifecycle overrides and signal handlers work on one injected set of
 * signals plus the shared player and match objects. The base class ties it to TournamentView, and
 * inject must fill the pointers before onRegister passes them on to that view. After registration,
 * work starts from a signal or from the view being enabled or disabled.
 */
#pragma once
// Connects the tournament screen to the module's signals and the shared screen switching: opens
// and closes it for its canvas type, asks for the list, and carries out join, play and claim answers.

#include <memory>

#include "common/UIMediator.h"
#include "data/IPlayer.h"
#include "game/v2/IMatchInfo.h"
#include "mainmenu/v2/CanvasType.h"
#include "mainmenu/v2/UICanvasTypeSignal.h"
#include "matchmaking/MatchMakingRequestObject.h"
#include "tournaments/TournamentSignals.h"
#include "tournaments/TournamentView.h"

namespace com::tarnwickgames::tournaments::v2 {

class TournamentMediator : public common::UIMediatorFor<TournamentView> {
public:
    void inject(ioc::Injector& in) override;
    void onRegister() override;
    void onRemove() override;
    void onViewEnable() override;
    void onViewDisable() override;

    void onEnableCanvas(const mainmenu::v2::CanvasType& type, const bool& show);
    void onTournamentDataResponse(const std::vector<Tournament>& list);
    void OnTournamentJoiResponse(const TournamentJoinResponseData& data);
    void OnTournamentPlayClicked(const Tournament& tournament);
    void onTournamentRewardData(const std::string& message, const Tournament& tournament, const std::string& response);
    void onLeaderBoardData(const std::vector<TournamentLBList>& rows);
    // Takes the response first and the message second, the reverse of onTournamentRewardData. Both
    // are strings, so a swapped call would still compile.
    void OnCreateTournamentDataResponse(const std::string& response, const std::string& message);
    void onCreateTournamentClick();

private:
    // Uses a member after its wait, so the mediator must still exist when the routine resumes.
    engine::Routine ReloadScene();

    // These pointers are null until inject has run, and the methods use them without checking.
    std::shared_ptr<GetTournamentSignal> getTournamentSignal;
    std::shared_ptr<matchmaking::OnShowMatchMakingSignal> onShowMatchMakingSignal;
    std::shared_ptr<mainmenu::v2::UICanvasTypeSignal> uICanvasTypeSignal;
    std::shared_ptr<data::IPlayer> player;
    std::shared_ptr<game::v2::IMatchInfo> matchInfo;
    std::shared_ptr<GetCreateTournamentSignal> getCreateTournamentSignal;
    std::shared_ptr<TournamentJoinRequestSignal> tournamentJoinRequestSignal;
    std::shared_ptr<PlayTournamentSignal> tournamentPlaySignal;
    std::shared_ptr<GetTournamentRewardSignal> getTournamentRewardSignal;
    std::shared_ptr<GetTournamentLeaderBoardListSignal> getTournamentLeaderBoardListSignal;
    std::shared_ptr<GetRemoveConfirmationSignal> getRemoveConfirmationSignal;
};

}  // namespace com::tarnwickgames::tournaments::v2
