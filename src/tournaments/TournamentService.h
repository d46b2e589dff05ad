/*
 * Declares the service that carries out the tournament operations as backend requests; it adds no
 * state of its own, and each call returns a promise for the answer.
 */
#pragma once
// ITournamentService over the backend client.

#include "tournaments/ITournamentService.h"

namespace com::tarnwickgames::tournaments::v2 {

class TournamentService : public common::v2::BaseService<ITournamentService> {
public:
    common::v2::ResponsePromise GetTournaments() override;
    common::v2::ResponsePromise TournamentJoin(const JoinTournament& joinTournament) override;
    // `type` names the board to fetch, such as "Overall".
    common::v2::ResponsePromise GetTournamentLeaderBoard(const std::string& tournamentId,
                                                         const std::string& type) override;
    common::v2::ResponsePromise GetTournamentReward(const std::string& tournamentId) override;
    common::v2::ResponsePromise GetCreateTournamentData() override;
    // The caller must have serialised the record already.
    common::v2::ResponsePromise CreateTournament(const std::string& createJson) override;
    common::v2::ResponsePromise GetTournamentRemove(const std::string& tournamentId,
                                                    const std::string& userName) override;
};

}  // namespace com::tarnwickgames::tournaments::v2
