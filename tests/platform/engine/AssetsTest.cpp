// Assets by path: sprites, atlases, texts and sounds; paths that would leave the folder.

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <vector>

#include "TempFolder.h"
#include "engine/Assets.h"
#include "log/Log.h"

using namespace engine;

namespace {

// Writes small asset files into a temporary folder and loads them through an Assets object rooted
// there, by path and without extension. The helpers build just enough of each format: a PNG
// header, a WAV file of silence, or plain text for atlases and notes. What Assets learns about a
// file is remembered until setRoot is called, and the later tests show this by changing files
// behind its back. Refused and damaged input is recognised by the captured log text as well as by
// the empty result.
void writeFile(const std::filesystem::path& p, const std::vector<unsigned char>& bytes) {
    // An output stream does not create folders, so without this the open would fail and nothing
    // would be written.
    std::filesystem::create_directories(p.parent_path());
    // Binary mode keeps the newline bytes inside the PNG signature from being translated on
    // platforms that do so.
    std::ofstream out(p, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void writeText(const std::filesystem::path& p, const std::string& text) {
    writeFile(p, std::vector<unsigned char>(text.begin(), text.end()));
}

// The first bytes of a PNG of the given size (enough for its header).
std::vector<unsigned char> png(std::uint32_t w, std::uint32_t h) {
    // These 16 bytes end with the IHDR tag, so the width lands at offset 16 and the height at
    // offset 20.
    std::vector<unsigned char> b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    for (std::uint32_t v : {w, h}) {
        // PNG stores numbers with the highest byte first: 384 becomes 0, 0, 1, 128.
        for (int s = 24; s >= 0; s -= 8) b.push_back(static_cast<unsigned char>(v >> s));
    }
    return b;
}

// Builds a complete 16-bit PCM file whose samples are all silent. Unlike PNG, WAV stores numbers
// with the lowest byte first, so 8000 becomes 0x40, 0x1F, 0, 0.
std::vector<unsigned char> wav(std::uint32_t sampleRate, std::uint16_t channels, std::uint32_t dataBytes) {
    std::vector<unsigned char> b;
    auto put32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<unsigned char>(v >> (8 * i)));
    };
    auto put16 = [&](std::uint16_t v) {
        b.push_back(static_cast<unsigned char>(v));
        b.push_back(static_cast<unsigned char>(v >> 8));
    };
    for (char c : std::string("RIFF")) b.push_back(static_cast<unsigned char>(c));
    // The RIFF size counts what follows this field: the 44 header bytes less the first 8, plus the
    // samples.
    put32(36 + dataBytes);
    for (char c : std::string("WAVEfmt ")) b.push_back(static_cast<unsigned char>(c));
    put32(16);
    put16(1);
    put16(channels);
    put32(sampleRate);
    // Bytes per second, at two bytes per sample: 8000 Hz mono gives 16000.
    put32(sampleRate * channels * 2);
    put16(static_cast<std::uint16_t>(channels * 2));
    put16(16);
    for (char c : std::string("data")) b.push_back(static_cast<unsigned char>(c));
    put32(dataBytes);
    b.resize(b.size() + dataBytes, 0);
    return b;
}

// Gives each test its own folder and an Assets object with nothing remembered. The folder is
// declared first, so it exists before the root is set and outlives the assets.
class AssetsTest : public ::testing::Test {
protected:
    AssetsTest() { assets.setRoot(folder.path()); }
    TempFolder folder;
    Assets assets;
};

TEST_F(AssetsTest, LoadsSpritesAtlasesAndTexts) {
    writeFile(folder.path() / "Sprites/Cards/NormalCards/Striker.png", png(256, 384));
    writeFile(folder.path() / "TP_Atlas/UI_Mainmenu.png", png(1024, 1024));
    // The entries are deliberately not in alphabetical order, so finding Achievements-star at
    // index 1 shows that an atlas keeps the order of its file.
    writeText(folder.path() / "TP_Atlas/UI_Mainmenu.atlas.json",
              R"({"texture": "UI_Mainmenu.png", "sprites": [
                    {"name": "Other-gold", "x": 0, "y": 0, "width": 64, "height": 64},
                    {"name": "Achievements-star", "x": 64, "y": 0, "width": 32, "height": 32}]})");
    // b.png is written before a.png, so finding "a" first shows that a folder's sprites are sorted
    // by name and not by creation.
    writeFile(folder.path() / "CardTypes/Sheet/b.png", png(8, 8));
    writeFile(folder.path() / "CardTypes/Sheet/a.png", png(4, 4));
    writeText(folder.path() / "Texts/help.txt", "Tap to play");

    auto striker = assets.loadSprite("Sprites/Cards/NormalCards", "Striker");
    ASSERT_TRUE(striker);
    EXPECT_EQ(striker->name, "Striker");
    // A sprite from a single image covers all of it, so its rect is the size read from the PNG
    // header.
    EXPECT_EQ(striker->rect, (Rect{0.f, 0.f, 256.f, 384.f}));

    // The same call serves an atlas, found through its .atlas.json file, and further down a plain
    // folder of images.
    auto atlas = assets.loadAllSprites("TP_Atlas/UI_Mainmenu");
    ASSERT_EQ(atlas.size(), 2u);
    EXPECT_EQ(atlas[1].name, "Achievements-star");
    EXPECT_EQ(atlas[1].rect, (Rect{64.f, 0.f, 32.f, 32.f}));
    EXPECT_EQ(atlas[0].texture->width, 1024);

    auto sheet = assets.loadAllSprites("CardTypes/Sheet");
    ASSERT_EQ(sheet.size(), 2u);
    EXPECT_EQ(sheet[0].name, "a");

    EXPECT_EQ(assets.loadText("Texts/help"), "Tap to play");
    EXPECT_FALSE(assets.loadSprite("Sprites/none"));
    EXPECT_TRUE(assets.loadAllSprites("Nothing/Here").empty());
}

