#pragma once
// The resident players of the embedded backend: a few bot players that are always signed in, so a
// player alone can befriend and challenge someone. They are not accounts (nobody signs in as them)
// and not in state "players"; friend records name them by their ids like any player. A resident
// answers a friend request or a challenge by accepting it after a short delay drawn from a seeded
// random source, so a run repeats.

#include <cstdint>
#include <optional>
#include <random>
#include <span>
#include <string>

namespace localbackend {

struct ResidentBot {
    const char* id;           // "resident-<n>": the seat id in challenges, the key in friend records
    const char* displayName;
    const char* emailId;      // the name players type to invite it ("userName" in friend lists)
    const char* picture;
};

// Every resident, in a fixed order.
std::span<const ResidentBot> residentBots();
const ResidentBot* residentBotById(const std::string& id);
const ResidentBot* residentBotByEmail(const std::string& emailId);

struct ResidentRules {
    std::uint32_t seed = 0xF12E;
    double answerDelayMin = 1.5;  // seconds from a request to the resident's acceptance
    double answerDelayMax = 3.5;
};

// The delays of the residents' answers, drawn in request order from one seeded source.
class ResidentClock {
public:
    explicit ResidentClock(ResidentRules rules = {}) : rules_(rules), random_(rules.seed) {}
    double nextAnswerDelay() {
        return std::uniform_real_distribution<double>(rules_.answerDelayMin, rules_.answerDelayMax)(random_);
    }

private:
    ResidentRules rules_;
    std::mt19937 random_;
};

}  // namespace localbackend
