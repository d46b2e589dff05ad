// The embedded backend's match against its bot, played over a client connection on seeded rules:
// hands by role, refusals, hints, the bot's timing, the rules' pull on results, and absent seats.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "BackendFixture.h"
#include "localbackend/Campaigns.h"
#include "localbackend/CardCatalogue.h"
#include "localbackend/Match.h"
#include "localbackend/Matchmaking.h"

namespace {

using nlohmann::json;
using localbackend::CardRole;

// All kinds of push go into one list in the order the client took them, so a position in that list
// serves as a mark: "since here" means from this index on.
struct Heard {
    backend::PushKind kind;
    json body;
    double at;  // backend time when the client took it
};

enum class Choice { First, Hint, Random };

double systemSeconds() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// An unknown card gives no role, which compares unequal to both roles, so a stray name fails the
// check instead of crashing it.
std::optional<CardRole> roleOf(const std::string& card) {
    const auto* entry = localbackend::findCard(card);
    return entry != nullptr ? std::optional<CardRole>(entry->role) : std::nullopt;
}

// A test signs up once and then runs each match through pair(), ready() and playOut(), in that
// order: pair() sets `start`, `challengeId` and `jobData`, and the others read them. The fixture
// moves backend time only in step(), so waits of many seconds need no real waiting and the same
// seed meets the same timing.
class MatchTest : public BackendFixture {
protected:
    static constexpr double kStep = 0.05;

    MatchTest() {
        seedRules();
        connect();
    }

    // Fixed seeds; `wallClock` stands in for the system clock (none: the system's).
    void seedRules(std::function<double()> wallClock = {}, std::uint32_t seed = 11) {
        // The two sets of rules get different seeds, 12 and 11 by default, so pairing and play do
        // not run on the same one.
        localbackend::MatchmakingRules matchmaking;
        matchmaking.seed = seed + 1;
        localbackend::registerMatchmakingHandlers(*server, matchmaking);
        rules = {};
        rules.seed = seed;
        rules.wallClock = std::move(wallClock);
        localbackend::registerMatchHandlers(*server, rules);
    }

    void connect() {
        startClient();
        // Dropped before joining again, so that a reconnect does not record each push twice.
        memberships.clear();
        const auto listen = [this](backend::PushKind kind) {
            // `kind` is captured by copy since the listener outlives the call that makes it. The
            // body is copied too, with the backend time at which it arrived.
            return [this, kind](const backend::PushMessage& p) { heard.push_back({kind, p.body().value(), server->now()}); };
        };
        memberships.push_back(pushes.scriptMessage.join(listen(backend::PushKind::ScriptMessage)));
        memberships.push_back(pushes.challengeStarted.join(listen(backend::PushKind::ChallengeStarted)));
        memberships.push_back(pushes.challengeTurnTaken.join(listen(backend::PushKind::ChallengeTurnTaken)));
        memberships.push_back(pushes.challengeWon.join(listen(backend::PushKind::ChallengeWon)));
        memberships.push_back(pushes.challengeLost.join(listen(backend::PushKind::ChallengeLost)));
        memberships.push_back(pushes.challengeDrawn.join(listen(backend::PushKind::ChallengeDrawn)));
    }

    void signUp() {
        const auto registered = registerAccount("ann", "secret-ann-1");
        ASSERT_FALSE(registered.hasErrors());
        me = registered.userId().value_or("");
    }

    json script(backend::Request request) { return call(std::move(request)).scriptData().value(); }

    void step(double seconds = kStep) {
        // Time first, then the client: what falls due in this step is heard in the same step. The
        // client can be missing, when a test has killed it and lets the backend run on alone.
        server->advance(seconds);
        if (client) client->update();
    }
    void stepFor(double seconds) {
        for (double t = 0; t < seconds; t += kStep) step();
    }

