#pragma once
// The module's seven commands. Each takes its own request's answer (the service's promise), so
// answers of requests in flight together never cross.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/BackendCommand.h"
#include "data/IPlayer.h"
#include "tournaments/ITournamentService.h"
#include "tournaments/TournamentSignals.h"

namespace com::tarnwickgames::tournaments::v2 {

// The list: spinner while waiting; the tournaments go out on TournamentDataSignal.
class GetTournamentsInfoCommand : public common::BackendCommand<GetTournamentSignal> {
public:
    void inject(ioc::Injector& in) override;
    void execute() override;

private:
    std::shared_ptr<ITournamentService> service;
    std::shared_ptr<TournamentDataSignal> tournamentDataSignal;
    std::shared_ptr<data::IPlayer> player;
};

// A join: no spinner, no expiry check; the answer goes out whatever its "Response".
class JoinTournamentCommand : public common::BackendCommand<TournamentJoinRequestSignal> {
public:
    void inject(ioc::Injector& in) override;
    void execute(JoinTournament join) override;

private:
    std::shared_ptr<ITournamentService> service;
    std::shared_ptr<TournamentJoinResponseDataSignal> responseSignal;
};

// A claim: no spinner; "Message" and "Response" go out with the tournament.
class TournamentRewardCommand : public common::BackendCommand<GetTournamentRewardSignal> {
public:
    void inject(ioc::Injector& in) override;
    void execute(Tournament tournament) override;

private:
    std::shared_ptr<ITournamentService> service;
    std::shared_ptr<TournamentRewardResponseSignal> responseSignal;
    std::shared_ptr<data::IPlayer> player;
};

// A board of the player model's tournament: spinner while waiting.
class TournamentLeaderBoardDataCommand : public common::BackendCommand<GetTournamentLeaderBoardListSignal> {
public:
    void inject(ioc::Injector& in) override;
    void execute(std::string boardType) override;

private:
    std::shared_ptr<ITournamentService> service;
    std::shared_ptr<TournamentLeaderBoardDataResponseSignal> responseSignal;
    std::shared_ptr<data::IPlayer> player;
};

// A removal from the player model's removal tournament: no spinner, no expiry check.
class TournamentRemovePlayerCommand : public common::BackendCommand<GetRemoveConfirmationSignal> {
public:
    void inject(ioc::Injector& in) override;
    void execute(std::string userName) override;

private:
    std::shared_ptr<ITournamentService> service;
    std::shared_ptr<GetRemoveConfirmationResponseSignal> responseSignal;
    std::shared_ptr<data::IPlayer> player;
};

// The creation options: no spinner; the form opens with them.
class CreateTournamentRewardDataCommand : public common::BackendCommand<GetCreateTournamentSignal> {
public:
    void inject(ioc::Injector& in) override;
    void execute() override;

private:
    std::shared_ptr<ITournamentService> service;
    std::shared_ptr<CreateTournamentRewardResponseSignal> responseSignal;
};

// A creation: the record written as {"tournamentDetails": {...}}, compact, keys in record order.
class CreateTournamentCommand : public common::BackendCommand<CreateTournamentSiganl> {
public:
    void inject(ioc::Injector& in) override;
    void execute(std::map<std::string, std::vector<std::string>> fields,
                 std::map<std::string, CreateTournament> details) override;

private:
    std::shared_ptr<ITournamentService> service;
    std::shared_ptr<CreateTournamentDataResponseSignal> responseSignal;
    std::shared_ptr<CreateTournamentRefusedSignal> refusedSignal;
};

// The request text CreateTournamentCommand sends for `details`.
std::string createRequestText(const std::map<std::string, CreateTournament>& details);

}  // namespace com::tarnwickgames::tournaments::v2
