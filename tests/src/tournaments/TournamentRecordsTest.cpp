// The tournament records read from answers, the countdown texts, the invitation and the time forms.

#include <gtest/gtest.h>

#include <cstdlib>

#include "tournaments/CreateTournamentView.h"
#include "tournaments/TournamentCommands.h"
#include "tournaments/TournamentLeaderBoardPopup.h"
#include "tournaments/TournamentRecords.h"
#include "tournaments/TournamentRowItemView.h"

namespace {

using namespace com::tarnwickgames::tournaments::v2;
using nlohmann::json;

// Checks the functions that turn backend answers into tournament records, and records, seconds and
// clock times into the texts shown or sent. The parsing tests put missing and mistyped fields next
// to good ones, because a bad field has to fall back to its default without losing the rest of the
// answer. In the first answer two of the three entries survive, since the plain string is dropped.
// The text tests compare exact strings, so spacing and key order are part of the result. The time
// test changes the time zone of the whole process and must restore it before it ends.
TEST(TournamentRecords, AListAnswerFillsEveryFieldByWireName) {
    const json answer = json::parse(R"({"tournaments": [
        {"tid": "t-1", "tournamentId": "ignored", "name": "Cup", "tournamentCode": 12345, "minPlayers": 2,
         "maxPlayers": 8, "timeLeftForTournamentEnd": 90, "passwordProtected": true, "cardsRestriction": true,
         "joiningMessage": "Club only", "maximumCardLevel": 3, "rulesList": ["a", 5, "b"],
         "rewardValuesList": {"type": "Coins", "values": ["1st: 500"]}, "fee": {"type": "CrickCoins", "value": 7},
         "canClaim": {"claimValue": 250, "claimType": "Coins"}, "tournamentType": 5, "isComputing": true,
         "typeOfTournament": "userCreatedPrivate", "metaData": {"createdBy": "ada@example.com"}},
        {"tid": "t-2", "fee": "free", "tournamentType": 9999999999},
        "not a tournament"]})");
    const auto list = TournamentData::fromJson(answer).tournaments;
    ASSERT_EQ(list.size(), 2u);
    const Tournament& t = list[0];
    EXPECT_EQ(t.tournamentId, "t-1");
    EXPECT_EQ(t.tournamentCode, 12345);
    // The 5 in rulesList is not a string, so it is skipped and "b" moves up behind "a".
    EXPECT_EQ(t.rules, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(t.rewards.values, (std::vector<std::string>{"1st: 500"}));
    EXPECT_EQ(t.fee.feeType(), "CrickCoins");
    EXPECT_EQ(t.fee.feeValue(), 7);
    EXPECT_EQ(t.claim.value(), 250);
    EXPECT_EQ(t.tournamentType, 5);
    EXPECT_TRUE(t.isComputing && t.passwordProtected && t.cardsRestriction);
    EXPECT_EQ(t.meta.createdBy, "ada@example.com");
    // Missing or mistyped fields keep their defaults.
    EXPECT_EQ(list[1].fee.value, 0);
    // 9999999999 does not fit a 32-bit int, whose largest value is 2147483647, so the field stays
    // 0 instead of holding a truncated number.
    EXPECT_EQ(list[1].tournamentType, 0);
    EXPECT_TRUE(TournamentData::fromJson(json::object()).tournaments.empty());
    EXPECT_TRUE(TournamentData::fromJson({{"tournaments", "none"}}).tournaments.empty());
}

TEST(TournamentRecords, JoinAnswerAndBoardRowsReadTheirOwnFields) {
    const auto join = TournamentJoinResponseData::fromJson(
        {{"Response", "failure"}, {"Message", {"Too late", "Try another"}}, {"HUD", {{"gold", 120}, {"playerCrickCoins", 5}}}});
    EXPECT_EQ(join.response, "failure");
    EXPECT_EQ(join.rules, (std::vector<std::string>{"Too late", "Try another"}));
    EXPECT_EQ(join.attributes.coins, 120);
    EXPECT_EQ(join.attributes.crickCoins, 5);

    const json answer{{"leaderboard",
                       {{{"playerName", "Bob"}, {"rank", 1}, {"wins", 3}, {"NR", 1.5}, {"runs", 40}, {"economy", "6.00"}}}}};
    struct Case {
        const char* board;
        TournamentLBList::Kind kind;
        std::vector<std::string> columns;
    };
    const std::vector<Case> cases{
        {"Overall", TournamentLBList::Kind::Overall, {"0", "3", "0", "0", "1.50"}},
        {"bestbatsmen", TournamentLBList::Kind::BestBatsman, {"0", "40", "0", "0", "0.00"}},
        {"bestbowler", TournamentLBList::Kind::BestBowler, {"0", "0", "0", "0", "6.00"}},
    };
    // One row is read three times and the board name alone picks its columns: wins 3 shows on the
    // overall board, runs 40 on the batsmen's. NR 1.5 is a number and gets two decimals, while the
    // economy "6.00" is already text.
    for (const auto& c : cases) {
        const auto rows = leaderboardRows(answer, c.board);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].kind, c.kind) << c.board;
        EXPECT_EQ(columnTexts(rows[0]), c.columns) << c.board;
    }
    EXPECT_TRUE(leaderboardRows(json::object(), "Overall").empty());
}