    // Copies are returned, so they stay valid when later pushes make `heard` grow.
    std::vector<Heard> of(backend::PushKind kind, std::size_t from = 0) const {
        std::vector<Heard> out;
        for (std::size_t i = from; i < heard.size(); ++i) {
            if (heard[i].kind == kind) out.push_back(heard[i]);
        }
        return out;
    }

    std::optional<Heard> resultSince(std::size_t from) const {
        for (std::size_t i = from; i < heard.size(); ++i) {
            const auto kind = heard[i].kind;
            if (kind == backend::PushKind::ChallengeWon || kind == backend::PushKind::ChallengeLost ||
                kind == backend::PushKind::ChallengeDrawn) {
                return heard[i];
            }
        }
        return std::nullopt;
    }

    // Asks for a practice match and takes the bot, the toss and `job` if the toss lets it; the job push's
    // data comes back in `jobData`.
    void pair(const std::string& job = "batting", const std::string& matchType = "practice_match",
              const std::string& id = "") {
        // Marks the place before the request goes out, so pushes of an earlier match are not taken
        // for this one's.
        start = heard.size();
        script(backend::Request::event("StartMultiplayerMatch").with("matchtype", matchType).with("tournamentId", id));
        // Gives up after 200 steps, which is 10 seconds of backend time; the wait for the job push
        // below allows 400 steps, or 20.
        for (int i = 0; i < 200 && of(backend::PushKind::ChallengeStarted, start).empty(); ++i) step();
        ASSERT_EQ(of(backend::PushKind::ChallengeStarted, start).size(), 1u);
        challengeId = of(backend::PushKind::ChallengeStarted, start)[0].body["challenge"]["challengeId"];
        script(backend::Request::event("TossChooseSide").with("challengeid", challengeId).with("choice", "heads"));
        script(backend::Request::event("SelectJob").with("challengeid", challengeId).with("job", job));
        jobData = json();
        for (int i = 0; i < 400 && jobData.is_null(); ++i) {
            for (const auto& m : of(backend::PushKind::ScriptMessage, start)) {
                if (m.body["data"].value("JobSelectionMessage", false)) jobData = m.body["data"];
            }
            if (jobData.is_null()) step();
        }
        ASSERT_FALSE(jobData.is_null()) << "no job push";
    }

    void ready() { ASSERT_EQ(script(backend::Request::event("SetMatchFlag").with("challengeId", challengeId))["ready"], true); }

    backend::Response play(const std::string& card) {
        return call(backend::Request::challengeEvent("PlayCard", challengeId)
                        .with("cardname", card)
                        .with("IsHintUsed", std::int64_t{0})
                        .with("gamecode", "Cricket"));
    }

    // Plays this match out, choosing by `choice` at each own turn; `onTurn` sees every turn record.
    std::optional<Heard> playOut(Choice choice, const std::function<void(const Heard&)>& onTurn = {}) {
        // The bowler plays first, so the opening turn is taken from the job push; after that each
        // turn record names the next player.
        std::string next = jobData.value("Bowler", "");
        std::vector<std::string> hand = jobData.value("handCards", std::vector<std::string>{});
        std::string hintCard = jobData["hintDetails"].value("hintCard", "");
        std::size_t seen = start;
        // Seeded from the number of pushes heard so far, so a run repeated under the same seeds
        // makes the same choices.
        std::mt19937 random(static_cast<std::uint32_t>(heard.size()));
        // The limit turns a stalled match into an empty result: 20000 steps are at most 1000
        // seconds of backend time.
        for (int i = 0; i < 20000 && !resultSince(start); ++i) {
            // Catches up on all new records and keeps what the latest one says. It begins at
            // `start`, so a ball played before playOut() was called is taken in as well.
            for (; seen < heard.size(); ++seen) {
                if (heard[seen].kind != backend::PushKind::ChallengeTurnTaken) continue;
                const json& r = heard[seen].body["scriptData"];
                next = heard[seen].body["challenge"]["nextPlayer"];
                hand = r["handCards"].get<std::vector<std::string>>();
                hintCard = r.value("hintCard", "");
                if (onTurn) onTurn(heard[seen]);
            }
            if (next != me || hand.empty()) {
                step();
                continue;
            }
            std::string card = hand.front();
            if (choice == Choice::Hint && !hintCard.empty()) card = hintCard;
            if (choice == Choice::Random) card = hand[std::uniform_int_distribution<std::size_t>(0, hand.size() - 1)(random)];
            EXPECT_FALSE(play(card).hasErrors()) << card;
            // Cleared until the record of this card arrives. With `me` left in it, the next round
            // could play a second card before the first was counted.
            next.clear();
        }
        return resultSince(start);
    }

