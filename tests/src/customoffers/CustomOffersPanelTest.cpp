// The custom offer panel on the UI root's offer canvas, over a scripted backend and over the
// embedded one: the offer request the root's command sends, the texts the panel shows, the purchase
// the Buy button sends, and the way back to the main menu.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RootFixture.h"
#include "customoffers/CustomOffersBootStrap.h"
#include "customoffers/CustomOffersItemView.h"
#include "customoffers/CustomOffersSignals.h"
#include "customoffers/CustomOffersView.h"
#include "engine/GameObject.h"
#include "gamemodels/IPlayer.h"
#include "hosting/Host.h"
#include "localbackend/LocalBackend.h"
#include "log/Log.h"
#include "main/MainSignals.h"
#include "uirootmanager/CanvasUI.h"
#include "uirootmanager/UIRootManagerBootStrap.h"

namespace {

using namespace com::tarnwickgames;
using customoffers::CustomOffersItemView;
using nlohmann::json;
using uirootmanager::CanvasUI;

// Builds one entry of the offer list. The target level travels under "Description", and the base
// price is in coins although the panel shows it in thousands.
json item(int base, const std::string& card, const std::string& level, int quantity = 1) {
    return {{"Base price", base}, {"Description", level}, {"Currency", "Coins"}, {"Item price", base},
            {"Item Type", "Card"}, {"Item", card}, {"Item Sale Type", "Upgrade"}, {"Item Quantity", quantity}};
}

// Wraps the items as the backend's answer does. The discount is text, which lets a test pass a
// value that is not a number, and the item count follows the list.
json offer(const json& items, const std::string& discount = "12.9") {
    return {{"Offer", {{"player_id", "p-1"}, {"currency", "Coins"}, {"offer_price", 6}, {"base_price", 14},
                       {"discount_percent", discount}, {"numberOfItems", items.size()}, {"offerList", items}}}};
}

class CustomOffersPanelBase : public testsupport::RootFixture {
protected:
    explicit CustomOffersPanelBase(bool scripted) : RootFixture(scripted) {
        // The order matters: the root manager creates the offer canvas, the offer module is built
        // on that canvas, and a frame lets both start before the canvas is shown.
        uirootmanager::buildUIRootManagerModule();
        engine::GameObject* canvas =
            engine::GameObject::find("UIRootManagerBootStrap")->findChild("UIRootManager/CustomOfferCanvas");
        customoffers::buildCustomOffersModule(canvas);
        frames(1);
        get<uirootmanager::ShowUICanvasSignal>()->dispatch(CanvasUI::CUSTOMOFFERS);
        frames(1);
        // Listening begins after the offer canvas was opened, so the list holds only the canvas
        // changes a test causes itself.
        canvasListener = get<uirootmanager::ShowUICanvasSignal>()->scoped([this](const CanvasUI& ui) { shown.push_back(ui); });
        bought = get<customoffers::CustomOfferBuyResponseSignal>()->scoped([this] { ++buyAnswers; });
    }
    customoffers::CustomOffersView& view() {
        return *engine::GameObject::findObjectOfType<customoffers::CustomOffersView>(true);
    }
    // The root's list request, as whatever opens the offer would raise it.
    void askForTheOffer() { get<main::GettingCustomOffersListSignal>()->dispatch(); }
    std::vector<CustomOffersItemView*> rows() {
        std::vector<CustomOffersItemView*> made;
        engine::GameObject& container = *view().OffersPackContainer;
        // Counting starts at 1 because the container's first child is not an offer row and stays
        // when rows are cleared.
        for (std::size_t i = 1; i < container.childCount(); ++i) {
            // Destroyed rows remain children until the frame ends, so those already marked are
            // left out.
            if (!container.child(i).destroyRequested()) made.push_back(container.child(i).getComponent<CustomOffersItemView>());
        }
        return made;
    }
    std::vector<CanvasUI> shown;
    int buyAnswers = 0;
    // Declared last so that the listeners are destroyed before the list and counter they write to.
    ioc::ScopedListener canvasListener, bought;
};

class CustomOffersPanel : public CustomOffersPanelBase {
protected:
    CustomOffersPanel() : CustomOffersPanelBase(true) {}
    const backend::Request& lastOf(const std::string& key) {
        // Searches from the newest request back, because a test may send the same key several
        // times. With no match it throws, which a test can also use to show that nothing was sent.
        for (auto it = transport->sent().rbegin(); it != transport->sent().rend(); ++it) {
            if (it->eventKey == key) return *it;
        }
        throw std::runtime_error("no " + key);
    }
    void answerOffer(const json& answer) {
        // Answers the latest offer request, so askForTheOffer must come first; the frames then let
        // the answer reach the panel.
        transport->answerScript(lastOf("CreateOffer").id, answer);
        frames(2);
    }
};

TEST_F(CustomOffersPanel, TheOfferRequestAsksForHalfTheCoinsInThousands) {
    struct Case {
        std::optional<int> coins;
        const char* asked;
    };
    // Half the coins, in whole thousands, rounded down: 12345 gives 6172 and then "6", 1999 gives
    // 999 and then "0". An unknown balance is sent as empty text and not as zero.
    for (const Case& c : {Case{12345, "6"}, Case{1999, "0"}, Case{std::nullopt, ""}}) {
        get<gamemodels::IPlayer>()->Info().coins = c.coins;
        askForTheOffer();
        const auto& request = lastOf("CreateOffer");
        ASSERT_EQ(request.attributes.size(), 2u);
        EXPECT_EQ(request.attributes.items()[0], (backend::Attribute{"offer_price", std::string(c.asked)}));
        EXPECT_EQ(request.attributes.items()[1], (backend::Attribute{"player_details", std::string()}));
        EXPECT_TRUE(request.durable);
    }
}

TEST_F(CustomOffersPanel, TheOfferTextsAndOneNumberedRowPerItem) {
    EXPECT_TRUE(view().LoadingAnimation->activeSelf()) << "loading until the first offer";
    get<gamemodels::IPlayer>()->Info().coins = 12345;
    askForTheOffer();
    // The three prices cover an ordinary amount, one below a thousand, and a negative one.
    answerOffer(offer(json::array({item(2500, "Hook Shot", "Rare"), item(999, "Yorker", "Epic", 2), item(-1500, "Sweep", "UnCommon")})));
    EXPECT_FALSE(view().LoadingAnimation->activeSelf());
    EXPECT_EQ(view().TotalCoinsText->text(), "12345");
    EXPECT_EQ(view().OfferPriceText->text(), "OFFERPRICE: $6");
    EXPECT_EQ(view().ActualPriceText->text(), "ACTUALPRICE: $14");
    // The decimals of "12.9" are cut off, not rounded.
    EXPECT_EQ(view().DiscountPercentText->text(), "12% EXTRA");
    EXPECT_EQ(view().ItemsCount->text(), "YOU WILL GOT  3 ITEMS TO BUY THIS OFFER");
    EXPECT_EQ(view().BuyCoinsCountText->text(), " $6");
    EXPECT_EQ(view().OffersPackContainer->transform().localPosition().y, 534.f);
    const auto made = rows();
    ASSERT_EQ(made.size(), 3u);
    struct Row {
        const char *base, *card, *quantity, *serial;
    };
    // Prices are divided by 1000 and cut towards zero: 2500 gives 2, 999 gives 0 and -1500 gives
    // -1, where rounding down would give -2.
    const std::vector<Row> expected{{"BasePrice: $2", "Hook Shot card level upgrade to Rare", "Quantity: 1", " 1."},
                                    {"BasePrice: $0", "Yorker card level upgrade to Epic", "Quantity: 2", " 2."},
                                    {"BasePrice: $-1", "Sweep card level upgrade to UnCommon", "Quantity: 1", " 3."}};
    for (std::size_t i = 0; i < made.size(); ++i) {
        EXPECT_EQ(made[i]->itemBasePrice->text(), expected[i].base);
        EXPECT_EQ(made[i]->cardLevelName->text(), expected[i].card);
        EXPECT_EQ(made[i]->TotalNumberOfItemsText->text(), expected[i].quantity);
        EXPECT_EQ(made[i]->SerialNumberText->text(), expected[i].serial);
        EXPECT_TRUE(made[i]->gameObject().activeSelf());
    }

    // A second offer replaces the rows and numbers them from 1 again.
    askForTheOffer();
    // Fewer rows than before, so a leftover from the first offer would show in the count. A
    // discount of "0.5" becomes 0.
    answerOffer(offer(json::array({item(4000, "Pull", "Epic")}), "0.5"));
    frames(1);
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_EQ(rows()[0]->SerialNumberText->text(), " 1.");
    EXPECT_EQ(view().DiscountPercentText->text(), "0% EXTRA");
}

TEST_F(CustomOffersPanel, BuyingSendsTheOfferPriceAndAnyAnswerEndsThePurchase) {
    view().BuyButton->press();
    // With no offer held, the press must send no request at all, and lastOf reports that by
    // throwing.
    EXPECT_THROW(lastOf("addCustomOffersToPlayer"), std::runtime_error) << "no offer yet: nothing to buy";
    askForTheOffer();
    answerOffer(offer(json::array({item(2500, "Hook Shot", "Rare")})));
    view().BuyButton->press();
    const auto& buy = lastOf("addCustomOffersToPlayer");
    ASSERT_EQ(buy.attributes.size(), 2u);
    EXPECT_EQ(buy.attributes.items()[0], (backend::Attribute{"gameCode", std::string("Cricket")}));
    // The price goes out as a 64-bit integer in the offer's own unit, 6 and not 6000, whereas the
    // offer request sends its price as text.
    EXPECT_EQ(buy.attributes.items()[1], (backend::Attribute{"coins", std::int64_t{6}}));
    transport->answerError(buy.id, {{"customOffer", "NOT_ENOUGH_COINS"}});
    frames(2);
    EXPECT_EQ(buyAnswers, 1) << "a refused purchase is answered like any other";
    // The offer is kept after a refusal, so the same button sends a second purchase, and lastOf
    // then returns the newer request.
    view().BuyButton->press();
    transport->answerScript(lastOf("addCustomOffersToPlayer").id, {{"Response", "success"}});
    frames(2);
    EXPECT_EQ(buyAnswers, 2);
    // Both purchase commands must have finished; one still waiting for its answer would be counted
    // here.
    EXPECT_EQ(root().commandBinder().runningCount(), 0u);
}

TEST_F(CustomOffersPanel, HomeReturnsToTheMainMenuAndClearsTheRows) {
    askForTheOffer();
    answerOffer(offer(json::array({item(2500, "Hook Shot", "Rare"), item(2500, "Pull", "Rare")})));
    view().HomeButton->press();
    // The canvas change is raised during the press itself, before any frame runs.
    EXPECT_EQ(shown, std::vector<CanvasUI>{CanvasUI::MAINMENU});
    // The rows are removed with the frame, and only then does the child count drop to the one that
    // stays.
    frames(1);
    EXPECT_TRUE(rows().empty());
    EXPECT_EQ(view().OffersPackContainer->childCount(), 1u) << "the first child stays";
}

TEST_F(CustomOffersPanel, FailedAndMalformedOffersLeaveThePanelWaiting) {
    logging::Capture capture;
    askForTheOffer();
    // The error carries a complete offer as its data, to show that an answer marked as failed is
    // not displayed even when its content is usable.
    transport->answerError(lastOf("CreateOffer").id, {{"player", "UNKNOWN"}}, offer(json::array({item(1000, "A", "Rare")})));
    frames(2);
    // The cases are an answer without an offer, an offer without most of its fields, and a
    // complete one whose discount is not a number. Each must leave the panel as it was, with no
    // partly filled texts.
    for (const json& answer : {json::object(), json{{"Offer", {{"offer_price", 6}}}}, offer(json::array(), "lots")}) {
        askForTheOffer();
        answerOffer(answer);
    }
    EXPECT_TRUE(view().LoadingAnimation->activeSelf());
    EXPECT_TRUE(rows().empty());
    EXPECT_EQ(view().OfferPriceText->text(), "");
    EXPECT_TRUE(capture.mentions("custom offers"));
    EXPECT_EQ(root().commandBinder().runningCount(), 0u);
}

// Over the embedded backend: the offer composed from the player's cards, bought once for its coins.
class CustomOffersPanelOnTheBackend : public CustomOffersPanelBase {
protected:
    // Signing in comes first because the tests read and change the player's record in the backend.
    CustomOffersPanelOnTheBackend() : CustomOffersPanelBase(false) { signIn(); }
    // Returns a reference into the backend's live state, so writing through it changes what the
    // backend sees. The player is found by email because the record's id is not known here.
    json& record() {
        for (auto& [id, player] : runtime.service<hosting::Host>().localBackend()->state()["players"].items()) {
            if (player.value("email", "") == "ada@example.com") return player;
        }
        throw std::runtime_error("no player record");
    }
};

TEST_F(CustomOffersPanelOnTheBackend, TheOfferUpgradesTheCardsItListsWhenBought) {
    record()["coins"] = 12345;
    askForTheOffer();
    frames(3);
    const auto made = rows();
    ASSERT_EQ(made.size(), 3u);
    EXPECT_EQ(view().OfferPriceText->text(), "OFFERPRICE: $6");
    EXPECT_EQ(view().ItemsCount->text(), "YOU WILL GOT  3 ITEMS TO BUY THIS OFFER");
    // The name is taken from the row before buying and copied, so it can be looked up again once
    // the purchase is done.
    const std::string card = made[0]->customOffersItemView.ItemName();
    int before = 0;
    for (const json& c : record()["cards"]) {
        if (c["name"] == card) before = c["level"].get<int>();
    }
    view().BuyButton->press();
    frames(3);
    EXPECT_EQ(buyAnswers, 1);
    // The shown price of 6 stands for 6000 coins, so 12345 becomes 6345.
    EXPECT_EQ(record()["coins"].get<int>(), 12345 - 6000);
    for (const json& c : record()["cards"]) {
        if (c["name"] == card) {
            // The purchase raises the card by exactly one level over the value read before it.
            EXPECT_EQ(c["level"].get<int>(), before + 1);
        }
    }
    EXPECT_FALSE(record().contains("customOffer")) << "the offer is used up";
}

}  // namespace
