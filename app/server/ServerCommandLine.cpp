/*
 * Turns argv into the settings a server is started with, or into an exit code when the process
 * should end at once. Options are first bound to fields of the result or to local variables, then
 * one parse fills them and runs the per-option checks. What the parser cannot express, such as
 * splitting the listen address, is done afterwards on the locals and copied into the settings. The
 * caller tells the two outcomes apart by which alternative the variant holds.
 */
#include "ServerCommandLine.h"

#include <CLI/CLI.hpp>
#include <ostream>
#include <string>

#include "pgstore/PgStore.h"

namespace app {

std::variant<ServerCommandLine, int> parseServerCommandLine(int argc, const char* const* argv, std::ostream& out,
                                                            std::ostream& err) {
    ServerCommandLine line;
    // Options bound to these fields write straight into the result, so an option that is not given
    // leaves the default from ServerSettings in place.
    auto& settings = line.settings;
    CLI::App cli("The Stumpwell backend as a server: clients reach it with --server wss://HOST:PORT.",
                 "stumpwell-server");
    cli.set_version_flag("--version", std::string("stumpwell-server ") + STUMPWELL_VERSION,
                         "Print the version and exit");
    cli.set_help_flag("-h,--help", "Print this help and exit");
    // The default takes the same path as a typed value: it is split and range-checked below.
    std::string listen = "127.0.0.1:0";
    cli.add_option("--listen", listen,
                   "HOST:PORT to listen on; port 0 picks a free one (default 127.0.0.1:0). The address it listens "
                   "on is printed as its first line")
        ->type_name("HOST:PORT");
    cli.add_option("--data", settings.dataFolder, "The folder of the backend's records and sessions")
        ->type_name("FOLDER")
        ->required();
    cli.add_option("--settings", settings.deploymentSettingsFile,
                   "The deployment settings file: the bootstrap account (\"bootstrapUserName\", "
                   "\"bootstrapPassword\") that hands out guest sign-ins, written with a fresh password (mode 0600) "
                   "when missing; the same file goes to each client. Default: settings.json in --data")
        ->type_name("FILE");
    std::string store;
    cli.add_option("--store", store,
                   "Keep the backend's records in this PostgreSQL database (postgresql://...), shared by every "
                   "server given it, instead of a file in --data; a password is best given in PGPASSWORD or "
                   "~/.pgpass, not here")
        ->type_name("URI")
        ->check([](const std::string& uri) {
            // CLI11 reads an empty string from a check as acceptance and any other text as the
            // error. Only the scheme is tested here, so a bad host or database name passes the
            // command line.
            return uri.starts_with("postgresql://") || uri.starts_with("postgres://")
                       ? std::string()
                       : std::string("--store wants a postgresql:// URI");
        });
    auto* cert = cli.add_option("--cert", settings.certificateFile, "TLS certificate chain (PEM)")
                     ->type_name("FILE")
                     ->check(CLI::ExistingFile);
    auto* key = cli.add_option("--key", settings.keyFile, "TLS private key (PEM)")
                    ->type_name("FILE")
                    ->check(CLI::ExistingFile);
    // Each option needs the other, so giving just one of the two is a parse error and ends with
    // exit code 2.
    cert->needs(key);
    key->needs(cert);
    cli.add_option("--io-threads", settings.ioThreads, "Threads for socket I/O (default 2)")
        ->type_name("N")
        ->check(CLI::Range(1, 64));
    cli.add_option("--hashing-threads", settings.hashingThreads,
                   "Threads for password hashing, so sign-ins never hold up other players' answers (default 4)")
        ->type_name("N")
        ->check(CLI::Range(1, 64));
    // The setting is in milliseconds and the option in seconds, so the default is converted here
    // and written back after parsing.
    int idleSeconds = static_cast<int>(settings.idleTimeout.count() / 1000);
    cli.add_option("--idle-seconds", idleSeconds,
                   "A silent connection is pinged after half of this and closed after all of it (default 30)")
        ->type_name("S")
        ->check(CLI::Range(2, 3600));
    cli.add_option("--clock-rate", settings.clockRate,
                   "Run the backend's clock this many times as fast as real time (tests; default 1)")
        ->type_name("R")
        ->check(CLI::Range(0.1, 1000.0));
    bool fastHashing = false;
    cli.add_flag("--fast-password-hashing", fastHashing,
                 "Hash passwords at the minimal cost (tests and load runs only)");
    cli.add_flag("--verbose", line.verbose, "Log every step, not only warnings and errors");
    cli.footer("Without --cert and --key the server takes plain connections, on a loopback address only.\n"
               "Exit codes: 0 stopped by a signal, 1 the records cannot be read or the address not bound, 2 bad "
               "command line.");
    // Help and version requests arrive as exceptions derived from ParseError, so their handlers
    // must stay ahead of the general one; otherwise they would print to err and return 2.
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        out << cli.help();
        return 0;
    } catch (const CLI::CallForVersion& version) {
        out << version.what() << "\n";
        return 0;
    } catch (const CLI::ParseError& e) {
        err << "stumpwell-server: " << e.what() << " (see --help)\n";
        return 2;
    }
    // HOST:PORT, or [V6]:PORT.
    const auto colon = listen.rfind(':');
    std::string host = colon == std::string::npos ? "" : listen.substr(0, colon);
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
    const std::string port = colon == std::string::npos ? "" : listen.substr(colon + 1);
    int portNumber = -1;
    // Digits only and at most five of them keep std::stoi from throwing: the largest value is
    // 99999. So "70000" is converted and then refused by the range test, while "-1" or an empty
    // port leaves portNumber at -1.
    if (!port.empty() && port.size() <= 5 && port.find_first_not_of("0123456789") == std::string::npos) {
        portNumber = std::stoi(port);
    }
    if (host.empty() || portNumber < 0 || portNumber > 65535) {
        err << "stumpwell-server: --listen wants HOST:PORT, not " << listen << " (see --help)\n";
        return 2;
    }
    settings.host = host;
    settings.port = static_cast<unsigned short>(portNumber);
    settings.idleTimeout = std::chrono::milliseconds(idleSeconds * 1000);
    // The lambda holds its own copy of the URI because it outlives this function's local. Without
    // --store, openStore keeps its default.
    if (!store.empty()) settings.openStore = [store] { return std::make_unique<localbackend::PgStore>(store); };
    if (fastHashing) settings.passwordHashing = localbackend::PasswordHasher::Strength::Minimal;
    return line;
}

}  // namespace app
