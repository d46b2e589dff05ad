// The tournament screen on a scripted backend: the requests it sends, the tabs, the code search, the
// cards, join, play and claim, the create form and the leaderboard popup.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RootFixture.h"
#include "data/IPlayer.h"
#include "engine/Button.h"
#include "engine/Dropdown.h"
#include "engine/GameObject.h"
#include "engine/InputField.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "game/v2/IMatchInfo.h"
#include "matchmaking/MatchMakingRequestObject.h"
#include "tournaments/CreateTournamentView.h"
#include "tournaments/EntryFeeItem.h"
#include "tournaments/TournamentBootStrap.h"
#include "tournaments/TournamentSignals.h"
#include "tournaments/TournamentView.h"

namespace {

using namespace com::tarnwickgames;
using mainmenu::v2::CanvasType;
using nlohmann::json;
using tournaments::v2::TournamentView;

// Drives the tournament screen through presses and handler calls while the fixture plays the
// backend. An action leaves a request in the transport, answerLast answers the newest one and runs
// two frames, and the test then reads texts, visibility and player data back. tournament() builds
// the records for those answers: a complete set of defaults, with the keys a test cares about
// replaced through its last argument. Cards and leaderboard rows are looked up by their data
// index, because the lists reuse their cells. Requests pile up during a test, so a test that
// expects further ones notes the count first and checks the difference.
json tournament(const std::string& tid, const std::string& kind, int endsIn, int state, json extra = json::object()) {
    json t{{"tid", tid},
           {"name", "T " + tid},
           {"typeOfTournament", kind},
           {"timeLeftForTournamentEnd", endsIn},
           {"timeLeftForRegistration", 600},
           {"timeLeftForTournamentStart", 120},
           {"timeLeftForRegistrationStart", 0},
           {"tournamentType", state},
           {"minPlayers", 3},
           {"maxPlayers", 16},
           {"eliminationType", "League"},
           {"fee", {{"type", "Coins"}, {"value", 50}}},
           {"canClaim", {{"claimValue", 0}, {"claimType", "Coins"}}},
           {"rulesList", {"one", "two"}},
           {"rewardValuesList", {{"type", "Coins"}, {"values", {"1st: 500"}}}}};
    // update() replaces whole top-level values: an extra "canClaim" with just a claimValue drops
    // the default claimType instead of merging with it. The type check is needed because an empty
    // {} in a case table becomes a null json, on which update() would throw.
    if (extra.is_object()) t.update(extra);
    return t;
}

class TournamentScreen : public testsupport::RootFixture {
protected:
    TournamentScreen() : RootFixture(true) {
        // The 500 coins are the starting balance behind the later checks: a claim of 250 must end
        // at 750, while a join answer with gold 120 must end at 120. The e-mail decides which
        // tournaments Ada created and which leaderboard row is hers.
        get<data::IPlayer>()->fill({{"playerId", "p-1"},
                                    {"email", "ada@example.com"},
                                    {"userName", "Ada"},
                                    {"displayName", "Ada"},
                                    {"coins", 500},
                                    {"icon", "default"}});
        tournaments::v2::buildTournamentModule();
        frames(1);
    }

    // A path below the module's root; "grid:R:C/..." starts at card C of the grid's row R and
    // "board:I/..." at the leaderboard popup's row I, wherever the recycling lists placed them.
    engine::GameObject* find(std::string_view path) {
        engine::GameObject* root = engine::GameObject::find("TournamentBootStrap");
        // Splits at the first slash: "grid:0:1/Name" gives the head "grid:0:1" and the rest
        // "Name". Without a slash the rest is empty and the card or row itself is returned.
        const auto slash = path.find('/');
        const std::string_view head = path.substr(0, slash);
        const std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        engine::GameObject* base = nullptr;
        if (head.starts_with("grid:")) {
            // stoi stops at the first character that is not a digit, so "0:1" reads as row 0; the
            // column is taken from behind the last colon.
            const int row = std::stoi(std::string(head.substr(5)));
            const auto column = static_cast<std::size_t>(std::stoi(std::string(head.substr(head.rfind(':') + 1))));
            // A cell's place in the hierarchy says nothing about its row once the grid has
            // recycled it, so the row is matched through dataIndex.
            for (const auto* cell : view().m_scroller->cells()) {
                if (cell->dataIndex != row) continue;
                if (auto* card = cell->gameObject().getComponent<tournaments::v2::TournamentItemView>()->card(column)) {
                    base = &card->gameObject();
                }
            }
        } else if (head.starts_with("board:")) {
            const int index = std::stoi(std::string(head.substr(6)));
            for (const auto* cell : view().m_leaderBoardPopup->m_list->cells()) {
                // The row must also be active, so a hidden cell that still carries the index is
                // not taken for the row. The grid branch has no such check, and tests ask shown()
                // whether a card is visible.
                if (cell->dataIndex == index && cell->gameObject().activeSelf()) base = &cell->gameObject();
            }
        } else {
            return root->findChild(path);
        }
        return base == nullptr || rest.empty() ? base : base->findChild(rest);
    }
    engine::GameObject& object(std::string_view path) {
        engine::GameObject* found = find(path);
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }
    TournamentView& view() { return *object(kScreen).getComponent<TournamentView>(); }
    tournaments::v2::CreateTournamentView& form() {
        return *object("TournamentCanvas/CreateTournamentForm").getComponent<tournaments::v2::CreateTournamentView>();
    }
    std::string text(std::string_view path) { return object(path).getComponent<engine::Text>()->text(); }
    bool shown(std::string_view path) {
        // activeInHierarchy() also covers hidden parents, so a label on a closed panel counts as
        // not shown. A path that finds nothing counts as not shown too, which is what a row
        // without a cell needs; a mistyped path therefore passes an EXPECT_FALSE.
        engine::GameObject* found = find(path);
        return found != nullptr && found->activeInHierarchy();
    }
    void press(std::string_view path) { object(path).getComponent<engine::Button>()->press(); }
    static std::string card(int row, int column) {
        return "grid:" + std::to_string(row) + ":" + std::to_string(column);
    }
    static std::string boardRow(int index) { return "board:" + std::to_string(index); }

    // Opens the screen and answers its list request with `list`.
    void open(json list) {
        // Braces around a single json value can copy that value instead of making an array of one,
        // so an object arriving here is wrapped. With two or more tournaments the braces already
        // give an array.
        if (list.is_object()) list = json::array({list});  // a braced single tournament
        get<mainmenu::v2::UICanvasTypeSignal>()->dispatch(CanvasType::Tournment, true);
        answerLast("ListTournaments", {{"tournaments", list}});
    }
    void answerLast(const std::string& key, json answer) {
        // Only the newest request can be answered here, so a test must not trigger another request
        // in between. A wrong key ends this helper but not the calling test, which goes on without
        // the answer.
        ASSERT_EQ(transport->last().eventKey, key);
        transport->answerScript(transport->last().id, std::move(answer));
        frames(2);
    }
    std::vector<std::string> names(const std::vector<tournaments::v2::Tournament>& list) {
        std::vector<std::string> out;
        for (const auto& t : list) out.push_back(t.tournamentId);
        return out;
    }
    int sentCount(const std::string& key) {
        int n = 0;
        // Counts over everything sent since the test began, answered or not.
        for (const auto& r : transport->sent()) n += r.eventKey == key ? 1 : 0;
        return n;
    }

