/*
 * Pairs players who ask for a match and carries each challenge through the toss and the choice of
 * jobs to the first hands. A request waits in a list with a timer until a partner, a bot or the
 * end of the wait settles it; pairing then writes a row to "challenges" and pushes the start to
 * the human seats. From there the row holds the state: "tossWinner" and "winnerJob" stay empty
 * until decided, and events and deadline timers both check them, so whichever comes first decides
 * and the later one changes nothing. "status" goes from "toss" to "job", "jobs" and "dealt".
 * Timers find the row again by its id.
 */
#include "localbackend/Matchmaking.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "localbackend/FriendlyMatches.h"
#include "localbackend/Dealer.h"
#include "localbackend/JsonFields.h"
#include "localbackend/LocalBackend.h"
#include "localbackend/Seeds.h"
#include "localbackend/Campaigns.h"
#include "localbackend/Tournaments.h"
#include "log/Log.h"

namespace localbackend {
namespace {

constexpr std::uint32_t matchmakingSalt = 0x5717;
// A request must name one of these exactly. "skill_match" and "campaign_match" also need an id,
// and "friends_match" limits who may meet whom.
constexpr std::array matchTypes{"basic_match", "practice_match", "friends_match", "skill_match", "campaign_match"};
constexpr std::array botNames{"Rusty Willow", "Ivy Bails", "Captain Crease", "Dusty Stumps", "Nell Yorker",
                              "Sam Slips", "Bo Bouncer", "Kit Longstop"};

// The challenge `id` when it is one (an object with a list of players), else nullptr.
nlohmann::json* challengeRow(LocalBackend& backend, const std::string& id) {
    // A row that passes these checks has an array under "players", which is what lets the
    // functions below use at("players") without a check of their own.
    nlohmann::json* challenge = backend.row("challenges", id);
    if (challenge == nullptr || !challenge->is_object()) return nullptr;
    const auto players = challenge->find("players");
    return players != challenge->end() && players->is_array() ? challenge : nullptr;
}

// Any text but "batting" gives "batting", so the caller has to check the job first, as selectJob
// does.
std::string opposite(const std::string& job) { return job == "batting" ? "bowling" : "batting"; }

// One seat of a challenge.
struct Seat {
    // A player id, a resident's id, or "bot-" and a number for a bot made here.
    std::string id;
    std::string name;
    std::string emailId;
    std::string picture;  // "default": the built-in picture
    // Bot seats get no pushes, and the toss code makes their choices by timer.
    bool bot = false;

    // The form a seat takes in the challenge's "players"; the toss and job code reads these keys
    // back by name.
    nlohmann::json json() const {
        return {{"id", id}, {"name", name}, {"emailId", emailId}, {"picture", picture}, {"bot", bot}};
    }
};

// A request that has not been paired yet. Two requests meet only when both `matchType` and `id`
// are equal.
struct Waiting {
    std::string playerId;
    std::string matchType;
    // The tournament or campaign the request named in "tournamentId"; may be empty for the other
    // match types.
    std::string id;
    bool tutorial = false;
    // The timer that ends this wait. It must be cancelled when the request leaves the list early,
    // or the player would be paired or told "not found" a second time.
    LocalBackend::TimerId timer = 0;
};

// Timers capture a shared pointer to the matchmaker, so it lives as long as one of them is
// pending. That is why it must be created through std::make_shared: shared_from_this needs an
// owner.
class Matchmaker : public std::enable_shared_from_this<Matchmaker> {
public:
    Matchmaker(LocalBackend& backend, MatchmakingRules rules)
        : backend_(backend), rules_(rules), random_(backendSeed(rules.seed, matchmakingSalt)) {}

