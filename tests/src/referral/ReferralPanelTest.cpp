// The referral panel on the UI root's referral canvas, over a scripted backend and over the embedded
// one: the request it sends once triggered, the code and users it shows, which tiers are reachable,
// the claim popup, the way back to the main menu, and what malformed answers do.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "../common/SpriteAssets.h"
#include "RootFixture.h"
#include "engine/Application.h"
#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Preferences.h"
#include "gamemodels/IPlayer.h"
#include "hosting/Host.h"
#include "localbackend/LocalBackend.h"
#include "log/Log.h"
#include "referral/ReferralBootStrap.h"
#include "referral/ReferralItemView.h"
#include "referral/ReferralSignals.h"
#include "referral/ReferralView.h"
#include "uirootmanager/CanvasUI.h"
#include "uirootmanager/UIRootManagerBootStrap.h"

namespace {

using namespace com::tarnwickgames;
using nlohmann::json;
using referral::ReferralItemView;
using uirootmanager::CanvasUI;

// Builds one gift entry of the answer. An empty count leaves the referralCount key out instead of
// writing null, so a tier without a count can be tested as an absent key. The claim message is
// derived from the gift: "Bat" gives "Bat is yours", which the claim test reads back.
json tier(const std::string& icon, std::optional<int> count, const std::string& gift = "gift") {
    json t = {{"imagename", icon}, {"referralGift", gift}, {"claimMessage", gift + " is yours"}};
    if (count) t["referralCount"] = *count;
    return t;
}

// The colour a claim button's text takes while its tier is out of reach; a reachable one is white.
constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1.f};

// Shared setup for both kinds of backend: it builds the UI root, hangs the referral module on that
// root's referral canvas and opens the panel through the canvas signal, so each test starts with
// the panel up and nothing asked yet.
class ReferralPanelBase : public testsupport::RootFixture {
protected:
    // The flag goes straight to RootFixture: true lets a test answer requests through transport,
    // false runs them against the embedded backend. The UI root has to be built first, because the
    // referral canvas is looked up inside it and the result is used without a null check.
    explicit ReferralPanelBase(bool scripted) : RootFixture(scripted) {
        uirootmanager::buildUIRootManagerModule();
        engine::GameObject* canvas = engine::GameObject::find("UIRootManagerBootStrap")->findChild("UIRootManager/ReferralCanvas");
        referral::buildReferralModule(canvas);
        frames(1);
        get<uirootmanager::ShowUICanvasSignal>()->dispatch(CanvasUI::REFERRAL);
        frames(1);
        // The listener is attached after the REFERRAL dispatch above, so the list starts empty and
        // holds just the canvases requested during the test itself.
        canvases = get<uirootmanager::ShowUICanvasSignal>()->scoped([this](const CanvasUI& ui) { shown.push_back(ui); });
    }

    referral::ReferralView& view() {
        // Looked up afresh on each call. The search has to find the view while it is inactive too,
        // because tests read it after the panel has been closed.
        return *engine::GameObject::findObjectOfType<referral::ReferralView>(true);
    }
    // The referral module's own context, from which its request signal is taken.
    ioc::Context& module() { return *engine::GameObject::findObjectOfType<referral::ReferralBootStrap>(true)->context(); }
    // Raises the request signal and returns at once. No frame runs here, yet the scripted
    // transport already holds the request afterwards; the answer has to be given separately.
    void ask() { module().injectionBinder().get<referral::GetReferralListSignal>()->dispatch(); }
    // The tier rows, in the order they were made (the container's first child is the template).
    std::vector<ReferralItemView*> rows() {
        // Counting starts at 1 to skip the template. The pointers are good only until the rows are
        // cleared, so tests fetch them again after each answer or hide.
        std::vector<ReferralItemView*> made;
        engine::GameObject& container = *view().ReferralItemContainer;
        for (std::size_t i = 1; i < container.childCount(); ++i) {
            // A row that is marked for destruction can still be in the child list, so it is not
            // counted as shown.
            if (!container.child(i).destroyRequested()) made.push_back(container.child(i).getComponent<ReferralItemView>());
        }
        return made;
    }

    // Declared before the listener that writes to it: members are destroyed in reverse order, so
    // the listener is gone before the list is.
    std::vector<CanvasUI> shown;
    ioc::ScopedListener canvases;
};

