/*
 * Referees card matches between two seats on the embedded backend, from the ready signals to
 * rewards and results. Client events and scheduled tasks reach one shared Referee, which loads a
 * challenge into a Table, changes its typed record and stores it back. A match starts in
 * setMatchFlag(); play() then takes the cards of humans and bots alike, the bowler's before the
 * batter's on each ball, and handTurnTo() arranges the next turn. finish() closes a match, played
 * out or given up. A repeating check deals with absent seats and undelivered results.
 */
#include "localbackend/Match.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "localbackend/Campaigns.h"
#include "localbackend/CardCatalogue.h"
#include "localbackend/Challenge.h"
#include "localbackend/DailyMissions.h"
#include "localbackend/Dealer.h"
#include "localbackend/FinishedChallenges.h"
#include "localbackend/JsonFields.h"
#include "localbackend/LocalBackend.h"
#include "localbackend/Profile.h"
#include "localbackend/Tournaments.h"
#include "localbackend/Seeds.h"
#include "log/Log.h"

namespace localbackend {
namespace {

using nlohmann::json;

// play() stops collecting once a match has this many, so the earliest ones are kept and later ones
// are dropped.
constexpr int maxKeyMoments = 5;
// Goes with the rules' seed into backendSeed() to start the referee's random source.
constexpr std::uint32_t matchSalt = 0xBA11;

// The names are stored in the match state and compared as plain text in botTurn(),
// sendChatMessage(), checkMatchStatus() and setBotBehaviour(), so a changed spelling must be
// changed there too.
const char* behaviourName(BotBehaviour behaviour) {
    switch (behaviour) {
        case BotBehaviour::Plays: return "plays";
        case BotBehaviour::DropsOut: return "dropped";
        case BotBehaviour::Silent: return "silent";
    }
    // Reached only by a value outside the enumerators, which then counts as a playing bot.
    return "plays";
}

enum class Outcome { Won, Lost, Drawn };

// The words are more than labels: rewardPlayer() uses them as keys in the player's statistics and
// finish() stores them as the match result, so new spellings would no longer meet saved data.
const char* outcomeName(Outcome outcome) {
    return outcome == Outcome::Won ? "won" : outcome == Outcome::Lost ? "lost" : "drawn";
}

// The system clock goes on while the program is closed, which lets a due time saved in one run be
// measured in the next.
double systemSeconds() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// The role of `playerId` in the current innings.
CardRole roleIn(const MatchState& match, const std::string& playerId) {
    // Without a current innings everybody counts as bowling, so callers that need a real role must
    // know the match has started.
    const Innings* innings = match.current();
    return innings != nullptr && innings->batter == playerId ? CardRole::Batting : CardRole::Bowling;
}

// Challenges still in matchmaking's hands before their match starts.
bool awaitingStart(const Challenge& challenge) {
    // Only these states get a ready deadline in checkAbsence(); a challenge with another status is
    // left waiting without one.
    const std::string& status = challenge.status;
    return status == "toss" || status == "job" || status == "jobs" || status == "dealt";
}

// A challenge of the state: its document (hands and the toss stay there) and its typed record, which
// store() writes back.
struct Table {
    std::string id;
    // Not owned: it is the row the backend handed out. A Table is therefore loaded anew for each
    // request or task and not kept between them.
    json* document = nullptr;
    Challenge challenge;

    MatchState& match() { return challenge.match; }
    // Changes to the typed record are lost unless this runs. Changes made straight to the
    // document, such as a hand, are there already.
    void store() const { challenge.writeTo(*document); }
};

// Must be owned by a shared_ptr: bot turns and chat replies hold a shared pointer to it while they
// wait, and the watch holds a weak one. On a plain object shared_from_this() throws and the watch
// would never run its check.
class Referee : public std::enable_shared_from_this<Referee> {
public:
    // The seed is read from rules_ and not from the parameter, which has been moved from by then.
    // This relies on rules_ being declared before random_, since members are initialised in that
    // order.
    Referee(LocalBackend& backend, MatchRules rules)
        : backend_(backend), rules_(std::move(rules)), random_(backendSeed(rules_.seed, matchSalt)) {
        // Rules without a clock of their own get the system's; dueIn() and startWatch() call it
        // without checking.
        if (!rules_.wallClock) rules_.wallClock = systemSeconds;
    }

    json setMatchFlag(EventContext& ctx);
    json playCard(EventContext& ctx);
    json getScoreCard(EventContext& ctx);
    json finishMatch(EventContext& ctx);
    json sendChatMessage(EventContext& ctx);
    json checkMatchStatus(EventContext& ctx);