TEST(TournamentRecords, GetTimeShowsTheLargestUnits) {
    // Smaller units are cut off, not rounded: 3599 seconds is 59 minutes and 59 seconds and shows
    // as "59M". From one hour up the minutes are written as "Min", and zero or less gives an empty
    // text.
    const std::vector<std::pair<int, std::string>> cases{
        {59, "59S"}, {60, "01M"}, {3599, "59M"}, {3600, "01H 00Min"}, {86400, "01D 00H 00Min"},
        {2 * 86400 + 5 * 3600 + 7 * 60, "02D 05H 07Min"}, {1, "01S"}, {0, ""}, {-5, ""},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(GetTime(seconds), text) << seconds;
}

TEST(TournamentRecords, InvitationTextsAndTheCreateRequest) {
    const std::string with = invitationText(40404, "pw1");
    EXPECT_NE(with.find("friend\u2019s created a tournament in Stumpwell Game.Let\u2019s join"), std::string::npos);
    EXPECT_NE(with.find("Tournament: 40404 and use this PASSWORD to join: pw1 \n\n"), std::string::npos);
    EXPECT_TRUE(with.ends_with("install using this link:\n "));
    const std::string without = invitationText(40404, "");
    EXPECT_EQ(without.find("PASSWORD"), std::string::npos);
    EXPECT_TRUE(without.ends_with("Tournament: 40404 \n\nIf you have not installed Stumpwell, install using this link: \n"));

    CreateTournament record;
    record.name = "A \"quoted\" cup";
    record.fee = 5;
    // The whole text is compared, so the keys must keep this order; a default nlohmann::json
    // object would sort them by name and put "endTime" first.
    EXPECT_EQ(createRequestText({{"tournamentDetails", record}}),
              R"({"tournamentDetails":{"name":"A \"quoted\" cup","startTime":"","endTime":"","type":"","password":"",)"
              R"("maximumPlayers":0,"fee":5,"rewardType":"","isSpectator":false}})");
}

TEST(TournamentRecords, TimesAreShownLocallyAndSentInUtc) {
    // A zone east of UTC: the shown 12:35 is 10:35 in UTC.
    const char* old = std::getenv("TZ");
    // The value is copied because the text returned by getenv may change once setenv runs.
    const std::string saved = old != nullptr ? old : "";
    // POSIX zone strings count hours west of UTC, so "EET-2" is two hours east, with no daylight
    // saving rule.
    setenv("TZ", "EET-2", 1);
    tzset();
    EXPECT_EQ(convertTime("2019-03-02 12:35"), "2019-03-02T10:35:00Z");
    EXPECT_EQ(convertTime("2019-03-02 00:10"), "2019-03-01T22:10:00Z");
    // Only the part up to the minutes is converted; what follows is appended behind the "Z".
    EXPECT_EQ(convertTime("2019-03-02 12:35:45"), "2019-03-02T10:35:00Z:45");
    EXPECT_EQ(convertTime("2019-03-02"), "2019-03-02");
    // 1551530100 is 12:35 UTC on that day, so two hours are added for display.
    EXPECT_EQ(shownTime(1551530100), "2019-03-02 14:35");
    if (old != nullptr) setenv("TZ", saved.c_str(), 1); else unsetenv("TZ");
    tzset();
    EXPECT_TRUE(CreateTournamentView::checkValidDate("2019-03-02T10:35:00Z"));
    EXPECT_FALSE(CreateTournamentView::checkValidDate("2019-02-30T10:35:00Z"));
    EXPECT_FALSE(CreateTournamentView::checkValidDate("2019-03-02T10:35"));
}

}  // namespace
