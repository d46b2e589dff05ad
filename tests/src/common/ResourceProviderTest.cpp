/*
 * Checks how card sprites and card type frames are found when several places could supply them.
 * The fixture writes a small tree of PNG files and atlases in which each fallback step has exactly
 * the files it needs. Lookups go from the most specific candidate to the most general one, and end
 * in an empty result or, for frames, in the default picture.
 */
#include "common/ResourceProvider.h"

#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "SpriteAssets.h"

namespace {

using namespace com::tarnwickgames::common;
using com::tarnwickgames::data::CardType;

class ResourceProviderTest : public shelltest::ShellFixture {
protected:
    ResourceProviderTest() {
        const auto root = folder / "assets";
        runtime.assets().setRoot(root);
        // Image sizes differ so that a test can recognise a file by its texture width.
        shelltest::writePng(root / "Cricket/Sprites/Cards/NormalCards/Yorker.png", 64, 96);
        // This card exists only without the "Cricket/" prefix, which forces the second lookup.
        shelltest::writePng(root / "Sprites/Cards/SlantCards/Bouncer.png", 32, 48);
        // The sprites lie at x = 0, 10 and 20; the levelled name is in the middle, so neither a
        // first nor a last match picks it by accident.
        shelltest::writeAtlas(root, "Cricket/Sprites/Cards/NormalCards/Bat", {"Cover Drive", "Rare_Cover Drive", "Cover Drive"});
        shelltest::writeAtlas(root, "Cricket/Sprites/Cards/NormalCards/BowlNew", {"Googly"});
        shelltest::writePng(root / "CardTypes/BG.png", 8, 8);
        shelltest::writePng(root / "CardTypes/PowerBG.png", 9, 9);
        shelltest::writePng(root / "CardTypes/Top.png", 7, 7);
    }
};

TEST_F(ResourceProviderTest, SingleSpritesComeFromTheCricketFolderThenTheBarePath) {
    auto yorker = ResourceProvider::GetNormalCardSprite("Yorker");
    ASSERT_TRUE(yorker);
    EXPECT_EQ(yorker->texture->width, 64);
    EXPECT_TRUE(ResourceProvider::GetSlantCardSprite("Bouncer")) << "found at the bare path";
    EXPECT_FALSE(ResourceProvider::GetResource("Sprites/Cards/NormalCards/Missing"));
}

TEST_F(ResourceProviderTest, CardSheetsPreferTheLevelledNameThenTheCardNameThenTheSingleSprite) {
    // Batting cards are looked up in the "Bat" sheet and bowling cards in "BowlNew". The level is
    // joined to the card name with an underscore, unlike the plain joining of SetSpriteWithLevel.
    auto levelled = ResourceProvider::GetNormalCardSpriteWithType("Rare", "Cover Drive", CardType::Batting);
    ASSERT_TRUE(levelled);
    EXPECT_EQ(levelled->name, "Rare_Cover Drive");
    auto plain = ResourceProvider::GetNormalCardSpriteWithType("Epic", "Cover Drive", CardType::Batting);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->rect.x, 20.f) << "the last sprite of the card's name";
    EXPECT_EQ(ResourceProvider::GetNormalCardSpriteWithType("Epic", "Googly", CardType::Bowling)->name, "Googly");
    // No sheet holds "Yorker", so the lookup ends at the single PNG of that name.
    EXPECT_EQ(ResourceProvider::GetNormalCardSpriteWithType("Epic", "Yorker", CardType::Bowling)->name, "Yorker");
}

TEST_F(ResourceProviderTest, CardTypeFramesFallBackToTheDefaultOnes) {
    EXPECT_EQ(ResourceProvider::GetCardTypeBG("Power")->name, "PowerBG");
    EXPECT_EQ(ResourceProvider::GetCardTypeBG("Swing")->name, "BG");
    // The fixture writes a PowerBG but no PowerTop, so one type can have its own background and
    // still use the default top.
    EXPECT_EQ(ResourceProvider::GetCardTypeTop("Power")->name, "Top");
    EXPECT_EQ(ResourceProvider::GetCardTypeBG("../../x")->name, "BG") << "an unsafe type name reads as unknown";
}

TEST_F(ResourceProviderTest, UnsafeCardNamesAreMissingSprites) {
    for (const char* name : {"../Yorker", "NormalCards/Yorker", "..", "Yorker\\x"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(ResourceProvider::GetNormalCardSprite(name));
        EXPECT_FALSE(ResourceProvider::GetNormalCardSpriteWithType("Rare", name, CardType::Batting));
        // Here the odd name stands in the first argument, with an ordinary card name in the
        // second.
        EXPECT_FALSE(ResourceProvider::GetSlantCardSpriteWithType(name, "Yorker"));
    }
}

}  // namespace
