// Preferences: defaults, survival across a reopen, atomic replacement, a damaged store.

#include <gtest/gtest.h>

#include <fstream>

#include "TempFolder.h"
#include "engine/Application.h"
#include "engine/Preferences.h"
#include "engine/Runtime.h"
#include "log/Log.h"

using namespace engine;

namespace {

// Each test works in a temporary folder of its own, so no store is left over from another test.
class PreferencesTest : public ::testing::Test {
protected:
    TempFolder folder;
    std::filesystem::path file() const { return folder.path() / "preferences.json"; }
};

TEST_F(PreferencesTest, AbsentKeysReadAsZeroOrEmpty) {
    Preferences prefs(folder.path());
    EXPECT_EQ(prefs.getInt("IsSpinner"), 0);
    EXPECT_EQ(prefs.getFloat("SFX_volume"), 0.f);
    EXPECT_EQ(prefs.getString("isDeckTutorial"), "");
    EXPECT_EQ(prefs.getInt("IsSpinner", 7), 7);
    // The key exists but holds a string, so an int read falls back to the default of 0 rather than
    // converting the text.
    prefs.setString("Mixed", "text");
    EXPECT_EQ(prefs.getInt("Mixed"), 0);  // another type reads as absent
}

TEST_F(PreferencesTest, ValuesSurviveAReopen) {
    {
        Preferences prefs(folder.path());
        prefs.setInt("IsSpinner", 2);
        prefs.setFloat("Music_volume", 0.35f);
        prefs.setString("isDeckTutorial", "true");
        // Quotes, backslashes and a non-ASCII letter would break the stored JSON or come back
        // changed if escaping were wrong in either direction.
        prefs.setString("Name", "Zoë \"the\" \\bowler\\");
        prefs.setInt("Gone", 1);
        prefs.deleteKey("Gone");
        EXPECT_TRUE(prefs.save());
    }
    // The first instance is gone by now, so these values can't come from its memory.
    Preferences again(folder.path());
    EXPECT_EQ(again.getInt("IsSpinner"), 2);
    EXPECT_EQ(again.getFloat("Music_volume"), 0.35f);
    EXPECT_EQ(again.getString("isDeckTutorial"), "true");
    EXPECT_EQ(again.getString("Name"), "Zoë \"the\" \\bowler\\");
    EXPECT_FALSE(again.hasKey("Gone"));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "preferences.json.tmp"));
}

TEST_F(PreferencesTest, TheRuntimeWritesChangesAtTheEndOfTheFrame) {
    {
        Runtime runtime;
        runtime.application().setPersistentDataPath(folder.path());
        runtime.preferences().setInt("SessionCount", 3);
        // Setting a value touches memory only; the step below is what hands the change over for
        // writing.
        EXPECT_FALSE(std::filesystem::exists(file()));
        runtime.step(0.1f);
        // A second instance sees the value even before the write is known to have reached the
        // disk. The flush() after it waits for the file itself, so the existence check does not
        // depend on timing.
        EXPECT_EQ(Preferences(folder.path()).getInt("SessionCount"), 3) << "handed over, seen at once";
        runtime.preferences().flush();
        EXPECT_TRUE(std::filesystem::exists(file()));
    }
    EXPECT_EQ(Preferences(folder.path()).getInt("SessionCount"), 3);
}

TEST_F(PreferencesTest, ADamagedStoreReadsAsEmptyAndIsSetAside) {
    // Three kinds of damage: JSON cut off before its closing brace, text that is no JSON at all,
    // and valid JSON whose top level is an array instead of an object.
    for (const char* damage : {"{\"int\": {\"IsSpinner\": 2", "\x01\x02garbage", "[1, 2, 3]"}) {
        {
            // Truncating replaces the good store saved by the previous round. The inner scope
            // closes the stream, so the content is on disk before Preferences reads it.
            std::ofstream out(file(), std::ios::trunc | std::ios::binary);
            out << damage;
        }
        logging::Capture capture;
        Preferences prefs(folder.path());
        EXPECT_EQ(prefs.getInt("IsSpinner"), 0);
        EXPECT_TRUE(capture.contains("damaged")) << damage;
        EXPECT_TRUE(std::filesystem::exists(folder.path() / "preferences.json.damaged"));
        // The bytes are kept exactly as found. From the second round on, this also shows that a
        // newer damaged store replaces the one set aside earlier.
        EXPECT_EQ(readFile(folder.path() / "preferences.json.damaged"), damage);
        prefs.setInt("IsSpinner", 1);
        EXPECT_TRUE(prefs.save());
        prefs.flush();
        EXPECT_EQ(Preferences(folder.path()).getInt("IsSpinner"), 1);
    }
}

TEST_F(PreferencesTest, AStoreThatCannotBeReadIsLeftUntouchedAndTheRunKeepsItsValuesInMemory) {
    // Unreadable is kept apart from damaged: the content is unknown, so it is neither set aside
    // nor overwritten, and save() reports false while reads go on from memory.
    std::filesystem::create_directory(file());  // there, but no file that can be read
    logging::Capture capture;
    Preferences prefs(folder.path());
    EXPECT_TRUE(capture.contains("cannot be read"));
    EXPECT_FALSE(capture.mentions("damaged"));
    prefs.setInt("IsSpinner", 2);
    EXPECT_FALSE(prefs.save());
    prefs.flush();
    EXPECT_EQ(prefs.getInt("IsSpinner"), 2);
    EXPECT_TRUE(std::filesystem::is_directory(file()));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "preferences.json.damaged"));
}

TEST_F(PreferencesTest, EntriesOfTheWrongTypeAreSkippedWithAWarning) {
    {
        std::ofstream out(file());
        // Each wrong entry sits beside good data, b as text among the ints and d as a number among
        // the strings, so skipping one entry must not cost the others.
        out << R"({"int": {"a": 1, "b": "x"}, "float": {"c": 0.5}, "string": {"d": 4}})";
    }
    logging::Capture capture;
    Preferences prefs(folder.path());
    EXPECT_EQ(prefs.getInt("a"), 1);
    EXPECT_FALSE(prefs.hasKey("b"));
    EXPECT_EQ(prefs.getFloat("c"), 0.5f);
    EXPECT_FALSE(prefs.hasKey("d"));
    EXPECT_TRUE(capture.contains("wrong type", logging::Level::Warning));
}

TEST_F(PreferencesTest, AnUnwritableFolderFailsWithALog) {
    // A regular file stands where the folder should be, so nothing can be created beneath it and
    // the save has to fail.
    const auto blocked = folder.path() / "blocked";
    { std::ofstream(blocked) << "a file where the folder should be"; }
    Preferences prefs(blocked);
    prefs.setInt("x", 1);
    logging::Capture capture;
    EXPECT_FALSE(prefs.save());
    EXPECT_TRUE(capture.contains("could not be written"));
    EXPECT_EQ(prefs.getInt("x"), 1);  // nothing lost in memory
}

}  // namespace
