/*
 * Each command here sends one tournament request and turns its answer into a signal. inject()
 * fetches the service, the signals and, where needed, the player; execute() passes the service's
 * promise to await() with a success handler, a failure handler where one is wanted, and the
 * options for session check and spinner. A success handler reads the answer through answerOf() and
 * dispatches typed data. The commands differ in what an unreadable answer leads to: an empty list,
 * a refusal or no signal at all.
 */
#include "tournaments/TournamentCommands.h"

#include "common/AnalyticsFunctions.h"
#include "common/JsonValues.h"
#include "log/Log.h"

namespace com::tarnwickgames::tournaments::v2 {
namespace {

using common::v2::ServiceResponse;

// The answer's parsed value, read in place; none (logged) when it is not an object.
const nlohmann::json* answerOf(const ServiceResponse& r, std::string_view what) {
    // The pointer returned leads into the response itself, so it must not be kept beyond the
    // handler that received it. An array or a plain value counts as unreadable too.
    const nlohmann::json& answer = r.responseData.value();
    if (answer.is_object()) return &answer;
    logging::warn("tournaments: the " + std::string(what) + " answer cannot be read");
    return nullptr;
}

// Without a player the event is still sent, with an empty user name.
void analytics(const char* event, const std::shared_ptr<data::IPlayer>& player) {
    common::AnalyticsFunctions::TriggerAnalyticsEvent(event, "username", player ? player->meta().displayName : "");
}

std::string textOf(const nlohmann::json& answer, const char* key) { return common::json_values::text(answer, key); }

}  // namespace

void GetTournamentsInfoCommand::inject(ioc::Injector& in) {
    BackendCommand::inject(in);
    service = in.get<ITournamentService>();
    tournamentDataSignal = in.get<TournamentDataSignal>();
    player = in.get<data::IPlayer>();
}

void GetTournamentsInfoCommand::execute() {
    await(
        service->GetTournaments(),
        [this](const ServiceResponse& r) {
            // Sent before the answer is read, so an answer that cannot be read still counts as a
            // success here.
            analytics("response_tournament_info_success", player);
            const auto* answer = answerOf(r, "tournament list");
            // An unreadable answer goes out as an empty list, so listeners hear back either way. A
            // failed request dispatches nothing.
            tournamentDataSignal->dispatch(answer ? TournamentData::fromJson(*answer).tournaments
                                                  : std::vector<Tournament>{});
        },
        [this](const ServiceResponse&) { analytics("response_tournament_info_failure", player); },
        {.checkSessionExpiry = true, .spinner = true});
}

void JoinTournamentCommand::inject(ioc::Injector& in) {
    BackendCommand::inject(in);
    service = in.get<ITournamentService>();
    responseSignal = in.get<TournamentJoinResponseDataSignal>();
}

void JoinTournamentCommand::execute(JoinTournament join) {
    await(
        service->TournamentJoin(join),
        [this](const ServiceResponse& r) {
            const auto* answer = answerOf(r, "join");
            if (!answer) return;
            responseSignal->dispatch(TournamentJoinResponseData::fromJson(*answer));
        },
        [](const ServiceResponse&) { logging::warn("tournaments: the join request failed"); },
        {.checkSessionExpiry = false, .spinner = false});
}

void TournamentRewardCommand::inject(ioc::Injector& in) {
    BackendCommand::inject(in);
    service = in.get<ITournamentService>();
    responseSignal = in.get<TournamentRewardResponseSignal>();
    player = in.get<data::IPlayer>();
}

void TournamentRewardCommand::execute(Tournament tournament) {
    await(
        service->GetTournamentReward(tournament.tournamentId),
        [this, tournament](const ServiceResponse& r) {
            const auto* answer = answerOf(r, "claim");
            if (!answer) return;
            // Message first and Response last; the removal command dispatches the same two texts
            // in the opposite order.
            responseSignal->dispatch(textOf(*answer, "Message"), tournament, textOf(*answer, "Response"));
        },
        [this](const ServiceResponse&) { analytics("response_claim_tournament_reward_failure", player); },
        {.checkSessionExpiry = true, .spinner = false});
}

void TournamentLeaderBoardDataCommand::inject(ioc::Injector& in) {
    BackendCommand::inject(in);
    service = in.get<ITournamentService>();
    responseSignal = in.get<TournamentLeaderBoardDataResponseSignal>();
    player = in.get<data::IPlayer>();
}

void TournamentLeaderBoardDataCommand::execute(std::string boardType) {
    // The tournament is the one the player object holds at this moment. The board type is kept for
    // the handler, since leaderboardRows() needs it to read the answer.
    await(
        service->GetTournamentLeaderBoard(player->tournamentId(), boardType),
        [this, boardType](const ServiceResponse& r) {
            const auto* answer = answerOf(r, "tournament leaderboard");
            responseSignal->dispatch(answer ? leaderboardRows(*answer, boardType) : std::vector<TournamentLBList>{});
        },
        [this](const ServiceResponse&) { analytics("response_tournament_leaderboard_failure", player); },
        {.checkSessionExpiry = true, .spinner = true});
}

void TournamentRemovePlayerCommand::inject(ioc::Injector& in) {
    BackendCommand::inject(in);
    service = in.get<ITournamentService>();
    responseSignal = in.get<GetRemoveConfirmationResponseSignal>();
    player = in.get<data::IPlayer>();
}

void TournamentRemovePlayerCommand::execute(std::string userName) {
    // Uses the player's tournamentRemovedId(), not the tournamentId() of the leaderboard request,
    // so that value must be set before this command runs.
    await(
        service->GetTournamentRemove(player->tournamentRemovedId(), userName),
        [this](const ServiceResponse& r) {
            const auto* answer = answerOf(r, "player removal");
            if (!answer) return;
            responseSignal->dispatch(textOf(*answer, "Response"), textOf(*answer, "Message"));
        },
        {}, {.checkSessionExpiry = false, .spinner = false});
}

void CreateTournamentRewardDataCommand::inject(ioc::Injector& in) {
    BackendCommand::inject(in);
    service = in.get<ITournamentService>();
    responseSignal = in.get<CreateTournamentRewardResponseSignal>();
}

void CreateTournamentRewardDataCommand::execute() {
    await(
        service->GetCreateTournamentData(),
        [this](const ServiceResponse& r) {
            const auto* answer = answerOf(r, "creation options");
            if (!answer) return;
            responseSignal->dispatch(CreateTournamentRewardData::fromJson(*answer));
        },
        {}, {.checkSessionExpiry = false, .spinner = false});
}

void CreateTournamentCommand::inject(ioc::Injector& in) {
    BackendCommand::inject(in);
    service = in.get<ITournamentService>();
    responseSignal = in.get<CreateTournamentDataResponseSignal>();
    refusedSignal = in.get<CreateTournamentRefusedSignal>();
}

// Builds one object with a member for each record. The map yields its keys in sorted order and
// ordered_json keeps the order of insertion, so keys "b" and "a" are written as "a", then "b", and
// the same details give the same member order.
std::string createRequestText(const std::map<std::string, CreateTournament>& details) {
    nlohmann::ordered_json outer = nlohmann::ordered_json::object();
    for (const auto& [key, record] : details) outer[key] = record.toJson();
    return outer.dump();
}

void CreateTournamentCommand::execute(std::map<std::string, std::vector<std::string>>,
                                      std::map<std::string, CreateTournament> details) {
    await(
        service->CreateTournament(createRequestText(details)),
        [this](const ServiceResponse& r) {
            const auto* answer = answerOf(r, "create");
            // An unreadable answer is treated like a failed request: both end in the refused
            // signal, so the form hears about either.
            if (!answer) return refusedSignal->dispatch();
            const std::string response = textOf(*answer, "Response");
            int code = 0;
            std::string password;
            // Code and password are read only when Response is exactly "success". With any other
            // text the response signal still goes out, carrying the message, code 0 and an empty
            // password.
            if (response == "success") {
                code = common::json_values::whole(*answer, "tournamentCode");
                password = textOf(*answer, "password");
            }
            responseSignal->dispatch(response, textOf(*answer, "Message"), code, password);
        },
        [this](const ServiceResponse&) { refusedSignal->dispatch(); },
        {.checkSessionExpiry = false, .spinner = false});
}

}  // namespace com::tarnwickgames::tournaments::v2
