// The disk under the client and its embedded backend fills up while a player plays, then space is
// freed: the refused requests are answered as not saved (nothing half stored), the player is told
// once, the log says it once, and play goes on once there is room again, the refused durable
// requests applied once then. The disk is a small tmpfs
// the test mounts (as root); where it cannot, the test is skipped.

#include <sys/mount.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "HostedStart.h"
#include "TempFolder.h"
#include "log/Log.h"
#include "main/ProgressSaveNotice.h"
#include "notification/SendFailureMessageSignal.h"

namespace {

namespace fs = std::filesystem;

// A small filesystem of its own at `path`, unmounted at the end.
class SmallDisk {
public:
    explicit SmallDisk(fs::path path) : path_(std::move(path)) {
        fs::create_directories(path_);
        mounted_ = ::mount("tmpfs", path_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=4m,mode=0700") == 0;
    }
    ~SmallDisk() {
        if (mounted_) ::umount2(path_.c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    bool mounted() const { return mounted_; }

    // Fills every free byte with one file; false when the disk never reported full.
    bool fill() {
        std::FILE* file = std::fopen((path_ / "filler").c_str(), "wb");
        if (file == nullptr) return false;
        const std::string block(4096, 'x');
        bool full = false;
        for (int i = 0; i < 4096 && !full; ++i) full = std::fwrite(block.data(), 1, block.size(), file) != block.size();
        if (std::fflush(file) != 0) full = true;
        std::fclose(file);
        return full;
    }
    void free() { fs::remove(path_ / "filler"); }

private:
    fs::path path_;
    bool mounted_ = false;
};

int entriesMentioning(const logging::Capture& capture, const std::string& fragment) {
    int count = 0;
    for (const auto& entry : capture.entries()) count += entry.text.find(fragment) != std::string::npos ? 1 : 0;
    return count;
}

}  // namespace

TEST(DiskFull, ThePlayerIsToldOnceTheLogSaysItOnceAndPlayGoesOnWhenSpaceIsFreed) {
    TempFolder folder;
    SmallDisk disk(folder / "disk");
    if (!disk.mounted()) GTEST_SKIP() << "no small filesystem can be mounted here (needs root)";
    const fs::path root = folder / "disk" / "player";
    std::string player;
    {
        e2e::HostedStart start(root);
        auto notices = std::make_shared<com::tarnwickgames::notification::SendFailureMessageSignal>();
        std::vector<std::string> banners;
        auto shown = notices->scoped([&](const std::string& text) { banners.push_back(text); });
        com::tarnwickgames::main::ProgressSaveNotice notice(*start.host().client(), notices);
        player = start.exchange(backend::Request::registration("dee.full", "pw-Full-disk-1", "Dee")).value_or("");
        ASSERT_FALSE(player.empty());
        const auto stats = [&] { return start.answer(backend::Request::event("GetPlayerInfo").with("gamecode", "Cricket")); };
        ASSERT_FALSE(stats()->hasErrors());

        ASSERT_TRUE(disk.fill());
        logging::Capture capture;
        constexpr int refused = 40;
        for (int i = 0; i < refused; ++i) {
            const auto got = stats();
            ASSERT_TRUE(got);
            ASSERT_TRUE(got->hasErrors()) << "answered as saved on a full disk";
            EXPECT_EQ(got->errorData().getString("storage"), "NOTSAVED");
        }
        start.frames(30);  // timed tasks try to store meanwhile
        EXPECT_EQ(banners, std::vector<std::string>{com::tarnwickgames::main::ProgressSaveNotice::message});
        EXPECT_EQ(entriesMentioning(capture, "cannot be stored"), 1) << "once per episode";
        EXPECT_EQ(entriesMentioning(capture, "rollback failed"), 0);
        EXPECT_LT(capture.entries().size(), 10u) << "a few lines, not one per request";

        // A purchase refused for want of room is kept (in memory: the client's disk is as full) and
        // applied once when the backend stores again.
        auto& server = *start.host().localBackend();
        const auto coins = [&] {
            const auto* record = server.peek("players", player);
            return record != nullptr ? record->value("coins", -1) : -1;
        };
        const int coinsBefore = coins();
        std::optional<backend::Response> refusal;
        const auto purchase = start.host().client()->send(
            backend::Request::event("BuyHintPacks").with("gameCode", "Cricket").with("hintPackId", 1).markDurable(),
            [&](const backend::Response& r) { refusal = r; });
        start.frames(5);
        ASSERT_TRUE(refusal);
        EXPECT_EQ(refusal->errorData().getString("storage"), "NOTSAVED");
        EXPECT_EQ(start.host().client()->waitingDurableRequests().size(), 1u) << "the purchase is not dropped";

        disk.free();
        ASSERT_FALSE(stats()->hasErrors()) << "play goes on once there is room";
        EXPECT_EQ(entriesMentioning(capture, "backend: storing works again"), 1);
        EXPECT_EQ(banners.size(), 1u);
        start.frames(5);
        EXPECT_EQ(server.applications(purchase), 1);
        EXPECT_TRUE(start.host().client()->waitingDurableRequests().empty());
        EXPECT_EQ(coins(), coinsBefore - 100) << "paid once";

        // A second episode is told again.
        ASSERT_TRUE(disk.fill());
        EXPECT_TRUE(stats()->hasErrors());
        EXPECT_EQ(banners.size(), 2u);
        disk.free();
        ASSERT_FALSE(stats()->hasErrors());
    }
    // Nothing stored before the disk filled is lost.
    e2e::HostedStart again(root);
    EXPECT_EQ(again.exchange(backend::Request::authentication("dee.full", "pw-Full-disk-1")), player);
}