class ReferralPanel : public ReferralPanelBase {
protected:
    // Only Gift and Gold exist as sprites in the test's own asset folder. Any other icon name,
    // such as Silver, has no file there and must fall back to Gift.
    ReferralPanel() : ReferralPanelBase(true) {
        runtime.assets().setRoot(folder / "assets");
        for (const char* icon : {"Gift", "Gold"}) shelltest::writePng(folder / "assets" / "Sprites" / "Referral" / (std::string(icon) + ".png"), 8, 8);
    }
    // Answers the latest request by its id and runs two frames so the panel can take the answer
    // in. It needs an ask() before it. A failed ASSERT leaves this helper but not the calling
    // test.
    void answer(const json& script) {
        ASSERT_EQ(transport->last().eventKey, "GetReferralDetails");
        transport->answerScript(transport->last().id, script);
        frames(2);
    }
};

TEST_F(ReferralPanel, TheRequestCarriesTheGameCodeAndTheAnswerFillsThePanel) {
    EXPECT_TRUE(transport->sent().empty()) << "nothing asks until the request signal is raised";
    ask();
    ASSERT_EQ(transport->sent().size(), 1u);
    const auto& request = transport->last();
    ASSERT_EQ(request.attributes.size(), 1u);
    EXPECT_EQ(request.attributes.items()[0], (backend::Attribute{"gameCode", std::string("Cricket")}));
    EXPECT_TRUE(request.durable);
    // Sending is not enough to set the flag: it is still 0 here and becomes 1 after the good
    // answer below. An error answer leaves it at 0, as the test of failed answers checks.
    EXPECT_EQ(runtime.preferences().getInt("RefWatched"), 0);

    // 10 users less 3 claims leaves 7 referrals, but the count label shows the full 10. The second
    // tier names an icon without a sprite to reach the fallback.
    answer({{"referralCode", "ABC123"}, {"referralClaims", 3}, {"referralUsersCount", 10},
            {"referralGifts", json::array({tier("Gold", 5, "500 coins"), tier("Silver", 8)})}});
    EXPECT_EQ(view().YourReferralNameText->text(), "ABC123");
    EXPECT_EQ(view().YourReferralCountText->text(), "10");
    EXPECT_EQ(get<gamemodels::IPlayer>()->ReferralCode(), "ABC123");
    EXPECT_EQ(runtime.preferences().getInt("RefWatched"), 1);
    const auto made = rows();
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[0]->ReferraGiftText->text(), "500 coins");
    EXPECT_EQ(made[0]->MemenbersCountText->text(), "5");
    EXPECT_EQ(made[0]->SponserIcon->spriteName(), "Gold");
    EXPECT_EQ(made[1]->SponserIcon->spriteName(), "Gift") << "no Silver sprite: the gift sprite";
    EXPECT_EQ(view().storedReferraldDataList.size(), 2u);
}

