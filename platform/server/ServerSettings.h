#pragma once
// What a backend server is started with (stumpwell-server's command line, or a test).

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "localbackend/PasswordHasher.h"
#include "localbackend/Store.h"

namespace server {

struct ServerSettings {
    std::string host = "127.0.0.1";  // the address to listen on
    unsigned short port = 0;         // 0: a free one (see Server::port())
    std::filesystem::path dataFolder;  // the backend's state and the session table
    // The deployment settings (the bootstrap account that hands out guest sign-ins), made with a fresh
    // password when missing; empty: "settings.json" of dataFolder.
    std::filesystem::path deploymentSettingsFile{};
    // The backend's state elsewhere than dataFolder's SQLite file (a database shared by several servers).
    std::function<std::unique_ptr<localbackend::Store>()> openStore = nullptr;
    // TLS: both or neither. Without them only a loopback address may be listened on.
    std::filesystem::path certificateFile;
    std::filesystem::path keyFile;
    localbackend::PasswordHasher::Strength passwordHashing = localbackend::PasswordHasher::Strength::Interactive;
    int ioThreads = 2;  // socket I/O, apart from the backend's one thread
    int hashingThreads = 4;  // password hashing, apart from the backend's thread
    // A silent connection is pinged after half of this and closed after all of it.
    std::chrono::milliseconds idleTimeout{30'000};
    std::chrono::milliseconds handshakeTimeout{10'000};
    // A connection whose unsent frames pass this is too slow to read and is closed.
    std::size_t maxQueuedBytes = 4 * 1024 * 1024;
    // A signed-in session outlives its connection this long, keeping its pushes for a resume.
    std::chrono::milliseconds resumeWindow{120'000};
    std::chrono::hours sessionLifetime{24 * 30};
    // How often the backend's clock follows the server's (turn deadlines, matchmaking, resident players).
    std::chrono::milliseconds tick{50};
    // How many times as fast as real time the backend's clock runs (tests play whole matches quickly;
    // their clients pace game time alike).
    double clockRate = 1.0;
};

}  // namespace server
