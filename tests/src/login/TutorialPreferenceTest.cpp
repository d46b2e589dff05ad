// The one owner of "playTutorial": how every spelling reads and what each writer stores.

#include <gtest/gtest.h>

#include "TempFolder.h"
#include "engine/Application.h"
#include "engine/Preferences.h"
#include "engine/Runtime.h"
#include "login/TutorialPreference.h"

namespace {

using com::tarnwickgames::login::TutorialPreference;

// The whole text has to match: "true " with a trailing space and "truex" read false, so nothing is
// trimmed and a matching start isn't enough. "1" and "yes" don't count either.
TEST(TutorialPreference, OnlyTrueInAnyLetterCaseReadsTrue) {
    const struct {
        const char* text;
        bool expected;
    } cases[] = {{"true", true}, {"True", true}, {"TRUE", true}, {"false", false}, {"False", false},
                 {"", false},    {"1", false},   {"yes", false}, {"true ", false}, {"truex", false}};
    for (const auto& c : cases) EXPECT_EQ(TutorialPreference::parse(c.text), c.expected) << '"' << c.text << '"';
}

TEST(TutorialPreference, EachWriterKeepsItsSpellingAndEveryReaderAgrees) {
    TempFolder folder;
    engine::Runtime runtime;
    runtime.application().setPersistentDataPath(folder.path());
    engine::Preferences& prefs = runtime.preferences();
    // A missing value also reads false, so isUnset is what tells it from a stored "false".
    EXPECT_TRUE(TutorialPreference::isUnset(prefs));
    EXPECT_FALSE(TutorialPreference::read(prefs));
    // isPending takes no preferences, yet it follows the same value: false here, true once
    // markDone has stored "true".
    EXPECT_FALSE(TutorialPreference::isPending());

    TutorialPreference::seed(prefs);
    EXPECT_EQ(prefs.getString("playTutorial"), "false");
    EXPECT_FALSE(TutorialPreference::isUnset(prefs));

    TutorialPreference::storeAfterLogin(prefs, false);
    EXPECT_EQ(prefs.getString("playTutorial"), "False");
    TutorialPreference::markDone(prefs);
    EXPECT_EQ(prefs.getString("playTutorial"), "true");
    EXPECT_TRUE(TutorialPreference::isPending());
    // Feeding the value read back into the writer changes only its spelling, from "true" to
    // "True"; the meaning survives the round trip.
    TutorialPreference::storeAfterLogin(prefs, TutorialPreference::read(prefs));
    EXPECT_EQ(prefs.getString("playTutorial"), "True");
    EXPECT_TRUE(TutorialPreference::read(prefs));
}

}  // namespace
