/*
 * Lists quests with the caller's progress and pays their rewards. Progress is not stored per
 * quest: progressOf reads it from the player's match statistics each time, and only the fact of
 * payment is written, under "questsClaimed". Both handlers start from the caller's record and the
 * table from questTable, and both refuse a quest without a positive target, so a quest that isn't
 * listed for that reason can't be claimed either.
 */
#include "localbackend/Quests.h"

#include <algorithm>
#include <charconv>
#include <string>

#include <nlohmann/json.hpp>

#include "localbackend/EventContext.h"
#include "localbackend/JsonFields.h"
#include "localbackend/LocalBackend.h"
#include "log/Log.h"

namespace localbackend {

namespace {

using nlohmann::json;

// Keys are the quest ids that clients send back and that "questsClaimed" stores, so renaming one
// makes its quest claimable again for players who were already paid.
json standardQuests() {
    const auto quest = [](const char* name, const char* title, const char* text, int target, const char* statistic,
                          json rewards) {
        return json{{"questName", name}, {"displayName", title}, {"description", text},
                    {"maxCount", target}, {"statistic", statistic}, {"rewards", std::move(rewards)}};
    };
    // The amount is written as text because claimQuestReward parses "Value" from a string.
    const auto coins = [](int amount) { return json{{"Type", "Coin"}, {"Value", std::to_string(amount)}}; };
    return {
        {"q-first-match", quest("FirstMatch", "First over", "Play your first match", 1, "played", {coins(100)})},
        {"q-five-matches", quest("FiveMatches", "Regular", "Play 5 matches", 5, "played", {coins(250)})},
        {"q-first-win", quest("FirstWin", "Winner", "Win a match", 1, "won", {coins(150), {{"Type", "Token"}, {"Value", "1"}}})},
        {"q-three-wins", quest("ThreeWins", "Hat-trick", "Win 3 matches", 3, "won", {coins(400)})},
        {"q-fifty-runs", quest("FiftyRuns", "Half century", "Score 50 runs", 50, "runsScored", {coins(200)})},
    };
}

// Hands out the stored section itself, so the seed is kept for later calls. An edited table is
// left as it is unless it is emptied or stops being an object; then the standard quests return.
json& questTable(EventContext& context) {
    json& table = context.backend().table("quests");
    if (!table.is_object() || table.empty()) table = standardQuests();
    return table;
}

// Caps the count at the target: 7 matches played towards a target of 5 show as 5. The inner max
// keeps the upper bound from going below 0, which std::clamp doesn't allow.
int progressOf(const json& record, const json& quest) {
    const json* statistics = findObject(record, "statistics");
    const std::string statistic = textField(quest, "statistic");
    const int count = statistics != nullptr && !statistic.empty() ? intField(*statistics, statistic.c_str()) : 0;
    return std::clamp(count, 0, std::max(intField(quest, "maxCount"), 0));
}

bool claimed(const json& record, const std::string& questId) {
    const json* paid = findObject(record, "questsClaimed");
    return paid != nullptr && flagField(*paid, questId.c_str());
}

json playerQuests(EventContext& context) {
    const json* record = callerPlayerRecord(context);
    if (record == nullptr) return answer::error({{"player", "UNKNOWN"}});
    json list = json::array();
    for (const auto& [id, quest] : questTable(context).items()) {
        // A hand-edited table entry of the wrong shape is skipped, not answered half.
        if (!quest.is_object() || intField(quest, "maxCount") <= 0) {
            logging::warn("embedded backend: quest '" + id + "' has no target and is not listed");
            continue;
        }
        // A paid quest drops out of the list, so the entries below can state "isClaimed" as false.
        if (claimed(*record, id)) continue;
        list.push_back({{"questId", id},
                        {"questName", textField(quest, "questName")},
                        {"displayName", textField(quest, "displayName")},
                        {"description", textField(quest, "description")},
                        {"maxCount", intField(quest, "maxCount")},
                        {"currentCount", progressOf(*record, quest)},
                        {"isClaimed", false}});
    }
    return answer::script({{"PlayerQuests", std::move(list)}});
}

// All refusals come before the first change to the record, so a refused claim pays nothing. The
// claimed test precedes the progress test, so a paid quest answers ALREADY_CLAIMED whatever the
// statistics say.
json claimQuestReward(EventContext& context) {
    const std::string id = context.request().attributes.getString("questId").value_or("");
    json* record = callerPlayerRecord(context);
    if (record == nullptr) return answer::error({{"player", "UNKNOWN"}});
    const json& table = questTable(context);
    const auto quest = table.find(id);
    if (id.empty() || quest == table.end() || !quest->is_object() || intField(*quest, "maxCount") <= 0) {
        return answer::error({{"questId", "UNKNOWN"}});
    }
    if (claimed(*record, id)) return answer::error({{"questId", "ALREADY_CLAIMED"}});
    if (progressOf(*record, *quest) < intField(*quest, "maxCount")) return answer::error({{"questId", "NOT_FINISHED"}});

    json rewards = json::array();
    // Named outside the loop so that the range can refer to it when the quest has no reward list.
    const json none = json::array();
    const auto list = quest->find("rewards");
    for (const json& reward : list != quest->end() && list->is_array() ? *list : none) {
        const std::string type = textField(reward, "Type");
        const std::string value = textField(reward, "Value");
        int amount = 0;
        // The whole text must be a number that fits an int: "100" passes, while "100x" stops
        // before its end, "+5" doesn't parse and "-5" fails the sign test. A bad reward is skipped
        // and the others are still paid.
        const auto [end, problem] = std::from_chars(value.data(), value.data() + value.size(), amount);
        if (value.empty() || problem != std::errc() || end != value.data() + value.size() || amount < 0) {
            logging::warn("embedded backend: quest '" + id + "' has a reward without an amount");
            continue;
        }
        if (type == "Coin") {
            (*record)["coins"] = intField(*record, "coins") + amount;
        } else if (type == "Token") {
            (*record)["hintTokens"] = intField(*record, "hintTokens") + amount;
        } else {
            logging::warn("embedded backend: quest '" + id + "' has a reward of kind '" + type + "' it cannot pay");
            continue;
        }
        rewards.push_back({{"Type", type}, {"Value", value}, {"isClaimed", true}, {"isAvailableToClaim", false}});
    }
    // This mark is what refuses the next claim of the same quest; it is set once the loop over the
    // rewards is done.
    objectAt(*record, "questsClaimed")[id] = true;
    return answer::script({{"Message", textField(*quest, "displayName") + " complete"}, {"claimedRewards", std::move(rewards)}});
}

}  // namespace

void registerQuestHandlers(LocalBackend& backend) {
    backend.registerEvent("PlayerQuests", playerQuests, Access::SignedIn);
    backend.registerEvent("ClaimQuestReward", claimQuestReward, Access::SignedIn);
}

}  // namespace localbackend