    localbackend::MatchRules rules;
    std::vector<backend::PushListeners::List::Membership> memberships;
    std::vector<Heard> heard;
    std::size_t start = 0;
    std::string me, challengeId;
    json jobData;
};

// A campaign match: refused until unlocked, then a chase of the campaign's target in which the player
// bats whatever the job asked for; a win pays the campaign's reward and no other coins, once.
TEST_F(MatchTest, ACampaignMatchIsAChaseOfItsTargetAndPaysOnlyItsReward) {
    signUp();
    const std::string matchId = "campaign-ashwood-m1";
    const auto refused = script(backend::Request::event("StartMultiplayerMatch")
                                    .with("matchtype", "campaign_match")
                                    .with("tournamentId", matchId));
    EXPECT_EQ(refused["Response"], "failure") << "locked";
    ASSERT_EQ(script(backend::Request::event("CampaignMatchUnlock")
                         .with("matchId", matchId)
                         .with("campaignId", "campaign-ashwood")
                         .with("gameCode", "Cricket"))["Response"],
              "success");
    // Read after the unlock, so the difference at the end is what the match paid and nothing else.
    const int coinsBefore = server->state()["players"][me]["coins"].get<int>();
    const int target = localbackend::campaignTarget(matchId).value_or(-1);

    // An ASSERT inside pair() leaves only pair(); this wrapper stops the test too. Bowling is
    // asked for, and the player still has to be given the bat.
    ASSERT_NO_FATAL_FAILURE(pair("bowling", "campaign_match", matchId));
    EXPECT_EQ(of(backend::PushKind::ChallengeStarted, start)[0].body["scriptData"]["target"], target);
    EXPECT_EQ(jobData["Batter"], me) << "the player chases";
    ready();
    const auto result = playOut(Choice::Hint);
    ASSERT_TRUE(result);
    int inning = 0, runs = 0;
    // Each score card overwrites the one before, so the last one stands as the final score.
    // Records without a card are passed over.
    for (const auto& turn : of(backend::PushKind::ChallengeTurnTaken, start)) {
        const json card = turn.body["scriptData"].value("scoreCard", json());
        if (!card.is_object()) continue;
        inning = card.value("inning", 0);
        runs = card.value("runs", 0);
    }
    EXPECT_EQ(inning, 2) << "one innings, the second";
    const bool won = runs >= target;
    // With a target of 20, for example, 20 runs win, 19 draw and 18 lose.
    EXPECT_EQ(result->kind, won ? backend::PushKind::ChallengeWon
                                : runs == target - 1 ? backend::PushKind::ChallengeDrawn : backend::PushKind::ChallengeLost);
    const int paid = server->state()["players"][me]["coins"].get<int>() - coinsBefore;
    EXPECT_EQ(paid, won ? 60 : 0);
    EXPECT_EQ(result->body["scriptData"]["HUD"]["gold"], coinsBefore + paid);
    // The refusal appears only after a win; a lost or drawn match can be played again.
    EXPECT_EQ(localbackend::campaignMatchRefusal(*server, me, matchId).has_value(), won) << "a won match is not played again";
}

// Every hand of every ball, from the first deal to the last record and across the innings change,
// holds three cards of the seat's role; the hint names one of them.
TEST_F(MatchTest, EveryHandHoldsThreeCardsOfTheSeatsRoleAndTheHintNamesOneOfThem) {
    signUp();
    for (const char* job : {"batting", "bowling"}) {
        SCOPED_TRACE(job);
        pair(job);
        const bool iBat = jobData["Batter"] == me;
        // The role holds for innings 1 and flips for innings 2: if the player bowled first, (2 ==
        // 1) == false is true, so the role is Batting.
        const auto roleIn = [&](int inning) { return (inning == 1) == iBat ? CardRole::Batting : CardRole::Bowling; };
        const auto first = jobData["handCards"].get<std::vector<std::string>>();
        ASSERT_EQ(first.size(), 3u);
        EXPECT_EQ(jobData["nextCard"].size(), 2u);
        for (const auto& card : first) EXPECT_EQ(roleOf(card), roleIn(1)) << card;
        const std::string opening = jobData["hintDetails"]["hintCard"];
        EXPECT_NE(std::find(first.begin(), first.end(), opening), first.end()) << "the opening hint is a card shown";
        EXPECT_EQ(jobData["hintDetails"]["hint"], "Open with " + localbackend::findCard(opening)->displayName);
        ready();

        int inning = 1, hints = 0;
        const auto outcome = playOut(Choice::First, [&](const Heard& turn) {
            const json& r = turn.body["scriptData"];
            // Switched before the role check because the record that ends an innings already
            // carries the hand for the next one. The record that ends the match does not, so it
            // leaves the innings as it was.
            if (r.value("inningsDone", false) && !r.value("matchCompleted", false)) inning = 2;
            const auto hand = r["handCards"].get<std::vector<std::string>>();
            EXPECT_EQ(hand.size(), 3u) << r.dump();
            EXPECT_EQ(r["nextCard"].size(), 2u);
            for (const auto& card : hand) EXPECT_EQ(roleOf(card), roleIn(inning)) << card << " in innings " << inning;
            if (r.contains("scoreCard")) {
                EXPECT_EQ(roleOf(r["scoreCard"]["battingCard"]), CardRole::Batting);
                EXPECT_EQ(roleOf(r["scoreCard"]["bowlingCard"]), CardRole::Bowling);
                EXPECT_NE(r["result"], 5) << "no fives";
            }
            if (turn.body["challenge"]["nextPlayer"] == me) {
                const std::string hinted = r["hintCard"];
                ASSERT_NE(std::find(hand.begin(), hand.end(), hinted), hand.end()) << hinted << " is not on the screen";
                EXPECT_EQ(r["hint"], "Try " + localbackend::findCard(hinted)->displayName);
                ++hints;
            } else {
                EXPECT_EQ(r["hint"], "") << "no hint for the seat that waits";
            }
        });
        ASSERT_TRUE(outcome) << "the match did not end";
        EXPECT_EQ(inning, 2);
        // Guards against a run in which no turn was the player's, where the hint checks above
        // would not have run at all.
        EXPECT_GT(hints, 0);
    }
}

TEST_F(MatchTest, ACardOfTheWrongRoleOrNotInTheHandIsRefusedAndTheMatchGoesOn) {
    signUp();
    pair("bowling");
    ASSERT_EQ(jobData["Bowler"], me) << "the seed lets the player win the toss";
    ready();
    const auto hand = jobData["handCards"].get<std::vector<std::string>>();
    for (const char* card : {"bat_block", "bat_drive", "no-such-card"}) {
        const auto refused = play(card);
        EXPECT_TRUE(refused.hasErrors()) << card;
        EXPECT_EQ(refused.scriptData().getString("Response"), "failure");
    }
    std::string notInHand;
    for (const auto& name : localbackend::starterCardNames(CardRole::Bowling)) {
        if (std::find(hand.begin(), hand.end(), name) == hand.end()) notInHand = name;
    }
    EXPECT_TRUE(play(notInHand).hasErrors()) << notInHand << " is a bowling card the hand does not hold";
    EXPECT_TRUE(of(backend::PushKind::ChallengeTurnTaken).empty());
    // The refusals used up neither the turn nor the hand, so a card dealt at the start can still
    // be played.
    EXPECT_FALSE(play(hand.at(0)).hasErrors());
    step();
    // One record, as a single step of 0.05 seconds is too short for the bot to answer.
    ASSERT_EQ(of(backend::PushKind::ChallengeTurnTaken).size(), 1u);
    EXPECT_TRUE(playOut(Choice::First)) << "the match goes on to its end";
}

// The bot never plays before the client has shown the result of the ball before (or the opening, or
// the innings break), nor answers the player's delivery at once.
TEST_F(MatchTest, TheBotWaitsForTheScreenBeforeItPlays) {
    signUp();
    for (const char* job : {"batting", "bowling"}) {
        SCOPED_TRACE(job);
        pair(job);
        ready();
        double lastAt = server->now();
        // The wait asked of the bot depends on what was on the screen before: the opening here,
        // and later the values chosen at the end of the callback.
        double waitAtLeast = rules.openingSeconds;
        std::string due = jobData["Bowler"];
        int botPlays = 0;
        playOut(Choice::Random, [&](const Heard& turn) {
            const json& r = turn.body["scriptData"];
            // `due` is who was to play when this record was made, so a record not due from the
            // player is the bot's card.
            if (due != me) {
                EXPECT_GE(turn.at - lastAt, waitAtLeast) << "the bot played " << r["playedCard"] << " too soon";
                ++botPlays;
            }
            lastAt = turn.at;
            // A half-played ball asks only for botDelayMin. A finished one asks for the result
            // display, unless it also ended the innings, which asks for the break instead.
            waitAtLeast = !r.value("turnCompleted", false)  ? rules.botDelayMin
                          : r.value("inningsDone", false)  ? rules.inningsBreakSeconds
                                                           : rules.resultDisplaySeconds;
            due = turn.body["challenge"]["nextPlayer"];
        });
        EXPECT_GT(botPlays, 0);
    }
}

// Over many seeded matches against the bot, the player who follows the hints wins clearly more
// often than one who plays at random.
TEST_F(MatchTest, FollowingTheHintsWinsMoreOftenThanPlayingAtRandom) {
    signUp();
    constexpr int matches = 30;  // each match writes the state file some 30 times: kept short here, long in bench_app
    double rates[2] = {0, 0};
    for (const Choice choice : {Choice::Hint, Choice::Random}) {
        int wins = 0;
        for (int i = 0; i < matches; ++i) {
            // Roles alternate, so both ways of playing get 15 matches asked for as batter and 15
            // as bowler.
            pair(i % 2 == 0 ? "batting" : "bowling");
            ready();
            const auto outcome = playOut(choice);
            ASSERT_TRUE(outcome) << "match " << i << " stalled";
            if (outcome->kind == backend::PushKind::ChallengeWon) ++wins;
            heard.clear();
        }
        rates[choice == Choice::Hint ? 0 : 1] = static_cast<double>(wins) / matches;
    }
    std::cout << "win rate following the hints " << rates[0] << ", playing at random " << rates[1] << "\n";
    // A margin of 0.1 is three matches of 30, so a lead of one or two wins does not pass.
    EXPECT_GT(rates[0], rates[1] + 0.1);
}

TEST_F(MatchTest, AMatchPlayedOutEarnsHonourByItsResultAndTheResultCarriesTheNewBalance) {
    signUp();
    int honour = 0;
    for (int match = 0; match < 3; ++match) {
        pair(match % 2 == 0 ? "batting" : "bowling");
        ready();
        const auto outcome = playOut(Choice::Hint);
        ASSERT_TRUE(outcome);
        // The expected sum is built from the rules' own values, so it follows a change of the
        // rewards; it starts at 0 as a new account has no honour.
        honour += outcome->kind == backend::PushKind::ChallengeWon    ? rules.winHonour
                  : outcome->kind == backend::PushKind::ChallengeLost ? rules.lossHonour
                                                                       : rules.drawHonour;
        EXPECT_EQ(server->state()["players"][me]["honor"], honour);
        EXPECT_EQ(outcome->body["scriptData"]["HUD"]["honor"], honour);
        heard.clear();
    }
}

class AbsentSeatTest : public MatchTest {};

// A seat whose client went away gives the match up after the give-up time: before its screen is
// ready, or on its turn.
TEST_F(AbsentSeatTest, ASeatThatStaysAwayGivesTheMatchUpAfterTheGiveUpTime) {
    signUp();
    struct Case {
        const char* what;
        bool ready;
        double quietFor;   // no result yet after this long
        double endsWithin;
    };
    // Both cases bracket the give-up time: a seat that is not ready gets no result in 40 seconds
    // but has one by 50; a ready seat that does not play gets none in 19 and has one by 29.
    for (const Case& c : {Case{"never ready", false, 40.0, 10.0}, Case{"never plays", true, 19.0, 10.0}}) {
        SCOPED_TRACE(c.what);
        pair("bowling");
        if (c.ready) this->ready();
        const std::size_t from = heard.size();
        stepFor(c.quietFor);
        EXPECT_FALSE(resultSince(from));
        stepFor(c.endsWithin);
        const auto outcome = resultSince(from);
        ASSERT_TRUE(outcome);
        EXPECT_EQ(outcome->kind, backend::PushKind::ChallengeLost);
        EXPECT_EQ(outcome->body["scriptData"]["matchInterrupted"], true);
        EXPECT_EQ(outcome->body["scriptData"]["rewardData"]["COINS"], "0") << "no bonus for a lost match";
        EXPECT_EQ(server->state()["challenges"][challengeId]["status"], "finished");
        heard.clear();
    }
    // Both cases ran on the one account, so their losses add up.
    EXPECT_EQ(server->state()["players"][me]["statistics"]["lost"], 2);
    EXPECT_EQ(server->state()["players"][me]["honor"], 0) << "giving up costs honour, down to none";
}

// A client killed mid-match: the backend restarted after the give-up time ends the match at once,
// and the player's return brings the result push; restarted before it, the match waits its time out.
TEST_F(AbsentSeatTest, ARestartedBackendEndsAnAbandonedMatchAndTellsThePlayerOnReturn) {
    // The overdue case comes first and creates the account; the second run finds it in the kept
    // state and logs in.
    for (const double ago : {1000.0, 0.0}) {
        SCOPED_TRACE(ago);
        heard.clear();
        client.reset();
        startBackend();
        // The match is played `ago` seconds back on the wall clock.
        seedRules([ago] { return systemSeconds() - ago; });
        connect();
        if (ago > 0) {
            signUp();
        } else {
            ASSERT_FALSE(login("ann", "secret-ann-1").hasErrors());
        }
        pair("bowling");
        ready();
        const std::string id = challengeId;

        client.reset();  // killed
        startBackend();  // the system clock now
        // There is no client now, so only the backend runs. These 3 seconds end the overdue match
        // and not the other, which has to wait: 3 + 22 = 25 seconds in all.
        stepFor(3.0);
        const bool overdue = ago > 0;
        EXPECT_EQ(server->state()["challenges"][id]["status"] == "finished", overdue);
        if (!overdue) stepFor(22.0);
        EXPECT_EQ(server->state()["challenges"][id]["status"], "finished");

        // Emptied so that the search from index 0 finds only what the returning player is told.
        heard.clear();
        connect();
        ASSERT_FALSE(login("ann", "secret-ann-1").hasErrors());
        stepFor(1.5);
        const auto outcome = resultSince(0);
        ASSERT_TRUE(outcome) << "the returning player hears the result";
        EXPECT_EQ(outcome->kind, backend::PushKind::ChallengeLost);
        EXPECT_EQ(outcome->body["challenge"]["challengeId"], id);
        // Time for a second push to show itself, if the result were sent again.
        stepFor(3.0);
        EXPECT_EQ(of(backend::PushKind::ChallengeLost).size(), 1u) << "told once";
    }
}

}  // namespace
