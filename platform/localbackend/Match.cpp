#include "localbackend/Match.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "localbackend/CardCatalogue.h"
#include "localbackend/Dealer.h"
#include "localbackend/FinishedChallenges.h"
#include "localbackend/JsonFields.h"
#include "localbackend/LocalBackend.h"
#include "localbackend/Profile.h"
#include "localbackend/Seeds.h"
#include "log/Log.h"

namespace localbackend {
namespace {

using nlohmann::json;

constexpr int maxKeyMoments = 5;
constexpr std::uint32_t matchSalt = 0xBA11;

// Short local names for the shared field reads.
std::string text(const json& record, const char* key) { return textField(record, key); }
int number(const json& record, const char* key, int fallback = 0) { return intField(record, key, fallback); }
bool flag(const json& record, const char* key) { return flagField(record, key); }
json success(json fields = json::object()) { return succeeded(std::move(fields)); }
json refused(const std::string& field, const std::string& reason) { return refusal(field, reason); }

const char* behaviourName(BotBehaviour behaviour) {
    switch (behaviour) {
        case BotBehaviour::Plays: return "plays";
        case BotBehaviour::DropsOut: return "dropped";
        case BotBehaviour::Silent: return "silent";
    }
    return "plays";
}

enum class Outcome { Won, Lost, Drawn };

std::vector<std::pair<std::string, bool>> seats(const json& challenge) {
    std::vector<std::pair<std::string, bool>> out;
    const auto players = challenge.find("players");
    if (players == challenge.end() || !players->is_array()) return out;
    for (const auto& seat : *players) {
        if (seat.is_object() && !text(seat, "id").empty()) out.emplace_back(text(seat, "id"), flag(seat, "bot"));
    }
    return out;
}

std::string botOf(const json& challenge) {
    for (const auto& [id, bot] : seats(challenge)) {
        if (bot) return id;
    }
    return "";
}

bool isBot(const json& challenge, const std::string& playerId) {
    for (const auto& [id, bot] : seats(challenge)) {
        if (id == playerId) return bot;
    }
    return false;
}

std::string opponentOf(const json& challenge, const std::string& playerId) {
    for (const auto& [id, bot] : seats(challenge)) {
        if (id != playerId) return id;
    }
    return "";
}

double systemSeconds() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

class Referee : public std::enable_shared_from_this<Referee> {
public:
    Referee(LocalBackend& backend, MatchRules rules)
        : backend_(backend), rules_(std::move(rules)), random_(backendSeed(rules_.seed, matchSalt)) {
        if (!rules_.wallClock) rules_.wallClock = systemSeconds;
    }

    json setMatchFlag(EventContext& ctx);
    json playCard(EventContext& ctx);
    json getScoreCard(EventContext& ctx);
    json finishMatch(EventContext& ctx);
    json sendChatMessage(EventContext& ctx);
    json checkMatchStatus(EventContext& ctx);

    // Carries the due give-ups of a saved state over to this run's clock, then watches for absent seats.
    void startWatch();

private:
    json* challengeById(const std::string& id);
    json* challengeOf(EventContext& ctx, const std::string& id);
    // Sends a push: to the caller after the answer when `ctx` is the caller's request, else at once; a
    // result push that finds its player away is kept for the player's return.
    void deliver(EventContext* ctx, const std::string& to, backend::PushKind kind, json body, json* waiting = nullptr);
    Hand handOf(json& challenge, const std::string& playerId, CardRole role);
    std::optional<std::string> play(const std::string& challengeId, const std::string& playerId,
                                    const std::string& card, bool hintUsed, EventContext* ctx);
    // The turn passes to `next` once the screen has shown `showing` seconds: a bot is scheduled, a human
    // seat gets its give-up time.
    void handTurnTo(const std::string& challengeId, json& challenge, const std::string& next, double showing);
    void scheduleBot(const std::string& challengeId, double delay);
    void botTurn(const std::string& challengeId);
    std::string botChoice(json& challenge, const std::string& bot);
    void finish(json& challenge, const std::string& challengeId, std::optional<std::string> loserByGivingUp,
                EventContext* ctx);
    json rewardPlayer(const std::string& playerId, Outcome outcome, int runsScored);
    json hintFor(json& challenge, const std::string& playerId);
    void watch();
    void checkAbsence();
    json dueIn(double seconds) const;

