// A whole client session (registration, every standard tour, a match) on a data folder where links
// were planted under the names the client and its embedded backend write, in folders an older
// version left open to others: nothing is written through a link, and afterwards every file is the
// owner's alone (0600, one link) and every folder too (0700).

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <string>

#include "AutoplayTour.h"
#include "ClientRun.h"
#include "TempFolder.h"

namespace {

namespace fs = std::filesystem;

TEST(FilesAtRest, NoFileIsWrittenThroughALinkAndEveryFileAndFolderIsTheOwnersAlone) {
    TempFolder folder;
    TempFolder outside;
    const fs::path root = folder / "player";
    const auto open = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read |
                      fs::perms::others_exec;
    for (const char* name : {"data", "server"}) {
        fs::create_directories(root / name);
        fs::permissions(root / name, open);
    }
    writeFile(outside / "symbolic", "untouched");
    writeFile(outside / "hard", "untouched");
    fs::create_symlink(outside / "symbolic", root / "data" / "device-id");
    fs::create_symlink(outside / "symbolic", root / "data" / "credentials.qvd.tmp");
    fs::create_hard_link(outside / "hard", root / "data" / "preferences.json.tmp");
    fs::create_hard_link(outside / "hard", root / "server" / "settings.json.tmp");

    app::AutoplayOptions options;
    options.matches = 1;
    options.tours = app::standardTours();
    options.registerAs = app::Credentials{"e2e_files", "Long-enough-7"};
    {
        e2e::ClientRun run(root, std::move(options));
        ASSERT_TRUE(run.started());
        ASSERT_TRUE(run.runUntil([&] { return run.player().finished(); }, app::autoplayFrameLimit(1))) << run.where();
    }

    EXPECT_EQ(readFile(outside / "symbolic"), "untouched");
    EXPECT_EQ(readFile(outside / "hard"), "untouched");
    int files = 0;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        const fs::path& path = it->path();
        const std::string name = path.lexically_relative(root).string();
        SCOPED_TRACE(name);
        struct stat info {};
        ASSERT_EQ(::lstat(path.c_str(), &info), 0);
        if (S_ISLNK(info.st_mode)) {
            EXPECT_EQ(name, "data/device-id") << "only the planted link the client refused to follow";
            continue;
        }
        if (S_ISDIR(info.st_mode)) {
            EXPECT_EQ(info.st_mode & 0777, 0700u);
            continue;
        }
        ++files;
        EXPECT_TRUE(S_ISREG(info.st_mode));
        EXPECT_EQ(info.st_mode & 0777, 0600u);
        EXPECT_EQ(info.st_nlink, 1u) << "a file reachable under another name";
    }
    EXPECT_GT(files, 5) << "the session wrote its files";
}

}  // namespace
