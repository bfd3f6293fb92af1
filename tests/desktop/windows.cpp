// What the desktop tests look at on the screen, read in one connection to the X server: a test
// polls these many times while it waits, and a look made of a dozen xdotool, xwininfo and xprop
// runs takes a second of its own on a busy machine.
//
//   desktop_windows frames TITLE...  "TITLE: left top right bottom", a line for each window of
//                                    that title that is shown (the first found, as xdotool's
//                                    search finds them), its frame included; nothing, and
//                                    failure, while one of them is not shown
//   desktop_windows inside TITLE     "left top width height" of the shown window of that title,
//                                    once the window manager has framed it; failure before
//   desktop_windows count            the windows of the game (class name kestrava) that are shown
//   desktop_windows menus            those of them that are pop-up menus
//   desktop_windows stack            the game's windows that are shown, from the bottom of the
//                                    window manager's stack to its top: "ID left top right
//                                    bottom TITLE" a line each, the frame included
//   desktop_windows focus            the game's windows that the window manager keeps (its client
//                                    list) and that are shown: "ID HOW TITLE" a line each, HOW
//                                    "takes-focus" for a window that the window manager may give
//                                    the focus to (its hints say that it takes input, or none say
//                                    otherwise) or that asks to be offered it (WM_TAKE_FOCUS among
//                                    its protocols), "no-focus" for the others
//   desktop_windows minimise ID      asks the window manager to minimise the window of that id
//                                    (a number, as xdotool gives it) and waits, 10 seconds at
//                                    most, until it has taken the window off the screen; fails
//                                    when it has not. A window that comes back at once is seen
//                                    gone all the same: the wait is for the event, not the state.
//
// The frame's widths are the ones the window manager gives as _NET_FRAME_EXTENTS (none while it
// gives none); a window's place is that of its upper-left corner on the screen.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <poll.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

Display* display = nullptr;
// A window went while it was being read (the X server answered a request about it with an error).
bool gone = false;

// The values of a property of 32-bit items (atoms, cardinals); none when the window has none.
std::optional<std::vector<unsigned long>> Property32(Window w, const char* name, Atom type) {
    const Atom property = XInternAtom(display, name, False);
    Atom actual = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, w, property, 0, 64, False, type, &actual, &format, &count, &after, &data) !=
            Success ||
        actual == None || format != 32) {
        if (data) XFree(data);
        return std::nullopt;
    }
    const auto* items = reinterpret_cast<const unsigned long*>(data);
    std::vector<unsigned long> values(items, items + count);
    XFree(data);
    return values;
}

// The window's title: its _NET_WM_NAME, else its WM_NAME, as xdotool reads it.
std::string Title(Window w) {
    const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom actual = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::string title;
    if (XGetWindowProperty(display, w, netName, 0, 1024, False, utf8, &actual, &format, &count, &after, &data) ==
            Success &&
        actual == utf8 && format == 8 && count > 0) {
        title.assign(reinterpret_cast<const char*>(data), count);
        XFree(data);
        return title;
    }
    if (data) XFree(data);
    char* name = nullptr;
    if (XFetchName(display, w, &name) && name) {
        title = name;
        XFree(name);
    }
    return title;
}

// Whether the window manager may give the window the focus: its WM_HINTS say that it takes input
// (a window without the hint or its input field counts as one that does), or it lists
// WM_TAKE_FOCUS in its WM_PROTOCOLS, asking to be offered the focus whatever its hints say.
bool TakesFocus(Window w) {
    bool input = true;
    if (XWMHints* hints = XGetWMHints(display, w)) {
        if (hints->flags & InputHint) input = hints->input != False;
        XFree(hints);
    }
    if (input) return true;
    const Atom takeFocus = XInternAtom(display, "WM_TAKE_FOCUS", False);
    if (const auto protocols = Property32(w, "WM_PROTOCOLS", XA_ATOM))
        for (unsigned long p : *protocols)
            if (p == takeFocus) return true;
    return false;
}

