#pragma once
// What a desktop does with the focus around a modal box, for window tests.
#include <gtest/gtest.h>

#include <QDialog>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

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
