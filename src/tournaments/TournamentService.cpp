/*
 * Turns each tournament operation into one named backend event, with the game code and the call's
 * arguments as fields, marks it durable and returns the promise that send gives for it. No state
 * is kept, no argument is checked and no answer is read here.
 */
#include "tournaments/TournamentService.h"

#include "common/GameConstants.h"

namespace com::tarnwickgames::tournaments::v2 {
namespace {

const std::string code() { return std::string(common::GameConstants::GameCode); }

backend::Request event(const char* key) { return backend::Request::event(key); }

}  // namespace

common::v2::ResponsePromise TournamentService::GetTournaments() {
    return send(event("ListTournaments").with("gameName", code()).markDurable());
}

// The password field is sent even when it is empty, as it is when the player joins without typing
// one.
common::v2::ResponsePromise TournamentService::TournamentJoin(const JoinTournament& joinTournament) {
    return send(event("NewRegisterPlayerForTournament")
                    .with("gameCode", code())
                    .with("tid", joinTournament.tid)
                    .with("password", joinTournament.password)
                    .markDurable());
}

common::v2::ResponsePromise TournamentService::GetTournamentLeaderBoard(const std::string& tournamentId,
                                                                        const std::string& type) {
    return send(event("TournamentLeaderBoard")
                    .with("gameCode", code())
                    .with("tournamentId", tournamentId)
                    .with("type", type)
                    .markDurable());
}

// The fields here are spelled "gamecode" and "Tournament_Id", unlike in the other events. They are
// part of the message, so they must not be changed to match the rest.
common::v2::ResponsePromise TournamentService::GetTournamentReward(const std::string& tournamentId) {
    return send(event("ClaimForTournamentReward").with("gamecode", code()).with("Tournament_Id", tournamentId).markDurable());
}

common::v2::ResponsePromise TournamentService::GetCreateTournamentData() {
    return send(event("PlayerCreateTournamentRewards").with("gameCode", code()).markDurable());
}

// The JSON text goes out as one field, neither parsed nor checked here.
common::v2::ResponsePromise TournamentService::CreateTournament(const std::string& createJson) {
    return send(event("PlayerCreateTournament").with("gameCode", code()).with("tournamentDetails", createJson).markDurable());
}

common::v2::ResponsePromise TournamentService::GetTournamentRemove(const std::string& tournamentId,
                                                                   const std::string& userName) {
    return send(event("RemoveUserFromPlayerCreatedTournament")
                    .with("gameCode", code())
                    .with("tournamentId", tournamentId)
                    .with("userName", userName)
                    .markDurable());
}

}  // namespace com::tarnwickgames::tournaments::v2