TEST_F(AssetsTest, RefusesPathsThatWouldLeaveTheFolder) {
    // A real file waits outside the root, so a path that got out would find something to load.
    writeText(folder.path().parent_path() / "secret.txt", "outside");
    const char* unsafePaths[] = {"../secret", "Texts/../../secret", "/etc/passwd", "a//b", "a/./b", "C:\\x", "a\\..\\b", ""};
    for (const char* p : unsafePaths) {
        // A new capture for each path, so a message logged for an earlier one cannot satisfy this
        // check.
        logging::Capture capture;
        EXPECT_FALSE(assets.loadText(p)) << p;
        EXPECT_TRUE(capture.contains("Refused")) << p;
    }
    // A name has to be a single path segment: separators, a bare ".." and control characters such
    // as a newline are refused.
    const char* unsafeNames[] = {"..", "a/b", "../secret", "x\ny"};
    for (const char* n : unsafeNames) {
        logging::Capture capture;
        EXPECT_FALSE(assets.loadSprite("Sprites/Cards/NormalCards", n)) << n;
        EXPECT_FALSE(assets.loadText("Texts", n)) << n;
        EXPECT_TRUE(capture.contains("Refused")) << n;
    }
    EXPECT_TRUE(Assets::isSafePath("TP_Atlas/UI_Mainmenu"));
    // Dots inside a longer name are allowed, unlike the bare ".." above.
    EXPECT_TRUE(Assets::isSafeName("Other-gold..png"));
    // This file lies outside the temporary folder, so it is removed by hand.
    std::filesystem::remove(folder.path().parent_path() / "secret.txt");
}

TEST_F(AssetsTest, AnAtlasWithAnUnsafeTextureNameIsRefused) {
    // The texture name inside the JSON is held to the same rule as a caller's path, and one bad
    // name rejects the whole atlas.
    writeText(folder.path() / "TP_Atlas/Bad.atlas.json", R"({"texture": "../../x.png", "sprites": []})");
    logging::Capture capture;
    EXPECT_TRUE(assets.loadAllSprites("TP_Atlas/Bad").empty());
    EXPECT_TRUE(capture.contains("damaged"));
}

