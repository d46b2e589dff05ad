// Fuzzes the typed decoders of backend answers and pushes. The first byte picks the decoder, the rest
// is the JSON text of its input: player record parts, cards and decks, turn records, the match
// summary and its parts, the scorecard, rewards, hint objects, friends, the sign-in answers, the
// achievement and daily missions answers, and the quest, referral and custom offer answers.
// Decoders report through their error text, so the run stays quiet.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "achievements/AchievementRecords.h"
#include "backend/Document.h"
#include "customoffers/CustomOffers.h"
#include "dailyAchievements/DailyAchievementRecords.h"
#include "data/Card.h"
#include "data/CreateTournamentInfo.h"
#include "data/FriendsList.h"
#include "data/HudData.h"
#include "data/PlayerDeck.h"
#include "data/PlayerHud.h"
#include "data/PlayerMetaData.h"
#include "data/PlayerObject.h"
#include "data/Rewards.h"
#include "data/TournamenntRewards.h"
#include "data/TournamentTypes.h"
#include "data/TutorialModules.h"
#include "game/v2/AchievementReachableObject.h"
#include "game/v2/CardDetails.h"
#include "game/v2/ChallengeTurnTakenData.h"
#include "game/v2/FriendsList.h"
#include "game/v2/FriendsListData.h"
#include "game/v2/HudData.h"
#include "game/v2/KeyMoment.h"
#include "game/v2/MatchSummaryData.h"
#include "game/v2/Reward.h"
#include "game/v2/ScoreBoardData.h"
#include "gamemodels/Card.h"
#include "gamemodels/UnlockRule.h"
#include "gamemodels/UnlockedCard.h"
#include "hints/HintsRecords.h"
#include "log/Log.h"
#include "login/SignInAnswers.h"
#include "mainmenu/HintConirmationData.h"
#include "mainmenu/HintObject.h"
#include "quests/Quest.h"
#include "referral/Referral.h"
#include "specialEvents/SpecialEventsRecords.h"

