/*
 * Runs the backend's tournaments on one JSON table, "tournaments", whose records hold a schedule,
 * a fee, the entrants and the standings. Handlers registered at the end of the file let signed-in
 * players list, join, create and claim, and let a creator remove players. A finished match reaches
 * the same records through a separate function that adds to one seat's standings; leaderboards and
 * place rewards are worked out from those standings on request. A tournament's phase is not
 * stored: it follows from comparing its four times with the clock. Entry fees and rewards change
 * the balances in the "players" rows directly.
 */
#include "localbackend/Tournaments.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <ctime>
#include <random>
#include <vector>

#include "localbackend/DailyMissions.h"
#include "localbackend/EventContext.h"
#include "localbackend/JsonFields.h"
#include "localbackend/LocalBackend.h"
#include "log/Log.h"

namespace localbackend {
namespace {

using nlohmann::json;

constexpr double kHour = 3600.0;
constexpr double kDay = 24 * kHour;
constexpr const char* kWelcomeCup = "welcome-cup";

// Seconds since the Unix epoch, the same scale parseUtc returns, so the two can be compared
// directly.
double systemSeconds() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::string lower(std::string value) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char holding a non-ASCII byte can have.
    std::transform(value.begin(), value.end(), value.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return value;
}

// A missing or non-numeric time reads as 0, long before any real clock value. A record without
// "end" therefore counts as finished, and one without "registrationStart" as already open.
double timeField(const json& record, const char* key) {
    const auto it = record.find(key);
    return it != record.end() && it->is_number() ? it->get<double>() : 0.0;
}

// Decides by "typeOfTournament", not by "type", which holds "official" or "player". Both removal
// rights and the "metaData" in the listing depend on it.
bool userCreated(const json& t) {
    const std::string kind = textField(t, "typeOfTournament");
    return kind == "userCreatedPrivate" || kind == "userCreatedPublic";
}

// Builds a complete record with empty entrants and standings. The four times are offsets added to
// `now`; a caller that already has absolute times passes 0 for `now`, as create() does. No place
// rewards are set here, so a tournament that pays by place must fill in "placeRewards" afterwards.
json regular(const std::string& name, const std::string& kind, double now, double regStart, double regEnd,
             double start, double end, int fee, int maxPlayers, json rewards) {
    // The double braces matter: nlohmann::json turns a list of pairs that each begin with a string
    // into an object, and a plain list of strings, such as "rulesList", into an array.
    return {{"name", name},
            {"description", name + " of the week"},
            {"type", "official"},
            {"typeOfTournament", kind},
            {"eliminationType", "League"},
            {"level", "All"},
            {"occurance", "Weekly"},
            {"registrationStart", now + regStart},
            {"registrationEnd", now + regEnd},
            {"start", now + start},
            {"end", now + end},
            {"fee", {{"type", "Coins"}, {"value", fee}}},
            {"maxPlayers", maxPlayers},
            {"cardsRestriction", false},
            {"rulesList", {"Play one over a match against the other entrants.", "A win counts 2 points, a draw 1.",
                           "Ties are split by runs scored."}},
            {"rewardValuesList", {{"type", "Coins"}, {"values", rewards}}},
            {"placeRewards", json::array()},
            {"entrants", json::object()},
            {"standings", json::object()}};
}

// The regular schedule, times relative to `now`.
json seedSchedule(double now, int welcomeReward) {
    json all = json::object();
    // Registration opened an hour ago and play began 600 seconds ago, so this cup can be joined
    // and is running at once: registration lasts two more days and the cup three.
    all["weekend-cup"] = regular("Weekend Cup", "Regular", now, -kHour, 2 * kDay, -600, 3 * kDay, 50, 64,
                                 {"1st: 500 coins", "2nd: 250 coins", "3rd: 100 coins"});
    // These numbers are what claimValue() pays, by index from the first place. The reward texts
    // passed to regular() are only shown, so the two must be changed together.
    all["weekend-cup"]["placeRewards"] = {500, 250, 100};
    json league = regular("Club League", "Public", now, -kHour, kDay, -600, 2 * kDay, 100, 32,
                          {"1st: 1000 coins", "2nd: 400 coins"});
    league["cardsRestriction"] = true;
    league["joiningMessage"] = "Only cards up to the Club level play in this league.";
    league["cardLevel"] = "Club";
    league["maximumCardLevel"] = 3;
    league["maximumCardsLevel"] = "Club";
    league["placeRewards"] = {1000, 400};
    all["club-league"] = league;
    // Registration opens two hours after seeding, so until then the listing gives this one state 4
    // and join() refuses it.
    all["monsoon-masters"] = regular("Monsoon Masters", "Regular", now, 2 * kHour, kDay, 2 * kDay, 4 * kDay, 0, 128,
                                     {"1st: 300 coins"});
    all["monsoon-masters"]["placeRewards"] = {300};
    // Registration closed a day ago while play goes on for another day. A player who is not an
    // entrant gets state 0 here, since no other phase fits.
    all["city-derby"] = regular("City Derby", "Regular", now, -2 * kDay, -kDay, -kDay, kDay, 25, 16,
                                {"1st: 200 coins"});
    all["city-derby"]["placeRewards"] = {200};
    // Already over when seeded: it ended an hour earlier, so its reward can be claimed at once.
    // Its registration is closed as well, which is why entrants are added by enterWelcomeCup() and
    // not by join().
    json welcome = regular("Welcome Cup", "Regular", now, -3 * kDay, -2 * kDay, -2 * kDay, -kHour, 0, 1000000,
                           {"Every entrant: " + std::to_string(welcomeReward) + " coins"});
    welcome["welcome"] = true;
    // A positive value makes claimValue() pay this amount whatever the standings say, so no match
    // has to be played for it.
    welcome["participationReward"] = welcomeReward;
    all[kWelcomeCup] = welcome;
    return all;
}

// One instance serves all the tournament events. Its own state is just the rules and the random
// generator; everything about the tournaments lives in the backend's table, fetched anew through
// section() in each handler that needs it.
class Tournaments {
public:
    explicit Tournaments(TournamentRules rules) : rules_(std::move(rules)) {
        // Every time read in this class goes through rules_.clock, so it has to be callable before
        // the first handler runs.
        if (!rules_.clock) rules_.clock = systemSeconds;
    }

