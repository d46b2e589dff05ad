// stumpwell-server: the backend as a network server.
//
//   stumpwell-server --data FOLDER [--store postgresql://...] [--listen HOST:PORT] [--cert FILE --key FILE] [--io-threads N]
//                    [--idle-seconds S] [--verbose] [--help] [--version]
//
// Prints "listening on HOST:PORT" once it accepts connections, and runs until SIGINT or SIGTERM.

#include <csignal>
#include <iostream>
#include <variant>

#include "ServerCommandLine.h"
#include "localbackend/StateStore.h"
#include "log/Log.h"
#include "server/Server.h"

int main(int argc, char** argv) {
    auto parsed = app::parseServerCommandLine(argc, argv, std::cout, std::cerr);
    if (const int* exitCode = std::get_if<int>(&parsed)) return *exitCode;
    auto& line = std::get<app::ServerCommandLine>(parsed);
    if (line.verbose) logging::setConsoleLevel(logging::Level::Info);

    // The signals are waited for, not handled: the server stops in order on this thread.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    std::signal(SIGPIPE, SIG_IGN);

    std::optional<server::Server> running;
    try {
        running.emplace(line.settings);
    } catch (const std::invalid_argument& e) {
        std::cerr << "stumpwell-server: " << e.what() << " (see --help)\n";
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "stumpwell-server: " << e.what() << "\n";
        return 1;
    }
    const std::string host = line.settings.host.find(':') == std::string::npos ? line.settings.host
                                                                                : "[" + line.settings.host + "]";
    std::cout << "listening on " << host << ":" << running->port() << (running->secure() ? " (TLS)" : " (plain)")
              << std::endl;
    int signal = 0;
    sigwait(&stopSignals, &signal);
    logging::info("stumpwell-server: stopping");
    running.reset();
    return 0;
}