    LocalBackend& backend_;
    MatchRules rules_;
    std::mt19937 random_;
};

json* Referee::challengeById(const std::string& id) {
    auto& all = backend_.state()["challenges"];
    if (!all.is_object()) return nullptr;
    const auto it = all.find(id);
    if (it == all.end() || !it->is_object() || !(*it)["players"].is_array()) return nullptr;
    return &*it;
}

json* Referee::challengeOf(EventContext& ctx, const std::string& id) {
    auto* challenge = challengeById(id);
    if (challenge == nullptr) return nullptr;
    for (const auto& [seat, bot] : seats(*challenge)) {
        if (seat == *ctx.playerId()) return challenge;
    }
    return nullptr;
}

void Referee::deliver(EventContext* ctx, const std::string& to, backend::PushKind kind, json body, json* waiting) {
    if (ctx != nullptr && ctx->playerId() && *ctx->playerId() == to) {
        ctx->pushToCaller(kind, std::move(body));
    } else if (backend_.push(to, kind, body) == 0) {
        if (waiting != nullptr) {
            logging::info("embedded backend: a match result waits for its player's return");
            (*waiting)[to] = {{"kind", static_cast<int>(kind)}, {"body", std::move(body)}};
        } else {
            logging::warn("embedded backend: a match push found no connection of its player");
        }
    }
}

json Referee::dueIn(double seconds) const {
    return {{"at", backend_.now() + seconds}, {"wallAt", rules_.wallClock() + seconds}};
}

Hand Referee::handOf(json& challenge, const std::string& playerId, CardRole role) {
    return handForSeat(challenge, backend_.state(), playerId, role, random_);
}

// The role of `playerId` in the current innings of `match`.
CardRole roleIn(const json& match, const std::string& playerId) {
    const auto& inningsList = match.value("innings", json::array());
    const int inning = intField(match, "inning", 1);
    if (inning >= 1 && static_cast<std::size_t>(inning) <= inningsList.size()) {
        if (textField(inningsList[static_cast<std::size_t>(inning - 1)], "batter") == playerId) return CardRole::Batting;
    }
    return CardRole::Bowling;
}

json Referee::hintFor(json& challenge, const std::string& playerId) {
    const auto& match = challenge["match"];
    std::string best;
    if (!flag(match, "finished") && text(match, "nextPlayer") == playerId) {
        const auto& state = backend_.state();
        const CardRole role = roleIn(match, playerId);
        const std::string other = opponentOf(challenge, playerId);
        const auto mine = rated(state, playerId, handOf(challenge, playerId, role).handCards);
        const json pending = match.value("pending", json::object());
        if (role == CardRole::Batting && !text(pending, "card").empty()) {
            best = bestShot(mine, {text(pending, "card"), number(pending, "level", 1)});
        } else if (role == CardRole::Bowling) {
            best = bestDelivery(mine, rated(state, other, handOf(challenge, other, CardRole::Batting).handCards));
        }
    }
    int tokens = 0;
    const auto& players = backend_.state()["players"];
    if (players.is_object() && players.contains(playerId)) tokens = number(players[playerId], "hintTokens");
    const auto* entry = findCard(best);
    return {{"hint", best.empty() ? "" : "Try " + (entry != nullptr ? entry->displayName : best)},
            {"hintCard", best},
            {"hintsCount", tokens},
            {"hintCost", rules_.hintCost}};
}

json Referee::setMatchFlag(EventContext& ctx) {
    const std::string id = ctx.request().attributes.getString("challengeId").value_or("");
    auto* challenge = challengeOf(ctx, id);
    if (challenge == nullptr) return refused("challengeId", "UNKNOWN");
    if (text(*challenge, "batter").empty() || text(*challenge, "bowler").empty()) return refused("job", "NOT_DECIDED");
    auto& match = objectAt(*challenge, "match");
    auto& ready = arrayAt(match, "ready");
    if (std::find(ready.begin(), ready.end(), *ctx.playerId()) == ready.end()) ready.push_back(*ctx.playerId());
    bool allReady = true;
    for (const auto& [seat, bot] : seats(*challenge)) {
        if (!bot && std::find(ready.begin(), ready.end(), seat) == ready.end()) allReady = false;
    }
    if (!allReady || flag(match, "started") || flag(match, "finished")) return success({{"ready", allReady}});

    const std::string batter = text(*challenge, "batter");
    const std::string bowler = text(*challenge, "bowler");
    match["started"] = true;
    match["finished"] = false;
    match["inning"] = 1;
    match["turnCount"] = 0;
    match["innings"] = json::array({{{"batter", batter}, {"bowler", bowler}, {"total", 0}, {"balls", 0}}});
    match["nextPlayer"] = bowler;
    match.erase("readyDue");
    if (!match.contains("bot")) match["bot"] = "plays";
    (*challenge)["status"] = "playing";
    handOf(*challenge, batter, CardRole::Batting);
    handOf(*challenge, bowler, CardRole::Bowling);
    for (const auto& [seat, bot] : seats(*challenge)) {
        if (bot) continue;
        deliver(&ctx, seat, backend::PushKind::ScriptMessage,
                {{"extCode", "JobSelectionMessage"}, {"data", {{"StartMatch", true}, {"challengeId", id}}}});
    }
    handTurnTo(id, *challenge, bowler, rules_.openingSeconds);
    return success({{"ready", true}});
}

json Referee::playCard(EventContext& ctx) {
    const std::string id = ctx.request().challengeInstanceId;
    if (challengeOf(ctx, id) == nullptr) return refused("challengeInstanceId", "UNKNOWN");
    const std::string card = ctx.request().attributes.getString("cardname").value_or("");
    const bool hintUsed = ctx.request().attributes.getInt("IsHintUsed").value_or(0) != 0;
    if (auto problem = play(id, *ctx.playerId(), card, hintUsed, &ctx)) return refused("cardname", *problem);
    auto* challenge = challengeById(id);
    return success({{"turnCount", number((*challenge)["match"], "turnCount")}});
}

std::optional<std::string> Referee::play(const std::string& challengeId, const std::string& playerId,
                                         const std::string& card, bool hintUsed, EventContext* ctx) {
    auto* found = challengeById(challengeId);
    if (found == nullptr) return "UNKNOWN";
    auto& challenge = *found;
    auto& match = objectAt(challenge, "match");
    if (!flag(match, "started")) return "NOT_STARTED";
    if (flag(match, "finished")) return "FINISHED";
    if (text(match, "nextPlayer") != playerId) return "NOT_YOUR_TURN";
    auto& inningsList = arrayAt(match, "innings");
    const int inning = number(match, "inning", 1);
    if (inning < 1 || static_cast<std::size_t>(inning) > inningsList.size()) {
        logging::error("embedded backend: the match state of a challenge is damaged");
        return "DAMAGED";
    }
    auto& innings = inningsList[static_cast<std::size_t>(inning - 1)];
    const std::string batter = text(innings, "batter");
    const std::string bowler = text(innings, "bowler");
    const CardRole role = playerId == batter ? CardRole::Batting : CardRole::Bowling;
    if (const auto cardRole = roleOf(card); cardRole && *cardRole != role) return "WRONG_ROLE";
    Hand hand = handOf(challenge, playerId, role);
    if (!playFromHand(hand, card)) return "NOT_IN_HAND";
    keepSeatHand(challenge, playerId, role, hand);

    if (hintUsed) {
        auto& players = backend_.state()["players"];
        if (players.is_object() && players.contains(playerId)) {
            auto& record = players[playerId];
            record["hintTokens"] = std::max(0, number(record, "hintTokens") - 1);
        }
    }

    const int level = cardLevel(backend_.state(), playerId, card);
    const int turnCount = number(match, "turnCount") + 1;
    match["turnCount"] = turnCount;

    json record = {{"playedCard", card}, {"playedCardLevel", levelName(level)}, {"turnCount", turnCount},
                   {"turnCompleted", false}, {"inningsDone", false}, {"matchCompleted", false}};
    std::string next = batter;
    bool matchCompleted = false;
    double showing = 0.0;  // what the screens show before the next play can come
    if (playerId == bowler) {
        match["pending"] = {{"card", card}, {"level", level}};
    } else {
        const json pending = match.value("pending", json::object());
        const std::string bowlingCard = text(pending, "card");
        const int bowlingLevel = number(pending, "level", 1);
        const BallOutcome ball = decideBall(ballOdds(bowlingCard, bowlingLevel, card, level), random_);
        const int previous = number(innings, "total");
        const int balls = number(innings, "balls") + 1;
        const int total = previous + ball.runs;
        innings["total"] = total;
        innings["balls"] = balls;
        match.erase("pending");
        const int target = inning == 2 ? number(inningsList[0], "total") + 1 : 0;
        const bool inningsDone = ball.wicket || balls >= rules_.ballsPerInnings || (inning == 2 && total >= target);
        if (ball.wicket) innings["wicket"] = true;
        if (ball.wicket || ball.runs >= 4) {
            auto& moments = arrayAt(match, "keyMoments");
            if (moments.size() < static_cast<std::size_t>(maxKeyMoments)) {
                const std::string& winnerCard = ball.wicket ? bowlingCard : card;
                const std::string& loserCard = ball.wicket ? card : bowlingCard;
                const auto typeOf = [](const std::string& name, CardRole fallback) {
                    return static_cast<int>(roleOf(name).value_or(fallback));
                };
                moments.push_back({{"outcome", ball.wicket ? "WICKET" : std::to_string(ball.runs) + " RUNS"},
                                   {"winnerCardName", winnerCard},
                                   {"winnerCardLevel", levelName(ball.wicket ? bowlingLevel : level)},
                                   {"looserCardName", loserCard},
                                   {"looserCardLevel", levelName(ball.wicket ? level : bowlingLevel)},
                                   {"winnerCardType", typeOf(winnerCard, ball.wicket ? CardRole::Bowling : CardRole::Batting)},
                                   {"looserCardType", typeOf(loserCard, ball.wicket ? CardRole::Batting : CardRole::Bowling)}});
            }
        }
        record["turnCompleted"] = true;
        record["inningsDone"] = inningsDone;
        record["result"] = ball.result();
        record["scoreCard"] = {{"ballsPlayed", balls}, {"inning", inning}, {"runs", total},
                               {"battingCard", card}, {"bowlingCard", bowlingCard}, {"previousRuns", previous},
                               {"wicketsRemaining", ball.wicket ? 0 : 1}};
        next = bowler;
        showing = rules_.resultDisplaySeconds;
        if (inningsDone) {
            innings["done"] = true;
            if (inning == 1) {
                inningsList.push_back({{"batter", bowler}, {"bowler", batter}, {"total", 0}, {"balls", 0}});
                match["inning"] = 2;
                match["turnCount"] = 0;
                next = batter;  // the first innings' batter bowls first
                showing = rules_.inningsBreakSeconds;
                // Each side takes up its new role with a fresh hand.
                objectAt(challenge, "hands").erase(batter);
                objectAt(challenge, "hands").erase(bowler);
                handOf(challenge, bowler, CardRole::Batting);
                handOf(challenge, batter, CardRole::Bowling);
            } else {
                matchCompleted = true;
                next = "";
            }
        }
    }
    record["nextPlayer"] = next;
    record["matchCompleted"] = matchCompleted;
    match["nextPlayer"] = next;

    auto& records = objectAt(match, "records");
    for (const auto& [seat, bot] : seats(challenge)) {
        json mine = record;
        const Hand seatCards = handOf(challenge, seat, roleIn(match, seat));
        mine["handCards"] = seatCards.handCards;
        mine["nextCard"] = seatCards.nextCards;
        mine.update(hintFor(challenge, seat));
        records[seat] = mine;
        if (bot) continue;
        deliver(ctx, seat, backend::PushKind::ChallengeTurnTaken,
                {{"challenge", {{"challengeId", challengeId}, {"nextPlayer", next}}}, {"scriptData", mine}});
    }

    if (matchCompleted) {
        finish(challenge, challengeId, std::nullopt, ctx);
    } else {
        handTurnTo(challengeId, challenge, next, showing);
    }
    return std::nullopt;
}

void Referee::handTurnTo(const std::string& challengeId, json& challenge, const std::string& next, double showing) {
    auto& match = objectAt(challenge, "match");
    if (isBot(challenge, next)) {
        match.erase("turnDue");
        scheduleBot(challengeId, showing + std::uniform_real_distribution<double>(rules_.botDelayMin,
                                                                                   rules_.botDelayMax)(random_));
    } else {
        match["turnDue"] = dueIn(showing + rules_.turnGiveUpSeconds);
        match["turnDue"]["seat"] = next;
    }
}

void Referee::scheduleBot(const std::string& challengeId, double delay) {
    auto self = shared_from_this();
    backend_.schedule(delay, [self, challengeId] { self->botTurn(challengeId); });
}

std::string Referee::botChoice(json& challenge, const std::string& bot) {
    auto& match = challenge["match"];
    const auto& state = backend_.state();
    const CardRole role = roleIn(match, bot);
    const auto hand = handOf(challenge, bot, role).handCards;
    if (hand.empty()) return "";
    // Draws are taken in the same order whatever the choice, so a seed replays the same match.
    const bool followsTable = std::uniform_real_distribution<double>(0.0, 1.0)(random_) < rules_.botSkill;
    const auto pick = std::uniform_int_distribution<std::size_t>(0, hand.size() - 1)(random_);
    if (!followsTable) return hand[pick];
    const auto mine = rated(state, bot, hand);
    if (role == CardRole::Bowling) {
        const std::string batter = opponentOf(challenge, bot);
        return bestDelivery(mine, rated(state, batter, handOf(challenge, batter, CardRole::Batting).handCards));
    }
    const json pending = match.value("pending", json::object());
    return bestShot(mine, {text(pending, "card"), number(pending, "level", 1)});
}

void Referee::botTurn(const std::string& challengeId) {
    auto* challenge = challengeById(challengeId);
    if (challenge == nullptr) return;
    auto& match = objectAt(*challenge, "match");
    const std::string bot = botOf(*challenge);
    if (flag(match, "finished") || bot.empty() || text(match, "nextPlayer") != bot) return;
    if (text(match, "bot") != "plays") {
        scheduleBot(challengeId, rules_.botPollSeconds);
        return;
    }
    const std::string card = botChoice(*challenge, bot);
    if (card.empty()) {
        logging::error("embedded backend: the bot of a challenge has no cards to play");
        return;
    }
    if (auto problem = play(challengeId, bot, card, false, nullptr)) {
        logging::error("embedded backend: the bot's card play was refused: " + *problem);
    }
    backend_.save();
}

json Referee::rewardPlayer(const std::string& playerId, Outcome outcome, int runsScored) {
    const int gold = outcome == Outcome::Won ? rules_.winCoins : outcome == Outcome::Drawn ? rules_.drawCoins
                                                                                           : rules_.lossCoins;
    const int xp = outcome == Outcome::Won ? rules_.winXp : outcome == Outcome::Drawn ? rules_.drawXp : rules_.lossXp;
    auto& players = backend_.state()["players"];
    json hud = {{"honor", 0}, {"playerCrickCoins", 0}, {"xpRank", 1}, {"playerLevel", ""}, {"gold", gold}, {"xp", xp}};
    if (players.is_object() && players.contains(playerId) && players[playerId].is_object()) {
        auto& record = players[playerId];
        record["coins"] = number(record, "coins") + gold;
        record["xp"] = number(record, "xp") + xp;
        record["xpRank"] = 1 + number(record, "xp") / 100;
        record["matchesPlayed"] = true;
        auto& stats = objectAt(record, "statistics");
        stats["played"] = number(stats, "played") + 1;
        const char* key = outcome == Outcome::Won ? "won" : outcome == Outcome::Drawn ? "drawn" : "lost";
        stats[key] = number(stats, key) + 1;
        stats["runsScored"] = number(stats, "runsScored") + runsScored;
        stats["highestScore"] = std::max(number(stats, "highestScore"), runsScored);
        hud = {{"honor", number(record, "honor")}, {"playerCrickCoins", number(record, "playerCrickCoins")},
               {"xpRank", number(record, "xpRank")}, {"playerLevel", text(record, "playerLevel")},
               {"gold", number(record, "coins")}, {"xp", number(record, "xp")}};
    } else {
        logging::warn("embedded backend: no player record to reward after a match");
    }
    // The summary calls its coins a bonus for winning: only a win has one.
    const int bonus = outcome == Outcome::Won ? gold : 0;
    return {{"gold", gold},
            {"xp", xp},
            {"rewardData", {{"COINS", std::to_string(bonus)}, {"HINTS", "0"}, {"CARDS", "0"},
                            {"CARD_DETAILS", json::array()}}},
            {"HUD", hud}};
}

void Referee::finish(json& challenge, const std::string& challengeId, std::optional<std::string> loserByGivingUp,
                     EventContext* ctx) {
    auto& match = objectAt(challenge, "match");
    match["finished"] = true;
    match["nextPlayer"] = "";
    match.erase("turnDue");
    match.erase("readyDue");
    challenge["status"] = "finished";
    noteFinishedChallenge(backend_, challengeId);
    const auto& inningsList = arrayAt(match, "innings");
    const auto scoreOf = [&](const std::string& playerId) {
        int runs = 0;
        for (const auto& innings : inningsList) {
            if (text(innings, "batter") == playerId) runs += number(innings, "total");
        }
        return runs;
    };
    const auto all = seats(challenge);
    std::optional<std::string> winner;
    if (loserByGivingUp) {
        winner = opponentOf(challenge, *loserByGivingUp);
    } else if (all.size() == 2 && scoreOf(all[0].first) != scoreOf(all[1].first)) {
        winner = scoreOf(all[0].first) > scoreOf(all[1].first) ? all[0].first : all[1].first;
    }
    for (const auto& [seat, bot] : all) {
        const int mine = scoreOf(seat);
        const int theirs = scoreOf(opponentOf(challenge, seat));
        const Outcome outcome = !winner ? Outcome::Drawn : *winner == seat ? Outcome::Won : Outcome::Lost;
        if (bot) continue;
        recordMatchStatistics(backend_, challenge, seat,
                              outcome == Outcome::Won ? "won" : outcome == Outcome::Lost ? "lost" : "drawn");
        json data = rewardPlayer(seat, outcome, mine);
        data["keyMoment"] = match.value("keyMoments", json::array());
        data["matchInterrupted"] = loserByGivingUp.has_value();
        backend::PushKind kind = backend::PushKind::ChallengeDrawn;
        if (outcome == Outcome::Won) {
            data["WONBYRUNS"] = std::max(0, mine - theirs);
            kind = backend::PushKind::ChallengeWon;
        } else if (outcome == Outcome::Lost) {
            data["lostByRuns"] = std::max(0, theirs - mine);
            kind = backend::PushKind::ChallengeLost;
        }
        match["result"][seat] = outcome == Outcome::Won ? "won" : outcome == Outcome::Lost ? "lost" : "drawn";
        deliver(ctx, seat, kind, {{"challenge", {{"challengeId", challengeId}}}, {"scriptData", data}},
                &objectAt(match, "resultsWaiting"));
    }
    if (match["resultsWaiting"].empty()) match.erase("resultsWaiting");
}

json Referee::getScoreCard(EventContext& ctx) {
    const std::string id = ctx.request().attributes.getString("challengeId").value_or("");
    auto* challenge = challengeOf(ctx, id);
    if (challenge == nullptr) return refused("challengeId", "UNKNOWN");
    const auto& records = (*challenge)["match"]["records"];
    if (!records.is_object() || !records.contains(*ctx.playerId())) return refused("turn", "NONE");
    return answer::script(records[*ctx.playerId()]);
}

json Referee::finishMatch(EventContext& ctx) {
    const std::string id = ctx.request().attributes.getString("challengeId").value_or("");
    auto* challenge = challengeOf(ctx, id);
    if (challenge == nullptr) return refused("challengeId", "UNKNOWN");
    const auto turnCount = ctx.request().attributes.getInt("turnCount").value_or(-2);
    (*challenge)["turnCount"] = turnCount;
    auto& match = objectAt(*challenge, "match");
    // Giving up a match that already has its result changes nothing.
    if (flag(match, "finished")) return success();
    // A turn count (not -2) says the opponent left; that holds only while the opponent is to play.
    const std::string opponent = opponentOf(*challenge, *ctx.playerId());
    const bool opponentLeft = turnCount >= 0 && flag(match, "started") && text(match, "nextPlayer") == opponent;
    finish(*challenge, id, opponentLeft ? opponent : *ctx.playerId(), &ctx);
    return success();
}

namespace {

// Seconds from the player's emoji to the bot's answer.
constexpr double botChatReplySeconds = 1.5;

// The bot's answer to an emoji: a fixed, friendly reply (no draw, so the match's random source is untouched).
std::string botChatReply(const std::string& emoji) {
    static const std::array<std::pair<const char*, const char*>, 8> replies{{{"Happy", "Laugh"},
                                                                             {"Laugh", "Happy"},
                                                                             {"Clap", "WellPlayed"},
                                                                             {"WellPlayed", "Clap"},
                                                                             {"Wow", "Oops"},
                                                                             {"Oops", "Laugh"},
                                                                             {"Sad", "Happy"},
                                                                             {"Angry", "Oops"}}};
    for (const auto& [heard, answer] : replies) {
        if (emoji == heard) return answer;
    }
    return "Clap";
}

}  // namespace

json Referee::sendChatMessage(EventContext& ctx) {
    const std::string id = ctx.request().attributes.getString("challengeId").value_or("");
    auto* challenge = challengeOf(ctx, id);
    if (challenge == nullptr) return refused("challengeId", "UNKNOWN");
    const std::string emoji = ctx.request().attributes.getString("textName").value_or("");
    constexpr std::size_t longestName = 64;
    if (emoji.empty() || emoji.size() > longestName) return refused("textName", "INVALID");
    for (const auto& [seat, bot] : seats(*challenge)) {
        if (seat == *ctx.playerId()) continue;
        if (bot) {
            // The bot answers with an emoji of its own a moment later, while it is still at the table.
            const std::string sender = *ctx.playerId();
            auto self = shared_from_this();
            backend_.schedule(botChatReplySeconds, [self, id, sender, emoji] {
                auto* table = self->challengeById(id);
                if (table == nullptr || flag(objectAt(*table, "match"), "finished") ||
                    text(objectAt(*table, "match"), "bot") == "dropped") {
                    return;
                }
                self->deliver(nullptr, sender, backend::PushKind::ScriptMessage,
                              {{"extCode", "JobSelectionMessage"},
                               {"data", {{"chatMessage", true}, {"textName", botChatReply(emoji)}, {"challengeId", id}}}});
            });
            continue;
        }
        deliver(&ctx, seat, backend::PushKind::ScriptMessage,
                {{"extCode", "JobSelectionMessage"},
                 {"data", {{"chatMessage", true}, {"textName", emoji}, {"challengeId", id}}}});
    }
    return success();
}

json Referee::checkMatchStatus(EventContext& ctx) {
    const std::string id = ctx.request().attributes.getString("challengeId").value_or("");
    auto* challenge = challengeOf(ctx, id);
    if (challenge == nullptr) return refused("challengeId", "UNKNOWN");
    const auto& match = objectAt(*challenge, "match");
    const std::string status = flag(match, "finished") ? "finished" : flag(match, "started") ? "playing" : "waiting";
    const bool botAway = !botOf(*challenge).empty() && text(match, "bot") == "dropped";
    return success({{"status", status}, {"nextPlayer", text(match, "nextPlayer")},
                    {"turnCount", number(match, "turnCount")}, {"inning", number(match, "inning", 1)},
                    {"opponentConnected", !botAway}});
}

// Challenges still in matchmaking's hands before their match starts.
bool awaitingStart(const json& challenge) {
    const std::string status = textField(challenge, "status");
    return status == "toss" || status == "job" || status == "jobs" || status == "dealt";
}

void Referee::startWatch() {
    // Due times of an earlier run are on its clock: what is left of each comes from the wall clock.
    // A bot whose turn it was plays on.
    auto& all = backend_.state()["challenges"];
    if (all.is_object()) {
        const double wallNow = rules_.wallClock();
        for (auto& [id, challenge] : all.items()) {
            if (!challenge.is_object() || !challenge.contains("match") || !challenge["match"].is_object()) continue;
            auto& match = challenge["match"];
            if (flag(match, "started") && !flag(match, "finished") && isBot(challenge, text(match, "nextPlayer"))) {
                scheduleBot(id, rules_.botPollSeconds);
            }
            for (const char* key : {"turnDue", "readyDue"}) {
                if (!match.contains(key) || !match[key].is_object()) continue;
                const auto wallAt = match[key].find("wallAt");
                const double left = wallAt != match[key].end() && wallAt->is_number()
                                        ? wallAt->get<double>() - wallNow
                                        : 0.0;
                match[key]["at"] = backend_.now() + std::max(0.0, left);
            }
        }
    }
    watch();
}

void Referee::watch() {
    std::weak_ptr<Referee> weak = weak_from_this();
    backend_.schedule(rules_.absenceCheckSeconds, [weak] {
        if (auto self = weak.lock()) {
            self->checkAbsence();
            self->watch();
        }
    });
}

void Referee::checkAbsence() {
    auto& all = backend_.state()["challenges"];
    if (!all.is_object()) return;
    bool changed = false;
    std::vector<std::pair<std::string, std::string>> givingUp;  // challenge, absent seat
    const auto due = [&](const json& match, const char* key) {
        const auto it = match.find(key);
        if (it == match.end() || !it->is_object()) return false;
        const auto at = it->find("at");
        return at != it->end() && at->is_number() && backend_.now() >= at->get<double>();
    };
    for (auto& [id, challenge] : all.items()) {
        if (!challenge.is_object() || !challenge.contains("players") || !challenge["players"].is_array()) continue;
        if (challenge.contains("match") && challenge["match"].is_object()) {
            auto& match = challenge["match"];
            // Results that found their player away go out once the player is connected again.
            if (auto waiting = match.find("resultsWaiting"); waiting != match.end() && waiting->is_object()) {
                for (auto it = waiting->begin(); it != waiting->end();) {
                    const auto kind = static_cast<backend::PushKind>(intField(*it, "kind"));
                    if (it->contains("body") && backend_.push(it.key(), kind, (*it)["body"]) > 0) {
                        it = waiting->erase(it);
                        changed = true;
                    } else {
                        ++it;
                    }
                }
                if (waiting->empty()) match.erase("resultsWaiting");
            }
            if (flag(match, "finished")) continue;
            if (flag(match, "started")) {
                if (due(match, "turnDue")) givingUp.emplace_back(id, textField(match["turnDue"], "seat"));
                continue;
            }
        }
        if (!awaitingStart(challenge)) continue;
        auto& match = objectAt(challenge, "match");
        if (!match.contains("readyDue")) {
            match["readyDue"] = dueIn(rules_.readyGiveUpSeconds);
            changed = true;
        } else if (due(match, "readyDue")) {
            const auto ready = match.value("ready", json::array());
            for (const auto& [seat, bot] : seats(challenge)) {
                if (!bot && std::find(ready.begin(), ready.end(), seat) == ready.end()) {
                    givingUp.emplace_back(id, seat);
                    break;
                }
            }
        }
    }
    for (const auto& [id, seat] : givingUp) {
        auto* challenge = challengeById(id);
        if (challenge == nullptr || flag((*challenge)["match"], "finished") || seat.empty()) continue;
        logging::info("embedded backend: " + id + " is given up by a seat that stayed away");
        finish(*challenge, id, seat, nullptr);
        changed = true;
    }
    if (changed) backend_.save();
}

}  // namespace

bool setBotBehaviour(LocalBackend& backend, const std::string& challengeId, BotBehaviour behaviour) {
    auto& all = backend.state()["challenges"];
    if (!all.is_object() || !all.contains(challengeId) || !all[challengeId].is_object()) return false;
    auto& challenge = all[challengeId];
    if (!challenge["players"].is_array()) return false;
    const std::string bot = botOf(challenge);
    if (bot.empty()) return false;
    auto& match = objectAt(challenge, "match");
    const std::string before = match.contains("bot") ? text(match, "bot") : "plays";
    const std::string after = behaviourName(behaviour);
    match["bot"] = after;
    const bool left = after == "dropped" && before != "dropped";
    const bool back = before == "dropped" && after != "dropped";
    if (left || back) {
        std::string name = "Your opponent";
        for (const auto& seat : challenge["players"]) {
            if (seat.is_object() && text(seat, "id") == bot && !text(seat, "name").empty()) name = text(seat, "name");
        }
        const std::string human = opponentOf(challenge, bot);
        backend.push(human, backend::PushKind::ScriptMessage,
                     {{"extCode", "OpponentConnection"},
                      {"data", {{"type", left ? "disconnected" : "connected"},
                                {"description", name + (left ? " lost the connection" : " is back")},
                                {"challengeId", challengeId}}}});
    }
    backend.save();
    return true;
}

void registerMatchHandlers(LocalBackend& backend, MatchRules rules) {
    auto referee = std::make_shared<Referee>(backend, std::move(rules));
    using Operation = nlohmann::json (Referee::*)(EventContext&);
    const std::array<std::pair<const char*, Operation>, 6> events{{
        {"SetMatchFlag", &Referee::setMatchFlag},
        {"PlayCard", &Referee::playCard},
        {"GetScoreCard", &Referee::getScoreCard},
        {"FinishMatch", &Referee::finishMatch},
        {"SendChatMessage", &Referee::sendChatMessage},
        {"CheckMatchStatus", &Referee::checkMatchStatus},
    }};
    for (const auto& [key, operation] : events) {
        backend.registerEvent(key, [referee, operation](EventContext& ctx) { return ((*referee).*operation)(ctx); });
    }
    referee->startWatch();
}

}  // namespace localbackend
