#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <future>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "TempFolder.h"
#include "backend/Client.h"
#include "localbackend/BackendThread.h"

using backend::Request;
using localbackend::BackendThread;
using localbackend::EventContext;
using localbackend::Threading;

namespace {

// "Count" signs the caller in (by "who"), adds one to a counter and answers with the new total; a
// push to the caller follows at once and a second one after a second of backend time. Each request
// takes `cost` of wall time, as a sync of the disk would.
void registerCount(localbackend::LocalBackend& server, std::chrono::milliseconds cost = {}) {
    server.registerEvent(
        "Count",
        [cost](EventContext& ctx) {
            std::this_thread::sleep_for(cost);
            auto& total = ctx.state()["count"];
            total = total.is_number_integer() ? total.get<int>() + 1 : 1;
            const int now = total.get<int>();
            ctx.pushToCaller(backend::PushKind::ScriptMessage, {{"extCode", "Now"}, {"data", {{"n", now}}}});
            if (!ctx.playerId()) ctx.signIn(ctx.request().attributes.getString("who").value_or("?"));
            auto& server = ctx.backend();
            const std::string player = *ctx.playerId();
            server.schedule(1.0, [&server, player, now] {
                server.push(player, backend::PushKind::ScriptMessage, {{"extCode", "Later"}, {"data", {{"n", now}}}});
            });
            return localbackend::answer::script({{"total", now}});
        },
        localbackend::Access::Anyone);
}

struct Player {
    Player(BackendThread& server, const TempFolder& folder) : who(folder.path().filename().string()) {
        backend::ClientSettings settings;
        settings.dataFolder = folder.path();
        settings.pushListeners = &pushes;
        client = std::make_unique<backend::Client>(settings, server.connect(), device::SecretKey::generate());
        heard = pushes.scriptMessage.join([this](const backend::PushMessage& p) {
            events.push_back(p.extCode().value_or("") + ":" + std::to_string(p.data().getInt("n").value_or(-1)));
        });
    }
    void count() {
        client->send(Request::event("Count").with("who", who), [this](const backend::Response& r) {
            events.push_back("total:" + std::to_string(r.scriptData().getInt("total").value_or(-1)));
        });
    }

    std::string who;
    backend::PushListeners pushes;
    std::unique_ptr<backend::Client> client;
    std::vector<std::string> events;
    backend::PushListeners::List::Membership heard;
};

localbackend::LocalBackendSettings settingsIn(const TempFolder& folder) {
    return {.dataFolder = folder.path(),
            .passwordHashing = localbackend::PasswordHasher::Strength::Minimal,
            .registerStandardHandlers = false};
}

// One scripted run: what the player heard, frame by frame. Free, the loop calls pace() between
// frames, as a headless one does.
std::vector<std::string> scriptedRun(Threading threading, std::chrono::milliseconds cost = {}) {
    TempFolder serverFolder;
    TempFolder clientFolder;
    BackendThread server(settingsIn(serverFolder), threading);
    server.call([cost](localbackend::LocalBackend& backend) { registerCount(backend, cost); });
    Player player(server, clientFolder);
    for (int frame = 0; frame < 120; ++frame) {
        if (frame % 20 == 0) player.count();
        server.advance(1.0 / 30.0);
        server.deliver();
        player.client->update();
        player.events.push_back("|");
        server.pace();
    }
    return player.events;
}

std::vector<std::string> lockstepRun() { return scriptedRun(Threading::Lockstep); }

// The frame (count of "|" before it) at which each event of a run arrived, by event.
std::map<std::string, int> arrivals(const std::vector<std::string>& run) {
    std::map<std::string, int> frames;
    int frame = 0;
    for (const auto& event : run) {
        if (event == "|") {
            ++frame;
        } else {
            frames.emplace(event, frame);
        }
    }
    return frames;
}

}  // namespace

TEST(BackendThreadTest, InLockstepWhatIsSentRunsAtTheNextFrameAndARunRepeatsExactly) {
    TempFolder serverFolder;
    TempFolder clientFolder;
    BackendThread server(settingsIn(serverFolder), Threading::Lockstep);
    registerCount(server.backend());
    Player player(server, clientFolder);
    player.count();
    player.client->update();
    EXPECT_FALSE(server.backend().state().contains("count")) << "held until the frame";
    server.advance(0.5);
    EXPECT_EQ(server.backend().state()["count"], 1) << "done when advance returns";
    player.client->update();
    EXPECT_TRUE(player.events.empty()) << "nothing reaches the client before deliver()";
    server.deliver();
    player.client->update();
    EXPECT_EQ(player.events, (std::vector<std::string>{"total:1", "Now:1"}));
    server.advance(0.6);
    server.deliver();
    player.client->update();
    EXPECT_EQ(player.events.back(), "Later:1");

    const auto first = lockstepRun();
    EXPECT_EQ(lockstepRun(), first);
    EXPECT_EQ(std::count(first.begin(), first.end(), "Later:5"), 1);
}

