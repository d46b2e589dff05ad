// The deck tour of the client's autoplay on a fresh data folder: exchange, save, upgrade, a match
// dealt from the saved deck, and a restart that keeps both.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ClientRun.h"
#include "DeckTour.h"
#include "TempFolder.h"
#include "data/IPlayer.h"
#include "gamemodels/IPlayer.h"
#include "ioc/Context.h"
#include "localbackend/LocalBackend.h"

namespace {

using namespace com::tarnwickgames;

bool saw(const app::Autoplay& player, const std::string& line) {
    return std::any_of(player.lines().begin(), player.lines().end(),
                       [&](const std::string& l) { return l.find(line) != std::string::npos; });
}

// The active deck of the client's card cache.
std::vector<std::string> cachedActiveDeck() {
    std::vector<std::string> names;
    for (const auto& deck : ioc::Context::first()->injectionBinder().get<gamemodels::IPlayer>()->TotalDecks()) {
        if (!deck.IsActive()) continue;
        for (const auto& card : deck.DeckCards()) names.push_back(card->Name);
    }
    return names;
}

bool has(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

TEST(DeckTour, ExchangesSavesUpgradesAndTheRestartKeepsTheSavedDeck) {
    TempFolder folder;
    {
        app::AutoplayOptions options;
        options.matches = 1;
        options.registerAs = app::Credentials{"deck_tourist", "Long-enough-9"};
        options.tours = {std::make_shared<app::DeckTour>()};
        e2e::ClientRun run(folder.path(), options);
        ASSERT_TRUE(run.started());
        ASSERT_TRUE(run.runUntil([&] { return run.player().finished(); }, 40'000)) << run.where();
        const app::Autoplay& player = run.player();
        for (const char* step : {"deck: opened the deck screen", "deck: selected the owned card Sweep",
                                 "deck: exchanged Solid Block for Sweep", "deck: save answer: Your deck is saved",
                                 "deck: the deck is saved; back on the hub", "deck: asked for the details of Solid Block",
                                 "deck: level before Common, after UnCommon", "deck: hub coins 400", "tour: deck done"}) {
            EXPECT_TRUE(saw(player, step)) << step << "\n" << run.where();
        }
        EXPECT_EQ(player.matchesPlayed(), 1);
        // The match dealt from the saved deck: the card that left it was never played.
        EXPECT_FALSE(saw(player, "play: bat_block")) << run.where();
        const auto active = cachedActiveDeck();
        EXPECT_TRUE(has(active, "bat_sweep"));
        EXPECT_FALSE(has(active, "bat_block"));
    }
    // The next start signs in from the credentials file and reads the stored deck and card.
    app::AutoplayOptions again;
    again.matches = 0;
    e2e::ClientRun run(folder.path(), again);
    ASSERT_TRUE(run.started());
    ASSERT_TRUE(run.runUntil([&] { return run.player().finished(); }, 2'000)) << run.where();
    const auto active = cachedActiveDeck();
    EXPECT_TRUE(has(active, "bat_sweep")) << run.where();
    EXPECT_FALSE(has(active, "bat_block"));
    auto player = ioc::Context::first()->injectionBinder().get<data::IPlayer>();
    ASSERT_NE(player->GetActiveCard("bat_block"), nullptr);
    EXPECT_EQ(player->GetActiveCard("bat_block")->levelName(), "UnCommon");
}

}  // namespace