    json list(EventContext& ctx) {
        json& all = section(ctx);
        // playerId() is dereferenced without a check here and in other handlers. That relies on
        // their registration with Access::SignedIn; a looser access level would need a check
        // first.
        const std::string me = *ctx.playerId();
        // Must come before the records are described, so that a player's very first listing
        // already shows the welcome cup as joined and claimable.
        enterWelcomeCup(all, ctx);
        const double now = rules_.clock();
        json out = json::array();
        for (auto& [tid, t] : all.items()) {
            if (t.is_object()) out.push_back(describe(ctx, tid, t, me, now));
        }
        return answer::script({{"tournaments", out}});
    }

    // Checks everything first and writes last: a refused join leaves both the balance and the
    // entrants as they were. Its refusals wrap the message in an array, while claim(), create()
    // and remove() send a plain string.
    json join(EventContext& ctx) {
        const auto& attributes = ctx.request().attributes;
        const std::string tid = attributes.getString("tid").value_or("");
        const std::string password = attributes.getString("password").value_or("");
        json& all = section(ctx);
        const auto refuse = [](const std::string& message) {
            return answer::script({{"Response", "failure"}, {"Message", json::array({message})}});
        };
        if (!all.contains(tid) || !all[tid].is_object()) return refuse("This tournament does not exist.");
        json& t = all[tid];
        const double now = rules_.clock();
        json& entrants = objectAt(t, "entrants");
        const std::string me = *ctx.playerId();
        if (entrants.contains(me)) return refuse("You have already joined this tournament.");
        // The end is tested before the registration window so that a finished tournament is
        // reported as finished, not merely as closed. Start times are inclusive and end times
        // exclusive: at exactly "registrationEnd" a player is already too late.
        if (now >= timeField(t, "end")) return refuse("This tournament has finished.");
        if (now < timeField(t, "registrationStart")) return refuse("Registration has not opened yet.");
        if (now >= timeField(t, "registrationEnd")) return refuse("Registration has closed.");
        if (static_cast<int>(entrants.size()) >= intField(t, "maxPlayers")) return refuse("This tournament is full.");
        if (!textField(t, "password").empty() && password != textField(t, "password")) {
            return refuse("The password is wrong.");
        }
        json* record = playerRecord(ctx, me);
        if (record == nullptr) return refuse("No player record.");
        const json& fee = t["fee"];
        // Clamped at zero because the amount is subtracted from the balance: a negative fee would
        // otherwise pay the player for joining.
        const int amount = std::max(0, intField(fee, "value"));
        const char* balance = textField(fee, "type") == "CrickCoins" ? "playerCrickCoins" : "coins";
        if (intField(*record, balance) < amount) return refuse("You do not have enough coins for the entry fee.");
        (*record)[balance] = intField(*record, balance) - amount;
        // "paid" keeps the amount really taken, which is what remove() gives back. "claimed"
        // starts false and is the only guard against a reward being paid twice.
        entrants[me] = {{"joined", now}, {"claimed", false}, {"paid", amount}};
        // The balances are read back from the record after the fee was taken, so the client can
        // show the new values. "gold" carries the "coins" field.
        return answer::script({{"Response", "success"},
                               {"Message", json::array({"You have joined " + textField(t, "name") + "."})},
                               {"HUD", {{"XP", intField(*record, "xp")}, {"honor", intField(*record, "honor")},
                                        {"gold", intField(*record, "coins")},
                                        {"playerCrickCoins", intField(*record, "playerCrickCoins")}}}});
    }

