// The executable as it ships: the window and sound layers come in the module beside it, opened only
// when a run wants a window, screenshots or sound. Drawn through the module, the screens show what the
// executable's engine holds and the module's log lines reach the executable's console; a headless run
// maps neither the module nor SDL; without a module that opens, the client says so once and runs on.

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Screenshots.h"
#include "TempFolder.h"
#include "render/Video.h"

namespace {

namespace fs = std::filesystem;

struct ChildRun {
    int exitCode = -1;
    std::string errors;                 // what it wrote to stderr
    std::vector<std::string> mappings;  // the files it had mapped, sampled while it ran
};

// Runs `executable` with `arguments`, without a display (or naming `display`) and with SDL's dummy drivers. Samples the
// files the process has mapped at its first line of output and at every 50th.
ChildRun runExecutable(const fs::path& executable, const std::vector<std::string>& arguments, const fs::path& scratch,
                       const char* display = nullptr) {
    const fs::path errorFile = scratch / "stderr.txt";
    int out[2];
    if (::pipe(out) != 0) return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(out[1], STDOUT_FILENO);
        const int errors = ::open(errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(errors, STDERR_FILENO);
        ::close(out[0]);
        ::close(out[1]);
        if (display != nullptr) ::setenv("DISPLAY", display, 1);
        else ::unsetenv("DISPLAY");
        ::unsetenv("WAYLAND_DISPLAY");
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::vector<char*> argv{const_cast<char*>(executable.c_str())};
        for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(executable.c_str(), argv.data());
        ::_exit(127);
    }
    ::close(out[1]);
    ChildRun run;
    std::set<std::string> mapped;
    const auto sample = [&] {
        std::ifstream maps("/proc/" + std::to_string(child) + "/maps");
        std::string line;
        while (std::getline(maps, line)) {
            if (const auto slash = line.find('/'); slash != std::string::npos) mapped.insert(line.substr(slash));
        }
    };
    int lines = 0;
    char buffer[4096];
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;) {
        for (ssize_t i = 0; i < n; ++i) {
            if (buffer[i] == '\n' && lines++ % 50 == 0) sample();
        }
    }
    ::close(out[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    std::ifstream errors(errorFile);
    std::stringstream text;
    text << errors.rdbuf();
    run.errors = text.str();
    run.mappings.assign(mapped.begin(), mapped.end());
    return run;
}

bool maps(const ChildRun& run, std::string_view fragment) {
    for (const std::string& file : run.mappings) {
        if (file.find(fragment) != std::string::npos) return true;
    }
    return false;
}

int linesMentioning(const std::string& text, std::string_view fragment) {
    std::istringstream in(text);
    int count = 0;
    for (std::string line; std::getline(in, line);) count += line.find(fragment) != std::string::npos ? 1 : 0;
    return count;
}

TEST(WindowModule, ScreenshotsComeThroughTheModuleAndAHeadlessRunOpensNoSoundDevice) {
    TempFolder scratch;
    const ChildRun run = runExecutable(STUMPWELL_EXECUTABLE,
                                  {"--autoplay", "--verbose", "--data", (scratch / "data").string(), "--screenshots",
                                   (scratch / "shots").string()},
                                  scratch.path());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_TRUE(maps(run, "libstumpwell_window.so"));
    EXPECT_TRUE(maps(run, "libSDL2"));
    // Without a display the run is headless: it opens no sound device.
    EXPECT_EQ(linesMentioning(run.errors, "sound: playing"), 0) << run.errors;
    EXPECT_EQ(linesMentioning(run.errors, "no window module"), 0) << run.errors;

    std::string why;
    const auto video = render::Video::start(render::Video::Driver::Dummy, why);
    ASSERT_NE(video, nullptr) << why;
    // The screen's widgets are drawn (the module found the executable's scenes): many colours.
    for (const char* name : {"hub.png", "register.png", "match.png", "match-summary.png"}) {
        screenshots::expectDrawn(scratch / "shots" / name, 10);
    }
}

// Asked for, or without a display: a headless run maps neither the module nor SDL (nor the sound
// libraries under it), and says in one line why it runs headless when it was not asked to.
TEST(WindowModule, AHeadlessRunMapsNeitherTheModuleNorSdl) {
    for (const bool asked : {true, false}) {
        SCOPED_TRACE(asked ? "--headless" : "no display");
        TempFolder scratch;
        std::vector<std::string> arguments{"--autoplay", "--data", (scratch / "data").string()};
        if (asked) arguments.insert(arguments.begin(), "--headless");
        const ChildRun run = runExecutable(STUMPWELL_EXECUTABLE, arguments, scratch.path());
        ASSERT_EQ(run.exitCode, 0) << run.errors;
        ASSERT_TRUE(maps(run, "libc.so")) << "the mappings were read";
        for (const char* library : {"libstumpwell_window", "libSDL2", "libasound", "libpulse", "libX11", "libwayland"}) {
            EXPECT_FALSE(maps(run, library)) << library;
        }
        EXPECT_EQ(linesMentioning(run.errors, "runs headless"), asked ? 0 : 1) << run.errors;
    }
}

// The executable copied where no module lies beside it, then beside a file that is no module: each run
// ends normally, headless and silent, after one line that says why.
TEST(WindowModule, WithoutAModuleThatOpensTheClientSaysSoOnceAndRunsHeadless) {
    TempFolder scratch;
    const fs::path copy = scratch / "stumpwell";
    fs::copy_file(STUMPWELL_EXECUTABLE, copy);
    const struct {
        const char* what;
        const char* module;  // what lies beside the executable; nullptr: nothing
    } cases[] = {
        {"no module", nullptr},
        {"a file that is no module", "not a shared object\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.module != nullptr) std::ofstream(scratch / "libstumpwell_window.so") << c.module;
        TempFolder data;
        // Not headless, on a display: it would open a window and the sound device.
        const ChildRun run = runExecutable(copy, {"--frames", "30", "--data", data.path().string()}, scratch.path(), ":99");
        EXPECT_EQ(run.exitCode, 0) << run.errors;
        EXPECT_EQ(linesMentioning(run.errors, "no window module"), 1) << run.errors;
        EXPECT_EQ(linesMentioning(run.errors, "runs headless and silent"), 1) << run.errors;
    }
}

}  // namespace
