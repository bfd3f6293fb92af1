// A window the desktop minimises stays within the player's reach through the real host: the
// windows the game waits at (a modal window, the command bar) come back at once; another game
// window comes back with the player's next click on a game window, or as the game shows it; a
// click below a modal window brings the modal one to the player. The stand-in for the whole game
// on the task bar never grows over the desktop, and hands the keys to the command bar.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>
#include <string>

#include "screens/MessageBoxes.h"
#include "ui/support/DesktopFocus.h"
#include "ui/support/PlaySurfaceGame.h"
#include "ui/support/WaitFor.h"

namespace kv {
namespace {

void SetState(QWidget* w, Qt::WindowStates state) {
    w->setWindowState((w->windowState() & ~Qt::WindowMinimized) | state);
}

bool BackAndActive(const QWidget* w) { return !w->isMinimized() && w->isActiveWindow(); }

struct InSight : ::testing::Test {
    ConstantRandom rng{0.5f};
    test::PlaySurfaceGame dg{rng};

    QWidget* Shown(Form form) {
        dg.host.ShowForm(form);
        QWidget* w = dg.Window(form);
        EXPECT_TRUE(test::WaitFor([w] { return w->isActiveWindow(); })) << Name(form);
        return w;
    }
};

// A modal window the desktop minimises comes back at once, active: the other game windows refuse
// the player while it is open. The command bar, where the game waits for a command, does too.
TEST_F(InSight, TheWindowsTheGameWaitsAtNeverStayMinimised) {
    struct Case {
        const char* name;
        std::function<void(InSight&, const std::function<void(QWidget&)>&)> open;  // runs `act` on the window
    };
    const auto runModal = [](Form form) {
        return [form](InSight& t, const std::function<void(QWidget&)>& act) {
            t.dg.script.modal[form] = [&act](QDialog& d) {
                act(d);
                d.reject();
            };
            t.dg.host.RunModal(form);
        };
    };
    const auto ask = [](bool own) {
        return [own](InSight& t, const std::function<void(QWidget&)>& act) {
            t.dg.host.SetScript(nullptr);
            QTimer::singleShot(0, [&act] {
                QWidget* box = QApplication::activeModalWidget();
                if (!box) return ADD_FAILURE() << "no box open";
                act(*box);
                box->close();
            });
            t.dg.host.AskQuestion("Go on?", kYesNoCancel, own);
            t.dg.host.SetScript(&t.dg.script);
        };
    };
    const Case cases[] = {
        {"the shield dialog", runModal(Form::frmSHE)},
        {"the main menu", runModal(Form::frmMenu)},
        {"the game's own message window", ask(true)},
        {"the desktop's box", ask(false)},
        {"the command bar",
         [](InSight& t, const std::function<void(QWidget&)>& act) { act(*t.Shown(Form::frmCommands)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool tried = false;
        c.open(*this, [&](QWidget& w) {
            tried = true;
            ASSERT_TRUE(test::WaitFor([&] { return w.isActiveWindow(); }));
            SetState(&w, Qt::WindowMinimized);
            EXPECT_TRUE(test::WaitFor([&] { return BackAndActive(&w); }));
        });
        EXPECT_TRUE(tried);
    }
}

// With a modal window open, a click on a game window below it, refused, brings the modal window
// to the player: in front, active, and out of the minimised state the desktop may have put it in.
TEST_F(InSight, AClickBelowAModalWindowBringsItToThePlayer) {
    QWidget* log = Shown(Form::frmOutput);
    test::OtherProgram other;
    bool tried = false;
    dg.script.modal[Form::frmSHE] = [&](QDialog& d) {
        tried = true;
        ASSERT_TRUE(test::WaitFor([&] { return d.isActiveWindow(); }));
        other.TakeTheActivation();
        dg.ClickAt(log->findChild<QWidget*>("lstOutput"), QPoint(10, 10));
        EXPECT_TRUE(test::WaitFor([&] { return d.isActiveWindow(); }));
        d.reject();
    };
    dg.host.RunModal(Form::frmSHE);
    EXPECT_TRUE(tried);
}

// Another game window the desktop minimises stays so until the player clicks a game window, or
// the game shows it (the scan's command, pressed twice, hides it and shows it again).
TEST_F(InSight, AnotherWindowComesBackWithTheNextClickOrShowing) {
    QWidget* log = Shown(Form::frmOutput);
    QWidget* scan = Shown(Form::frmSRS);
    QWidget* bar = Shown(Form::frmCommands);
    SetState(log, Qt::WindowMinimized);
    ASSERT_TRUE(test::WaitFor([&] { return bar->isActiveWindow(); }));
    EXPECT_TRUE(log->isMinimized());
    dg.ClickAt(scan, QPoint(1, 1));
    EXPECT_TRUE(test::WaitFor([&] { return !log->isMinimized(); }));

    SetState(scan, Qt::WindowMinimized);
    dg.Keys(Form::frmCommands, "cmdGame", "22");
    EXPECT_TRUE(scan->isVisible());
    EXPECT_FALSE(scan->isMinimized());
}

// The stand-in is a strip above the screen: a maximise or full screen the desktop carries out
// anyway is taken back, and it offers none (its size is fixed). Reached by the player, it hands
// the keys to the command bar.
TEST_F(InSight, TheStandInNeverCoversTheDesktopAndHandsOnTheKeys) {
    QWidget* bar = Shown(Form::frmCommands);
    QWidget* standIn = dg.Window(Form::frmMinimize);
    dg.host.ShowForm(Form::frmMinimize);
    ASSERT_TRUE(test::WaitFor([&] { return bar->isActiveWindow(); }));
    const QSize strip = standIn->size();
    EXPECT_EQ(standIn->minimumSize(), standIn->maximumSize());
    for (const Qt::WindowState large : {Qt::WindowMaximized, Qt::WindowFullScreen}) {
        SetState(standIn, large);
        EXPECT_TRUE(test::WaitFor([&] { return standIn->windowState() == Qt::WindowNoState; })) << large;
        EXPECT_EQ(standIn->size(), strip);
    }
    standIn->activateWindow();
    EXPECT_TRUE(test::WaitFor([&] { return bar->isActiveWindow(); }));
    EXPECT_EQ(QApplication::focusWidget(), bar->findChild<QWidget*>("cmdScapeGoat"));
}

}  // namespace
}  // namespace kv
