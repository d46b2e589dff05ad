// The embedded backend's hint purchase and tutorial report, and the menu's service over them.

#include <gtest/gtest.h>

#include "MainMenuFixture.h"
#include "mainmenu/MainMenuservice.h"

namespace mainmenutest {
namespace {

class MainMenuBackend : public MainMenuFixture {
protected:
    // The request carries neither a price nor a number of hints, so the backend has to work out
    // both from the stored record.
    backend::Response purchase() {
        return call(backend::Request::event("purchaseHintsByCoins")
                        .with("matchType", "friends_match")
                        .with("gameName", "Cricket"));
    }
};

// One row: the stored hints and coins before the purchase, whether it goes through, and the stored
// values afterwards. A refused row repeats its starting values.
struct PurchaseCase {
    int hints;
    int coins;
    bool bought;
    int hintsAfter;
    int coinsAfter;
};

TEST_F(MainMenuBackend, PurchasePricesByTheHintsHeld) {
    signIn();
    // Hints are filled up to 2 at 50 coins for each missing one. With 0 hints and 250 coins the
    // price is 100 and 150 coins remain; with 1 hint 49 coins are one too few. A player who
    // already holds 2 is refused even with 1000 coins.
    const std::vector<PurchaseCase> table{
        {1, 50, true, 2, 0}, {0, 100, true, 2, 0}, {0, 250, true, 2, 150},
        {1, 49, false, 1, 49}, {0, 99, false, 0, 99}, {2, 1000, false, 2, 1000},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(std::to_string(c.hints) + " hints, " + std::to_string(c.coins) + " coins");
        // The stored record is overwritten for each row, so no row depends on what the one before
        // it bought.
        record()["hintTokens"] = c.hints;
        record()["coins"] = c.coins;
        const backend::Response answer = purchase();
        EXPECT_EQ(answer.hasErrors(), !c.bought);
        // The script data is parsed for refusals as well: a refused answer still has a body, and
        // its message must not be empty.
        const auto data = mainmenu::HintConirmationData::fromDocument(answer.scriptData());
        EXPECT_EQ(data.succeeded(), c.bought);
        if (c.bought) {
            EXPECT_EQ(data.hintTokens, c.hintsAfter);
            EXPECT_EQ(data.playertCoins, c.coinsAfter);
        } else {
            EXPECT_FALSE(data.message.empty());
        }
        EXPECT_EQ(record()["hintTokens"], c.hintsAfter);
        EXPECT_EQ(record()["coins"], c.coinsAfter);
    }
}

TEST_F(MainMenuBackend, PurchaseNeedsASignedInPlayer) {
    const backend::Response answer = purchase();
    EXPECT_TRUE(answer.hasErrors());
    EXPECT_EQ(answer.errorData().getString("authentication"), "NOTAUTHORIZED");
}

TEST_F(MainMenuBackend, ServiceSendsTheRequestsAndPublishesEachAnswer) {
    signIn();
    // One hint is missing, so the first purchase costs 50. The coins are left as signing in set
    // them, and that starting amount has to cover the price.
    record()["hintTokens"] = 1;
    record()["pendingModuleTutorials"] = nlohmann::json::array({"deck", "friends"});
    prefs().setString("PushRegistrationToken", "token-1");

    mainmenu::MainMenuservice service;
    service.inject(injector());
    std::vector<common::v2::ServiceStatus> published;
    auto listener = service.serviceResponseSignal().scoped(
        [&](const common::v2::ServiceResponse& r) { published.push_back(r.status); });

    std::optional<common::v2::ServiceResponse> bought;
    // Both requests go out before any frame runs. Their answers arrive during frames(), and each
    // must reach its own callback and also the shared response signal, which makes two published
    // statuses.
    service.GetConfirmationHints().then([&](const common::v2::ServiceResponse& r) { bought = r; });
    std::optional<common::v2::ServiceResponse> reported;
    service.UpdatependingTutorial("deck").then([&](const common::v2::ServiceResponse& r) { reported = r; });
    frames();
    ASSERT_TRUE(bought);
    EXPECT_EQ(bought->status, common::v2::ServiceStatus::Success);
    EXPECT_EQ(bought->responseData.getString("Response"), "SUCCESS");
    ASSERT_TRUE(reported);
    EXPECT_EQ(reported->status, common::v2::ServiceStatus::Success);
    // Only the reported module leaves the list; "friends" is still pending.
    EXPECT_EQ(record()["pendingModuleTutorials"], nlohmann::json::array({"friends"}));
    EXPECT_EQ(published.size(), 2u);

    // A refusal is a failed result carrying the backend's reason.
    std::optional<common::v2::ServiceResponse> refused;
    // The first purchase brought the player to 2 hints, so this second one is refused for the
    // count held, whatever coins are left.
    service.GetConfirmationHints().then([&](const common::v2::ServiceResponse& r) { refused = r; });
    frames();
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, common::v2::ServiceStatus::Fail);
    EXPECT_TRUE(refused->responseData.getString("Message").has_value());
}

TEST_F(MainMenuBackend, TutorialReportReachesTheMenuAsACompletedModule) {
    start([](nlohmann::json& r) { r["pendingModuleTutorials"] = nlohmann::json::array({"deck"}); });
    bool done = false;
    auto& in = view().context()->injectionBinder();
    auto listener = in.get<mainmenu::OnCompletedModuleTutorialResponseSignal>()->scoped([&](const bool& ok) { done = ok; });
    // Dispatching the view's own signal takes the whole way: from the view to the backend and back
    // to the response signal, without calling the service directly.
    view().internalupdateCompletedTutorial.dispatch("deck");
    frames();
    EXPECT_TRUE(done);
    EXPECT_TRUE(record()["pendingModuleTutorials"].empty());
}

TEST_F(MainMenuBackend, ASecondLoadOfTheMenuKeepsOneServiceBinding) {
    start();
    auto first = injector().get<mainmenu::IMainmenuService>();
    // The old hub is destroyed at once, so the second build does not meet a leftover object of the
    // same name.
    engine::GameObject::find("MainMenuBootStrap")->destroyImmediate();
    mainmenu::buildMainMenuScene();
    auto second = injector().get<mainmenu::IMainmenuService>();
    EXPECT_NE(first, second);
    // Resolving again must give the second service: the new binding replaced the first and hands
    // out one shared instance.
    EXPECT_EQ(injector().get<mainmenu::IMainmenuService>(), second);
}

}  // namespace
}  // namespace mainmenutest
