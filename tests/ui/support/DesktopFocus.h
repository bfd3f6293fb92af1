#pragma once
// What a desktop does with the focus around a modal box, for window tests.
#include <gtest/gtest.h>

#include <QApplication>
#include <QApplicationStateChangeEvent>
#include <QDialog>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "ui/support/WaitFor.h"

namespace kv::test {

// A modal box as a desktop shows one over a dialog: it takes the focus and, as it closes, the
// desktop hands the focus back to the dialog. `early`: the box closes before the news that it
// took the focus has come, and that news (the dialog's deactivation) comes after the box has
// gone, as it does on a loaded machine.
inline void Box(QWidget* dialog, bool early) {
    QDialog box;
    box.setModal(true);
    if (early) {
        box.show();
        box.hide();
        EXPECT_TRUE(WaitFor([&] { return box.isActiveWindow(); })) << "the news of the box's focus";
    } else {
        QTimer::singleShot(0, &box, [&] {
            EXPECT_TRUE(WaitFor([&] { return box.isActiveWindow(); }));
            box.accept();
        });
        box.exec();
    }
    dialog->activateWindow();
}

// Another program on the desktop, whose window takes the activation from the game's while the
// player is away. As a desktop does, it tells the game that it lost the activation before its
// window loses it, and that it has it again before the window the player comes back to gets it.
// The other program's window is a bare window, none of the game's widgets.
class OtherProgram {
public:
    OtherProgram() { window_.resize(60, 40); }
    // The player leaves the game for the other program.
    void TakeTheActivation() {
        QApplicationStateChangeEvent left(Qt::ApplicationInactive);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &left);
        window_.show();
        window_.requestActivate();
        EXPECT_TRUE(WaitFor([] { return QApplication::activeWindow() == nullptr; })) << "the game's window kept it";
    }
    // The player comes back to the game's window `w`.
    void GiveItBackTo(QWidget* w) {
        QApplicationStateChangeEvent back(Qt::ApplicationActive);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &back);
        w->activateWindow();
        EXPECT_TRUE(WaitFor([w] { return w->isActiveWindow(); })) << "the way back to the game";
    }

private:
    QWindow window_;
};

// Counts the times a window became the active one.
class ActivationCount : public QObject {
public:
    explicit ActivationCount(QWidget* w) { w->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::WindowActivate) ++count;
        return false;
    }
};

}  // namespace kv::test
