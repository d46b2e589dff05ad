/*
 * Reads the quest list and the claimed rewards out of backend answers. In both readers an absent
 * list gives an empty result without a word, a value of the wrong kind gives the same with a
 * warning, and a bad entry is skipped without losing the others.
 */
#include "quests/Quest.h"

#include <algorithm>

#include "log/Log.h"

namespace com::tarnwickgames::quests {

QuestTable questTable(const backend::Document& answer) {
    QuestTable table;
    const auto list = answer.getDocumentList("PlayerQuests");
    if (!list) {
        if (answer.has("PlayerQuests")) logging::warn("quests: a quest list that is no list is left out");
        return table;
    }
    for (const backend::Document& entry : *list) {
        const auto maxCount = entry.getInt("maxCount");
        const auto currentCount = entry.getInt("currentCount");
        // The counts get no default: 0 for both would be equal and so read as a finished quest.
        if (!maxCount || !currentCount) {
            logging::warn("quests: a quest without its counts is left out");
            continue;
        }
        std::string name = entry.getString("questName").value_or("");
        // A missing name reads as empty text, so a second nameless quest also counts as a
        // duplicate.
        const bool known = std::any_of(table.begin(), table.end(), [&](const auto& e) { return e.first == name; });
        if (known) {
            logging::warn("quests: a second quest named '" + name + "' is left out");
            continue;
        }
        Quest quest(name, entry.getString("displayName").value_or(""), entry.getString("description").value_or(""),
                    *maxCount, *currentCount, entry.getBool("isClaimed").value_or(false),
                    entry.getString("questId").value_or(""));
        // The name is moved only now, after the quest has taken its own copy.
        table.emplace_back(std::move(name), std::move(quest));
    }
    return table;
}

std::vector<gamemodels::Rewards> claimedRewards(const backend::Document& answer) {
    std::vector<gamemodels::Rewards> rewards;
    const auto list = answer.getDocumentList("claimedRewards");
    if (!list) {
        if (answer.has("claimedRewards")) logging::warn("quests: a reward list that is no list is left out");
        return rewards;
    }
    // The message belongs to the whole answer, so every reward gets the same text.
    const std::string message = answer.getString("Message").value_or("");
    for (const backend::Document& entry : *list) {
        const auto type = common::rewardTypeFromName(entry.getString("Type").value_or(""));
        if (!type) {
            logging::warn("quests: a reward of no known kind is left out");
            continue;
        }
        // The arguments go by position; swapping the two flags would still compile.
        rewards.emplace_back(entry.getBool("isClaimed").value_or(false), *type, entry.getString("Value").value_or(""),
                             entry.getBool("isAvailableToClaim").value_or(false), message);
    }
    return rewards;
}

}  // namespace com::tarnwickgames::quests
