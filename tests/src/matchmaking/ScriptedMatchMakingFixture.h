/*
 * Plays the backend's part in the matchmaking flow, so a test reads as a series of exchanges. A
 * usual path is startLooking(), then pushChallenge(), then answerToss() or pushScript(). The
 * answering helpers look up a request already sent and reply to its id, so the step that sends it
 * must come first. Each helper that answers or pushes runs one frame, so its effects can be
 * checked on return.
 */
#pragma once
// The matchmaking flow over a scripted backend, signed in as "player-me" against "player-opp":
// helpers that answer the requests and send the pushes the way the backend does.

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "MatchMakingFlowFixture.h"
#include "backend/PushMessage.h"
#include "backend/Request.h"

namespace testsupport {

inline const char* const Me = "player-me";
inline const char* const Opponent = "player-opp";

class ScriptedMatchMakingFixture : public MatchMakingFlowFixture {
protected:
    // Signs in before opening the main menu, so the menu opens for a known player.
    ScriptedMatchMakingFixture() : MatchMakingFlowFixture(true) {
        signInAs(Me, "Ada");
        openMainMenu();
    }

    // Requests with `request`, takes the request and answers it.
    void startLooking(const com::tarnwickgames::matchmaking::MatchMakingRequestObject& request = {}) {
        requestMatch(request);
        const auto& sent = transport->last();
        // A failed ASSERT leaves this helper and not the calling test, which carries on with the
        // request unanswered.
        ASSERT_EQ(sent.eventKey, "StartMultiplayerMatch");
        transport->answerScript(sent.id, {{"Response", "success"}});
        frames(1);
    }
    // An argument replaces the whole default object and is not merged with it, so a test that
    // changes one field has to repeat the others it needs.
    void pushChallenge(const nlohmann::json& scriptData = {{"target", 0},
                                                           {"OpponentEmailId", "bob@example.com"},
                                                           {"OpponentProfilePic", "default"},
                                                           {"TimeInterval", 15},
                                                           {"autoDeployCount", 3}}) {
        // Both players are listed, the signed-in one first, so the receiver has to tell the
        // opponent by id.
        transport->push(backend::PushKind::ChallengeStarted,
                        {{"challenge",
                          {{"challengeId", "ch-1"},
                           {"acceptedPlayers", {{{"id", Me}, {"name", "Ada"}}, {{"id", Opponent}, {"name", "Bob"}}}}}},
                         {"scriptData", scriptData}});
        frames(1);
    }
    // The message code is fixed; what varies between pushes is the data.
    void pushScript(const nlohmann::json& data) {
        transport->push(backend::PushKind::ScriptMessage, {{"extCode", "JobSelectionMessage"}, {"data", data}});
        frames(1);
    }
    // How many requests with `key` were sent.
    int sentCount(const std::string& key) {
        int n = 0;
        for (const auto& r : transport->sent()) n += r.eventKey == key ? 1 : 0;
        return n;
    }
    // Keeps looking after a match, so the newest request wins; null when none was sent. The result
    // points at the transport's entry and is no copy, so read it before the list is cleared.
    const backend::Request* lastOf(const std::string& key) {
        const backend::Request* found = nullptr;
        for (const auto& r : transport->sent()) {
            if (r.eventKey == key) found = &r;
        }
        return found;
    }
    // Takes the winner's player id, Me or Opponent, and picks the message to suit. It needs a toss
    // request to have been sent.
    void answerToss(const std::string& winner) {
        const auto* toss = lastOf("TossChooseSide");
        ASSERT_NE(toss, nullptr);
        transport->answerScript(toss->id, {{"Response", "success"}, {"WON", winner}, {"TOSSOPTION", false},
                                           {"TossMessage", winner == Me ? "You won the toss" : "Bob won the toss"}});
        frames(1);
    }
    // A complete job selection in which the signed-in player bats and the opponent bowls. It
    // returns a fresh object, so a test can alter fields before passing it to pushScript().
    static nlohmann::json jobPush() {
        return {{"JobSelectionMessage", true},
                {"winnerJob", "Ada selected to batting first"},
                {"Batter", Me},
                {"Bowler", Opponent},
                {"handCards", {"Slog", "Drive", "Cut", "Pull"}},
                {"nextCard", {"Sweep"}},
                {"hintDetails", {{"hint", "Open with Drive"}, {"hintCard", "Drive"}, {"hintCount", 1}, {"hintCost", 0}}}};
    }
};


}  // namespace testsupport
