/*
 * Accepts clients on a loopback port, opens a connection upstream for each and copies bytes both
 * ways. One thread runs loop(): take() reads a chunk into a queue with the time it is due, and
 * flush() sends what is due unless a black hole is on. Pairs, mode and generator have no lock,
 * because the caller's thread leaves them alone between start() and the join in stop(); the log is
 * shared under a mutex. Construct, hand out port(), then start().
 */
#pragma once
// A TCP relay on loopback between the clients and the server that breaks the link at seeded moments:
// it drops every connection, delays what it relays for a while, or black-holes it (holds every byte,
// so only the peers' silence timers notice) and then drops it. Bounded: at most `faults` faults, one
// every `spacing`, a black hole at most `blackHole` long (short of the match's turn time), and it stops
// with the test.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <atomic>
#include <chrono>
#include <deque>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

class FaultProxy {
public:
    // The socket listens from here on, so port() can be given out before start(); early
    // connections wait in the backlog until loop() accepts them.
    FaultProxy(unsigned short upstream, unsigned seed, int faults, std::chrono::milliseconds spacing,
               std::chrono::milliseconds blackHole)
        : upstream_(upstream), random_(seed), faultsLeft_(faults), spacing_(spacing), blackHole_(blackHole) {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address = loopback(0);
        socklen_t size = sizeof address;
        // Binding to port 0 lets the system pick a free port, which getsockname reads back. A
        // failed step skips the rest and leaves port_ at 0.
        if (listener_ >= 0 && ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
            ::listen(listener_, 64) == 0 && ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) == 0) {
            port_ = ntohs(address.sin_port);
        }
    }
    ~FaultProxy() {
        // The thread polls listener_, so it is joined before the descriptor is closed.
        stop();
        if (listener_ >= 0) ::close(listener_);
    }
    FaultProxy(const FaultProxy&) = delete;
    FaultProxy& operator=(const FaultProxy&) = delete;

    // The port it relays from; 0 when it could not listen.
    unsigned short port() const { return port_; }

    void start() {
        // Set before the thread exists, since loop() reads it without a lock; the first fault
        // comes one spacing after this.
        nextFault_ = std::chrono::steady_clock::now() + spacing_;
        thread_ = std::thread([this] { loop(); });
    }
    void stop() {
        stopping_ = true;
        if (thread_.joinable()) thread_.join();
        for (auto& pair : pairs_) closePair(pair);
        pairs_.clear();
    }

    // What it did, one line a fault.
    std::string log() {
        const std::lock_guard lock(mutex_);
        return log_;
    }

