/*
 * Sets up the campaign screens for tests and supplies the JSON that a backend would answer with.
 * The builders nest: coins and card make rewards, match holds them, matchesOf makes a list of
 * matches from a string of letters, and campaignOf wraps that list. The fixture writes small
 * pictures to disk, fills the player and builds the module; the tests then open the list, answer
 * the last request and press a cell to reach the levels. Answers go to the most recent request, so
 * a request has to be sent before answerLast is called, and another one sent in between would take
 * the answer.
 */
#pragma once
// The campaign module on a scripted backend, with the pictures it loads written as assets so that
// tests read which one an image shows; builders of campaign answers.

#include <algorithm>
#include <string>
#include <vector>

#include "../common/SpriteAssets.h"
#include "RootFixture.h"
#include "campaign/CampaignBootStrap.h"
#include "campaign/CampaignPictures.h"
#include "campaign/PlayerCampaignLevelsView.h"
#include "campaign/SinglePlayerCampaignItemView.h"
#include "campaign/SinglePlayerCampaignView.h"
#include "data/IPlayer.h"
#include "engine/Assets.h"
#include "engine/GameObject.h"

namespace campaigntest {

using namespace com::tarnwickgames;
using campaign::v2::CampaignPictures;
using nlohmann::json;

// The value is an array holding one object, and the amount travels as a string in its name field.
// That is where the panels take the coin text from, so coins("60") reads "60".
inline json coins(const std::string& amount, const std::string& kind = "Coins") {
    return {{"type", "reward"}, {"rewardType", kind}, {"value", {{{"name", amount}, {"Level", 0}, {"type", ""}}}}};
}

// An empty name stands for an unrevealed card, for which the levels panel shows levelName instead.
// The type picks the bat or the ball icon.
inline json card(const std::string& name, const std::string& levelName = "Rare", const std::string& type = "batting") {
    return {{"type", "reward"}, {"rewardType", "Cards"},
            {"value", {{{"name", name}, {"Level", 3}, {"type", type}, {"levelName", levelName}}}}};
}

// The unlocked and completed flags are independent here. The target and the score card carry
// different teams and runs (24 and 23), so a test can tell when the two sides are mixed up.
inline json match(const std::string& id, bool unlocked, bool completed, json rewards = json::array({coins("60")})) {
    return {{"matchesId", id},
            {"unlocked", unlocked},
            {"completed", completed},
            {"description", "About " + id},
            {"winningDescription", "Won " + id},
            {"lossingDescription", "Lost " + id},
            {"target", {{"teamName", "Stumpwell XI"}, {"runsToScore", 24}, {"description", "Score 24 runs"}}},
            {"matchScoreCard", {{"teamName", "Rovers " + id}, {"runsScored", 23}}},
            {"rewards", {{"rewardsArray", std::move(rewards)}}}};
}

// States by letter: C completed, U unlocked, L locked.
inline json matchesOf(const std::string& states, const std::string& prefix = "m") {
    // Starts as an array so that an empty string of states gives an empty list and not null.
    json list = json::array();
    for (std::size_t i = 0; i < states.size(); ++i) {
        // A completed match counts as unlocked too: "CUL" gives unlocked true, true, false and
        // completed true, false, false. Ids count from 1, so level index 2 is "m3".
        list.push_back(match(prefix + std::to_string(i + 1), states[i] != 'L', states[i] == 'C'));
    }
    return list;
}

// The finished count is taken as given and not worked out from the matches, so a caller that needs
// the two to agree passes both. The time left, 90061 seconds, is 86400 + 3600 + 60 + 1, which a
// cell shows as "01D 01H 01Min".
inline json campaignOf(const std::string& id, json matches, int type = 0, int finished = 0, bool isUnlocked = true) {
    return {{"campaignId", id},   {"starName", "Ravi Ashwood"}, {"starDescription", "The opener"},
            {"timeLeft", 90061},  {"type", type},              {"isUnlocked", isUnlocked},
            {"finishedMatches", finished}, {"matches", std::move(matches)}};
}

class CampaignFixture : public testsupport::RootFixture {
protected:
    CampaignFixture() : RootFixture(true) {
        const auto root = folder / "assets";
        runtime.assets().setRoot(root);
        for (std::string_view path : {CampaignPictures::Completed, CampaignPictures::PlayAvailable, CampaignPictures::Locked,
                                      CampaignPictures::StarFallback, CampaignPictures::UnlockedCampaignButton,
                                      CampaignPictures::Coins, CampaignPictures::CrickCoins}) {
            // Sprites are told apart by name, so the picture's size does not matter.
            shelltest::writePng(root / (std::string(path) + ".png"), 8, 8);
        }
        // This is the one star with a picture of its own; another star name ends up with the
        // fallback picture.
        shelltest::writePng(root / (std::string(CampaignPictures::StarFolder) + "Ravi Ashwood.png"), 8, 8);
        shelltest::writeAtlas(root, "TP_Atlas/UI_Gameplay", {"Scoreboard-SPR_BatIcon", "Scoreboard-SPR_BallIcon"});
        get<data::IPlayer>()->fill({{"playerId", "p-1"}, {"displayName", "Ada"}, {"coins", 500}});
        campaign::v2::buildCampaignModule();
        frames(1);
    }

