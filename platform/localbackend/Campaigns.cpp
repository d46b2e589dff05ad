/*
 * Serves a static table of chase campaigns merged with one player's saved flags, and moves coins
 * and cards as matches are unlocked and won. A match id is built from campaign id and position,
 * and findMatch turns it back into a table entry, so listing, unlocking, the play check, the
 * target and settling share one key. Control runs from unlock, which charges and sets "unlocked",
 * through campaignMatchRefusal and campaignTarget, which say whether and for what target it may be
 * played, to settleCampaignMatch, which sets "completed" and so opens the next match. The shared
 * state is the player record, edited through a pointer.
 */
#include "localbackend/Campaigns.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "localbackend/CardCatalogue.h"
#include "localbackend/DailyBonus.h"
#include "localbackend/JsonFields.h"
#include "localbackend/LocalBackend.h"
#include "log/Log.h"

namespace localbackend {

namespace {

using nlohmann::json;

constexpr std::int64_t kDay = 86400;
constexpr const char* kPlayerSide = "Stumpwell XI";
constexpr int kMatches = 5;
// Indexed by a match's position and the same for each campaign, as are the rewards below: position
// 0 costs 20 and pays 60, position 4 costs 100 and pays 250.
constexpr std::array<int, kMatches> kPrices{20, 40, 60, 80, 100};
constexpr std::array<int, kMatches> kRewardCoins{60, 90, 120, 160, 250};

struct CampaignDefinition {
    const char* id;
    const char* starName;
    const char* description;
    int type;                  // 0 running, 1 to come
    std::int64_t windowDays;   // a running campaign ends at the end of its window
    std::array<const char*, kMatches> opponents;
    std::array<int, kMatches> runsScored;  // the opponents' innings; the target is one more
};

// The table is a function static, so pointers to its entries, as MatchRef holds them, stay valid
// until the program ends. Saved progress is keyed by ids derived from campaign id and position;
// renaming a campaign or reordering its matches detaches or misassigns what players have won.
const std::array<CampaignDefinition, 3>& catalogue() {
    static const std::array<CampaignDefinition, 3> campaigns{{
        {"campaign-ashwood", "Ravi Ashwood", "Chase down five rising sides with the opener who never blinks", 0, 14,
         {"Riverside Rovers", "Harbour Hawks", "Quarry Lane", "Northgate Knights", "Old Mill United"},
         {5, 11, 16, 21, 25}},
        {"campaign-calloway", "Mira Calloway", "The captain's road: five finals, each harder than the last", 0, 28,
         {"Saltmarsh", "Kestrel Park", "Ironbridge", "Westfield Wanderers", "Crown Green"},
         {11, 15, 19, 23, 28}},
        {"campaign-pike", "Jonah Pike", "A spinner's campaign, coming soon", 1, 28,
         {"Fenwick", "Larch Hill", "Moorside", "Castle Rock", "Stonebridge"},
         {10, 14, 18, 22, 26}},
    }};
    return campaigns;
}

// Positions count from 0 but ids from 1: "campaign-ashwood" at index 0 gives
// "campaign-ashwood-m1".
std::string matchIdOf(const CampaignDefinition& c, int index) {
    return std::string(c.id) + "-m" + std::to_string(index + 1);
}

struct MatchRef {
    const CampaignDefinition* campaign = nullptr;
    int index = 0;
};

// Compares against each generated id instead of parsing the text, so "campaign-pike-m6" or
// "campaign-pike-m01" finds nothing and a returned index is always within the per-match arrays.
std::optional<MatchRef> findMatch(const std::string& matchId) {
    for (const auto& c : catalogue()) {
        for (int i = 0; i < kMatches; ++i) {
            if (matchIdOf(c, i) == matchId) return MatchRef{&c, i};
        }
    }
    return std::nullopt;
}

// The card of a last match's reward: the first batting card no new player owns.
const CatalogueCard* rewardCard() {
    // Follows the catalogue rather than naming a card. The starters take the first six batting
    // cards, "bat_block" to "bat_sweep", so the reward is now "bat_loft" at level 4; reordering
    // the catalogue changes it.
    const auto starters = starterCardNames();
    for (const auto& card : cardCatalogue()) {
        if (card.role != CardRole::Batting) continue;
        if (std::find(starters.begin(), starters.end(), card.name) == starters.end()) return &card;
    }
    // Reached when new players own every batting card; both callers then give coins alone.
    return nullptr;
}

json rewardsOf(int index) {
    const int coins = kRewardCoins[static_cast<std::size_t>(index)];
    json list = json::array();
    list.push_back({{"type", "reward"},
                    {"rewardType", "Coins"},
                    {"description", std::to_string(coins) + " coins"},
                    {"value", json::array({{{"name", std::to_string(coins)}, {"Level", 0}, {"type", ""}, {"levelName", ""}}})}});
    // Must use the same condition and the same rewardCard() as settleCampaignMatch, or the list
    // would promise something other than what is paid.
    if (index == kMatches - 1) {
        if (const CatalogueCard* card = rewardCard()) {
            list.push_back({{"type", "reward"},
                            {"rewardType", "Cards"},
                            {"description", card->displayName},
                            {"value", json::array({{{"name", card->name},
                                                    {"Level", card->level},
                                                    {"type", "batting"},
                                                    {"levelName", levelName(card->level)}}})}});
        }
    }
    return list;
}

json* playerRecord(LocalBackend& backend, const std::string& playerId) {
    json* record = backend.row("players", playerId);
    // A row that is not an object counts as no record, so callers can index the result by key.
    return record != nullptr && record->is_object() ? record : nullptr;
}

// Reads without creating anything: a match never touched gives an empty object, in which neither
// flag is set. The result is a copy, so changes to it are not saved; progressAt is the way to
// write.
json progressOf(const json& record, const std::string& matchId) {
    const json* all = findObject(record, "campaigns");
    const json* mine = all != nullptr ? findObject(*all, matchId) : nullptr;
    return mine != nullptr ? *mine : json::object();
}

json& progressAt(json& record, const std::string& matchId) { return objectAt(objectAt(record, "campaigns"), matchId.c_str()); }

// Windows are counted from the epoch, not from a player's first visit, so all players see the same
// end. With 14 days, or 1209600 seconds, a clock at 1209700 is 100 seconds into the second window
// and 1209500 remain. Exactly on a boundary the full window is left, never 0.
std::int64_t timeLeftOf(LocalBackend& backend, const CampaignDefinition& c) {
    const std::int64_t window = c.windowDays * kDay;
    const std::int64_t now = backendEpochSeconds(backend);
    // The remainder takes the sign of the clock in C++, so adding the window and reducing again
    // keeps the result from 0 to window - 1 even for a negative clock: -1 becomes window - 1,
    // leaving one second.
    const std::int64_t intoWindow = ((now % window) + window) % window;
    // One still to come ends a window after the next one starts.
    return window - intoWindow + (c.type == 1 ? window : 0);
}

// Builds everything afresh from the table and the record; nothing is stored, so the finished count
// cannot drift from the "completed" flags it is summed from.
json campaignDocument(LocalBackend& backend, const CampaignDefinition& c, const json& record) {
    json matches = json::array();
    int finished = 0;
    for (int i = 0; i < kMatches; ++i) {
        const std::string id = matchIdOf(c, i);
        const json progress = progressOf(record, id);
        const bool completed = flagField(progress, "completed");
        finished += completed ? 1 : 0;
        const int scored = c.runsScored[static_cast<std::size_t>(i)];
        const int price = kPrices[static_cast<std::size_t>(i)];
        const std::string opponent = c.opponents[static_cast<std::size_t>(i)];
        // The target is one run above the opponents' score: 5 in the first Ashwood match gives
        // "runsToScore" 6. campaignTarget does the same sum separately, so the two must change
        // together.
        matches.push_back(
            {{"matchesId", id},
             {"unlocked", flagField(progress, "unlocked")},
             {"completed", completed},
             {"created", 0},
             {"description", opponent + " made " + std::to_string(scored) + " in their over. Unlock for " +
                                 std::to_string(price) + " coins."},
             {"winningDescription", "You chased down " + opponent + "'s " + std::to_string(scored) + "!"},
             {"lossingDescription", opponent + " held on. Try the chase again."},
             {"target",
              {{"teamName", kPlayerSide}, {"runsToScore", scored + 1}, {"overs", 1},
               {"description", "Score " + std::to_string(scored + 1) + " runs to win"}}},
             {"matchScoreCard", {{"teamName", opponent}, {"runsScored", scored}, {"overs", 1.0}}},
             {"rewards", {{"rewardsArray", rewardsOf(i)}}}});
    }
    return {{"campaignId", c.id},
            {"starName", c.starName},
            {"starDescription", c.description},
            {"timeLeft", timeLeftOf(backend, c)},
            {"type", c.type},
            {"isUnlocked", c.type == 0},
            {"finishedMatches", finished},
            {"status", c.type == 0 ? "ongoing" : "upcoming"},
            {"matchesType", "chase"},
            {"startLevel", 1},
            {"created", 0},
            {"matches", std::move(matches)}};
}

// Like unlock, dereferences the player id without a test and relies on being registered with
// Access::SignedIn.
json list(EventContext& context) {
    const json* record = playerRecord(context.backend(), *context.playerId());
    if (record == nullptr) return answer::error({{"player", "UNKNOWN"}});
    json campaigns = json::array();
    for (const auto& c : catalogue()) campaigns.push_back(campaignDocument(context.backend(), c, *record));
    return answer::script({{"campaigns", std::move(campaigns)}});
}

// A broken rule is told to the player in an ordinary script answer, while an unknown player gets
// answer::error.
json failure(const std::string& message) { return answer::script({{"Response", "failure"}, {"Message", message}}); }

// Runs all its checks before the first write, so a refused request leaves coins and progress as
// they were.
json unlock(EventContext& context) {
    json* record = playerRecord(context.backend(), *context.playerId());
    if (record == nullptr) return answer::error({{"player", "UNKNOWN"}});
    const auto& attributes = context.request().attributes;
    const std::string matchId = attributes.getString("matchId").value_or("");
    const auto match = findMatch(matchId);
    // The campaign id must agree with the one the match id belongs to; a valid match id sent with
    // another campaign is refused.
    if (!match || attributes.getString("campaignId").value_or("") != match->campaign->id) {
        return failure("There is no such campaign match");
    }
    if (match->campaign->type != 0) return failure("This campaign has not started yet");
    // Comes before the price is looked at, so a repeated request succeeds without charging a
    // second time.
    if (flagField(progressOf(*record, matchId), "unlocked")) {
        return answer::script({{"Response", "success"}, {"Message", "Already unlocked"}});
    }
    // Only the direct predecessor is checked: "-m3" needs "-m2" completed, which in turn needed
    // "-m1" when it was unlocked. Index 0 has no predecessor and skips the test.
    if (match->index > 0 &&
        !flagField(progressOf(*record, matchIdOf(*match->campaign, match->index - 1)), "completed")) {
        return failure("Win the match before this one first");
    }
    const int price = kPrices[static_cast<std::size_t>(match->index)];
    const int coins = intField(*record, "coins");
    // Holding exactly the price is enough: 20 coins buy the first match and leave 0, so the
    // balance cannot go negative here.
    if (coins < price) return failure("You need " + std::to_string(price) + " coins to unlock this match");
    (*record)["coins"] = coins - price;
    progressAt(*record, matchId)["unlocked"] = true;
    return answer::script({{"Response", "success"}, {"Message", "Unlocked for " + std::to_string(price) + " coins"}});
}

}  // namespace

// Does not test the match before this one, because unlock sets "unlocked" only after that test.
// The first reason that applies is returned, and an empty result means the match may be played.
std::optional<std::string> campaignMatchRefusal(LocalBackend& backend, const std::string& playerId,
                                                const std::string& matchId) {
    const auto match = findMatch(matchId);
    if (!match) return "There is no such campaign match";
    if (match->campaign->type != 0) return "This campaign has not started yet";
    const json* record = playerRecord(backend, playerId);
    if (record == nullptr) return "No player record";
    const json progress = progressOf(*record, matchId);
    if (!flagField(progress, "unlocked")) return "Unlock this match first";
    if (flagField(progress, "completed")) return "You have won this match already";
    return std::nullopt;
}

// Looks only at the table, so it also answers for a campaign still to come; whether the match may
// be played is for campaignMatchRefusal to say.
std::optional<int> campaignTarget(const std::string& matchId) {
    const auto match = findMatch(matchId);
    if (!match) return std::nullopt;
    return match->campaign->runsScored[static_cast<std::size_t>(match->index)] + 1;
}

int settleCampaignMatch(LocalBackend& backend, const nlohmann::json& challenge, const std::string& playerId, bool won) {
    // A loss, or a match of another type, ends here with the record untouched, so a lost match
    // stays unlocked and can be tried again.
    if (textField(challenge, "matchType") != "campaign_match" || !won) return 0;
    const std::string matchId = textField(challenge, "tournamentId");
    const auto match = findMatch(matchId);
    json* record = playerRecord(backend, playerId);
    if (!match || record == nullptr) {
        logging::warn("embedded backend: a won campaign match names no campaign match or player; nothing paid");
        return 0;
    }
    // Taken only after the match is known, since this is the writing access and an unknown id must
    // not get an entry in the record.
    json& progress = progressAt(*record, matchId);
    // Paid once: a match already won pays nothing again.
    if (flagField(progress, "completed")) return 0;
    // Set along with "completed" so that a won match also reads as unlocked, whatever the record
    // held before.
    progress["unlocked"] = true;
    progress["completed"] = true;
    const int coins = kRewardCoins[static_cast<std::size_t>(match->index)];
    (*record)["coins"] = intField(*record, "coins") + coins;
    if (match->index == kMatches - 1) {
        if (const CatalogueCard* card = rewardCard()) {
            json& cards = arrayAt(*record, "cards");
            bool owned = false;
            // Ownership goes by name alone, so a copy the player has at another level counts and
            // is neither doubled nor changed.
            for (const auto& entry : cards) owned = owned || textField(entry, "name") == card->name;
            if (!owned) cards.push_back({{"name", card->name}, {"level", card->level}});
        }
    }
    // Coins only; a card given with the last match does not show in the result.
    return coins;
}

void registerCampaignHandlers(LocalBackend& backend) {
    backend.registerEvent("CampaignsList", list, Access::SignedIn);
    backend.registerEvent("CampaignMatchUnlock", unlock, Access::SignedIn);
}

}  // namespace localbackend
