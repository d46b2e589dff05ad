// The client's stored files damaged in every way a disk or a person can damage them: each start reports
// the trouble clearly, sets a damaged file aside (or leaves an unreadable one untouched) and loses no
// record: every other file still serves, and the set-aside or untouched copy keeps its bytes.

#include <gtest/gtest.h>

#include <random>

#include "HostedStart.h"
#include "TempFolder.h"
#include "Utitlity/SaveSystem.h"
#include "backend/Request.h"
#include "engine/Application.h"
#include "engine/Preferences.h"
#include "engine/Runtime.h"
#include "hosting/Host.h"
#include "localbackend/LocalBackend.h"
#include "log/Log.h"

namespace {

namespace fs = std::filesystem;
using com::tarnwickgames::data::PlayerData;
using Utitlity::SaveSystem;

constexpr const char* kUser = "ann.bowler";
constexpr const char* kPassword = "pw-Secret-123";

using Start = e2e::HostedStart;

enum class Damage { Truncated, ZeroFilled, Random, WrongShape, Unreadable };
const char* nameOf(Damage d) {
    switch (d) {
    case Damage::Truncated: return "truncated";
    case Damage::ZeroFilled: return "zero-filled";
    case Damage::Random: return "random";
    case Damage::WrongShape: return "valid JSON of the wrong shape";
    case Damage::Unreadable: return "unreadable";
    }
    return "?";
}

// Damages `path` in place; the bytes it now holds (none for an unreadable one, a folder in its place).
std::string damage(const fs::path& path, Damage how) {
    const std::string original = readFile(path);
    std::string bytes;
    switch (how) {
    case Damage::Truncated: bytes = original.substr(0, original.size() / 2); break;
    case Damage::ZeroFilled: bytes.assign(original.size(), '\0'); break;
    case Damage::Random: {
        std::mt19937 random(7);
        for (std::size_t i = 0; i < original.size(); ++i) bytes.push_back(static_cast<char>(random()));
        break;
    }
    case Damage::WrongShape: bytes = R"([{"sequence": "one"}, 2, 3])"; break;
    case Damage::Unreadable:
        fs::remove(path);
        fs::create_directory(path);  // tests run as root: a folder is what no one can read as a file
        return {};
    }
    writeFile(path, bytes);
    return bytes;
}

struct Seeded {
    std::string player;
    std::string savedRequestId;
    std::string savedRequestFile;
};

// A first start: a registered player with preferences, saved credentials and one saved request that
// the start did not get to send.
Seeded seed(const fs::path& root) {
    Seeded seeded;
    Start start(root);
    seeded.player = start.exchange(backend::Request::registration(kUser, kPassword, "Ann").markDurable()).value_or("");
    start.runtime().preferences().setInt("SessionCount", 3);
    PlayerData credentials;
    credentials.userName = kUser;
    credentials.password = kPassword;
    EXPECT_TRUE(SaveSystem::SavePlayer(credentials));
    start.host().client()->setOnline(false);
    seeded.savedRequestId = start.host().client()->send(
        backend::Request::event("GetPlayerInfo").with("gamecode", "Cricket").markDurable(), nullptr);
    start.frames(1);
    for (const auto& entry : fs::directory_iterator(root / "data")) {
        if (entry.path().extension() == ".dat") seeded.savedRequestFile = entry.path().filename().string();
    }
    return seeded;
}

}  // namespace

TEST(StoredFiles, EachDamageIsReportedAndNoRecordIsLost) {
    enum class File { Preferences, Credentials, Key, SavedRequest };
    struct Case {
        File file;
        Damage damage;
        const char* message;  // the clear error of the next start
    };
    std::vector<Case> cases;
    for (Damage d : {Damage::Truncated, Damage::ZeroFilled, Damage::Random, Damage::WrongShape}) {
        cases.push_back({File::Preferences, d, "preferences file is damaged"});
        cases.push_back({File::Credentials, d, "credentials file is damaged; set aside"});
        cases.push_back({File::SavedRequest, d, "is damaged; set aside"});
    }
    // The key file carries a check: every damage is told from a good key.
    for (Damage d : {Damage::Truncated, Damage::ZeroFilled, Damage::Random, Damage::WrongShape}) {
        cases.push_back({File::Key, d, "key file is damaged"});
    }
    cases.push_back({File::Preferences, Damage::Unreadable, "preferences file cannot be read (it is a folder)"});
    cases.push_back({File::Credentials, Damage::Unreadable, "credentials file cannot be read (it is a folder)"});
    cases.push_back({File::SavedRequest, Damage::Unreadable, "cannot be read (it is a folder); left untouched"});
    cases.push_back({File::Key, Damage::Unreadable, "key file cannot be read (it is a folder)"});

    for (const Case& c : cases) {
        TempFolder root;
        const Seeded seeded = seed(root.path());
        ASSERT_FALSE(seeded.player.empty());
        ASSERT_FALSE(seeded.savedRequestFile.empty());
        const fs::path files[] = {root / "data" / "preferences.json", root / "data" / "credentials.qvd",
                                  root / "keys" / "stumpwell.key", root / "data" / seeded.savedRequestFile};
        const fs::path& target = files[static_cast<int>(c.file)];
        SCOPED_TRACE(target.filename().string() + " " + nameOf(c.damage));
        const std::string credentialsBefore = readFile(files[1]);
        const std::string requestBefore = readFile(files[3]);
        const std::string bytes = damage(target, c.damage);

        logging::Capture log;
        Start again(root.path());
        const bool keyLost = c.file == File::Key;
        const bool keyUnreadable = keyLost && c.damage == Damage::Unreadable;

        // The preferences.
        const int sessions = again.runtime().preferences().getInt("SessionCount");
        EXPECT_EQ(sessions, c.file == File::Preferences ? 0 : 3);
        // The credentials: read, or kept as they were (set aside or untouched).
        const auto credentials = SaveSystem::LoadPlayer();
        const bool credentialsServe = c.file != File::Credentials && !keyLost;
        EXPECT_EQ(credentials.has_value(), credentialsServe);
        if (!credentialsServe && c.file != File::Credentials) {
            const fs::path kept = keyUnreadable ? files[1] : fs::path(files[1].string() + ".damaged");
            EXPECT_EQ(readFile(kept), credentialsBefore) << "the credentials are kept";
        }
        // The saved request: sent once its player signs in again, or kept as it was.
        EXPECT_EQ(again.exchange(backend::Request::authentication(kUser, kPassword).markDurable()), seeded.player);
        again.frames(10);
        const bool requestServes = c.file != File::SavedRequest && !keyLost;
        EXPECT_EQ(again.host().localBackend()->applications(seeded.savedRequestId), requestServes ? 1 : 0);
        if (!requestServes && c.file != File::SavedRequest) {
            const fs::path kept = keyUnreadable ? files[3] : fs::path(files[3].string() + ".damaged");
            EXPECT_EQ(readFile(kept), requestBefore) << "the saved request is kept";
        }

        // The damaged file itself: set aside with its bytes, or left untouched.
        EXPECT_TRUE(log.contains(c.message)) << c.message;
        if (c.damage == Damage::Unreadable) {
            EXPECT_TRUE(fs::is_directory(target)) << "left untouched";
            EXPECT_FALSE(fs::exists(target.string() + ".damaged"));
            EXPECT_FALSE(log.mentions("damaged")) << "unreadable is not damaged";
        } else {
            EXPECT_EQ(readFile(target.string() + ".damaged"), bytes) << "set aside with its bytes";
        }
    }
}