bool IsGames(Window w) {
    XClassHint hint{};
    if (!XGetClassHint(display, w, &hint)) return false;
    const bool games = hint.res_name && std::strcmp(hint.res_name, "kestrava") == 0;
    if (hint.res_name) XFree(hint.res_name);
    if (hint.res_class) XFree(hint.res_class);
    return games;
}

struct Shown {
    Window id;
    XWindowAttributes attributes;
};

// Every window that is shown (viewable) inside `parent`, in the order of xdotool's search: the
// window's children from the bottom of its stack to the top, then what is inside each of them.
void CollectShown(Window parent, std::vector<Shown>& out) {
    Window root = 0, up = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, parent, &root, &up, &children, &count)) return;
    for (unsigned i = 0; i < count; ++i) {
        XWindowAttributes a{};
        if (XGetWindowAttributes(display, children[i], &a) && a.map_state == IsViewable)
            out.push_back({children[i], a});
    }
    for (unsigned i = 0; i < count; ++i) CollectShown(children[i], out);
    if (children) XFree(children);
}

struct Box {
    long left, top, width, height;
};

// The window's inside on the screen.
Box Inside(const Shown& s) {
    int x = 0, y = 0;
    Window child = 0;
    XTranslateCoordinates(display, s.id, DefaultRootWindow(display), -s.attributes.border_width,
                          -s.attributes.border_width, &x, &y, &child);
    return {x, y, s.attributes.width, s.attributes.height};
}

std::optional<std::vector<unsigned long>> Extents(Window w) {
    auto e = Property32(w, "_NET_FRAME_EXTENTS", XA_CARDINAL);
    if (e && e->size() < 4) e.reset();
    return e;
}

const Shown* Find(const std::vector<Shown>& shown, const std::string& title) {
    for (const Shown& s : shown)
        if (Title(s.id) == title) return &s;
    return nullptr;
}

// A pop-up menu: one of a menu's type, or, being no tooltip nor a combo box's list, one that the
// window manager neither frames nor places (override-redirect), as Qt shows its menus.
bool IsPopupMenu(const Shown& s) {
    if (const auto types = Property32(s.id, "_NET_WM_WINDOW_TYPE", XA_ATOM)) {
        for (unsigned long t : *types) {
            char* name = XGetAtomName(display, t);
            const std::string type = name ? name : "";
            if (name) XFree(name);
            if (type == "_NET_WM_WINDOW_TYPE_POPUP_MENU" || type == "_NET_WM_WINDOW_TYPE_DROPDOWN_MENU") return true;
            if (type == "_NET_WM_WINDOW_TYPE_TOOLTIP" || type == "_NET_WM_WINDOW_TYPE_COMBO") return false;
        }
    }
    return s.attributes.override_redirect;
}

// Minimises the window and waits for the window manager to unmap it (or to mark it iconic).
int Minimise(Window w) {
    const Atom wmState = XInternAtom(display, "WM_STATE", False);
    XSelectInput(display, w, StructureNotifyMask | PropertyChangeMask);
    XSync(display, False);
    if (gone || !XIconifyWindow(display, w, DefaultScreen(display))) return 1;
    XFlush(display);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (;;) {
        while (XPending(display)) {
            XEvent e;
            XNextEvent(display, &e);
            if (e.type == UnmapNotify && e.xunmap.window == w) return 0;
            if (e.type == PropertyNotify && e.xproperty.window == w && e.xproperty.atom == wmState) {
                const auto state = Property32(w, "WM_STATE", wmState);
                if (state && !state->empty() && (*state)[0] == IconicState) return 0;
            }
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (left.count() <= 0) return 1;
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, static_cast<int>(left.count()));
    }
}

