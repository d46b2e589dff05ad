// The hint packs and special events visits of the autoplay against the embedded backend: one pack
// bought, the hub's coins and hints moved by exactly its price and hints, the purchase kept by the
// backend, and one event cell for each tournament the backend holds.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ClientRun.h"
#include "HintPacksTour.h"
#include "SpecialEventsTour.h"
#include "TempFolder.h"
#include "localbackend/BackendThread.h"
#include "localbackend/LocalBackend.h"

namespace {

constexpr int kRunFrames = 20'000;

// The first line that begins with `start`, whole, or an empty string. Comparing the result with ""
// asks just for the beginning; comparing it with a full text also pins the end of the line.
std::string lineStarting(const app::Autoplay& player, const std::string& start) {
    for (const auto& line : player.lines()) {
        if (line.rfind(start, 0) == 0) return line;
    }
    return {};
}

// With `matches` at 0 the two visits are the whole run, hint packs listed first. Without
// `registerAs` the client has to come in with what its folder kept.
app::AutoplayOptions touring(std::optional<app::Credentials> registerAs = std::nullopt) {
    app::AutoplayOptions options;
    options.matches = 0;
    options.registerAs = std::move(registerAs);
    options.tours = {std::make_shared<app::HintPacksTour>(), std::make_shared<app::SpecialEventsTour>()};
    return options;
}

TEST(HintPacksTour, BuysOnePackAndCountsOneEventCellPerTournament) {
    TempFolder folder;
    e2e::ClientRun run(folder.path(), touring(app::Credentials{"e2e_hints", "Long-enough-7"}));
    ASSERT_TRUE(run.started());
    ASSERT_TRUE(run.runUntil([&] { return run.player().finished(); }, kRunFrames)) << run.where();

    // A new player holds 500 coins and 3 hints; the first pack is 5 hints for 100 coins.
    EXPECT_NE(lineStarting(run.player(), "hint packs: 3 hints held; the first pack is 5 Hints for 100 coins"), "")
        << run.where();
    EXPECT_NE(lineStarting(run.player(), "hint packs: 5 hints bought; 8 hints held"), "") << run.where();
    EXPECT_EQ(lineStarting(run.player(), "hint packs: hub coins"),
              "hint packs: hub coins 500 -> 400, hints 3 -> 8 (as the purchase says)")
        << run.where();

    // -1 stands for not found, so a missing account or player fails the checks below instead of
    // passing for a real figure.
    int tournaments = -1;
    int coins = -1;
    int hints = -1;
    // The locals are captured by reference and read right after, which relies on call() returning
    // once the lambda has run.
    run.app().host().backendThread()->call([&](localbackend::LocalBackend& backend) {
        tournaments = static_cast<int>(backend.state()["tournaments"].size());
        const std::string id = backend.state()["accounts"]["e2e_hints"].value("userId", "");
        const nlohmann::json& players = backend.state()["players"];
        if (const auto it = players.find(id); it != players.end() && it->is_object()) {
            coins = it->value("coins", -1);
            hints = it->value("hintTokens", -1);
        }
    });
    // 500 - 100 and 3 + 5, this time from the backend's record rather than the client's lines.
    EXPECT_EQ(coins, 400);
    EXPECT_EQ(hints, 8);
    // An empty list would let the cell count below agree without a single event shown.
    ASSERT_GT(tournaments, 0);
    EXPECT_EQ(lineStarting(run.player(), "special events: " + std::to_string(tournaments) + " events shown"),
              "special events: " + std::to_string(tournaments) + " events shown")
        << run.where();
    EXPECT_NE(lineStarting(run.player(), "special events: back on the hub"), "") << run.where();
}

TEST(HintPacksTour, APurchaseHoldsOverARestart) {
    TempFolder folder;
    {
        // The inner scope ends the first client before the second opens the same folder.
        e2e::ClientRun run(folder.path(), touring(app::Credentials{"e2e_hints_again", "Long-enough-7"}));
        ASSERT_TRUE(run.started());
        ASSERT_TRUE(run.runUntil([&] { return run.player().finished(); }, kRunFrames)) << run.where();
        ASSERT_EQ(lineStarting(run.player(), "hint packs: hub coins"),
                  "hint packs: hub coins 500 -> 400, hints 3 -> 8 (as the purchase says)")
            << run.where();
    }
    e2e::ClientRun run(folder.path(), touring());
    ASSERT_TRUE(run.started());
    ASSERT_TRUE(run.runUntil([&] { return run.player().finished(); }, kRunFrames)) << run.where();
    // A player registered anew would open with 500 coins and 3 hints, so these figures show that
    // the same account came back.
    EXPECT_NE(lineStarting(run.player(), "hint packs: opened from the hub with 400 coins and 8 hints"), "") << run.where();
    EXPECT_NE(lineStarting(run.player(), "hint packs: 8 hints held"), "") << run.where();
    // The tour buys again on this start: 400 - 100 = 300 coins and 8 + 5 = 13 hints.
    EXPECT_EQ(lineStarting(run.player(), "hint packs: hub coins"),
              "hint packs: hub coins 400 -> 300, hints 8 -> 13 (as the purchase says)")
        << run.where();
}

}  // namespace
