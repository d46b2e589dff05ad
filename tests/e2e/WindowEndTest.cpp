// A window a person plays in, ended from outside as a desktop may end it: destroyed by another client
// (a window manager, xdotool windowclose), or cut off by the display (xdotool windowkill). Either is a
// normal end with exit code 0, without Xlib's error report. The window lies on an Xvfb of the test's own.

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "TempFolder.h"

// Last: Xlib's macros (None, True, False) would clash with the headers above.
#include <X11/Xlib.h>

namespace {

// An Xvfb on a display number it picks itself, stopped at the end.
class OwnDisplay {
public:
    OwnDisplay() {
        int pipe[2];
        if (::pipe(pipe) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(pipe[0]);
            const std::string fd = std::to_string(pipe[1]);
            ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "480x800x24", "-nolisten", "tcp",
                     static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(pipe[1]);
        char number[16] = {};
        const ssize_t got = pid_ > 0 ? ::read(pipe[0], number, sizeof number - 1) : -1;  // Xvfb writes it once ready
        ::close(pipe[0]);
        if (got > 0) name_ = ":" + std::string(number, static_cast<std::size_t>(got - 1));
    }
    ~OwnDisplay() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
    }
    OwnDisplay(const OwnDisplay&) = delete;
    OwnDisplay& operator=(const OwnDisplay&) = delete;
    const std::string& name() const { return name_; }

private:
    pid_t pid_ = -1;
    std::string name_;
};

// Another client of the display, as a window manager or xdotool would be.
struct OtherClient {
    explicit OtherClient(const std::string& display) : x(XOpenDisplay(display.c_str())) {}
    ~OtherClient() {
        if (x != nullptr) XCloseDisplay(x);
    }
    OtherClient(const OtherClient&) = delete;
    OtherClient& operator=(const OtherClient&) = delete;
    // The client's window, found by its title among the display's top-level windows.
    Window clientWindow() const {
        Window root = 0, parent = 0;
        Window* children = nullptr;
        unsigned count = 0;
        Window found = 0;
        if (XQueryTree(x, DefaultRootWindow(x), &root, &parent, &children, &count) != 0) {
            for (unsigned i = 0; i < count && found == 0; ++i) {
                char* name = nullptr;
                if (XFetchName(x, children[i], &name) != 0 && name != nullptr) {
                    if (std::string(name) == "Stumpwell") found = children[i];
                    XFree(name);
                }
            }
        }
        if (children != nullptr) XFree(children);
        return found;
    }
    Display* x;
};

struct Ended {
    bool exited = false;  // within the time given
    int code = -1;
    std::string errors;
};

// Runs the client in a window on `display`, waits for its window, lets `end` act on it and waits for
// the client to end (killing it after thirty seconds).
Ended runAndEnd(const OwnDisplay& display, const std::function<void(Display*, Window)>& end) {
    TempFolder scratch;
    const std::string errorFile = (scratch / "stderr.txt").string();
    const pid_t child = ::fork();
    if (child == 0) {
        const int errors = ::open(errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(errors, STDERR_FILENO);
        ::setenv("DISPLAY", display.name().c_str(), 1);
        ::unsetenv("WAYLAND_DISPLAY");
        ::unsetenv("SDL_VIDEODRIVER");
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The session-bus library SDL's windows open keeps a buffer no shutdown frees (sanitizer builds).
        ::setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
        const std::string data = (scratch / "data").string();
        ::execl(STUMPWELL_EXECUTABLE, STUMPWELL_EXECUTABLE, "--data", data.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    Ended ended;
    {
        OtherClient other(display.name());
        Window window = 0;
        for (int i = 0; i < 600 && window == 0 && other.x != nullptr; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            window = other.clientWindow();
        }
        if (window != 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(500));  // the client draws its first frames
            end(other.x, window);
            XSync(other.x, False);
        }
    }
    int status = 0;
    for (int i = 0; i < 600; ++i) {
        if (::waitpid(child, &status, WNOHANG) == child) {
            ended.exited = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (!ended.exited) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
    }
    if (WIFEXITED(status)) ended.code = WEXITSTATUS(status);
    std::ifstream errors(errorFile);
    std::stringstream text;
    text << errors.rdbuf();
    ended.errors = text.str();
    return ended;
}

TEST(WindowEnd, AWindowDestroyedOrCutOffFromOutsideEndsTheClientNormally) {
    if (std::system("command -v Xvfb > /dev/null 2>&1") != 0) GTEST_SKIP() << "no Xvfb";
    const OwnDisplay display;
    ASSERT_FALSE(display.name().empty()) << "Xvfb did not start";
    const struct {
        const char* what;
        std::function<void(Display*, Window)> end;
    } cases[] = {
        {"destroyed by another client", [](Display* x, Window w) { XDestroyWindow(x, w); }},
        {"its connection cut by the display", [](Display* x, Window w) { XKillClient(x, w); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Ended ended = runAndEnd(display, c.end);
        EXPECT_TRUE(ended.exited) << ended.errors;
        EXPECT_EQ(ended.code, 0) << ended.errors;
        EXPECT_EQ(ended.errors.find("X Error"), std::string::npos) << ended.errors;
    }
}

}  // namespace