namespace {

namespace tw = com::tarnwickgames;
using Decoder = std::function<void(const nlohmann::json&, const backend::Document&)>;

// A decoder whose result, when there is one, is copied whole (every field it filled is touched).
template <class T>
Decoder typed() {
    // Both arguments come from the same parse; this family reads only the JSON value. The lambda
    // captures nothing, since T alone decides what it calls, so it fits the shared Decoder
    // signature.
    return [](const nlohmann::json& j, const backend::Document&) {
        std::string error;
        // The error text is taken so that the decoder's reporting path runs too, then dropped: a
        // refusal is a normal outcome here, whatever it says.
        const auto value = T::fromJson(j, &error);
        if (value) {
            // Copying reads each member, so a field left uninitialised or dangling by fromJson can
            // show up under a sanitizer, where merely testing the result would not touch it.
            const T copy = *value;
            (void)copy;
        }
    };
}

// For types that read from the Document wrapper instead of the bare JSON value. The result is
// discarded: the run checks only that decoding returns, and an exception would pass through the
// fuzz entry point uncaught and end the run.
template <class T>
Decoder fromDocument() {
    return [](const nlohmann::json&, const backend::Document& doc) { (void)T::fromDocument(doc); };
}

// Same contract as fromDocument, for types whose factory is called from.
template <class T>
Decoder fromScriptData() {
    return [](const nlohmann::json&, const backend::Document& doc) { (void)T::from(doc); };
}

// The position in this list is the selector, so reordering or inserting entries changes which
// decoder a stored input reaches. Appending is milder but still changes the modulus: with the
// present 38 entries byte 38 wraps to entry 0, and with a 39th it would pick the new one. One byte
// can reach at most 256 entries.
const std::vector<Decoder>& decoders() {
    // Built on the first call and kept for the process, so the reference handed out stays valid
    // and later inputs do not rebuild it.
    static const std::vector<Decoder> all = {
        typed<tw::data::PlayerObject>(),
        typed<tw::data::PlayerMetaData>(),
        typed<tw::data::Card>(),
        typed<tw::data::PlayerHud>(),
        typed<tw::data::Rewards>(),
        typed<tw::data::PlayerDeck>(),
        typed<tw::data::TutorialModules>(),
        typed<tw::data::HudData>(),
        typed<tw::data::FriendsList>(),
        typed<tw::data::CreateTournamentInfo>(),
        typed<tw::data::TournamenntRewards>(),
        typed<tw::data::TournamentTypes>(),
        typed<tw::gamemodels::Card>(),
        typed<tw::gamemodels::UnlockedCard>(),
        typed<tw::gamemodels::UnlockRule>(),
        typed<tw::game::v2::ChallengeTurnTakenData>(),
        typed<tw::game::v2::MatchSummaryData>(),
        typed<tw::game::v2::ScoreBoardData>(),
        typed<tw::game::v2::KeyMoment>(),
        typed<tw::game::v2::Reward>(),
        typed<tw::game::v2::HudData>(),
        typed<tw::game::v2::CardDetails>(),
        typed<tw::game::v2::FriendsList>(),
        typed<tw::game::v2::FriendsListData>(),
        [](const nlohmann::json& j, const backend::Document&) {
            (void)tw::game::v2::AchievementReachableObject::fromJson(j);
        },
        fromDocument<tw::mainmenu::HintObject>(),
        fromDocument<tw::mainmenu::HintConirmationData>(),
        fromScriptData<tw::login::AdminLoginResponseData>(),
        fromScriptData<tw::login::GuestResponseData>(),
        [](const nlohmann::json&, const backend::Document& doc) { (void)tw::hints::v2::GetHintItems::fromJson(doc); },
        [](const nlohmann::json&, const backend::Document& doc) {
            (void)tw::hints::v2::HintPackPurchase::fromAnswer(doc, true);
        },
        [](const nlohmann::json&, const backend::Document& doc) {
            (void)tw::specialEvents::SpecialEventsData::fromJson(doc);
        },
        [](const nlohmann::json& j, const backend::Document&) {
            (void)tw::dailyAchievements::v2::DailyAchievementData::fromJson(j);
        },
        [](const nlohmann::json& j, const backend::Document&) {
            (void)tw::dailyAchievements::v2::claimResponse::fromJson(j);
        },
        [](const nlohmann::json& j, const backend::Document&) {
            (void)tw::achievements::v2::AchievementMissionData::fromJson(j);
        },
        [](const nlohmann::json&, const backend::Document& doc) {
            (void)tw::quests::questTable(doc);
            (void)tw::quests::claimedRewards(doc);
        },
        [](const nlohmann::json&, const backend::Document& doc) { (void)tw::referral::ReferralDetails::fromAnswer(doc); },
        [](const nlohmann::json&, const backend::Document& doc) {
            // Without a list there is nothing to convert. Otherwise each decoded discount also
            // goes through wholePercent, so that conversion meets whatever numbers the input
            // managed to get past the decoder.
            if (const auto items = tw::customoffers::offerItems(doc)) {
                for (const auto& item : *items) (void)tw::customoffers::wholePercent(item.DiscountPercent());
            }
        },
    };
    return all;
}

}  // namespace

// libFuzzer calls this once before the first input, so the level holds for the whole run. The
// decoder list needs no setup here because it builds itself on first use.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    logging::setConsoleLevel(logging::Level::Silent);  // a rejected input is no news
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // An empty input has no selector byte, and size - 1 below would wrap around to a huge length.
    if (size == 0) return 0;
    // A one-byte input gives empty text, which is still parsed and handed on.
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    // Parsed once for both decoder families. Text that is not valid JSON is not filtered out, so
    // the decoders also see whatever the parser makes of it.
    const backend::Document doc = backend::Document::parse(text);
    // The modulo keeps any byte in range: with 38 entries, byte 40 picks entry 2, the decoder of
    // tw::data::Card. doc outlives the call, so the references passed stay valid throughout.
    decoders()[data[0] % decoders().size()](doc.value(), doc);
    return 0;
}