// A tier is reachable when users minus claims is at least the needed count, and all three must be
// present as numbers. One absent or wrongly typed count is enough to disable the button, grey its
// text and, for the users count, empty the label.
TEST_F(ReferralPanel, ATierIsReachableOnlyWhileTheReferralsLeftCoverIt) {
    struct Case {
        const char* what;
        json claims, users;
        std::optional<int> needed;
        bool reachable;
    };
    // Traced: 10 - 3 = 7 covers 5 but not 8, and 4 - 2 = 2 covers 2 exactly. With 5 claims and 2
    // users, -3 are left, which does not cover even a tier that needs 0, so the difference must
    // not be clamped to zero or wrap round.
    const std::vector<Case> cases{
        {"7 left, needs 5", 3, 10, 5, true},       {"7 left, needs 8", 3, 10, 8, false},
        {"exactly enough", 2, 4, 2, true},          {"no users count", 3, nullptr, 1, false},
        {"no claims count", nullptr, 10, 1, false}, {"tier without a count", 0, 10, std::nullopt, false},
        {"counts of another type", "3", "10", 1, false},
        {"more claims than users", 5, 2, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ask();
        json script = {{"referralCode", "C"}, {"referralGifts", json::array({tier("Gold", c.needed)})}};
        // Null in the table means that the key is left out of the answer, not that a null is sent.
        if (!c.claims.is_null()) script["referralClaims"] = c.claims;
        if (!c.users.is_null()) script["referralUsersCount"] = c.users;
        answer(script);
        // All cases share one panel and rows pile up from answer to answer, so the newest row is
        // the last one.
        ReferralItemView& row = *rows().back();
        EXPECT_EQ(row.ClaimButton->interactable(), c.reachable);
        EXPECT_EQ(row.ClaimButtonText->color(), c.reachable ? engine::Color::white() : kGrey);
        EXPECT_EQ(row.MemenbersCountText->text(), c.needed ? std::to_string(*c.needed) : "");
        // Covers both the absent count and the text "10". The label must be emptied, not merely
        // left alone: the case before "no users count" has put 4 there.
        if (!c.users.is_number()) {
            EXPECT_EQ(view().YourReferralCountText->text(), "");
        }
    }
}

TEST_F(ReferralPanel, ClaimingOnlyShowsTheTiersMessage) {
    ask();
    // 6 users and no claims cover the 5 needed, so the claim button is enabled when it is pressed.
    answer({{"referralCode", "C"}, {"referralClaims", 0}, {"referralUsersCount", 6}, {"referralGifts", json::array({tier("Gold", 5, "Bat")})}});
    ReferralItemView& row = *rows().at(0);
    // The number of requests before the press, so that a claim that asked the backend for
    // something would show up as a difference.
    const std::size_t sent = transport->sent().size();
    row.ClaimButton->press();
    EXPECT_TRUE(row.CliamPopUp->activeSelf());
    EXPECT_EQ(row.ClaimPopUpText->text(), "Bat is yours");
    EXPECT_EQ(transport->sent().size(), sent) << "a claim sends nothing";
    row.ClaimClose->press();
    EXPECT_FALSE(row.CliamPopUp->activeSelf());
}

// Each answer appends its tiers without removing the earlier ones: two answers of two tiers make
// four rows. Hiding the panel is what clears them.
TEST_F(ReferralPanel, RowsAddUpWhileShownAndAreClearedWhenThePanelHides) {
    const json script = {{"referralCode", "C"}, {"referralGifts", json::array({tier("Gold", 1), tier("Gold", 2)})}};
    ask();
    answer(script);
    ask();
    answer(script);
    EXPECT_EQ(rows().size(), 4u);
    view().CancelButton->press();
    EXPECT_EQ(shown, std::vector<CanvasUI>{CanvasUI::MAINMENU});
    // The rows are destroyed over a frame. rows() skips those still waiting for it, so the child
    // count below is what proves that they have left the container.
    frames(1);
    EXPECT_FALSE(view().gameObject().activeInHierarchy());
    EXPECT_TRUE(rows().empty());
    EXPECT_EQ(view().ReferralItemContainer->childCount(), 1u) << "the first child stays";
}

TEST_F(ReferralPanel, TheBackKeyLeavesOnlyOnAndroidWhileThePanelIsUp) {
    struct Case {
        engine::RuntimePlatform platform;
        bool panelUp;
        bool leaves;
    };
    for (const Case& c : {Case{engine::RuntimePlatform::Android, true, true}, Case{engine::RuntimePlatform::Android, false, false},
                          Case{engine::RuntimePlatform::IPhonePlayer, true, false}}) {
        // The dispatch that reopens the panel at the end of a leaving case is recorded too, so the
        // list is emptied before each case.
        shown.clear();
        runtime.application().setPlatform(c.platform);
        // Switched directly, without the canvas signal, so that the second case has the panel down
        // on Android and the third has it up again on the iPhone.
        view().ReferralObject->setActive(c.panelUp);
        // The key is pressed for one frame and released for another, so each case begins with a
        // fresh press.
        runtime.input().keyDown(engine::Key::Back);
        frames(1);
        runtime.input().keyUp(engine::Key::Back);
        frames(1);
        EXPECT_EQ(!shown.empty(), c.leaves) << static_cast<int>(c.platform) << " " << c.panelUp;
        // A case that left went to the main menu; the referral canvas is requested again so the
        // next case starts from the same screen.
        if (c.leaves) get<uirootmanager::ShowUICanvasSignal>()->dispatch(CanvasUI::REFERRAL);
        frames(1);
    }
}

TEST_F(ReferralPanel, FailedAndMalformedAnswersDoNotCrash) {
    logging::Capture capture;
    ask();
    // The error answer also carries a referral code, X. It must not reach the label, and the flag
    // must stay 0.
    transport->answerError(transport->last().id, {{"player", "UNKNOWN"}}, {{"referralCode", "X"}});
    frames(2);
    EXPECT_EQ(view().YourReferralNameText->text(), "");
    EXPECT_EQ(runtime.preferences().getInt("RefWatched"), 0);

    // Gifts of the wrong shape, an icon name that would leave the folder, an answer that is no object.
    ask();
    // Three faults in one answer: a number for the code, a gift that is the number 3, and icon
    // names that are a path or empty. The number is dropped, while the two tiers with bad icon
    // names still become rows.
    answer({{"referralCode", 7}, {"referralGifts", json::array({3, tier("../../secret", 1), tier("", 1)})}});
    const auto made = rows();
    ASSERT_EQ(made.size(), 2u) << "an entry that is no object is left out";
    EXPECT_EQ(made[0]->SponserIcon->spriteName(), "Gift");
    EXPECT_TRUE(capture.mentions("no plain name"));
    EXPECT_EQ(view().YourReferralNameText->text(), "");
    ask();
    answer({{"referralGifts", "many"}});
    // A gift list that is a text adds nothing and clears nothing: the two rows of the previous
    // answer are still there.
    EXPECT_EQ(rows().size(), 2u);
    EXPECT_TRUE(capture.mentions("no list"));
    ask();
    // Here the whole body is an array, so answer() cannot be used, as it sends a script object.
    transport->answer(transport->last().id, json::array({1, 2}));
    frames(2);
    // Even after an unusable body the command has to finish; one that kept waiting would still be
    // counted here.
    EXPECT_EQ(root().commandBinder().runningCount(), 0u);
}

// Over the embedded backend: the player's own code, the players who joined with it and the stored tiers.
class ReferralPanelOnTheBackend : public ReferralPanelBase {
protected:
    ReferralPanelOnTheBackend() : ReferralPanelBase(false) {}
    // The test reads and edits the stored players through this reference, without sending a
    // request.
    localbackend::LocalBackend& server() { return *runtime.service<hosting::Host>().localBackend(); }
};

TEST_F(ReferralPanelOnTheBackend, ThePlayersWhoJoinedWithTheCodeReachTheTiers) {
    signIn("ada@example.com");
    std::string code;
    // The loop keeps the code of the last player it meets. That is Ada's as long as hers is the
    // only record, so it has to run before the friends register.
    for (auto& [id, player] : server().state()["players"].items()) code = player.value("referralCode", "");
    ASSERT_FALSE(code.empty());
    // Three friends register with the code (one in other letter case); another without it.
    for (const char* friendName : {"bo@example.com", "cy@example.com", "di@example.com", "ed@example.com"}) {
        const std::string used = std::string(friendName) == "ed@example.com" ? "" : code;
        call(backend::Request::registration(friendName, "s3cret-pass", friendName).with("gamecode", "Cricket").with("redeemcode", used));
    }
    // One friend's stored code is turned to lower case in the backend's state. The count must
    // still come to 3, so the backend has to match codes without regard to case.
    for (auto& [id, player] : server().state()["players"].items()) {
        if (player.value("email", "") == "di@example.com") {
            std::string lower = code;
            // tolower is undefined for negative values, hence the cast to unsigned char first.
            for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            player["referralCodeUsed"] = lower;
        }
    }
    // Ada signs in again after the registrations, so that the list is asked for in her name.
    signIn("ada@example.com");
    ask();
    frames(3);
    EXPECT_EQ(view().YourReferralNameText->text(), code);
    EXPECT_EQ(view().YourReferralCountText->text(), "3");
    const auto made = rows();
    ASSERT_EQ(made.size(), 4u);
    std::vector<bool> reachable;
    for (auto* row : made) reachable.push_back(row->ClaimButton->interactable());
    // Three friends and no claims leave 3, which covers 1 and exactly 3 but not 5 or 10.
    EXPECT_EQ(reachable, (std::vector<bool>{true, true, false, false})) << "tiers for 1, 3, 5 and 10 friends";
}

}  // namespace
