/*
 * Keeps a list of finished challenges in finish order and deletes the old ones from the
 * "challenges" table. noteFinishedChallenge appends to the list; retireFinishedChallenges walks it
 * from the newest end, counts what each human player keeps, and erases the rest. Both get the list
 * from finishedList, which rebuilds it from the challenges if it is not an array.
 */
#include "localbackend/FinishedChallenges.h"

#include <algorithm>
#include <map>
#include <vector>

#include <nlohmann/json.hpp>

#include "localbackend/LocalBackend.h"
#include "log/Log.h"

namespace localbackend {
namespace {

using nlohmann::json;

constexpr const char* listKey = "finishedChallenges";

bool isFinished(const json& challenge) {
    if (!challenge.is_object()) return false;
    const auto match = challenge.find("match");
    return match != challenge.end() && match->is_object() && match->value("finished", false);
}

std::vector<std::string> humanSeats(const json& challenge) {
    std::vector<std::string> out;
    const auto players = challenge.find("players");
    if (players == challenge.end() || !players->is_array()) return out;
    for (const auto& seat : *players) {
        if (!seat.is_object() || seat.value("bot", false)) continue;
        const auto id = seat.find("id");
        if (id != seat.end() && id->is_string()) out.push_back(id->get<std::string>());
    }
    return out;
}

// "challenge-9" before "challenge-10": ids are numbered in the order they were made.
bool madeEarlier(const std::string& a, const std::string& b) {
    // With the shared prefix, a longer id has the larger number; plain text order would put
    // "challenge-10" before "challenge-9".
    return a.size() != b.size() ? a.size() < b.size() : a < b;
}

// The list of finished challenges, made from the challenges themselves when it is missing or damaged.
json& finishedList(LocalBackend& backend) {
    auto& list = backend.table(listKey);
    if (list.is_array()) return list;
    // Null means that no list was made yet, which is no damage and is not logged.
    if (!list.is_null()) logging::error("embedded backend state \"finishedChallenges\" is damaged; listing it again");
    std::vector<std::string> finished;
    const auto& all = backend.scan("challenges");
    if (all.is_object()) {
        for (const auto& [id, challenge] : all.items()) {
            if (isFinished(challenge)) finished.push_back(id);
        }
    }
    std::sort(finished.begin(), finished.end(), madeEarlier);
    list = json::array();
    for (auto& id : finished) list.push_back(std::move(id));
    return list;
}

}  // namespace

void noteFinishedChallenge(LocalBackend& backend, const std::string& challengeId) {
    auto& list = finishedList(backend);
    // A list just rebuilt may already hold this challenge, so the search prevents a double entry.
    if (std::find(list.begin(), list.end(), challengeId) == list.end()) list.push_back(challengeId);
}

std::size_t retireFinishedChallenges(LocalBackend& backend, std::size_t keepPerPlayer) {
    auto& list = finishedList(backend);
    std::map<std::string, std::size_t> keptOf;  // finished challenges kept so far, per human player
    json kept = json::array();
    std::size_t removed = 0;
    // Newest first, so each player's newest ones are the ones kept.
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if (!it->is_string()) continue;
        const std::string id = it->get<std::string>();
        const auto* found = backend.peek("challenges", id);
        if (found == nullptr) continue;  // already gone: no longer listed
        const auto seats = humanSeats(*found);
        // One seat below its limit is enough to keep the challenge, but it counts for all its
        // seats. With a limit of 1 and, newest first, B, then A and B, then A: the first two stay,
        // B ends at 2, and the last goes. A challenge without human seats is removed.
        const bool wanted = std::any_of(seats.begin(), seats.end(),
                                        [&](const std::string& seat) { return keptOf[seat] < keepPerPlayer; });
        if (wanted) {
            for (const auto& seat : seats) ++keptOf[seat];
            kept.push_back(id);
        } else {
            backend.erase("challenges", id);
            ++removed;
        }
    }
    // kept was filled newest first; reversing restores finish order for later appends.
    std::reverse(kept.begin(), kept.end());
    list = std::move(kept);
    return removed;
}

}  // namespace localbackend