    // Pays a place or participation reward once. The player must be an entrant, the end must have
    // passed and "claimed" must still be false; standings alone are not enough.
    json claim(EventContext& ctx) {
        const std::string tid = ctx.request().attributes.getString("Tournament_Id").value_or("");
        json& all = section(ctx);
        const auto refuse = [](const std::string& message) {
            return answer::script({{"Response", "failure"}, {"Message", message}});
        };
        if (!all.contains(tid) || !all[tid].is_object()) return refuse("This tournament does not exist.");
        json& t = all[tid];
        const std::string me = *ctx.playerId();
        json& entrants = objectAt(t, "entrants");
        if (!entrants.contains(me) || !entrants[me].is_object()) return refuse("You did not play this tournament.");
        if (rules_.clock() < timeField(t, "end")) return refuse("The tournament has not finished yet.");
        if (flagField(entrants[me], "claimed")) return refuse("You have already claimed this reward.");
        const int value = claimValue(t, me);
        if (value < 1) return refuse("There is no reward for your place.");
        // Looked up before anything is marked, so a player without a record is refused with
        // "claimed" still false.
        json* record = playerRecord(ctx, me);
        if (record == nullptr) return refuse("No player record.");
        (*record)["coins"] = intField(*record, "coins") + value;
        // Set in the same handler that adds the coins. Dropping either write would allow repeated
        // payment or lose the reward.
        entrants[me]["claimed"] = true;
        return answer::script(
            {{"Response", "success"}, {"Message", "You received " + std::to_string(value) + " coins."}});
    }

    json leaderboard(EventContext& ctx) {
        const auto& attributes = ctx.request().attributes;
        const std::string tid = attributes.getString("tournamentId").value_or("");
        // Only "bestbatsmen" and "bestbowler" have tables of their own in ranked(); any other
        // value, this default included, gives the overall table.
        const std::string type = attributes.getString("type").value_or("Overall");
        json& all = section(ctx);
        if (!all.contains(tid) || !all[tid].is_object()) return refusal("tournamentId", "UNKNOWN");
        json rows = json::array();
        for (const auto& entry : ranked(ctx, all[tid], type)) rows.push_back(entry);
        return answer::script({{"leaderboard", rows}});
    }

    // The names offered here are the ones create() accepts for "rewardType" and "type", so a new
    // choice has to be added in both places.
    json createOptions(EventContext&) {
        return answer::script(
            {{"tournamentRewards",
              {{{"name", "top5"}, {"description", "The first five share the pool"}},
               {{"name", "top50"}, {"description", "The better half shares the pool"}}}},
             {"tournamentTypes", {"userCreatedPrivate", "userCreatedPublic"}}});
    }