    // A signal of the module's own context.
    template <class S>
    S& moduleSignal() {
        // The signal comes from the binder of the context the view belongs to, so a dispatch
        // reaches the commands bound in the module.
        return *ioc::contextFor(view().gameObject())->injectionBinder().get<S>();
    }

    static constexpr const char* kScreen = "TournamentCanvas/TournamentScreen";
    static constexpr const char* kBody = "TournamentCanvas/TournamentScreen/Body";
};

TEST_F(TournamentScreen, EveryRequestNamesItsEventAndAttributesInOrder) {
    using Attributes = std::vector<backend::Attribute>;
    struct Case {
        std::function<void()> send;
        std::string key;
        Attributes attributes;
    };
    // The leaderboard request takes its tournament id from the player data, hence "t-9" in its
    // case, while join and claim use the id of the tournament passed to them, "t-7".
    get<data::IPlayer>()->setTournamentId("t-9");
    get<data::IPlayer>()->setTournamentRemovedId("t-8");
    tournaments::v2::Tournament t;
    t.tournamentId = "t-7";
    tournaments::v2::CreateTournament record;
    record.name = "Mine";
    // The cases run in order on one screen, and the first one opens it. Key spellings differ
    // between events and must stay as they are: the game is "gameName", "gameCode" or "gamecode",
    // and the id is "tid", "tournamentId" or "Tournament_Id". The created tournament travels as a
    // string holding JSON, not as a nested object.
    const std::vector<Case> cases{
        {[&] { get<mainmenu::v2::UICanvasTypeSignal>()->dispatch(CanvasType::Tournment, true); }, "ListTournaments",
         {{"gameName", std::string("Cricket")}}},
        {[&] { view().onCardLevelPanelContinueClick(t); }, "NewRegisterPlayerForTournament",
         {{"gameCode", std::string("Cricket")}, {"tid", std::string("t-7")}, {"password", std::string("")}}},
        {[&] { view().OnLeaderBoardDropDownClicked("bestbowler"); }, "TournamentLeaderBoard",
         {{"gameCode", std::string("Cricket")}, {"tournamentId", std::string("t-9")}, {"type", std::string("bestbowler")}}},
        {[&] { view().onClaimClick(t); }, "ClaimForTournamentReward",
         {{"gamecode", std::string("Cricket")}, {"Tournament_Id", std::string("t-7")}}},
        {[&] { view().OncreateButtonClicked(); }, "PlayerCreateTournamentRewards", {{"gameCode", std::string("Cricket")}}},
        {[&] { moduleSignal<tournaments::v2::CreateTournamentSiganl>().dispatch({}, {{"tournamentDetails", record}}); },
         "PlayerCreateTournament",
         {{"gameCode", std::string("Cricket")},
          {"tournamentDetails",
           std::string(R"({"tournamentDetails":{"name":"Mine","startTime":"","endTime":"","type":"","password":"",)"
                       R"("maximumPlayers":0,"fee":0,"rewardType":"","isSpectator":false}})")}}},
        {[&] { view().OnRemoveUserFroumTournament("bob"); }, "RemoveUserFromPlayerCreatedTournament",
         {{"gameCode", std::string("Cricket")}, {"tournamentId", std::string("")}, {"userName", std::string("bob")}}},
    };
    for (const auto& c : cases) {
        c.send();
        const auto& request = transport->last();
        EXPECT_EQ(request.eventKey, c.key);
        EXPECT_TRUE(request.durable) << c.key;
        // items() is compared as a list, so an attribute that moves, or an additional one, fails
        // the case.
        EXPECT_EQ(request.attributes.items(), c.attributes) << c.key;
    }
}

// The kind is matched exactly: "Regular" and "Public" go to the regular tab and the two
// userCreated kinds to the private one, but "regular" in lower case goes nowhere. Time left
// decides next: r1 with 1 second is still running, while f1 with 0 and f2 with -4 are finished.
// The finished tab takes known kinds only, so x2 is dropped although its time is up.
TEST_F(TournamentScreen, AListAnswerSortsTournamentsIntoTabsByKindAndTimeLeft) {
    open({tournament("r1", "Regular", 1, 1), tournament("p1", "Public", 100, 3),
          tournament("u1", "userCreatedPrivate", 5, 3), tournament("u2", "userCreatedPublic", 5, 3),
          tournament("f1", "Regular", 0, 5), tournament("f2", "userCreatedPublic", -4, 6),
          tournament("x1", "regular", 50, 1), tournament("x2", "Special", 0, 5)});
    EXPECT_EQ(names(view().m_tournamentRegular), (std::vector<std::string>{"r1", "p1"}));
    EXPECT_EQ(names(view().m_tournamentPrivate), (std::vector<std::string>{"u1", "u2"}));
    EXPECT_EQ(names(view().m_tournamentFinished), (std::vector<std::string>{"f1", "f2"}));
    // The first answer draws the regular tab without asking again.
    EXPECT_EQ(sentCount("ListTournaments"), 1);
    EXPECT_EQ(text(card(0, 0) + "/Name"), "T r1");
    EXPECT_EQ(text(card(0, 1) + "/Name"), "T p1");
    // The grid puts two cards in a row, so two tournaments leave row 1 without a visible card.
    EXPECT_FALSE(shown(card(1, 0)));
    EXPECT_FALSE(shown(std::string(kBody) + "/CodeInput"));

    press(std::string(kBody) + "/FinishedTab");
    // Switching tabs asks for the list again but does not wait for it: the finished card below is
    // drawn from the records already held.
    EXPECT_EQ(sentCount("ListTournaments"), 2);
    EXPECT_EQ(text(std::string(kBody) + "/Header"), "FINISHED TOURNAMENTS");
    EXPECT_EQ(text(card(0, 0) + "/Name"), "T f1");

    // An answer without "tournaments" empties the tabs; the tab shows its notice at the next switch.
    answerLast("ListTournaments", json::object());
    press(std::string(kBody) + "/PrivateTab");
    EXPECT_TRUE(shown(std::string(kBody) + "/EmptyNotice"));
    EXPECT_EQ(text(std::string(kBody) + "/EmptyNotice"), "No Private Tournaments Exist");
    EXPECT_TRUE(shown(std::string(kBody) + "/CodeInput"));
    EXPECT_FALSE(shown(card(0, 0)));
}

TEST_F(TournamentScreen, TheCodeSearchShowsItsMessagesAndFindsEveryMatch) {
    // u1 and u2 share the code 12345, so a search that stopped at its first match would fail. u3
    // has another code and must stay out of the result.
    open({tournament("u1", "userCreatedPrivate", 5, 3, {{"tournamentCode", 12345}}),
          tournament("u2", "userCreatedPublic", 5, 3, {{"tournamentCode", 12345}}),
          tournament("u3", "userCreatedPublic", 5, 3, {{"tournamentCode", 54321}})});
    press(std::string(kBody) + "/PrivateTab");
    auto& input = *object(std::string(kBody) + "/CodeInput").getComponent<engine::InputField>();
    struct Case {
        std::string typed;
        std::string message;  // empty: the search finds tournaments
        std::vector<std::string> found;
    };
    // The order matters, because 99999 follows a successful search and leftovers from that search
    // must not hide its message. "abcde" has the required length, so it passes the length check
    // and fails at the lookup instead.
    const std::vector<Case> cases{
        {"", "Enter Tournament code ", {}},
        {"1234", "Tournament Code must have 5 digits", {}},
        {"12345", "", {"u1", "u2"}},
        {"99999", "Tournament code does not exist ", {}},  // right after a match: still the message
        {"abcde", "Tournament code does not exist ", {}},
    };
    for (const auto& c : cases) {
        input.setText(c.typed);
        // The popup from the previous case would still be up, so it is hidden by hand; what shows
        // after the press then belongs to this search.
        object(std::string(kBody) + "/ResponsePopup").setActive(false);
        press(std::string(kBody) + "/SearchButton");
        if (c.message.empty()) {
            EXPECT_FALSE(shown(std::string(kBody) + "/ResponsePopup")) << c.typed;
            EXPECT_EQ(names(view().m_tournamentPrivateSearchList), c.found);
            // The matches are drawn in the grid as well as kept in the list, with the second one
            // on the second card of row 0.
            EXPECT_EQ(text(card(0, 1) + "/Name"), "T u2");
        } else {
            EXPECT_TRUE(shown(std::string(kBody) + "/ResponsePopup")) << c.typed;
            EXPECT_EQ(text(std::string(kBody) + "/ResponsePopup/Text"), c.message);
        }
    }
    // The message of the last case is still open here. 200 frames are about 3.3 seconds, which
    // leaves some margin over the popup's own delay.
    frames(200);  // three seconds at 60 frames a second
    EXPECT_FALSE(shown(std::string(kBody) + "/ResponsePopup"));
}

TEST_F(TournamentScreen, EachCardStateShowsItsButtonsAndLine) {
    struct Case {
        int state;
        json extra;
        std::string line;
        std::vector<std::string> buttons;  // shown, with "*" when interactable
        std::string caption;               // the claim or result caption, when one shows
    };
    // States 1 to 4 each read their own countdown: time to the end, to the start, to the end of
    // registration and to its start. With the defaults, 120 seconds give "02M" and 600 give "10M".
    // In state 5 the claim value and isComputing decide together: 250 can be claimed, 250 while
    // computing shows a blocked button, 0 shows the result, and 0 while computing shows neither
    // button. State 6 keeps the claim button, but blocked.
    const std::vector<Case> cases{
        {0, {}, "Spectate Tournament", {"Result", "Leaderboard", "Help"}, "SPECTATE"},
        {1, {{"timeLeftForTournamentEnd", 3600}}, "Tournament ends in: 01H 00Min", {"Play*", "Leaderboard", "Help"}, ""},
        {2, {}, "Tournament starts in: 02M", {"Play", "Leaderboard", "Help"}, ""},
        {3, {}, "Registration ends in: 10M", {"Join*", "Help"}, ""},
        {4, {{"timeLeftForRegistrationStart", 59}}, "Registration starts in: 59S", {"Join", "Help"}, ""},
        {5, {{"canClaim", {{"claimValue", 250}}}}, "Tournament Completed", {"Claim*", "Leaderboard", "Help"}, "CLAIM"},
        {5, {{"canClaim", {{"claimValue", 250}}}, {"isComputing", true}}, "Tournament Completed",
         {"Claim", "Leaderboard", "Help"}, "Computing"},
        {5, {}, "Tournament Completed", {"Result", "Leaderboard", "Help"}, "RESULT"},
        {5, {{"isComputing", true}}, "Tournament Completed", {"Leaderboard", "Help"}, ""},
        {6, {{"canClaim", {{"claimValue", 80}}}}, "Tournament Completed", {"Claim", "Leaderboard", "Help"}, "CLAIMED"},
        {7, {}, "", {}, ""},  // unknown: no buttons, and no line kept from the card's last record
    };
    for (const auto& c : cases) {
        // The finished tab takes tournaments without time left, so states from 5 up get 0 and the
        // others two hours.
        const int ends = c.state >= 5 ? 0 : 7200;
        json t = tournament("c", "Regular", ends, c.state, c.extra);
        if (c.extra.contains("timeLeftForTournamentEnd")) t["timeLeftForTournamentEnd"] = c.extra["timeLeftForTournamentEnd"];
        open({t});
        if (c.state >= 5 && c.state != 7) press(std::string(kBody) + "/FinishedTab");
        // The unknown state is drawn over a card that has just shown state 3. A line or button
        // left from that record would appear here, which a card drawn for the first time could not
        // reveal.
        if (c.state == 7) {
            open({tournament("c", "Regular", 7200, 3)});
            open({tournament("c", "Regular", 7200, 7)});
        }
        const std::string base = card(0, 0);
        EXPECT_EQ(text(base + "/State"), c.line) << c.state;
        std::vector<std::string> buttons;
        for (const char* b : {"Join", "Play", "Claim", "Result", "Leaderboard", "Help"}) {
            engine::GameObject& o = object(base + "/" + b + "Button");
            // Checks the button's own flag, so the list holds exactly what the card switched on.
            if (!o.activeSelf()) continue;
            // The star is recorded just for Join, Play and Claim, the buttons a state can show but
            // block. The others are listed without it, whatever their interactable flag says.
            buttons.push_back(std::string(b) + (o.getComponent<engine::Button>()->interactable() &&
                                                        (std::string(b) == "Join" || std::string(b) == "Play" ||
                                                         std::string(b) == "Claim")
                                                    ? "*"
                                                    : ""));
        }
        EXPECT_EQ(buttons, c.buttons) << c.state;
        // The three claim captions are read from the Claim button and "SPECTATE" and "RESULT" from
        // the Result button, so one field in the table covers both.
        if (c.caption == "CLAIM" || c.caption == "Computing" || c.caption == "CLAIMED") {
            EXPECT_EQ(text(base + "/ClaimButton/Text"), c.caption);
        } else if (!c.caption.empty()) {
            EXPECT_EQ(text(base + "/ResultButton/Text"), c.caption);
        }
        EXPECT_EQ(text(base + "/Players"), c.state == 7 ? "3 / 16" : "3 / 16");
        EXPECT_EQ(text(base + "/Fee"), "50");
    }
}

TEST_F(TournamentScreen, CardsShowRuleOrCodeFreeFeesAndTheCreatorsLeaderboard) {
    open({tournament("u1", "userCreatedPrivate", 50, 3,
                     {{"tournamentCode", 40404}, {"fee", {{"type", "Coins"}, {"value", 0}}},
                      {"metaData", {{"createdBy", "ADA@example.com"}}}}),
          tournament("u2", "userCreatedPublic", 50, 3, {{"metaData", {{"createdBy", "bob@example.com"}}}})});
    press(std::string(kBody) + "/PrivateTab");
    EXPECT_EQ(text(card(0, 0) + "/RuleHeader"), "Code");
    EXPECT_EQ(text(card(0, 0) + "/Rule"), "40404");
    EXPECT_EQ(text(card(0, 0) + "/Fee"), "FREE");
    EXPECT_TRUE(object(card(0, 0) + "/LeaderboardButton").activeSelf());   // the creator, case ignored
    EXPECT_FALSE(object(card(0, 1) + "/LeaderboardButton").activeSelf());  // someone else's
    // The pointer is kept across the next open() on purpose: the same card component is filled
    // again, and a flag that was not reset would carry over to the official tournament.
    auto* first = object(card(0, 0)).getComponent<tournaments::v2::TournamentRowItemView>();
    EXPECT_TRUE(first->isTournamentCompleted);
    // The same card redrawn for an official tournament loses the share mark.
    open({tournament("r1", "Regular", 50, 3)});
    press(std::string(kBody) + "/RegularTab");
    EXPECT_FALSE(first->isTournamentCompleted);
    // An official tournament has no code to pass on, so the same label shows its elimination type,
    // here "League".
    EXPECT_EQ(text(card(0, 0) + "/RuleHeader"), "Rule");
    EXPECT_EQ(text(card(0, 0) + "/Rule"), "League");
}

TEST_F(TournamentScreen, JoinFlowsAskForWhatTheTournamentNeeds) {
    struct Case {
        bool restricted, password;
        std::vector<std::string> steps;  // "level", "password", or "sent" after each tap
    };
    // "plain" and "rest" land in the regular tab, "pw" and "both" in the private one. Card 0:1 is
    // therefore "rest" at first and "both" after the tab switch.
    open({tournament("plain", "Regular", 500, 3),
          tournament("rest", "Regular", 500, 3, {{"cardsRestriction", true}, {"joiningMessage", "Club cards only"}}),
          tournament("pw", "userCreatedPrivate", 500, 3, {{"passwordProtected", true}}),
          tournament("both", "userCreatedPrivate", 500, 3, {{"passwordProtected", true}, {"cardsRestriction", true}})});
    const std::string join = std::string(kBody) + "/JoinPopup/";
    const auto joins = [&] { return sentCount("NewRegisterPlayerForTournament"); };

    press(card(0, 0) + "/JoinButton");  // plain: one tap joins
    EXPECT_EQ(joins(), 1);
    // A join without a password still carries the attribute, as an empty string.
    EXPECT_EQ(transport->last().attributes.getString("password"), std::optional<std::string>(""));
    EXPECT_FALSE(shown(join + "CardLevelPanel"));
    EXPECT_FALSE(shown(join + "PasswordPanel"));

    press(card(0, 1) + "/JoinButton");  // restricted: the notice, then the join
    EXPECT_TRUE(shown(join + "CardLevelPanel"));
    EXPECT_EQ(text(join + "CardLevelPanel/Info"), "Club cards only");
    // The notice alone sends nothing; the count moves from 1 to 2 when Continue is pressed.
    EXPECT_EQ(joins(), 1);
    press(join + "CardLevelPanel/ContinueButton");
    EXPECT_EQ(joins(), 2);

    press(std::string(kBody) + "/PrivateTab");
    press(card(0, 1) + "/JoinButton");  // restricted and protected: the notice, then the password
    EXPECT_TRUE(shown(join + "CardLevelPanel"));
    press(join + "CardLevelPanel/ContinueButton");
    EXPECT_TRUE(shown(join + "PasswordPanel"));
    // The check for an empty password happens before sending, so the count stays at 2 and the
    // panel remains usable for the second attempt.
    press(join + "PasswordPanel/JoinButton");  // empty: a message, nothing sent
    EXPECT_EQ(joins(), 2);
    EXPECT_EQ(text(std::string(kBody) + "/ResponsePopup/Text"), "You must enter the password");
    object(join + "PasswordPanel/PasswordInput").getComponent<engine::InputField>()->setText("pa55");
    press(join + "PasswordPanel/JoinButton");
    EXPECT_EQ(joins(), 3);
    EXPECT_EQ(transport->last().attributes.getString("tid"), std::optional<std::string>("both"));
    EXPECT_EQ(transport->last().attributes.getString("password"), std::optional<std::string>("pa55"));

    // A refusal keeps the panel and shows the backend's lines.
    answerLast("NewRegisterPlayerForTournament", {{"Response", "failure"}, {"Message", {"Wrong password"}}});
    EXPECT_TRUE(shown(join + "PasswordPanel"));
    EXPECT_TRUE(shown(std::string(kBody) + "/JoinRulesPopup/Panel"));
    EXPECT_EQ(text(std::string(kBody) + "/JoinRulesPopup/Panel/List/Rule0"), "1.  Wrong password");

    // Closing and joining again starts from the notice.
    press(join + "PasswordPanel/CloseButton");
    // Closing has to reset the flow, or this press would resume at the password panel where the
    // last attempt stopped.
    press(card(0, 1) + "/JoinButton");
    EXPECT_TRUE(shown(join + "CardLevelPanel"));
    EXPECT_FALSE(shown(join + "PasswordPanel"));
    press(join + "CardLevelPanel/ContinueButton");
    object(join + "PasswordPanel/PasswordInput").getComponent<engine::InputField>()->setText("pa55");
    press(join + "PasswordPanel/JoinButton");

    // Success sets the balances (not adds), closes the popup and asks for the list again.
    const int lists = sentCount("ListTournaments");
    answerLast("NewRegisterPlayerForTournament",
               {{"Response", "success"}, {"HUD", {{"gold", 120}, {"playerCrickCoins", 5}, {"XP", 9}}}, {"Message", {}}});
    // The balance was 500, so adding would give 620; the HUD values are new totals.
    EXPECT_EQ(get<data::IPlayer>()->meta().coins, 120);
    EXPECT_EQ(get<data::IPlayer>()->meta().cricketCoins, 5);
    EXPECT_EQ(text(std::string(kBody) + "/Coins"), "120");
    EXPECT_FALSE(shown(join + "PasswordPanel"));
    // The new list request is not sent at once, so some frames pass before it is counted.
    frames(20);
    EXPECT_EQ(sentCount("ListTournaments"), lists + 1);
}

TEST_F(TournamentScreen, PlayHandsTheTournamentAndItsRestrictionToMatchmaking) {
    // Declared before the listener, so it is destroyed after it and the captured reference stays
    // valid while the listener is connected.
    std::vector<matchmaking::MatchMakingRequestObject> requests;
    auto listener = get<matchmaking::OnShowMatchMakingSignal>()->scoped(
        [&](const matchmaking::MatchMakingRequestObject& r) { requests.push_back(r); });
    // Only the first tournament is restricted, and it is played first, so the second play shows
    // whether the restriction left in the shared match data is cleared.
    open({tournament("rest", "Regular", 500, 1,
                     {{"cardsRestriction", true}, {"cardLevel", "Club"}, {"maximumCardLevel", 3},
                      {"maximumCardsLevel", "Club"}}),
          tournament("free", "Regular", 500, 1)});
    press(card(0, 0) + "/PlayButton");
    auto match = get<game::v2::IMatchInfo>();
    EXPECT_TRUE(match->IscardsRestriction());
    EXPECT_EQ(match->CardLevel(), "Club");
    EXPECT_EQ(match->MaximumCardLevel(), 3);
    EXPECT_TRUE(match->IsTournamentClicked());
    EXPECT_EQ(match->TournamentID(), "rest");
    EXPECT_EQ(get<data::IPlayer>()->tournamentId(), "rest");
    EXPECT_TRUE(get<data::IPlayer>()->isCardsRetriction());
    EXPECT_FALSE(shown(kBody));

    // Play hid the screen's body, so it is opened again. This list request stays unanswered, and
    // the press works on the cards from the earlier answer.
    get<mainmenu::v2::UICanvasTypeSignal>()->dispatch(CanvasType::Tournment, true);
    press(card(0, 1) + "/PlayButton");
    EXPECT_FALSE(match->IscardsRestriction());
    ASSERT_EQ(requests.size(), 2u);
    // The third value carries the card restriction: true for "rest", false for "free".
    EXPECT_EQ(requests[0], (matchmaking::MatchMakingRequestObject{false, false, true, "rest", ""}));
    EXPECT_EQ(requests[1], (matchmaking::MatchMakingRequestObject{false, false, false, "free", ""}));
}

TEST_F(TournamentScreen, AClaimCreditsItsValueOnceAndAFailureOnlyShowsTheMessage) {
    open({tournament("f1", "Regular", 0, 5, {{"canClaim", {{"claimValue", 250}}}})});
    press(std::string(kBody) + "/FinishedTab");
    // The tab press sent its own list request. It is answered with the same tournament, so the
    // claim starts from a settled tab with the 250 still open.
    answerLast("ListTournaments", {{"tournaments", json::array({tournament("f1", "Regular", 0, 5, {{"canClaim", {{"claimValue", 250}}}})})}});
    press(card(0, 0) + "/ClaimButton");
    // The first press blocks the button before any answer arrives, so a double tap sends one
    // claim.
    press(card(0, 0) + "/ClaimButton");  // not interactable any more
    EXPECT_EQ(sentCount("ClaimForTournamentReward"), 1);
    answerLast("ClaimForTournamentReward", {{"Response", "success"}, {"Message", "You received 250 coins."}});
    // The answer has no amount field, so the 250 added to the 500 coins comes from the claimed
    // record.
    EXPECT_EQ(get<data::IPlayer>()->meta().coins, 750);
    EXPECT_EQ(text(std::string(kBody) + "/ResponsePopup/Text"), "You received 250 coins.");
    EXPECT_EQ(object(std::string(kBody) + "/ResponsePopup/Text").getComponent<engine::Text>()->color(),
              engine::Color::green());
    const int lists = sentCount("ListTournaments");
    // 240 frames are four seconds at 60 frames a second, enough for the delay and both refreshes.
    frames(240);  // 3 s, then the finished tab twice
    EXPECT_EQ(sentCount("ListTournaments"), lists + 2);

    // Calls the handler directly, because the button may no longer take a press. The two refreshes
    // were not answered, so the finished list still holds the tournament and front() is valid.
    view().onClaimClick(view().m_tournamentFinished.front());
    answerLast("ClaimForTournamentReward", {{"Response", "failure"}, {"Message", "Already claimed"}});
    EXPECT_EQ(get<data::IPlayer>()->meta().coins, 750);
    EXPECT_EQ(object(std::string(kBody) + "/ResponsePopup/Text").getComponent<engine::Text>()->color(),
              engine::Color::red());
    // Waits as long as after the success, so an unchanged count shows that a failure starts no
    // refresh.
    frames(240);
    EXPECT_EQ(sentCount("ListTournaments"), lists + 2);
}

TEST_F(TournamentScreen, TheFormChecksItsEntriesInOrderAndSendsTheRecord) {
    open(json::array());
    press(std::string(kBody) + "/PrivateTab");
    press(std::string(kBody) + "/CreateButton");
    answerLast("PlayerCreateTournamentRewards",
               {{"tournamentRewards", {{{"name", "top5"}}, {{"name", "top50"}}}},
                {"tournamentTypes", {"userCreatedPrivate", "userCreatedPublic"}}});
    auto& f = form();
    ASSERT_TRUE(shown("TournamentCanvas/CreateTournamentForm/Body"));
    // A fixed clock makes the check for past start times repeatable. Start is 10 minutes after it
    // and end 70 minutes, both written as local time because that is what the fields hold.
    const std::time_t now = 1767225600;  // 2026-01-01 00:00 UTC
    f.clock = [&] { return now; };
    const auto set = [&](const engine::Ref<engine::InputField>& field, const std::string& v) { field->setText(v); };
    const auto message = [&] { return f.m_validinfoText->text(); };
    const std::string start = tournaments::v2::shownTime(now + 600);
    const std::string end = tournaments::v2::shownTime(now + 4200);
    struct Case {
        std::function<void()> change;
        std::string expected;
    };
    // The cases build on each other: each change repairs the entry refused before and leaves or
    // creates the next problem, which pins the order of the checks. A start with ":45" is refused
    // because the fields take times to the minute, and 30 February because the day does not exist.
    // "sixteen" gets past the players check, which asks for an entry but not for a number.
    const std::vector<Case> cases{
        {[&] {}, "Enter Name"},
        {[&] { set(f.m_nameText, "Sunday \"Smash\""); set(f.m_startTimeText, ""); }, "Enter StartTime"},
        {[&] { set(f.m_startTimeText, start); set(f.m_endTimeText, ""); }, "Enter EndTime"},
        {[&] { set(f.m_endTimeText, start); }, "Play Start Time and End Time should not be same"},
        {[&] { set(f.m_startTimeText, start + ":45"); set(f.m_endTimeText, end); },
         "Invalid starttime format                       Ex:2019-03-02 12:35:00 "},
        {[&] { set(f.m_startTimeText, start); set(f.m_endTimeText, "2026-02-30 10:00"); },
         "Invalid endtime format                       Ex:2019-03-02 12:35:00 "},
        {[&] { set(f.m_startTimeText, tournaments::v2::shownTime(now - 120)); set(f.m_endTimeText, end); },
         "Play start time must be greater then or equal  Today's date"},
        {[&] { set(f.m_startTimeText, end); set(f.m_endTimeText, start); }, "Play end time must be greater then Start date"},
        {[&] { set(f.m_startTimeText, start); set(f.m_endTimeText, end); }, "Enter Max. Players"},
        {[&] { set(f.m_maxPlayersText, "sixteen"); }, "Enter Entry Fee"},
        {[&] { set(f.m_feeText, "10"); f.m_typeDropdown->choose(1); }, "Enter Password"},
    };
    for (const auto& c : cases) {
        c.change();
        f.onCreateClicked();
        EXPECT_EQ(message(), c.expected);
    }
    // Eleven presses of Create and no request: a failed check stops before sending.
    EXPECT_EQ(sentCount("PlayerCreateTournament"), 0);
    EXPECT_TRUE(shown("TournamentCanvas/CreateTournamentForm/Body/PasswordGroup"));
    set(f.m_passwordText, "s3cr3t");
    f.onCreateClicked();
    f.onCreateClicked();  // Create waits for the answer: one request
    ASSERT_EQ(sentCount("PlayerCreateTournament"), 1);
    // The attribute is text, so it is parsed before its fields can be compared.
    const json sent = json::parse(*transport->last().attributes.getString("tournamentDetails"));
    const json& details = sent.at("tournamentDetails");
    EXPECT_EQ(details.at("name"), "Sunday \"Smash\"");  // written as JSON, so the quotes are escaped
    // The type chosen was entry 1 of the dropdown, although the answer named this type first.
    // Dropdown positions are therefore not positions in the answer's array.
    EXPECT_EQ(details.at("type"), "userCreatedPrivate");
    EXPECT_EQ(details.at("password"), "s3cr3t");
    // "sixteen" is not a number and goes out as 0, while the fee "10" goes out as the number 10.
    EXPECT_EQ(details.at("maximumPlayers"), 0);
    EXPECT_EQ(details.at("fee"), 10);
    EXPECT_EQ(details.at("rewardType"), "top5");
    EXPECT_EQ(details.at("isSpectator"), false);
    // The shown local time goes out in UTC.
    EXPECT_EQ(details.at("startTime"), "2026-01-01T00:10:00Z");

    // Anything but "success" is a failure; "success" shows the code.
    answerLast("PlayerCreateTournament", {{"Response", "pending"}, {"Message", "Try later"}});
    EXPECT_EQ(message(), "Try later");
    EXPECT_EQ(f.m_validinfoText->color(), engine::Color::red());
    EXPECT_FALSE(shown("TournamentCanvas/CreateTournamentForm/Body/CodePanel"));
    // The entries and the chosen type survive a failure, so one more press sends the form again.
    f.onCreateClicked();
    answerLast("PlayerCreateTournament",
               {{"Response", "success"}, {"Message", "Created"}, {"tournamentCode", 45678}, {"password", "s3cr3t"}});
    EXPECT_EQ(text("TournamentCanvas/CreateTournamentForm/Body/CodePanel/Code"), "Tournament Code : 45678");
    // The invitation is built from the code and password kept on the form; comparing whole texts
    // checks both at once.
    EXPECT_EQ(tournaments::v2::invitationText(f.tournamentCode, f.password),
              tournaments::v2::invitationText(45678, "s3cr3t"));
    const int lists = sentCount("ListTournaments");
    press("TournamentCanvas/CreateTournamentForm/Body/CodePanel/CloseButton");
    EXPECT_FALSE(shown("TournamentCanvas/CreateTournamentForm/Body"));
    frames(60);
    // A lower bound, because closing may cause more than two list requests.
    EXPECT_GE(sentCount("ListTournaments"), lists + 2);  // the private tab pressed again
}

TEST_F(TournamentScreen, CreateTakesPressesAgainAfterAnErrorAnswer) {
    open(json::array());
    view().OncreateButtonClicked();
    answerLast("PlayerCreateTournamentRewards",
               {{"tournamentRewards", {{{"name", "top5"}}, {{"name", "top50"}}}},
                {"tournamentTypes", {"userCreatedPrivate", "userCreatedPublic"}}});
    auto& f = form();
    // Neither the times nor the type are set: the form opens with times that pass its checks and a
    // type that needs no password.
    f.m_nameText->setText("Mine");
    f.m_maxPlayersText->setText("8");
    f.m_feeText->setText("0");
    f.onCreateClicked();
    ASSERT_EQ(sentCount("PlayerCreateTournament"), 1);
    // The button stays blocked while the request is open, which is what stops a second press from
    // sending a copy.
    EXPECT_FALSE(f.m_createButton->interactable());
    // An error takes another way than an answer with "Response", and it has to unblock the button
    // too, or the form could not be sent again.
    transport->answerError(transport->last().id, {{"error", "backend down"}});
    frames(2);
    EXPECT_TRUE(f.m_createButton->interactable());
    EXPECT_EQ(f.m_nameText->text(), "Mine");  // the entries stay
    f.onCreateClicked();
    EXPECT_EQ(sentCount("PlayerCreateTournament"), 2);
}

TEST_F(TournamentScreen, TheTimePickerWritesTheTimeItShows) {
    open(json::array());
    view().OncreateButtonClicked();
    // Empty rewards and types still open the form; the picker depends on neither.
    answerLast("PlayerCreateTournamentRewards", {{"tournamentRewards", json::array()}, {"tournamentTypes", json::array()}});
    const std::string form = "TournamentCanvas/CreateTournamentForm/Body/";
    const std::time_t opened = *tournaments::v2::readShownTime(object(form + "StartTimeInput").getComponent<engine::InputField>()->text());
    // The field name builds the paths and also selects the expected picker position. Positions are
    // relative to the point (360, 640), so (285, 470) becomes (-75, -170) and (285, 420) becomes
    // (-75, -220).
    struct Case {
        const char* field;
        std::vector<const char*> presses;
        long moved;  // seconds from the field's time before
    };
    // One minute press moves five minutes, so two of them are the 600 seconds in the first row.
    // Together with a day and an hour that is 90600 seconds forward; the second row goes back
    // 90300.
    const std::vector<Case> cases{
        {"Start", {"DayUp", "HourUp", "MinuteUp", "MinuteUp"}, 86400 + 3600 + 600},
        {"End", {"DayDown", "HourDown", "MinuteDown"}, -86400 - 3600 - 300},
    };
    for (const auto& c : cases) {
        auto& field = *object(form + c.field + "TimeInput").getComponent<engine::InputField>();
        const std::time_t before = *tournaments::v2::readShownTime(field.text());
        press(form + c.field + "TimeButton");
        ASSERT_TRUE(shown(form + "TimePicker"));
        // Beside its field, in design units: (285, 470) or (285, 420) from the bottom-left corner.
        EXPECT_EQ(object(form + "TimePicker").rectTransform()->anchoredPosition(),
                  (engine::Vec2{-75.f, std::string(c.field) == "Start" ? -170.f : -220.f}));
        for (const char* b : c.presses) press(form + "TimePicker/" + b);
        // The picker shows the moved time before Ok is pressed, and Ok then writes that same text
        // into the field.
        EXPECT_EQ(text(form + "TimePicker/Value"), tournaments::v2::shownTime(before + c.moved));
        press(form + "TimePicker/OkButton");
        EXPECT_FALSE(shown(form + "TimePicker"));
        EXPECT_EQ(field.text(), tournaments::v2::shownTime(before + c.moved)) << c.field;
    }
    // 4200 is the hour plus the ten minutes. Reading the start again after the end was changed
    // shows that each picker run writes to its own field.
    EXPECT_EQ(*tournaments::v2::readShownTime(object(form + "StartTimeInput").getComponent<engine::InputField>()->text()), opened + 86400 + 4200);
    // Cancel leaves the field alone; a field without a time opens on five minutes from now.
    auto& end = *object(form + "EndTimeInput").getComponent<engine::InputField>();
    end.setText("soon");
    press(form + "EndTimeButton");
    press(form + "TimePicker/HourUp");
    press(form + "TimePicker/CancelButton");
    EXPECT_EQ(end.text(), "soon");
    // A date that does not exist and a time with seconds both give no value, so a caller must test
    // the result before using it.
    EXPECT_FALSE(tournaments::v2::readShownTime("2026-02-30 10:00"));
    EXPECT_FALSE(tournaments::v2::readShownTime("2026-01-01 10:00:00"));
}

TEST_F(TournamentScreen, TheFeeRulesAreNumberedRowsOfAList) {
    get<data::IPlayer>()->fill({{"playerId", "p-1"},
                                {"userName", "Ada"},
                                {"createTournamentInfo", {{"feeRules", {"Free up to 8 players", "10 coins a seat"}}}}});
    // The rules were put into the player data before the form opened; the backend answer below
    // does not contain them.
    open(json::array());
    view().OncreateButtonClicked();
    answerLast("PlayerCreateTournamentRewards", {{"tournamentRewards", json::array()}, {"tournamentTypes", json::array()}});
    auto& f = form();
    f.OnFeeInfoClicked();
    ASSERT_EQ(f.GetDataCount(), 2);
    std::vector<std::string> rows;
    for (const auto* cell : f.m_feeList->cells()) {
        // The list may keep spare cells that are switched off, and those would add rows that are
        // not on screen.
        if (!cell->gameObject().activeSelf()) continue;
        const auto* item = cell->gameObject().getComponent<tournaments::v2::EntryFeeItem>();
        // The number and the rule are separate texts on one cell, joined here so that a rule next
        // to the wrong number is noticed.
        rows.push_back(item->numbertext->text() + cell->gameObject().getComponent<engine::Text>()->text());
    }
    EXPECT_EQ(rows, (std::vector<std::string>{"1.  Free up to 8 players", "2.  10 coins a seat"}));
}

TEST_F(TournamentScreen, TheLeaderboardPinsTheViewersRowBelowTheTopThree) {
    open({tournament("r1", "Regular", 500, 1)});
    const std::string popup = std::string(kBody) + "/LeaderboardPopup/Panel";
    // Builds an answer from name and rank pairs. Wins are set equal to the rank, so the wins
    // column tells which record a row was drawn from.
    const auto board = [](std::vector<std::pair<std::string, int>> rows) {
        json list = json::array();
        for (const auto& [name, rank] : rows) list.push_back({{"playerName", name}, {"rank", rank}, {"wins", rank}});
        return json{{"leaderboard", list}};
    };
    press(card(0, 0) + "/LeaderboardButton");
    EXPECT_EQ(transport->last().attributes.getString("type"), std::optional<std::string>("Overall"));
    // The viewer has an e-mail: rows are matched against it, case ignored.
    answerLast("TournamentLeaderBoard", board({{"Bob", 1}, {"Cy", 2}, {"Dee", 3}, {"Eve", 4}, {"ADA@example.com", 5}}));
    ASSERT_TRUE(shown(popup));
    EXPECT_EQ(text(popup + "/Title"), "T r1 Leaderboard");
    EXPECT_TRUE(shown(popup + "/PlayerBar"));
    EXPECT_EQ(text(popup + "/PlayerBar/Rank"), "5");
    // Five rows came in and one went to the bar, so the list ends at index 3.
    EXPECT_FALSE(shown(boardRow(4)));  // the viewer's row left the list
    EXPECT_TRUE(shown(boardRow(3)));
    EXPECT_EQ(text(boardRow(0) + "/Column1"), "1");

    // Ranked second: the row stays with its mark and badge, no bar.
    press(card(0, 0) + "/LeaderboardButton");
    // "Ada" in rank 3 is the player's user name, placed there as a decoy: with an e-mail set, only
    // the e-mail row may carry the mark.
    answerLast("TournamentLeaderBoard", board({{"Bob", 1}, {"ada@example.com", 2}, {"Ada", 3}}));
    EXPECT_FALSE(shown(popup + "/PlayerBar"));
    EXPECT_TRUE(shown(boardRow(1) + "/OwnMark"));
    EXPECT_TRUE(shown(boardRow(1) + "/RankBadge"));
    EXPECT_FALSE(shown(boardRow(0) + "/OwnMark"));
    EXPECT_FALSE(shown(boardRow(2) + "/OwnMark"));  // the user name is not the viewer id of a player with an e-mail

    // Absent: no bar, even after one showed.
    press(card(0, 0) + "/LeaderboardButton");
    // The rank from the answer decides, not the place in the list: the viewer is the third row
    // here but has rank 6, so the bar shows.
    answerLast("TournamentLeaderBoard", board({{"Bob", 1}, {"Eve", 4}, {"ada@example.com", 6}}));
    EXPECT_TRUE(shown(popup + "/PlayerBar"));
    press(card(0, 0) + "/LeaderboardButton");
    answerLast("TournamentLeaderBoard", board({{"Bob", 1}, {"A very long name indeed", 2}}));
    EXPECT_FALSE(shown(popup + "/PlayerBar"));
    // The name is cut after 12 characters, the space behind "long" included, and three dots are
    // added.
    EXPECT_EQ(text(boardRow(1) + "/Name"), "A very long ...");

    // The board selector: overall first asks nothing; batsmen then overall asks both.
    const int boards = sentCount("TournamentLeaderBoard");
    auto& dropdown = *object(popup + "/BoardDropdown").getComponent<engine::Dropdown>();
    // Entry 0 is already selected when the popup opens, so choosing it changes nothing and sends
    // nothing. After the batsmen board it is a real change and asks again.
    dropdown.choose(0);
    EXPECT_EQ(sentCount("TournamentLeaderBoard"), boards);
    dropdown.choose(1);
    EXPECT_EQ(transport->last().attributes.getString("type"), std::optional<std::string>("bestbatsmen"));
    dropdown.choose(0);
    EXPECT_EQ(transport->last().attributes.getString("type"), std::optional<std::string>("Overall"));
    EXPECT_EQ(sentCount("TournamentLeaderBoard"), boards + 2);
    press(popup + "/BackButton");
    EXPECT_FALSE(shown(popup));
}

TEST_F(TournamentScreen, TheLeaderboardHeadersNameTheBoardsColumns) {
    open({tournament("r1", "Regular", 500, 1)});
    const std::string popup = std::string(kBody) + "/LeaderboardPopup/Panel";
    struct Case {
        std::string board;
        json row;
        std::vector<std::string> headers, columns;
    };
    // The same header letter can mean another field: "W" is wins on the overall board and
    // wicketsTaken on the bowlers'. NR and strikeRate arrive as numbers and get two decimals,
    // while economy is text and stays "7.5".
    const std::vector<Case> cases{
        {"Overall",
         {{"playerName", "Bob"}, {"rank", 1}, {"totalMatches", 9}, {"wins", 5}, {"draws", 1}, {"losses", 3}, {"NR", 1.5}},
         {"M", "W", "D", "L", "NRR"},
         {"9", "5", "1", "3", "1.50"}},
        {"bestbatsmen",
         {{"playerName", "Bob"}, {"rank", 1}, {"totalMatches", 4}, {"runs", 120}, {"ballsFaced", 80}, {"notOuts", 2},
          {"strikeRate", 150.0}},
         {"M", "R", "B", "NO", "SR"},
         {"4", "120", "80", "2", "150.00"}},
        {"bestbowler",
         {{"playerName", "Bob"}, {"rank", 1}, {"totalMatches", 4}, {"wicketsTaken", 7}, {"ballsBowled", 24},
          {"runsGiven", 30}, {"economy", "7.5"}},
         {"M", "W", "B", "R", "Eco"},
         {"4", "7", "24", "30", "7.5"}},
    };
    for (const auto& c : cases) {
        press(card(0, 0) + "/LeaderboardButton");
        // The button press has already asked for the overall board. Asking for the other board
        // afterwards makes it the newest request, which is the one answerLast answers.
        if (c.board != "Overall") view().OnLeaderBoardDropDownClicked(c.board);
        answerLast("TournamentLeaderBoard", {{"leaderboard", json::array({c.row})}});
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(text(popup + "/Header/Column" + std::to_string(i)), c.headers[static_cast<std::size_t>(i)]) << c.board;
            EXPECT_EQ(text(boardRow(0) + "/Column" + std::to_string(i)), c.columns[static_cast<std::size_t>(i)]) << c.board;
        }
    }
}

