/*
 * Turns the player statistics answer into a ProfileData. fromText parses the text and refuses
 * anything but a JSON object; fromJson then walks down record by record and reads each leaf under
 * its wire name. Both are static and keep no state between calls.
 */
#include "profile/ProfileRecords.h"

#include "common/JsonValues.h"
#include "log/Log.h"

namespace com::tarnwickgames::profile::v2 {
namespace {

using nlohmann::json;
using common::json_values::child;
using common::json_values::fraction;
using common::json_values::text;
using common::json_values::whole;

// Both record types hold the same three counts, so one template serves them. The braces fill by
// position, so this order must follow the field order in the structs; a swap would still compile.
template <class Results>
Results results(const json& node) {
    return Results{whole(node, "wins"), whole(node, "losses"), whole(node, "draws")};
}

}  // namespace

ProfileData ProfileData::fromJson(const json& answer) {
    ProfileData data;
    const json& p = child(answer, "profile");
    Profile& profile = data.profile;

    const json& info = child(p, "profileInfo");
    profile.profileInfo = {text(info, "profilePic"), text(info, "playerName"), text(info, "playerLevel"),
                           whole(info, "playerHonorRank")};

    const json& match = child(p, "matchStats");
    profile.matchStats.challenges = results<Challenges>(child(match, "Challenges"));
    profile.matchStats.tournaments = results<Tournaments>(child(match, "Tournaments"));

    const json& bat = child(p, "battingStats");
    const json& bm = child(bat, "matches");
    const json& runs = child(bat, "runs");
    const json& sr = child(bat, "strikeRate");
    const json& avg = child(bat, "battingAvg");
    const json& hs = child(bat, "highScore");
    const json& no = child(bat, "notOuts");
    // Filled by position: the pairs follow the field order of BattingStats, the highest value
    // first in each, then the player's. Swapping two whole-number pairs would compile and show,
    // say, runs as matches.
    profile.battingStats = {{whole(bm, "highestMatchesCount"), whole(bm, "playerTotalMatches")},
                            {whole(runs, "highestRuns"), whole(runs, "playerTotalRuns")},
                            {fraction(sr, "highestSR"), fraction(sr, "playerSR")},
                            {fraction(avg, "highestBattingAvg"), fraction(avg, "playerBattingAvg")},
                            {whole(hs, "highestHighScore"), whole(hs, "playerHighScore")},
                            {whole(no, "highestTotalNotOuts"), whole(no, "playerTotalNotOuts")}};

    const json& bowl = child(p, "bowlingStats");
    const json& wm = child(bowl, "matches");
    const json& wk = child(bowl, "wickets");
    const json& ba = child(bowl, "bowlingAvg");
    const json& ec = child(bowl, "economy");
    profile.bowlingStats = {{whole(wm, "highestMatchesCount"), whole(wm, "playerTotalMatches")},
                            {whole(wk, "highestWickets"), whole(wk, "playerTotalWickets")},
                            {fraction(ba, "highestBowlingAvg"), fraction(ba, "playerBattingAvg")},
                            {fraction(ec, "highestEconomy"), fraction(ec, "playerEconomy")}};

    profile.winningStreak = p.is_object() ? whole(p, "winningStreak") : 0;
    if (p.is_object()) {
        // Only an array engages the optional; an empty array gives an engaged but empty list,
        // which placeLevelSlider treats like an absent one.
        if (const auto it = p.find("playerLevels"); it != p.end() && it->is_array()) {
            std::vector<PlayerLevels> levels;
            // A bad entry still takes its place, because the view pairs entry k with row k of
            // levelTable; dropping one would shift the later levels.
            for (const auto& entry : *it) {
                const json& e = entry;  // a non-object entry reads as defaults
                levels.push_back({text(e, "level"), whole(e, "value"), text(e, "valueType")});
            }
            profile.levels = std::move(levels);
        }
    }
    return data;
}

std::optional<ProfileData> ProfileData::fromText(std::string_view text) {
    // With exceptions switched off, malformed text comes back as a discarded value instead of
    // throwing.
    json answer = json::parse(text, nullptr, false);
    if (answer.is_discarded() || !answer.is_object()) {
        logging::error("player statistics: the answer is not a JSON object; nothing is shown");
        return std::nullopt;
    }
    return fromJson(answer);
}

}  // namespace com::tarnwickgames::profile::v2
