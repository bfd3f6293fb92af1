#include "ui/dialogs/CommandDialog.h"

#include <QEvent>
#include <QMouseEvent>

#include "state/Game.h"
#include "state/WindowTable.h"
#include "ui/host/QtHost.h"
#include "ui/host/WindowKeys.h"
#include "ui/host/WindowPlaces.h"

namespace kv {

CommandDialog::CommandDialog(Game& game, QtHost& h, Form form, const char* captionKey)
    : g(game), host(h), form_(form) {
    setObjectName(Name(form));
    if (captionKey) setWindowTitle(T(captionKey));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    host.WindowActivations().Follow(
        this, [this] { RunNow([this] { Form_Activate(); }); }, [this] { return AwaitsReturn(); });
}

QString CommandDialog::T(const std::string& key) const { return QString::fromStdString(g.Text(key)); }

std::function<void()> CommandDialog::Handler(std::function<void()> handler) {
    return host.Handler(form_, std::move(handler));
}

void CommandDialog::RunNow(const std::function<void()>& code) {
    if (g.Busy())
        code();
    else
        host.Run(form_, code);
}

void CommandDialog::Centre() { CentreOnDesktop(this); }

void CommandDialog::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Opened afresh, the dialog starts the player's keys on its first control, wherever they
    // were left the time before; its activation may then put them where its own steps say.
    if (!e->spontaneous()) FocusForKeys(FirstTabStop(this));
    host.WindowActivations().DialogShown(this);
}

void CommandDialog::hideEvent(QHideEvent* e) {
    host.WindowActivations().DialogHidden(this);
    QDialog::hideEvent(e);
}

void CommandDialog::changeEvent(QEvent* e) {
    QDialog::changeEvent(e);
    if (e->type() == QEvent::ActivationChange) host.WindowActivations().DialogActivationChanged(this);
}

void CommandDialog::mouseMoveEvent(QMouseEvent* e) {
    QDialog::mouseMoveEvent(e);
    if (!hasMouseTracking()) return;
    // The key state as the game counts it: 2 is Ctrl alone.
    const int shift = e->modifiers() == Qt::ControlModifier ? 2 : 0;
    host.Run(form_, [this, shift] { Form_MouseMove(shift); });
}

void CommandDialog::Form_MouseMove(int shift) { ReturnToMainWindows(g, shift); }

}  // namespace kv
