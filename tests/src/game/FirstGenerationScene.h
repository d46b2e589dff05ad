#pragma once
// A test scene of the first-generation match screen: the root module, the older records filled as a
// first-generation hand-off would leave them, and the screen's module on top. It runs over the embedded
// backend (paired with its bot) or over a scripted transport that the test answers and pushes through.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "BotMatchFixture.h"
#include "RootFixture.h"
#include "backend/PushMessage.h"
#include "engine/GameObject.h"
#include "game/GamePlayBootStrap.h"
#include "game/GamePlayMediator.h"
#include "game/GamePlayView.h"
#include "gamemodels/IChallengeInfo.h"
#include "gamemodels/IMatchData.h"
#include "gamemodels/IPlayer.h"
#include "ioc/Context.h"

namespace testsupport {

template <class Base>
class FirstGenerationScene : public Base {
protected:
    using Base::Base;

    // Fills the older challenge, player and match records and builds the screen.
    void openScreen(const std::string& challengeId, const std::string& me, const std::string& opponent,
                    const std::vector<std::string>& hand, const std::vector<std::string>& next,
                    const std::string& batter, const std::string& bowler, float interval, bool matchesPlayed) {
        using namespace com::tarnwickgames;
        auto challenge = this->template get<gamemodels::IChallengeInfo>();
        challenge->setChallengeId(challengeId);
        challenge->setPlayerId(me);
        challenge->setOpponentId(opponent);
        challenge->setPlayerName("Ada");
        challenge->setOpponentName("Bot");
        challenge->setOpponentProfilePic("default");
        challenge->setTimeInterval(interval);
        auto older = this->template get<gamemodels::IPlayer>();
        older->Info().id = me;
        older->Info().iconName = "default";
        older->setMatchesPlayed(matchesPlayed);
        auto match = this->template get<gamemodels::IMatchData>();
        match->InitializeMatchData(older->GetCardsFromNames(hand), older->GetCardsFromNames(next), batter, bowler, 6, 1, "");
        module = &com::tarnwickgames::game::buildGamePlayModule(nullptr);
        board = module->getComponentInChildren<com::tarnwickgames::game::GamePlayView>();
        ASSERT_NE(board, nullptr);
        mediator = dynamic_cast<com::tarnwickgames::game::GamePlayMediator*>(board->mediator());
        ASSERT_NE(mediator, nullptr) << "the flow mediator registered";
    }

    ioc::Injector& screen() {
        return module->getComponent<com::tarnwickgames::game::GamePlayBootStrap>()->context()->injectionBinder();
    }

    void step(float seconds, float dt = 0.1f) {
        for (float t = 0.f; t < seconds - 1e-4f; t += dt) this->runtime.step(dt);
    }

    com::tarnwickgames::game::GamePlayCardView* inSlot(int slot) const {
        auto& holder = board->handCardSlots[static_cast<std::size_t>(slot)]->gameObject();
        return holder.childCount() > 0 ? holder.child(0).template getComponent<com::tarnwickgames::game::GamePlayCardView>()
                                       : nullptr;
    }

    engine::GameObject* module = nullptr;
    com::tarnwickgames::game::GamePlayView* board = nullptr;
    com::tarnwickgames::game::GamePlayMediator* mediator = nullptr;
};

// Over a scripted transport: the player "me" and the opponent "bot" in challenge "c1", with twelve owned
// cards A to L (A to F bat, G to L bowl) and every request answered with empty script data unless the
// test answers it itself (`hold`).
class ScriptedFirstGenerationScene : public FirstGenerationScene<RootFixture> {
protected:
    ScriptedFirstGenerationScene() : FirstGenerationScene<RootFixture>(true) {
        using namespace com::tarnwickgames;
        gamemodels::CardList cards;
        for (char n = 'A'; n <= 'L'; ++n) {
            auto c = std::make_shared<gamemodels::Card>();
            c->Name = std::string(1, n);
            c->DisplayName = c->Name + " shown";
            c->IconName = c->Name;
            c->LevelName = "Common";
            c->CardType = n >= 'G' ? common::CardType::BOWLING : common::CardType::BATTING;
            cards.push_back(c);
        }
        auto older = get<gamemodels::IPlayer>();
        older->InitializeCards(cards);
        older->InitializeAllCards(cards);
        older->InitializeActiveDeck(cards);
        older->ChatMessagesList({"Happy", "Clap"});
        transport->setAutoAnswer([this](const backend::Request& r) -> std::optional<nlohmann::json> {
            for (const auto& held : hold) {
                if (r.eventKey == held) return std::nullopt;
            }
            return nlohmann::json{{"scriptData", nlohmann::json::object()}};
        });
    }

    // The player bowls first (or bats, with `bowling` false): hand G, H, I next J (bowling) or A, B, C next D.
    void open(bool bowling = true, float interval = 15.f, bool matchesPlayed = true) {
        if (bowling) openScreen("c1", "me", "bot", {"G", "H", "I"}, {"J"}, "bot", "me", interval, matchesPlayed);
        else openScreen("c1", "me", "bot", {"A", "B", "C"}, {"D"}, "me", "bot", interval, matchesPlayed);
        frames();
    }

    void pushScript(nlohmann::json data) {
        transport->push(backend::PushKind::ScriptMessage, {{"extCode", "JobSelectionMessage"}, {"data", std::move(data)}});
        frames(1);
    }
    void startMatch() { pushScript({{"StartMatch", true}, {"challengeId", "c1"}}); }

    // A turn push of challenge `challenge` naming `next` as the next player.
    void pushTurn(const std::string& next, nlohmann::json turn, const std::string& challenge = "c1") {
        transport->push(backend::PushKind::ChallengeTurnTaken,
                        {{"challenge", {{"challengeId", challenge}, {"nextPlayer", next}}}, {"scriptData", std::move(turn)}});
        frames(1);
    }
    void pushResult(backend::PushKind kind, nlohmann::json data, const std::string& challenge = "c1") {
        transport->push(kind, {{"challenge", {{"challengeId", challenge}}}, {"scriptData", std::move(data)}});
        frames(1);
    }

    // The turn record of a play: `n`, the card played, the hand and next card after it; a completed ball
    // carries its runs and score card.
    static nlohmann::json turn(int n, const std::string& played, std::vector<std::string> hand, std::vector<std::string> next,
                               std::optional<int> runs = std::nullopt, int ballsPlayed = 0, int total = 0,
                               bool inningsDone = false, bool matchDone = false) {
        nlohmann::json t = {{"turnCount", n}, {"playedCard", played}, {"playedCardLevel", "Common"}, {"handCards", hand},
                            {"nextCard", next}, {"turnCompleted", runs.has_value()}, {"inningsDone", inningsDone},
                            {"matchCompleted", matchDone}, {"hint", "Try " + played}};
        if (runs) {
            t["result"] = *runs;
            t["scoreCard"] = {{"ballsPlayed", ballsPlayed}, {"inning", 1}, {"runs", total}, {"battingCard", "A"},
                              {"bowlingCard", played}, {"previousRuns", 0}};
        }
        return t;
    }

    // Requests sent with this event key.
    std::vector<backend::Request> sentOf(const std::string& key) const {
        std::vector<backend::Request> out;
        for (const auto& r : transport->sent()) {
            if (r.eventKey == key) out.push_back(r);
        }
        return out;
    }

    std::vector<std::string> hold;
};

}  // namespace testsupport