TEST_F(AssetsTest, ReadsSoundHeadersAndToleratesMissingOrBrokenFiles) {
    writeFile(folder.path() / "Audio/Four.wav", wav(8000, 1, 16000));  // one second
    // Has the RIFF and WAVE marks in place but no valid chunks after them.
    writeText(folder.path() / "Audio/Broken.wav", "RIFF....WAVEjunk");
    auto four = assets.loadAudioClip("Audio/Four");
    EXPECT_TRUE(four->hasData);
    EXPECT_EQ(four->name, "Four");
    // 16000 data bytes at 8000 samples of two bytes per second make exactly one second.
    EXPECT_FLOAT_EQ(four->length, 1.f);
    logging::Capture capture;
    // A missing or broken sound still yields a clip with its name, only without data, so callers
    // can use the pointer without a null check.
    auto missing = assets.loadAudioClip("Audio/Six");
    EXPECT_FALSE(missing->hasData);
    EXPECT_EQ(missing->name, "Six");
    EXPECT_TRUE(capture.contains("no file", logging::Level::Warning));
    auto broken = assets.loadAudioClip("Audio/Broken");
    EXPECT_FALSE(broken->hasData);
    EXPECT_TRUE(capture.contains("damaged", logging::Level::Warning));
}

TEST_F(AssetsTest, ReleasesOnlyTexturesNothingUses) {
    writeFile(folder.path() / "A.png", png(2, 2));
    writeFile(folder.path() / "B.png", png(2, 2));
    auto kept = assets.loadSprite("A");
    // The result is dropped at once, which leaves the cache as the only holder of B's texture.
    assets.loadSprite("B");
    EXPECT_EQ(assets.cachedTextureCount(), 2u);
    // Returns how many textures were let go: B now, and A once kept is reset.
    EXPECT_EQ(assets.releaseUnusedAssets(), 1);
    EXPECT_EQ(assets.cachedTextureCount(), 1u);
    kept.reset();
    EXPECT_EQ(assets.releaseUnusedAssets(), 1);
}

TEST_F(AssetsTest, TheFolderIsAskedOncePerAssetUntilTheRootChanges) {
    writeFile(folder.path() / "A.png", png(2, 2));
    ASSERT_TRUE(assets.hasSprite("A"));
    // The absence of B is remembered too, which is why the file written below stays unseen.
    EXPECT_FALSE(assets.hasSprite("B"));
    // What the folder held at the first look stands: a screen setting sprites never waits for the disk.
    std::filesystem::remove(folder.path() / "A.png");
    writeFile(folder.path() / "B.png", png(2, 2));
    EXPECT_TRUE(assets.hasSprite("A"));
    EXPECT_FALSE(assets.loadSprite("B").has_value());
    // A new root is looked at afresh.
    assets.setRoot(folder.path());
    EXPECT_FALSE(assets.hasSprite("A"));
    EXPECT_TRUE(assets.loadSprite("B").has_value());
}

TEST_F(AssetsTest, AnImageIsMeasuredOnceEvenWhenItsTextureWasReleased) {
    writeFile(folder.path() / "A.png", png(2, 3));
    EXPECT_EQ(assets.loadSprite("A")->rect, (Rect{0.f, 0.f, 2.f, 3.f}));
    // The sprite above was a temporary, so nothing uses its texture any more. The measured size
    // outlives it: the 8 by 8 file written next still loads as 2 by 3.
    EXPECT_EQ(assets.releaseUnusedAssets(), 1);
    writeFile(folder.path() / "A.png", png(8, 8));
    EXPECT_EQ(assets.loadSprite("A")->rect, (Rect{0.f, 0.f, 2.f, 3.f})) << "a screen opened again does not wait for the disk";
    assets.setRoot(folder.path());
    assets.releaseUnusedAssets();
    EXPECT_EQ(assets.loadSprite("A")->rect, (Rect{0.f, 0.f, 8.f, 8.f})) << "a new root is measured afresh";
}

}  // namespace
