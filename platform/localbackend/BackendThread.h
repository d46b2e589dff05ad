#pragma once
// The embedded backend on a thread of its own, as a hosted backend would be: the client's frame
// never waits for a handler or for the disk. Requests and the frame's time are posted to the thread
// in the order they happen; answers and pushes come back to a queue that deliver() hands to each
// client on the caller's thread (the frame thread).
//
// Lockstep (tests, and runs that must repeat exactly): what is posted waits until the next advance(),
// which runs it all on the backend's thread and returns when it is done; between two advances the
// backend is idle, so a seeded run has one outcome and backend() may be read directly. Free (as the
// app ships): posts run as soon as they come and a frame never waits. A loop that no display paces (a
// headless one, whose frames take microseconds) calls pace() between two frames: it waits until the
// work posted before is done, as it would be within one frame at real time (the answers and pushes of
// every request sent so far, and the timed tasks that fell due within the frames' time), so game time
// never outruns the backend. While nothing falls due, the frames' time is handed over with the next job
// rather than every frame: a frame that only moves the clock does not wake the backend's thread.
//
//   localbackend::BackendThread server(settings, localbackend::Threading::Free);
//   backend::Client client(clientSettings, server.connect(), key);
//   ...each frame: server.advance(dt); server.deliver(); client.update();
//   ...between frames: server.pace();
//
// connect(), advance(), deliver(), call() and the transports are used from one thread.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "localbackend/LocalBackend.h"

namespace localbackend {

enum class Threading { Lockstep, Free };

class ThreadedConnection;

class BackendThread {
public:
    // Opens the backend (on the caller's thread, so a StorageError reaches the caller) and starts its thread.
    BackendThread(LocalBackendSettings settings, Threading threading);
    // Runs what is still posted, then stops the thread.
    ~BackendThread();
    BackendThread(const BackendThread&) = delete;
    BackendThread& operator=(const BackendThread&) = delete;

    // A transport for one client, with a connection of its own.
    std::shared_ptr<backend::Transport> connect();

    // Posts the frame's time; in lockstep, runs everything posted so far and waits for it.
    void advance(double seconds);
    // Free: between two frames, waits until every request posted so far has run (its answer and pushes
    // are in the queue deliver() empties) and, when a timed task fell due within the frames' time, until
    // the backend has caught up with the frames. Otherwise it returns at once, leaving the backend to
    // follow the frames' time on its own. Lockstep: returns at once (advance() waited already).
    void pace();
    // Hands the answers and pushes that came back to their clients' sinks.
    void deliver();
    // Runs `task` on the backend's thread after everything posted before it, and waits for it.
    void call(const std::function<void(LocalBackend&)>& task);

    // The backend itself: read or change it directly only while it is idle (in lockstep, outside
    // advance()); otherwise use call().
    LocalBackend& backend() { return *backend_; }
    Threading threading() const { return threading_; }

private:
    friend class ThreadedConnection;
    class Worker;

    // Queues `job` after the frames' time not yet handed over; a request's job (`request`) is one that
    // pace() waits for.
    void post(std::function<void()> job, bool request = false);
    // Free: posts the advance of the frames' time the backend has not been given yet.
    void handOverTime();

    std::unique_ptr<LocalBackend> backend_;
    Threading threading_;
    std::shared_ptr<Worker> worker_;
    double posted_ = 0.0;              // the frames' time: what every advance() adds up to
    std::vector<double> pending_;      // free: the frames' steps not handed to the backend's thread yet
    double handedOver_ = 0.0;          // free: the frames' time handed over so far
    std::uint64_t lastRequest_ = 0;    // free: the worker's number of the last request job posted
    std::vector<std::function<void()>> held_;  // lockstep: posted, waiting for the next advance
    std::vector<std::weak_ptr<ThreadedConnection>> connections_;
};

}  // namespace localbackend
