// The hint packs panel on a scripted backend: the requests it sends, the pack list and its rebuild,
// what each purchase answer does to the shown hints and the player's coins, and a guest's purchase.

#include <gtest/gtest.h>

#include <string>

#include "RootFixture.h"
#include "ShellStandIn.h"
#include "common/ApplicationPanel.h"
#include "data/IPlayer.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "hints/HintsBootStrap.h"
#include "hints/HintsView.h"
#include "ioc/Context.h"

namespace {

using namespace com::tarnwickgames;
using mainmenu::v2::CanvasType;
using nlohmann::json;

// Opens the panel with a canvas signal, answers the recorded request by its id, steps frames and
// then reads the view's texts and the player model. The order is fixed: opening sends
// GetHintPacks, its answer creates the rows, and a buy button exists once a row does. A purchase
// by a store player sends a second request whose answer can change hints and coins, while a guest
// gets a login popup and no request. This sample offers 5 hints for 100 coins and 12 hints for
// 200.
const json kPacks = {{"hintPacks",
                      {{{"id", 1}, {"name", "Handful"}, {"value", 5}, {"coins", 100}},
                       {{"id", 2}, {"name", "Bundle"}, {"value", 12}, {"coins", 200}}}},
                     {"availablePlayerHintTokens", 3}};

class HintsPanel : public testsupport::RootFixture {
protected:
    // Starts the player with 500 coins and 3 hints, the amounts that later checks measure against.
    // The player type is a parameter because it must be set before the module is built.
    explicit HintsPanel(const std::string& type = "STORES_FREE_PLAYER") : RootFixture(true) {
        get<data::IPlayer>()->fill({{"playerId", "p-1"}, {"displayName", "Ada"}, {"coins", 500},
                                    {"hintTokens", 3}, {"playerType", type}});
        hints::v2::buildHintsModule();
        frames(1);
    }

