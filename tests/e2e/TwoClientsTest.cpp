// Two whole clients on one embedded backend: the second runs in a child process and reaches the
// first one's backend through a socket, frame by frame in lockstep with it, so the run has one
// outcome. One player challenges the other, who accepts from the banner; both play the match.

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "App.h"
#include "Autoplay.h"
#include "AutoplayTour.h"
#include "ClientRun.h"
#include "FriendChallengeTours.h"
#include "TempFolder.h"
#include "backend/RequestCodec.h"
#include "backend/Transport.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "localbackend/BackendThread.h"

namespace {

constexpr int kFrameLimit = 120'000;
using e2e::AccepterTour;
using e2e::ChallengerTour;
using e2e::kAda;
using e2e::kBea;
using e2e::options;
using e2e::text;

// Newline-delimited JSON over one end of a socket pair.
class Line {
public:
    explicit Line(int fd) : fd_(fd) {}
    void write(const nlohmann::json& message) {
        const std::string text = message.dump() + "\n";
        for (std::size_t done = 0; done < text.size();) {
            const ssize_t n = ::write(fd_, text.data() + done, text.size() - done);
            if (n <= 0) return;
            done += static_cast<std::size_t>(n);
        }
    }
    std::optional<nlohmann::json> read() {
        for (;;) {
            if (const auto end = buffer_.find('\n'); end != std::string::npos) {
                const std::string text = buffer_.substr(0, end);
                buffer_.erase(0, end + 1);
                return nlohmann::json::parse(text, nullptr, false);
            }
            char chunk[65536];
            const ssize_t n = ::read(fd_, chunk, sizeof chunk);
            if (n <= 0) return std::nullopt;
            buffer_.append(chunk, static_cast<std::size_t>(n));
        }
    }

private:
    int fd_;
    std::string buffer_;
};

// The child's way to the backend: requests go up the line, answers and pushes come down it.
class LineTransport : public backend::Transport {
public:
    explicit LineTransport(Line& line) : line_(line) {}
    void attach(backend::TransportSink* sink) override { sink_ = sink; }
    void send(const backend::Request& request) override { line_.write({{"t", "request"}, {"request", backend::requestToJson(request)}}); }
    void take(const nlohmann::json& message) {
        if (sink_ == nullptr) return;
        if (message["t"] == "answer") {
            sink_->deliverAnswer(message["id"].get<std::string>(), backend::Document(message["body"]));
        } else if (message["t"] == "push") {
            sink_->deliverPush(backend::PushMessage(static_cast<backend::PushKind>(message["kind"].get<int>()),
                                                    backend::Document(message["body"])));
        }
    }

private:
    Line& line_;
    backend::TransportSink* sink_ = nullptr;
};

// The parent's side of the child's connection: what the backend answers and pushes goes down the line.
class RelaySink : public backend::TransportSink {
public:
    explicit RelaySink(Line& line) : line_(line) {}
    void deliverAnswer(const backend::RequestId& id, backend::Document body) override {
        line_.write({{"t", "answer"}, {"id", id}, {"body", body.value()}});
    }
    void deliverPush(backend::PushMessage message) override {
        line_.write({{"t", "push"}, {"kind", static_cast<int>(message.kind())}, {"body", message.body().value()}});
    }

private:
    Line& line_;
};

// The child: the second client, a frame per tick; at the end it reports its outcome and exits.
[[noreturn]] void runAccepter(int fd, const std::filesystem::path& folder, const std::filesystem::path& deployment) {
    Line line(fd);
    auto transport = std::make_shared<LineTransport>(line);
    int code = 1;
    {
        // Made at the first tick, once the first client's backend (and its deployment settings) exist.
        std::optional<app::App> client;
        std::optional<app::Autoplay> player;
        auto tour = std::make_shared<AccepterTour>();
        while (auto message = line.read()) {
            if (message->is_discarded()) break;
            if ((*message)["t"] == "tick") {
                if (!client) {
                    ::setenv("STUMPWELL_DEPLOYMENT_SETTINGS", deployment.c_str(), 1);
                    app::AppSettings settings = e2e::ClientRun::settingsFor(folder);
                    settings.transport = transport;
                    client.emplace(settings);
                    player.emplace(client->runtime(), options(kBea, tour));
                    if (!client->start()) break;
                }
                client->runtime().step(e2e::ClientRun::kFrameSeconds);
                player->afterFrame();
                nlohmann::json tock = {{"t", "tock"}, {"finished", player->finished()}, {"ready", tour->started()}};
                if (player->finished() && !player->outcomes().empty()) {
                    const auto& o = player->outcomes().back();
                    tock["outcome"] = {o.winner, o.myScore, o.opponentScore};
                }
                line.write(tock);
            } else if ((*message)["t"] == "quit") {
                code = 0;
                break;
            } else {
                transport->take(*message);
            }
        }
        // What the second player saw, for the failure messages of the first.
        if (player) {
            for (const auto& l : player->lines()) std::fprintf(stderr, "second client: %s\n", l.c_str());
        }
        player.reset();
    }
    ::_exit(code);
}

TEST(TwoClients, OneChallengesTheOtherWhoAcceptsFromTheBannerAndBothSeeTheSameScores) {
    TempFolder folder;
    int fds[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(fds[0]);
        runAccepter(fds[1], folder.path() / "bea",
                    folder.path() / "ada" / "server" / localbackend::DeploymentSettings::fileName);
    }
    ::close(fds[1]);
    Line line(fds[0]);

    app::App first(e2e::ClientRun::settingsFor(folder.path() / "ada"));
    auto* server = first.host().backendThread();
    ASSERT_NE(server, nullptr);
    RelaySink relay(line);
    std::shared_ptr<backend::Transport> second = server->connect();
    second->attach(&relay);
    // The challenge waits until the other player waits for it on the hub.
    bool beaReady = false;
    app::Autoplay player(first.runtime(), options(kAda, std::make_shared<ChallengerTour>([&] { return beaReady; })));
    ASSERT_TRUE(first.start());

    std::optional<nlohmann::json> theirs;
    bool childFinished = false;
    int frames = 0;
    for (; frames < kFrameLimit && !(player.finished() && childFinished); ++frames) {
        first.runtime().step(e2e::ClientRun::kFrameSeconds);
        player.afterFrame();
        line.write({{"t", "tick"}});
        // The child's requests of this frame, up to its tock; answers go down as they come.
        while (auto message = line.read()) {
            ASSERT_FALSE(message->is_discarded());
            if ((*message)["t"] == "tock") {
                childFinished = (*message)["finished"].get<bool>();
                beaReady = (*message)["ready"].get<bool>();
                if (message->contains("outcome")) theirs = (*message)["outcome"];
                break;
            }
            if (auto request = backend::requestFromJson((*message)["request"])) {
                second->send(*request);
            }
        }
    }
    line.write({{"t", "quit"}});
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    std::string seen;
    for (const auto& l : player.lines()) seen += "\n  " + l;
    seen += "\n  banner: " + text(player, "FriendRequestPanel/PopUp/Message").value_or("(none)");
    seen += "\n  friends: " + server->backend().state()["friends"].dump();
    ASSERT_TRUE(player.finished()) << "the challenger did not finish in " << frames << " frames:" << seen;
    ASSERT_TRUE(childFinished) << "the accepter did not finish";
    ASSERT_FALSE(player.outcomes().empty());
    ASSERT_TRUE(theirs.has_value());
    const app::MatchOutcome& mine = player.outcomes().back();
    std::string result;
    for (const auto& l : player.lines()) {
        if (l.rfind("result:", 0) == 0) result = l;
    }
    SCOPED_TRACE("the first client's " + result);
    EXPECT_EQ((*theirs)[1].get<int>(), mine.opponentScore);
    EXPECT_EQ((*theirs)[2].get<int>(), mine.myScore);
    const std::string them = (*theirs)[0].get<std::string>();
    EXPECT_EQ(them, mine.winner == "you" ? "opponent" : mine.winner == "opponent" ? "you" : "draw");
    const auto& lines = player.lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "challenger: challenge sent"), lines.end());
}

}  // namespace
