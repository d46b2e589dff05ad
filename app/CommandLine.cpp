/*
 * Turns the program's arguments into either a filled CommandLine, meaning the run should go ahead,
 * or an int, meaning the program should stop with that exit code. Options are bound to fields of
 * one local CommandLine that starts from the caller's defaults, so parsing writes straight into
 * the result and an option left out keeps its default. Help and version text go to out, and parse
 * errors go to err. What the bindings cannot express is settled after parsing succeeds.
 */
#include "CommandLine.h"

#include <CLI/CLI.hpp>
#include <ostream>
#include <string>

namespace app {

std::variant<CommandLine, int> parseCommandLine(int argc, const char* const* argv, AppSettings defaults,
                                                std::ostream& out, std::ostream& err) {
    CommandLine line;
    // Must come before the options are declared: they bind to these fields, and the help texts
    // below quote the default frame count and data folder from them.
    line.settings = std::move(defaults);
    // Upper bound for the frame and match counts, well inside a 32-bit int; larger or negative
    // values are rejected as parse errors.
    constexpr int most = 100'000'000;

    CLI::App cli("Stumpwell, the phone client of a two-player cricket card game, against its embedded backend. "
                 "Where there is a display it opens a window to play in (the mouse or a finger taps and drags, "
                 "Escape is the back key); elsewhere, or with --headless, it runs without one.",
                 "stumpwell");
    cli.set_version_flag("--version", std::string("stumpwell ") + STUMPWELL_VERSION, "Print the version and exit");
    cli.set_help_flag("-h,--help", "Print this help and exit");
    // The option is kept in a variable because its count is needed after parsing. With TakeLast a
    // repeated option is no error: "--frames 100 --frames 200" runs 200, so a wrapper script's
    // value can be overridden by appending another.
    CLI::Option* frames = cli.add_option("--frames", line.settings.frames,
                   "Frames to run before quitting, 0 for no limit (default " + std::to_string(line.settings.frames) +
                       " headless, no limit in a window; with --autoplay, enough for the matches asked for)")
        ->type_name("N")
        ->check(CLI::Range(0, most))
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    cli.add_option("--data", line.settings.dataFolder,
                   "The folder for everything the program writes (default " + line.settings.dataFolder.string() + ")")
        ->type_name("FOLDER")
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    cli.add_flag("--verbose", line.verbose, "Log every step, not only warnings and errors");
    cli.add_flag("--headless", line.headless, "Run without a window and without sound, even where there is a display");
    // Kept so that other options can name it in needs(): giving --screenshots or --audit-layout
    // without --autoplay fails the parse. The check runs after all arguments are read, so their
    // order does not matter.
    CLI::Option* autoplay = cli.add_flag("--autoplay", line.autoplay,
                 "Play as a person would, through the widgets only, printing a line for every screen, ball, result "
                 "and step; ends back on the main menu");
    cli.add_option("--matches", line.matches, "With --autoplay: how many matches to play (default 1)")
        ->type_name("N")
        ->check(CLI::Range(0, most))
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    cli.add_option("--screenshots", line.screenshots,
                   "With --autoplay: save a PNG of each screen it reaches into this folder (hub.png, match.png, ...), "
                   "headless too")
        ->type_name("FOLDER")
        ->needs(autoplay)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    cli.add_flag("--audit-layout", line.auditLayout,
                 "With --autoplay: audit the layout of each screen and popup it reaches (texts that do not fit, "
                 "widgets covered or off the screen, missing pictures, see-through screens), print each finding "
                 "and a last line with the counts; exit code 4 when there is a finding")
        ->needs(autoplay);
    cli.add_flag("--guest", line.guest, "With --autoplay: play as the guest instead of registering a fresh player");
    // Kept for the same purpose: --ca and --clock-rate are refused unless --server is given too.
    CLI::Option* server = cli.add_option("--server", line.server,
                   "Play against a backend server at wss://HOST:PORT (ws:// to a loopback address only) instead of "
                   "the embedded backend")
        ->type_name("URL")
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    // The file's existence is checked during parsing, so a mistyped path ends with exit code 2
    // before anything starts.
    cli.add_option("--ca", line.ca, "With --server: trust the server's certificate from this authority (PEM)")
        ->type_name("FILE")
        ->check(CLI::ExistingFile)
        ->needs(server)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    // The lower bound keeps out zero and negative rates; 0.05 is refused as well, while 0.1 and
    // 1000 are accepted.
    cli.add_option("--clock-rate", line.clockRate,
                   "With --server: the server's --clock-rate; headless, game time keeps within it (default 1)")
        ->type_name("R")
        ->check(CLI::Range(0.1, 1000.0))
        ->needs(server)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    // A local flag, because the setting it controls is an enum rather than a bool; it is
    // translated once parsing has succeeded.
    bool lockstep = false;
    cli.add_flag("--lockstep", lockstep,
                 "Each frame waits for the embedded backend (on its own thread), so a run repeats exactly");
    // This function itself returns only codes 0 and 2. The others are produced by its callers'
    // side of the program, so this text has to be kept in step with them by hand.
    cli.footer(
        "The data folder holds data/ (the preferences, the saved sign-in and the requests waiting to be sent), "
        "keys/ (the key store) and server/ (the embedded backend's records). Its default comes from "
        "$STUMPWELL_HOME, else $XDG_DATA_HOME/stumpwell, else ~/.local/share/stumpwell.\n"
        "Exit codes: 0 done, 1 the embedded backend's records cannot be read, 2 bad command line, 3 the autoplay "
        "did not finish within its frames, 4 the layout audit found something.");

    try {
        // CLI11 reports help and version requests by throwing too. Both exceptions derive from
        // ParseError, so their handlers must stay ahead of the general one, or --help would print
        // an error and exit with 2.
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        out << cli.help();
        return 0;
    } catch (const CLI::CallForVersion& version) {
        out << version.what() << "\n";
        return 0;
    } catch (const CLI::ParseError& e) {
        err << "stumpwell: " << e.what() << " (see --help)\n";
        return 2;
    }
    // Tells an explicit "--frames" from the default even when the two values are equal, which the
    // number alone cannot show.
    line.framesGiven = frames->count() > 0;
    // Without the flag, the threading the caller put in the defaults is left untouched.
    if (lockstep) line.settings.backendThreading = localbackend::Threading::Lockstep;
    return line;
}

}  // namespace app
