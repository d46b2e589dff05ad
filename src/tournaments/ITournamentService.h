#pragma once
// The seven tournament requests. Each promise carries this request's own answer, also published
// on serviceResponseSignal(); Fail without data when the request cannot be sent.

#include <string>

#include "common/v2/BaseService.h"
#include "tournaments/TournamentRecords.h"

namespace com::tarnwickgames::tournaments::v2 {

class ITournamentService : public common::v2::IBaseService {
public:
    virtual common::v2::ResponsePromise GetTournaments() = 0;
    virtual common::v2::ResponsePromise TournamentJoin(const JoinTournament& joinTournament) = 0;
    virtual common::v2::ResponsePromise GetTournamentLeaderBoard(const std::string& tournamentId,
                                                                 const std::string& type) = 0;
    virtual common::v2::ResponsePromise GetTournamentReward(const std::string& tournamentId) = 0;
    virtual common::v2::ResponsePromise GetCreateTournamentData() = 0;
    virtual common::v2::ResponsePromise CreateTournament(const std::string& createJson) = 0;
    virtual common::v2::ResponsePromise GetTournamentRemove(const std::string& tournamentId,
                                                            const std::string& userName) = 0;
};

}  // namespace com::tarnwickgames::tournaments::v2
