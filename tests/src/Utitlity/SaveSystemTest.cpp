/*
 * Checks how one player record is kept on disk: as text sealed under the device key, in a single
 * file in the persistent data folder. Saving hands the bytes to the shared file writer, so tests
 * that look at the file itself flush first, while a load right after a save needs no flush. A file
 * whose content is not accepted is moved aside, whereas a folder or link in its place is left
 * alone and the save is refused. The rest covers clearing the record and deleting files by
 * wildcard pattern.
 */
#include "Utitlity/SaveSystem.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "TempFolder.h"
#include "backend/ScriptedTransport.h"
#include "device/SecretBox.h"
#include "engine/Application.h"
#include "engine/FileWriter.h"
#include "engine/Runtime.h"
#include "hosting/Host.h"
#include "log/Log.h"

namespace {

namespace fs = std::filesystem;
using com::tarnwickgames::data::PlayerData;
using Utitlity::SaveSystem;

class SaveSystemTest : public ::testing::Test {
protected:
    // The host supplies the device key, so it is started before a save or load. Keys live outside
    // the data folder that the deletion tests sweep.
    SaveSystemTest() {
        runtime.application().setPersistentDataPath(folder / "data");
        fs::create_directories(folder / "data");
        runtime.service<hosting::Host>().start(
            {.dataFolder = folder / "data", .keyFolder = folder / "keys", .backendFolder = folder / "server"},
            std::make_shared<backend::ScriptedTransport>());
    }

    // Lets a test seal its own payloads, so that they open correctly and can fail only on their
    // content.
    device::SecretKey key() { return *runtime.service<hosting::Host>().device()->keyStore.key(); }

    static PlayerData full() {
        PlayerData d;
        d.userName = "Ada";
        d.email = "ada@example.com";
        d.password = "s3cret-pass";
        d.pushRegId = "push-77";
        d.newPlayer = d.dailyBonusAvailable = d.tutorialAvailable = d.isCongratulated = true;
        d.sfxEnable = d.musicEnable = d.guestPlayer = true;
        // 0.25 and 0.75 are exact in binary, so the values can be compared for equality after a
        // trip through text, and being different they would show a swap.
        d.music_volume = 0.25f;
        d.sfx_volume = 0.75f;
        return d;
    }

    // Waits until the credentials write handed over is on disk.
    static void flush() { engine::FileWriter::shared().flush(); }

