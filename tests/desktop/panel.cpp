// A desktop panel for the desktop tests: a window docked at one edge of the screen that keeps
// that strip of the screen to itself (_NET_WM_STRUT_PARTIAL), as a task bar does, so that the
// window manager's free area (_NET_WORKAREA) leaves it out. It stands until it is killed.
//
//   desktop_panel EDGE SIZE [EDGE SIZE ...]   EDGE: top, bottom, left or right; SIZE: pixels
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

struct Strip {
    int edge;  // 0 left, 1 right, 2 top, 3 bottom: the order of the strut's figures
    long size;
};

int EdgeIndex(const char* name) {
    const char* names[] = {"left", "right", "top", "bottom"};
    for (int i = 0; i < 4; ++i)
        if (std::strcmp(name, names[i]) == 0) return i;
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<Strip> strips;
    for (int i = 1; i + 1 < argc; i += 2) {
        const int edge = EdgeIndex(argv[i]);
        const long size = std::strtol(argv[i + 1], nullptr, 10);
        if (edge < 0 || size <= 0) break;
        strips.push_back({edge, size});
    }
    if (strips.empty() || argc % 2 == 0) {
        std::fprintf(stderr, "usage: %s EDGE SIZE [EDGE SIZE ...] (EDGE: top, bottom, left or right)\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "%s: no X display\n", argv[0]);
        return 1;
    }
    const int screen = DefaultScreen(display);
    const long width = DisplayWidth(display, screen), height = DisplayHeight(display, screen);
    const Atom cardinal = XA_CARDINAL, atom = XA_ATOM;
    const Atom type = XInternAtom(display, "_NET_WM_WINDOW_TYPE", False);
    const Atom dock = XInternAtom(display, "_NET_WM_WINDOW_TYPE_DOCK", False);
    const Atom strut = XInternAtom(display, "_NET_WM_STRUT", False);
    const Atom partial = XInternAtom(display, "_NET_WM_STRUT_PARTIAL", False);

    // One window a strip, each held to its edge of the screen.
    for (const Strip& s : strips) {
        long x = 0, y = 0, w = width, h = height;
        if (s.edge == 0) w = s.size;
        if (s.edge == 1) x = width - s.size, w = s.size;
        if (s.edge == 2) h = s.size;
        if (s.edge == 3) y = height - s.size, h = s.size;
        XSetWindowAttributes attributes{};
        attributes.background_pixel = 0x404040;
        const Window panel = XCreateWindow(display, RootWindow(display, screen), static_cast<int>(x),
                                           static_cast<int>(y), static_cast<unsigned>(w), static_cast<unsigned>(h), 0,
                                           CopyFromParent, InputOutput, CopyFromParent, CWBackPixel, &attributes);
        XStoreName(display, panel, "desktop panel");
        // Where it stands is the panel's own choice, not the window manager's.
        XSizeHints hints{};
        hints.flags = USPosition | PPosition | USSize | PSize;
        hints.x = static_cast<int>(x), hints.y = static_cast<int>(y);
        hints.width = static_cast<int>(w), hints.height = static_cast<int>(h);
        XSetWMNormalHints(display, panel, &hints);
        XChangeProperty(display, panel, type, atom, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(&dock),
                        1);
        // left, right, top, bottom; then the start and end of each strip along its edge.
        long reserved[12] = {};
        reserved[s.edge] = s.size;
        const int along = 4 + 2 * s.edge;
        reserved[along] = 0;
        reserved[along + 1] = (s.edge < 2 ? height : width) - 1;
        XChangeProperty(display, panel, partial, cardinal, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(reserved), 12);
        XChangeProperty(display, panel, strut, cardinal, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(reserved), 4);
        XMapWindow(display, panel);
    }
    XFlush(display);
    for (;;) {
        XEvent e;
        XNextEvent(display, &e);
    }
}
