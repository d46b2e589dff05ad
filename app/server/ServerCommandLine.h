#pragma once
// stumpwell-server's command line: the options over the default settings, --help and --version.

#include <iosfwd>
#include <variant>

#include "server/ServerSettings.h"

namespace app {

struct ServerCommandLine {
    server::ServerSettings settings;
    bool verbose = false;
};

// Reads argv. --help and --version print to `out` and give exit code 0; an unknown, malformed or
// incomplete option prints one line saying why to `err` and gives exit code 2.
std::variant<ServerCommandLine, int> parseServerCommandLine(int argc, const char* const* argv, std::ostream& out,
                                                            std::ostream& err);

}  // namespace app
