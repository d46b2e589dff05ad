/*
 * Decides under which attribute name a request carries the game code, and adds it before sending.
 * Three lists hold the event keys that depart from the usual "gameCode"; a key in none of them
 * gets that name. prepareRequest asks for a name only for custom and challenge events, but sets
 * the durable flag on requests of every kind.
 */
#include "common/GameCodeAttribute.h"

#include <array>

#include "common/GameConstants.h"

namespace com::tarnwickgames::common {
namespace {

// Events whose attribute name is "gamecode", all in lower case; the keys themselves keep their
// mixed case.
constexpr std::array lowerCase{
    std::string_view{"GetPlayerInfo"}, std::string_view{"UpdateDeckData"},
    std::string_view{"ClaimForTournamentReward"}, std::string_view{"PlayCard"},
    std::string_view{"StartMultiplayerMatch"}, std::string_view{"TossChooseSide"},
    std::string_view{"SelectJob"}, std::string_view{"SetDeck"}, std::string_view{"GetJob"},
};

constexpr std::array gameName{
    std::string_view{"ValidateQuorvOTP"}, std::string_view{"ClaimMissionRewards"},
    std::string_view{"purchaseHintsByCoins"}, std::string_view{"ListTournaments"},
    std::string_view{"GetPlayerStats"}, std::string_view{"PlayerQuests"}, std::string_view{"ClaimQuestReward"},
};

// Events sent without a game code. They have to be listed, because an unlisted key falls through
// to "gameCode".
constexpr std::array none{
    std::string_view{"GetDailyMissions"}, std::string_view{"ListPosts"}, std::string_view{"GetHintPacks"},
    std::string_view{"BuyHintPacks"}, std::string_view{"CreateOffer"}, std::string_view{"SavePushRegistrationID"},
    std::string_view{"changePassword"}, std::string_view{"Logout"}, std::string_view{"GetScoreCard"},
    std::string_view{"SetMatchFlag"}, std::string_view{"SendChatMessage"}, std::string_view{"CheckMatchStatus"},
    std::string_view{"GetHandCards"}, std::string_view{"SelectOpponentToss"},
};

// The match is exact, case included: "purchaseHintsByCoins" is found, while "PurchaseHintsByCoins"
// would not be and would get "gameCode".
template <std::size_t N>
bool contains(const std::array<std::string_view, N>& keys, std::string_view key) {
    for (std::string_view k : keys) {
        if (k == key) return true;
    }
    return false;
}

}  // namespace

// The returned view points at a string literal, so it stays valid after the call.
std::optional<std::string_view> gameCodeAttribute(std::string_view eventKey) {
    if (contains(lowerCase, eventKey)) return "gamecode";
    if (contains(gameName, eventKey)) return "gameName";
    if (contains(none, eventKey)) return std::nullopt;
    return "gameCode";
}

void prepareRequest(backend::Request& request) {
    using backend::RequestKind;
    if (request.kind == RequestKind::CustomEvent || request.kind == RequestKind::ChallengeEvent) {
        // A service that lists the game code among its attributes keeps it where it put it.
        auto name = gameCodeAttribute(request.eventKey);
        // PlayCard gets the code as "gamecode" unless that attribute is already there; Logout has
        // no name, so nothing is added.
        if (name && request.attributes.find(*name) == nullptr) request.with(std::string(*name), GameConstants::GameCode);
    }
    request.markDurable(request.kind != RequestKind::PushRegistration);
}

}  // namespace com::tarnwickgames::common
