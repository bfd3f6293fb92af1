/*
 * Keeps the game's top-level windows reachable after the desktop minimises them, by watching every
 * window-state change and activation in the application through one event filter. eventFilter
 * hands state changes to StateChanged, which either schedules an immediate restore (modal windows,
 * the command bar) or records other game windows in minimised_. Clicked, called by the host on a
 * mouse press, restores the active modal window or every recorded window. BringBack does the
 * unminimising, raising and activating for both paths.
 */
#include "ui/host/WindowsInSight.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <algorithm>
#include <utility>

namespace kv {

WindowsInSight::WindowsInSight(Host host) : host_(std::move(host)) {
    // The filter is installed only when an application object already exists; without one this
    // object sees no events at all.
    if (QCoreApplication::instance()) QCoreApplication::instance()->installEventFilter(this);
}

WindowsInSight::~WindowsInSight() {
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
}

bool WindowsInSight::eventFilter(QObject* watched, QEvent* e) {
    const QEvent::Type type = e->type();
    // Returning false here and below lets every event go on to its window, so the watch never
    // swallows anything.
    if ((type != QEvent::WindowStateChange && type != QEvent::ActivationChange) || !watched->isWidgetType())
        return false;
    auto* w = static_cast<QWidget*>(watched);
    if (!w->isWindow()) return false;
    if (type == QEvent::WindowStateChange) {
        StateChanged(w);
    } else if (w == host_.standIn() && w->isActiveWindow() && !w->isMinimized()) {
        // Once the activation has come through: the player may have moved on meanwhile.
        const QPointer<QWidget> standIn = w;
        QTimer::singleShot(0, this, [this, standIn] {
            if (standIn && standIn->isActiveWindow()) host_.focusCommandBar();
        });
    }
    return false;
}

void WindowsInSight::StateChanged(QWidget* w) {
    // Each state change first drops entries whose window was deleted or is no longer minimised, so
    // the list holds only windows still waiting.
    minimised_.erase(std::remove_if(minimised_.begin(), minimised_.end(),
                                    [](const QPointer<QWidget>& p) { return !p || !p->isMinimized(); }),
                     minimised_.end());
    if (!w->isMinimized() || w == host_.standIn() || (w->windowFlags() & Qt::FramelessWindowHint)) return;
    if (w->isModal() || w == host_.commandBar()) {
        // After the desktop's own handling of its minimise has run its course.
        const QPointer<QWidget> window = w;
        QTimer::singleShot(0, this, [this, window] {
            if (window && window->isVisible() && window->isMinimized()) BringBack(window, true);
        });
        return;
    }
    if (host_.isGameWindow(w) && std::find(minimised_.begin(), minimised_.end(), w) == minimised_.end())
        minimised_.emplace_back(w);
}

void WindowsInSight::Clicked(QWidget* window, bool refused) {
    if (refused) {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal != window && modal->isVisible()) BringBack(modal, true);
        return;
    }
    if (!window || !host_.isGameWindow(window)) return;
    // The list is emptied before restoring, since each restore raises a state change that prunes
    // minimised_ again while this loop runs on its copy.
    const std::vector<QPointer<QWidget>> back = std::exchange(minimised_, {});
    for (const QPointer<QWidget>& w : back)
        if (w && w->isVisible() && w->isMinimized()) BringBack(w, false);
}

void WindowsInSight::BringBack(QWidget* w, bool activate) {
    // Only the minimised bit is cleared, so a maximised or full-screen state survives the restore.
    if (w->isMinimized()) w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
    w->raise();
    if (!activate) return;
    if (w == host_.commandBar())
        host_.focusCommandBar();
    else
        w->activateWindow();
}

}  // namespace kv
