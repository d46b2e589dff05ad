#pragma once
// The X display's errors, which Xlib's default handlers answer by ending the process with exit code 1.
// A window destroyed by another client (a window manager, xdotool) makes SDL's next calls on it fail
// with BadWindow: that is noted, and the window counts as closed, a normal end. A connection the
// display drops (the server goes, or kills this client) cannot be resumed: the process ends at once
// with exit code 0, as a closed window would, saying why in one line; what it had stored is on disk.

struct SDL_Window;

namespace render {

class X11Errors {
public:
    // Installs the handlers (once per process) when `window` lies on an X11 display.
    static void watch(SDL_Window* window);
    // Sets the handlers again where SDL put back Xlib's own (it does around some calls); call between
    // SDL's calls: once a frame, and before a window is destroyed.
    static void guard();
    // Whether a window of this process was destroyed under it since the handlers were installed.
    static bool windowLost();
    // Destroys `window` (SDL_DestroyWindow), taking the display's answers while the handlers are set:
    // when another client destroyed it first, the error is taken here, not by Xlib's at SDL's shutdown.
    static void destroy(SDL_Window* window);
};

}  // namespace render
