// Small files at rest: the outcome of a read, and a write that never goes through a link and never
// leaves half a file.

#include "engine/SafeFile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "TempFolder.h"

using namespace engine;
namespace fs = std::filesystem;

// Lays out files, folders and symbolic links in a temporary folder, calls the read, write and
// restrict functions on them, then inspects what is on disk. The calls tell of failure through a
// status or a false result plus an error text, and the tests look at the state left behind as well
// as at the message. Modes are set by hand before a call where a test has to notice a change to
// them.
TEST(SafeFile, ReadsTellMissingFromUnreadable) {
    TempFolder folder;
    writeFile(folder / "plain", "bytes");
    fs::create_directory(folder / "folder");
    writeFile(folder / "elsewhere", "secret");
    fs::create_symlink(folder / "elsewhere", folder / "link");
    struct Case {
        const char* name;
        ReadStatus status;
        const char* bytesOrError;
    };
    // The third field is the exact content for a read and a piece of the error text for an
    // unreadable entry; for a missing one it is not checked.
    for (const Case& c : {Case{"plain", ReadStatus::Read, "bytes"}, Case{"absent", ReadStatus::Missing, ""},
                          Case{"folder", ReadStatus::Unreadable, "folder"},
                          Case{"link", ReadStatus::Unreadable, "symbolic link"}}) {
        const ReadResult read = readSmallFile(folder / c.name);
        EXPECT_EQ(read.status, c.status) << c.name;
        if (c.status == ReadStatus::Read) {
            EXPECT_EQ(read.bytes, c.bytesOrError);
        } else if (c.status == ReadStatus::Unreadable) {
            EXPECT_NE(read.error.find(c.bytesOrError), std::string::npos) << read.error;
        }
    }
    // The file holds 5 bytes, so a limit of 2 makes the read fail instead of returning shortened
    // content.
    EXPECT_EQ(readSmallFile(folder / "plain", 2).status, ReadStatus::Unreadable) << "longer than the limit";
}

TEST(SafeFile, AWriteReplacesTheFileOwnerOnlyAndLeavesNoTemporary) {
    TempFolder folder;
    writeFile(folder / "store", "old");
    // The temporary file is named after the target with .tmp added; a leftover there must neither
    // block the write nor survive it.
    writeFile(folder / "store.tmp", "left by a kill");
    std::string error;
    ASSERT_TRUE(writeFileDurably(folder / "store", "new", &error)) << error;
    EXPECT_EQ(readFile(folder / "store"), "new");
    EXPECT_FALSE(fs::exists(folder / "store.tmp"));
    // Owner read and write only, whatever mode the replaced file had.
    EXPECT_EQ(fs::status(folder / "store").permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

TEST(SafeFile, PlantedLinksAreRefusedAndTheFileElsewhereIsUntouched) {
    TempFolder folder;
    writeFile(folder / "elsewhere", "precious");
    // Readable by group and others, unlike what a durable write gives, so a mode change made
    // through a link would show in the last check.
    fs::permissions(folder / "elsewhere", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                              fs::perms::others_read);
    const auto before = fs::status(folder / "elsewhere").permissions();
    // At the file's own name: refused, the link stays a link.
    fs::create_symlink(folder / "elsewhere", folder / "store");
    std::string error;
    EXPECT_FALSE(writeFileDurably(folder / "store", "new", &error));
    EXPECT_NE(error.find("symbolic link"), std::string::npos) << error;
    // symlink_status looks at the link itself; status would follow it to the target.
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder / "store")));
    // At the temporary name: the link goes, never followed.
    fs::create_symlink(folder / "elsewhere", folder / "other.tmp");
    ASSERT_TRUE(writeFileDurably(folder / "other", "new", &error)) << error;
    EXPECT_EQ(readFile(folder / "other"), "new");
    EXPECT_EQ(readFile(folder / "elsewhere"), "precious");
    EXPECT_EQ(fs::status(folder / "elsewhere").permissions(), before);
}

TEST(SafeFile, AFailedWriteLeavesTheOldFile) {
    TempFolder folder;
    fs::create_directory(folder / "store");  // a folder in the file's place
    std::string error;
    EXPECT_FALSE(writeFileDurably(folder / "store", "new", &error));
    EXPECT_TRUE(fs::is_directory(folder / "store"));
    // The parent folder is not created on the way: a missing one makes the write fail.
    EXPECT_FALSE(writeFileDurably(folder / "no-such-folder" / "store", "new", &error));
    EXPECT_NE(error.find("cannot create"), std::string::npos) << error;
}

TEST(SafeFile, PrivateFoldersAreMadeAndRestrictedButTheirParentsAreLeftAlone) {
    TempFolder folder;
    // A mode wider than owner-only, so that restricting the existing parent by mistake would be
    // seen.
    fs::permissions(folder.path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                       fs::perms::others_read | fs::perms::others_exec);
    const auto parentMode = fs::status(folder.path()).permissions();
    // Two missing levels in one call; both have to end up owner-only, not just the last.
    ASSERT_TRUE(ensurePrivateFolder(folder / "a" / "b"));
    EXPECT_EQ(fs::status(folder / "a").permissions(), fs::perms::owner_all);
    EXPECT_EQ(fs::status(folder / "a" / "b").permissions(), fs::perms::owner_all);
    EXPECT_EQ(fs::status(folder.path()).permissions(), parentMode);
    // An older folder open to others is restricted; a file in a folder's place is refused.
    fs::create_directory(folder / "old");
    fs::permissions(folder / "old", fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    ASSERT_TRUE(ensurePrivateFolder(folder / "old"));
    EXPECT_EQ(fs::status(folder / "old").permissions(), fs::perms::owner_all);
    writeFile(folder / "plain", "x");
    std::string error;
    EXPECT_FALSE(ensurePrivateFolder(folder / "plain", &error));
    EXPECT_NE(error.find("not a folder"), std::string::npos) << error;

    // A file of an older run open to others is restricted, never through a link.
    writeFile(folder / "wide", "x");
    fs::permissions(folder / "wide", fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
    fs::create_symlink(folder / "wide", folder / "link");
    // The refusal alone is not enough: the target must still be readable by others, which shows
    // the link was not followed.
    EXPECT_FALSE(restrictToOwner(folder / "link", &error));
    EXPECT_NE(fs::status(folder / "wide").permissions() & fs::perms::others_read, fs::perms::none);
    EXPECT_TRUE(restrictToOwner(folder / "wide"));
    EXPECT_EQ(fs::status(folder / "wide").permissions(), fs::perms::owner_read | fs::perms::owner_write);
    // A missing file counts as success, as there is nothing to restrict.
    EXPECT_TRUE(restrictToOwner(folder / "missing"));
}
