// The game windows as start-up shows them: at each desktop size, command-bar layout and scan size,
// and beside the panels a desktop keeps to itself, every window stands on the desktop, the game
// windows clear of each other and every report window whole and uncovered, clear of the other
// reports; where the desktop has room the reports are clear of every window. A window the player
// moves or resizes moves no other window; one he moved, or the settings placed, is left where it
// is.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <initializer_list>
#include <map>

#include "state/Options.h"
#include "state/WindowTable.h"
#include "ui/support/PlaySurfaceGame.h"
#include "ui/support/WaitFor.h"

namespace kv {
namespace {

constexpr Form kGameWindows[] = {Form::frmOutput, Form::frmCommands, Form::frmInfo,   Form::frmSRS,
                                 Form::frmCOM,    Form::frmStatus,   Form::frmGalaxy, Form::frmBars};
constexpr Form kReports[] = {Form::frmDamageReport, Form::frmGeneralReport, Form::frmZarvoniReport,
                             Form::frmBaseReport};

struct Arranged : ::testing::Test {
    ConstantRandom rng{0.5f};
    test::PlaySurfaceGame dg{rng};

    ~Arranged() override {
        UseDesktopArea({});
        UseWindowManager(false);
    }

    void UseDesktop(QSize size) { UseDesktop(QRect(QPoint(0, 0), size)); }
    // A desktop whose own panels leave the windows `area` of the screen.
    void UseDesktop(QRect area) {
        UseDesktopArea(area);
        desktop = {area.x(), area.y(), area.width(), area.height()};
    }
    void Layout(int columns, int scanOption) {
        ApplyCommandBar(dg.game, columns);
        dg.st.SRSDrawOption = static_cast<Integer>(scanOption);
        dg.host.Refresh(View::SrsColors);
    }
    // Start-up's windows, then a game's reports.
    void StartUp() {
        ShowGameWindows(dg.game);
        dg.host.ShowForm(Form::frmCommands);
        ShowReportWindows(dg.game);
        dg.host.ArrangeWindows();
    }
    // Until the windows are arranged by themselves.
    void AwaitArrangement() {
        const int before = dg.host.WindowsArranged();
        ASSERT_TRUE(test::WaitFor([&] { return dg.host.WindowsArranged() > before; }));
    }
    WindowBox Box(Form form) { return OuterBox(dg.Window(form)); }
    std::string Boxes() {
        std::string all = "windows:";
        for (const auto& list : {std::vector<Form>(std::begin(kGameWindows), std::end(kGameWindows)),
                                 std::vector<Form>(std::begin(kReports), std::end(kReports))})
            for (Form f : list) {
                const WindowBox b = Box(f);
                all += std::string("\n  ") + Name(f) + " " + std::to_string(b.left) + "," + std::to_string(b.top) +
                       " " + std::to_string(b.width) + "x" + std::to_string(b.height);
            }
        return all;
    }
    long long Covered(Form a, Form b) { return CoveredArea(Box(a), Box(b)); }

    // Every window on the desktop; no game window covers another; no report covers the command
    // bar or the scan, nor the upper third of another report (one lower on the desktop stands over
    // a higher one's lower part, where nothing else fits); a game window a report covers stands
    // beneath it. With `room`, no report covers a window.
    void ExpectClear(bool room = false) {
        SCOPED_TRACE(Boxes());
        for (Form f : kGameWindows) {
            SCOPED_TRACE(Name(f));
            EXPECT_EQ(KeptOnScreen(Box(f), desktop), Box(f));
            bool underReport = false;
            for (Form g : kGameWindows) {
                if (g != f) {
                    EXPECT_EQ(Covered(f, g), 0) << "covers " << Name(g);
                }
            }
            for (Form r : kReports) underReport = underReport || Covered(r, f) > 0;
            EXPECT_EQ(dg.host.WindowBeneath(f), underReport);
            if (room) {
                EXPECT_FALSE(underReport);
            }
        }
        for (Form r : kReports) {
            SCOPED_TRACE(Name(r));
            EXPECT_EQ(KeptOnScreen(Box(r), desktop), Box(r));
            EXPECT_EQ(Covered(r, Form::frmCommands), 0) << "covers the command bar";
            EXPECT_EQ(Covered(r, Form::frmSRS), 0) << "covers the scan";
            for (Form s : kReports) {
                if (r == s || Covered(r, s) == 0) continue;
                if (room) ADD_FAILURE() << "covers " << Name(s);
                WindowBox upper = Box(s);
                upper.height /= 3;
                if (Box(r).top >= Box(s).top) {
                    EXPECT_EQ(CoveredArea(Box(r), upper), 0) << "covers the top of " << Name(s);
                }
            }
        }
    }

