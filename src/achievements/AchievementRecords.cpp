/*
 * Turns the backend's JSON answers into plain records and maps achievement codes to enum values.
 * The readers check the shape of the document first and fall back to default records or empty
 * lists, so callers get a usable value from a malformed answer too. Each reader stands alone and
 * keeps no state.
 */
#include "achievements/AchievementRecords.h"

#include <array>

#include "common/JsonValues.h"

namespace com::tarnwickgames::achievements::v2 {

using nlohmann::json;
using common::json_values::flag;
using common::json_values::text;
using common::json_values::whole;

Achievement Achievement::fromJson(const json& entry) {
    Achievement a;
    if (!entry.is_object()) return a;
    // JSON keys are case-sensitive and the wire names are not uniform: "achievementValue" starts
    // in lower case here, and a claim answer uses "isClaimed" where this one has "IsClaimed".
    a.name = text(entry, "Name");
    a.icon = text(entry, "Icon");
    a.displayName = text(entry, "DisplayName");
    a.description = text(entry, "Description");
    a.rewardtype = text(entry, "RewardType");
    a.currentlevel = whole(entry, "Currentlevel");
    a.levels = whole(entry, "Levels");
    a.rewards = whole(entry, "Rewards");
    a.achievementvalue = whole(entry, "achievementValue");
    a.currentCount = whole(entry, "CurrentCount");
    a.isClaimed = flag(entry, "IsClaimed");
    a.isAvailableToClaim = flag(entry, "IsAvailableToClaim");
    return a;
}

std::vector<Achievement> achievementList(const json& answer) {
    std::vector<Achievement> list;
    if (!answer.is_object()) return list;
    const auto it = answer.find("listOfAchievements");
    if (it == answer.end() || !it->is_array()) return list;
    for (const json& entry : *it) {
        // The iterator is dereferenced only after is_object and the end check have passed. From
        // the entries {"Name":"A"}, {"Name":""}, {} and 7, the second is dropped and three remain:
        // A and two default records, since fromJson answers a non-object with defaults.
        const auto name = entry.is_object() ? entry.find("Name") : entry.end();
        if (entry.is_object() && name != entry.end() && name->is_string() && name->get<std::string>().empty()) continue;
        list.push_back(Achievement::fromJson(entry));
    }
    return list;
}

Rewards Rewards::fromJson(const json& answer) {
    Rewards r;
    if (!answer.is_object()) return r;
    const int type = whole(answer, "Type");
    // Guards the cast: a number below 0 or above Token keeps the default, Coin, instead of
    // becoming a value outside the enum.
    if (type >= 0 && type <= static_cast<int>(common::RewardType::Token)) r.type = static_cast<common::RewardType>(type);
    // The amount also comes as a number from some backends.
    r.value = common::json_values::textOrNumber(answer, "Value");
    r.message = text(answer, "Message");
    r.isClaimed = flag(answer, "isClaimed");
    r.isAvailableToClaim = flag(answer, "isAvailableToClaim");
    return r;
}

int Rewards::amount() const { return common::json_values::decimalOrZero(value); }

AchievementMissionData AchievementMissionData::fromJson(const json& answer) {
    AchievementMissionData d;
    if (!answer.is_object()) return d;
    const auto it = answer.find("applicableAchievements");
    if (it == answer.end() || !it->is_array()) return d;
    for (const json& entry : *it) {
        // Unlike achievementList, this skips entries that are not objects, and it keeps those with
        // an empty name.
        if (!entry.is_object()) continue;
        // The values are matched to the struct by position. Five of them are strings, so
        // reordering the fields of ApplicableAchievementsData would mix them up without a compile
        // error.
        d.data.push_back({text(entry, "Name"), text(entry, "Icon"), text(entry, "DisplayName"),
                          text(entry, "Description"), text(entry, "RewardType"), whole(entry, "Rewards")});
    }
    return d;
}

std::optional<AchievementType> achievementTypeNamed(std::string_view code) {
    // The position in this array is the enum value: "LUFDeck" stands at index 6 and
    // AchievementType::LUFDeck is 6. Both lists have to change together. The comparison is exact,
    // including case, and an unknown code gives nullopt.
    static constexpr std::array<std::string_view, 14> names{
        "VOQCollection", "ZUCollection", "JQCollection", "QELTCollection", "HOZCollection", "LUFCollection", "LUFDeck",
        "VOQDeck",       "JQDeck",       "ZUDeck",       "HOZDeck",        "QELTDeck",      "MatchCount",    "Pro"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == code) return static_cast<AchievementType>(i);
    }
    return std::nullopt;
}

}  // namespace com::tarnwickgames::achievements::v2
