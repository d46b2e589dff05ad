#pragma once
// The client's command line: the options over the default settings, --help and --version.

#include <filesystem>
#include <iosfwd>
#include <string>
#include <variant>

#include "App.h"

namespace app {

struct CommandLine {
    AppSettings settings;
    bool framesGiven = false;  // --frames came: the autoplay keeps that limit
    bool verbose = false;
    bool autoplay = false;
    int matches = 1;
    bool guest = false;
    bool headless = false;                // no window even where there is a display
    std::filesystem::path screenshots;    // with --autoplay: a PNG of each screen it reaches; empty: none
    bool auditLayout = false;             // with --autoplay: audit the layout of each screen it reaches
    std::string server;                   // wss://HOST:PORT of a backend server; empty: the embedded backend
    std::filesystem::path ca;             // with --server: the certificate authority to trust
    double clockRate = 1.0;               // with --server: the server's --clock-rate
};

// Reads argv over `defaults`. --help and --version print to `out` and give exit code 0; an unknown,
// malformed or incomplete option prints one line saying why to `err` and gives exit code 2.
std::variant<CommandLine, int> parseCommandLine(int argc, const char* const* argv, AppSettings defaults,
                                                std::ostream& out, std::ostream& err);

}  // namespace app
