#include "localbackend/Achievements.h"

#include <array>
#include <string>

#include <nlohmann/json.hpp>

#include "localbackend/FinishedChallenges.h"
#include "localbackend/JsonFields.h"
#include "localbackend/LocalBackend.h"

namespace localbackend {

namespace {

using nlohmann::json;

struct Milestones {
    const char* statistic;  // key in the player's "statistics"
    const char* icon;
    const char* label;      // "Play %d matches" without the number: prefix and suffix
    const char* suffix;
    std::array<int, 5> steps;
};

constexpr std::array<Milestones, 3> kMilestones{{
    {"played", "PlayMatches", "Play ", " matches", {5, 10, 25, 50, 100}},
    {"won", "WinMatches", "Win ", " matches", {3, 10, 25, 50, 100}},
    {"runsScored", "ScoreRuns", "Score ", " runs", {50, 100, 250, 500, 1000}},
}};

json reachableFor(const json& statistics) {
    json list = json::array();
    for (const Milestones& m : kMilestones) {
        const int current = statistics.is_object() ? intField(statistics, m.statistic) : 0;
        if (current <= 0) continue;
        for (const int step : m.steps) {
            if (current >= step) continue;
            list.push_back({{"Icon", m.icon},
                            {"DisplayName", std::string(m.label) + std::to_string(step) + m.suffix},
                            {"CurrentValue", current},
                            {"RequiredValue", step}});
            break;
        }
    }
    return list;
}

void announceFinishedMatches(LocalBackend& backend) {
    auto& challenges = backend.state()["challenges"];
    if (!challenges.is_object()) return;
    bool changed = false;
    for (auto& [id, challenge] : challenges.items()) {
        if (!challenge.is_object() || challenge.value("achievementsAnnounced", false)) continue;
        const auto match = challenge.find("match");
        if (match == challenge.end() || !match->is_object() || !match->value("finished", false)) continue;
        challenge["achievementsAnnounced"] = true;
        changed = true;
        const auto players = challenge.find("players");
        if (players == challenge.end() || !players->is_array()) continue;
        for (const auto& seat : *players) {
            if (!seat.is_object() || seat.value("bot", false) || !seat.contains("id") || !seat["id"].is_string()) continue;
            const std::string playerId = seat["id"].get<std::string>();
            const auto& records = backend.state()["players"];
            const json statistics = records.is_object() && records.contains(playerId) && records[playerId].is_object()
                                        ? records[playerId].value("statistics", json::object())
                                        : json::object();
            json list = reachableFor(statistics);
            if (list.empty()) continue;
            backend.push(playerId, backend::PushKind::ScriptMessage,
                         {{"extCode", "AchievementReachableMessage"},
                          {"data", {{"challengeId", id}, {"sendAchivements", std::move(list)}}}});
        }
    }
    if (changed) backend.save();
}

void watch(LocalBackend& backend) {
    backend.schedule(achievementCheckSeconds, [&backend] {
        announceFinishedMatches(backend);
        // Announced matches are not needed beyond the last few of each player.
        if (retireFinishedChallenges(backend) > 0) backend.save();
        watch(backend);
    });
}

}  // namespace

void registerAchievementHandlers(LocalBackend& backend) { watch(backend); }

}  // namespace localbackend
