#include "localbackend/FriendlyMatches.h"

#include "localbackend/LocalBackend.h"
#include "localbackend/ResidentBots.h"

namespace localbackend {
namespace {

using nlohmann::json;

json& arrangements(LocalBackend& backend) {
    auto& all = backend.state()["friendlyMatches"];
    if (!all.is_object()) all = json::object();
    return all;
}

}  // namespace

void arrangeFriendlyMatch(LocalBackend& backend, const std::string& challenger, const std::string& opponent,
                          bool resident) {
    auto& all = arrangements(backend);
    const double now = backend.now();
    all[challenger] = {{"opponent", opponent}, {"resident", resident}, {"madeAt", now}};
    if (!resident) all[opponent] = {{"opponent", challenger}, {"resident", false}, {"madeAt", now}};
}

std::optional<ArrangedOpponent> arrangedOpponent(LocalBackend& backend, const std::string& playerId) {
    auto& all = arrangements(backend);
    const auto it = all.find(playerId);
    if (it == all.end() || !it->is_object()) return std::nullopt;
    const auto opponent = it->find("opponent");
    const auto madeAt = it->find("madeAt");
    const bool lapsed = madeAt == it->end() || !madeAt->is_number() || madeAt->get<double>() > backend.now() ||
                        backend.now() - madeAt->get<double>() > friendlyArrangementSeconds;
    if (opponent == it->end() || !opponent->is_string() || lapsed) {
        all.erase(it);
        return std::nullopt;
    }
    return ArrangedOpponent{opponent->get<std::string>(), it->value("resident", false)};
}

bool mayMeetInFriendlyMatch(LocalBackend& backend, const std::string& a, const std::string& b) {
    const auto forA = arrangedOpponent(backend, a);
    const auto forB = arrangedOpponent(backend, b);
    if (!forA && !forB) return true;
    return forA && forB && forA->id == b && forB->id == a;
}

std::optional<json> residentSeat(const std::string& residentId) {
    const ResidentBot* bot = residentBotById(residentId);
    if (bot == nullptr) return std::nullopt;
    return json{{"id", bot->id}, {"name", bot->displayName}, {"emailId", bot->emailId},
                {"picture", bot->picture}, {"bot", true}};
}

void friendlyMatchPaired(LocalBackend& backend, const std::string& a, const std::string& b) {
    auto& all = arrangements(backend);
    for (const auto& [one, other] : {std::pair{a, b}, std::pair{b, a}}) {
        const auto it = all.find(one);
        if (it != all.end() && it->is_object() && it->value("opponent", std::string()) == other) all.erase(it);
    }
}

}  // namespace localbackend