    json create(EventContext& ctx) {
        const auto refuse = [](const std::string& message) {
            return answer::script({{"Response", "failure"}, {"Message", message}});
        };
        // The attribute is JSON text which itself holds an object under the same name, hence the
        // two steps. With exceptions turned off, bad text parses to a discarded value, which is
        // not an object and so ends in the refusal below.
        const json outer = json::parse(ctx.request().attributes.getString("tournamentDetails").value_or(""), nullptr,
                                       false);
        const json* details = outer.is_object() ? findObject(outer, "tournamentDetails") : nullptr;
        if (details == nullptr) return refuse("The tournament details cannot be read.");
        const std::string name = textField(*details, "name");
        const std::string kind = textField(*details, "type");
        const std::string password = textField(*details, "password");
        const int maxPlayers = intField(*details, "maximumPlayers");
        const int fee = intField(*details, "fee");
        const std::string reward = textField(*details, "rewardType");
        // Both times are optional, and empty when the text does not have the expected form; they
        // are dereferenced only after the validity check has passed.
        const auto start = parseUtc(textField(*details, "startTime"));
        const auto end = parseUtc(textField(*details, "endTime"));
        const double now = rules_.clock();
        if (name.empty() || name.size() > 40) return refuse("The name must have 1 to 40 characters.");
        if (kind != "userCreatedPrivate" && kind != "userCreatedPublic") return refuse("Unknown tournament type.");
        if (kind == "userCreatedPrivate" && password.empty()) return refuse("A private tournament needs a password.");
        if (maxPlayers < 2 || maxPlayers > 100) return refuse("Max. players must be between 2 and 100.");
        if (fee < 0 || fee > 10000) return refuse("The entry fee must be between 0 and 10000.");
        if (reward != "top5" && reward != "top50") return refuse("Unknown reward type.");
        // A few minutes of slack for the time the form stood open.
        if (!start || !end || *start < now - 600 || *end <= *start) return refuse("The times are not valid.");
        json& all = section(ctx);
        const int code = freshCode(all);
        // The "user-" prefix keeps these ids apart from the scheduled ones such as "club-league".
        // freshCode() tests this same key, so the two must build it alike.
        const std::string tid = "user-" + std::to_string(code);
        json* record = playerRecord(ctx, *ctx.playerId());
        // With 0 as the base the times are taken as absolute: registration opens now and stays
        // open until the tournament's end, so players may still join after play has begun.
        json t = regular(name, kind, 0.0, now, *end, *start, *end, fee, maxPlayers,
                         {reward == "top5" ? "The first five share the entry fees" : "The better half shares the entry fees"});
        t["type"] = "player";
        t["eliminationType"] = "League";
        t["tournamentCode"] = code;
        // A password sent with a public tournament is discarded, so join() asks for none and the
        // listing does not mark it as protected.
        t["password"] = kind == "userCreatedPrivate" ? password : "";
        t["rewardType"] = reward;
        t["metaData"] = {{"createdBy", record != nullptr ? textField(*record, "email") : std::string()}};
        // Grants two rights: remove() accepts only this player, and describe() returns the
        // password only to them.
        t["creator"] = *ctx.playerId();
        all[tid] = t;
        if (kind == "userCreatedPrivate") countDailyMissionProgress(ctx.backend(), *ctx.playerId(), "privateTournaments");
        return answer::script({{"Response", "success"},
                               {"Message", "Tournament created"},
                               {"tournamentCode", code},
                               {"password", textField(t, "password")}});
    }

