#include "ui/host/FocusRefusal.h"

#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#ifdef KESTRAVA_HAVE_XCB
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>
#endif

namespace kv {
namespace {

#ifdef KESTRAVA_HAVE_XCB
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeReply>;

// The window's WM_PROTOCOLS written again without WM_TAKE_FOCUS; left as they are when they do
// not hold it. The requests go on Qt's own connection, after those with which Qt made the window,
// so the protocols read are those Qt wrote.
void DropTakeFocus(xcb_connection_t* c, xcb_window_t window) {
    static constexpr char kProtocols[] = "WM_PROTOCOLS", kTakeFocus[] = "WM_TAKE_FOCUS";
    const xcb_intern_atom_cookie_t protocolsAsked = xcb_intern_atom(c, 1, std::strlen(kProtocols), kProtocols);
    const xcb_intern_atom_cookie_t takeFocusAsked = xcb_intern_atom(c, 1, std::strlen(kTakeFocus), kTakeFocus);
    const Reply<xcb_intern_atom_reply_t> protocols(xcb_intern_atom_reply(c, protocolsAsked, nullptr));
    const Reply<xcb_intern_atom_reply_t> takeFocus(xcb_intern_atom_reply(c, takeFocusAsked, nullptr));
    if (!protocols || !takeFocus || protocols->atom == XCB_ATOM_NONE || takeFocus->atom == XCB_ATOM_NONE) return;

    const Reply<xcb_get_property_reply_t> listed(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, protocols->atom, XCB_ATOM_ATOM, 0, 256), nullptr));
    if (!listed || listed->type != XCB_ATOM_ATOM || listed->format != 32) return;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(listed.get()));
    const int count = xcb_get_property_value_length(listed.get()) / static_cast<int>(sizeof(xcb_atom_t));
    std::vector<xcb_atom_t> kept;
    for (int i = 0; i < count; ++i)
        if (atoms[i] != takeFocus->atom) kept.push_back(atoms[i]);
    if (static_cast<int>(kept.size()) == count) return;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, protocols->atom, XCB_ATOM_ATOM, 32,
                        static_cast<uint32_t>(kept.size()), kept.data());
    xcb_flush(c);
}

// Qt's connection to the X server; none elsewhere than under X11.
xcb_connection_t* X11Connection() {
    if (!qGuiApp) return nullptr;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// Watches the window for X windows of its own and tells each one that it takes no focus. Qt makes
// the native window as the window is first shown, and again after taking it away (a change of
// parent): the widget hears of it as a change of its id, before the X window is on the screen.
// A change of the stay-on-top flags has Qt's X11 platform replace the X window as the window is
// next shown, and the widget hears nothing of it: the new X window is caught as it is first
// exposed, on the screen already, and a window manager reads its protocols again as they change.
class Refusal : public QObject {
public:
    Refusal(QWidget* window, xcb_connection_t* connection) : QObject(window), window_(window), connection_(connection) {
        window->installEventFilter(this);
        Check();
    }

    bool eventFilter(QObject* watched, QEvent* e) override {
        if ((watched == window_ && e->type() == QEvent::WinIdChange) ||
            (watched == handle_ && e->type() == QEvent::Expose))
            Check();
        return false;
    }

private:
    void Check() {
        QWindow* handle = window_->windowHandle();
        if (handle != handle_) {
            if (handle) handle->installEventFilter(this);
            handle_ = handle;
        }
        const WId id = handle && handle->handle() ? handle->winId() : 0;
        if (id == told_) return;
        told_ = id;
        if (id && (window_->windowFlags() & Qt::WindowDoesNotAcceptFocus))
            DropTakeFocus(connection_, static_cast<xcb_window_t>(id));
    }

    QWidget* window_;
    xcb_connection_t* connection_;
    QPointer<QWindow> handle_;
    // The X window last told.
    WId told_ = 0;
};
#endif

}  // namespace

void RefuseFocus(QWidget* window) {
#ifdef KESTRAVA_HAVE_XCB
    if (xcb_connection_t* connection = X11Connection()) new Refusal(window, connection);
#else
    (void)window;
#endif
}

}  // namespace kv