TEST(BackendThreadTest, RunningFreeEveryRequestIsAnsweredOnceAndEachClientHearsItsOwnInOrder) {
    TempFolder serverFolder;
    TempFolder folderOne;
    TempFolder folderTwo;
    BackendThread server(settingsIn(serverFolder), Threading::Free);
    server.call([](localbackend::LocalBackend& backend) { registerCount(backend); });
    Player one(server, folderOne);
    Player two(server, folderTwo);
    constexpr int perPlayer = 40;
    for (int i = 0; i < perPlayer; ++i) {
        one.count();
        two.count();
        server.advance(0.1);
        server.deliver();
        one.client->update();
        two.client->update();
    }
    server.advance(2.0);
    server.call([](localbackend::LocalBackend&) {});  // everything posted before has run
    server.deliver();
    one.client->update();
    two.client->update();

    std::set<int> totals;
    for (Player* player : {&one, &two}) {
        std::vector<int> mine;
        int later = 0;
        for (const auto& event : player->events) {
            if (event.starts_with("total:")) mine.push_back(std::stoi(event.substr(6)));
            if (event.starts_with("Later:")) ++later;
        }
        ASSERT_EQ(mine.size(), static_cast<std::size_t>(perPlayer));
        EXPECT_TRUE(std::is_sorted(mine.begin(), mine.end())) << "a client's answers come in its order";
        EXPECT_EQ(later, perPlayer);
        totals.insert(mine.begin(), mine.end());
    }
    EXPECT_EQ(totals.size(), static_cast<std::size_t>(2 * perPlayer)) << "each request applied once";
    EXPECT_EQ(*totals.rbegin(), 2 * perPlayer);
    int stored = 0;
    server.call([&](localbackend::LocalBackend& backend) { stored = backend.state()["count"].get<int>(); });
    EXPECT_EQ(stored, 2 * perPlayer);
}

TEST(BackendThreadTest, ClientsMayGoBeforeOrAfterTheBackendWithRequestsUnderWay) {
    TempFolder serverFolder;
    TempFolder folderOne;
    TempFolder folderTwo;
    auto server = std::make_unique<BackendThread>(settingsIn(serverFolder), Threading::Free);
    server->call([](localbackend::LocalBackend& backend) { registerCount(backend); });
    auto early = std::make_unique<Player>(*server, folderOne);
    Player late(*server, folderTwo);
    for (int i = 0; i < 10; ++i) early->count();
    early.reset();  // gone with answers on their way
    late.count();
    server.reset();  // what was posted still runs; the client stays
    std::optional<backend::Response> answer;
    late.client->send(Request::event("Count"), [&](const backend::Response& r) { answer = r; });
    late.client->update();
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->wasSent());
}

TEST(BackendThreadTest, RunningFreeAFrameNeverWaitsForABusyBackendAndPaceWaitsForItsAnswers) {
    TempFolder serverFolder;
    TempFolder clientFolder;
    BackendThread server(settingsIn(serverFolder), Threading::Free);
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    server.call([released](localbackend::LocalBackend& backend) {
        registerCount(backend);
        backend.registerEvent(
            "Busy",
            [released](EventContext&) {
                released.wait();  // as a long password hash would
                return localbackend::answer::script({});
            },
            localbackend::Access::Anyone);
    });
    Player player(server, clientFolder);
    player.client->send(Request::event("Busy"), [](const backend::Response&) {});
    player.count();
    // An hour of frames while the backend is held: a frame that waited for the backend would not come
    // back before the hour is over.
    for (int frame = 0; frame < 60; ++frame) {
        server.advance(60.0);
        server.deliver();
        player.client->update();
    }
    EXPECT_TRUE(player.events.empty()) << "the held backend has answered nothing yet";
    release.set_value();
    server.pace();  // returns once both requests have run and the task they scheduled, long due, too
    double reached = 0.0;
    server.call([&](localbackend::LocalBackend& backend) { reached = backend.now(); });
    EXPECT_DOUBLE_EQ(reached, 3600.0);
    server.deliver();
    player.client->update();
    EXPECT_EQ(player.events, (std::vector<std::string>{"total:1", "Now:1", "Later:1"}));
}

TEST(BackendThreadTest, RunningFreeAndPacedASlowBackendIsHeardAtMostOneFrameAfterLockstep) {
    // Requests that each take longer than many unpaced frames: game time still waits for their answers
    // and for the task each schedules, so every event arrives in the frame lockstep gives it or the next.
    const auto expected = arrivals(lockstepRun());
    const auto free = arrivals(scriptedRun(Threading::Free, std::chrono::milliseconds(5)));
    ASSERT_EQ(free.size(), expected.size());
    for (const auto& [event, frame] : expected) {
        ASSERT_TRUE(free.contains(event)) << event;
        EXPECT_GE(free.at(event), frame) << event;
        EXPECT_LE(free.at(event), frame + 1) << event;
    }
}