    // Finds the player among the entrants by e-mail or user name, ignoring case, then refunds the
    // fee and deletes both the entry and the standings. The first match ends the search.
    json remove(EventContext& ctx) {
        const auto& attributes = ctx.request().attributes;
        const std::string tid = attributes.getString("tournamentId").value_or("");
        const std::string name = lower(attributes.getString("userName").value_or(""));
        const auto refuse = [](const std::string& message) {
            return answer::script({{"Response", "failure"}, {"Message", message}});
        };
        json& all = section(ctx);
        if (!all.contains(tid) || !all[tid].is_object()) return refuse("This tournament does not exist.");
        json& t = all[tid];
        // The right is checked here, not only by the client that offers the button.
        if (!userCreated(t) || textField(t, "creator") != *ctx.playerId()) {
            return refuse("Only the tournament's creator can remove players.");
        }
        json& entrants = objectAt(t, "entrants");
        for (auto it = entrants.begin(); it != entrants.end(); ++it) {
            // Entrants are stored by player id, so each one's record is needed to compare names.
            // An entrant without a record cannot be matched or refunded and is passed over.
            json* record = playerRecord(ctx, it.key());
            if (record == nullptr) continue;
            if (lower(textField(*record, "email")) != name && lower(textField(*record, "userName")) != name) continue;
            // The entry fee goes back to the removed player.
            const int paid = intField(*it, "paid");
            // The same choice of balance as in join(), so the refund returns to the balance the
            // fee came from.
            const char* balance = textField(t["fee"], "type") == "CrickCoins" ? "playerCrickCoins" : "coins";
            (*record)[balance] = intField(*record, balance) + paid;
            // The standings go first because it.key() is still needed; erasing the entry
            // invalidates the iterator, and the loop is left right after. Without this the removed
            // player would keep a place in the ranking.
            objectAt(t, "standings").erase(it.key());
            entrants.erase(it);
            return answer::script({{"Response", "success"}, {"Message", "The player was removed"}});
        }
        return refuse("No such player in this tournament.");
    }

private:
    json& section(EventContext& ctx) {
        json& all = ctx.backend().table("tournaments");
        // Seeds the schedule when the table is empty, whichever handler comes first. The times are
        // fixed relative to that moment and do not move later: once the table holds anything, it
        // is returned as it is.
        if (!all.is_object() || all.empty()) all = seedSchedule(rules_.clock(), rules_.welcomeReward);
        return all;
    }

    static json* playerRecord(EventContext& ctx, const std::string& id) {
        json* record = ctx.backend().row("players", id);
        return record != nullptr && record->is_object() ? record : nullptr;
    }

    // Adds the player directly, without join()'s checks on the registration window or the fee. An
    // existing entry is left untouched, because overwriting it would reset "claimed" and let the
    // reward be taken again.
    void enterWelcomeCup(json& all, EventContext& ctx) {
        if (!all.contains(kWelcomeCup) || !all[kWelcomeCup].is_object()) return;
        json& entrants = objectAt(all[kWelcomeCup], "entrants");
        const std::string me = *ctx.playerId();
        if (!entrants.contains(me)) entrants[me] = {{"joined", rules_.clock()}, {"claimed", false}, {"paid", 0}};
    }

    // The coins the entrant's place is worth once the tournament ended.
    static int claimValue(const json& t, const std::string& playerId) {
        // Does not look at the entrants, so callers must make sure that the player is one; claim()
        // and describe() both do.
        if (const int reward = intField(t, "participationReward"); reward > 0) return reward;
        const auto places = t.find("placeRewards");
        if (places == t.end() || !places->is_array()) return 0;
        const auto order = overallOrder(t);
        const auto it = std::find(order.begin(), order.end(), playerId);
        if (it == order.end()) return 0;
        const auto place = static_cast<std::size_t>(it - order.begin());
        // The index counts from 0: with rewards 500, 250 and 100, second place is index 1 and gets
        // 250, while fourth is index 3, past the end, and gets 0.
        return place < places->size() && (*places)[place].is_number_integer() ? (*places)[place].get<int>() : 0;
    }

    // Two points for a win and one for a draw: 2 wins and 1 draw make 5. Losses count nothing.
    static int points(const json& s) { return 2 * intField(s, "wins") + intField(s, "draws"); }

    // Entrants with standings, best first: points, then runs.
    static std::vector<std::string> overallOrder(const json& t) {
        std::vector<std::string> ids;
        const json* standings = findObject(t, "standings");
        if (standings == nullptr) return ids;
        // Players without a completed match are left out, so they take no place and cannot push
        // others down to a lower reward.
        for (const auto& [id, s] : standings->items()) {
            if (s.is_object() && intField(s, "totalMatches") > 0) ids.push_back(id);
        }
        // The sort is stable, so players equal in points and runs keep the order in which the
        // standings are iterated. This comparison and the overall sort key in ranked() must agree,
        // or the shown rank and the paid place would differ.
        std::stable_sort(ids.begin(), ids.end(), [&](const std::string& a, const std::string& b) {
            const json& x = (*standings)[a];
            const json& y = (*standings)[b];
            if (points(x) != points(y)) return points(x) > points(y);
            return intField(x, "runs") > intField(y, "runs");
        });
        return ids;
    }

