#pragma once
// A click as the player makes it: the left button pressed on a control and released over it.
// A window that takes its controls' mouse buttons itself (in an event filter, or a control's own
// handlers) hands each press, double-click and release to one tracker, which follows the
// control the button went down on.
#include <QEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

namespace kv {

class ClickTracker {
public:
    // Follows a mouse button event of `control`; true for the release that ends a click. A
    // double-click is a click and then a double-click, which the controls take no action on: its
    // second press starts no click.
    bool Clicked(QWidget* control, const QEvent* event) {
        const auto* e = static_cast<const QMouseEvent*>(event);
        switch (event->type()) {
            case QEvent::MouseButtonPress:
                if (e->button() == Qt::LeftButton) pressedOn_ = control;
                return false;
            case QEvent::MouseButtonDblClick:
                pressedOn_ = nullptr;
                return false;
            case QEvent::MouseButtonRelease: {
                if (e->button() != Qt::LeftButton) return false;
                const bool click = pressedOn_ == control && control->rect().contains(e->position().toPoint());
                pressedOn_ = nullptr;
                return click;
            }
            default: return false;
        }
    }

private:
    QPointer<QWidget> pressedOn_;  // the control the left button went down on
};

}  // namespace kv
