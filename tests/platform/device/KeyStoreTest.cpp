/*
 * Checks the life of a key file: made on first use, read again by later stores, narrowed when
 * others can read it, and replaced when damaged. A store is given a folder for the key and, in the
 * damage test, also a data folder, whose sealed files show whether a key without a check is the
 * right one. Each test works in temporary folders of its own.
 */
#include "device/KeyStore.h"

#include <gtest/gtest.h>

#include "TempFolder.h"
#include "device/SecretBox.h"
#include "log/Log.h"

namespace fs = std::filesystem;

namespace {

// The mask drops the set-id and sticky bits, which a folder may take over from its parent and
// which would upset the exact comparisons below.
fs::perms modeOf(const fs::path& path) { return fs::status(path).permissions() & fs::perms::all; }

}  // namespace

TEST(KeyStore, CreatesAnOwnerOnlyKeyOnFirstUseAndReadsTheSameKeyLater) {
    TempFolder root;
    const fs::path folder = root / "keys";
    device::KeyStore store(folder);
    const auto key = store.key();
    ASSERT_TRUE(key);
    EXPECT_EQ(readFile(store.path()), device::KeyStore::encodeFile(*key));
    EXPECT_EQ(modeOf(store.path()), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(modeOf(folder), fs::perms::owner_all);

    // A second store on the same folder has nothing but the file to get the key from, as in a
    // later run.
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
    // The key stays in use although others could read it; only the mode is put back, with a
    // warning.
    EXPECT_EQ(device::KeyStore(root.path()).key(), key);
    EXPECT_TRUE(capture.contains("readable by others", logging::Level::Warning));
    EXPECT_EQ(modeOf(store.path()), fs::perms::owner_read | fs::perms::owner_write);
}

// Each damage a key file may suffer: it is told from a good key, set aside whole with a message,
// and a new key serves; an older good key keeps serving and gains its check.
TEST(KeyStore, ADamagedKeyFileIsToldFromAGoodOneSetAsideAndReplaced) {
    const device::SecretKey good = device::SecretKey::generate();
    const std::string file = device::KeyStore::encodeFile(good);
    // The older form is the bare key bytes, with neither tag nor check.
    const std::string bare(reinterpret_cast<const char*>(good.data()), device::SecretKey::size);
    std::string flipped = file;
    // Byte 10 lies after the tag, which fits in the first 7 bytes, so the file still looks like a
    // key file and only the check can show the change.
    flipped[10] = static_cast<char>(flipped[10] ^ 1);
    const std::string randomKey(reinterpret_cast<const char*>(device::SecretKey::generate().data()), 32);
    struct Case {
        const char* what;
        std::string bytes;
        bool sealedWithGood;  // a sealed file of the good key lies in the data folder
        const char* problem;  // none: taken as the good key
    };
    // A bare 32-byte file has no check, so it is judged by other means: bytes all alike are
    // refused, and where sealed files exist the key must open one. So the random key is refused
    // because something was sealed with the good key. A full file has 55 bytes, so one byte more
    // is reported as 56.
    const std::vector<Case> cases = {
        {"zeroed", std::string(file.size(), '\0'), true, "no key file tag"},
        {"32 zero bytes", std::string(32, '\0'), false, "32 bytes all alike"},
        {"32 random bytes", randomKey, true, "opens none of the files it sealed"},
        {"random bytes of the file's size", device::KeyStore::encodeFile(good).substr(0, 7) + std::string(48, 'r'), true,
         "the check does not match"},
        {"one bit flipped", flipped, true, "the check does not match"},
        {"truncated", file.substr(0, 40), true, "40 bytes"},
        {"empty", "", true, "0 bytes"},
        {"grown", file + "x", true, "56 bytes"},
        {"the older form, good", bare, true, nullptr},
        {"the older form, nothing sealed yet", bare, false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder root;
        fs::create_directory(root / "data");
        if (c.sealedWithGood) writeFile(root / "data" / "credentials.qvd", "SWCRED1\n" + device::seal(good, "record"));
        device::KeyStore store(root / "keys", "stumpwell.key", root / "data");
        fs::create_directory(root / "keys");
        // The bytes must be in place before key() is first called, or the store would find no file
        // and simply make a new key.
        writeFile(store.path(), c.bytes);
        logging::Capture capture;
        const auto key = store.key();
        ASSERT_TRUE(key);
        if (c.problem == nullptr) {
            EXPECT_EQ(*key, good);
            // Taking a bare key also upgrades the file, which must now equal the full encoded form
            // of the same key.
            EXPECT_EQ(readFile(store.path()), file) << "rewritten with its check";
            EXPECT_FALSE(fs::exists(store.path().string() + ".damaged"));
            continue;
        }
        EXPECT_TRUE(capture.contains("key file is damaged")) << c.problem;
        EXPECT_TRUE(capture.contains(c.problem)) << c.problem;
        EXPECT_EQ(readFile(store.path().string() + ".damaged"), c.bytes) << "the damaged file is kept whole";
        EXPECT_FALSE(*key == good);
        // This store is given no data folder, so the replacement has to be accepted from its file
        // alone.
        EXPECT_EQ(device::KeyStore(root / "keys").key(), key) << "the new key serves from now on";
    }
}

TEST(KeyStore, AFolderThatCannotBeMadeGivesNoKeyAndAnError) {
    TempFolder root;
    writeFile(root / "file", "x");
    // A plain file stands where the parent folder should be, so "keys" cannot be created under it
    // whatever rights the user has.
    device::KeyStore store(root / "file" / "keys");
    logging::Capture capture;
    EXPECT_FALSE(store.key());
    EXPECT_TRUE(capture.contains("key store"));
}