    // Builds one row per player with at least one match, with columns that depend on `type`, then
    // sorts and numbers them. The standings are read only; players' names come from their records.
    std::vector<json> ranked(EventContext& ctx, const json& t, const std::string& type) {
        std::vector<json> rows;
        const json* standings = findObject(t, "standings");
        if (standings == nullptr) return rows;
        for (const auto& [id, s] : standings->items()) {
            if (!s.is_object() || intField(s, "totalMatches") < 1) continue;
            json row{{"playerName", textField(s, "name")}, {"userEmail", ""}, {"icon", "default"},
                     {"totalMatches", intField(s, "totalMatches")}};
            // The current record wins over the name saved with the standings, so a renamed player
            // shows correctly. The saved name remains as the fallback when there is no record.
            if (json* record = playerRecord(ctx, id)) {
                row["playerName"] = textField(*record, "userName");
                row["userEmail"] = textField(*record, "email");
                row["icon"] = textField(*record, "icon").empty() ? std::string("default") : textField(*record, "icon");
            }
            const int balls = intField(s, "ballsFaced");
            const int bowled = intField(s, "ballsBowled");
            if (type == "bestbatsmen") {
                // For example, 30 runs from 20 balls give a strike rate of 150. The test for zero
                // balls avoids a division by zero for players who never batted.
                row.update({{"runs", intField(s, "runs")}, {"ballsFaced", balls}, {"notOuts", intField(s, "notOuts")},
                            {"strikeRate", balls > 0 ? 100.0 * intField(s, "runs") / balls : 0.0}});
            } else if (type == "bestbowler") {
                char economy[16];
                // Runs given per six balls, sent as text with two decimals: 9 runs from 12 balls
                // become "4.50".
                std::snprintf(economy, sizeof economy, "%.2f",
                              bowled > 0 ? 6.0 * intField(s, "runsGiven") / bowled : 0.0);
                row.update({{"wicketsTaken", intField(s, "wicketsTaken")}, {"ballsBowled", bowled},
                            {"runsGiven", intField(s, "runsGiven")}, {"economy", economy}});
            } else {
                const int against = intField(s, "runsAgainst");
                // Runs scored per six balls faced minus runs conceded per six balls bowled: 12
                // from 6 against 9 from 6 gives 3.0. A side with no balls divides by 1 instead of
                // 0, and with no balls on either side the value is 0.
                row.update({{"wins", intField(s, "wins")}, {"losses", intField(s, "losses")},
                            {"draws", intField(s, "draws")},
                            {"NR", balls + bowled > 0 ? 6.0 * intField(s, "runs") / std::max(balls, 1) -
                                                            6.0 * against / std::max(bowled, 1)
                                                      : 0.0}});
            }
            // Packs points and runs into one number: 5 points and 40 runs give 500040, ahead of 5
            // points and 30 runs at 500030. Points decide first as long as a player's runs stay
            // below 100000.
            row["sortKey"] = type == "bestbatsmen"  ? intField(s, "runs")
                             : type == "bestbowler" ? intField(s, "wicketsTaken")
                                                    : points(s) * 100000 + intField(s, "runs");  // ties: runs
            rows.push_back(std::move(row));
        }
        std::stable_sort(rows.begin(), rows.end(),
                         [](const json& a, const json& b) { return a["sortKey"].get<int>() > b["sortKey"].get<int>(); });
        int rank = 1;
        // The sort key is removed before the rows are sent. Ranks are consecutive, so players with
        // equal keys still get different ones.
        for (auto& row : rows) {
            row.erase("sortKey");
            row["rank"] = rank++;
        }
        return rows;
    }

