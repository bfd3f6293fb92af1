/*
 * Exercises the galaxy chart window through a desktop game. The ChartWindow fixture fixes the
 * galaxy codes, the ship's quadrant and the scan range, and each test drives the chart through
 * engine calls, clicks, mouse moves or timer ticks. Assertions check both the game state and the
 * widgets drawn from it. Labels are addressed by a zero-based row-major index: quadrant (r, c) is
 * label (r - 1) * 8 + c - 1.
 */
#include <gtest/gtest.h>

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QTabBar>

#include "engine/computer/Displays.h"
#include "engine/tactical/LongRangeScan.h"
#include "engine/turn/Refresh.h"
#include "screens/dialogs/GalaxyChart.h"
#include "state/Numeric.h"
#include "ui/dialogs/frmGalaxy.h"
#include "ui/dialogs/frmTargetCalculator.h"
#include "ui/host/QtColours.h"
#include "ui/support/DesktopGame.h"

namespace kv {
namespace {

// Builds a chart label's object name from its zero-based index; quadrant (4, 4) is label 27.
QString Quad(int index) { return QStringLiteral("lblQuad(%1)").arg(index); }

// A galaxy whose every quadrant has its own code, the ship in quadrant (4, 4), no hostile
// starbase and no friendly one.
struct ChartWindow : ::testing::Test {
    ConstantRandom rng{0.5f};
    test::DesktopGame dg{rng};
    GameState& s = dg.st;
    void SetUp() override {
        for (int r = 1; r <= 8; ++r)
            for (int c = 1; c <= 8; ++c) {
                // Worked codes: (4, 4) gives (9 % 4) * 100 + 16 % 6 = 104, and (1, 1) gives 3 *
                // 100 + 1 = 301.
                s.Galaxy[r][c] = (r + c + 1) % 4 * 100 + (r * c) % 6;
                // Every known-chart entry starts at -1, so any later change comes from the scan
                // itself.
                s.KnownGalaxy[r][c] = -1;
            }
        s.ZarvoniBase[5] = -1000;
        for (int i = 1; i <= 3; ++i) s.Starbases[3][i] = -1;
        s.ShipQuadrantRow = s.ShipQuadrantCol = 4;
        s.LRSRange = 2;
    }
    QLabel* Label(int index) { return dg.Control<QLabel>(Form::frmGalaxy, Quad(index)); }
    QColor Back(int index) { return Label(index)->palette().color(QPalette::Window); }
    QColor Fore(int index) { return Label(index)->palette().color(QPalette::WindowText); }
};

TEST_F(ChartWindow, ShowsEachScannedQuadrantsCodeAndMarksTheScan) {
    LRS(dg.game);
    // The ship's quadrant (4, 4) is label 3 * 8 + 3 = 27.
    const int ship = (4 - 1) * 8 + 4 - 1;
    int scanned = 0;
    for (int k = 0; k < 64; ++k) {
        const int r = k / 8 + 1, c = k % 8 + 1;
        const bool inRange = WithinScanRange(s, r, c);
        scanned += inRange;
        // A label outside the scan stays empty; one inside shows its code padded to three digits,
        // such as "104".
        EXPECT_EQ(dg.Shown(Form::frmGalaxy, Quad(k)).toStdString(), inRange ? Format(s.Galaxy[r][c], "000") : "")
            << "quadrant " << r << "," << c;
        // The quadrants of the scan stand out from the others.
        EXPECT_EQ(Back(k) == Back(ship), inRange) << "quadrant " << r << "," << c;
        // Only the ship's own label gets the box frame.
        EXPECT_EQ(Label(k)->frameShape() == QFrame::Box, k == ship) << "quadrant " << r << "," << c;
    }
    // This is the number of quadrants WithinScanRange accepts for range 2 around (4, 4).
    EXPECT_EQ(scanned, 13);

    // The ship moves on and scans again: the old codes stay, the highlight follows the new scan.
    s.ShipQuadrantRow = s.ShipQuadrantCol = 7;
    // After the reset every label's background must match label 0, which lay outside the first
    // scan. This shows the highlight is cleared.
    ResetDisplays(dg.game);
    for (int k = 0; k < 64; ++k) EXPECT_EQ(Back(k), Back(0)) << k;
    LRS(dg.game);
    // Quadrant (4, 4) is now out of range, yet its code from the earlier scan is still shown.
    EXPECT_EQ(dg.Shown(Form::frmGalaxy, Quad(ship)).toStdString(), Format(s.Galaxy[4][4], "000"));
    // Label 54 is quadrant (7, 7), the new ship quadrant and now highlighted, while old label 27
    // is not.
    EXPECT_NE(Back(ship), Back(7 * 8 - 2));
    EXPECT_EQ(Label(ship)->frameShape(), QFrame::NoFrame);
    // 6 * 8 + 6 is label 54 again, so the box follows the ship.
    EXPECT_EQ(Label(6 * 8 + 6)->frameShape(), QFrame::Box);
}

TEST_F(ChartWindow, TabsColourTheHostileQuadrants) {
    LRS(dg.game);
    // Quadrant (4, 4) holds 2 hostile ships (code 2xx) and lies in the scan's highlight.
    ASSERT_GE(s.Galaxy[4][4], 100);
    const int hostile = 3 * 8 + 3;
    auto* tabs = dg.Control<QTabBar>(Form::frmGalaxy, "tabDisplay");
    // Tab indexes are zero-based while Chart.Tab is one-based, so tab 1 sets Tab 2 and tab 3 sets
    // Tab 4.
    ASSERT_EQ(tabs->count(), 4);
    EXPECT_EQ(tabs->tabText(1), "<GalaxyTab1>");
    test::DesktopGame::ClickAt(tabs, tabs->tabRect(1).center());
    EXPECT_EQ(s.Chart.Tab, 2);
    // Palette entry 4 is drawn as dark red, QColor(0x80, 0, 0).
    EXPECT_EQ(s.Chart.Labels[static_cast<size_t>(hostile)].ForeColor, 4);  // red, on the highlight
    EXPECT_EQ(Fore(hostile), QColor(0x80, 0, 0));
    test::DesktopGame::ClickAt(tabs, tabs->tabRect(3).center());
    EXPECT_EQ(s.Chart.Tab, 4);
    EXPECT_EQ(Fore(hostile), QColor(Qt::black));
}

TEST_F(ChartWindow, AClickExplainsTheCodeOrPicksTheQuadrant) {
    LRS(dg.game);
    const int ship = 3 * 8 + 3;
    dg.Click(Form::frmGalaxy, Quad(ship));
    ASSERT_EQ(dg.script.notices.size(), 1u);
    // The single notice is the explanation of the ship quadrant's code "104".
    EXPECT_EQ(dg.script.notices[0], ChartCodeExplanation(dg.game, Format(s.Galaxy[4][4], "000")));

    // A dialog waits for a quadrant: the click picks label 10 and frames it; no notice.
    s.QuadrantPickMode = -1;
    dg.Click(Form::frmGalaxy, Quad(10));
    // Label 10, quadrant (2, 3), is stored one-based as 11, which also ends the wait set by -1.
    EXPECT_EQ(s.QuadrantPickMode, 11);
    EXPECT_EQ(Label(10)->frameShape(), QFrame::Box);
    // The ship's box stays while the picked label gains its own.
    EXPECT_EQ(Label(ship)->frameShape(), QFrame::Box);
    EXPECT_EQ(dg.script.notices.size(), 1u);
}

TEST_F(ChartWindow, TheRightButtonHeldRunsTheAutomaticTargetCalculator) {
    QLabel* label = Label(20);
    auto move = [&](Qt::MouseButtons held) {
        const QPointF at(5, 5);
        // The event's own button is NoButton and only the held-buttons mask varies. Holding the
        // right button during a move is what switches the calculator's timer.
        QMouseEvent e(QEvent::MouseMove, at, label->mapToGlobal(at), Qt::NoButton, held, Qt::NoModifier);
        QApplication::sendEvent(label, &e);
    };
    move(Qt::RightButton);
    EXPECT_TRUE(dg.game.TimerEnabled(Timer::frmCOM_tmrTC));
    move(Qt::NoButton);
    EXPECT_FALSE(dg.game.TimerEnabled(Timer::frmCOM_tmrTC));
}

TEST_F(ChartWindow, ABaseUnderAttackBlinksOnTheChartAndInTheTargetCalculator) {
    // Starbase 2 stands in quadrant (2, 3) and calls for help; the target calculator is open.
    s.Starbases[1][2] = 2;
    s.Starbases[2][2] = 3;
    s.Starbases[3][2] = 30000;
    s.StarbaseFlags[2] = kTrue;
    auto* chart = dg.Window<frmGalaxy>(Form::frmGalaxy);
    auto* calculator = dg.Window<frmTargetCalculator>(Form::frmTargetCalculator);
    dg.host.ShowForm(Form::frmTargetCalculator);
    ASSERT_TRUE(calculator->isVisible());
    // Quadrant (2, 3) is label 10.
    const int label = (2 - 1) * 8 + 3 - 1;
    auto entryColour = [&] { return calculator->optBase[2]->styleSheet(); };
    auto colourSheet = [](int palette) { return QStringLiteral("color: %1;").arg(PaletteQColour(palette).name()); };
    std::vector<QColor> shown;
    // Each tick flips the calling base between palettes 12 and 4. The calculator's entry for that
    // base carries the same colour as a stylesheet.
    for (int palette : {12, 4, 12}) {
        ASSERT_TRUE(dg.host.Run(Form::frmGalaxy, [&] { chart->tmrBlink_Timer(); }));
        EXPECT_EQ(s.Chart.Labels[static_cast<size_t>(label)].ForeColor, palette);
        shown.push_back(Fore(label));
        EXPECT_EQ(entryColour(), colourSheet(palette)) << palette;
        EXPECT_EQ(calculator->optBase[1]->styleSheet(), colourSheet(0));  // a base that does not call
    }
    EXPECT_NE(shown[0], shown[1]);
    EXPECT_EQ(shown[0], shown[2]);
}

TEST_F(ChartWindow, TheStarTargetFrameSurroundsItsQuadrant) {
    auto* frame = dg.Control<QFrame>(Form::frmGalaxy, "shpLimit");
    EXPECT_FALSE(frame->isVisibleTo(frame->window()));
    // Label 14 is quadrant (2, 7).
    dg.host.FrameChartQuadrant(14);
    EXPECT_TRUE(frame->isVisibleTo(frame->window()));
    const QRect label = Label(14)->geometry();
    EXPECT_TRUE(frame->geometry().contains(label));
    // The frame reaches 2 pixels left, 3 up, 2 right and 2 down past the label.
    EXPECT_EQ(frame->geometry(), label.adjusted(-2, -3, 2, 2));
    // Labels 13 and 15 sit left and right of label 14, and labels 6 and 22 sit above and below it.
    for (int k : {13, 15, 6, 22}) EXPECT_FALSE(frame->geometry().contains(Label(k)->geometry())) << k;
}

TEST_F(ChartWindow, StandsAtTheLeftEdgeDirectlyAboveTheStatusLamps) {
    auto* chart = dg.Window<frmGalaxy>(Form::frmGalaxy);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    if (!dg.host.FormWindow(Form::frmStatus)) {
        // Without the lamps' window: above where it stands, two rows of 600 twips at the bottom.
        const QPoint at = chart->RulePlace();
        EXPECT_EQ(at.x(), screen.left());
        // QRect's bottom() is inclusive, hence the + 1 before subtracting 80.
        EXPECT_EQ(at.y() + chart->frameGeometry().height(), screen.bottom() + 1 - 80);
    }
    QWidget status;
    status.setGeometry(0, 300, 240, 80);
    dg.host.RegisterForm(Form::frmStatus, &status);
    const QPoint at = chart->RulePlace();
    EXPECT_EQ(at.x(), screen.left());
    // Once the lamps' window is registered, the chart's bottom edge meets that window's top.
    EXPECT_EQ(at.y() + chart->frameGeometry().height(), status.frameGeometry().top());
}

}  // namespace
}  // namespace kv
