#include <gtest/gtest.h>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QPushButton>
#include <QResizeEvent>
#include <QTimer>
#include <QWindow>
#include <stdexcept>

#include "ui/support/DesktopGame.h"
#include "ui/support/WaitFor.h"
#include "ui/text/frmQuiet.h"

namespace kv {
namespace {

// A window standing in for one that is not built yet: a button, "cmdGo", whose handler goes
// through the busy guard and counts its runs, and a text box, "txtEntry".
struct StandIn : QDialog {
    StandIn(test::DesktopGame& dg, Form form) {
        setObjectName(Name(form));
        button = new QPushButton(QStringLiteral("Go"), this);
        button->setObjectName("cmdGo");
        entry = new QLineEdit(this);
        entry->setObjectName("txtEntry");
        entry->move(0, 30);
        connect(button, &QPushButton::clicked, this, dg.host.Handler(form, [this] {
            ++runs;
            if (onClick) onClick();
        }));
        dg.host.RegisterForm(form, this);
        resize(120, 60);
        show();
    }
    QPushButton* button;
    QLineEdit* entry;
    int runs = 0;
    std::function<void()> onClick;
};

// A click that waits in the event queue, as the player's does while the engine is busy.
void PostClick(QWidget* w) {
    const QPointF at = QRectF(w->rect()).center();
    const QPointF global = w->mapToGlobal(at);
    QCoreApplication::postEvent(
        w, new QMouseEvent(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(
        w, new QMouseEvent(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" ")));
    QCoreApplication::postEvent(w,
                                new QKeyEvent(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" ")));
}

void PostKey(QWidget* w, const QString& text) {
    QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyPress, 0, Qt::NoModifier, text));
    QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyRelease, 0, Qt::NoModifier, text));
}

// Until the events posted so far have run, as the program's event loop runs them between
// actions.
bool PostedEventsRun() {
    bool ran = false;
    QObject marker;
    QTimer::singleShot(0, &marker, [&ran] { ran = true; });  // posted after them
    return test::WaitFor([&ran] { return ran; });
}

// Until `timer` has ticked `ticks` times more: the event loop has run for a while.
bool TicksPass(QTimer& timer, int ticks) {
    int ticked = 0;
    const auto counting = QObject::connect(&timer, &QTimer::timeout, [&ticked] { ++ticked; });
    const bool passed = test::WaitFor([&] { return ticked >= ticks; });
    QObject::disconnect(counting);
    return passed;
}

TEST(BusyGuard, AClickQueuedDuringAPauseIsDroppedNotCarriedOutAfterwards) {
    ConstantRandom rng(0.5f);
    test::DesktopGame dg(rng);
    dg.st.SpeedFactor = 1.0f;
    StandIn nav(dg, Form::frmNAV);
    bool busyMeanwhile = false;
    EXPECT_TRUE(dg.host.Run(Form::frmCommands, [&] {
        PostClick(nav.button);
        PostKey(nav.entry, "x");
        Pause(dg.game, 0.1);
        busyMeanwhile = dg.game.Busy();
    }));
    EXPECT_TRUE(busyMeanwhile);
    EXPECT_EQ(nav.runs, 0);
    ASSERT_TRUE(PostedEventsRun());
    EXPECT_EQ(nav.runs, 0);
    EXPECT_EQ(nav.entry->text(), "");
    EXPECT_FALSE(dg.game.Busy());

    // The same click, key press and typing with nothing under way are carried out.
    PostClick(nav.button);
    PostKey(nav.entry, "x");
    EXPECT_TRUE(test::WaitFor([&] { return nav.runs == 2 && nav.entry->text() == "x"; }));
    EXPECT_EQ(nav.runs, 2);
    EXPECT_EQ(nav.entry->text(), "x");
    // A handler called while another runs does nothing either.
    EXPECT_TRUE(dg.host.Run(Form::frmCommands, [&] { EXPECT_FALSE(dg.host.Run(Form::frmNAV, [] { FAIL(); })); }));
}

