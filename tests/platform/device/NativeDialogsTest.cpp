/*
 * Checks the queue of dialogs: the show calls add to its end, current() is the oldest one still
 * open, and answer() closes that one, runs its handler and so brings up the next. An answer must
 * suit the kind of the dialog, or nothing changes.
 */
#include "device/NativeDialogs.h"

#include <gtest/gtest.h>

#include "log/Log.h"

using device::DialogAnswer;
using device::DialogKind;

TEST(NativeDialogs, EachDialogIsAnsweredOnceInTheOrderItOpened) {
    device::NativeDialogs dialogs;
    std::vector<DialogAnswer> yesNo;
    std::vector<DialogAnswer> rate;
    dialogs.showYesNo("Exit", "Leave the game?", "Yes", "No", "", [&](DialogAnswer a) { yesNo.push_back(a); });
    dialogs.showRateUs("Like this game?", "Please rate", "https://store", [&](DialogAnswer a) { rate.push_back(a); });
    ASSERT_TRUE(dialogs.current());
    EXPECT_EQ(dialogs.current()->kind, DialogKind::YesNo);
    EXPECT_EQ(dialogs.current()->yesButton, "Yes");

    EXPECT_TRUE(dialogs.answer(DialogAnswer::Yes));
    EXPECT_EQ(dialogs.current()->link, "https://store");
    EXPECT_TRUE(dialogs.answer(DialogAnswer::RemindLater));
    EXPECT_FALSE(dialogs.current());
    EXPECT_EQ(yesNo, std::vector<DialogAnswer>{DialogAnswer::Yes});
    EXPECT_EQ(rate, std::vector<DialogAnswer>{DialogAnswer::RemindLater});
    // shown() records what was opened, so it still has both dialogs after the queue has run empty.
    EXPECT_EQ(dialogs.shown().size(), 2u);
}

TEST(NativeDialogs, AnAnswerThatDoesNotFitLeavesTheDialogOpen) {
    device::NativeDialogs dialogs;
    int closed = 0;
    logging::Capture capture;
    EXPECT_FALSE(dialogs.answer(DialogAnswer::Yes));  // nothing open
    dialogs.showMessage("Note", "Saved", [&](DialogAnswer) { ++closed; });
    // Rated does not fit a plain message. The refused answer must not run the handler either,
    // which is why closed ends at 1 and not 2.
    EXPECT_FALSE(dialogs.answer(DialogAnswer::Rated));
    EXPECT_TRUE(capture.contains("another kind", logging::Level::Warning));
    EXPECT_TRUE(dialogs.current());
    EXPECT_TRUE(dialogs.answer(DialogAnswer::Closed));
    EXPECT_EQ(closed, 1);
}