// The fixture gave the player an e-mail, and the fill below has none and must clear it, since a
// user name is not matched while an e-mail is set. The viewer sits at rank 20, far below the top
// three, so the row moves to the bar and 29 of the 30 rows stay in the list.
TEST_F(TournamentScreen, TheLeaderboardListScrollsToEveryRank) {
    // A player without an e-mail is matched by user name.
    get<data::IPlayer>()->fill({{"playerId", "p-1"}, {"userName", "Ada"}, {"displayName", "Ada"}, {"icon", "default"}});
    open({tournament("r1", "Regular", 500, 1)});
    json list = json::array();
    for (int rank = 1; rank <= 30; ++rank) {
        list.push_back({{"playerName", rank == 20 ? std::string("ada") : "P" + std::to_string(rank)}, {"rank", rank}});
    }
    press(card(0, 0) + "/LeaderboardButton");
    answerLast("TournamentLeaderBoard", {{"leaderboard", list}});
    const std::string popup = std::string(kBody) + "/LeaderboardPopup/Panel";
    EXPECT_EQ(text(popup + "/PlayerBar/Rank"), "20");
    auto& rows = *view().m_leaderBoardPopup->m_list;
    EXPECT_LT(rows.createdCount(), 29u);  // only the window's rows have cells
    // Row 27 exists in the data but lies outside the window, so no active cell carries its index
    // yet.
    EXPECT_FALSE(shown(boardRow(27)));
    // Scrolled to the end, the last ranks are drawn; the viewer's row stays out of the list.
    rows.scrollRect()->setVerticalNormalizedPosition(0.f);
    // The scroll position alone redraws nothing; the list needs frames to move its cells to the
    // new rows.
    frames(2);
    ASSERT_TRUE(shown(boardRow(28)));
    // Rows behind the viewer's move up by one: index 28 would be rank 29 in the full list and
    // shows rank 30 here.
    EXPECT_EQ(text(boardRow(28) + "/Rank"), "30");
}

