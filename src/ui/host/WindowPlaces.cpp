#include "ui/host/WindowPlaces.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QVariant>
#include <algorithm>

namespace kv {
namespace {

// The property of a game window that has stood on the desktop or has a place from the settings.
constexpr const char* kHasPlace = "kvHasPlace";
// The property of a window placed by its inside: where its inside was put.
constexpr const char* kPlacedInside = "kvPlacedInside";

// Marks a window that has been shown.
class PlaceWatch : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Show && watched->isWidgetType()) watched->setProperty(kHasPlace, true);
        return false;
    }
};

bool Frameless(const QWidget* w) {
    return (w->windowFlags() & (Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint)) != 0;
}

bool FixedSize(const QWidget* w) { return w->minimumSize() == w->maximumSize(); }

QRect& DesktopOverride() {
    static QRect area;
    return area;
}

bool& WindowManagerOverride() {
    static bool windowManager = false;
    return windowManager;
}

}  // namespace

bool HasWindowManager() {
    if (WindowManagerOverride()) return true;
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

void UseWindowManager(bool windowManager) { WindowManagerOverride() = windowManager; }

void UseDesktopArea(const QRect& area) { DesktopOverride() = area; }

QRect DesktopArea() {
    if (!DesktopOverride().isEmpty()) return DesktopOverride();
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

WindowBox DesktopBox() {
    const QRect area = DesktopArea();
    return {area.x(), area.y(), area.width(), area.height()};
}

WindowBox OuterBox(const QWidget* w) {
    const QMargins frame = FrameOf(w);
    if (frame.isNull() || !OwnFrame(w).isNull()) {
        const QRect r = w->frameGeometry();
        return {r.x(), r.y(), r.width(), r.height()};
    }
    // Not framed yet (not shown yet, or shown just now): where its frame will stand, as large as
    // the frame the desktop gives its kind will make it. Placed by a box without its title bar, a
    // window placed against it would be under that title bar once the desktop framed it.
    const QPoint at = FramePlace(w);
    return {at.x(), at.y(), w->width() + frame.left() + frame.right(), w->height() + frame.top() + frame.bottom()};
}

QMargins OwnFrame(const QWidget* w) {
    const QRect outer = w->frameGeometry(), inner = w->geometry();
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                    outer.bottom() - inner.bottom());
}

// A window not shown yet has no frame of its own: kept on the screen by its bare size, it would
// come up with its lower edge off the screen by the height of its title bar. It borrows the frame
// of the program's windows that the desktop has framed: best one of its fixed size or not and of
// its type (a dialog, a tool window), else one of its fixed size or not, else any.
QMargins FrameOf(const QWidget* w) {
    if (Frameless(w)) return {};
    if (const QMargins m = OwnFrame(w); !m.isNull()) return m;
    QMargins sameKind, other;
    for (const QWidget* o : QApplication::topLevelWidgets()) {
        if (o == w || Frameless(o)) continue;
        const QMargins m = OwnFrame(o);
        if (m.isNull()) continue;
        if (FixedSize(o) == FixedSize(w)) {
            if (o->windowType() == w->windowType()) return m;
            if (sameKind.isNull()) sameKind = m;
        } else if (other.isNull()) {
            other = m;
        }
    }
    return sameKind.isNull() ? other : sameKind;
}

void PlaceInside(QWidget* w, const QPoint& inside) {
    w->setGeometry(QRect(inside, w->size()));
    w->setProperty(kPlacedInside, inside);
}

// Until the desktop has framed it (again), a window placed by its inside stands by its inside:
// its frame's place is the inside's less the frame it will have. Every other window stands where
// Qt has it, by its frame, or for the frame to take when there is none yet.
QPoint FramePlace(const QWidget* w) {
    const QVariant inside = w->property(kPlacedInside);
    if (inside.isValid() && inside.toPoint() == w->geometry().topLeft() && OwnFrame(w).isNull()) {
        const QMargins frame = FrameOf(w);
        return inside.toPoint() - QPoint(frame.left(), frame.top());
    }
    return w->pos();
}

void CentreOnDesktop(QWidget* w) {
    // A window never sized nor shown yet comes up at the size its layout asks for.
    if (!w->isVisible() && !w->testAttribute(Qt::WA_Resized)) w->adjustSize();
    const QRect area = DesktopArea();
    const QMargins frame = FrameOf(w);
    const QPoint centred = area.center() - QRect(QPoint(), w->size()).center();
    PlaceInside(
        w, QPoint(std::max(area.left() + frame.left(), centred.x()), std::max(area.top() + frame.top(), centred.y())));
}

WindowPlaces::WindowPlaces(PlaceListener& arranger) : arranger_(arranger), watch_(std::make_unique<PlaceWatch>()) {}

WindowPlaces::~WindowPlaces() = default;

void WindowPlaces::Watch(QWidget* w) {
    if (w) w->installEventFilter(watch_.get());
}

std::optional<FormPlace> WindowPlaces::PlaceOf(const QWidget* w) {
    const QMargins frame = FrameOf(w);
    // A window never sized nor shown yet comes up at the size its layout asks for.
    QSize shown = w->size();
    if (!w->isVisible() && !w->testAttribute(Qt::WA_Resized) && w->sizeHint().isValid())
        shown = w->sizeHint().expandedTo(w->minimumSize()).boundedTo(w->maximumSize());
    const QPoint at = FramePlace(w);
    FormPlace p;
    p.left = at.x() * 15L;
    p.top = at.y() * 15L;
    p.width = w->width() * 15L;
    p.height = w->height() * 15L;
    p.outerWidth = (shown.width() + frame.left() + frame.right()) * 15L;
    p.outerHeight = (shown.height() + frame.top() + frame.bottom()) * 15L;
    p.sizable = !FixedSize(w);
    p.minWidth = w->minimumWidth() * 15L;
    p.minHeight = w->minimumHeight() * 15L;
    p.placed = w->isVisible() || w->property(kHasPlace).toBool();
    return p;
}

void WindowPlaces::Place(Form form, QWidget* w, long left, long top, long width, long height, bool kept) {
    w->setProperty(kHasPlace, true);
    if (kept) arranger_.Keep(form);
    const QSize size(static_cast<int>(width / 15), static_cast<int>(height / 15));
    if (!size.isEmpty() && size != w->size()) {
        // The windows that stand against it follow its new size.
        w->resize(size);
    } else if (!w->isVisible() && !w->testAttribute(Qt::WA_Resized)) {
        // Sized now as it would be when it first comes up: sized then, it would lose the place of
        // its frame, and its title bar would stand where its top edge belongs.
        w->adjustSize();
    }
    MoveFrame(w, QPoint(static_cast<int>(left / 15), static_cast<int>(top / 15)));
}

void WindowPlaces::MoveFrame(QWidget* w, const QPoint& at) {
    if (at == FramePlace(w)) return;
    // A window not made yet takes the place for its frame's; a window shown with its frame moves
    // its frame there. One made that is hidden or not framed yet is placed by its inside: moved,
    // it may come up with its inside where its frame belongs, a title bar off its place.
    if (!w->testAttribute(Qt::WA_WState_Created) || (w->isVisible() && !OwnFrame(w).isNull())) {
        w->move(at);
        return;
    }
    const QMargins frame = FrameOf(w);
    PlaceInside(w, at + QPoint(frame.left(), frame.top()));
}

}  // namespace kv