TEST(BusyGuard, ATimerTickDuringAnActionDoesNothingWhileACosmeticOnePaints) {
    ConstantRandom rng(0.5f);
    test::DesktopGame dg(rng);
    dg.st.SpeedFactor = 1.0f;
    StandIn com(dg, Form::frmCOM);
    int engineTicks = 0, blinks = 0;
    dg.host.AddTimer(Timer::frmCOM_tmrTC, &com, 5, [&] { ++engineTicks; });
    QTimer* blink = dg.host.AddTimer(
        Timer::frmGalaxy_tmrBlink, &com, 5, [&] { ++blinks; }, Tick::Cosmetic);
    dg.game.SetTimer(Timer::frmCOM_tmrTC, true);
    dg.game.SetTimer(Timer::frmGalaxy_tmrBlink, true);
    dg.host.Run(Form::frmNAV, [&] { Pause(dg.game, 0.1); });
    EXPECT_EQ(engineTicks, 0);
    EXPECT_GT(blinks, 0);
    EXPECT_TRUE(test::WaitFor([&] { return engineTicks > 0; }));  // between actions the timer runs its engine code
    dg.game.SetTimer(Timer::frmCOM_tmrTC, false);
    const int ticks = engineTicks;
    ASSERT_TRUE(TicksPass(*blink, 5));
    EXPECT_EQ(engineTicks, ticks);
}

TEST(BusyGuard, AModalWindowOpenedByAnActionTakesItsClicksAsANestedAction) {
    ConstantRandom rng(0.5f);
    test::DesktopGame dg(rng);
    dg.st.SpeedFactor = 1.0f;
    StandIn nav(dg, Form::frmNAV);
    StandIn pro(dg, Form::frmPRO);
    // The modal window's own handler pauses: a second click on it meanwhile is dropped.
    pro.onClick = [&] {
        PostClick(pro.button);
        Pause(dg.game, 0.05);
        pro.done(kOK);
    };
    int timerTicks = 0;
    QTimer* tc = dg.host.AddTimer(Timer::frmCOM_tmrTC, &nav, 1, [&] { ++timerTicks; });
    dg.game.SetTimer(Timer::frmCOM_tmrTC, true);
    dg.script.modal[Form::frmPRO] = [&](QDialog&) {
        dg.Click(Form::frmNAV, "cmdGo");  // the game window below it takes nothing
        ASSERT_TRUE(TicksPass(*tc, 10));  // nor do the ticks of other windows' timers run
        dg.Click(Form::frmPRO, "cmdGo");
    };
    int result = 0;
    dg.host.Run(Form::frmCommands, [&] { result = dg.host.RunModal(Form::frmPRO); });
    EXPECT_EQ(result, kOK);
    EXPECT_EQ(pro.runs, 1);
    EXPECT_EQ(nav.runs, 0);
    EXPECT_EQ(timerTicks, 0);
    EXPECT_EQ(dg.script.modals, std::vector<std::string>{"frmPRO"});
    EXPECT_FALSE(dg.game.Busy());
}

TEST(BusyGuard, TheGamesOwnMessageWindowTakesItsAnswerDuringAnAction) {
    ConstantRandom rng(0.5f);
    test::DesktopGame dg(rng);
    StandIn nav(dg, Form::frmNAV);
    auto* quiet = dg.Window<frmQuiet>(Form::frmQuiet);
    ASSERT_NE(quiet, nullptr);
    dg.host.SetScript(nullptr);  // the real window this time
    QTimer::singleShot(0, quiet, [&] {
        test::DesktopGame::ClickAt(nav.button, nav.button->rect().center());
        test::DesktopGame::ClickAt(quiet->Button(kNo), quiet->Button(kNo)->rect().center());
    });
    QTimer::singleShot(2000, quiet, [quiet] { quiet->done(0); });  // a failing test cannot hang
    int answer = 0;
    dg.host.Run(Form::frmCommands, [&] { answer = dg.host.AskQuestion("Go on?", kYesNo | kQuestion, true); });
    dg.host.SetScript(&dg.script);
    EXPECT_EQ(answer, kNo);
    EXPECT_EQ(nav.runs, 0);
}

