/*
 * Connects matchmaking signals to the looking-for-opponent view and sorts the players of a started
 * challenge into own side and opponent. A successful request answer puts the view into its waiting
 * state; the later challenge-started message fills IChallenge and moves the view to the versus
 * state. The view gets its two models at registration, before a signal can reach it.
 */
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
    challengeStarted_ = in.get<ChallengeStartedSignal>();
}

void LookingForOpponentMediator::onRegister() {
    view().challengeInfo = challengeInfo_;
    view().matchInfo = matchInfo_;
    // Held as a scoped listener rather than through listenTo, so that OnLogout can drop this one
    // subscription while the others stay.
    challengeStartedListener_ =
        challengeStarted_->scoped([this](const backend::PushMessage& m) { OnChallengeStartedMessage(m); });
    listenTo<EnableLookingForViewSignal>(&LookingForOpponentMediator::onShow);
    listenTo<StartMultiplayerMatchRespsoneSignal>(&LookingForOpponentMediator::onStartMatchMakingResponse);
    listenTo<LogoutSeccessSignal>(&LookingForOpponentMediator::OnLogout);
}

void LookingForOpponentMediator::onRemove() { challengeStartedListener_.reset(); }

void LookingForOpponentMediator::OnLogout(bool removed) {
    if (removed) challengeStartedListener_.reset();
}

void LookingForOpponentMediator::onShow(bool show) { view().OnShow(show); }

void LookingForOpponentMediator::onStartMatchMakingResponse(const backend::Document& answer) {
    if (answer.getString("Response") == "success") {
        view().ShowMatchInfo(true, player_->meta(), std::string());
        return;
    }
    common::AnalyticsFunctions::TriggerAnalyticsEvent("response_play_tournament_match_failure", "username",
                                                      authentication_->displayName);
}

void LookingForOpponentMediator::OnChallengeStartedMessage(const backend::PushMessage& message) {
    // Tests whether the field is present, not its value, so a target of 0 counts too.
    // MatchMakingMediator takes the picture name from the same message before it relays it.
    if (message.scriptData().getInt("target")) {
        view().ShowOpponentPicture(challenge_->opponentProfilePic);
    }
    const auto players = message.challenge().getDocumentList("acceptedPlayers");
    if (!players || players->empty()) logging::warn("a challenge-started push lists no accepted players");
    for (const auto& seat : players.value_or(std::vector<backend::Document>{})) {
        const std::string id = seat.getString("id").value_or("");
        const std::string name = seat.getString("name").value_or("");
        // With own id "a", a list of "a" and "b" stores "a" as the player and "b" as the opponent,
        // in whichever order they come. If the list is missing or empty, the loop does nothing and
        // the stored names stay.
        if (id == authentication_->playerId) {
            challenge_->playerId = id;
            challenge_->playerName = name;
        } else {
            challenge_->opponentId = id;
            challenge_->opponentName = name;
        }
    }
    view().ShowMatchInfo(false, player_->meta(), challenge_->opponentName);
}

}  // namespace com::tarnwickgames::matchmaking
