#pragma once
// The quest records: one quest of the "PlayerQuests" answer, the quest table keyed by quest name in
// the answer's order, and the rewards of a "ClaimQuestReward" answer.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "backend/Document.h"
#include "gamemodels/Rewards.h"

namespace com::tarnwickgames::quests {

class Quest {
public:
    Quest() = default;
    Quest(std::string name, std::string displayName, std::string description, int maxcount, int currentCount,
          bool isClimed, std::string questid)
        : name(std::move(name)), displayName(std::move(displayName)), description(std::move(description)),
          currentCount(currentCount), maxcount(maxcount), isClimed(isClimed), questid(std::move(questid)) {}

    const std::string& Name() const { return name; }
    const std::string& DisplayName() const { return displayName; }
    const std::string& Description() const { return description; }
    int MaxCount() const { return maxcount; }
    int CurrentCount() const { return currentCount; }
    bool IsClimed() const { return isClimed; }
    const std::string& QuestId() const { return questid; }
    // Copies all seven fields from `other`.
    void UpdateData(const Quest& other) { *this = other; }

    bool operator==(const Quest&) const = default;

private:
    std::string name;         // "questName": the key in the quest table
    std::string displayName;  // "displayName"
    std::string description;  // "description"
    int currentCount = 0;     // "currentCount"
    int maxcount = 0;         // "maxCount": finished when currentCount equals it
    bool isClimed = false;    // "isClaimed"
    std::string questid;      // "questId": what a claim sends
};

// The kinds of quest the backend keeps; the same members as the achievement kinds.
enum class QuestType {
    VOQCollection = 0, ZUCollection = 1, JQCollection = 2, QELTCollection = 3, HOZCollection = 4,
    LUFCollection = 5, LUFDeck = 6, VOQDeck = 7, JQDeck = 8, ZUDeck = 9, HOZDeck = 10, QELTDeck = 11,
    MatchCount = 12, Pro = 13
};

// Quest name to quest, in the order the answer listed them.
using QuestTable = std::vector<std::pair<std::string, Quest>>;

// The quests of the list "PlayerQuests". An element that is not an object or lacks an integer
// "maxCount" or "currentCount" is left out with a warning, as is a second element of the same
// "questName" (the first stays); a missing "isClaimed" reads as false. None when the list is absent.
QuestTable questTable(const backend::Document& answer);

// The rewards of the list "claimedRewards", each with the answer's "Message". An element whose "Type"
// names no reward kind exactly is left out with a warning; missing flags read as false.
std::vector<gamemodels::Rewards> claimedRewards(const backend::Document& answer);

}  // namespace com::tarnwickgames::quests