// The game's windows on the screen in the order of the root window's list `list` (the window
// manager's clients, or the same from the bottom of its stack to the top).
std::vector<Shown> GameClients(const char* list) {
    std::vector<Shown> out;
    for (unsigned long id :
         Property32(DefaultRootWindow(display), list, XA_WINDOW).value_or(std::vector<unsigned long>{})) {
        const Window w = static_cast<Window>(id);
        XWindowAttributes a{};
        gone = false;
        if (XGetWindowAttributes(display, w, &a) && !gone && a.map_state == IsViewable && IsGames(w))
            out.push_back({w, a});
    }
    return out;
}

int Run(int argc, char** argv) {
    const std::string what = argc > 1 ? argv[1] : "";
    if (what == "minimise" && argc == 3) return Minimise(static_cast<Window>(std::strtoul(argv[2], nullptr, 0)));
    std::vector<Shown> shown;
    CollectShown(DefaultRootWindow(display), shown);

    if (what == "frames" && argc > 2) {
        std::string all;
        for (int i = 2; i < argc; ++i) {
            const Shown* s = Find(shown, argv[i]);
            if (!s) return 1;
            gone = false;
            const Box b = Inside(*s);
            const std::vector<unsigned long> e = Extents(s->id).value_or(std::vector<unsigned long>(4, 0));
            if (gone) return 1;
            char line[128];
            std::snprintf(line, sizeof line, ": %ld %ld %ld %ld\n", b.left - static_cast<long>(e[0]),
                          b.top - static_cast<long>(e[2]), b.left + b.width + static_cast<long>(e[1]),
                          b.top + b.height + static_cast<long>(e[3]));
            all += argv[i];
            all += line;
        }
        std::fputs(all.c_str(), stdout);
        return 0;
    }
    if (what == "inside" && argc == 3) {
        const Shown* s = Find(shown, argv[2]);
        if (!s || !Extents(s->id)) return 1;
        gone = false;
        const Box b = Inside(*s);
        if (gone) return 1;
        std::printf("%ld %ld %ld %ld\n", b.left, b.top, b.width, b.height);
        return 0;
    }
    if ((what == "stack" || what == "focus") && argc == 2) {
        std::string all;
        for (const Shown& s : GameClients(what == "stack" ? "_NET_CLIENT_LIST_STACKING" : "_NET_CLIENT_LIST")) {
            gone = false;
            char line[160];
            if (what == "stack") {
                const Box b = Inside(s);
                const std::vector<unsigned long> e = Extents(s.id).value_or(std::vector<unsigned long>(4, 0));
                std::snprintf(line, sizeof line, "%lu %ld %ld %ld %ld ", s.id, b.left - static_cast<long>(e[0]),
                              b.top - static_cast<long>(e[2]), b.left + b.width + static_cast<long>(e[1]),
                              b.top + b.height + static_cast<long>(e[3]));
            } else {
                std::snprintf(line, sizeof line, "%lu %s ", s.id, TakesFocus(s.id) ? "takes-focus" : "no-focus");
            }
            const std::string title = Title(s.id);
            if (!gone) all += line + title + "\n";
        }
        std::fputs(all.c_str(), stdout);
        return 0;
    }
    if ((what == "count" || what == "menus") && argc == 2) {
        int n = 0;
        for (const Shown& s : shown)
            if (IsGames(s.id) && (what == "count" || IsPopupMenu(s))) ++n;
        std::printf("%d\n", n);
        return 0;
    }
    std::fprintf(stderr, "usage: %s frames TITLE... | inside TITLE | count | menus | stack | focus | minimise ID\n",
                 argv[0]);
    return 2;
}

// A window that goes while it is being read is no error of the program: what was read of it
// counts as not shown.
int Ignore(Display*, XErrorEvent*) {
    gone = true;
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "%s: no X display\n", argv[0]);
        return 1;
    }
    XSetErrorHandler(Ignore);
    const int result = Run(argc, argv);
    XCloseDisplay(display);
    return result;
}
