/*
 * Tabulates how the fields of a match request decide the match type and the id sent with it. A
 * friendly wins over a campaign, and a campaign wins over practice and tournament.
 */
#include "matchmaking/MatchType.h"

#include <gtest/gtest.h>

#include "RequestBuilder.h"

#include <ostream>

namespace com::tarnwickgames::matchmaking {
// Lives in the type's own namespace because GoogleTest finds it by argument-dependent lookup. A
// failed row then prints as skill_match "T-9" instead of raw bytes.
void PrintTo(const MatchType& m, std::ostream* os) { *os << m.type << " \"" << m.id << "\""; }
}  // namespace com::tarnwickgames::matchmaking

namespace {

using testsupport::Req;

using com::tarnwickgames::matchmaking::MatchMakingRequestObject;
using com::tarnwickgames::matchmaking::MatchType;

struct Row {
    const char* sender;
    MatchMakingRequestObject request;
    MatchType expected;
};

TEST(MatchType, EveryKindOfRequestGetsItsTypeAndId) {
    // Practice and tournament cancel each other's type: each alone gives practice_match or
    // skill_match, but both together give basic_match with "T-9". A friendly takes the tournament
    // id even when a campaign id is set, so without a tournament its id is empty.
    const Row rows[] = {
        {"main-menu play", {}, {"basic_match", ""}},
        {"practice", Req().practice(), {"practice_match", ""}},
        {"friendly challenge", Req().friends(), {"friends_match", ""}},
        {"tournament play", Req().cardsRestricted().tournament("T-9"), {"skill_match", "T-9"}},
        {"tournament without card restriction", Req().tournament("T-9"), {"skill_match", "T-9"}},
        {"campaign match", Req().campaign("C-3"), {"campaign_match", "C-3"}},
        // Edge cases: precedence of the rules and which id travels.
        {"friendly wins over campaign; the tournament id travels",
         Req().friends().campaign("C-3"), {"friends_match", ""}},
        {"friendly with a tournament id sends that id",
         Req().friends().tournament("T-9").campaign("C-3"), {"friends_match", "T-9"}},
        {"campaign wins over tournament and sends the campaign id",
         Req().tournament("T-9").campaign("C-3"), {"campaign_match", "C-3"}},
        {"practice in a tournament is a plain match naming the tournament",
         Req().practice().tournament("T-9"), {"basic_match", "T-9"}},
        {"campaign wins over practice", Req().practice().campaign("C-3"), {"campaign_match", "C-3"}},
        {"card restriction alone changes nothing", Req().cardsRestricted(), {"basic_match", ""}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(MatchType::of(row.request), row.expected) << row.sender;
    }
}

}  // namespace