    void open() { get<mainmenu::v2::UICanvasTypeSignal>()->dispatch(CanvasType::Hints, true); }
    void answerPacks(const json& answer) {
        // A fatal failure in this helper leaves just the helper, not the calling test, so the
        // request would then stay unanswered.
        ASSERT_EQ(transport->last().eventKey, "GetHintPacks");
        transport->answerScript(transport->last().id, answer);
        frames(2);
    }
    // Looks the view up on each call. The object names in the path must match those the module
    // gives its objects, or there is nothing to dereference.
    hints::v2::HintsView& view() {
        return *engine::GameObject::find("HintsBootStrap")
                    ->findChild("HintsCanvas/HintsScreen")
                    ->getComponent<hints::v2::HintsView>();
    }
    // The index is the row position, not the pack's id: pack(1) is the sample pack with id 2.
    hints::v2::HintItemPackView& pack(std::size_t i) { return *view().packViews().at(i); }
    int sentCount(const std::string& key) {
        int n = 0;
        for (const auto& r : transport->sent()) n += r.eventKey == key ? 1 : 0;
        return n;
    }
    bool popupShown() { return view().m_buyHintsPackresponsePopup->activeSelf(); }
    void runSeconds(float seconds) {
        // Steps a tenth of a second at a time. Adding 0.5 before the cast rounds to the nearest
        // step count, so 2.5 seconds gives 25 steps even if the product falls slightly short.
        for (int i = 0; i < static_cast<int>(seconds * 10.f + 0.5f); ++i) runtime.step(0.1f);
    }
};

TEST_F(HintsPanel, TheContextBuildsEverythingItBinds) {
    ioc::Context* context = view().context();
    ASSERT_NE(context, nullptr);
    EXPECT_EQ(context->validate(), std::vector<std::string>{});
}

TEST_F(HintsPanel, TheBackKeyCountsThePanelOpenOnlyWhileItShows) {
    common::ApplicationPanel* marker = nullptr;
    // The search has to return inactive objects too, since the marker is not active in the
    // hierarchy until the panel opens.
    for (auto* panel : engine::GameObject::findObjectsOfType<common::ApplicationPanel>(true)) {
        if (panel->role() == common::ApplicationPanel::Role::Hints) marker = panel;
    }
    ASSERT_NE(marker, nullptr);
    EXPECT_FALSE(marker->gameObject().activeInHierarchy());
    open();
    EXPECT_TRUE(marker->gameObject().activeInHierarchy());
    get<mainmenu::v2::UICanvasTypeSignal>()->dispatch(CanvasType::Hints, false);
    EXPECT_FALSE(marker->gameObject().activeInHierarchy());
}

TEST_F(HintsPanel, TheRequestsCarryOnlyWhatTheBackendReads) {
    open();
    const backend::Request fetch = transport->last();
    EXPECT_EQ(fetch.eventKey, "GetHintPacks");
    EXPECT_TRUE(fetch.attributes.empty());
    EXPECT_TRUE(fetch.durable);
    answerPacks(kPacks);
    pack(1).m_BuyBtn->press();
    const backend::Request buy = transport->last();
    EXPECT_EQ(buy.eventKey, "BuyHintPacks");
    ASSERT_EQ(buy.attributes.size(), 1u);
    // The second row sends its pack's id, 2, as a 64-bit integer. Price and hint count are not
    // sent along.
    EXPECT_EQ(buy.attributes.items()[0], (backend::Attribute{"hintPackId", std::int64_t{2}}));
    EXPECT_TRUE(buy.durable);
}

TEST_F(HintsPanel, ThePacksShowInOrderAndASecondFetchReplacesThem) {
    open();
    answerPacks(kPacks);
    EXPECT_EQ(view().m_availableHints->text(), "3");
    EXPECT_EQ(view().m_coinsCountText->text(), "500");
    ASSERT_EQ(view().packViews().size(), 2u);
    EXPECT_EQ(pack(0).m_packID->text(), "1");
    // The label is built from the pack's hint count, not from its "name", which is "Handful" in
    // the answer.
    EXPECT_EQ(pack(0).m_packName->text(), "5 Hints");
    EXPECT_EQ(pack(0).m_packvalue->text(), "100");
    EXPECT_EQ(pack(1).m_packName->text(), "12 Hints");
    // The rows do not lie on one another, so a press reaches the pack it names.
    EXPECT_NE(pack(0).gameObject().rectTransform()->anchoredPosition().y,
              pack(1).gameObject().rectTransform()->anchoredPosition().y);

    get<mainmenu::v2::UICanvasTypeSignal>()->dispatch(CanvasType::Hints, false);
    open();
    EXPECT_EQ(sentCount("GetHintPacks"), 2);  // every opening fetches again
    answerPacks({{"hintPacks", {{{"id", 7}, {"value", 30}, {"coins", 450}}}}});
    frames(1);
    engine::GameObject& container = *view().m_GetHintPackContainer;
    // The header and one new row: both rows of the first answer are gone, but the header must
    // survive the rebuild.
    ASSERT_EQ(container.childCount(), 2u);
    EXPECT_EQ(container.child(0).name(), "Header");
    EXPECT_EQ(pack(0).m_packID->text(), "7");
    EXPECT_EQ(view().m_availableHints->text(), "0");  // no "availablePlayerHintTokens"
}

TEST_F(HintsPanel, EachPurchaseAnswerChangesExactlyWhatItSays) {
    // One answer and the state it must leave behind. shownHints is checked against both the
    // panel's text and the player model, coins is the final balance, green false means the message
    // is red, and errorData is used just for error answers.
    struct Case {
        const char* what;
        bool error;
        json script;
        json errorData;
        const char* shownHints;
        int coins;
        bool green;
        const char* message;
    };
    // From 3 hints and 500 coins, the first answer gives 3 + 5 = 8 and 500 - 100 = 400. Without a
    // coin amount the message is still green, but neither number moves. "Response" must match
    // "success" exactly, so the capitals count as a failure.
    const Case cases[] = {
        {"a success with hints and coins", false,
         {{"Response", "success"}, {"Message", "5 hints bought"}, {"value", 5}, {"coins", 100}}, nullptr, "8", 400,
         true, "5 hints bought"},
        {"a success without coins", false, {{"Response", "success"}, {"Message", "Done"}, {"value", 5}}, nullptr, "3",
         500, true, "Done"},
        {"a response in capitals", false, {{"Response", "SUCCESS"}, {"Message", "Done"}, {"value", 5}, {"coins", 100}},
         nullptr, "3", 500, false, "Done"},
        {"no response at all", false, {{"value", 5}, {"coins", 100}}, nullptr, "3", 500, false, ""},
        {"a refusal with its reason", true, {{"Response", "failure"}, {"Message", "Not enough coins"}},
         {{"hintPack", "NOT_ENOUGH_COINS"}}, "3", 500, false, "Not enough coins"},
        // Without script data the error data is the answer read.
        {"a refusal without script data", true, nullptr, {{"Message", "Broken"}}, "3", 500, false, "Broken"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one panel and one player, so both amounts are set again; the first case
        // leaves 8 hints and 400 coins behind.
        get<data::IPlayer>()->SetPlayerCoins(500);
        get<data::IPlayer>()->SetAvailableHintCount(3);
        // The panel is opened again without being hidden first, and this must still send a new
        // GetHintPacks, which answerPacks checks for.
        open();
        answerPacks(kPacks);
        pack(0).m_BuyBtn->press();
        ASSERT_EQ(transport->last().eventKey, "BuyHintPacks");
        if (c.error) {
            transport->answerError(transport->last().id, c.errorData, c.script);
        } else {
            transport->answerScript(transport->last().id, c.script);
        }
        frames(2);
        EXPECT_EQ(view().m_availableHints->text(), c.shownHints);
        EXPECT_EQ(get<data::IPlayer>()->meta().coins, c.coins);
        // The player model counts the hints the panel shows.
        EXPECT_EQ(std::to_string(get<data::IPlayer>()->meta().availableHintCount), c.shownHints);
        EXPECT_TRUE(popupShown());
        EXPECT_EQ(view().m_hintsbuyResponseText->text(), c.message);
        const engine::Color colour = view().m_hintsbuyResponseText->color();
        // Together with the next line this requires exactly one of the two channels to be above
        // one half, without fixing an exact shade.
        EXPECT_EQ(colour.g > 0.5f, c.green);
        EXPECT_EQ(colour.r > 0.5f, !c.green);
        if (c.green && c.coins != 500) {
            EXPECT_EQ(view().m_coinsCountText->text(), std::to_string(c.coins));
        }
        // Long enough for the popup's whole animation. It must be hidden before the next round, or
        // the popup check there could pass on this round's popup.
        runSeconds(5.f);
        EXPECT_FALSE(popupShown());  // grown, held, shrunk and hidden
    }
}

TEST_F(HintsPanel, AFailedFetchForAnEndedSessionOpensTheExpiredPanel) {
    open();
    ASSERT_EQ(transport->last().eventKey, "GetHintPacks");
    // This error marks the session as over. No packs may be shown, and the last canvas signal must
    // ask for the expired panel.
    transport->answerError(transport->last().id, {{"authentication", "NOTAUTHORIZED"}});
    frames(2);
    EXPECT_TRUE(view().packViews().empty());
    ASSERT_FALSE(canvases.empty());
    EXPECT_EQ(canvases.back(), std::make_pair(CanvasType::SessionExpired, true));
}

class GuestHintsPanel : public HintsPanel {
protected:
    GuestHintsPanel() : HintsPanel("STORE_GUEST_PLAYER") {}
};

// The guest's login offer leads to the login panel and unloads the menu.
class GuestHintsPanelWithShell : public testsupport::RootFixture {
protected:
    GuestHintsPanelWithShell() : RootFixture(true) {
        // The shell context must exist before the hints module is built. Deriving from HintsPanel
        // would reverse that, because a base constructor, which builds the module there, runs
        // before this body.
        shell = ioc::makeContext<testsupport::ShellStandInContext>();
        get<data::IPlayer>()->fill({{"playerId", "p-1"}, {"displayName", "Ada"}, {"playerType", "STORE_GUEST_PLAYER"}});
        hints::v2::buildHintsModule();
        frames(1);
    }
    std::unique_ptr<ioc::Context> shell;
};

TEST_F(GuestHintsPanelWithShell, TheLoginOfferOpensTheLoginPanel) {
    std::vector<bool> logins;
    int unloads = 0;
    // The handles are kept in locals so that the listeners last until the end of the test. The
    // lambdas write to logins and unloads by reference, so both are declared first and outlive the
    // handles.
    auto loginListener = get<login::OnEnableLoginPanelSignal>()->scoped([&](const bool& on) { logins.push_back(on); });
    auto sceneListener = get<async::LoadSceneSignal>()->scoped(
        [&](const async::SceneType& scene, const async::SceneLoadType& load) {
            // Counts just the unloading of the main menu; other scene signals are let through
            // without being counted.
            unloads += scene == async::SceneType::MainMenu && load == async::SceneLoadType::Unload ? 1 : 0;
        });
    get<mainmenu::v2::UICanvasTypeSignal>()->dispatch(CanvasType::Hints, true);
    transport->answerScript(transport->last().id, kPacks);
    frames(2);
    auto& view = *engine::GameObject::find("HintsBootStrap")
                      ->findChild("HintsCanvas/HintsScreen")
                      ->getComponent<hints::v2::HintsView>();
    view.packViews().at(0)->m_BuyBtn->press();
    ASSERT_TRUE(view.m_loginPopUp->activeSelf());
    view.m_loginButton->press();
    EXPECT_EQ(logins, std::vector<bool>{true});
    EXPECT_EQ(unloads, 1);
}

TEST_F(GuestHintsPanel, AGuestsPurchaseSendsNothingAndOffersLoginForThreeSeconds) {
    open();
    answerPacks(kPacks);
    // Removes the fetch from the record, so that an empty list afterwards means the press itself
    // sent nothing.
    transport->clearSent();
    pack(0).m_BuyBtn->press();
    frames(2);
    EXPECT_TRUE(transport->sent().empty());
    EXPECT_TRUE(view().m_loginPopUp->activeSelf());
    // The popup must still be up after 2.5 seconds and gone after 3.5, which leaves a margin on
    // both sides of the three seconds.
    runSeconds(2.5f);
    EXPECT_TRUE(view().m_loginPopUp->activeSelf());
    runSeconds(1.f);
    EXPECT_FALSE(view().m_loginPopUp->activeSelf());
    EXPECT_EQ(get<data::IPlayer>()->meta().coins, 500);
    // The panel leaves the coin text empty for a guest, although the player model still holds 500.
    EXPECT_EQ(view().m_coinsCountText->text(), "");
}

}  // namespace
