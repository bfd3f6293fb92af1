// The game raises windows of its own accord: the galaxy chart for a long-range scan, the status
// bars and the info window at every end of a turn, the windows a modal window's end activates.
// Whenever the game waits for a command again, no window of the game stands over a report; a
// window the player brings forward himself may, until his next command. On a screen 800 pixels
// wide the reports share room with most of the game's windows, so each raise would cover one.
//
// The order in which the desktop stacks the windows is kept here as a window manager keeps it: a
// window comes on top as it is shown, raised or activated.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <algorithm>
#include <string>
#include <vector>

#include "engine/turn/Refresh.h"
#include "state/GameState.h"
#include "state/WindowTable.h"
#include "ui/support/PlaySurfaceGame.h"
#include "ui/support/WaitFor.h"

namespace kv {
namespace {

constexpr Form kReports[] = {Form::frmDamageReport, Form::frmGeneralReport, Form::frmZarvoniReport,
                             Form::frmBaseReport};

class Stacking : public QObject {
public:
    // Whether an activation puts the window on top. The offscreen platform activates a window the
    // game asks it to only once the game's action has ended, after the arranger has stacked the
    // windows: where that activation counted, it would put the window on top whatever the
    // arranger did (and a desktop need not raise a window a program activates).
    bool activationRaises = true;

    Stacking() { QCoreApplication::instance()->installEventFilter(this); }
    ~Stacking() override { QCoreApplication::instance()->removeEventFilter(this); }

    // The shown windows above `w` that share room with it, by their object names, but for those
    // `ignored`.
    template <typename Ignored>
    std::string Over(const QWidget* w, Ignored ignored) const {
        std::string over;
        auto it = std::find(order_.begin(), order_.end(), w);
        if (it == order_.end()) return "(never shown)";
        for (++it; it != order_.end(); ++it) {
            const QWidget* above = *it;
            if (above && above->isVisible() && CoveredArea(OuterBox(w), OuterBox(above)) > 0 && !ignored(above))
                over += " " + above->objectName().toStdString();
        }
        return over;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        const QEvent::Type type = e->type();
        if ((type == QEvent::Show || type == QEvent::ZOrderChange ||
             (type == QEvent::WindowActivate && activationRaises)) &&
            watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
            auto* w = static_cast<QWidget*>(watched);
            order_.erase(std::remove(order_.begin(), order_.end(), w), order_.end());
            order_.emplace_back(w);
        }
        return false;
    }

private:
    std::vector<QPointer<QWidget>> order_;
};

struct ReportsAbove : ::testing::Test {
    Stacking stacking;
    ConstantRandom rng{0.5f};
    test::PlaySurfaceGame dg{rng};

    ReportsAbove() { UseDesktopArea({0, 0, 800, 600}); }
    ~ReportsAbove() override { UseDesktopArea({}); }

