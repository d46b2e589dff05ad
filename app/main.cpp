// The Stumpwell client: runs headless against the embedded backend.
//
//   stumpwell [--frames N] [--data FOLDER] [--verbose]

#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

#include "App.h"
#include "log/Log.h"

int main(int argc, char** argv) {
    app::AppSettings settings = app::defaultSettings(argc > 0 ? argv[0] : "stumpwell");
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--frames" && i + 1 < argc) {
            settings.frames = std::atoi(argv[++i]);
        } else if (arg == "--data" && i + 1 < argc) {
            settings.dataFolder = argv[++i];
        } else if (arg == "--verbose") {
            logging::setConsoleLevel(logging::Level::Info);
        } else if (arg == "--help") {
            std::cout << "usage: stumpwell [--frames N] [--data FOLDER] [--verbose]\n";
            return 0;
        } else {
            std::cerr << "unknown argument: " << arg << "\n";
            return 2;
        }
    }
    app::App client(settings);
    const int code = client.run();
    logging::info("stumpwell exits");
    return code;
}