    engine::GameObject& canvas() { return *engine::GameObject::find("CampaignBootStrap")->findChild("CampaignCanvas"); }
    campaign::v2::SinglePlayerCampaignView& list() {
        return *canvas().findChild("CampaignScreen")->getComponent<campaign::v2::SinglePlayerCampaignView>();
    }
    campaign::v2::PlayerCampaignLevelsView& levels() {
        return *canvas().findChild("CampaignLevelsScreen")->getComponent<campaign::v2::PlayerCampaignLevelsView>();
    }
    // The shown cells in list order.
    std::vector<campaign::v2::SinglePlayerCampaignItemView*> cells() {
        auto all = canvas().findChild("CampaignScreen/Body/CampaignList")
                       ->getComponentsInChildren<campaign::v2::SinglePlayerCampaignItemView>();
        // The list keeps cells for reuse, and a negative index marks one that shows no campaign at
        // the moment.
        std::erase_if(all, [](auto* c) { return c->dataIndex < 0; });
        // Reused cells need not sit in the hierarchy in list order, so they are sorted by the
        // index they show.
        std::sort(all.begin(), all.end(), [](auto* a, auto* b) { return a->dataIndex < b->dataIndex; });
        return all;
    }

    void open() { get<mainmenu::v2::UICanvasTypeSignal>()->dispatch(mainmenu::v2::CanvasType::Campaign, true); }
    // Opens the list and answers it with `campaigns`.
    void openWith(json campaigns) {
        open();
        answerLast("CampaignsList", {{"campaigns", std::move(campaigns)}});
    }
    void answerLast(const std::string& key, const json& answer) {
        // A failed assertion here leaves this helper only; the calling test goes on.
        ASSERT_EQ(transport->last().eventKey, key);
        transport->answerScript(transport->last().id, answer);
        frames(2);
    }
    // Opens the levels panel of campaign `index` through its cell.
    void openLevels(std::size_t index) {
        auto shown = cells();
        ASSERT_LT(index, shown.size());
        shown[index]->m_campaignPlayButton->press();
    }
    int sent(const std::string& key) {
        // Counts from the start of the test, so repeated openings add up.
        return static_cast<int>(std::count_if(transport->sent().begin(), transport->sent().end(),
                                              [&](const backend::Request& r) { return r.eventKey == key; }));
    }
    // A missing image gives "?", which keeps it apart from an image that has no sprite and gives
    // an empty string.
    static std::string spriteOf(const engine::Image* image) { return image != nullptr ? image->spriteName() : "?"; }
    // Looks at the button's own flag, so a button under a hidden panel can still count as shown. A
    // missing button counts as not shown.
    bool shown(const engine::Ref<engine::Button>& b) { return b && b->gameObject().activeSelf(); }
};

}  // namespace campaigntest