    // Start-up's windows; with `reports`, a game's reports too.
    void StartUp(bool reports = true) {
        ShowGameWindows(dg.game);
        dg.host.ShowForm(Form::frmCommands);
        if (reports) ShowReportWindows(dg.game);
        dg.host.ArrangeWindows();
    }
    // What stands over each report. Where the desktop has no room for them side by side, a report
    // lower on it stands over the lower part of one higher up.
    std::string OverReports() {
        std::string all;
        for (Form r : kReports) {
            const QWidget* report = dg.Window(r);
            auto lowerReport = [&](const QWidget* above) {
                return std::any_of(std::begin(kReports), std::end(kReports),
                                   [&](Form other) { return dg.Window(other) == above; }) &&
                       OuterBox(above).top > OuterBox(report).top;
            };
            if (const std::string over = stacking.Over(report, lowerReport); !over.empty())
                all += std::string(Name(r)) + " under" + over + "\n";
        }
        return all;
    }
    // A report shares room with `form`: were that raised over it, it would cover the report.
    bool SharesRoomWithAReport(Form form) {
        return std::any_of(std::begin(kReports), std::end(kReports),
                           [&](Form r) { return CoveredArea(OuterBox(dg.Window(r)), OuterBox(dg.Window(form))) > 0; });
    }
};

// A long-range scan brings the galaxy chart forward, and an end of a turn the status bars and the
// info window: once the command has ended, the reports stand above them again.
TEST_F(ReportsAbove, NoWindowStandsOverAReportOnceACommandHasEnded) {
    StartUp();
    ASSERT_TRUE(test::WaitFor([&] { return OverReports().empty(); })) << OverReports();
    for (Form f : {Form::frmGalaxy, Form::frmBars, Form::frmInfo})
        ASSERT_TRUE(SharesRoomWithAReport(f)) << Name(f) << " would cover no report: the test shows nothing";

    dg.Click(Form::frmCommands, "cmdLRS");
    EXPECT_EQ(OverReports(), "") << "after the long-range scan";
    dg.host.Run(Form::frmCommands, [&] { RefreshAll(dg.game); });
    EXPECT_EQ(OverReports(), "") << "after the end of a turn";
}

// The reports come up while a modal window is up (a notice at a new game's start): they are not
// raised over it, and once it is gone and the game waits for a command, they stand above the
// windows the game raised meanwhile. So too when no action of the game is under way as it closes
// (the end of start-up, which runs before the windows' own event loop).
TEST_F(ReportsAbove, ReportsShownUnderAModalWindowComeAboveOnceItIsGone) {
    StartUp(false);
    auto showReportsUnderTheBox = [&](QDialog& box) {
        ShowReportWindows(dg.game);
        dg.host.ArrangeWindows();
        // The offscreen platform activates each window it shows once its events are handled, as
        // no desktop does a window shown without activation: its activations are handled now,
        // before the game raises its windows over the reports. Handled only as the modal window
        // ends, they would put the reports on top by themselves, whether or not the game does.
        QCoreApplication::processEvents();
        dg.host.BringToFront(Form::frmBars);
        dg.host.BringToFront(Form::frmInfo);
        EXPECT_NE(OverReports(), "") << "raised over the modal window";
        box.accept();
    };
    dg.script.modal[Form::frmSRSInfo] = showReportsUnderTheBox;
    dg.host.Run(Form::frmCommands, [&] { dg.host.RunModal(Form::frmSRSInfo); });
    EXPECT_EQ(OverReports(), "") << "once the action has ended";

    for (Form r : kReports) dg.host.HideForm(r);
    QDialog box;
    QTimer::singleShot(0, &box, [&] { showReportsUnderTheBox(box); });
    box.exec();
    EXPECT_TRUE(test::WaitFor([&] { return OverReports().empty(); })) << OverReports();
}

// The player brings the galaxy chart forward with a click: it stays over the reports until his
// next command, after which they stand above it again.
TEST_F(ReportsAbove, AWindowThePlayerBringsForwardCoversAReportUntilHisNextCommand) {
    StartUp();
    ASSERT_TRUE(test::WaitFor([&] { return OverReports().empty(); })) << OverReports();
    QWidget* chart = dg.Window(Form::frmGalaxy);
    chart->raise();
    chart->activateWindow();
    QCoreApplication::processEvents();
    EXPECT_NE(OverReports().find("frmGalaxy"), std::string::npos) << OverReports();

    dg.Click(Form::frmCommands, "cmdSRS");
    dg.Click(Form::frmCommands, "cmdSRS");
    EXPECT_EQ(OverReports(), "") << "after his next command";
}

// While the player picks targets on the scan, the scan stands above every report, one he had
// dragged over it too, and above what the game raises meanwhile: every sector takes its click.
// Once the pick has ended, the reports come back above it. A pick begins with a fire plan's Add
// (the game gives the scan the keys) or with the target calculator (which keeps them).
TEST_F(ReportsAbove, TheScanStandsAboveTheReportsWhileThePlayerPicksOnIt) {
    stacking.activationRaises = false;
    struct Case {
        const char* pick;
        // The window the player works in beside the scan, which stands in front of it.
        Form worksIn;
        std::function<void()> begin, end, close;
    };
    const Case cases[] = {
        {"the phaser plan's Add", Form::frmSRS,
         [&] {
             // He has dragged the plan over the scan too, and works in it.
             dg.Keys(Form::frmCommands, "cmdGame", "4");
             QWidget* plan = dg.Window(Form::frmPHA);
             test::DesktopGame::PlayerMoves(plan, FramePlace(dg.Window(Form::frmSRS)) + QPoint(40, 40));
             ASSERT_TRUE(test::WaitFor([&] { return plan->isActiveWindow(); }));
             dg.Click(Form::frmPHA, "cmdAdd");
         },
         [&] {
             // The player comes back to the plan, which ends the pick and raises nothing.
             QWidget* plan = dg.Window(Form::frmPHA);
             plan->raise();
             plan->activateWindow();
             ASSERT_TRUE(test::WaitFor([&] { return dg.st.SectorPickMode == kNoPick; }));
         },
         [&] { dg.Click(Form::frmPHA, "cmdCancel"); }},
        {"the target calculator", Form::frmTargetCalculator,
         [&] {
             dg.host.Run(Form::frmCommands, [&] { dg.host.ShowForm(Form::frmTargetCalculator); });
             ASSERT_TRUE(test::WaitFor([&] { return dg.st.SectorPickMode != kNoPick; }));
         },
         [&] { dg.Click(Form::frmTargetCalculator, "cmdCancel"); }, [] {}},
    };
    StartUp();
    ASSERT_TRUE(test::WaitFor([&] { return OverReports().empty(); })) << OverReports();
    QWidget* scan = dg.Window(Form::frmSRS);
    QWidget* report = dg.Window(Form::frmBaseReport);
    test::DesktopGame::PlayerMoves(report, FramePlace(scan) + QPoint(20, 20));
    ASSERT_GT(CoveredArea(OuterBox(report), OuterBox(scan)), 0);
    auto reportOverScan = [&] {
        return stacking.Over(scan, [](const QWidget*) { return false; }).find("frmBaseReport") != std::string::npos;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pick);
        // After a command of his, the report he dragged over the scan stands above it.
        dg.Click(Form::frmCommands, "cmdLRS");
        ASSERT_TRUE(scan->isVisible());
        ASSERT_TRUE(reportOverScan()) << "the report is not over the scan: the test shows nothing";

        c.begin();
        ASSERT_NE(dg.st.SectorPickMode, kNoPick);
        EXPECT_EQ(stacking.Over(scan, [&](const QWidget* w) { return w == dg.Window(c.worksIn); }), "")
            << "as the pick begins";
        dg.host.Run(Form::frmCommands, [&] {
            for (Form f : {Form::frmBars, Form::frmInfo, Form::frmGalaxy}) dg.host.BringToFront(f);
        });
        EXPECT_EQ(stacking.Over(scan, [&](const QWidget* w) { return w == dg.Window(c.worksIn); }), "")
            << "once the game raised its windows meanwhile";

        c.end();
        ASSERT_EQ(dg.st.SectorPickMode, kNoPick);
        EXPECT_TRUE(test::WaitFor(reportOverScan)) << "the report is not back above the scan once the pick has ended";
        c.close();
    }
}

}  // namespace
}  // namespace kv