    // Turns a stored record into what one player sees: absolute times become seconds left, and the
    // entry, claim and password fields depend on `me`.
    json describe(EventContext& ctx, const std::string& tid, const json& t, const std::string& me, double now) {
        const double regStart = timeField(t, "registrationStart");
        const double regEnd = timeField(t, "registrationEnd");
        const double start = timeField(t, "start");
        const double end = timeField(t, "end");
        const json* entrants = findObject(t, "entrants");
        const json* entry = entrants != nullptr ? findObject(*entrants, me) : nullptr;
        // State values: 1 joined and running, 2 joined and waiting for the start, 3 open for
        // registration, 4 registration not open yet, 5 ended, 6 ended and claimed, 0 none of
        // these. The end is tested first, so 5 also goes to players who never joined.
        int state = 0;
        int claim = 0;
        if (now >= end) {
            state = entry != nullptr && flagField(*entry, "claimed") ? 6 : 5;
            // The claim amount stays filled in after claiming; "isClaimed" is what tells the two
            // cases apart.
            if (entry != nullptr) claim = claimValue(t, me);
        } else if (entry != nullptr) {
            state = now >= start ? 1 : 2;
        } else if (now < regStart) {
            state = 4;
        } else if (now < regEnd) {
            state = 3;
        }
        // Whole seconds, cut down and never negative: 90.7 seconds ahead gives 90, and a time
        // already past gives 0.
        const auto left = [now](double at) { return static_cast<int>(std::max(0.0, at - now)); };
        json out{{"tid", tid},
                 {"name", textField(t, "name")},
                 {"description", textField(t, "description")},
                 {"type", textField(t, "type")},
                 {"tournamentCode", intField(t, "tournamentCode")},
                 {"level", textField(t, "level")},
                 {"occurance", textField(t, "occurance")},
                 {"eliminationType", textField(t, "eliminationType")},
                 {"minPlayers", entrants != nullptr ? static_cast<int>(entrants->size()) : 0},
                 {"maxPlayers", intField(t, "maxPlayers")},
                 {"value", 0},
                 {"timeLeftForRegistration", left(regEnd)},
                 {"timeLeftForTournamentStart", left(start)},
                 {"timeLeftForTournamentEnd", left(end)},
                 {"timeLeftForRegistrationStart", left(regStart)},
                 {"isPart", entry != nullptr},
                 {"passwordProtected", !textField(t, "password").empty()},
                 {"cardsRestriction", flagField(t, "cardsRestriction")},
                 {"joiningMessage", textField(t, "joiningMessage")},
                 {"cardLevel", textField(t, "cardLevel")},
                 {"maximumCardLevel", intField(t, "maximumCardLevel")},
                 {"maximumCardsLevel", textField(t, "maximumCardsLevel")},
                 {"rulesList", t.value("rulesList", json::array())},
                 {"rewardValuesList", t.value("rewardValuesList", json::object())},
                 {"fee", t.value("fee", json{{"type", "Coins"}, {"value", 0}})},
                 {"canClaim", {{"claimValue", claim}, {"claimType", "Coins"}}},
                 {"isClaimed", state == 6},
                 {"tournamentType", state},
                 {"isComputing", false},
                 {"typeOfTournament", textField(t, "typeOfTournament")},
                 // Only the creator gets the password back, for the invitation text.
                 {"password", textField(t, "creator") == me ? textField(t, "password") : std::string()}};
        if (userCreated(t)) out["metaData"] = t.value("metaData", json{{"createdBy", ""}});
        (void)ctx;
        return out;
    }

    int freshCode(const json& all) {
        std::uniform_int_distribution<int> digits(10000, 99999);
        // Draws five-digit codes until one is free, so a code identifies a single tournament in
        // the table.
        for (;;) {
            const int code = digits(random_);
            if (!all.contains("user-" + std::to_string(code))) return code;
        }
    }

    // "2019-03-02T12:35:00Z" as wall-clock seconds; none when it is not that form.
    static std::optional<double> parseUtc(const std::string& text) {
        std::tm tm{};
        char zone = 0;
        // All seven conversions must succeed and the last character read must be 'Z'. A time with
        // fractions of a second fails, because the dot is read where the 'Z' is expected.
        if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &tm.tm_year, &tm.tm_mon, &tm.tm_mday, &tm.tm_hour,
                        &tm.tm_min, &tm.tm_sec, &zone) != 7 ||
            zone != 'Z') {
            return std::nullopt;
        }
        // std::tm counts years from 1900 and months from 0, so 2019-03 becomes 119 and 2. timegm
        // then reads the fields as UTC, where mktime would apply the machine's time zone.
        tm.tm_year -= 1900;
        tm.tm_mon -= 1;
        return static_cast<double>(timegm(&tm));
    }

