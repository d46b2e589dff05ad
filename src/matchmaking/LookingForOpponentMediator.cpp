#include "matchmaking/LookingForOpponentMediator.h"
#include "ioc/Injector.h"

#include "common/AnalyticsFunctions.h"
#include "log/Log.h"

namespace com::tarnwickgames::matchmaking {

void LookingForOpponentMediator::inject(ioc::Injector& in) {
    authentication_ = in.get<login::IAuthenticationInfo>();
    player_ = in.get<data::IPlayer>();
    challenge_ = in.get<IChallenge>();
    matchInfo_ = in.get<game::v2::IMatchInfo>();
    challengeInfo_ = in.get<gamemodels::IChallengeInfo>();
}

void LookingForOpponentMediator::onRegister() {
    listenTo<EnableLookingForViewSignal>(&LookingForOpponentMediator::onShow);
    listenTo<StartMultiplayerMatchRespsoneSignal>(&LookingForOpponentMediator::onStartMatchMakingResponse);
    listenTo<ChallengeStartedSignal>(&LookingForOpponentMediator::OnChallengeStartedMessage);
}

void LookingForOpponentMediator::onShow(bool show) {
    matchInfo_->setIsPlaying(true);
    matchInfo_->setIsMatchSummary(false);
    view().OnShow(show);
    if (show && !challengeInfo_->OpponentName().empty()) {
        view().ShowTeams(challengeInfo_->PlayerName(), challengeInfo_->OpponentName());
    }
}

void LookingForOpponentMediator::onStartMatchMakingResponse(const backend::Document& answer) {
    if (answer.getString("Response") == "success") {
        const auto meta = player_->meta();
        view().ShowWaiting(meta.displayName, meta.icon);
        return;
    }
    common::AnalyticsFunctions::TriggerAnalyticsEvent("response_play_tournament_match_failure", "username",
                                                      authentication_->displayName);
}

void LookingForOpponentMediator::OnChallengeStartedMessage(const backend::PushMessage& message) {
    if (message.scriptData().getInt("target")) {
        view().ShowOpponentPicture(challenge_->opponentProfilePic);
    }
    const auto players = message.challenge().getDocumentList("acceptedPlayers");
    if (!players || players->empty()) logging::warn("a challenge-started push lists no accepted players");
    for (const auto& seat : players.value_or(std::vector<backend::Document>{})) {
        const std::string id = seat.getString("id").value_or("");
        const std::string name = seat.getString("name").value_or("");
        if (id == authentication_->playerId) {
            challenge_->playerId = id;
            challenge_->playerName = name;
        } else {
            challenge_->opponentId = id;
            challenge_->opponentName = name;
        }
    }
    const bool teams = !challengeInfo_->OpponentName().empty();
    view().ShowOpponent(teams ? challengeInfo_->OpponentName() : challenge_->opponentName, teams);
}

}  // namespace com::tarnwickgames::matchmaking
