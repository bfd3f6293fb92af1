/*
 * Pointer moves over a report become a key state and run through the host as ReturnToMainWindows,
 * and the close box hides the report instead of closing it.
 */
#include "ui/dialogs/ReportWindow.h"

#include <QMouseEvent>

#include "state/WindowTable.h"
#include "ui/host/FocusRefusal.h"
#include "ui/host/QtHost.h"
#include "ui/host/WindowBits.h"
#include "ui/host/WindowKeys.h"

namespace kv {

ReportWindow::ReportWindow(Game& g, QtHost& host, Form form, QWidget* parent, bool takesKeys)
    : QWidget(parent, takesKeys ? Qt::Window : Qt::Window | Qt::WindowDoesNotAcceptFocus), g_(g), host_(host),
      form_(form) {
    // Return and Escape get no step here; the close box runs Form_QueryUnload, which hides the
    // report.
    SettleKeys(this, {nullptr, {}, [this] { Form_QueryUnload(); }});
    if (!takesKeys) RefuseFocus(this);
}

void ReportWindow::Form_MouseMove(int shift) {
    // Runs as an action of the report's own form through the host, like the game's other handlers.
    host_.Run(form_, [this, shift] { ReturnToMainWindows(g_, shift); });
}

void ReportWindow::Form_QueryUnload() { hide(); }

void ReportWindow::mouseMoveEvent(QMouseEvent* e) {
    // A report only gets these moves while no button is held if it has turned mouse tracking on,
    // as the reports do.
    Form_MouseMove(ShiftOf(e->modifiers()));
    QWidget::mouseMoveEvent(e);
}

}  // namespace kv