    TournamentRules rules_;
    std::mt19937 random_{std::random_device{}()};
};

}  // namespace

// Adds one finished match to the standings of a single seat, so it has to be called once for each
// player whose result should count. Other match types and unknown tournaments are ignored.
void recordTournamentMatch(LocalBackend& backend, const json& challenge, const std::string& seatId,
                           const std::string& seatName, const std::string& result) {
    if (textField(challenge, "matchType") != "skill_match") return;
    const std::string tid = textField(challenge, "tournamentId");
    json* tournament = tid.empty() ? nullptr : backend.row("tournaments", tid);
    if (tournament == nullptr || !tournament->is_object()) return;
    json& s = objectAt(objectAt(*tournament, "standings"), seatId.c_str());
    if (!seatName.empty()) s["name"] = seatName;
    const auto bump = [&s](const char* key, int amount) { s[key] = intField(s, key) + amount; };
    bump("totalMatches", 1);
    // Any result other than "won" or "lost" counts as a draw. This and the match count come before
    // the innings are read, so a match without usable innings still gives its points.
    bump(result == "won" ? "wins" : result == "lost" ? "losses" : "draws", 1);
    const json* match = findObject(challenge, "match");
    // challenge.end() only gives the conditional a value of the right type when there is no match.
    // The null test on the next line runs first, so that iterator is never compared with one from
    // another container.
    const auto innings = match != nullptr ? match->find("innings") : challenge.end();
    if (match == nullptr || innings == match->end() || !innings->is_array()) return;
    for (const auto& one : *innings) {
        // An innings without a ball is skipped entirely; otherwise its batter would be credited
        // with a "notOuts" for not having played.
        if (!one.is_object() || intField(one, "balls") < 1) continue;
        const bool out = flagField(one, "wicket");
        // An innings of 14 from 6 balls ending in a wicket adds 14 runs and 6 balls faced for the
        // batter, and for the bowler 6 balls, 14 runs conceded and one wicket.
        if (textField(one, "batter") == seatId) {
            bump("runs", intField(one, "total"));
            bump("ballsFaced", intField(one, "balls"));
            if (!out) bump("notOuts", 1);
        } else if (textField(one, "bowler") == seatId) {
            bump("ballsBowled", intField(one, "balls"));
            bump("runsGiven", intField(one, "total"));
            bump("runsAgainst", intField(one, "total"));
            if (out) bump("wicketsTaken", 1);
        }
    }
}

// Reads through peek() and a const pointer, so asking changes nothing. An unknown or malformed
// tournament answers false.
bool isTournamentEntrant(LocalBackend& backend, const std::string& playerId, const std::string& tid) {
    const nlohmann::json* tournament = backend.peek("tournaments", tid);
    if (tournament != nullptr && !tournament->is_object()) tournament = nullptr;
    const nlohmann::json* entrants = tournament != nullptr ? findObject(*tournament, "entrants") : nullptr;
    return entrants != nullptr && entrants->contains(playerId);
}

void registerTournamentHandlers(LocalBackend& backend, TournamentRules rules) {
    // Each handler captures its own copy of the shared pointer, which keeps the one instance alive
    // for as long as any of them stays registered.
    auto t = std::make_shared<Tournaments>(std::move(rules));
    backend.registerEvent("ListTournaments", [t](EventContext& c) { return t->list(c); }, Access::SignedIn);
    backend.registerEvent("NewRegisterPlayerForTournament", [t](EventContext& c) { return t->join(c); },
                          Access::SignedIn);
    backend.registerEvent("TournamentLeaderBoard", [t](EventContext& c) { return t->leaderboard(c); },
                          Access::SignedIn);
    backend.registerEvent("ClaimForTournamentReward", [t](EventContext& c) { return t->claim(c); }, Access::SignedIn);
    backend.registerEvent("PlayerCreateTournamentRewards", [t](EventContext& c) { return t->createOptions(c); },
                          Access::SignedIn);
    backend.registerEvent("PlayerCreateTournament", [t](EventContext& c) { return t->create(c); }, Access::SignedIn);
    backend.registerEvent("RemoveUserFromPlayerCreatedTournament", [t](EventContext& c) { return t->remove(c); },
                          Access::SignedIn);
}

}  // namespace localbackend