    WindowBox desktop;
};

struct Desktop {
    int width, height, columns, scanOption;
};

struct ArrangedOnDesktop : Arranged, ::testing::WithParamInterface<Desktop> {};

std::string DesktopName(const ::testing::TestParamInfo<Desktop>& info) {
    const Desktop& d = info.param;
    return std::to_string(d.width) + "x" + std::to_string(d.height) + "_" + std::to_string(d.columns) + "PerRow_" +
           (d.scanOption & 1 ? "LargeScan" : "SmallScan") + (d.scanOption & 2 ? "WithCoordinates" : "");
}

std::vector<Desktop> Desktops() {
    std::vector<Desktop> all;
    for (QSize size : {QSize(1024, 768), QSize(1280, 1024), QSize(1920, 1080)})
        for (int columns : {12, 6, 4, 3, 2, 1})
            for (int scan : {0, 1, 3}) all.push_back({size.width(), size.height(), columns, scan});
    return all;
}

TEST_P(ArrangedOnDesktop, EveryGameWindowStandsWholeAndClearAndEveryReportUncovered) {
    const Desktop& d = GetParam();
    UseDesktop({d.width, d.height});
    Layout(d.columns, d.scanOption);
    StartUp();
    ExpectClear(d.height >= 1024);

    // The windows held to the desktop's corners keep their rules' places.
    EXPECT_EQ(Box(Form::frmOutput).left, 0);
    EXPECT_EQ(Box(Form::frmOutput).top, 0);
    EXPECT_EQ(Box(Form::frmStatus).left, 0);
    EXPECT_EQ(Box(Form::frmStatus).Bottom(), desktop.Bottom());
    EXPECT_EQ(Box(Form::frmGalaxy).left, 0);
    EXPECT_EQ(Box(Form::frmGalaxy).Bottom(), Box(Form::frmStatus).top);
    EXPECT_EQ(Box(Form::frmBars).Right(), desktop.Right());
    EXPECT_EQ(Box(Form::frmBars).Bottom(), desktop.Bottom());
    // The bar at the top, right of the log; the scan right of the log, or of a bar of one or two
    // columns that reaches below the info window.
    EXPECT_EQ(Box(Form::frmCommands).top, 0);
    EXPECT_EQ(Box(Form::frmCommands).left, Box(Form::frmOutput).Right());
    EXPECT_EQ(Box(Form::frmSRS).left, Box(d.columns > 2 ? Form::frmOutput : Form::frmCommands).Right());
}

INSTANTIATE_TEST_SUITE_P(StartUp, ArrangedOnDesktop, ::testing::ValuesIn(Desktops()), DesktopName);

// A first game on a 1024 x 768 desktop, with the bar and scan a new player has: every report
// stands whole on the desktop with no window over it and over no other, the damage report right
// of the status lamps at the bottom, the general report right of it, the hostile-ship report at
// the right edge.
TEST_F(Arranged, AtTheSmallestWideDesktopEveryReportOfANewGameStandsWholeAndUncovered) {
    UseDesktop({1024, 768});
    StartUp();
    SCOPED_TRACE(Boxes());
    for (Form r : kReports) {
        SCOPED_TRACE(Name(r));
        ASSERT_TRUE(dg.Window(r)->isVisible());
        EXPECT_EQ(KeptOnScreen(Box(r), desktop), Box(r));
        for (const auto& list : {std::vector<Form>(std::begin(kGameWindows), std::end(kGameWindows)),
                                 std::vector<Form>(std::begin(kReports), std::end(kReports))})
            for (Form other : list) {
                if (other != r) {
                    EXPECT_EQ(Covered(r, other), 0) << "shares its place with " << Name(other);
                }
            }
    }
    for (Form f : kGameWindows) EXPECT_FALSE(dg.host.WindowBeneath(f)) << Name(f);
    const WindowBox status = Box(Form::frmStatus), damage = Box(Form::frmDamageReport);
    EXPECT_EQ(damage.left, status.Right());
    EXPECT_EQ(damage.Bottom(), desktop.Bottom());
    EXPECT_EQ(Box(Form::frmGeneralReport).left, damage.Right());
    EXPECT_EQ(Box(Form::frmGeneralReport).Bottom(), desktop.Bottom());
    EXPECT_EQ(Box(Form::frmZarvoniReport).Right(), desktop.Right());
}

// On a screen 800 pixels wide the windows of the game leave the reports too little room: they stand
// whole on the desktop and cover what they must, but never the command bar or the scan, which the
// player plays from, nor the upper third of another report.
TEST_F(Arranged, AtEightHundredBySixHundredNoReportStandsOverTheBarOrTheScan) {
    UseDesktop({800, 600});
    for (int columns : {12, 6, 4}) {
        SCOPED_TRACE(columns);
        Layout(columns, 0);
        StartUp();
        SCOPED_TRACE(Boxes());
        for (Form r : kReports) {
            SCOPED_TRACE(Name(r));
            EXPECT_TRUE(dg.Window(r)->isVisible());
            EXPECT_EQ(KeptOnScreen(Box(r), desktop), Box(r));
            EXPECT_EQ(Covered(r, Form::frmCommands), 0) << "covers the command bar";
            EXPECT_EQ(Covered(r, Form::frmSRS), 0) << "covers the scan";
            for (Form s : kReports) {
                WindowBox upper = Box(s);
                upper.height /= 3;
                if (r != s && Box(r).top >= Box(s).top) {
                    EXPECT_EQ(CoveredArea(Box(r), upper), 0) << Name(s);
                }
            }
        }
    }
}

// The desktop's panels take a strip down the left of the screen and one along its top: the
// windows held to the corners stand in those of the area the panels leave, and the reports of a
// first game stand whole and uncovered beside the status lamps and at the right edge, the
// hostile-ship report by the middle of the area.
TEST_F(Arranged, TheWindowsStandInTheCornersOfTheAreaTheDesktopsPanelsLeave) {
    UseDesktop(QRect(60, 30, 1024, 738));
    StartUp();
    ExpectClear();
    SCOPED_TRACE(Boxes());
    EXPECT_EQ(Box(Form::frmOutput).left, desktop.left);
    EXPECT_EQ(Box(Form::frmOutput).top, desktop.top);
    EXPECT_EQ(Box(Form::frmStatus).left, desktop.left);
    EXPECT_EQ(Box(Form::frmStatus).Bottom(), desktop.Bottom());
    EXPECT_EQ(Box(Form::frmBars).Right(), desktop.Right());
    EXPECT_EQ(Box(Form::frmBars).Bottom(), desktop.Bottom());
    const WindowBox status = Box(Form::frmStatus), damage = Box(Form::frmDamageReport);
    EXPECT_EQ(damage.left, status.Right());
    EXPECT_EQ(damage.Bottom(), desktop.Bottom());
    EXPECT_EQ(Box(Form::frmGeneralReport).left, damage.Right());
    // The hostile-ship report's top two thirds of its height above the middle of the area.
    const WindowBox hostiles = Box(Form::frmZarvoniReport);
    EXPECT_EQ(hostiles.Right(), desktop.Right());
    EXPECT_NEAR(hostiles.top + 2 * hostiles.height / 3, desktop.top + desktop.height / 2, 1);
    for (Form f : kGameWindows) EXPECT_FALSE(dg.host.WindowBeneath(f)) << Name(f);
}

// The desktops of a player's machine: a screen with panels along its edges that the windows may
// not cover. Offscreen the windows have no frames: the second of each pair of panels is as much
// thicker again as the title bars of a column of windows take on a desktop that frames them.
struct Panels {
    const char* name;
    int width, height, left, top, bottom;
};

struct ArrangedBesidePanels : Arranged, ::testing::WithParamInterface<Panels> {};

std::string PanelsName(const ::testing::TestParamInfo<Panels>& info) { return info.param.name; }
void PrintTo(const Panels& p, std::ostream* os) { *os << p.name; }

// A first game's windows: the reports stand whole on the free area, none over another, and a game
// window a report has to cover for want of room stands beneath it.
TEST_P(ArrangedBesidePanels, EveryReportOfAFirstGameStandsWholeAndUncovered) {
    const Panels& p = GetParam();
    UseDesktop(QRect(p.left, p.top, p.width - p.left, p.height - p.top - p.bottom));
    StartUp();
    ExpectClear();
    SCOPED_TRACE(Boxes());
    for (Form r : kReports) EXPECT_TRUE(dg.Window(r)->isVisible()) << Name(r);
    // The windows held to the area's corners stand in them.
    EXPECT_EQ(Box(Form::frmOutput).left, desktop.left);
    EXPECT_EQ(Box(Form::frmOutput).top, desktop.top);
    EXPECT_EQ(Box(Form::frmStatus).Bottom(), desktop.Bottom());
    EXPECT_EQ(Box(Form::frmBars).Right(), desktop.Right());
}

INSTANTIATE_TEST_SUITE_P(
    Desktops, ArrangedBesidePanels,
    ::testing::Values(Panels{"Top28", 1024, 768, 0, 28, 0}, Panels{"Top88", 1024, 768, 0, 88, 0},
                      Panels{"Bottom44", 1024, 768, 0, 0, 44}, Panels{"Bottom104", 1024, 768, 0, 0, 104},
                      Panels{"Left64", 1024, 768, 64, 0, 0}, Panels{"Left64Top28", 1024, 768, 64, 28, 0},
                      Panels{"Left64Top88", 1024, 768, 64, 88, 0}, Panels{"Wide_Left64Top28", 1366, 768, 64, 28, 0},
                      Panels{"Wide_Left64Top88", 1366, 768, 64, 88, 0}),
    PanelsName);

// The player drags the log's corner to make it larger and moves the status lamps: no other window
// moves, neither then nor when the report windows first come up.
TEST_F(Arranged, AWindowThePlayerResizesOrMovesMovesNoOtherWindow) {
    UseDesktop({1280, 1024});
    ShowGameWindows(dg.game);
    dg.host.ShowForm(Form::frmCommands);
    dg.host.ArrangeWindows();
    std::map<Form, QPoint> before;
    for (Form f : kGameWindows) before[f] = dg.Window(f)->pos();
    test::DesktopGame::PlayerResizes(dg.Window(Form::frmOutput), QSize(700, 898));
    test::DesktopGame::PlayerMoves(dg.Window(Form::frmStatus), QPoint(40, 300));
    before[Form::frmStatus] = QPoint(40, 300);
    ShowReportWindows(dg.game);
    AwaitArrangement();
    SCOPED_TRACE(Boxes());
    for (Form f : kGameWindows) EXPECT_EQ(dg.Window(f)->pos(), before[f]) << Name(f);
    EXPECT_EQ(dg.Window(Form::frmOutput)->size(), QSize(700, 898));
    // The reports came up clear of the log as the player left it.
    for (Form r : kReports) EXPECT_EQ(Covered(r, Form::frmOutput), 0) << Name(r);
}

// A configuration's log size, given while the windows stand: the command bar and the scan follow
// the log's new width.
TEST_F(Arranged, TheLogSizeOfAConfigurationMovesTheWindowsBesideIt) {
    UseDesktop({1280, 1024});
    StartUp();
    for (const auto& [key, value] : std::initializer_list<std::pair<const char*, const char*>>{
             {"Sound", "True"}, {"Window1W", "560"}, {"Window1H", "300"}})
        dg.settings.SaveSetting(kConfigsApp, "Ann", key, value);
    const int before = dg.host.WindowsArranged();
    LoadSettings(dg.game, "Ann", true);
    ASSERT_TRUE(test::WaitFor([&] { return dg.host.WindowsArranged() > before; }));
    SCOPED_TRACE(Boxes());
    EXPECT_EQ(dg.Window(Form::frmOutput)->size(), QSize(560, 300));
    EXPECT_EQ(Box(Form::frmCommands).left, Box(Form::frmOutput).Right());
    EXPECT_EQ(Box(Form::frmSRS).left, Box(Form::frmOutput).Right());
    ExpectClear(true);
}

TEST_F(Arranged, TheWindowsFollowANewBarLayoutAndScanSize) {
    UseDesktop({1024, 768});
    StartUp();
    ExpectClear();
    // The options applied while the windows are up: a bar of three per row, the large scan.
    ApplyCommandBar(dg.game, 3);
    AwaitArrangement();
    ExpectClear();
    dg.st.SRSDrawOption = 1;
    dg.host.Refresh(View::SrsColors);
    AwaitArrangement();
    ExpectClear();
    // Back to one row: the log had been narrowed for it and is again.
    ApplyCommandBar(dg.game, 12);
    AwaitArrangement();
    ExpectClear();
    EXPECT_EQ(Box(Form::frmCommands).Right(), desktop.Right());
}

// The player moved the status lamps and narrowed the log; then the game changes the command bar
// to one button a row. The lamps stay where he put them, and the galaxy chart and the damage
// report placed against them where they stand; the bar stays beside where the log stood, and the
// scan goes clear of the bar's new size.
TEST_F(Arranged, AWindowThePlayerMovedStaysWhereHePutIt) {
    UseDesktop({1280, 1024});
    ApplyCommandBar(dg.game, 3);
    StartUp();
    QWidget* status = dg.Window(Form::frmStatus);
    test::DesktopGame::PlayerMoves(status, QPoint(40, 300));
    test::DesktopGame::PlayerResizes(dg.Window(Form::frmOutput), QSize(200, 240));
    std::map<Form, QPoint> before;
    for (Form f : {Form::frmGalaxy, Form::frmDamageReport, Form::frmGeneralReport, Form::frmCommands})
        before[f] = dg.Window(f)->pos();
    ApplyCommandBar(dg.game, 1);
    AwaitArrangement();
    SCOPED_TRACE(Boxes());
    EXPECT_EQ(status->pos(), QPoint(40, 300));
    EXPECT_EQ(dg.Window(Form::frmOutput)->width(), 200);
    for (const auto& [f, at] : before) EXPECT_EQ(dg.Window(f)->pos(), at) << Name(f);
    EXPECT_EQ(Covered(Form::frmSRS, Form::frmCommands), 0);
}

// Sizes and places the game gives are never the player's: the log the game makes wider (as its
// layout does for a larger font) moves the command bar and the scan beside it, and a window the
// game moved elsewhere and sized still follows its rule at the next arrangement. Only what comes
// from the desktop unasked, the player's drag, holds a window and those placed against it.
TEST_F(Arranged, ASizeTheGameGivesMovesTheWindowsAgainstItAndHoldsNone) {
    UseDesktop({1280, 1024});
    StartUp();
    QWidget* log = dg.Window(Form::frmOutput);
    log->resize(log->width() + 60, log->height() + 20);
    AwaitArrangement();
    {
        SCOPED_TRACE(Boxes());
        EXPECT_EQ(Box(Form::frmCommands).left, Box(Form::frmOutput).Right());
        EXPECT_EQ(Box(Form::frmSRS).left, Box(Form::frmOutput).Right());
        ExpectClear(true);
    }
    // The game puts the scan elsewhere and the chart on a place of its own: the next arrangement
    // puts them back by their rules.
    const QPoint scan = dg.Window(Form::frmSRS)->pos(), chart = dg.Window(Form::frmGalaxy)->pos();
    dg.Window(Form::frmSRS)->move(scan + QPoint(90, 70));
    dg.Window(Form::frmGalaxy)->move(chart + QPoint(0, -50));
    dg.host.ArrangeWindows();
    EXPECT_EQ(dg.Window(Form::frmSRS)->pos(), scan);
    EXPECT_EQ(dg.Window(Form::frmGalaxy)->pos(), chart);
    // The player drags the log narrower: the bar and the scan stay where they stand.
    const QPoint bar = dg.Window(Form::frmCommands)->pos();
    test::DesktopGame::PlayerResizes(log, QSize(log->width() - 100, log->height()));
    dg.host.ArrangeWindows();
    EXPECT_EQ(dg.Window(Form::frmCommands)->pos(), bar);
    EXPECT_EQ(dg.Window(Form::frmSRS)->pos(), scan);
}

// The desktop's free area changes while the game goes on (a panel comes along the top, then the
// screen grows): the windows that follow their rules stand in the new area's corners, and the
// status lamps the player moved stay where he put them.
TEST_F(Arranged, WhenTheDesktopsFreeAreaChangesTheWindowsThatFollowTheirRulesArePlacedAgain) {
    UseDesktop({1024, 768});
    StartUp();
    test::DesktopGame::PlayerMoves(dg.Window(Form::frmStatus), QPoint(300, 400));
    QScreen* screen = QGuiApplication::primaryScreen();
    for (const QRect& area : {QRect(0, 40, 1024, 728), QRect(0, 40, 1280, 984)}) {
        UseDesktop(area);
        const int before = dg.host.WindowsArranged();
        emit screen->availableGeometryChanged(area);
        ASSERT_TRUE(test::WaitFor([&] { return dg.host.WindowsArranged() > before; }));
        SCOPED_TRACE(Boxes());
        EXPECT_EQ(Box(Form::frmOutput).left, desktop.left);
        EXPECT_EQ(Box(Form::frmOutput).top, desktop.top);
        EXPECT_EQ(Box(Form::frmCommands).top, desktop.top);
        EXPECT_EQ(Box(Form::frmBars).Right(), desktop.Right());
        EXPECT_EQ(Box(Form::frmBars).Bottom(), desktop.Bottom());
        EXPECT_EQ(dg.Window(Form::frmStatus)->pos(), QPoint(300, 400));
        for (Form r : kReports) EXPECT_EQ(KeptOnScreen(Box(r), desktop), Box(r)) << Name(r);
    }
}

// A desktop whose window manager frames the windows answers the places and sizes the game gives
// them: it puts a window's frame where the game asked for its inside, moves a window the game put
// partly off the desktop back onto it, and bounds a size larger than the desktop. Its answers hold
// no window: each still follows its rule. A drag or a resize by the player is his at any moment
// after a window shows, at once too: when a panel comes down the left of the screen, the windows
// that follow their rules stand beside it, and the scan he dragged as it came up again and the
// computer panel he resized stay as he left them.
TEST_F(Arranged, TheDesktopsAnswersHoldNoWindowAndAPlayersDragAtOnceAfterAShowIsHis) {
    UseDesktop({1024, 768});
    UseWindowManager(true);
    StartUp();
    QWidget* log = dg.Window(Form::frmOutput);
    QWidget* status = dg.Window(Form::frmStatus);
    QWidget* bars = dg.Window(Form::frmBars);
    QWidget* scan = dg.Window(Form::frmSRS);
    QWidget* computer = dg.Window(Form::frmCOM);
    // The desktop's answers, given as a window manager gives them: to the native windows.
    auto answers = [](QWidget* w, const std::function<void(QWindow*)>& answer, const QRect& inside) {
        answer(w->windowHandle());
        QCoreApplication::processEvents();
        EXPECT_EQ(w->geometry(), inside) << "the desktop did not answer " << w->objectName().toStdString();
    };
    // The status lamps framed anew, their frame where the game asked for their inside.
    const QMargins frame = OwnFrame(status);
    const QRect framed = status->geometry().translated(frame.left(), frame.top());
    answers(
        status, [&](QWindow* n) { n->setPosition(framed.topLeft()); }, framed);
    // The status bars, put partly off the desktop's right edge, moved back onto it.
    const QRect barsPlace = bars->geometry();
    bars->move(bars->pos() + QPoint(120, 0));
    answers(
        bars, [&](QWindow* n) { n->setPosition(barsPlace.topLeft()); }, barsPlace);
    // The log, made wider than the desktop, cut to its width.
    log->resize(1200, log->height());
    const QRect cut(log->pos() + QPoint(frame.left(), frame.top()),
                    QSize(1024 - frame.left() - frame.right(), log->height()));
    answers(
        log, [&](QWindow* n) { n->resize(cut.size()); }, cut);

    // The player resizes the computer panel, and drags the scan as it comes up again.
    test::DesktopGame::PlayerResizes(computer, computer->size() + QSize(40, 30));
    dg.Click(Form::frmCommands, "cmdSRS");
    ASSERT_FALSE(scan->isVisible());
    dg.Click(Form::frmCommands, "cmdSRS");
    ASSERT_TRUE(scan->isVisible());
    test::DesktopGame::PlayerMoves(scan, QPoint(500, 420));
    const QRect computerStands = computer->geometry();

    UseDesktop(QRect(64, 0, 960, 768));
    const int before = dg.host.WindowsArranged();
    emit QGuiApplication::primaryScreen()->availableGeometryChanged(DesktopArea());
    ASSERT_TRUE(test::WaitFor([&] { return dg.host.WindowsArranged() > before; }));
    SCOPED_TRACE(Boxes());
    EXPECT_EQ(Box(Form::frmOutput).left, desktop.left);
    EXPECT_EQ(Box(Form::frmStatus).left, desktop.left);
    EXPECT_EQ(Box(Form::frmStatus).Bottom(), desktop.Bottom());
    EXPECT_EQ(Box(Form::frmBars).Right(), desktop.Right());
    EXPECT_EQ(scan->pos(), QPoint(500, 420));
    EXPECT_EQ(computer->geometry(), computerStands);
}

// Beside a dock at 1024 × 768 the settings give the log the largest font, bold: the log comes up as
// narrow as the room the command bar leaves it, not as wide as twenty letters of the font.
TEST_F(Arranged, ALargeLogFontOfTheSettingsLeavesTheCommandBarItsRoom) {
    UseDesktop(QRect(64, 0, 960, 768));
    dg.game.options.lblPreviewSize = 24;
    dg.game.options.chkBold = 1;
    dg.host.Refresh(View::OutputFont);
    StartUp();
    SCOPED_TRACE(Boxes());
    EXPECT_EQ(Box(Form::frmCommands).left, Box(Form::frmOutput).Right());
    EXPECT_EQ(Box(Form::frmCommands).Right(), desktop.Right());
    ExpectClear();
}

TEST_F(Arranged, TheSettingsPlacesAndLogSizeStay) {
    UseDesktop({1024, 768});
    const std::pair<const char*, const char*> stored[] = {
        {"Sound", "True"}, {"Window1W", "600"}, {"Window1H", "300"}, {"Window11X", "100"}, {"Window11Y", "120"}};
    for (const auto& [key, value] : stored) dg.settings.SaveSetting(kConfigsApp, "Ann", key, value);
    LoadSettings(dg.game, "Ann", true);
    StartUp();
    EXPECT_EQ(dg.Window(Form::frmOutput)->size(), QSize(600, 300));
    EXPECT_EQ(dg.Window(Form::frmSRS)->pos(), QPoint(100, 120));  // the scan
}

}  // namespace
}  // namespace kv
