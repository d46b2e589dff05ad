#include "localbackend/Match.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "localbackend/CardCatalogue.h"
#include "localbackend/FinishedChallenges.h"
#include "localbackend/LocalBackend.h"
#include "localbackend/Profile.h"
#include "log/Log.h"

namespace localbackend {

BallOutcome decideBall(int battingLevel, int bowlingLevel, std::mt19937& random) {
    const int bat = std::clamp(battingLevel, 1, 5);
    const int bowl = std::clamp(bowlingLevel, 1, 5);
    const int draw = std::uniform_int_distribution<int>(0, 99)(random);
    const int wicketChance = std::clamp(14 + 4 * (bowl - bat), 4, 40);
    if (draw < wicketChance) return {0, true};
    // The rest of the draw picks a stroke; a stronger batting card shifts it up the table.
    constexpr std::array strokes{0, 1, 1, 2, 2, 3, 4, 4, 5, 6};
    const int spread = 100 - wicketChance;
    const int stroke = (draw - wicketChance) * static_cast<int>(strokes.size()) / spread + (bat - bowl);
    return {strokes[static_cast<std::size_t>(std::clamp(stroke, 0, static_cast<int>(strokes.size()) - 1))], false};
}

namespace {

using nlohmann::json;

constexpr int maxKeyMoments = 5;

json success(json fields = json::object()) {
    fields["Response"] = "success";
    return answer::script(std::move(fields));
}

json refused(const std::string& field, const std::string& reason) {
    return answer::error({{field, reason}}, {{"Response", "failure"}});
}

std::string text(const json& record, const char* key) {
    const auto it = record.find(key);
    return it != record.end() && it->is_string() ? it->get<std::string>() : std::string();
}

int number(const json& record, const char* key, int fallback = 0) {
    const auto it = record.find(key);
    return it != record.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

bool flag(const json& record, const char* key) {
    const auto it = record.find(key);
    return it != record.end() && it->is_boolean() && it->get<bool>();
}

json& objectAt(json& parent, const char* key) {
    auto& child = parent[key];
    if (!child.is_object()) child = json::object();
    return child;
}

json& arrayAt(json& parent, const char* key) {
    auto& child = parent[key];
    if (!child.is_array()) child = json::array();
    return child;
}

std::vector<std::string> names(const json& list) {
    std::vector<std::string> out;
    if (!list.is_array()) return out;
    for (const auto& item : list) {
        if (item.is_string()) out.push_back(item.get<std::string>());
    }
    return out;
}

const char* behaviourName(BotBehaviour behaviour) {
    switch (behaviour) {
        case BotBehaviour::Plays: return "plays";
        case BotBehaviour::DropsOut: return "dropped";
        case BotBehaviour::Silent: return "silent";
    }
    return "plays";
}

enum class Outcome { Won, Lost, Drawn };

class Referee : public std::enable_shared_from_this<Referee> {
public:
    Referee(LocalBackend& backend, MatchRules rules) : backend_(backend), rules_(rules), random_(rules.seed) {}

    json setMatchFlag(EventContext& ctx);
    json playCard(EventContext& ctx);
    json getScoreCard(EventContext& ctx);
    json finishMatch(EventContext& ctx);
    json sendChatMessage(EventContext& ctx);
    json checkMatchStatus(EventContext& ctx);

private:
    json* challengeById(const std::string& id);
    json* challengeOf(EventContext& ctx, const std::string& id);
    // Sends a push: to the caller after the answer when `ctx` is the caller's request, else at once.
    void deliver(EventContext* ctx, const std::string& to, backend::PushKind kind, json body);
    void dealIfMissing(json& challenge, const std::string& playerId, bool bot);
    int levelOf(const std::string& playerId, const std::string& card) const;
    std::optional<std::string> play(const std::string& challengeId, const std::string& playerId,
                                    const std::string& card, bool hintUsed, EventContext* ctx);
    void scheduleBot(const std::string& challengeId, double delay);
    void botTurn(const std::string& challengeId);
    void finish(json& challenge, const std::string& challengeId, std::optional<std::string> loserByGivingUp,
                EventContext* ctx);
    json rewardPlayer(const std::string& playerId, Outcome outcome, int runsScored);
    json hintFor(const json& challenge, const std::string& playerId) const;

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
    for (const auto& seat : (*challenge)["players"]) {
        if (seat.is_object() && text(seat, "id") == *ctx.playerId()) return challenge;
    }
    return nullptr;
}

std::vector<std::pair<std::string, bool>> seats(const json& challenge) {
    std::vector<std::pair<std::string, bool>> out;
    for (const auto& seat : challenge.at("players")) {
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

std::string opponentOf(const json& challenge, const std::string& playerId) {
    for (const auto& [id, bot] : seats(challenge)) {
        if (id != playerId) return id;
    }
    return "";
}

void Referee::deliver(EventContext* ctx, const std::string& to, backend::PushKind kind, json body) {
    if (ctx != nullptr && ctx->playerId() && *ctx->playerId() == to) {
        ctx->pushToCaller(kind, std::move(body));
    } else if (backend_.push(to, kind, body) == 0) {
        logging::warn("embedded backend: a match push found no connection of its player");
    }
}

void Referee::dealIfMissing(json& challenge, const std::string& playerId, bool bot) {
    auto& hands = objectAt(challenge, "hands");
    if (hands.contains(playerId) && hands[playerId].is_object() && hands[playerId]["handCards"].is_array()) return;
    std::vector<std::string> deck;
    if (!bot) {
        const auto& players = backend_.state()["players"];
        if (players.is_object() && players.contains(playerId)) {
            const auto& record = players[playerId];
            for (const auto& d : record.value("decks", json::array())) {
                if (d.is_object() && (flag(d, "active") || text(d, "name") == text(record, "activeDeck"))) {
                    deck = names(d.value("cards", json::array()));
                    break;
                }
            }
        }
    }
    if (deck.empty()) deck = starterCardNames();
    std::shuffle(deck.begin(), deck.end(), random_);
    json hand = {{"handCards", json::array()}, {"nextCard", json::array()}};
    for (std::size_t i = 0; i < deck.size() && i < 6; ++i) hand[i < 4 ? "handCards" : "nextCard"].push_back(deck[i]);
    hands[playerId] = std::move(hand);
}

int Referee::levelOf(const std::string& playerId, const std::string& card) const {
    const auto& players = backend_.state()["players"];
    if (players.is_object() && players.contains(playerId)) {
        for (const auto& owned : players[playerId].value("cards", json::array())) {
            if (owned.is_object() && text(owned, "name") == card) return number(owned, "level", 1);
        }
    }
    const auto* entry = findCard(card);
    return entry != nullptr ? entry->level : 1;
}

json Referee::hintFor(const json& challenge, const std::string& playerId) const {
    std::string best;
    int bestLevel = 0;
    const auto handIt = challenge.find("hands");
    if (handIt != challenge.end() && handIt->contains(playerId)) {
        for (const auto& card : names((*handIt)[playerId].value("handCards", json::array()))) {
            if (const int level = levelOf(playerId, card); level > bestLevel) {
                best = card;
                bestLevel = level;
            }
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
    if (!allReady || flag(match, "started")) return success({{"ready", allReady}});

    match["started"] = true;
    match["finished"] = false;
    match["inning"] = 1;
    match["turnCount"] = 0;
    match["innings"] = json::array(
        {{{"batter", text(*challenge, "batter")}, {"bowler", text(*challenge, "bowler")}, {"total", 0}, {"balls", 0}}});
    match["nextPlayer"] = text(*challenge, "bowler");
    if (!match.contains("bot")) match["bot"] = "plays";
    (*challenge)["status"] = "playing";
    for (const auto& [seat, bot] : seats(*challenge)) dealIfMissing(*challenge, seat, bot);
    for (const auto& [seat, bot] : seats(*challenge)) {
        if (bot) continue;
        deliver(&ctx, seat, backend::PushKind::ScriptMessage,
                {{"extCode", "JobSelectionMessage"}, {"data", {{"StartMatch", true}, {"challengeId", id}}}});
    }
    const std::string bot = botOf(*challenge);
    if (!bot.empty() && bot == text(match, "nextPlayer")) {
        scheduleBot(id, std::uniform_real_distribution<double>(rules_.botDelayMin, rules_.botDelayMax)(random_));
    }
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

    auto& hand = objectAt(objectAt(challenge, "hands"), playerId.c_str());
    auto& handCards = arrayAt(hand, "handCards");
    auto& nextCards = arrayAt(hand, "nextCard");
    const auto inHand = std::find(handCards.begin(), handCards.end(), card);
    if (inHand == handCards.end()) return "NOT_IN_HAND";
    // The played card goes to the back of the waiting cards; the first waiting card joins the hand.
    handCards.erase(inHand);
    if (!nextCards.empty()) {
        handCards.push_back(nextCards[0]);
        nextCards.erase(nextCards.begin());
    }
    nextCards.push_back(card);

    if (hintUsed) {
        auto& players = backend_.state()["players"];
        if (players.is_object() && players.contains(playerId)) {
            auto& record = players[playerId];
            record["hintTokens"] = std::max(0, number(record, "hintTokens") - 1);
        }
    }

    const int level = levelOf(playerId, card);
    const int turnCount = number(match, "turnCount") + 1;
    match["turnCount"] = turnCount;
    auto& innings = inningsList[static_cast<std::size_t>(inning - 1)];
    const std::string batter = text(innings, "batter");
    const std::string bowler = text(innings, "bowler");

    json record = {{"playedCard", card}, {"playedCardLevel", levelName(level)}, {"turnCount", turnCount},
                   {"turnCompleted", false}, {"inningsDone", false}, {"matchCompleted", false}};
    std::string next = batter;
    bool matchCompleted = false;
    if (playerId == bowler) {
        match["pending"] = {{"card", card}, {"level", level}};
    } else {
        const json pending = match.value("pending", json::object());
        const std::string bowlingCard = text(pending, "card");
        const int bowlingLevel = number(pending, "level", 1);
        const BallOutcome ball = decideBall(level, bowlingLevel, random_);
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
                const bool bowlerWon = ball.wicket;
                moments.push_back({{"outcome", ball.wicket ? "WICKET" : std::to_string(ball.runs) + " RUNS"},
                                   {"winnerCardName", bowlerWon ? bowlingCard : card},
                                   {"winnerCardLevel", levelName(bowlerWon ? bowlingLevel : level)},
                                   {"looserCardName", bowlerWon ? card : bowlingCard},
                                   {"looserCardLevel", levelName(bowlerWon ? level : bowlingLevel)},
                                   {"winnerCardType", bowlerWon ? 1 : 0},
                                   {"looserCardType", bowlerWon ? 0 : 1}});
            }
        }
        record["turnCompleted"] = true;
        record["inningsDone"] = inningsDone;
        record["result"] = ball.result();
        record["scoreCard"] = {{"ballsPlayed", balls}, {"inning", inning}, {"runs", total},
                               {"battingCard", card}, {"bowlingCard", bowlingCard}, {"previousRuns", previous},
                               {"wicketsRemaining", ball.wicket ? 0 : 1}};
        next = bowler;
        if (inningsDone) {
            innings["done"] = true;
            if (inning == 1) {
                inningsList.push_back({{"batter", bowler}, {"bowler", batter}, {"total", 0}, {"balls", 0}});
                match["inning"] = 2;
                match["turnCount"] = 0;
                next = batter;  // the first innings' batter bowls first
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
        const auto& seatHand = challenge["hands"][seat];
        mine["handCards"] = seatHand.value("handCards", json::array());
        mine["nextCard"] = seatHand.value("nextCard", json::array());
        mine.update(hintFor(challenge, seat));
        records[seat] = mine;
        if (bot) continue;
        deliver(ctx, seat, backend::PushKind::ChallengeTurnTaken,
                {{"challenge", {{"challengeId", challengeId}, {"nextPlayer", next}}}, {"scriptData", mine}});
    }

    if (matchCompleted) {
        finish(challenge, challengeId, std::nullopt, ctx);
    } else if (const std::string bot = botOf(challenge); !bot.empty() && bot == next) {
        const double delay = std::uniform_real_distribution<double>(rules_.botDelayMin, rules_.botDelayMax)(random_);
        // A bot that opens the second innings first lets the human side run its innings break.
        const bool newInnings = number(match, "inning", 1) != inning;
        scheduleBot(challengeId, newInnings ? rules_.inningsBreakSeconds + delay : delay);
    }
    return std::nullopt;
}

void Referee::scheduleBot(const std::string& challengeId, double delay) {
    auto self = shared_from_this();
    backend_.schedule(delay, [self, challengeId] { self->botTurn(challengeId); });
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
    const auto hand = names((*challenge)["hands"][bot].value("handCards", json::array()));
    if (hand.empty()) {
        logging::error("embedded backend: the bot of a challenge has no cards to play");
        return;
    }
    const auto card = hand[std::uniform_int_distribution<std::size_t>(0, hand.size() - 1)(random_)];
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
    return {{"gold", gold},
            {"xp", xp},
            {"rewardData", {{"COINS", std::to_string(gold)}, {"HINTS", "0"}, {"CARDS", "0"},
                            {"CARD_DETAILS", json::array()}}},
            {"HUD", hud}};
}

void Referee::finish(json& challenge, const std::string& challengeId, std::optional<std::string> loserByGivingUp,
                     EventContext* ctx) {
    auto& match = objectAt(challenge, "match");
    match["finished"] = true;
    match["nextPlayer"] = "";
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
        deliver(ctx, seat, kind, {{"challenge", {{"challengeId", challengeId}}}, {"scriptData", data}});
    }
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
    auto referee = std::make_shared<Referee>(backend, rules);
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
}

}  // namespace localbackend
