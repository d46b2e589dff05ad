// The Stumpwell client against the embedded backend, in a window where there is a display.
//
//   stumpwell [--frames N] [--data FOLDER] [--verbose] [--headless] [--autoplay [--matches N] [--guest]
//             [--cards hint|first|random] [--screenshots FOLDER] [--audit-layout]] [--lockstep] [--help]
//             [--version]
//
// With --autoplay it plays as a person would, through the widgets only, prints a line for every
// screen, ball and result, and ends back on the hub after the matches (default one) and its visits
// to the feature screens. A fresh player registers first (a guest with --guest). In a window it plays
// in real time, so a person can watch; --screenshots saves a picture of each screen it reaches, and
// --audit-layout reports what on them does not fit, is covered, off the screen or see-through.

#include <cstdio>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <variant>

#include "App.h"
#include "Autoplay.h"
#include "CommandLine.h"
#include "LayoutAudit.h"
#include "Viewer.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "localbackend/StateStore.h"
#include "log/Log.h"
#include "online/WebSocketTransport.h"

namespace {


// A new account name and password that no earlier run used.
app::Credentials freshAccount() {
    std::random_device entropy;
    std::uniform_int_distribution<unsigned> digits(0, 999'999);
    std::uniform_int_distribution<int> letter(0, 25);
    std::string password;
    for (int i = 0; i < 12; ++i) password += static_cast<char>('a' + letter(entropy));
    return {"player" + std::to_string(digits(entropy)), password};
}

}  // namespace

int main(int argc, char** argv) {
    auto parsed = app::parseCommandLine(argc, argv, app::defaultSettings(argc > 0 ? argv[0] : "stumpwell"),
                                        std::cout, std::cerr);
    if (const int* exitCode = std::get_if<int>(&parsed)) return *exitCode;
    auto& [settings, framesGiven, verbose, autoplay, matches, guest, cards, headless, screenshots, auditLayout,
           serverUrl, ca, clockRate] =
        std::get<app::CommandLine>(parsed);
    if (verbose) logging::setConsoleLevel(logging::Level::Info);
    // Headless (asked for, or without a display) means no window and no sound: nobody watches or listens,
    // and unless screenshots are drawn or texts measured the window module and the libraries under it
    // stay unloaded.
    const bool windowWanted = !headless && app::displayNamed();
    app::WindowModule* machine = windowWanted || !screenshots.empty() || auditLayout ? app::openWindowModule() : nullptr;
    settings.sound = headless ? nullptr : machine;
    if (autoplay && !framesGiven) settings.frames = app::autoplayFrameLimit(matches);

    if (!serverUrl.empty()) {
        try {
            settings.transport = std::make_shared<online::WebSocketTransport>(
                online::WebSocketTransport::Settings{
                    .url = serverUrl, .caFile = ca, .clockRate = clockRate, .keepsSession = true});
        } catch (const std::invalid_argument& e) {
            std::cerr << "stumpwell: --server: " << e.what() << " (see --help)\n";
            return 2;
        }
    }
    // A backend store that cannot be read stops the program with the reason; nothing is touched.
    std::optional<app::App> made;
    try {
        made.emplace(settings);
    } catch (const localbackend::StorageError& e) {
        std::cerr << "stumpwell: " << e.what() << "\n";
        return 1;
    }
    app::App& client = *made;
    app::ViewerOptions view;
    view.headless = !windowWanted;
    if (!headless && !windowWanted) logging::warn("no window (no display is named (DISPLAY, WAYLAND_DISPLAY)): the client runs headless");
    view.screenshots = screenshots;
    view.frameSeconds = settings.frameSeconds;
    view.measuring = auditLayout;
    // Headless, the audit reads the screens at the size they are designed for.
    if (auditLayout && !windowWanted) view.window = {.width = 720, .height = 1280, .title = {}};
    app::Viewer viewer(client.runtime(), view, machine);
    client.setPacedByDisplay(viewer.windowed());
    // Without a window the run is headless, and a headless run opens no sound device.
    if (!viewer.windowed()) client.setSound(nullptr);
    // A person at the window decides when it ends.
    if (viewer.windowed() && !framesGiven && !autoplay) client.setFrameLimit(0);
    int code = 0;
    if (autoplay) {
        app::AutoplayOptions options;
        options.matches = matches;
        options.cardChoice = cards;
        options.choiceSeed = std::random_device{}();
        options.tours = app::standardTours();
        // A fresh player registers through the hub's form (most screens are for registered players);
        // one signed in from the credentials file just plays.
        if (!guest) options.registerAs = freshAccount();
        // Each line carries the game time, so a reader can follow the pace of the match.
        options.print = [&client](const std::string& line) {
            char stamp[32];
            std::snprintf(stamp, sizeof stamp, "%8.2fs  ", static_cast<double>(client.runtime().time().time()));
            std::cout << stamp << line << std::endl;
        };
        // A look at each screen wants it settled: the player lingers before acting.
        if (auditLayout || !screenshots.empty()) options.actionPause = app::lookingPause;
        app::Autoplay player(client.runtime(), std::move(options));
        player.setKeepHistory(false);
        std::optional<app::LayoutAudit> audit;
        if (auditLayout) {
            if (viewer.window() == nullptr) logging::error("layout audit: no fonts to measure texts with; texts are not audited");
            audit.emplace(
                client.runtime(),
                [&viewer](const engine::Text& text) {
                    return viewer.window() != nullptr ? viewer.window()->measureText(text) : std::nullopt;
                },
                view.settleFrames);
        }
        bool closed = false;  // the person closed the window: not a stall
        code = client.run([&player, &viewer, &closed, &audit] {
            player.afterFrame();
            if (audit) audit->afterFrame();
            closed = !viewer.afterFrame();
            return !closed && !player.finished();
        });
        if (audit) {
            audit->report(std::cout);
            if (code == 0 && (!audit->findings().empty() || viewer.window() == nullptr)) code = 4;
        }
        if (code == 0 && !closed && !player.finished()) {
            std::cerr << "autoplay: stopped after " << settings.frames << " frames on the "
                      << app::screenName(player.screen()) << " screen\n";
            code = 3;
        }
    } else {
        code = client.run([&viewer] { return viewer.afterFrame(); });
    }
    logging::info("stumpwell exits");
    return code;
}