TEST_F(TournamentScreen, TheGridScrollsThroughEveryTournament) {
    json list = json::array();
    for (int i = 0; i < 25; ++i) list.push_back(tournament("r" + std::to_string(i), "Regular", 500, 3));
    open(list);
    auto& grid = *view().m_scroller;
    // Two cards fit in a row, so 25 tournaments need 13 rows, the last one half full.
    EXPECT_EQ(grid.getDataCount(25), 13);
    EXPECT_LT(grid.createdCount(), 13u);
    EXPECT_EQ(text(card(0, 1) + "/Name"), "T r1");
    grid.scrollRect()->setVerticalNormalizedPosition(0.f);
    // Position 0 is the bottom of the list; the frames let the grid hand its cells to the last
    // rows.
    frames(2);
    // The last row holds one card; the slot beside it is hidden.
    ASSERT_TRUE(shown(card(12, 0)));
    // Row 12, column 0 is record 12 * 2 + 0 = 24.
    EXPECT_EQ(text(card(12, 0) + "/Name"), "T r24");
    EXPECT_FALSE(shown(card(12, 1)));
    // This card may have drawn another tournament before, so the press checks that its button now
    // joins the record it shows.
    press(card(12, 0) + "/JoinButton");
    EXPECT_EQ(transport->last().attributes.getString("tid"), std::optional<std::string>("r24"));
}

// Goes through the bindings of the module's context in one step, so a dependency that cannot be
// resolved fails here even if no other test happens to use it.
TEST_F(TournamentScreen, TheContextBuildsEverythingItBinds) {
    ioc::Context* context = ioc::contextFor(view().gameObject());
    ASSERT_NE(context, nullptr);
    EXPECT_TRUE(context->validate().empty());
}

}  // namespace
