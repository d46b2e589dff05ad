// The match card view: which level a card shows with and without a card restriction, its texts and
// icons, and the reset for reuse.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "common/ResourceProvide.h"
#include "common/ShellWidgets.h"
#include "data/Card.h"
#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "game/v2/GamePlayCardView.h"
#include "log/Log.h"

namespace {

using namespace com::tarnwickgames;
using game::v2::GamePlayCardView;

// Builds one card view on a bare canvas over a temporary asset folder, whose atlas lists just the
// two shot icons. Tests fill the view through InitializeCard and read its public fields, texts and
// sprite names. The resource cache is shared by the whole process, so it is cleared before and
// after each test; otherwise sprites found under another folder could be reused here.
class GamePlayCardViewTest : public ::testing::Test {
protected:
    GamePlayCardViewTest() {
        common::ResourceProvide::Clear();
        std::filesystem::create_directories(folder / "TP_Atlas");
        // Only the atlas description is written, not the image it names, because the tests compare
        // sprite names and never look at pixels.
        std::ofstream(folder / "TP_Atlas" / "UI_Gameplay.atlas.json")
            << R"({"texture": "UI_Gameplay.png", "sprites": [{"name": "Scoreboard-SPR_BatIcon"},
                 {"name": "Scoreboard-SPR_BallIcon"}]})";
        runtime.assets().setRoot(folder.path());
    }
    ~GamePlayCardViewTest() override { common::ResourceProvide::Clear(); }

    TempFolder folder;
    // Members are built in this order, so the runtime exists before the canvas and the view, and
    // is destroyed after `view` and `canvas` were last used.
    engine::Runtime runtime;
    engine::GameObject& canvas = common::shellui::canvasRoot("TestCanvas", nullptr, 0);
    GamePlayCardView& view = game::v2::buildGamePlayCardView(canvas, "Card");
};

TEST_F(GamePlayCardViewTest, ShownLevelFollowsTheCardRestriction) {
    struct Case {
        const char* what;
        bool restriction;
        std::string levelname;
        int maximumLevel;
        std::string maximumCardsLevel;
        int cardLevel;
        std::string expected;
    };
    // The cases follow the order of the rules. Without a restriction the other values are ignored,
    // even with level 5 over a maximum of 2. A fixed level name comes before any comparison.
    // Otherwise the card's level must exceed a positive maximum: 3 over 2 shows "Rare", 3 over 3
    // does not, and 9 over 0 does not either.
    const std::vector<Case> cases{
        {"no restriction keeps the card's level", false, "Epic", 2, "Rare", 5, "Legendary"},
        {"a fixed match level wins", true, "Epic", 2, "Rare", 1, "Epic"},
        {"above the maximum shows the maximum's name", true, "", 2, "Rare", 3, "Rare"},
        {"at the maximum keeps the card's level", true, "", 3, "Rare", 3, "Legendary"},
        {"no positive maximum keeps the card's level", true, "", 0, "Rare", 9, "Legendary"},
    };
    for (const Case& c : cases) {
        data::Card card("CoverDrive", c.cardLevel, "Cover Drive", "", "cover", "Legendary", data::CardType::Batting);
        // The same view is filled again for each case, so a level left from the previous one would
        // fail the next check.
        view.InitializeCard(card, c.restriction, c.levelname, c.maximumLevel, c.maximumCardsLevel);
        EXPECT_EQ(view.LevelName, c.expected) << c.what;
        EXPECT_EQ(view.m_cardTypeText->text(), c.expected) << c.what;
        EXPECT_EQ(view.cardName, "CoverDrive");
        // The text is the card's plain name, not the spaced "Cover Drive" passed beside it.
        EXPECT_EQ(view.m_cardNameText->text(), "CoverDrive");
        EXPECT_EQ(card.levelName(), "Legendary") << "the card itself is not changed";
    }
}

TEST_F(GamePlayCardViewTest, ShotIconFollowsTheCardType) {
    data::Card bat("Pull", 1, "Pull", "", "pull", "Common", data::CardType::Batting);
    data::Card ball("Yorker", 1, "Yorker", "", "yorker", "Common", data::CardType::Bowling);
    view.InitializeCard(bat, false, "", -1, "");
    EXPECT_EQ(view.m_shotTypeImage->spriteName(), "Scoreboard-SPR_BatIcon");
    view.InitializeCard(ball, false, "", -1, "");
    EXPECT_EQ(view.m_shotTypeImage->spriteName(), "Scoreboard-SPR_BallIcon");
}

TEST_F(GamePlayCardViewTest, NoCardIsLoggedAndTheViewKeepsItsCard) {
    // A real card goes in first, so there is something for the call without a card to overwrite.
    // The log capture starts after it and sees just that second call.
    view.InitializeCard(std::make_shared<data::Card>("Pull", 1, "Pull", "", "pull", "Rare", data::CardType::Batting),
                        false, "", -1, "");
    logging::Capture log;
    view.InitializeCard(data::CardPtr{}, false, "", -1, "");
    EXPECT_EQ(view.cardName, "Pull");
    EXPECT_EQ(view.LevelName, "Rare");
    EXPECT_TRUE(log.contains("no card to show"));
}

TEST_F(GamePlayCardViewTest, ResetEmptiesTheCardAndTheAutomaticMark) {
    view.InitializeCard(std::make_shared<data::Card>("Pull", 1, "Pull", "", "pull", "Rare", data::CardType::Batting),
                        false, "", -1, "");
    // Set by hand, because InitializeCard is not what marks a card as automatically played.
    view.isAutoPlayedCard = true;
    view.Reset();
    EXPECT_TRUE(view.cardName.empty());
    EXPECT_FALSE(view.isAutoPlayedCard);
    ASSERT_NE(view.input(), nullptr);
    view.EnableRayCast(false);
    EXPECT_FALSE(view.input()->canvasGroup().blocksRaycasts());
    view.SetAlpha(0.4f);
    // The alpha is read after 0.3 s of frames, not straight after the call, so a short fade has
    // time to reach 0.4.
    for (int i = 0; i < 6; ++i) runtime.step(0.05f);
    EXPECT_FLOAT_EQ(view.input()->canvasGroup().alpha(), 0.4f);
}

}  // namespace
