// The quest panel over a scripted backend and over the embedded one: the fetch when it wakes, the
// rows it shows, the claim it sends and the reward popup, and what malformed answers do.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../common/SpriteAssets.h"
#include "RootFixture.h"
#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "hosting/Host.h"
#include "localbackend/LocalBackend.h"
#include "log/Log.h"
#include "quests/QuestBootStrap.h"
#include "quests/QuestItemView.h"
#include "quests/QuestView.h"

namespace {

using namespace com::tarnwickgames;
using nlohmann::json;
using quests::QuestItemView;

// Without an id of its own a quest gets one made from its name: "A" becomes "id-A". Title and text
// are derived from the name as well, so a test can work out what a row should show. Note that the
// current count comes before the target in the parameters.
json quest(const std::string& name, int current, int target, const std::string& id = "") {
    return {{"questId", id.empty() ? "id-" + name : id}, {"questName", name}, {"displayName", name + " title"},
            {"description", name + " text"},             {"maxCount", target}, {"currentCount", current},
            {"isClaimed", false}};
}

// Builds the panel and reaches its parts by name, as a person would see them.
struct QuestPanelParts {
    // The view is looked up on each call and not stored, since a test may destroy the panel and
    // build another one.
    quests::QuestView& view() {
        return *engine::GameObject::find("QuestBootStrap")->findChild("QuestCanvas/QuestScreen")->getComponent<quests::QuestView>();
    }
    // The rows made so far, in the order they were made.
    std::vector<QuestItemView*> rows() {
        std::vector<QuestItemView*> made;
        engine::GameObject& container = *view().questContainerTransform;
        // The children come in the order they were added, so the index of a row matches the
        // position of its quest in a first answer.
        for (std::size_t i = 0; i < container.childCount(); ++i) made.push_back(container.child(i).getComponent<QuestItemView>());
        return made;
    }
    // A missing component counts as not shown. The check reads the object's own active flag.
    static bool shown(const engine::Component* c) { return c != nullptr && c->gameObject().activeSelf(); }
};

class QuestPanel : public testsupport::RootFixture, public QuestPanelParts {
protected:
    QuestPanel() : RootFixture(true) {
        // The asset root and the picture are set up before the panel is built. The claim test
        // later expects the sprite name "Coin", which is the name of this file.
        runtime.assets().setRoot(folder / "assets");
        shelltest::writePng(folder / "assets" / "Sprites" / "Coins" / "Coin.png", 8, 8);
        quests::buildQuestModule();
        frames(1);
    }
    // The list is sent as the answer to the last request, which therefore has to be the list
    // request. The assertion leaves just this helper; the calling test goes on after the failure
    // is recorded.
    void answerList(const json& list) {
        ASSERT_EQ(transport->last().eventKey, "PlayerQuests");
        transport->answerScript(transport->last().id, {{"PlayerQuests", list}});
        frames(2);
    }
    std::vector<backend::Request> sentOf(const std::string& key) {
        // The matching requests are copied in the order they were sent, so a test can keep the
        // result while further requests go out.
        std::vector<backend::Request> found;
        for (const auto& r : transport->sent()) {
            if (r.eventKey == key) found.push_back(r);
        }
        return found;
    }
};

// The fixture has built the panel and run one frame by now, so the request is there without the
// test dispatching anything. The extra frames after the answer would reveal a panel that keeps
// asking.
TEST_F(QuestPanel, WakingAsksOnceForTheQuestsWithTheGameName) {
    const auto asked = sentOf("PlayerQuests");
    ASSERT_EQ(asked.size(), 1u);
    ASSERT_EQ(asked[0].attributes.size(), 1u);
    EXPECT_EQ(asked[0].attributes.items()[0], (backend::Attribute{"gameName", std::string("Cricket")}));
    EXPECT_TRUE(asked[0].durable);
    answerList(json::array({quest("A", 1, 2)}));
    frames(5);
    EXPECT_EQ(sentOf("PlayerQuests").size(), 1u) << "the list is fetched once per life of the panel";
}

TEST_F(QuestPanel, EachRowShowsItsProgressOrItsClaimButton) {
    struct Case {
        int current, target;
        bool claimable;
    };
    // A quest can be claimed when the count equals the target exactly. So 5 of 5 and 0 of 0 get
    // the button, while 7 of 5 keeps the progress bar like an unfinished quest.
    const std::vector<Case> cases{{3, 5, false}, {5, 5, true}, {7, 5, false}, {0, 1, false}, {0, 0, true}};
    json list = json::array();
    for (std::size_t i = 0; i < cases.size(); ++i) list.push_back(quest("Q" + std::to_string(i), cases[i].current, cases[i].target));
    answerList(list);
    const auto made = rows();
    ASSERT_EQ(made.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(std::to_string(c.current) + " of " + std::to_string(c.target));
        QuestItemView& row = *made[i];
        EXPECT_TRUE(row.gameObject().activeSelf());
        EXPECT_EQ(row.displayName->text(), "Q" + std::to_string(i) + " title");
        EXPECT_EQ(row.questDescription->text(), "Q" + std::to_string(i) + " text");
        // The text has a space after the slash and none before it, and it shows the raw count: 7
        // of 5 reads "7/ 5".
        EXPECT_EQ(row.questTargetValue->text(), std::to_string(c.current) + "/ " + std::to_string(c.target));
        EXPECT_EQ(shown(row.questClaimButton.get()), c.claimable);
        // The button and the bar exclude each other, so a row shows one of the two.
        EXPECT_EQ(shown(row.questsProgress.get()), !c.claimable);
        if (!c.claimable) {
            EXPECT_EQ(row.questsProgress->maxValue(), static_cast<float>(c.target));
            // The bar is capped where the text is not: for 7 of 5 its value is 5 on a maximum of
            // 5.
            EXPECT_EQ(row.questsProgress->value(), std::min(static_cast<float>(c.current), static_cast<float>(c.target)));
        }
        EXPECT_EQ(row.quest.QuestId(), "id-Q" + std::to_string(i));
    }
    EXPECT_LT(made[1]->gameObject().rectTransform()->anchoredPosition().y,
              made[0]->gameObject().rectTransform()->anchoredPosition().y) << "rows stack downwards";
}

TEST_F(QuestPanel, AClaimHidesTheButtonAtOnceAndThePopupEndsOnTheLastReward) {
    answerList(json::array({quest("Done", 5, 5, "q-77")}));
    QuestItemView& row = *rows().at(0);
    row.questClaimButton->press();
    EXPECT_FALSE(shown(row.questClaimButton.get())) << "hidden before any answer";
    // Pressing sends the claim at once, without a frame in between. The request is copied here
    // because its id is needed for the answer below.
    const auto claims = sentOf("ClaimQuestReward");
    ASSERT_EQ(claims.size(), 1u);
    ASSERT_EQ(claims[0].attributes.size(), 2u);
    EXPECT_EQ(claims[0].attributes.items()[0], (backend::Attribute{"questId", std::string("q-77")}));
    EXPECT_EQ(claims[0].attributes.items()[1], (backend::Attribute{"gameName", std::string("Cricket")}));

    // Both rewards are coins, so the value is what tells them apart: the popup must end on 250,
    // the second one. The values travel as text.
    transport->answerScript(claims[0].id, {{"Message", "well done"},
                                           {"claimedRewards",
                                            json::array({{{"Type", "Coin"}, {"Value", "100"}, {"isClaimed", true}, {"isAvailableToClaim", false}},
                                                         {{"Type", "Coin"}, {"Value", "250"}, {"isClaimed", true}, {"isAvailableToClaim", false}}})}});
    frames(2);
    EXPECT_TRUE(view().rewardPopup->activeSelf());
    EXPECT_EQ(view().rewardValue->text(), "250");
    EXPECT_EQ(view().rewardsprite->spriteName(), "Coin");
    EXPECT_EQ(rows().size(), 1u) << "a claim fetches no new list";
    // The two buttons close different things: this one hides the reward popup, the back button
    // hides the quest popup.
    view().rewardCloseButton->press();
    EXPECT_FALSE(view().rewardPopup->activeSelf());
    view().backButton->press();
    EXPECT_FALSE(view().questPopup->activeSelf());
}

// The reward "Gold" comes last but is dropped, so the popup ends on "coins" with the value 5 and
// not 9. No picture is set for it, as that is tied to "Coin". The entries also lack the two claim
// flags, and the readable one is accepted all the same.
TEST_F(QuestPanel, OnlyACoinRewardSetsTheCoinPicture) {
    answerList(json::array({quest("Done", 1, 1)}));
    rows().at(0)->questClaimButton->press();
    // "coins" is another member than "Coin"; "Gold" names none and is left out.
    transport->answerScript(transport->last().id,
                            {{"claimedRewards", json::array({{{"Type", "coins"}, {"Value", "5"}}, {{"Type", "Gold"}, {"Value", "9"}}})}});
    frames(2);
    EXPECT_TRUE(view().rewardPopup->activeSelf());
    EXPECT_EQ(view().rewardValue->text(), "5");
    EXPECT_EQ(view().rewardsprite->spriteName(), "");
}

TEST_F(QuestPanel, FailedEmptyAndMalformedAnswersShowNothingAndDoNotCrash) {
    // The capture has to start before the first answer, because the check near the end looks for a
    // message logged while entries are dropped.
    logging::Capture capture;
    // The error answer carries a well-formed quest along with it, so the empty panel shows that
    // the outcome is checked before the data is used.
    transport->answerError(transport->last().id, {{"player", "UNKNOWN"}}, {{"PlayerQuests", json::array({quest("X", 1, 2)})}});
    frames(2);
    EXPECT_TRUE(rows().empty()) << "a failed answer fills nothing, whatever it carries";

    // The panel asks once; later lists come as further answers to be applied, as a second panel would.
    struct Case {
        const char* what;
        json answer;
        std::size_t rowsAfter;
    };
    // The fourth case lists one fault per entry: both counts missing, a plain number instead of an
    // object, the current count missing, and a target given as text, which is not converted. None
    // of them becomes a row.
    const std::vector<Case> cases{
        {"no list", json::object(), 0},
        {"empty list", {{"PlayerQuests", json::array()}}, 0},
        {"list of another type", {{"PlayerQuests", "lots"}}, 0},
        {"entries without counts or of another type",
         {{"PlayerQuests", json::array({{{"questName", "NoCounts"}}, 7, {{"questName", "Half"}, {"maxCount", 3}},
                                        {{"questName", "Text"}, {"maxCount", "3"}, {"currentCount", 1}}})}},
         0},
        {"a duplicate name keeps the first", {{"PlayerQuests", json::array({quest("Twin", 1, 3, "a"), quest("Twin", 2, 3, "b")})}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rows();
        // Rows from an earlier case would stay in the container, so the growth is compared and not
        // the total. The counts are unsigned: a panel that lost rows would give a huge difference
        // and fail too.
        const std::size_t before = rows().size();
        get<quests::GetQuestSignal>()->dispatch();
        transport->answerScript(transport->last().id, c.answer);
        frames(2);
        EXPECT_EQ(rows().size() - before, c.rowsAfter);
    }
    // The twins share a name but not an id, so the id shows which one was kept. It is the first,
    // although the second has more progress.
    EXPECT_EQ(rows().back()->quest.QuestId(), "a");
    EXPECT_TRUE(capture.mentions("left out"));

    // A claim answer that fails or carries no rewards shows no popup.
    answerList(json::array({quest("Done", 2, 2)}));
    rows().back()->questClaimButton->press();
    transport->answerError(transport->last().id, {{"questId", "NOT_FINISHED"}}, {{"claimedRewards", json::array({{{"Type", "Coin"}, {"Value", "1"}}})}});
    frames(2);
    EXPECT_FALSE(view().rewardPopup->activeSelf());
    // The signal is dispatched with a quest made by hand, which needs no row with a visible
    // button. The answer then has text where the reward list belongs.
    get<quests::GetQuestRewardSignal>()->dispatch(quests::Quest("n", "d", "t", 1, 1, false, "id"));
    transport->answerScript(transport->last().id, {{"claimedRewards", "none"}});
    frames(2);
    EXPECT_FALSE(view().rewardPopup->activeSelf());
}

TEST_F(QuestPanel, ARequestThatCannotBeSentEndsItsCommand) {
    // The request sent on waking is answered first, so its command is not among those counted
    // below.
    answerList(json::array());
    transport->failNextSend();
    get<quests::GetQuestSignal>()->dispatch();
    frames(2);
    // A command that waited for an answer to an unsent request would still be counted as running
    // here.
    EXPECT_EQ(root().commandBinder().runningCount(), 0u);
    EXPECT_TRUE(rows().empty());
}

// The same panel over the embedded backend: the stored quest table, progress from the player's
// matches and a claim that pays once.
class QuestPanelOnTheBackend : public testsupport::RootFixture, public QuestPanelParts {
protected:
    // Signing in comes before the tests touch the player, because record needs a stored player
    // with this address.
    QuestPanelOnTheBackend() : RootFixture(false) { signIn(); }
    localbackend::LocalBackend& server() { return *runtime.service<hosting::Host>().localBackend(); }
    // The result is a reference into the server's own state: writing through it changes what the
    // backend works with, and reading it shows what a claim has paid. If no player matches it
    // throws, since there is nothing a reference could refer to.
    json& record() {
        for (auto& [id, player] : server().state()["players"].items()) {
            if (player.value("email", "") == "ada@example.com") return player;
        }
        throw std::runtime_error("no player record");
    }
    // No row of that name gives null, which the test uses both to find a quest and to show that
    // one is gone.
    QuestItemView* rowNamed(const std::string& name) {
        for (auto* row : rows()) {
            if (row->quest.Name() == name) return row;
        }
        return nullptr;
    }
};

TEST_F(QuestPanelOnTheBackend, AFinishedQuestPaysOnceAndLeavesTheList) {
    // The statistics must be written before the panel is built, as it fetches its list on waking.
    // One match played finishes "FirstMatch" and counts 1 of 5 for "FiveMatches", and 80 runs are
    // more than "FiftyRuns" needs.
    record()["statistics"] = {{"played", 1}, {"won", 0}, {"runsScored", 80}};
    quests::buildQuestModule();
    frames(3);
    QuestItemView* first = rowNamed("FirstMatch");
    QuestItemView* five = rowNamed("FiveMatches");
    QuestItemView* runs = rowNamed("FiftyRuns");
    // The rows are asserted together before use, because a missing one would be a null pointer in
    // the lines that follow.
    ASSERT_TRUE(first && five && runs);
    EXPECT_TRUE(shown(first->questClaimButton.get()));
    EXPECT_EQ(five->questTargetValue->text(), "1/ 5");
    // The cap matters for the claim: a row offers its button when count and target are equal, so
    // an uncapped 80 of 50 would leave this quest with a bar.
    EXPECT_EQ(runs->questTargetValue->text(), "50/ 50") << "progress is capped at the target";
    EXPECT_TRUE(shown(runs->questClaimButton.get()));

    // The balance is read as a plain number before the claim, so the checks compare the gain of
    // 100 and do not depend on the player's starting coins.
    const int coins = record()["coins"].get<int>();
    first->questClaimButton->press();
    frames(3);
    EXPECT_EQ(view().rewardValue->text(), "100");
    EXPECT_EQ(record()["coins"].get<int>(), coins + 100);

    // A second claim of the same quest is refused and pays nothing.
    view().rewardPopup->setActive(false);
    // The popup was closed just before, so finding it open later would mean that the second claim
    // was accepted. The signal is dispatched directly because the first claim has already hidden
    // the button.
    get<quests::GetQuestRewardSignal>()->dispatch(first->quest);
    frames(3);
    EXPECT_FALSE(view().rewardPopup->activeSelf());
    EXPECT_EQ(record()["coins"].get<int>(), coins + 100);

    // The paid quest leaves the list of a panel made afresh.
    engine::GameObject::find("QuestBootStrap")->destroyImmediate();
    // The view and its rows are found by the name of the root object, so the old panel has to be
    // gone before a new one is built under the same name.
    quests::buildQuestModule();
    frames(3);
    EXPECT_EQ(rowNamed("FirstMatch"), nullptr);
    // This quest is finished too but was never claimed, so it shows that payment removes a quest
    // from the list and completion alone does not.
    EXPECT_NE(rowNamed("FiftyRuns"), nullptr);
}

}  // namespace
