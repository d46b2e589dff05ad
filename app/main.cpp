// The Stumpwell client: runs headless against the embedded backend.
//
//   stumpwell [--frames N] [--data FOLDER] [--verbose] [--autoplay [--matches N]]
//
// With --autoplay it plays as a person would, through the widgets only, prints a line for every
// screen, ball and result, and ends back on the hub after the matches (default one).

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "App.h"
#include "Autoplay.h"
#include "engine/Time.h"
#include "log/Log.h"

namespace {

constexpr int kAutoplayFrameLimit = 60 * 60 * 30;  // half an hour of game time per run at 60 fps

std::optional<int> positive(const char* text) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || value < 0 || value > 100'000'000) return std::nullopt;
    return static_cast<int>(value);
}

}  // namespace

int main(int argc, char** argv) {
    app::AppSettings settings = app::defaultSettings(argc > 0 ? argv[0] : "stumpwell");
    bool autoplay = false;
    bool framesGiven = false;
    int matches = 1;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if ((arg == "--frames" || arg == "--matches") && i + 1 < argc) {
            const auto value = positive(argv[++i]);
            if (!value) {
                std::cerr << "not a count: " << argv[i] << "\n";
                return 2;
            }
            if (arg == "--frames") {
                settings.frames = *value;
                framesGiven = true;
            } else {
                matches = *value;
            }
        } else if (arg == "--data" && i + 1 < argc) {
            settings.dataFolder = argv[++i];
        } else if (arg == "--autoplay") {
            autoplay = true;
        } else if (arg == "--verbose") {
            logging::setConsoleLevel(logging::Level::Info);
        } else if (arg == "--help") {
            std::cout << "usage: stumpwell [--frames N] [--data FOLDER] [--verbose] [--autoplay [--matches N]]\n";
            return 0;
        } else {
            std::cerr << "unknown argument: " << arg << "\n";
            return 2;
        }
    }
    if (autoplay && !framesGiven) settings.frames = kAutoplayFrameLimit;

    app::App client(settings);
    int code = 0;
    if (autoplay) {
        app::AutoplayOptions options;
        options.matches = matches;
        options.tours = app::standardTours();
        // Each line carries the game time, so a reader can follow the pace of the match.
        options.print = [&client](const std::string& line) {
            char stamp[32];
            std::snprintf(stamp, sizeof stamp, "%8.2fs  ", static_cast<double>(client.runtime().time().time()));
            std::cout << stamp << line << std::endl;
        };
        app::Autoplay player(client.runtime(), std::move(options));
        player.setKeepHistory(false);
        code = client.run([&player] {
            player.afterFrame();
            return !player.finished();
        });
        if (code == 0 && !player.finished()) {
            std::cerr << "autoplay: stopped after " << settings.frames << " frames on the "
                      << app::screenName(player.screen()) << " screen\n";
            code = 3;
        }
    } else {
        code = client.run();
    }
    logging::info("stumpwell exits");
    return code;
}
