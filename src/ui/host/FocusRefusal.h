#pragma once
// A window made with Qt::WindowDoesNotAcceptFocus says in its hints to the window manager that it
// takes no input. Under X11 Qt lists WM_TAKE_FOCUS among every window's protocols as well, which
// asks the window manager to offer the window the focus all the same; a window manager counts
// such a window as one that takes the focus, and its Alt+Tab stops there. RefuseFocus takes
// WM_TAKE_FOCUS off the protocols of each X window that Qt makes for the window, while the window
// has the flag, so that the window manager passes it by. The window still takes its clicks.
// Elsewhere than under X11 (offscreen, Wayland) it does nothing: there the flag says it all.
class QWidget;

namespace kv {

// For a top-level window made with Qt::WindowDoesNotAcceptFocus, before or after it is shown.
void RefuseFocus(QWidget* window);

}  // namespace kv