    nlohmann::json startMatch(EventContext& ctx);
    nlohmann::json tossChoose(EventContext& ctx);
    nlohmann::json selectJob(EventContext& ctx);
    nlohmann::json getJob(EventContext& ctx);
    nlohmann::json getHandCards(EventContext& ctx);
    nlohmann::json setDeck(EventContext& ctx);
    nlohmann::json selectOpponentToss(EventContext& ctx);

private:
    // The caller's challenge named by attribute `attribute`, or none.
    nlohmann::json* challengeOf(EventContext& ctx, const char* attribute);
    // Copies what a challenge needs from the player's record, so a later change of name or picture
    // does not reach a challenge already made.
    Seat seatOf(const std::string& playerId);
    Seat newBot();
    // `second` empty: a bot takes the seat (`resident` when one is named, else a new one).
    void pair(const Waiting& first, std::optional<Waiting> second, std::optional<Seat> resident = std::nullopt);
    // A friendly request paired by an accepted challenge; false when none is arranged for it.
    bool pairArrangedFriendly(Waiting& request);
    // Ends a friendly wait without a match.
    void notFound(const Waiting& waiting);
    void drop(const std::string& playerId);
    // Writes the jobs only; the caller has to check that none are set and to schedule the job push
    // afterwards.
    void decideJobs(nlohmann::json& challenge, const std::string& winnerJob);
    // Decides the toss once and tells each human seat; a bot winner's choice follows.
    void decideToss(const std::string& challengeId, nlohmann::json& challenge, const std::string& choice,
                    const std::string& caller);
    // The job push to each human seat, with their first hand.
    void pushJobs(const std::string& challengeId);
    void scheduleJobPush(const std::string& challengeId);
    nlohmann::json* find(const std::string& challengeId);
    std::string tossMessage(const nlohmann::json& challenge, const std::string& seat) const;
    std::string winnerJobText(const nlohmann::json& challenge) const;
    // The seat's first hand, of the role the jobs gave it; none before the jobs are decided.
    std::optional<Hand> firstHand(nlohmann::json& challenge, const std::string& playerId);
    // The opening hint of a seat: the card of its first hand that does best against the other hand.
    nlohmann::json openingHint(nlohmann::json& challenge, const std::string& playerId);
    // `low` must not be greater than `high`, so the rules need botDelayMin at or below
    // botDelayMax.
    double between(double low, double high) { return std::uniform_real_distribution<double>(low, high)(random_); }
    bool coin() { return std::uniform_int_distribution<int>(0, 1)(random_) == 1; }