    // Carries the due give-ups of a saved state over to this run's clock, lets bots whose turn it was
    // play on, then watches for absent seats.
    void startWatch();

private:
    std::optional<Table> load(const std::string& id);
    // The challenge `id` when the caller has a seat in it.
    std::optional<Table> loadFor(EventContext& ctx, const std::string& id);
    // Sends a push: to the caller after the answer when `ctx` is the caller's request, else at once; a
    // result push that finds its player away is kept in `waiting` for the player's return.
    void deliver(EventContext* ctx, const std::string& to, backend::PushKind kind, json body,
                 std::map<std::string, WaitingPush>* waiting = nullptr);
    Hand handOf(Table& table, const std::string& playerId, CardRole role);
    std::optional<std::string> play(const std::string& challengeId, const std::string& playerId,
                                    const std::string& card, bool hintUsed, EventContext* ctx);
    // The turn passes to `next` once the screen has shown `showing` seconds: a bot is scheduled, a human
    // seat gets its give-up time.
    void handTurnTo(Table& table, const std::string& next, double showing);
    void scheduleBot(const std::string& challengeId, double delay);
    void botTurn(const std::string& challengeId);
    std::string botChoice(Table& table, const std::string& bot);
    // Ends the match and sends each human seat its result; returns the result data of the requesting seat
    // (empty without a request).
    nlohmann::json finish(Table& table, std::optional<std::string> loserByGivingUp, EventContext* ctx);
    // `paidCoins`: the coins already paid for the match (a campaign match pays its own reward only).
    json rewardPlayer(const std::string& playerId, Outcome outcome, int runsScored, std::optional<int> paidCoins);
    json hintFor(Table& table, const std::string& playerId);
    void watch();
    void checkAbsence();
    DueTime dueIn(double seconds, std::string seat) const;

