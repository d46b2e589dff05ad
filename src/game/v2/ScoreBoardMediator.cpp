/*
 * Connects the scorecard view to the match's signals and to backend pushes. onRegister hands the
 * view its parties, names the sides in batting order and starts listening; from then on each
 * innings-done signal becomes a table for the view, followed by a result or a break. Friend
 * requests go the other way: the view signals the press and the mediator dispatches the request
 * for the opponent. onRemove ends the two subscriptions held as members.
 */
#include "game/v2/ScoreBoardMediator.h"

#include "ioc/Injector.h"
#include "log/Log.h"

namespace com::tarnwickgames::game::v2 {

std::string resultText(Winner winner) {
    switch (winner) {
        case Winner::You: return "You Won the match";
        case Winner::Opponent: return "You Lost the match";
        case Winner::Draw: return "Match is Drawn";
        case Winner::None: return "";
    }
    return "";
}

void ScoreBoardMediator::inject(ioc::Injector& in) {
    // Optional, unlike most lookups here: onRegister logs a missing client and goes on without
    // pushes.
    client_ = in.tryGet<backend::Client>();
    matchSummaryFriendRequestSignal = in.get<MatchSummaryFriendRequestSignal>();
    challenge = in.get<matchmaking::IChallenge>();
    matchInfo = in.get<IMatchInfo>();
    parties_.disabledExitPopupSignal = in.get<main::DisabledExitPopupSignal>();
    parties_.sendFriendRequestBtnEnableButtonSignal = in.get<SendFriendRequestmatchsummaryBtnEnableButtonSignal>();
    parties_.matchInfo = matchInfo;
    parties_.challengeInfo = in.get<gamemodels::IChallengeInfo>();
    parties_.Oldplayer = in.get<gamemodels::IPlayer>();
    parties_.player = in.get<data::IPlayer>();
    parties_.GetAchievementRechableData = in.get<main::GetAchievementRechableData>();
    parties_.nextInningStartSignal = in.get<NextInningStartSignal>();
    parties_.loadSceneSignal = in.tryGet<async::LoadSceneSignal>();
    parties_.onReplayGameSignal = in.get<main::OnReplayGameSignal>();
    parties_.onEnableMatchMakingSignal = in.get<main::OnEnableMatchMakingSignal>();
    parties_.uICanvasTypeSignal = in.get<mainmenu::v2::UICanvasTypeSignal>();
}

void ScoreBoardMediator::onRegister() {
    parties_.ownName = challenge->playerName;
    // Must come before Init, which reads matchInfo from these parties.
    view().configure(parties_);
    const auto innings = matchInfo->GetCurrentInning();
    // With no current innings this is false, and the opponent is named first.
    const bool playerBatsFirst = innings && innings->BatterId == challenge->playerId;
    if (playerBatsFirst) {
        view().Init(challenge->playerName, challenge->opponentName, true);
    } else {
        view().Init(challenge->opponentName, challenge->playerName, false);
    }
    listenTo<InningsDoneSignal>(&ScoreBoardMediator::onInningsDone);
    listenTo<MatchSummaryFriendResponseSignal>(&ScoreBoardMediator::onReceivedFriendRequestResponse);
    listenTo<FriendsListDataResponseSignal>(&ScoreBoardMediator::OnClickEnableAddFriendButton);
    if (client_) {
        // The listener captures this, so onRemove has to leave before the mediator goes.
        scriptPush_ = client_->pushes().scriptMessage.join([this](const backend::PushMessage& m) { OnScriptMessage(m); });
    } else {
        logging::error("scorecard: no backend client; achievement pushes are not heard");
    }
    sendRequest_ = view().sendFriendRequestSignal.scoped([this] { OnsendRequestButton(); });
}

void ScoreBoardMediator::onRemove() {
    scriptPush_.leave();
    sendRequest_ = {};
}

void ScoreBoardMediator::onInningsDone(int currentInnings, const MatchSummaryData& sData) {
    // The table goes first in either case. The match end is tested before the innings end, so a
    // last innings for which both hold shows the result and starts no break.
    view().SetInningsScoreBoard(matchInfo->GetInning(currentInnings), matchInfo->totalMatchOvers());
    if (matchInfo->isChallengeDone()) {
        view().SetMatchDone(resultText(matchInfo->winner()), sData);
    } else if (matchInfo->isInningsDone()) {
        view().SetInningsDone();
    }
}

void ScoreBoardMediator::onReceivedFriendRequestResponse(const std::string& message, const std::string& response) {
    view().ShowFriendRequestResponse(message, response);
}

void ScoreBoardMediator::OnClickEnableAddFriendButton(const std::vector<FriendsListData>& friends) {
    // Net practice starts at false and no entry can turn it back on; in other matches an empty
    // list leaves the button shown.
    bool shown = !matchInfo->IsNetPracticeClicked();
    for (const FriendsListData& entry : friends) {
        if (entry.userName == challenge->opponentEmailId) shown = false;
    }
    view().SetAddFriendButtonShown(shown);
}

void ScoreBoardMediator::OnScriptMessage(const backend::PushMessage& push) {
    if (push.extCode().value_or("") != "AchievementReachableMessage") return;
    // Kept as a local because data below is a reference into it.
    const backend::Document document = push.data();
    const nlohmann::json& data = document.value();
    const auto list = data.find("sendAchivements");
    // find gives end() on anything but an object, so a document of another kind stops here too.
    if (list == data.end() || !list->is_array() || list->empty()) return;
    std::vector<AchievementReachableObject> entries;
    for (const nlohmann::json& entry : *list) {
        // An entry may come as an object or as its JSON text.
        nlohmann::json object = entry;
        if (entry.is_string()) {
            // With exceptions off, text that does not parse gives a discarded value for fromJson
            // to judge instead of a throw.
            object = nlohmann::json::parse(entry.get<std::string>(), nullptr, false);
        }
        if (auto read = AchievementReachableObject::fromJson(object)) {
            entries.push_back(std::move(*read));
        } else {
            logging::warn("scorecard: an achievement entry could not be read and is skipped");
        }
    }
    // A push with no readable entry keeps the earlier list.
    if (entries.empty()) return;
    // The newest list replaces the one before.
    view().m_achievementRechabledata = std::move(entries);
}

void ScoreBoardMediator::OnsendRequestButton() { matchSummaryFriendRequestSignal->dispatch(challenge->opponentEmailId); }

}  // namespace com::tarnwickgames::game::v2
