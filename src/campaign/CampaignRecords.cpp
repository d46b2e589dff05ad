/*
 * Turns the backend's JSON answers into plain record values, working from the root down.
 * CampaignList reads its campaigns, each Campaign its matches, each match its rewards, and each
 * reward its values. Every list on that path goes through listOf, so a malformed list or entry is
 * dropped at its own level and the rest of the answer is still read.
 */
#include "campaign/CampaignRecords.h"

#include "common/JsonValues.h"

namespace com::tarnwickgames::campaign::v2 {

using nlohmann::json;
using common::json_values::child;
using common::json_values::flag;
using common::json_values::fraction;
using common::json_values::text;
using common::json_values::whole;
using common::json_values::wholeLong;

namespace {

// The object entries of the list at `key`, each read by `read`; other entries are skipped.
template <class T, class Read>
std::vector<T> listOf(const json& record, const char* key, Read read) {
    // A record that is no object, a missing key and a value that is no array all end as this empty
    // list. Entries keep their order, but a skipped one closes the gap: for an object, a number
    // and an object, out holds two records.
    std::vector<T> out;
    if (!record.is_object()) return out;
    const auto it = record.find(key);
    if (it == record.end() || !it->is_array()) return out;
    for (const json& entry : *it) {
        if (entry.is_object()) out.push_back(read(entry));
    }
    return out;
}

}  // namespace

// The braces fill the members by position, so the order here must follow the declaration: name,
// level, type, levelName.
RewardValues RewardValues::fromJson(const json& entry) {
    // Some backends send the amount as a number.
    return {common::json_values::textOrNumber(entry, "name"), whole(entry, "Level"), text(entry, "type"),
            text(entry, "levelName")};
}

RewardsList RewardsList::fromJson(const json& entry) {
    return {text(entry, "type"), text(entry, "rewardType"), listOf<RewardValues>(entry, "value", RewardValues::fromJson),
            text(entry, "description")};
}

matches matches::fromJson(const json& entry) {
    matches m;
    const json& card = child(entry, "matchScoreCard");
    // Overs are read as a fraction here, but as a whole number in the target below.
    m.matchScoreCard = {text(card, "teamName"), whole(card, "runsScored"), fraction(card, "overs")};
    m.rewards.rewardsList = listOf<RewardsList>(child(entry, "rewards"), "rewardsArray", RewardsList::fromJson);
    const json& target = child(entry, "target");
    m.target = {text(target, "teamName"), whole(target, "runsToScore"), whole(target, "overs"),
                text(target, "description")};
    m.description = text(entry, "description");
    m.created = wholeLong(entry, "created");
    m.unlocked = flag(entry, "unlocked");
    m.completed = flag(entry, "completed");
    m.winningDescription = text(entry, "winningDescription");
    m.lossingDescription = text(entry, "lossingDescription");
    m.matchId = text(entry, "matchesId");
    return m;
}

Campaign Campaign::fromJson(const json& entry) {
    Campaign c;
    c.campaignId = text(entry, "campaignId");
    c.starName = text(entry, "starName");
    c.startLevel = wholeLong(entry, "startLevel");
    c.timeLeft = whole(entry, "timeLeft");
    c.status = text(entry, "status");
    c.matchestype = text(entry, "matchesType");
    c.created = wholeLong(entry, "created");
    // Inside Campaign the bare name matches means the data member, so the record type needs its v2
    // qualifier.
    c.matches = listOf<v2::matches>(entry, "matches", v2::matches::fromJson);
    c.isUnlocked = flag(entry, "isUnlocked");
    // Kept as the raw number, without a check against CampaignType. A missing type reads as 0,
    // which equals onGoingCampaigns.
    c.campaignType = whole(entry, "type");
    c.finishesMatchesCount = whole(entry, "finishedMatches");
    c.starDescription = text(entry, "starDescription");
    return c;
}

CampaignList CampaignList::fromJson(const json& answer) {
    return {listOf<Campaign>(answer, "campaigns", Campaign::fromJson)};
}

}  // namespace com::tarnwickgames::campaign::v2