TEST(RunModal, AWindowNotBuiltOrNotADialogIsAFaultThatTheGuardReports) {
    ConstantRandom rng(0.5f);
    test::DesktopGame dg(rng);
    QWidget plain;
    dg.host.RegisterForm(Form::frmDES, &plain);
    EXPECT_THROW(dg.host.RunModal(Form::frmDES), std::logic_error);

    // A handler that reaches it: the player is told, the action ends, the program goes on.
    dg.script.errorAnswers = {kIgnore};
    EXPECT_TRUE(dg.host.Run(Form::frmCommands, [&] { dg.host.RunModal(Form::frmDES); }));
    ASSERT_EQ(dg.script.errors.size(), 1u);
    EXPECT_NE(dg.script.errors[0].find("frmCommands"), std::string::npos);
    EXPECT_FALSE(dg.game.Busy());
    EXPECT_TRUE(dg.game.CanStartAction());

    // A window that is not built at all.
    for (int f = 1; f <= static_cast<int>(Form::frmLanguage); ++f) {
        if (dg.host.FormWindow(static_cast<Form>(f))) continue;
        EXPECT_THROW(dg.host.RunModal(static_cast<Form>(f)), std::logic_error) << Name(static_cast<Form>(f));
        break;
    }
}

TEST(QtHost, RefreshesADisplayOnlyWhileItsWindowLives) {
    ConstantRandom rng(0.5f);
    test::DesktopGame dg(rng);
    int shown = 0;
    {
        QWidget owner;
        dg.host.OnView(View::Bars, &owner, [&] { ++shown; });
        EXPECT_TRUE(dg.host.HasView(View::Bars));
        dg.host.Refresh(View::Bars);
        EXPECT_EQ(shown, 1);
    }
    EXPECT_FALSE(dg.host.HasView(View::Bars));
    dg.host.Refresh(View::Bars);
    EXPECT_EQ(shown, 1);
}

// The window manager of a test: it holds back the moves and resizes that the platform makes of a
// window, as a desktop that restores a window in its own time, and lets them through at the next
// pass of the events after it first held one.
class LateDesktop : public QObject {
public:
    explicit LateDesktop(QWindow* window) : window_(window) { window->installEventFilter(this); }
    bool held = false, letThrough = false;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (letThrough || (e->type() != QEvent::Resize && e->type() != QEvent::Move))
            return QObject::eventFilter(watched, e);
        if (!held) QTimer::singleShot(0, this, [this] { LetThrough(); });
        return held = true;
    }

private:
    void LetThrough() {
        letThrough = true;
        QResizeEvent resized(window_->size(), window_->size());
        QCoreApplication::sendEvent(window_, &resized);
        QMoveEvent moved(window_->position(), window_->position());
        QCoreApplication::sendEvent(window_, &moved);
    }
    QWindow* window_;
};

// A maximised window taken back to its normal state waits for the desktop to restore it before
// it is given its normal place: asleep in an event loop that the window's own restore ends, not
// spinning through the events thousands of times, nor going on to wait out the second it waits at
// most once the desktop has restored the window.
TEST(QtHost, NormalizeFormSleepsUntilTheDesktopHasRestoredTheWindow) {
    ConstantRandom rng(0.5f);
    test::DesktopGame dg(rng, {}, false);
    QWidget log;
    dg.host.RegisterForm(Form::frmOutput, &log);
    log.setGeometry(100, 120, 300, 200);
    log.show();
    ASSERT_TRUE(test::WaitFor([&] { return log.windowHandle() && log.windowHandle()->isExposed(); }));
    const QRect normal = log.geometry();
    log.showMaximized();
    ASSERT_TRUE(test::WaitFor([&] { return log.isMaximized() && log.geometry() != normal; }));

    LateDesktop desktop(log.windowHandle());
    int passes = 0, waitsAfterRestore = 0;
    QAbstractEventDispatcher* events = QAbstractEventDispatcher::instance();
    const auto counting = QObject::connect(events, &QAbstractEventDispatcher::awake, [&] { ++passes; });
    const auto waiting = QObject::connect(events, &QAbstractEventDispatcher::aboutToBlock,
                                          [&] { waitsAfterRestore += desktop.letThrough; });
    dg.host.NormalizeForm(Form::frmOutput);
    QObject::disconnect(counting);
    QObject::disconnect(waiting);

    EXPECT_TRUE(desktop.held);
    EXPECT_TRUE(desktop.letThrough) << "the wait ended before the desktop had restored the window";
    EXPECT_EQ(waitsAfterRestore, 0) << "the wait went on after the desktop had restored the window";
    EXPECT_LT(passes, 50) << "the wait spun through the events";
    EXPECT_FALSE(log.isMaximized());
    EXPECT_EQ(log.geometry(), normal);
}

}  // namespace
}  // namespace kv