private:
    struct Held {
        std::chrono::steady_clock::time_point due;
        std::string bytes;
    };
    struct Pair {
        int client = -1;
        int server = -1;
        std::deque<Held> toServer;
        std::deque<Held> toClient;
    };
    enum class Mode { Relay, Delay, BlackHole };

    static sockaddr_in loopback(unsigned short port) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return address;
    }

    // The -1 keeps a second call from closing a descriptor number that may since have been reused.
    // The entry stays in pairs_ until loop() erases it, so indexes hold during a round.
    static void closePair(Pair& pair) {
        if (pair.client >= 0) ::close(pair.client);
        if (pair.server >= 0) ::close(pair.server);
        pair.client = pair.server = -1;
    }

    void note(const std::string& line) {
        const std::lock_guard lock(mutex_);
        log_ += line + "\n";
    }

    void fault(std::chrono::steady_clock::time_point now) {
        if (mode_ == Mode::BlackHole) {  // a black hole ends as the silence timers would have it
            for (auto& pair : pairs_) closePair(pair);
            note("black hole over: dropped");
        }
        mode_ = Mode::Relay;
        // With no faults left nextFault_ stays in the past, so later rounds come back to this
        // return and the mode stays Relay.
        if (faultsLeft_ <= 0) return;
        --faultsLeft_;
        switch (std::uniform_int_distribution<int>(0, 2)(random_)) {
        case 0:
            for (auto& pair : pairs_) closePair(pair);
            note("dropped every link");
            break;
        case 1:
            mode_ = Mode::Delay;
            delay_ = std::chrono::milliseconds(std::uniform_int_distribution<int>(50, 400)(random_));
            note("delaying by " + std::to_string(delay_.count()) + " ms");
            break;
        default:
            mode_ = Mode::BlackHole;
            note("black hole");
            // For a black hole this is its end: with a spacing of 3000 ms and blackHole_ of 1200
            // ms, fault() runs again after 1200 ms, drops the pairs and, if faults are left, draws
            // the next one at once.
            nextFault_ = now + std::min<std::chrono::steady_clock::duration>(spacing_, blackHole_);
            return;
        }
        nextFault_ = now + spacing_;
    }

    void loop() {
        while (!stopping_) {
            const auto now = std::chrono::steady_clock::now();
            if (now >= nextFault_) fault(now);
            // Closed pairs go before the poll list is built, because pair i must match fds[1 + 2i]
            // for its client and fds[2 + 2i] for its server.
            std::erase_if(pairs_, [](const Pair& p) { return p.client < 0; });
            std::vector<pollfd> fds{{listener_, POLLIN, 0}};
            for (auto& pair : pairs_) {
                fds.push_back({pair.client, POLLIN, 0});
                fds.push_back({pair.server, POLLIN, 0});
            }
            ::poll(fds.data(), fds.size(), 5);
            const std::size_t polled = pairs_.size();  // a pair accepted now is polled from the next round
            if (fds[0].revents & POLLIN) accept();
            for (std::size_t i = 0; i < polled; ++i) {
                Pair& pair = pairs_[i];
                // A hang-up or error also goes to take(), where recv reports it and the pair is
                // closed.
                if (fds[1 + 2 * i].revents & (POLLIN | POLLHUP | POLLERR)) take(pair, pair.client, pair.toServer);
                if (pair.server >= 0 && (fds[2 + 2 * i].revents & (POLLIN | POLLHUP | POLLERR))) {
                    take(pair, pair.server, pair.toClient);
                }
                if (mode_ != Mode::BlackHole && pair.client >= 0) {
                    flush(pair, pair.toServer, pair.server);
                    flush(pair, pair.toClient, pair.client);
                }
            }
        }
    }

    void accept() {
        const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) return;
        const int server = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address = loopback(upstream_);
        if (::connect(server, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            ::close(client);
            ::close(server);
            return;
        }
        pairs_.push_back(Pair{client, server, {}, {}});
    }

    void take(Pair& pair, int from, std::deque<Held>& queue) {
        char chunk[65536];
        // The sockets are blocking; without MSG_DONTWAIT an empty one would stall the loop.
        const ssize_t n = ::recv(from, chunk, sizeof chunk, MSG_DONTWAIT);
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
        if (n <= 0) {
            closePair(pair);
            return;
        }
        const auto wait = mode_ == Mode::Delay ? delay_ : std::chrono::milliseconds(0);
        // Due times can run backwards: a chunk read at 0 ms under a 300 ms delay is due at 300,
        // one read at 100 ms, after the delay ended, at 100. flush() looks at the front alone, so
        // the second waits and the stream keeps its order.
        queue.push_back({std::chrono::steady_clock::now() + wait, std::string(chunk, static_cast<std::size_t>(n))});
    }

    void flush(Pair& pair, std::deque<Held>& queue, int to) {
        const auto now = std::chrono::steady_clock::now();
        while (!queue.empty() && queue.front().due <= now && pair.client >= 0) {
            const auto& bytes = queue.front().bytes;
            for (std::size_t done = 0; done < bytes.size();) {
                // send may take part of the bytes, hence the loop. MSG_NOSIGNAL makes a write to a
                // closed peer an error instead of a SIGPIPE that could end the test process.
                const ssize_t n = ::send(to, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
                if (n <= 0) {
                    closePair(pair);
                    return;
                }
                done += static_cast<std::size_t>(n);
            }
            queue.pop_front();
        }
    }

    unsigned short upstream_;
    int listener_ = -1;
    unsigned short port_ = 0;
    std::mt19937 random_;
    int faultsLeft_;
    std::chrono::milliseconds spacing_;
    std::chrono::milliseconds blackHole_;
    std::chrono::steady_clock::time_point nextFault_;
    Mode mode_ = Mode::Relay;
    std::chrono::milliseconds delay_{0};
    std::vector<Pair> pairs_;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
    std::mutex mutex_;
    std::string log_;
};
