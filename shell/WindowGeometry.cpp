// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/WindowGeometry.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdio>

namespace tovi::shell {
namespace {

// How long a window manager gets to carry out a change of size.
constexpr uint64_t kGrantMs = 500;
// This allows at most about 50 polls within a 500 ms grant.
constexpr uint32_t kPollMs = 10;

struct XWindow {
    Display* display = nullptr;
    Window window = 0;
};

std::optional<XWindow> xWindowOf(SDL_Window* window)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    // A null window or a non-X11 window gives nullopt, so callers do nothing.
    if (window == nullptr || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return std::nullopt;
    return XWindow{info.info.x11.display, info.info.x11.window};
}

// An EWMH window manager announces itself on the root window.
bool windowManagerRuns(const XWindow& x)
{
    // With only_if_exists set to True, a missing atom means no EWMH window manager has ever
    // announced itself on this display.
    const Atom check = XInternAtom(x.display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None)
        return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // Reads one 32-bit item and counts a manager as running only when exactly one window is found.
    const bool found = XGetWindowProperty(x.display, DefaultRootWindow(x.display), check, 0, 1, False, XA_WINDOW, &type,
                                          &format, &count, &after, &data) == Success &&
                       count == 1;
    if (data != nullptr)
        XFree(data);
    return found;
}

std::optional<Rect> geometryOf(const XWindow& x)
{
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(x.display, x.window, &attributes) == 0)
        return std::nullopt;
    int left = 0, top = 0;
    Window child = 0;
    // The window's origin is translated into root coordinates; a 640×480 window at (100, 50) gives
    // the edges {100, 50, 740, 530}.
    XTranslateCoordinates(x.display, x.window, attributes.root, 0, 0, &left, &top, &child);
    return Rect{left, top, left + attributes.width, top + attributes.height};
}

int sayAndSurvive(Display* display, XErrorEvent* error)
{
    char text[256] = {};
    XGetErrorText(display, error->error_code, text, sizeof text);
    std::fprintf(stderr, "X error survived: %s (request %d.%d)\n", text, error->request_code, error->minor_code);
    // Returning 0 lets the program go on; Xlib's default handler would exit the process.
    return 0;
}

} // namespace

void surviveXErrors()
{
    XSetErrorHandler(&sayAndSurvive);
}

std::optional<Rect> actualGeometry(SDL_Window* window)
{
    const std::optional<XWindow> x = xWindowOf(window);
    return x ? geometryOf(*x) : std::nullopt;
}

void settleGeometry(SDL_Window* window, const Rect& wanted)
{
    const std::optional<XWindow> x = xWindowOf(window);
    if (!x)
        return;
    // XSync makes the server process the pending requests before the first measurement.
    XSync(x->display, False);
    // Without a window manager the deadline is the current time, so a mismatch is set directly at
    // once.
    const uint64_t deadline = SDL_GetTicks64() + (windowManagerRuns(*x) ? kGrantMs : 0);
    // A window that already has the wanted geometry returns without any request.
    while (geometryOf(*x) != wanted) {
        if (SDL_GetTicks64() >= deadline) {
            // Once the grant runs out, the window is moved, resized and raised directly, and the
            // result is not checked again.
            XMoveResizeWindow(x->display, x->window, wanted.left, wanted.top, static_cast<unsigned>(wanted.width()),
                              static_cast<unsigned>(wanted.height()));
            XRaiseWindow(x->display, x->window);
            XFlush(x->display);
            return;
        }
        SDL_Delay(kPollMs);
    }
}

} // namespace tovi::shell