    LocalBackend& backend_;
    MatchRules rules_;
    // One source for hands, balls, bot delays and bot choices. An extra draw in any of these
    // shifts the ones after it, so a seeded match would run differently.
    std::mt19937 random_;
};

// Empty both when there is no such row and when the row cannot be read as a challenge, so callers
// treat the two alike. Each call makes a separate copy of the typed record; of two copies in use,
// the one stored last wins.
std::optional<Table> Referee::load(const std::string& id) {
    json* document = backend_.row("challenges", id);
    if (document == nullptr) return std::nullopt;
    auto challenge = Challenge::fromJson(*document);
    if (!challenge) return std::nullopt;
    return Table{id, document, std::move(*challenge)};
}

// An unknown challenge, a caller who is not signed in and a caller without a seat all give the
// same empty result. After a success, ctx.playerId() holds a value and the handlers dereference it
// without asking again.
std::optional<Table> Referee::loadFor(EventContext& ctx, const std::string& id) {
    auto table = load(id);
    if (!table || !ctx.playerId() || !table->challenge.seats(*ctx.playerId())) return std::nullopt;
    return table;
}

// A push that reaches no connection is only logged unless `waiting` is given. There it is filed
// under the player, a later one replacing an earlier one, and checkAbsence() sends it again. The
// map belongs to the match record, so the caller has to store the table afterwards.
void Referee::deliver(EventContext* ctx, const std::string& to, backend::PushKind kind, json body,
                      std::map<std::string, WaitingPush>* waiting) {
    if (ctx != nullptr && ctx->playerId() && *ctx->playerId() == to) {
        // The caller's own push never goes to `waiting`, as it travels with the request being
        // answered.
        ctx->pushToCaller(kind, std::move(body));
    } else if (backend_.push(to, kind, body) == 0) {
        if (waiting != nullptr) {
            logging::info("embedded backend: a match result waits for its player's return");
            (*waiting)[to] = {static_cast<int>(kind), std::move(body)};
        } else {
            logging::warn("embedded backend: a match push found no connection of its player");
        }
    }
}

// Notes the same moment on the backend's clock, which checkAbsence() compares with, and on the
// wall clock, from which startWatch() works out the remaining time after a restart.
DueTime Referee::dueIn(double seconds, std::string seat) const {
    return {backend_.now() + seconds, rules_.wallClock() + seconds, std::move(seat)};
}

// Hands live in the challenge document, not in the typed record. The call gets the random source
// as well, so even asking for a hand may use up draws.
Hand Referee::handOf(Table& table, const std::string& playerId, CardRole role) {
    return handForSeat(*table.document, backend_, playerId, role, random_);
}

// Builds the hint fields sent with every turn record. A card is named only for the player whose
// turn it is; the other seat gets empty hint texts but still its token count and the price.
// nextPlayer must therefore be up to date before the call.
json Referee::hintFor(Table& table, const std::string& playerId) {
    const MatchState& match = table.match();
    std::string best;
    if (!match.finished && match.nextPlayer == playerId) {
        const CardRole role = roleIn(match, playerId);
        const std::string other = table.challenge.opponentOf(playerId);
        const auto mine = rated(backend_, playerId, handOf(table, playerId, role).handCards);
        // A batter's hint answers the delivery already on the table; with none pending the hint
        // stays empty.
        if (role == CardRole::Batting && match.pending) {
            best = bestShot(mine, {match.pending->card, match.pending->level});
        } else if (role == CardRole::Bowling) {
            // The bowling hint is weighed against the cards the opponent really holds for batting,
            // just as a bot's own choice is.
            best = bestDelivery(mine, rated(backend_, other, handOf(table, other, CardRole::Batting).handCards));
        }
    }
    int tokens = 0;
    if (const auto* record = backend_.peek("players", playerId); record != nullptr && record->is_object()) {
        tokens = intField(*record, "hintTokens");
    }
    // The catalogue's display name is used in the text where there is one, else the card's raw
    // name. "hintCard" carries the raw name either way.
    const auto* entry = findCard(best);
    return {{"hint", best.empty() ? "" : "Try " + (entry != nullptr ? entry->displayName : best)},
            {"hintCard", best},
            {"hintsCount", tokens},
            {"hintCost", rules_.hintCost}};
}

json Referee::setMatchFlag(EventContext& ctx) {
    const std::string id = ctx.request().attributes.getString("challengeId").value_or("");
    auto table = loadFor(ctx, id);
    if (!table) return refusal("challengeId", "UNKNOWN");
    Challenge& challenge = table->challenge;
    // Both roles have to be settled first, because the innings, the hands and the first turn below
    // are built from them.
    if (challenge.batter.empty() || challenge.bowler.empty()) return refusal("job", "NOT_DECIDED");
    MatchState& match = challenge.match;
    // A repeated signal from the same player is not added twice.
    if (std::find(match.ready.begin(), match.ready.end(), *ctx.playerId()) == match.ready.end()) {
        match.ready.push_back(*ctx.playerId());
    }
    bool allReady = true;
    for (const auto& seat : challenge.players) {
        // Bots never send the signal, so they are left out; against a bot one human's signal is
        // enough to start.
        if (!seat.bot && std::find(match.ready.begin(), match.ready.end(), seat.id) == match.ready.end()) allReady = false;
    }
    // A signal that arrives after the start ends here too. Without this check it would set the
    // innings and turn count back to the beginning of the match.
    if (!allReady || match.started || match.finished) {
        table->store();
        return succeeded({{"ready", allReady}});
    }

    match.started = true;
    match.finished = false;
    match.inning = 1;
    match.turnCount = 0;
    match.innings = {Innings{challenge.batter, challenge.bowler}};
    if (challenge.matchType == "campaign_match") {
        // A chase only: the opponents' innings is the campaign's given one, one run short of the target.
        const int target = intField(*table->document, "target");
        // The given innings belongs to the side that will now bowl. With a target of 25 its total
        // is 24, and play() asks for 24 + 1 = 25 runs to win. The lower bound keeps the total from
        // going negative when the target is 0.
        match.innings = {Innings{challenge.bowler, challenge.batter, std::max(0, target - 1), 0, true, false},
                         Innings{challenge.batter, challenge.bowler}};
        match.inning = 2;
    }
    // Holds for both kinds of match: in a campaign chase too, challenge.bowler bowls to
    // challenge.batter in the innings being played.
    match.nextPlayer = challenge.bowler;
    match.readyDue.reset();
    challenge.status = "playing";
    handOf(*table, challenge.batter, CardRole::Batting);
    handOf(*table, challenge.bowler, CardRole::Bowling);
    for (const auto& seat : challenge.players) {
        if (seat.bot) continue;
        deliver(&ctx, seat.id, backend::PushKind::ScriptMessage,
                {{"extCode", "JobSelectionMessage"}, {"data", {{"StartMatch", true}, {"challengeId", id}}}});
    }
    // The opening time is added before the first bowler's bot delay or give-up time, so the start
    // screens do not use up the turn.
    handTurnTo(*table, challenge.bowler, rules_.openingSeconds);
    table->store();
    return succeeded({{"ready", true}});
}

json Referee::playCard(EventContext& ctx) {
    const std::string id = ctx.request().challengeInstanceId;
    // Only checks that the caller has a seat. The loaded copy is dropped, as play() loads and
    // stores its own and a copy kept from before it would be out of date.
    if (!loadFor(ctx, id)) return refusal("challengeInstanceId", "UNKNOWN");
    const std::string card = ctx.request().attributes.getString("cardname").value_or("");
    const bool hintUsed = ctx.request().attributes.getInt("IsHintUsed").value_or(0) != 0;
    if (auto problem = play(id, *ctx.playerId(), card, hintUsed, &ctx)) return refusal("cardname", *problem);
    // Loaded again to see what play() stored. After the card that ends the first innings the count
    // here is 0, because the second innings counts anew.
    const auto table = load(id);
    return succeeded({{"turnCount", table ? table->challenge.match.turnCount : 0}});
}

// Plays one card for a human or a bot and returns the reason when it is refused, nothing when it
// is accepted. Each refusal comes before the hand is written back, so a refused card costs no
// card, hint token or turn. The bowler's card only waits as the pending delivery; the batter's
// card decides the ball.
std::optional<std::string> Referee::play(const std::string& challengeId, const std::string& playerId,
                                         const std::string& card, bool hintUsed, EventContext* ctx) {
    auto table = load(challengeId);
    if (!table) return "UNKNOWN";
    MatchState& match = table->match();
    if (!match.started) return "NOT_STARTED";
    if (match.finished) return "FINISHED";
    if (match.nextPlayer != playerId) return "NOT_YOUR_TURN";
    Innings* innings = match.current();
    if (innings == nullptr) {
        logging::error("embedded backend: the match state of a challenge is damaged");
        return "DAMAGED";
    }
    const int inning = match.inning;
    // Copies, not references: adding the second innings below may move the stored innings, after
    // which `innings` must not be used either.
    const std::string batter = innings->batter;
    const std::string bowler = innings->bowler;
    const CardRole role = playerId == batter ? CardRole::Batting : CardRole::Bowling;
    // A card whose role is not known passes this check and has to be found in the hand instead.
    if (const auto cardRole = roleOf(card); cardRole && *cardRole != role) return "WRONG_ROLE";
    Hand hand = handOf(*table, playerId, role);
    if (!playFromHand(hand, card)) return "NOT_IN_HAND";
    keepSeatHand(*table->document, playerId, role, hand);

    if (hintUsed) {
        if (json* found = backend_.row("players", playerId); found != nullptr && found->is_object()) {
            auto& record = *found;
            // The token is paid when the hinted card is played, not when the hint is shown. This
            // comes before hintFor() further down, so the turn record already shows the reduced
            // count.
            record["hintTokens"] = std::max(0, intField(record, "hintTokens") - 1);
        }
    }

    const int level = cardLevel(backend_, playerId, card);
    // Counts cards, not balls: the bowler's and the batter's card make two. The record takes the
    // new count here and keeps it even if the innings change sets the match's own count back to 0.
    match.turnCount += 1;
    json record = {{"playedCard", card}, {"playedCardLevel", levelName(level)}, {"turnCount", match.turnCount},
                   {"turnCompleted", false}, {"inningsDone", false}, {"matchCompleted", false}};
    // Right for a bowler's card, which the batter answers next. The batter's branch below replaces
    // it.
    std::string next = batter;
    bool matchCompleted = false;
    double showing = 0.0;  // what the screens show before the next play can come
    if (playerId == bowler) {
        match.pending = PendingDelivery{card, level};
    } else {
        const PendingDelivery delivery = match.pending.value_or(PendingDelivery{});
        const BallOutcome ball = decideBall(ballOdds(delivery.card, delivery.level, card, level), random_);
        const int previous = innings->total;
        innings->total += ball.runs;
        innings->balls += 1;
        const int total = innings->total;
        const int balls = innings->balls;
        // The delivery has been answered. Left in place, it would be taken for the next ball's
        // delivery by hintFor().
        match.pending.reset();
        // One run more than the first innings: after a total of 30 the chase is won at 31, while
        // stopping at exactly 30 leaves the totals level and the match drawn. In the first innings
        // the target is not used.
        const int target = inning == 2 ? match.innings[0].total + 1 : 0;
        // One wicket is enough to end an innings, as are the last allowed ball and, in the second
        // innings, reaching the target.
        const bool inningsDone = ball.wicket || balls >= rules_.ballsPerInnings || (inning == 2 && total >= target);
        if (ball.wicket) innings->wicket = true;
        // Worth keeping are wickets, won by the bowler's card, and balls of four runs or more, won
        // by the batter's card.
        if ((ball.wicket || ball.runs >= 4) && match.keyMoments.size() < static_cast<std::size_t>(maxKeyMoments)) {
            const std::string& winnerCard = ball.wicket ? delivery.card : card;
            const std::string& loserCard = ball.wicket ? card : delivery.card;
            // A card without a known role is given the role it was just played in.
            const auto typeOf = [](const std::string& name, CardRole fallback) {
                return static_cast<int>(roleOf(name).value_or(fallback));
            };
            match.keyMoments.push_back(
                {{"outcome", ball.wicket ? "WICKET" : std::to_string(ball.runs) + " RUNS"},
                 {"winnerCardName", winnerCard},
                 {"winnerCardLevel", levelName(ball.wicket ? delivery.level : level)},
                 {"looserCardName", loserCard},
                 {"looserCardLevel", levelName(ball.wicket ? level : delivery.level)},
                 {"winnerCardType", typeOf(winnerCard, ball.wicket ? CardRole::Bowling : CardRole::Batting)},
                 {"looserCardType", typeOf(loserCard, ball.wicket ? CardRole::Batting : CardRole::Bowling)},
                 // Each side's runs when it happened; a seat's result gives them as its own and the opponent's.
                 {"runsAt", {{batter, total}, {bowler, inning == 2 ? match.innings[0].total : 0}}}});
        }
        record["turnCompleted"] = true;
        record["inningsDone"] = inningsDone;
        record["result"] = ball.result();
        // "runs" is the total after this ball and "previousRuns" the total before it, so the
        // difference is what the ball brought.
        record["scoreCard"] = {{"ballsPlayed", balls}, {"inning", inning}, {"runs", total},
                               {"battingCard", card}, {"bowlingCard", delivery.card}, {"previousRuns", previous},
                               {"wicketsRemaining", ball.wicket ? 0 : 1}};
        next = bowler;
        showing = rules_.resultDisplaySeconds;
        if (inningsDone) {
            innings->done = true;
            if (inning == 1) {
                // The sides swap. The new innings is added before `inning` moves on, so that the
                // current innings exists when the hands and roles are looked up.
                match.innings.push_back(Innings{bowler, batter});
                match.inning = 2;
                // With six balls to an innings, the twelfth card still reports a turn count of 12,
                // and the first card of the second innings reports 1 again.
                match.turnCount = 0;
                next = batter;  // the first innings' batter bowls first
                showing = rules_.inningsBreakSeconds;
                // Each side takes up its new role with a fresh hand.
                objectAt(*table->document, "hands").erase(batter);
                objectAt(*table->document, "hands").erase(bowler);
                handOf(*table, bowler, CardRole::Batting);
                handOf(*table, batter, CardRole::Bowling);
            } else {
                matchCompleted = true;
                // No seat has this id, so the final record offers no hint and no further card is
                // accepted.
                next = "";
            }
        }
    }
    record["nextPlayer"] = next;
    record["matchCompleted"] = matchCompleted;
    // Set before the loop below, where hintFor() compares it with each seat.
    match.nextPlayer = next;

    for (const auto& seat : table->challenge.players) {
        json mine = record;
        // The role is looked up after a possible change of innings, so the last record of the
        // first innings already shows the hands for the second.
        const Hand seatCards = handOf(*table, seat.id, roleIn(match, seat.id));
        mine["handCards"] = seatCards.handCards;
        mine["nextCard"] = seatCards.nextCards;
        mine.update(hintFor(*table, seat.id));
        // Kept for GetScoreCard, which returns a seat's latest record as it stands. A bot's is
        // stored too, but not pushed.
        match.records[seat.id] = mine;
        if (seat.bot) continue;
        deliver(ctx, seat.id, backend::PushKind::ChallengeTurnTaken,
                {{"challenge", {{"challengeId", challengeId}, {"nextPlayer", next}}}, {"scriptData", mine}});
    }

    // The turn has been pushed to the seats by now, so the push with the result follows the ball
    // that decided the match.
    if (matchCompleted) {
        finish(*table, std::nullopt, ctx);
    } else {
        handTurnTo(*table, next, showing);
    }
    // Comes last because finish() and handTurnTo() still change the match, with its results or the
    // next due time.
    table->store();
    return std::nullopt;
}

// A bot gets no give-up time, and an old one is cleared so that the human who played before it is
// not held to it. For example, with 3 seconds showing and a delay drawn as 2, the bot plays after
// 5 seconds.
void Referee::handTurnTo(Table& table, const std::string& next, double showing) {
    MatchState& match = table.match();
    if (table.challenge.isBot(next)) {
        match.turnDue.reset();
        scheduleBot(table.id, showing + std::uniform_real_distribution<double>(rules_.botDelayMin,
                                                                                rules_.botDelayMax)(random_));
    } else {
        match.turnDue = dueIn(showing + rules_.turnGiveUpSeconds, next);
    }
}

void Referee::scheduleBot(const std::string& challengeId, double delay) {
    // The waiting task keeps the referee alive and carries only the challenge's id. The state is
    // loaded when the task runs, since it may have changed by then.
    auto self = shared_from_this();
    backend_.schedule(delay, [self, challengeId] { self->botTurn(challengeId); });
}

std::string Referee::botChoice(Table& table, const std::string& bot) {
    const MatchState& match = table.match();
    const CardRole role = roleIn(match, bot);
    const auto hand = handOf(table, bot, role).handCards;
    // Also guards the draw below, where size() - 1 would wrap around to a huge number for an empty
    // hand.
    if (hand.empty()) return "";
    // Draws are taken in the same order whatever the choice, so a seed replays the same match.
    const bool followsTable = std::uniform_real_distribution<double>(0.0, 1.0)(random_) < rules_.botSkill;
    const auto pick = std::uniform_int_distribution<std::size_t>(0, hand.size() - 1)(random_);
    if (!followsTable) return hand[pick];
    const auto mine = rated(backend_, bot, hand);
    if (role == CardRole::Bowling) {
        const std::string batter = table.challenge.opponentOf(bot);
        // The bot rates its deliveries against the batting cards its opponent actually holds.
        return bestDelivery(mine, rated(backend_, batter, handOf(table, batter, CardRole::Batting).handCards));
    }
    const PendingDelivery delivery = match.pending.value_or(PendingDelivery{});
    return bestShot(mine, {delivery.card, delivery.level});
}

void Referee::botTurn(const std::string& challengeId) {
    auto table = load(challengeId);
    if (!table) return;
    const MatchState& match = table->match();
    const std::string bot = table->challenge.botId();
    // A task can come late, after the match has ended or the turn has passed on; it then does
    // nothing and schedules no successor.
    if (match.finished || bot.empty() || match.nextPlayer != bot) return;
    if (match.bot != "plays") {
        // A silent or dropped bot keeps its turn and looks again after this time. That is how it
        // resumes once setBotBehaviour() lets it play, with no other wake-up needed.
        scheduleBot(challengeId, rules_.botPollSeconds);
        return;
    }
    const std::string card = botChoice(*table, bot);
    if (card.empty()) {
        logging::error("embedded backend: the bot of a challenge has no cards to play");
        return;
    }
    // The play works on the stored challenge; this copy is not written back.
    if (auto problem = play(challengeId, bot, card, false, nullptr)) {
        logging::error("embedded backend: the bot's card play was refused: " + *problem);
    }
    // This runs from the scheduler and not from a client's request, so it saves the state itself.
    backend_.save();
}

// Adds one match to the player's record and returns the reward fields of the result push. With
// `paidCoins` the coins are only reported, not added again. Without a player record nothing is
// booked, and the HUD shows just this match's coins and XP.
json Referee::rewardPlayer(const std::string& playerId, Outcome outcome, int runsScored,
                           std::optional<int> paidCoins) {
    const int gold = paidCoins                  ? *paidCoins
                     : outcome == Outcome::Won   ? rules_.winCoins
                     : outcome == Outcome::Drawn ? rules_.drawCoins
                                                 : rules_.lossCoins;
    const int xp = outcome == Outcome::Won ? rules_.winXp : outcome == Outcome::Drawn ? rules_.drawXp : rules_.lossXp;
    json hud = {{"honor", 0}, {"playerCrickCoins", 0}, {"xpRank", 1}, {"playerLevel", ""}, {"gold", gold}, {"xp", xp}};
    if (json* found = backend_.row("players", playerId); found != nullptr && found->is_object()) {
        auto& record = *found;
        if (!paidCoins) record["coins"] = intField(record, "coins") + gold;
        record["xp"] = intField(record, "xp") + xp;
        // Worked out from the XP just updated, one rank for each full hundred: 99 XP is rank 1,
        // 100 is rank 2 and 250 is rank 3.
        record["xpRank"] = 1 + intField(record, "xp") / 100;
        record["matchesPlayed"] = true;
        auto& stats = objectAt(record, "statistics");
        stats["played"] = intField(stats, "played") + 1;
        const char* key = outcomeName(outcome);
        stats[key] = intField(stats, key) + 1;
        stats["runsScored"] = intField(stats, "runsScored") + runsScored;
        stats["highestScore"] = std::max(intField(stats, "highestScore"), runsScored);
        // Here "gold" is the player's whole balance, unlike the "gold" beside the HUD in the
        // answer, which is what this match paid.
        hud = {{"honor", intField(record, "honor")}, {"playerCrickCoins", intField(record, "playerCrickCoins")},
               {"xpRank", intField(record, "xpRank")}, {"playerLevel", textField(record, "playerLevel")},
               {"gold", intField(record, "coins")}, {"xp", intField(record, "xp")}};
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

// Settles the match for both seats. A seat that gave up loses whatever the score; otherwise the
// higher total wins and equal totals are a draw. It does not check whether the match is already
// finished, so callers must, or the rewards would be paid twice.
json Referee::finish(Table& table, std::optional<std::string> loserByGivingUp, EventContext* ctx) {
    json requester = json::object();
    Challenge& challenge = table.challenge;
    MatchState& match = challenge.match;
    match.finished = true;
    match.nextPlayer = "";
    match.turnDue.reset();
    match.readyDue.reset();
    challenge.status = "finished";
    noteFinishedChallenge(backend_, table.id);
    // Adds up the innings the player batted in, which includes the given total of a campaign's
    // opponents.
    const auto scoreOf = [&](const std::string& playerId) {
        int runs = 0;
        for (const auto& innings : match.innings) {
            if (innings.batter == playerId) runs += innings.total;
        }
        return runs;
    };
    const auto& all = challenge.players;
    std::optional<std::string> winner;
    if (loserByGivingUp) {
        winner = challenge.opponentOf(*loserByGivingUp);
    } else if (all.size() == 2 && scoreOf(all[0].id) != scoreOf(all[1].id)) {
        winner = scoreOf(all[0].id) > scoreOf(all[1].id) ? all[0].id : all[1].id;
    }
    table.store();  // the career statistics read the finished innings from the stored challenge
    for (const auto& seat : all) {
        const int mine = scoreOf(seat.id);
        const int theirs = scoreOf(challenge.opponentOf(seat.id));
        const Outcome outcome = !winner ? Outcome::Drawn : *winner == seat.id ? Outcome::Won : Outcome::Lost;
        // Bots are entered in the tournament as well; the statistics, missions and rewards after
        // the next line are for humans only.
        recordTournamentMatch(backend_, *table.document, seat.id, seat.name, outcomeName(outcome));
        if (seat.bot) continue;
        recordMatchStatistics(backend_, *table.document, seat.id, outcomeName(outcome));
        recordDailyMissionMatch(backend_, *table.document, seat.id, outcomeName(outcome));
        std::optional<int> paid;
        if (challenge.matchType == "campaign_match") {
            // Settled before the reward, because the coins paid here tell rewardPlayer() not to
            // add any itself.
            paid = settleCampaignMatch(backend_, *table.document, seat.id, outcome == Outcome::Won);
        }
        json data = rewardPlayer(seat.id, outcome, mine, paid);
        data["keyMoment"] = json::array();
        // Taken by value, since each seat gets its own view: "player1Runs" is that seat's total at
        // the moment and "player2Runs" the opponent's. The stored moment keeps both under
        // "runsAt".
        for (json moment : match.keyMoments) {
            const json runsAt = moment.value("runsAt", json::object());
            moment.erase("runsAt");
            moment["player1Runs"] = runsAt.value(seat.id, 0);
            moment["player2Runs"] = runsAt.value(challenge.opponentOf(seat.id), 0);
            data["keyMoment"].push_back(std::move(moment));
        }
        data["matchInterrupted"] = loserByGivingUp.has_value();
        backend::PushKind kind = backend::PushKind::ChallengeDrawn;
        if (outcome == Outcome::Won) {
            // The margin can be negative when a match is given up: a winner who was behind by 10
            // to 30 is shown 0 and not -20.
            data["WONBYRUNS"] = std::max(0, mine - theirs);
            kind = backend::PushKind::ChallengeWon;
        } else if (outcome == Outcome::Lost) {
            data["lostByRuns"] = std::max(0, theirs - mine);
            kind = backend::PushKind::ChallengeLost;
        }
        match.result[seat.id] = outcomeName(outcome);
        // Only the human who sent the request gets the data back. Matches ended by the watch or by
        // a bot's card return an empty object.
        if (ctx != nullptr && ctx->playerId() && *ctx->playerId() == seat.id) requester = data;
        deliver(ctx, seat.id, kind, {{"challenge", {{"challengeId", table.id}}}, {"scriptData", data}},
                &match.resultsWaiting);
    }
    // Stored a second time for what the loop added: each seat's result and the pushes still
    // waiting for their player.
    table.store();
    return requester;
}

json Referee::getScoreCard(EventContext& ctx) {
    const std::string id = ctx.request().attributes.getString("challengeId").value_or("");
    const auto table = loadFor(ctx, id);
    if (!table) return refusal("challengeId", "UNKNOWN");
    const auto& records = table->challenge.match.records;
    const auto mine = records.find(*ctx.playerId());
    // No record exists until the first card of the match has been played.
    if (mine == records.end()) return refusal("turn", "NONE");
    return answer::script(mine->second);
}

json Referee::finishMatch(EventContext& ctx) {
    const std::string id = ctx.request().attributes.getString("challengeId").value_or("");
    auto table = loadFor(ctx, id);
    if (!table) return refusal("challengeId", "UNKNOWN");
    // -2 stands for a missing count, so that it can be told from a real one, which is 0 or more.
    const auto turnCount = ctx.request().attributes.getInt("turnCount").value_or(-2);
    table->challenge.givenUpTurnCount = static_cast<int>(turnCount);
    const MatchState& match = table->match();
    // Giving up a match that already has its result changes nothing.
    json fields = {{"showMessage", false}};
    if (!match.finished) {
        // A turn count (not -2) says the opponent left; that holds only while the opponent is to play.
        const std::string opponent = table->challenge.opponentOf(*ctx.playerId());
        const bool opponentLeft = turnCount >= 0 && match.started && match.nextPlayer == opponent;
        // A claim that the opponent left fails when it is the caller's own turn or the match has
        // not started. The caller is then the one who gives up and loses.
        const json result = finish(*table, opponentLeft ? opponent : *ctx.playerId(), &ctx);
        // The answer that ended the match shows it; "matchInterrupted" says the caller lost by leaving.
        fields = {{"showMessage", true}, {"matchInterrupted", !opponentLeft}, {"gold", result.value("gold", 0)},
                  {"keyMoment", result.value("keyMoment", json::array())}};
    }
    table->store();
    return succeeded(fields);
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
    // An emoji that is not in the table is answered with the one below the loop.
    for (const auto& [heard, answer] : replies) {
        if (emoji == heard) return answer;
    }
    return "Clap";
}

}  // namespace

json Referee::sendChatMessage(EventContext& ctx) {
    const std::string id = ctx.request().attributes.getString("challengeId").value_or("");
    const auto table = loadFor(ctx, id);
    if (!table) return refusal("challengeId", "UNKNOWN");
    const std::string emoji = ctx.request().attributes.getString("textName").value_or("");
    constexpr std::size_t longestName = 64;
    // The limit counts bytes, not characters, and an empty name is refused as well.
    if (emoji.empty() || emoji.size() > longestName) return refusal("textName", "INVALID");
    for (const auto& seat : table->challenge.players) {
        if (seat.id == *ctx.playerId()) continue;
        if (seat.bot) {
            // The bot answers with an emoji of its own a moment later, while it is still at the table.
            const std::string sender = *ctx.playerId();
            auto self = shared_from_this();
            // The request is over when this runs, so the task keeps copies of what it needs and
            // delivers without a context. Loading the challenge again shows whether the match
            // ended or the bot dropped out in the meantime; a silent bot still answers.
            backend_.schedule(botChatReplySeconds, [self, id, sender, emoji] {
                const auto now = self->load(id);
                if (!now || now->challenge.match.finished || now->challenge.match.bot == "dropped") return;
                self->deliver(nullptr, sender, backend::PushKind::ScriptMessage,
                              {{"extCode", "JobSelectionMessage"},
                               {"data", {{"chatMessage", true}, {"textName", botChatReply(emoji)}, {"challengeId", id}}}});
            });
            continue;
        }
        deliver(&ctx, seat.id, backend::PushKind::ScriptMessage,
                {{"extCode", "JobSelectionMessage"},
                 {"data", {{"chatMessage", true}, {"textName", emoji}, {"challengeId", id}}}});
    }
    return succeeded();
}

json Referee::checkMatchStatus(EventContext& ctx) {
    const std::string id = ctx.request().attributes.getString("challengeId").value_or("");
    const auto table = loadFor(ctx, id);
    if (!table) return refusal("challengeId", "UNKNOWN");
    const MatchState& match = table->challenge.match;
    // Finished is asked first because a match that was played out still has `started` set.
    const std::string status = match.finished ? "finished" : match.started ? "playing" : "waiting";
    // Only a bot that dropped out counts as away; a silent bot and a human opponent are reported
    // as connected.
    const bool botAway = !table->challenge.botId().empty() && match.bot == "dropped";
    return succeeded({{"status", status}, {"nextPlayer", match.nextPlayer}, {"turnCount", match.turnCount},
                      {"inning", match.inning}, {"opponentConnected", !botAway}});
}

void Referee::startWatch() {
    auto& all = backend_.table("challenges");
    if (all.is_object()) {
        // Read once, so that all due times are carried over from the same moment.
        const double wallNow = rules_.wallClock();
        for (auto& [id, document] : all.items()) {
            auto challenge = Challenge::fromJson(document);
            if (!challenge || challenge->match.finished) continue;
            MatchState& match = challenge->match;
            // The earlier run's bot tasks ended with it. Without a new one, a match saved on the
            // bot's turn would stand still, as bots have no give-up time.
            if (match.started && challenge->isBot(match.nextPlayer)) scheduleBot(id, rules_.botPollSeconds);
            // Due times of an earlier run are on its clock: what is left of each comes from the wall clock.
            for (auto* due : {&match.turnDue, &match.readyDue}) {
                // If 20 seconds were left by the wall clock, the new time is 20 seconds from now.
                // One that passed while the program was closed becomes due at once and is acted on
                // by the first check.
                if (*due) (*due)->at = backend_.now() + std::max(0.0, (*due)->wallAt - wallNow);
            }
            if (match.turnDue || match.readyDue) challenge->writeTo(document);
        }
    }
    watch();
}

void Referee::watch() {
    // A weak pointer, so that this endless chain does not keep the referee alive by itself. Once
    // the referee is gone, the next call does nothing and the chain ends.
    std::weak_ptr<Referee> weak = weak_from_this();
    backend_.schedule(rules_.absenceCheckSeconds, [weak] {
        if (auto self = weak.lock()) {
            self->checkAbsence();
            self->watch();
        }
    });
}

// Works in two passes. The first goes through the table, resends waiting results and notes who has
// run out of time; the second ends those matches, so that finish() does not change challenges
// while the table is being walked.
void Referee::checkAbsence() {
    auto& all = backend_.table("challenges");
    if (!all.is_object()) return;
    bool changed = false;
    std::vector<std::pair<std::string, std::string>> givingUp;  // challenge, absent seat
    const auto due = [&](const std::optional<DueTime>& time) { return time && backend_.now() >= time->at; };
    for (auto& [id, document] : all.items()) {
        auto challenge = Challenge::fromJson(document);
        if (!challenge) continue;
        MatchState& match = challenge->match;
        bool touched = false;
        // Results that found their player away go out once the player is connected again.
        for (auto it = match.resultsWaiting.begin(); it != match.resultsWaiting.end();) {
            // A result leaves the map only when at least one connection took it; otherwise it
            // stays for the next check.
            if (backend_.push(it->first, static_cast<backend::PushKind>(it->second.kind), it->second.body) > 0) {
                it = match.resultsWaiting.erase(it);
                touched = true;
            } else {
                ++it;
            }
        }
        if (match.started && !match.finished && due(match.turnDue)) {
            givingUp.emplace_back(id, match.turnDue->seat);
        } else if (!match.started && !match.finished && awaitingStart(*challenge)) {
            if (!match.readyDue) {
                // The waiting time starts at the first check that finds the challenge ready to
                // begin, not when it was created. No seat is named yet, since who is missing is
                // only decided when the time is up.
                match.readyDue = dueIn(rules_.readyGiveUpSeconds, "");
                touched = true;
            } else if (due(match.readyDue)) {
                for (const auto& seat : challenge->players) {
                    if (!seat.bot && std::find(match.ready.begin(), match.ready.end(), seat.id) == match.ready.end()) {
                        givingUp.emplace_back(id, seat.id);
                        // Only one seat can lose. When two humans are both missing, it is the one
                        // listed first.
                        break;
                    }
                }
            }
        }
        if (touched) {
            // Written before the second pass, which loads the challenge again and would otherwise
            // bring back results already sent.
            challenge->writeTo(document);
            changed = true;
        }
    }
    for (const auto& [id, seat] : givingUp) {
        auto table = load(id);
        // A due time without a seat cannot name a loser, so it ends nothing.
        if (!table || table->match().finished || seat.empty()) continue;
        logging::info("embedded backend: " + id + " is given up by a seat that stayed away");
        finish(*table, seat, nullptr);
        changed = true;
    }
    if (changed) backend_.save();
}

}  // namespace

// Returns false when the challenge is missing or unreadable or has no bot. The bot is not woken
// here: its own waiting task sees the new behaviour at its next look.
bool setBotBehaviour(LocalBackend& backend, const std::string& challengeId, BotBehaviour behaviour) {
    json* found = backend.row("challenges", challengeId);
    if (found == nullptr) return false;
    auto& document = *found;
    auto challenge = Challenge::fromJson(document);
    if (!challenge) return false;
    const std::string bot = challenge->botId();
    if (bot.empty()) return false;
    const std::string before = challenge->match.bot;
    const std::string after = behaviourName(behaviour);
    challenge->match.bot = after;
    challenge->writeTo(document);
    // The opponent hears only of steps into or out of "dropped". Going from playing to silent
    // sends nothing, nor does setting "dropped" twice; going from dropped to silent is reported as
    // a return.
    const bool left = after == "dropped" && before != "dropped";
    const bool back = before == "dropped" && after != "dropped";
    if (left || back) {
        std::string name = "Your opponent";
        for (const auto& seat : challenge->players) {
            if (seat.id == bot && !seat.name.empty()) name = seat.name;
        }
        backend.push(challenge->opponentOf(bot), backend::PushKind::ScriptMessage,
                     {{"extCode", "OpponentConnection"},
                      {"data", {{"type", left ? "disconnected" : "connected"},
                                {"description", name + (left ? " lost the connection" : " is back")},
                                {"challengeId", challengeId}}}});
    }
    backend.save();
    return true;
}

void registerMatchHandlers(LocalBackend& backend, MatchRules rules) {
    // Every handler below holds this shared pointer, so the referee lives as long as one of them
    // is registered.
    auto referee = std::make_shared<Referee>(backend, std::move(rules));
    using Operation = nlohmann::json (Referee::*)(EventContext&);
    // The size has to match the list: with a row too few the last entry would hold null pointers
    // and still be registered.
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
    // Needs the shared owner made above, so it cannot move into the constructor.
    referee->startWatch();
}

}  // namespace localbackend