    LocalBackend& backend_;
    MatchmakingRules rules_;
    // One sequence serves bot delays, bot names, coin tosses and deals. With a fixed seed, an
    // added or moved draw changes each result after it.
    std::mt19937 random_;
    // Holds at most one request per player, because startMatch drops the old one before it adds
    // another. New requests go to the end, so a search from the front finds the longest wait
    // first.
    std::vector<Waiting> waiting_;
};

// Success means only that the request was taken; the match itself arrives later as a push. The
// refusals come before the drop, so a refused request leaves an earlier waiting one in place.
nlohmann::json Matchmaker::startMatch(EventContext& ctx) {
    const auto& attributes = ctx.request().attributes;
    const std::string matchType = attributes.getString("matchtype").value_or("");
    const std::string id = attributes.getString("tournamentId").value_or("");
    const bool tutorial = attributes.getInt("isTutorial").value_or(0) != 0;
    if (std::find(matchTypes.begin(), matchTypes.end(), matchType) == matchTypes.end()) {
        return answer::script({{"Response", "failure"}, {"Message", "Unknown match type"}});
    }
    if ((matchType == "skill_match" || matchType == "campaign_match") && id.empty()) {
        return answer::script({{"Response", "failure"}, {"Message", "The match names no tournament or campaign"}});
    }
    // Relies on a signed-in caller: the player id is dereferenced without a check.
    const std::string playerId = *ctx.playerId();
    if (matchType == "skill_match" && !isTournamentEntrant(backend_, playerId, id)) {
        return answer::script({{"Response", "failure"}, {"Message", "You have not joined this tournament"}});
    }
    if (matchType == "campaign_match") {
        if (auto refusal = campaignMatchRefusal(backend_, playerId, id)) {
            return answer::script({{"Response", "failure"}, {"Message", *refusal}});
        }
    }
    drop(playerId);  // asking again replaces the earlier request
    Waiting request{playerId, matchType, id, tutorial, 0};

    auto self = shared_from_this();
    // A tutorial request skips this search and is skipped by it, so it goes on to a bot, even as a
    // "friends_match".
    if (!tutorial) {
        const auto partner = std::find_if(waiting_.begin(), waiting_.end(), [&](const Waiting& w) {
            return !w.tutorial && w.matchType == matchType && w.id == id &&
                   (matchType != "friends_match" || mayMeetInFriendlyMatch(backend_, playerId, w.playerId));
        });
        if (partner != waiting_.end()) {
            // Copied before the erase, which invalidates `partner`.
            Waiting first = *partner;
            // Without this the partner's own timer would still fire and give that player a bot
            // match or a "not found" as well.
            backend_.cancel(first.timer);
            waiting_.erase(partner);
            // Timed, so the push follows the answer.
            backend_.schedule(rules_.humanPairingDelay, [self, first, request] { self->pair(first, request); });
            return succeeded({{"matchType", matchType}});
        }
    }
    if (matchType == "friends_match" && !tutorial) {
        if (pairArrangedFriendly(request)) return succeeded({{"matchType", matchType}});
        // A friendly request never falls back to a new bot; when the time runs out the player is
        // told that nobody came.
        request.timer = backend_.schedule(rules_.friendWaitSeconds, [self, request] { self->notFound(request); });
    } else {
        const double delay = between(rules_.botDelayMin, rules_.botDelayMax);
        // The lambda copies `request` before the new timer id is assigned, so its copy still has
        // timer 0. It therefore drops by player id, which finds the entry in the list.
        request.timer = backend_.schedule(delay, [self, request] {
            self->drop(request.playerId);
            self->pair(request, std::nullopt);
        });
    }
    // Added after the timer is set, so that the stored entry carries the id that drop has to
    // cancel.
    waiting_.push_back(request);
    return succeeded({{"matchType", matchType}});
}

// Takes the player's request out of the list and cancels its timer in the same pass, so neither is
// left without the other. Does nothing for a player who is not waiting.
void Matchmaker::drop(const std::string& playerId) {
    std::erase_if(waiting_, [&](const Waiting& w) {
        if (w.playerId != playerId) return false;
        backend_.cancel(w.timer);
        return true;
    });
}

void Matchmaker::notFound(const Waiting& waiting) {
    // Erases directly instead of calling drop, as the entry's timer is the one that has just
    // fired.
    std::erase_if(waiting_, [&](const Waiting& w) { return w.playerId == waiting.playerId; });
    backend_.push(waiting.playerId, backend::PushKind::ScriptMessage,
                  {{"extCode", "JobSelectionMessage"}, {"data", {{"MatchNotFound", true}}}});
}

// Always returns a usable seat: a missing record is logged and gives the name "Player" with the
// default picture, and an empty name or icon keeps its default. Pairing can then go on.
Seat Matchmaker::seatOf(const std::string& playerId) {
    Seat seat{playerId, "Player", "", "default", false};
    const auto* it = backend_.peek("players", playerId);
    if (it == nullptr || !it->is_object()) {
        logging::warn("embedded backend: no player record for a paired player");
        return seat;
    }
    if (auto name = textField(*it, "displayName"); !name.empty()) seat.name = name;
    seat.emailId = textField(*it, "emailId");
    if (auto icon = textField(*it, "icon"); !icon.empty()) seat.picture = icon;
    return seat;
}

// Bot ids come from a counter in the "matchmaking" table: with no "bots" entry the first is 0 + 1,
// "bot-1". Names are drawn at random and can repeat, so only the id tells two bots apart. The
// counter is saved by pair, which calls this.
Seat Matchmaker::newBot() {
    auto& counters = backend_.table("matchmaking");
    if (!counters.is_object()) counters = nlohmann::json::object();
    const int number = counters.value("bots", 0) + 1;
    counters["bots"] = number;
    const auto name = botNames[std::uniform_int_distribution<std::size_t>(0, botNames.size() - 1)(random_)];
    return {"bot-" + std::to_string(number), name, "", "default", true};
}

// Handles only an arranged opponent that is a resident, which is seated as a bot. For a human
// opponent it returns false and startMatch goes on to wait. On success it has already set the
// timer and added the request to the list, so the caller must not add it again.
bool Matchmaker::pairArrangedFriendly(Waiting& request) {
    const auto arranged = arrangedOpponent(backend_, request.playerId);
    if (!arranged || !arranged->resident) return false;
    const auto seat = residentSeat(arranged->id);
    if (!seat) return false;
    const Seat resident{arranged->id, textField(*seat, "name"), textField(*seat, "emailId"), textField(*seat, "picture"), true};
    auto self = shared_from_this();
    request.timer = backend_.schedule(rules_.humanPairingDelay, [self, request, resident] {
        self->drop(request.playerId);
        self->pair(request, std::nullopt, resident);
    });
    waiting_.push_back(request);
    return true;
}

// Creates the challenge and starts its toss. The callers take the requests out of the waiting list
// first. `first` gives the match type and tournament id for both seats, which are equal for two
// paired requests.
void Matchmaker::pair(const Waiting& first, std::optional<Waiting> second, std::optional<Seat> resident) {
    auto& counters = backend_.table("matchmaking");
    if (!counters.is_object()) counters = nlohmann::json::object();
    // The number is kept in the table beside the bot counter, so ids continue from the stored
    // value: after "challenge-4" comes "challenge-5".
    const int number = counters.value("challenges", 0) + 1;
    counters["challenges"] = number;
    const std::string challengeId = "challenge-" + std::to_string(number);

    const Seat one = seatOf(first.playerId);
    // A second request comes first, then a named resident, and only without either is a new bot
    // made, which also uses up a bot number.
    const Seat two = second ? seatOf(second->playerId) : resident ? *resident : newBot();
    friendlyMatchPaired(backend_, one.id, two.id);
    // 0 stands for no target, both outside campaigns and when the campaign gives none.
    const int target = first.matchType == "campaign_match" ? campaignTarget(first.id).value_or(0) : 0;
    // The row starts without "tossWinner" and "winnerJob"; their absence reads as empty text and
    // marks both as undecided.
    backend_.rowAt("challenges", challengeId) = {
        {"matchType", first.matchType}, {"tournamentId", first.id}, {"status", "toss"},
        {"players", {one.json(), two.json()}}, {"target", target}, {"hands", nlohmann::json::object()}};
    backend_.save();

    const nlohmann::json accepted = {{{"id", one.id}, {"name", one.name}}, {{"id", two.id}, {"name", two.name}}};
    // Goes through the pair from both sides, so each human is told about the other seat.
    // "nextPlayer" is the first seat in both messages.
    for (const auto& [me, opponent] : {std::pair{one, two}, std::pair{two, one}}) {
        if (me.bot) continue;
        nlohmann::json body = {
            {"challenge",
             {{"challengeId", challengeId}, {"challengeName", first.matchType}, {"nextPlayer", one.id},
              {"acceptedPlayers", accepted}}},
            {"scriptData",
             {{"target", target}, {"OpponentEmailId", opponent.emailId}, {"OpponentProfilePic", opponent.picture},
              {"TimeInterval", rules_.turnSeconds}, {"autoDeployCount", rules_.autoDeployCount},
              {"matchType", first.matchType}, {"tournamentId", first.id}}}};
        // A push that reaches no connection is only logged. The challenge stays, and the deadlines
        // below move it on.
        if (backend_.push(me.id, backend::PushKind::ChallengeStarted, body) == 0) {
            logging::warn("embedded backend: " + challengeId + " started with no connection to tell");
        }
    }
    auto self = shared_from_this();
    // Keeps a challenge from standing still when no seat calls. The empty caller makes decideToss
    // draw the winner as well as the side.
    backend_.schedule(rules_.tossDeadlineSeconds, [self, challengeId] {
        auto* challenge = self->find(challengeId);
        if (challenge == nullptr || !textField(*challenge, "tossWinner").empty()) return;
        logging::info("embedded backend: nobody called the toss of " + challengeId + "; tossing for them");
        self->decideToss(challengeId, *challenge, self->coin() ? "tails" : "heads", "");
        self->backend_.save();
    });
}

nlohmann::json* Matchmaker::find(const std::string& challengeId) {
    return challengeRow(backend_, challengeId);
}

// A missing attribute, an unknown id and a challenge the caller has no seat in all give nullptr,
// so the caller gets the same refusal for each.
nlohmann::json* Matchmaker::challengeOf(EventContext& ctx, const char* attribute) {
    const auto id = ctx.request().attributes.getString(attribute);
    if (!id) return nullptr;
    nlohmann::json* challenge = challengeRow(ctx.backend(), *id);
    if (challenge == nullptr) return nullptr;
    for (const auto& seat : (*challenge)["players"]) {
        if (seat.is_object() && textField(seat, "id") == *ctx.playerId()) return challenge;
    }
    return nullptr;
}

// The entry of the seat of `challenge` that is not `playerId`'s.
const nlohmann::json* otherSeat(const nlohmann::json& challenge, const std::string& playerId) {
    // Returns the first seat with a different id, or nullptr when there is none. The pointer leads
    // into `challenge`, so it must not be kept past a change to "players".
    for (const auto& seat : challenge.at("players")) {
        if (seat.is_object() && textField(seat, "id") != playerId) return &seat;
    }
    return nullptr;
}

std::string nameOf(const nlohmann::json& challenge, const std::string& playerId) {
    for (const auto& seat : challenge.at("players")) {
        if (seat.is_object() && textField(seat, "id") == playerId) return textField(seat, "name");
    }
    return "";
}

// Needs "tossWinner" to be set. `winnerJob` is the job of the toss winner, not of whoever asked:
// if A won and it is "bowling", B becomes the batter and A the bowler.
void Matchmaker::decideJobs(nlohmann::json& challenge, const std::string& winnerJob) {
    const std::string winner = textField(challenge, "tossWinner");
    const auto* other = otherSeat(challenge, winner);
    const std::string loser = other != nullptr ? textField(*other, "id") : "";
    // A campaign match is a chase: the player bats and the bot bowls, whatever was chosen.
    const std::string job = textField(challenge, "matchType") != "campaign_match" ? winnerJob
                            : other != nullptr && flagField(*other, "bot")    ? "batting"
                                                                             : "bowling";
    // In a campaign a human winner faces a bot and gets "batting", while a bot winner faces a
    // human and gets "bowling"; the human bats either way. The stored job is the one that applies,
    // not the one asked for.
    challenge["winnerJob"] = job;
    challenge["batter"] = job == "batting" ? winner : loser;
    challenge["bowler"] = job == "batting" ? loser : winner;
    challenge["status"] = "jobs";
}

// Worded for the reader: the winner sees "You won the toss", the other seat sees the winner's
// name. Reads "tossWinner", so it must be set first.
std::string Matchmaker::tossMessage(const nlohmann::json& challenge, const std::string& seat) const {
    const std::string winner = textField(challenge, "tossWinner");
    return winner == seat ? "You won the toss" : nameOf(challenge, winner) + " won the toss";
}

// Builds texts such as "Nell Yorker selected to bowling first" from the stored job, so in a
// campaign it shows the job that was imposed.
std::string Matchmaker::winnerJobText(const nlohmann::json& challenge) const {
    return nameOf(challenge, textField(challenge, "tossWinner")) + " selected to " + textField(challenge, "winnerJob") + " first";
}

void Matchmaker::decideToss(const std::string& challengeId, nlohmann::json& challenge, const std::string& choice,
                            const std::string& caller) {
    // The side is drawn here and compared with the call. If A calls "heads" and "tails" is drawn,
    // B wins and both are sent "tossOption" true, which stands for tails.
    const std::string side = coin() ? "tails" : "heads";
    std::string winner = caller;
    // With no caller a second draw picks the winner. Index 1 needs two seats, which pair always
    // writes.
    if (caller.empty()) {
        const auto& seats = challenge.at("players");
        winner = textField(seats.at(coin() ? 1 : 0), "id");
    } else if (side != choice) {
        const auto* other = otherSeat(challenge, caller);
        if (other != nullptr) winner = textField(*other, "id");
    }
    // Stored before the pushes, because tossMessage reads the winner from the challenge.
    challenge["coin"] = side;
    challenge["tossWinner"] = winner;
    challenge["status"] = "job";
    for (const auto& seat : challenge.at("players")) {
        if (!seat.is_object() || seat.value("bot", false)) continue;
        const std::string id = textField(seat, "id");
        backend_.push(id, backend::PushKind::ScriptMessage,
                      {{"extCode", "JobSelectionMessage"},
                       {"data",
                        {{"TossSelection", true}, {"tossWon", id == winner}, {"tossOption", side == "tails"},
                         {"TossMessage", tossMessage(challenge, id)}}}});
    }
    auto self = shared_from_this();
    const nlohmann::json* winnerSeat = nullptr;
    for (const auto& seat : challenge.at("players")) {
        if (seat.is_object() && textField(seat, "id") == winner) winnerSeat = &seat;
    }
    // Sets up to two timers: this one for a bot winner and the deadline below for any winner. The
    // first to find "winnerJob" empty decides, and the other then returns.
    if (winnerSeat != nullptr && winnerSeat->value("bot", false)) {
        // A bot that wins the toss takes a moment to choose, well within the loser's wait.
        backend_.schedule(rules_.botJobDelay, [self, challengeId] {
            auto* c = self->find(challengeId);
            if (c == nullptr || !textField(*c, "winnerJob").empty()) return;
            self->decideJobs(*c, self->coin() ? "batting" : "bowling");
            self->scheduleJobPush(challengeId);
            self->backend_.save();
        });
    }
    // Covers a human winner who never chooses. SelectJob from either seat before this time makes
    // it do nothing.
    backend_.schedule(rules_.jobDeadlineSeconds, [self, challengeId] {
        auto* c = self->find(challengeId);
        if (c == nullptr || !textField(*c, "winnerJob").empty()) return;
        logging::info("embedded backend: nobody chose a job in " + challengeId + "; choosing for them");
        self->decideJobs(*c, self->coin() ? "batting" : "bowling");
        self->scheduleJobPush(challengeId);
        self->backend_.save();
    });
}

void Matchmaker::scheduleJobPush(const std::string& challengeId) {
    auto self = shared_from_this();
    // Runs from a timer and not within the call, so that selectJob can return its answer before
    // the hands are pushed.
    backend_.schedule(rules_.jobPushDelay, [self, challengeId] { self->pushJobs(challengeId); });
}

void Matchmaker::pushJobs(const std::string& challengeId) {
    auto* challenge = find(challengeId);
    // The jobs decide which role each hand is dealt from, so nothing is sent before they are set.
    if (challenge == nullptr || textField(*challenge, "winnerJob").empty()) return;
    // Loops over a copy of the seats, since firstHand and openingHint receive the challenge itself
    // and may change it on the way.
    for (const auto& seat : nlohmann::json((*challenge)["players"])) {
        if (!seat.is_object() || seat.value("bot", false)) continue;
        const std::string id = textField(seat, "id");
        const auto hand = firstHand(*challenge, id);
        if (!hand) continue;
        nlohmann::json data = {{"JobSelectionMessage", true},   {"winnerJob", winnerJobText(*challenge)},
                               {"Batter", textField(*challenge, "batter")}, {"Bowler", textField(*challenge, "bowler")},
                               {"handCards", hand->handCards}, {"nextCard", hand->nextCards}};
        // A null hint leaves "hintDetails" out of the message altogether.
        if (auto hint = openingHint(*challenge, id); !hint.is_null()) data["hintDetails"] = std::move(hint);
        backend_.push(id, backend::PushKind::ScriptMessage, {{"extCode", "JobSelectionMessage"}, {"data", data}});
    }
    (*challenge)["status"] = "dealt";
    // Saved once after the loop, so the hands dealt in it and the new status are stored together.
    backend_.save();
}

// Safe to ask for repeatedly: a hand already dealt stays, so the job push, the hint and
// GetHandCards agree. A player who is not the batter is taken for the bowler, so `playerId` must
// belong to a seat.
std::optional<Hand> Matchmaker::firstHand(nlohmann::json& challenge, const std::string& playerId) {
    const std::string batter = textField(challenge, "batter");
    if (batter.empty() || textField(challenge, "bowler").empty()) return std::nullopt;
    const CardRole role = batter == playerId ? CardRole::Batting : CardRole::Bowling;
    return handForSeat(challenge, backend_, playerId, role, random_);
}

// Asks for both hands, so the opponent's is dealt here too if it was not yet, a bot's included.
// Returns JSON null when a hand is missing or the player's own is empty.
nlohmann::json Matchmaker::openingHint(nlohmann::json& challenge, const std::string& playerId) {
    const auto* other = otherSeat(challenge, playerId);
    const auto mine = firstHand(challenge, playerId);
    const auto theirs = other != nullptr ? firstHand(challenge, textField(*other, "id")) : std::nullopt;
    if (!mine || !theirs || mine->handCards.empty()) return nullptr;
    // `other` can be dereferenced below: without another seat `theirs` is empty and the function
    // has already returned.
    const auto myCards = rated(backend_, playerId, mine->handCards);
    const auto theirCards = rated(backend_, textField(*other, "id"), theirs->handCards);
    // The player's own cards go first in both calls. The batter gets a shot to meet the other
    // seat's deliveries, the bowler a delivery to meet its shots.
    const std::string card = textField(challenge, "batter") == playerId ? bestShotAgainst(myCards, theirCards)
                                                                        : bestDelivery(myCards, theirCards);
    // A card that is not found is shown by its raw name instead of a display name.
    const auto* entry = findCard(card);
    return {{"hint", "Open with " + (entry != nullptr ? entry->displayName : card)},
            {"hintCard", card},
            {"hintCount", 1},
            {"hintCost", 0}};
}

// Either seat may call, and the first call decides. A later one must still name a valid side, but
// is only told the standing result.
nlohmann::json Matchmaker::tossChoose(EventContext& ctx) {
    auto* challenge = challengeOf(ctx, "challengeid");
    if (challenge == nullptr) return refusal("challengeid", "UNKNOWN");
    const std::string choice = ctx.request().attributes.getString("choice").value_or("");
    if (choice != "heads" && choice != "tails") return refusal("choice", "INVALID");
    const std::string me = *ctx.playerId();
    const std::string challengeId = *ctx.request().attributes.getString("challengeid");
    if (textField(*challenge, "tossWinner").empty()) decideToss(challengeId, *challenge, choice, me);
    // Read back from the challenge, so that the deciding call and a late one are answered the same
    // way.
    const std::string winner = textField(*challenge, "tossWinner");
    return succeeded({{"WON", winner}, {"TOSSOPTION", textField(*challenge, "coin") == "tails"},
                    {"TossMessage", tossMessage(*challenge, me)}});
}

// `job` is what the sender wants for itself, and the toss loser may send it too. Once the jobs are
// set, further calls change nothing and receive the stored ones.
nlohmann::json Matchmaker::selectJob(EventContext& ctx) {
    auto* challenge = challengeOf(ctx, "challengeid");
    if (challenge == nullptr) return refusal("challengeid", "UNKNOWN");
    const std::string job = ctx.request().attributes.getString("job").value_or("");
    if (job != "batting" && job != "bowling") return refusal("job", "INVALID");
    const std::string winner = textField(*challenge, "tossWinner");
    if (winner.empty()) return refusal("toss", "NOT_DECIDED");
    if (textField(*challenge, "winnerJob").empty()) {
        // A loser's wish is turned into the winner's job: a loser asking for "batting" gives the
        // winner "bowling", and so becomes the batter. decideJobs may still override this in a
        // campaign.
        decideJobs(*challenge, winner == *ctx.playerId() ? job : opposite(job));
        scheduleJobPush(*ctx.request().attributes.getString("challengeid"));
    }
    return succeeded({{"Bowler", textField(*challenge, "bowler")}, {"winnerJob", winnerJobText(*challenge)}});
}

nlohmann::json Matchmaker::getJob(EventContext& ctx) {
    auto* challenge = challengeOf(ctx, "challengeid");
    if (challenge == nullptr) return refusal("challengeid", "UNKNOWN");
    if (textField(*challenge, "winnerJob").empty()) return refusal("job", "NOT_DECIDED");
    // challengeOf has made sure that the caller has a seat, so one who is not the batter is the
    // bowler.
    return succeeded({{"Selection", textField(*challenge, "batter") == *ctx.playerId() ? "Batter" : "Bowler"}});
}

// Can be asked before or after the job push; whichever comes first deals the hand and the other
// repeats it.
nlohmann::json Matchmaker::getHandCards(EventContext& ctx) {
    auto* challenge = challengeOf(ctx, "challengeid");
    if (challenge == nullptr) return refusal("challengeid", "UNKNOWN");
    const auto hand = firstHand(*challenge, *ctx.playerId());
    if (!hand) return refusal("job", "NOT_DECIDED");
    return succeeded({{"handCards", hand->handCards}, {"nextCard", hand->nextCards},
                      {"winnerJob", winnerJobText(*challenge)},
                      {"batter", textField(*challenge, "batter")}, {"bowler", textField(*challenge, "bowler")}});
}

// The card names of a "SetDeck" deck: a list, or {"Batter": [...], "Bowler": [...]}.
std::optional<std::vector<std::string>> deckNames(const nlohmann::json& parsed) {
    // An empty list passes too, because all_of is true when there is nothing to check.
    const auto allNames = [](const nlohmann::json& list) {
        return list.is_array() &&
               std::all_of(list.begin(), list.end(), [](const nlohmann::json& n) { return n.is_string(); });
    };
    std::vector<std::string> names;
    if (allNames(parsed)) {
        names = parsed.get<std::vector<std::string>>();
    } else if (parsed.is_object()) {
        // Joins both lists into one, batting names first, without keeping which list a name came
        // from. A missing role is skipped, but one bad list rejects the whole deck.
        for (const char* role : {"Batter", "Bowler"}) {
            const auto list = parsed.find(role);
            if (list == parsed.end()) continue;
            if (!allNames(*list)) return std::nullopt;
            for (const auto& name : *list) names.push_back(name.get<std::string>());
        }
    } else {
        return std::nullopt;
    }
    return names;
}

nlohmann::json Matchmaker::setDeck(EventContext& ctx) {
    auto* challenge = challengeOf(ctx, "challengeid");
    if (challenge == nullptr) return refusal("challengeid", "UNKNOWN");
    // With exceptions off, text that is not JSON gives a discarded value. It is neither list nor
    // object, so deckNames turns it down and the refusal below follows.
    const auto parsed = nlohmann::json::parse(ctx.request().attributes.getString("cardnames").value_or(""), nullptr,
                                              false);
    constexpr std::size_t largestDeck = 64;
    const auto names = deckNames(parsed);
    // The limit counts the names of both roles together: 64 are accepted, 65 refused. Names are
    // not checked against the known cards here.
    if (!names || names->size() > largestDeck) {
        logging::warn("embedded backend: a deck for a challenge is not a list of card names");
        return refusal("cardnames", "INVALID");
    }
    // The deck counts for hands not dealt yet; a hand already dealt stays.
    objectAt(*challenge, "decks")[*ctx.playerId()] = *names;
    // Comes after the deck is stored, so a hand dealt by this very call can already use it.
    const auto hand = firstHand(*challenge, *ctx.playerId());
    // Before the jobs are decided the deck is kept and the answer succeeds with empty lists,
    // unlike GetHandCards, which refuses at that point.
    if (!hand) return succeeded({{"handCards", nlohmann::json::array()}, {"nextCard", nlohmann::json::array()}});
    return succeeded({{"handCards", hand->handCards}, {"nextCard", hand->nextCards}});
}

// Only checks that the caller has a seat in the challenge and changes nothing. The attribute is
// spelled "challengeId" here and "challengeid" in the other events.
nlohmann::json Matchmaker::selectOpponentToss(EventContext& ctx) {
    if (challengeOf(ctx, "challengeId") == nullptr) return refusal("challengeId", "UNKNOWN");
    return succeeded();
}

}  // namespace

void registerMatchmakingHandlers(LocalBackend& backend, MatchmakingRules rules) {
    // All the handlers share this one matchmaker, and with it one waiting list and one random
    // source. It keeps a reference to `backend`, which must outlive it.
    auto matchmaker = std::make_shared<Matchmaker>(backend, rules);
    using Operation = nlohmann::json (Matchmaker::*)(EventContext&);
    // The array size has to match the list: a shorter list would leave entries with a null key and
    // a null operation to be registered.
    const std::array<std::pair<const char*, Operation>, 7> events{{
        {"StartMultiplayerMatch", &Matchmaker::startMatch},
        {"TossChooseSide", &Matchmaker::tossChoose},
        {"SelectJob", &Matchmaker::selectJob},
        {"GetJob", &Matchmaker::getJob},
        {"GetHandCards", &Matchmaker::getHandCards},
        {"SetDeck", &Matchmaker::setDeck},
        {"SelectOpponentToss", &Matchmaker::selectOpponentToss},
    }};
    for (const auto& [key, operation] : events) {
        // Each handler holds its own shared pointer, which keeps the matchmaker alive after this
        // function returns.
        backend.registerEvent(key, [matchmaker, operation](EventContext& ctx) { return ((*matchmaker).*operation)(ctx); });
    }
}

}  // namespace localbackend