    std::string fileBytes() {
        flush();
        std::ifstream in(SaveSystem::FullPath(), std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    void writeFile(const fs::path& path, std::string_view bytes) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    TempFolder folder;
    engine::Runtime runtime;
};

TEST_F(SaveSystemTest, WithoutAFileThereIsNoRecord) {
    EXPECT_EQ(SaveSystem::FullPath(), folder / "data" / "credentials.qvd");
    EXPECT_FALSE(SaveSystem::IsCredentialsFileExist());
    EXPECT_FALSE(SaveSystem::LoadPlayer());
    SaveSystem::Clear();  // nothing to delete, nothing happens
    EXPECT_FALSE(SaveSystem::IsCredentialsFileExist());
}

TEST_F(SaveSystemTest, EveryFieldSurvivesARoundTripAndUnsetStringsStayUnset) {
    PlayerData partial;
    partial.email = "";  // set but empty differs from unset
    partial.sfxEnable = true;
    partial.sfx_volume = 1.f;
    // Each save replaces the record before it, so a value left over from the full record would
    // show in the empty one.
    for (const PlayerData& record : {full(), PlayerData{}, partial}) {
        ASSERT_TRUE(SaveSystem::SavePlayer(record));
        EXPECT_TRUE(SaveSystem::IsCredentialsFileExist());
        const auto loaded = SaveSystem::LoadPlayer();
        ASSERT_TRUE(loaded);
        EXPECT_EQ(*loaded, record);
    }
    EXPECT_FALSE(PlayerData{}.userName.has_value());
}

TEST_F(SaveSystemTest, TheFileHoldsNoReadableSecretAndOnlyItsOwnerMayReadIt) {
    ASSERT_TRUE(SaveSystem::SavePlayer(full()));
    EXPECT_EQ(SaveSystem::LoadPlayer(), full()) << "a read right after the save sees it";
    const std::string bytes = fileBytes();
    EXPECT_EQ(bytes.find("s3cret-pass"), std::string::npos);
    EXPECT_EQ(bytes.find("ada@example.com"), std::string::npos);
    const auto perms = fs::status(SaveSystem::FullPath()).permissions();
    EXPECT_EQ(perms & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
}

TEST_F(SaveSystemTest, AShorterRecordOverALongerOneLoadsAsTheShorter) {
    PlayerData longer = full();
    longer.userName = std::string(400, 'x');
    longer.password = std::string(400, 'p');
    ASSERT_TRUE(SaveSystem::SavePlayer(longer));
    flush();
    const auto longSize = fs::file_size(SaveSystem::FullPath());
    PlayerData shorter;
    shorter.email = "bo";
    ASSERT_TRUE(SaveSystem::SavePlayer(shorter));
    flush();
    // The two 400-character strings make the first file much the longer; written over in place, it
    // would leave a tail behind the shorter record.
    EXPECT_LT(fs::file_size(SaveSystem::FullPath()), longSize);
    EXPECT_EQ(SaveSystem::LoadPlayer(), shorter);
}

TEST_F(SaveSystemTest, DamagedTruncatedForeignAndOtherKeyFilesLoadAsNoneAndAreSetAside) {
    ASSERT_TRUE(SaveSystem::SavePlayer(full()));
    const std::string good = fileBytes();
    const device::SecretKey other = device::SecretKey::generate();
    std::string flipped = good;
    flipped[flipped.size() / 2] = static_cast<char>(flipped[flipped.size() / 2] ^ 0x5a);
    // The tag SWCRED1 plus its newline is 8 bytes, hence substr(0, 8). The last three entries open
    // under the right key and are turned down for what they hold: another type, an array, and the
    // right type and version without the player's fields.
    const std::string cases[] = {
        "",                                                          // empty
        "not a credentials file at all",                             // foreign text
        good.substr(0, good.size() / 2),                             // truncated
        good.substr(0, 8),                                           // the tag only
        flipped,                                                     // damaged
        SaveSystem::seal(other, full()),                             // another device's key
        "SWCRED1\n" + device::seal(key(), R"({"type":"Other","version":1})"),  // foreign object
        "SWCRED1\n" + device::seal(key(), R"([1,2,3])"),                     // not an object
        "SWCRED1\n" + device::seal(key(), R"({"type":"com.tarnwickgames.data.PlayerData","version":1})"),  // fields
    };
    const fs::path aside = SaveSystem::FullPath().string() + ".damaged";
    for (const std::string& bytes : cases) {
        writeFile(SaveSystem::FullPath(), bytes);
        logging::Capture log;
        EXPECT_FALSE(SaveSystem::LoadPlayer()) << bytes.size();
        EXPECT_TRUE(log.contains("credentials file is damaged; set aside")) << bytes.size();
        EXPECT_FALSE(SaveSystem::IsCredentialsFileExist()) << "out of the next login's way";
        // The name is the same each time, so a newly damaged file replaces the one set aside
        // before.
        EXPECT_EQ(readFile(aside), bytes) << "kept for inspection";
    }
    ASSERT_TRUE(SaveSystem::SavePlayer(full()));
    EXPECT_EQ(SaveSystem::LoadPlayer(), full());
}

TEST_F(SaveSystemTest, AFileThatCannotBeReadIsReportedAndNeitherSetAsideNorReplaced) {
    fs::create_directory(SaveSystem::FullPath());  // there, but no file that can be read
    logging::Capture log;
    EXPECT_FALSE(SaveSystem::LoadPlayer());
    EXPECT_TRUE(log.contains("credentials file cannot be read (it is a folder)"));
    EXPECT_FALSE(log.mentions("damaged"));
    // Refused at once, and after the flush the folder must still be there, which shows that no
    // write was left queued to replace it.
    EXPECT_FALSE(SaveSystem::SavePlayer(full()));
    flush();
    EXPECT_TRUE(fs::is_directory(SaveSystem::FullPath()));
    EXPECT_FALSE(fs::exists(SaveSystem::FullPath().string() + ".damaged"));
}

TEST_F(SaveSystemTest, APlantedLinkIsNeitherFollowedNorReplaced) {
    writeFile(folder / "elsewhere", "precious");
    fs::create_symlink(folder / "elsewhere", SaveSystem::FullPath());
    // This link sits at the name with .tmp appended, so a write that went through a temporary file
    // there would show as a change to the target's content.
    fs::create_symlink(folder / "elsewhere", SaveSystem::FullPath().string() + ".tmp");
    logging::Capture log;
    EXPECT_FALSE(SaveSystem::SavePlayer(full()));
    EXPECT_TRUE(log.contains("symbolic link"));
    flush();
    EXPECT_EQ(readFile(folder / "elsewhere"), "precious");
    // The target keeps its read right for others, which shows that the owner-only permissions of
    // the credentials file were not applied through the link. This relies on a umask that grants
    // that right when the file is created.
    EXPECT_EQ(fs::status(folder / "elsewhere").permissions() & fs::perms::others_read, fs::perms::others_read);
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(SaveSystem::FullPath())));
}

TEST_F(SaveSystemTest, RecordTextRejectsMistypedFields) {
    PlayerData d = full();
    const std::string text = d.toText();
    EXPECT_EQ(PlayerData::fromText(text), d);
    logging::Capture log;
    for (const char* bad : {R"({"type":"com.tarnwickgames.data.PlayerData","version":2})", "{", "null", "\"x\"",
                            R"({"type":"com.tarnwickgames.data.PlayerData","version":1,"userName":5})"}) {
        EXPECT_FALSE(PlayerData::fromText(bad)) << bad;
    }
    std::string wrongFlag = text;
    // The text "newPlayer":true is 16 characters long: 11 for the quoted name, 1 for the colon, 4
    // for the value. The other fields stay valid, so only the flag's type can cause the refusal.
    // Were the text written with spaces, find would return npos and replace would throw.
    wrongFlag.replace(wrongFlag.find("\"newPlayer\":true"), 16, "\"newPlayer\":\"1\"");
    EXPECT_FALSE(PlayerData::fromText(wrongFlag));
}

TEST_F(SaveSystemTest, DeletingDatFilesSparesEverythingElse) {
    const fs::path data = folder / "data";
    // Chosen around the pattern *.dat: .dat matches since the star may stand for nothing,
    // b.dat.bak goes on after the extension, dat lacks the dot, and c.DAT differs in case.
    for (const char* name : {"a.dat", "queue-1.dat", ".dat", "b.dat.bak", "notes.txt", "dat", "c.DAT"}) {
        writeFile(data / name, "x");
    }
    // Folders are not entered, and one whose own name matches the pattern is kept.
    fs::create_directories(data / "sub");
    writeFile(data / "sub" / "inner.dat", "x");
    fs::create_directories(data / "folder.dat");
    writeFile(data / "readonly.dat", "x");
    // On POSIX systems removing a file needs write permission on its folder, not on the file, so a
    // read-only file goes as well.
    fs::permissions(data / "readonly.dat", fs::perms::owner_read, fs::perm_options::replace);
    ASSERT_TRUE(SaveSystem::SavePlayer(full()));
    flush();

    SaveSystem::DeleteFilesWithExtension("*.dat");
    flush();

    EXPECT_FALSE(fs::exists(data / "a.dat"));
    EXPECT_FALSE(fs::exists(data / "queue-1.dat"));
    EXPECT_FALSE(fs::exists(data / ".dat"));
    EXPECT_FALSE(fs::exists(data / "readonly.dat"));
    for (const char* kept : {"b.dat.bak", "notes.txt", "dat", "c.DAT", "sub/inner.dat", "folder.dat",
                             "credentials.qvd"}) {
        EXPECT_TRUE(fs::exists(data / kept)) << kept;
    }
    EXPECT_EQ(SaveSystem::LoadPlayer(), full());
}

TEST_F(SaveSystemTest, PatternsThatNameAnotherFolderAreRefused) {
    writeFile(folder / "outside.dat", "x");
    logging::Capture log;
    // From the data folder this would reach outside.dat one level up, so the pattern itself is
    // refused instead of being matched.
    SaveSystem::DeleteFilesWithExtension("../*.dat");
    EXPECT_TRUE(fs::exists(folder / "outside.dat"));
    EXPECT_TRUE(log.contains("pattern refused"));
}

TEST_F(SaveSystemTest, ClearRemovesOnlyTheCredentialsFile) {
    writeFile(folder / "data" / "keep.dat", "x");
    ASSERT_TRUE(SaveSystem::SavePlayer(full()));
    // There is no flush in between, so the save may still be waiting in the writer; the file must
    // count as gone all the same.
    SaveSystem::Clear();
    EXPECT_FALSE(SaveSystem::IsCredentialsFileExist());
    EXPECT_TRUE(fs::exists(folder / "data" / "keep.dat"));
}

TEST(SaveSystemPattern, WildcardsMatchWholeNames) {
    struct Case {
        const char* pattern;
        const char* name;
        bool match;
    };
    // The dot is literal, so adat fails, and the question mark takes exactly one character, so
    // q12.dat fails. In aXbYbc a matcher that settles on the first b has to let the second star
    // take Yb before it finds the c.
    for (const Case& c : {Case{"*.dat", "a.dat", true}, Case{"*.dat", ".dat", true}, Case{"*.dat", "a.dat.x", false},
                          Case{"*.dat", "adat", false}, Case{"q?.dat", "q1.dat", true}, Case{"q?.dat", "q12.dat", false},
                          Case{"*", "", true}, Case{"a*b*c", "aXbYbc", true}, Case{"a*b*c", "aXbYbd", false}}) {
        EXPECT_EQ(SaveSystem::matches(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
    }
}

}  // namespace
