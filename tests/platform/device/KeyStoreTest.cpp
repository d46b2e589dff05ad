#include "device/KeyStore.h"

#include <gtest/gtest.h>

#include "TempFolder.h"
#include "log/Log.h"

namespace fs = std::filesystem;

namespace {

fs::perms modeOf(const fs::path& path) { return fs::status(path).permissions() & fs::perms::all; }

}  // namespace

TEST(KeyStore, CreatesAnOwnerOnlyKeyOnFirstUseAndReadsTheSameKeyLater) {
    TempFolder root;
    const fs::path folder = root / "keys";
    device::KeyStore store(folder);
    const auto key = store.key();
    ASSERT_TRUE(key);
    EXPECT_EQ(fs::file_size(store.path()), device::SecretKey::size);
    EXPECT_EQ(modeOf(store.path()), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(modeOf(folder), fs::perms::owner_all);

    device::KeyStore again(folder);
    EXPECT_EQ(again.key(), key);
    EXPECT_FALSE(device::KeyStore(root / "other").key() == key);
}

TEST(KeyStore, AKeyFileReadableByOthersIsRestricted) {
    TempFolder root;
    device::KeyStore store(root.path());
    const auto key = store.key();
    fs::permissions(store.path(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
    logging::Capture capture;
    EXPECT_EQ(device::KeyStore(root.path()).key(), key);
    EXPECT_TRUE(capture.contains("readable by others", logging::Level::Warning));
    EXPECT_EQ(modeOf(store.path()), fs::perms::owner_read | fs::perms::owner_write);
}

TEST(KeyStore, ADamagedKeyFileIsSetAsideAndReplaced) {
    TempFolder root;
    device::KeyStore store(root.path());
    writeFile(store.path(), "short");
    logging::Capture capture;
    const auto key = store.key();
    ASSERT_TRUE(key);
    EXPECT_TRUE(capture.contains("damaged"));
    EXPECT_EQ(readFile(store.path().string() + ".damaged"), "short");
    EXPECT_EQ(device::KeyStore(root.path()).key(), key);
}

TEST(KeyStore, AFolderThatCannotBeMadeGivesNoKeyAndAnError) {
    TempFolder root;
    writeFile(root / "file", "x");
    device::KeyStore store(root / "file" / "keys");
    logging::Capture capture;
    EXPECT_FALSE(store.key());
    EXPECT_TRUE(capture.contains("key store"));
}
