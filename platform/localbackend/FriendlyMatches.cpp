/*
 * Stores who should meet whom in a friendly match as one row per player, naming the opponent and
 * the time it was made. arrangeFriendlyMatch writes the rows, mayMeetInFriendlyMatch judges a pair
 * by them, and friendlyMatchPaired deletes them. Rows that lapsed or lack an opponent are erased
 * when arrangedOpponent reads them, so a question can change the state.
 */
#include "localbackend/FriendlyMatches.h"

#include "localbackend/LocalBackend.h"
#include "localbackend/ResidentBots.h"

namespace localbackend {
namespace {

using nlohmann::json;

constexpr const char* arrangements = "friendlyMatches";  // by player

}  // namespace

void arrangeFriendlyMatch(LocalBackend& backend, const std::string& challenger, const std::string& opponent,
                          bool resident) {
    const double now = backend.now();
    backend.rowAt(arrangements, challenger) = {{"opponent", opponent}, {"resident", resident}, {"madeAt", now}};
    if (!resident) backend.rowAt(arrangements, opponent) = {{"opponent", challenger}, {"resident", false}, {"madeAt", now}};
}

std::optional<ArrangedOpponent> arrangedOpponent(LocalBackend& backend, const std::string& playerId) {
    const json* it = backend.peek(arrangements, playerId);
    if (it == nullptr || !it->is_object()) return std::nullopt;
    const auto opponent = it->find("opponent");
    const auto madeAt = it->find("madeAt");
    // A row made at 100 lives up to and including 160. A time ahead of now also counts as lapsed,
    // as the clock starts again at a restart.
    const bool lapsed = madeAt == it->end() || !madeAt->is_number() || madeAt->get<double>() > backend.now() ||
                        backend.now() - madeAt->get<double>() > friendlyArrangementSeconds;
    if (opponent == it->end() || !opponent->is_string() || lapsed) {
        backend.erase(arrangements, playerId);
        return std::nullopt;
    }
    return ArrangedOpponent{opponent->get<std::string>(), it->value("resident", false)};
}

bool mayMeetInFriendlyMatch(LocalBackend& backend, const std::string& a, const std::string& b) {
    const auto forA = arrangedOpponent(backend, a);
    const auto forB = arrangedOpponent(backend, b);
    if (!forA && !forB) return true;
    // Both rows must agree, so a player with an arrangement is not paired with a stranger who has
    // none.
    return forA && forB && forA->id == b && forB->id == a;
}

std::optional<json> residentSeat(const std::string& residentId) {
    const ResidentBot* bot = residentBotById(residentId);
    if (bot == nullptr) return std::nullopt;
    return json{{"id", bot->id}, {"name", bot->displayName}, {"emailId", bot->emailId},
                {"picture", bot->picture}, {"bot", true}};
}

void friendlyMatchPaired(LocalBackend& backend, const std::string& a, const std::string& b) {
    for (const auto& [one, other] : {std::pair{a, b}, std::pair{b, a}}) {
        const json* it = backend.peek(arrangements, one);
        // A row naming someone else belongs to another arrangement and stays.
        if (it != nullptr && it->is_object() && it->value("opponent", std::string()) == other) backend.erase(arrangements, one);
    }
}

}  // namespace localbackend
