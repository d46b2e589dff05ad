#pragma once
// A running client whose signed-in player is paired with the embedded backend's bot in a practice
// match: the challenge and the match model are filled as the match hand-off leaves them, and the
// player bowls first.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "RootFixture.h"
#include "backend/PushMessage.h"
#include "data/IPlayer.h"
#include "game/v2/IMatchInfo.h"
#include "hosting/Host.h"
#include "localbackend/LocalBackend.h"
#include "localbackend/Match.h"
#include "localbackend/Matchmaking.h"
#include "matchmaking/IChallenge.h"

namespace testsupport {

class BotMatchFixture : public RootFixture {
protected:
    // `dt` is the frame length while waiting for the pairing; `loadPlayer` also fills the live player
    // model from the player record, as sign-in does.
    void pairWithBot(float dt, bool loadPlayer) {
        using namespace com::tarnwickgames;
        // Fixed seeds: the player wins the toss and the same balls come every run.
        if (auto* server = runtime.service<hosting::Host>().localBackend()) {
            localbackend::MatchmakingRules matchmaking;
            matchmaking.seed = 0x5717;
            localbackend::registerMatchmakingHandlers(*server, matchmaking);
            localbackend::MatchRules match;
            match.seed = 0xBA11;
            localbackend::registerMatchHandlers(*server, match);
        }
        signIn();
        me = call(backend::Request::authentication("ada@example.com", "s3cret-pass").with("gamecode", "Cricket"))
                 .userId()
                 .value_or("");
        ASSERT_FALSE(me.empty());
        if (loadPlayer) {
            get<data::IPlayer>()->fill(call(backend::Request::event("GetPlayerInfo")).scriptData().value().at("playerInfo"));
        }
        std::optional<backend::PushMessage> started;
        auto joined = client().pushes().challengeStarted.join([&](const backend::PushMessage& p) { started = p; });
        call(backend::Request::event("StartMultiplayerMatch").with("matchtype", "practice_match"));
        for (float waited = 0; waited < 6.f && !started; waited += dt) runtime.step(dt);
        ASSERT_TRUE(started);
        auto challenge = get<matchmaking::IChallenge>();
        challenge->challengeId = started->challengeId().value_or("");
        challenge->playerId = me;
        challenge->playerName = "Ada";
        for (const auto& seat : started->challenge().getDocumentList("acceptedPlayers").value_or(
                 std::vector<backend::Document>{})) {
            if (seat.getString("id").value_or("") != me) {
                challenge->opponentId = seat.getString("id").value_or("");
                challenge->opponentName = seat.getString("name").value_or("");
            }
        }
        const auto id = challenge->challengeId;
        call(backend::Request::event("TossChooseSide").with("challengeid", id).with("choice", "tails"));
        call(backend::Request::event("SelectJob").with("challengeid", id).with("job", "bowling"));
        const auto hand = call(backend::Request::event("GetHandCards").with("challengeid", id)).scriptData();
        batter = hand.getString("batter").value_or("");
        bowler = hand.getString("bowler").value_or("");
        get<game::v2::IMatchInfo>()->InitMatchInfo(batter, bowler,
                                                   hand.getStringList("handCards").value_or(std::vector<std::string>{}),
                                                   hand.getStringList("nextCard").value_or(std::vector<std::string>{}), 1);
    }

    std::string me, batter, bowler;
};

}  // namespace testsupport
