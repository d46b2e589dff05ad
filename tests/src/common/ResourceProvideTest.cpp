/*
 * Checks sprite lookup by atlas and name, the image setters built on it, and the short number
 * format. The fixture points the runtime at a fresh assets folder and writes two small atlases
 * there, so each lookup goes from the atlas name to a manifest on disk and then to a cached sheet.
 * That cache is static and shared by all callers; the base fixture clears it before and after each
 * test. The shipped-assets test keeps the repository's folder instead.
 */
#include "common/ResourceProvide.h"

#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "SpriteAssets.h"
#include "common/ExtensionMethods.h"
#include "engine/Image.h"
#include "log/Log.h"

namespace {

using namespace com::tarnwickgames::common;

class ResourceProvideTest : public shelltest::ShellFixture {
protected:
    ResourceProvideTest() {
        runtime.assets().setRoot(folder / "assets");
        // writeAtlas places sprite i at x = 10 * i, so the two "Other-gold" entries sit at 0 and
        // 20 and a test can tell which one was kept.
        shelltest::writeAtlas(folder / "assets", "TP_Atlas/UI_Mainmenu", {"Other-gold", "Achievements-bat", "Other-gold"});
        shelltest::writeAtlas(folder / "assets", "TP_Atlas/Cards_Epic_Rare", {"EpicYorker", "RareHook Shot"});
    }
};

TEST_F(ResourceProvideTest, AtlasIsLoadedOnceAndServesItsSpritesByName) {
    auto gold = ResourceProvide::GetSprite("UI_Mainmenu", "Other-gold");
    ASSERT_TRUE(gold);
    EXPECT_EQ(gold->rect.x, 20.f) << "the later of two equal names wins";
    // Three entries were written, but the sheet is keyed by name, so the repeated one leaves two.
    EXPECT_EQ(ResourceProvide::collection().at("UI_Mainmenu").size(), 2u);

    // The atlas is cached: a sprite it lacks is none and the file is not read again.
    shelltest::writeAtlas(folder / "assets", "TP_Atlas/UI_Mainmenu", {"Other-gold", "Other-new"});
    EXPECT_FALSE(ResourceProvide::GetSprite("UI_Mainmenu", "Other-new"));

    // Removing the sheet is what makes the rewritten manifest visible, because the next lookup
    // finds no cached entry and reads the file again.
    ResourceProvide::RemoveSpriteSheet("UI_Mainmenu");
    EXPECT_TRUE(ResourceProvide::GetSprite("UI_Mainmenu", "Other-new")) << "dropped, then loaded afresh";
    ResourceProvide::Clear();
    EXPECT_TRUE(ResourceProvide::collection().empty());
}

TEST_F(ResourceProvideTest, SetSpriteKeepsThePictureWhenTheNameIsMissing) {
    auto& image = engine::GameObject::createUi("Coin").addComponent<engine::Image>();
    ExtensionMethods::SetSprite(image, "UI_Mainmenu", "Achievements-bat");
    EXPECT_EQ(image.spriteName(), "Achievements-bat");
    ExtensionMethods::SetSprite(image, "UI_Mainmenu", "Achievements-ball");
    EXPECT_EQ(image.spriteName(), "Achievements-bat");
    ExtensionMethods::SetSprite(image, engine::Sprite{"Other", nullptr, {}});
    EXPECT_EQ(image.spriteName(), "Achievements-bat") << "the sprite form does nothing";

    // Level and card name are joined without a separator, giving "RareHook Shot", which the
    // fixture wrote into the Cards_Epic_Rare atlas.
    ExtensionMethods::SetSpriteWithLevel(image, "Rare", "Hook Shot", "TP_Atlas/");
    EXPECT_EQ(image.spriteName(), "RareHook Shot");
    ExtensionMethods::SetSpriteWithLevel(image, "Mythic", "Hook Shot", "TP_Atlas/");
    EXPECT_EQ(image.spriteName(), "RareHook Shot") << "a level without an atlas sets nothing";
}

TEST_F(ResourceProvideTest, NamesFromOutsideCannotSteerThePath) {
    // The capture has to exist before the lookups, since the last check reads what they logged.
    logging::Capture capture;
    for (const char* name : {"../UI_Mainmenu", "a/b", "a\\b", "x:y", ""}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(ResourceProvide::GetSprite(name, "Other-gold"));
        // The same names are tried as sprite names in a valid atlas, so both arguments are
        // covered.
        EXPECT_FALSE(ResourceProvide::GetSprite("UI_Mainmenu", name));
    }
    EXPECT_EQ(ResourceProvide::collection().count("../UI_Mainmenu"), 0u);
    EXPECT_TRUE(capture.mentions("refused"));
}

class ShippedSpritesTest : public shelltest::ShellFixture {};

TEST_F(ShippedSpritesTest, PlaceholderAtlasesAndFramesLoad) {
    auto gold = ResourceProvide::GetSprite("UI_Mainmenu", "Other-gold");
    ASSERT_TRUE(gold);
    // The texture's size comes from its PNG header, and the sprite's cell lies inside it.
    EXPECT_GT(gold->rect.width, 0.f);
    // The right and bottom edges may equal the texture size but not pass it.
    EXPECT_LE(gold->rect.x + gold->rect.width, static_cast<float>(gold->texture->width));
    EXPECT_LE(gold->rect.y + gold->rect.height, static_cast<float>(gold->texture->height));
    EXPECT_TRUE(ResourceProvide::GetSprite("UI_Gameplay", "Other-gold"));
}

TEST(ResourceProvideConvertNumber, CountsOfAHundredThousandAndMoreShowAsThousands) {
    // From 100000 up, the count is divided by 1000 in single precision, rounded to two decimals
    // and stripped of trailing zeros: 123456 gives 123.456 and then "123.46k", while 100001 gives
    // 100.00 and then "100k". Smaller and negative counts are printed as they are.
    const std::vector<std::pair<int, std::string>> cases = {
        {0, "0"},           {-250, "-250"},        {99999, "99999"},      {100000, "100k"},
        {100001, "100k"},   {250750, "250.75k"},   {123456, "123.46k"},   {1500000, "1500k"},
        {100005, "100k"},
        {100015, "100.01k"},      // 100.015 in single precision is just below the half
        {100125, "100.12k"},      // an exact half rounds to even
        {100375, "100.38k"},
        {2147483647, "2147483.75k"},  // the nearest single-precision value
    };
    for (const auto& [coins, text] : cases) EXPECT_EQ(ResourceProvide::ConvertNumber(coins), text) << coins;
}

}  // namespace
