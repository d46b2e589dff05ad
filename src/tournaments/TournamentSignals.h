#pragma once
// The tournament module's signals, singletons of its own context.

#include <map>
#include <string>
#include <vector>

#include "ioc/Signal.h"
#include "mainmenu/v2/CanvasType.h"
#include "tournaments/TournamentRecords.h"

namespace com::tarnwickgames::tournaments::v2 {

// Asks for the tournament list: starts GetTournamentsInfoCommand.
struct GetTournamentSignal : ioc::Signal<> {};
// The tournaments of a list answer, in answer order.
struct TournamentDataSignal : ioc::Signal<std::vector<Tournament>> {};
// Joins a tournament: starts JoinTournamentCommand.
struct TournamentJoinRequestSignal : ioc::Signal<JoinTournament> {};
// A join answer read from the backend.
struct TournamentJoinResponseDataSignal : ioc::Signal<TournamentJoinResponseData> {};
// A card's play button, heard by the screen's mediator.
struct PlayTournamentSignal : ioc::Signal<Tournament> {};
// Claims a finished tournament's reward: starts TournamentRewardCommand.
struct GetTournamentRewardSignal : ioc::Signal<Tournament> {};
// A claim answer: message, the claimed tournament, response.
struct TournamentRewardResponseSignal : ioc::Signal<std::string, Tournament, std::string> {};
// Asks for a board ("Overall", "bestbatsmen", "bestbowler") of the player model's tournament.
struct GetTournamentLeaderBoardListSignal : ioc::Signal<std::string> {};
// The rows of a board answer.
struct TournamentLeaderBoardDataResponseSignal : ioc::Signal<std::vector<TournamentLBList>> {};
// Removes a player (user name) from the player model's removal tournament.
struct GetRemoveConfirmationSignal : ioc::Signal<std::string> {};
// A removal answer: response, message.
struct GetRemoveConfirmationResponseSignal : ioc::Signal<std::string, std::string> {};
// Asks for the creation options: starts CreateTournamentRewardDataCommand.
struct GetCreateTournamentSignal : ioc::Signal<> {};
// The creation options; the form opens with them.
struct CreateTournamentRewardResponseSignal : ioc::Signal<CreateTournamentRewardData> {};
// Creates a tournament: field lists (not read) and the record under "tournamentDetails".
struct CreateTournamentSiganl
    : ioc::Signal<std::map<std::string, std::vector<std::string>>, std::map<std::string, CreateTournament>> {};
// A create answer: response, message, code, password.
struct CreateTournamentDataResponseSignal : ioc::Signal<std::string, std::string, int, std::string> {};
// A create request that ended in an error answer: the form takes Create presses again.
struct CreateTournamentRefusedSignal : ioc::Signal<> {};
// The form's own Create press: key and record.
struct CreateTournamentInternalSignal : ioc::Signal<std::string, CreateTournament> {};
// Declared; nothing binds or raises it.
struct EnableTournamentSignal : ioc::Signal<mainmenu::v2::CanvasType> {};

}  // namespace com::tarnwickgames::tournaments::v2
