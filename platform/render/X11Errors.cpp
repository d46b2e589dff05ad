/*
 * Replaces Xlib's two process-wide error handlers, so that a window destroyed elsewhere only sets
 * a flag and a dropped connection ends the process quietly. Until watch() has met an X11 window,
 * guard() does nothing and destroy() is a plain SDL call.
 */
#include "render/X11Errors.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <string>

#include "log/Log.h"

namespace render {
namespace {

std::atomic<bool> lost{false};
std::atomic<bool> otherLogged{false};
bool installed = false;

int onError(::Display* display, XErrorEvent* error) {
    if (error->error_code == BadWindow || error->error_code == BadDrawable) {
        // Never cleared: one lost window counts for the rest of the process.
        lost = true;
        return 0;
    }
    // Any other request the display refused: said once, and the game goes on.
    if (!otherLogged.exchange(true)) {
        char text[256] = {};
        XGetErrorText(display, error->error_code, text, sizeof text - 1);
        logging::error(std::string("the X display refused a request: ") + text);
    }
    return 0;
}

// Xlib ends the process itself if this handler returns, so it must not return.
int onConnectionLost(::Display*) {
    static constexpr char kWhy[] = "stumpwell: the display closed the window's connection; the client ends\n";
    // _exit() skips the usual flushing of stdio buffers.
    std::fflush(stdout);
    (void)!::write(STDERR_FILENO, kWhy, sizeof kWhy - 1);
    ::_exit(0);
}

}  // namespace

void X11Errors::watch(SDL_Window* window) {
    if (installed || window == nullptr) return;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    // Returning here leaves installed false, so a later window can still be tried.
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return;
    XSetErrorHandler(onError);
    XSetIOErrorHandler(onConnectionLost);
    installed = true;
}

void X11Errors::guard() {
    // SDL puts back the handler it found when it began, which may be Xlib's own.
    if (!installed) return;
    XSetErrorHandler(onError);
    XSetIOErrorHandler(onConnectionLost);
}

bool X11Errors::windowLost() { return lost.load(); }

void X11Errors::destroy(SDL_Window* window) {
    if (window == nullptr) return;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    ::Display* x = installed && SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11
                       ? info.info.x11.display
                       : nullptr;
    guard();
    SDL_DestroyWindow(window);
    // Waits until the server has answered the destroy request, so its error arrives while onError
    // is set.
    if (x != nullptr) XSync(x, False);
}

}  // namespace render
