// The special events panel on a scripted backend: the tournament list request behind the spinner,
// one cell per listed event whatever its kind, answers without a list or with a failure, and the
// screen signal of other panels.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "RootFixture.h"
#include "common/TextMeasure.h"
#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "ioc/Context.h"
#include "specialEvents/SpecialEventsBootStrap.h"
#include "specialEvents/SpecialEventsItemView.h"
#include "specialEvents/SpecialEventsView.h"

namespace {

using namespace com::tarnwickgames;
using mainmenu::v2::CanvasType;
using nlohmann::json;

// Builds one entry of the list answer, with kind and state stored under two similar keys. The JSON
// library turns a braced list into an object only when each element is a pair that starts with a
// string, so the single rule stays an array while the single metaData pair becomes an object.
json tournament(const std::string& tid, const std::string& kind, int state, int endsIn) {
    return {{"tid", tid}, {"name", "Cup " + tid}, {"typeOfTournament", kind}, {"tournamentType", state},
            {"timeLeftForTournamentEnd", endsIn}, {"rulesList", {"Play well"}},
            {"rewardValuesList", {{"type", "Coins"}, {"values", {"1st: 500 coins"}}}},
            {"fee", {{"type", "Coins"}, {"value", 50}}}, {"canClaim", {{"claimValue", 10}, {"claimType", "Coins"}}},
            {"metaData", {{"createdBy", "ann"}}}};
}

class SpecialEventsPanel : public testsupport::RootFixture {
protected:
    // The backend is scripted, so a request stays open until a test answers it. That lets the
    // tests look at the spinner between asking and answering.
    SpecialEventsPanel() : RootFixture(true) {
        // The repository's pictures, which the cells' icons come from.
        runtime.assets().setRoot(std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path() /
                                 "assets");
        specialEvents::buildSpecialEventsModule();
        frames(1);
    }
    void show(CanvasType type, bool enable) { get<mainmenu::v2::UICanvasTypeSignal>()->dispatch(type, enable); }
    void answer(const json& script) {
        // The script goes to the newest request, so this makes sure that it is the list request.
        // If the check fails, only this helper returns and the test goes on without an answer. The
        // two frames afterwards let the answer reach the panel.
        ASSERT_EQ(transport->last().eventKey, "ListTournaments");
        transport->answerScript(transport->last().id, script);
        frames(2);
    }
    // The view is looked up by its path on each call, with no check for null, so the module has to
    // be built first.
    specialEvents::SpecialEventsView& view() {
        return *engine::GameObject::find("SpecialEventsBootStrap")
                    ->findChild("SpecialEventsCanvas/SpecialEventsScreen")
                    ->getComponent<specialEvents::SpecialEventsView>();
    }
    bool panelShown() { return view().m_mainPanel->activeSelf(); }
    // The list's cells that show an event now.
    std::vector<specialEvents::SpecialEventsItemView*> shownCells() {
        std::vector<specialEvents::SpecialEventsItemView*> cells;
        for (auto* cell : view().customVerticalLayout->cells()) {
            // The layout can hold cells that show nothing at present. A cell counts only if it is
            // active and its index lies in the current data; once the list is empty, no index
            // passes.
            if (cell->gameObject().activeInHierarchy() && cell->dataIndex >= 0 && cell->dataIndex < view().getDataCount()) {
                cells.push_back(cell->gameObject().getComponent<specialEvents::SpecialEventsItemView>());
            }
        }
        return cells;
    }
    // Counts over the whole log of sent requests, so tests compare it with an earlier count or
    // with the number of openings so far.
    int fetches() {
        int n = 0;
        for (const auto& r : transport->sent()) n += r.eventKey == "ListTournaments" ? 1 : 0;
        return n;
    }
};

TEST_F(SpecialEventsPanel, TheContextBuildsEverythingItBinds) {
    ioc::Context* context = view().context();
    ASSERT_NE(context, nullptr);
    // Comparing with an empty list, and not just asking whether it is empty, makes a failure print
    // the entries.
    EXPECT_EQ(context->validate(), std::vector<std::string>{});
}

TEST_F(SpecialEventsPanel, EveryOpeningAsksForTheTournamentListBehindTheSpinner) {
    show(CanvasType::SpecialEvents, true);
    EXPECT_TRUE(panelShown());
    // A copy is taken, since last() stands for another request once the panel asks again.
    const backend::Request request = transport->last();
    EXPECT_EQ(request.eventKey, "ListTournaments");
    ASSERT_EQ(request.attributes.size(), 1u);
    EXPECT_EQ(request.attributes.items()[0], (backend::Attribute{"gameName", std::string("Cricket")}));
    EXPECT_TRUE(request.durable);
    // Calling back() on an empty vector is undefined, so the test has to stop here if no splash
    // was recorded.
    ASSERT_FALSE(splashes.empty());
    EXPECT_EQ(splashes.back(), (Splash{spalsh::SplashType::Spinner, true}));
    // Even a list with no entries must take the spinner away.
    answer({{"tournaments", json::array()}});
    EXPECT_EQ(splashes.back(), (Splash{spalsh::SplashType::Spinner, false}));
    show(CanvasType::SpecialEvents, false);
    EXPECT_FALSE(panelShown());
    show(CanvasType::SpecialEvents, true);
    // Open, close and open again makes two requests: the list received the first time is not
    // reused.
    EXPECT_EQ(fetches(), 2);
}

// The four entries differ in kind and state, and their remaining times include zero and a negative
// value. All of them must be listed, so nothing is filtered out by these fields.
TEST_F(SpecialEventsPanel, OneCellPerTournamentOfAnyKindOrState) {
    show(CanvasType::SpecialEvents, true);
    answer({{"tournaments",
             {tournament("a", "Regular", 1, 3600), tournament("b", "Public", 4, 7200),
              tournament("c", "userCreatedPrivate", 6, -60), tournament("d", "userCreatedPublic", 0, 0)}}});
    EXPECT_EQ(view().getDataCount(), 4);
    const auto cells = shownCells();
    ASSERT_EQ(cells.size(), 4u);
    ASSERT_TRUE(view().events());
    // The data keeps the order of the answer, so index 2 is the third tournament, whose nested
    // claim and metaData values are checked as well.
    EXPECT_EQ((*view().events())[2].tournamentId, "c");
    EXPECT_EQ((*view().events())[2].claim.claimValue, 10);
    EXPECT_EQ((*view().events())[2].meta.createdBy, "ann");
    std::vector<std::string> names;
    for (auto* cell : cells) {
        // Each cell shows its own event, every text within its rectangle.
        names.push_back(cell->m_tournamentNameText->text());
        EXPECT_EQ(cell->m_ruleOneText->text(), "Play well");
        EXPECT_EQ(cell->m_ruleTwoText->text(), "") << "an event with one rule leaves the others empty";
        EXPECT_EQ(cell->m_valueText->text(), "1st: 500 coins");
        // The list holds pointers to the cell's text fields, which are pointers themselves, hence
        // the double dereference below.
        for (auto* text : {&cell->m_tournamentNameText, &cell->m_ruleOneText, &cell->m_valueText}) {
            const engine::Text& label = **text;
            EXPECT_TRUE(common::TextMeasure::fits(label.text(), label.fontSize(),
                                                  label.gameObject().rectTransform()->rect().size()))
                << label.text();
        }
        EXPECT_TRUE(cell->m_eventIcon->sprite().has_value()) << "no plain square where the icon goes";
        EXPECT_EQ(cell->eventName, "name");
    }
    // Sorting keeps the check independent of the order in which the layout hands out its cells.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Cup a", "Cup b", "Cup c", "Cup d"}));
}

TEST_F(SpecialEventsPanel, CellsPopInOnTheEnginesClock) {
    show(CanvasType::SpecialEvents, true);
    answer({{"tournaments", {tournament("a", "Regular", 1, 3600)}}});
    ASSERT_EQ(shownCells().size(), 1u);
    engine::GameObject& cell = shownCells()[0]->gameObject();
    // The two frames run by answer() have only begun the animation, so the scale is still small.
    // Forty steps of a sixtieth, about 0.67 seconds, must bring it to exactly 1, with time passing
    // only through the runtime's steps.
    EXPECT_LT(cell.transform().localScale().x, 0.7f);
    for (int i = 0; i < 40; ++i) runtime.step(1.f / 60.f);
    EXPECT_FLOAT_EQ(cell.transform().localScale().x, 1.f);
}

TEST_F(SpecialEventsPanel, ANewAnswerReplacesTheListAndAFailureKeepsIt) {
    show(CanvasType::SpecialEvents, true);
    answer({{"tournaments", {tournament("a", "Regular", 1, 1), tournament("b", "Regular", 1, 1)}}});
    ASSERT_EQ(shownCells().size(), 2u);

    // The panel is still open here; a second show request is enough to send a new request.
    show(CanvasType::SpecialEvents, true);
    // A failure ends the spinner but leaves the two cells standing.
    transport->answerError(transport->last().id, {{"authentication", "NOTAUTHORIZED"}});
    frames(2);
    EXPECT_EQ(shownCells().size(), 2u);
    EXPECT_EQ(splashes.back(), (Splash{spalsh::SplashType::Spinner, false}));
    // The error names a lost authorization, yet this panel must not ask for the session expired
    // screen.
    for (const auto& [type, shown] : canvases) EXPECT_NE(type, CanvasType::SessionExpired);

    show(CanvasType::SpecialEvents, true);
    // An answer without the list key is still a successful one, so unlike the failure it empties
    // the list.
    answer({{"message", "no list here"}});
    EXPECT_EQ(view().getDataCount(), 0);
    EXPECT_TRUE(shownCells().empty());
}

TEST_F(SpecialEventsPanel, OtherScreensLeaveThePanelAsItWas) {
    for (const bool open : {true, false}) {
        SCOPED_TRACE(open ? "shown" : "hidden");
        show(CanvasType::SpecialEvents, open);
        // Taken after the panel's own signal, because opening sends a request itself.
        const int before = fetches();
        for (const CanvasType other : {CanvasType::Tournment, CanvasType::Hints, CanvasType::MainMenu}) {
            // Each other screen is sent with both values and ends on the panel's own state. A
            // handler that ignored the type would therefore leave the panel looking right, but it
            // would have asked for the list again, which the count below shows.
            show(other, !open);
            show(other, open);
        }
        EXPECT_EQ(panelShown(), open);
        EXPECT_EQ(fetches(), before);
    }
}

TEST_F(SpecialEventsPanel, TheMoreButtonDoesNothing) {
    show(CanvasType::SpecialEvents, true);
    answer({{"tournaments", {tournament("a", "Regular", 1, 3600)}}});
    // Drops the list request from the log, so whatever is found there later comes from the button.
    transport->clearSent();
    // The recorded screen requests are not cleared, so their number is kept for comparison.
    const std::size_t screens = canvases.size();
    shownCells()[0]->m_moreBtn->press();
    frames(2);
    EXPECT_TRUE(transport->sent().empty());
    EXPECT_EQ(canvases.size(), screens);
    EXPECT_TRUE(panelShown());
}

}  // namespace
