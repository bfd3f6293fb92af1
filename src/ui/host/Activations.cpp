#include "ui/host/Activations.h"

#include <QApplication>
#include <QApplicationStateChangeEvent>
#include <QEvent>
#include <QWindow>
#include <algorithm>

namespace kv {

Activations::Activations() {
    if (QCoreApplication::instance()) QCoreApplication::instance()->installEventFilter(this);
}

Activations::~Activations() {
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
}

// ---- The window the game wants active ----------------------------------------------------------

void Activations::Want(QWidget* w) {
    wanted_ = w;
    QWidget* modal = QApplication::activeModalWidget();
    heldBack_ = modal && modal != w && !modal->isAncestorOf(w);
    if (!heldBack_) w->activateWindow();
}

void Activations::WatchMapping(QWidget* w) {
    mapping_.erase(std::remove_if(mapping_.begin(), mapping_.end(), [](const QPointer<QWidget>& p) { return !p; }),
                   mapping_.end());
    QWindow* handle = w->windowHandle();
    if (!handle || handle->isExposed() || std::find(mapping_.begin(), mapping_.end(), w) != mapping_.end()) return;
    mapping_.emplace_back(w);
}

// Activations that the desktop carries out as it maps a window (Qt's own, for a window asked to
// be active before it was on the screen, and the desktop's for a new window) come after the
// game's later requests: the window the game asked for last, or the modal window in front, is
// activated once more after them.
void Activations::Mapped(QWidget* w) {
    mapping_.erase(std::remove(mapping_.begin(), mapping_.end(), w), mapping_.end());
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) heldBack_ = false;
    QWidget* target = modal ? modal : wanted_.data();
    if (target && target != w && target->isVisible()) target->activateWindow();
}

void Activations::ReleaseHeld() {
    if (!heldBack_ || QApplication::activeModalWidget()) return;
    heldBack_ = false;
    if (wanted_ && wanted_->isVisible()) wanted_->activateWindow();
}

// ---- A dialog's own activation -----------------------------------------------------------------

void Activations::Follow(QWidget* dialog, std::function<void()> activate, std::function<bool()> awaitsReturn) {
    dialogs_.erase(std::remove_if(dialogs_.begin(), dialogs_.end(), [](const auto& d) { return !d->window; }),
                   dialogs_.end());
    auto d = std::make_unique<Dialog>();
    d->window = dialog;
    d->activate = std::move(activate);
    d->awaitsReturn = std::move(awaitsReturn);
    dialogs_.push_back(std::move(d));
}

Activations::Dialog* Activations::Find(const QWidget* window) {
    for (const auto& d : dialogs_)
        if (d->window && d->window == window) return d.get();
    return nullptr;
}

void Activations::Activate(QWidget* dialog) {
    Dialog* d = Find(dialog);
    if (!d || d->active) return;
    d->active = true;
    // A copy: the activation may make windows, which follow here in their turn.
    const std::function<void()> activate = d->activate;
    if (activate) activate();
}

void Activations::DialogShown(QWidget* dialog) { Activate(dialog); }

void Activations::DialogHidden(QWidget* dialog) {
    if (Dialog* d = Find(dialog)) d->active = d->held = false;
}

void Activations::DialogActivationChanged(QWidget* dialog) {
    Dialog* d = Find(dialog);
    if (!d || !dialog->isVisible()) return;
    if (dialog->isActiveWindow()) {
        if (d->held)
            d->active = true;  // the focus a box hands back
        else
            Activate(dialog);
        return;
    }
    d->active = false;
    // A modal window that took the focus without being seen to open over the dialog (it opened
    // while the dialog's own activation was still on its way) holds it as well.
    const QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != dialog && modal->isVisible()) d->held = true;
}

void Activations::BoxOpened(const QWidget* box) {
    for (const auto& d : dialogs_) {
        const QWidget* w = d->window;
        if (w && w != box && w->isVisible() && w->isActiveWindow()) d->held = true;
    }
}

void Activations::Pressed(const QObject* receiver) {
    const QWidget* w = nullptr;
    for (const QObject* o = receiver; o && !w; o = o->parent()) w = qobject_cast<const QWidget*>(o);
    if (w) PressedOn(w->window());
}

void Activations::PressedOn(const QWidget* top) {
    const QWidget* modal = QApplication::activeModalWidget();
    std::vector<QPointer<QWidget>> returned;
    for (const auto& d : dialogs_) {
        if (!d->held || !d->window) continue;
        if (top == d->window) {
            d->held = false;
            if (d->awaitsReturn && d->awaitsReturn()) {
                d->active = false;
                returned.emplace_back(d->window);
            }
        } else if (top != modal) {
            d->held = false;
        }
    }
    for (const QPointer<QWidget>& w : returned)
        if (w) Activate(w);
}

// Another program took the activation. A box still open keeps the dialog it opened over on hold:
// the box has the activation the player comes back to, and hands the dialog the focus as before.
void Activations::LeftTheGame() {
    if (QApplication::activeModalWidget()) return;
    for (const auto& d : dialogs_) d->held = false;
}

bool Activations::eventFilter(QObject* watched, QEvent* e) {
    switch (e->type()) {
        case QEvent::Expose:
            if (mapping_.empty()) break;
            if (auto* window = qobject_cast<QWindow*>(watched); window && window->isExposed()) {
                QWidget* mapped = nullptr;
                for (const QPointer<QWidget>& w : mapping_)
                    if (w && w->windowHandle() == window) mapped = w;
                if (mapped) Mapped(mapped);
            }
            break;
        case QEvent::Show:
            if (watched->isWidgetType() && !e->spontaneous()) {
                const auto* w = static_cast<QWidget*>(watched);
                if (w->isWindow() && w->isModal()) BoxOpened(w);
            }
            break;
        case QEvent::ApplicationStateChange:
            if (static_cast<QApplicationStateChangeEvent*>(e)->applicationState() != Qt::ApplicationActive)
                LeftTheGame();
            break;
        default: break;
    }
    return QObject::eventFilter(watched, e);
}

}  // namespace kv
