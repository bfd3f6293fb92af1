// Where the keys go as a dialog opens and while the player uses it: a dialog opened afresh has
// the focus on a control the player can see, marked as having it; a return to it leaves the
// focus where the player left it; the picker's arrows move from the cell it opened on; the
// library options' groups of options are one stop of Tab each, their arrows choose, and
// Ctrl+Tab turns their pages; the energy-transfer bar shows its slider at either end. The windows
// that act on no key take none, and the damage report shows where its keys are.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTabBar>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/computer/Displays.h"
#include "engine/computer/Navigation.h"
#include "engine/turn/Retrofit.h"
#include "screens/dialogs/TransferDialog.h"
#include "state/FileDialogSetup.h"
#include "state/NumberDialog.h"
#include "ui/support/DesktopFocus.h"
#include "ui/support/PlaySurfaceGame.h"
#include "ui/support/WaitFor.h"

namespace kv {
namespace {

bool IsActive(const QWidget& w) { return QApplication::activeWindow() == &w && w.focusWidget(); }

// The name of a control, or of the control it stands in for (a tab widget's own tab bar).
std::string NameOf(const QWidget* c) {
    if (!c) return "(none)";
    if (c->objectName().startsWith("qt_") && c->parentWidget() && c->parentWidget()->focusProxy() == c)
        return c->parentWidget()->objectName().toStdString();
    return c->objectName().toStdString();
}

// A key pressed and let go where the desktop sends it: to the control that has the focus.
void Press(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QWidget* to = QApplication::focusWidget();
    ASSERT_TRUE(to) << "nothing has the focus";
    const QString text = key == Qt::Key_Tab || key == Qt::Key_Backtab ? QStringLiteral("\t") : QString();
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(to, &press);
    if (QWidget* now = QApplication::focusWidget()) {
        QKeyEvent release(QEvent::KeyRelease, key, mods, text);
        QApplication::sendEvent(now, &release);
    }
}

struct Table {
    ConstantRandom rng{0.5f};
    test::PlaySurfaceGame dg{rng};
    GameState& s = dg.st;

    // Opens the window with `open` (a modal one is acted on while it is up, then closed), waits
    // until it is the active window, then runs `act` on it.
    void Try(Form form, const std::function<void(Table&)>& open, const std::function<void(QWidget&)>& act) {
        QWidget* w = dg.host.FormWindow(form);
        ASSERT_TRUE(w);
        bool ran = false;
        const auto trial = [&] {
            ran = true;
            ASSERT_TRUE(test::WaitFor([&] { return IsActive(*w); })) << "the window did not become active";
            act(*w);
        };
        dg.script.modal[form] = [&](QDialog& d) {
            trial();
            d.hide();
        };
        open(*this);
        if (!ran) {
            ASSERT_TRUE(w->isVisible()) << "the window did not open";
            trial();
            w->hide();
        }
        dg.script.modal.erase(form);
    }
};

// The control shows that it has the focus: it looks otherwise once the focus has gone.
bool WearsTheFocus(QWidget* c) {
    const QImage with = c->grab().toImage();
    c->clearFocus();
    const QImage without = c->grab().toImage();
    c->setFocus();
    return with != without;
}

struct Opening {
    Form form;
    std::function<void(Table&)> open;
    const char* focus;  // the control that has the focus once it is open
};

std::function<void(Table&)> Shown(Form f) {
    return [f](Table& t) { t.dg.host.ShowForm(f); };
}
std::function<void(Table&)> Modal(Form f) {
    return [f](Table& t) { t.dg.host.RunModal(f); };
}

std::vector<Opening> Openings() {
    return {
        {Form::frmPHA, Shown(Form::frmPHA), "lstFire"},
        {Form::frmTOR, Shown(Form::frmTOR), "lstFire"},
        {Form::frmLibOptions, Shown(Form::frmLibOptions), "TabStrip1"},
        {Form::frmOptions, Shown(Form::frmOptions), "TabStrip1"},
        // The picker opens on the cell of the target the calculator shows.
        {Form::frmQuadSelect,
         [](Table& t) {
             t.dg.host.ShowForm(Form::frmTargetCalculator);
             t.s.TargetQuadText = "4,5";
             t.dg.Click(Form::frmTargetCalculator, "lblQuad");
         },
         "optQS(28)"},
        {Form::frmTargetCalculator, Shown(Form::frmTargetCalculator), "lblQuad"},
        {Form::frmNAV, [](Table& t) { SetupNavDialog(t.dg.game, 8.0f); }, "txtCourse"},
        {Form::frmPRO, Modal(Form::frmPRO), "txtCourse"},
        {Form::frmSHE, Modal(Form::frmSHE), "txtShields"},
        {Form::frmDAM, [](Table& t) { RunTransferDialog(t.dg.game, 250, 3); }, "txtPower"},
        {Form::frmDES, Modal(Form::frmDES), "lblTime"},
        {Form::frmGetNumber,
         [](Table& t) {
             Single value = 10, factor = 1;
             SetupNumberDialog(t.dg.game, "How much?", "Energy", "units", value, 0, 100, factor);
         },
         "txtNumber"},
        {Form::frmFile,
         [](Table& t) {
             t.dg.script.fileWindow = true;
             SetFileDialogMode(t.dg.game, FileDialogMode::Load);
         },
         "txtFile"},
        {Form::frmStars,
         [](Table& t) {
             SolarSystemRecord& r = t.s.StarSystem(3, 5, 1);
             r.SetName("Vesta");
             r.SectorRow = 2, r.SectorCol = 7;
             r.SystemValue3 = 1250;
             t.s.Galaxy[3][5] = 1;
             t.dg.host.RunModal(Form::frmStars);
         },
         "lstStars"},
        {Form::frmRetrofit,
         [](Table& t) {
             t.s.RetrofitSlots[3] = 2;
             ShowRetrofitSlot(t.dg.game, 3, true);
             t.dg.host.ShowForm(Form::frmRetrofit);
         },
         "lblClick(2)"},
    };
}

void PrintTo(const Opening& o, std::ostream* out) { *out << Name(o.form); }

class DialogOpening : public ::testing::TestWithParam<Opening> {};

// Opened afresh, each dialog has the focus on a control of a size the player sees, inside the
// window, marked by the focus frame (or the box's own look), so that the first key goes where
// the player sees it go.
TEST_P(DialogOpening, PutsTheFocusOnAVisibleControlThatShowsIt) {
    const Opening& o = GetParam();
    Table t;
    t.Try(o.form, o.open, [&](QWidget& w) {
        QWidget* focus = w.focusWidget();
        ASSERT_EQ(NameOf(focus), o.focus);
        const QRect at(focus->mapTo(&w, QPoint(0, 0)), focus->size());
        EXPECT_TRUE(focus->isVisibleTo(&w));
        EXPECT_GE(at.width(), 8);
        EXPECT_GE(at.height(), 8);
        EXPECT_TRUE(w.rect().contains(at)) << "at " << at.x() << "," << at.y();
        EXPECT_TRUE(WearsTheFocus(focus)) << "no focus frame";
    });
    t.dg.script.notices.clear();
}

INSTANTIATE_TEST_SUITE_P(EveryDialog, DialogOpening, ::testing::ValuesIn(Openings()),
                         [](const ::testing::TestParamInfo<Opening>& info) {
                             return std::string(Name(info.param.form));
                         });

// A game window that has the keys shows where they are as soon as it has them, not from the
// first Tab on: the command bar as a whole while its own keys act (the focus on its hidden
// button), the message log's list, which its keys scroll, the galaxy chart's tabs. Each looks
// otherwise while another window has the keys.
TEST(WindowsWithTheKeys, ShowWhereTheyAreFromTheStart) {
    for (const Form form : {Form::frmCommands, Form::frmOutput, Form::frmGalaxy}) {
        SCOPED_TRACE(Name(form));
        Table t;
        QWidget* other = t.dg.Window(Form::frmSRS);
        QWidget* w = t.dg.Window(form);
        t.dg.host.ShowForm(form);
        ASSERT_TRUE(test::WaitFor([&] { return IsActive(*w); }));
        const QImage active = w->grab().toImage();
        t.dg.host.ShowForm(Form::frmSRS);
        ASSERT_TRUE(test::WaitFor([&] { return other->isActiveWindow(); }));
        EXPECT_NE(w->grab().toImage(), active);
    }
}

// The damage report, whose rows take Tab and Space, shows where the keys are as soon as the
// desktop gives it them (Alt+Tab): damage control came on with the command bar's activation,
// after the report was last drawn, and the report comes up with the focus on a row that wears it.
TEST(WindowsWithTheKeys, TheDamageReportShowsItsFocusAsTheDesktopActivatesIt) {
    Table t;
    t.s.SystemDamage[kPhasers] = 2.5f;
    t.s.DamageReportMode = 0;
    t.dg.host.ShowForm(Form::frmDamageReport);
    UpdateDamageReport(t.dg.game);
    QWidget* bar = t.dg.Window(Form::frmCommands);
    t.dg.host.ShowForm(Form::frmCommands);
    ASSERT_TRUE(test::WaitFor([&] { return IsActive(*bar) && t.s.DamageReportMode != 0; }));
    QWidget* report = t.dg.Window(Form::frmDamageReport);
    report->activateWindow();
    ASSERT_TRUE(test::WaitFor([&] { return report->isActiveWindow(); }));
    QWidget* focus = report->focusWidget();
    ASSERT_TRUE(NameOf(focus).starts_with("pnlSystem(")) << NameOf(focus);
    EXPECT_TRUE(WearsTheFocus(focus)) << "no focus frame";
}

// The windows that act on no key (the info window, the general, hostile-ship and starbase
// reports, the status lamps and the status bars) take no focus, and the desktop is told so, so
// its Alt+Tab passes them by: neither the game's showing one nor the desktop's activating it
// takes the keys from the window that has them. They still take their clicks, and a click
// leaves the keys where they were.
TEST(WindowsThatActOnNoKey, TakeNoFocusYetTakeTheirClicks) {
    const Form forms[] = {Form::frmInfo,       Form::frmGeneralReport, Form::frmZarvoniReport,
                          Form::frmBaseReport, Form::frmStatus,        Form::frmBars};
    Table t;
    QWidget* bar = t.dg.Window(Form::frmCommands);
    QWidget* log = t.dg.Window(Form::frmOutput);
    t.dg.host.ShowForm(Form::frmOutput);
    t.dg.host.ShowForm(Form::frmCommands);
    for (const Form form : forms) t.dg.host.ShowForm(form);
    const auto allUp = [&] {
        for (const Form form : forms)
            if (!t.dg.Window(form)->windowHandle() || !t.dg.Window(form)->windowHandle()->isExposed()) return false;
        return IsActive(*bar);
    };
    EXPECT_TRUE(test::WaitFor(allUp)) << "the keys went to a window the game showed";
    bar->activateWindow();
    ASSERT_TRUE(test::WaitFor([&] { return IsActive(*bar); }));

    // Whether the requests for the activation made so far are dealt with: the bar and the log, in
    // turn, are activated after them, and each watched window counts its own activations.
    QWidget* marker = bar;
    const auto dealtWith = [&] {
        marker = marker == bar ? log : bar;
        marker->activateWindow();
        return test::WaitFor([&] { return IsActive(*marker); });
    };

    // The desktop activates each window as its Alt+Tab would.
    for (const Form form : forms) {
        SCOPED_TRACE(Name(form));
        QWidget* w = t.dg.Window(form);
        EXPECT_TRUE(w->windowHandle()->flags() & Qt::WindowDoesNotAcceptFocus) << "the desktop is not told";
        test::ActivationCount activations(w);
        w->activateWindow();
        ASSERT_TRUE(dealtWith());
        EXPECT_EQ(activations.count, 0);
    }

    // The clicks: a lamp brings its report up to date and to the front, a gauge and the upgrades
    // panel explain themselves. A hostile ship has come that the report does not list yet.
    struct Click {
        Form form;
        const char* control;
        std::function<bool()> done;
    };
    t.s.QuadZarvonis = 1;
    t.s.ZarvoniShips[1][1] = 2, t.s.ZarvoniShips[2][1] = 3;
    t.s.ZarvoniEnergy[1] = 80;
    QWidget* hostiles = t.dg.Window(Form::frmZarvoniReport);
    QWidget* firstRow = t.dg.Control(Form::frmZarvoniReport, "pnlZarvoni(0)");
    ASSERT_FALSE(firstRow->isVisibleTo(hostiles));
    const size_t notices = t.dg.script.notices.size();
    const Click clicks[] = {
        {Form::frmStatus, "pnlZarvoni", [&] { return firstRow->isVisibleTo(hostiles); }},
        {Form::frmBars, "lblEN", [&] { return t.dg.script.notices.size() == notices + 1; }},
        {Form::frmGeneralReport, "pnlUpgrades", [&] { return t.dg.script.notices.size() == notices + 2; }},
    };
    for (const Click& c : clicks) {
        SCOPED_TRACE(c.control);
        test::ActivationCount clicked(t.dg.Window(c.form)), report(hostiles);
        t.dg.Click(c.form, c.control);
        EXPECT_TRUE(test::WaitFor(c.done));
        ASSERT_TRUE(dealtWith());
        EXPECT_EQ(clicked.count + report.count, 0);
    }
}

// The log's keys scroll its list: the arrows a line, the page keys a page, Home and End to its
// ends; the focus stays on the hidden button the list hands it to.
TEST(WindowsWithTheKeys, TheLogsKeysScrollIt) {
    Table t;
    for (int i = 0; i < 200; ++i) t.dg.host.AppendOutputLine("Line " + std::to_string(i));
    QWidget* w = t.dg.Window(Form::frmOutput);
    t.dg.host.ShowForm(Form::frmOutput);
    ASSERT_TRUE(test::WaitFor([&] { return IsActive(*w); }));
    QScrollBar* bar = w->findChild<QAbstractScrollArea*>("lstOutput")->verticalScrollBar();
    ASSERT_TRUE(test::WaitFor([&] { return bar->value() == bar->maximum() && bar->maximum() > 0; }));
    Press(Qt::Key_Home);
    EXPECT_EQ(bar->value(), 0);
    Press(Qt::Key_Down);
    EXPECT_EQ(bar->value(), bar->singleStep());
    Press(Qt::Key_PageDown);
    EXPECT_EQ(bar->value(), bar->singleStep() + bar->pageStep());
    Press(Qt::Key_End);
    EXPECT_EQ(bar->value(), bar->maximum());
    EXPECT_EQ(NameOf(w->focusWidget()), "cmdX");
}

// The phaser dialog opened again comes up with the focus on the plan wherever the player left it
// before; coming back to it from the scan (where targets are picked) leaves the focus alone.
TEST(DialogReopening, OnlyAnOpeningMovesTheFocusNotAReturnFromTheScan) {
    Table t;
    QWidget* bar = t.dg.Window(Form::frmCommands);
    QWidget* scan = t.dg.Window(Form::frmSRS);
    auto* w = t.dg.Window(Form::frmPHA);
    t.dg.host.ShowForm(Form::frmCommands);
    ASSERT_TRUE(test::WaitFor([&] { return IsActive(*bar); }));
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        t.dg.host.ShowForm(Form::frmPHA);
        ASSERT_TRUE(test::WaitFor([&] { return IsActive(*w); }));
        EXPECT_EQ(NameOf(w->focusWidget()), "lstFire");
        w->findChild<QWidget*>("cmdAdd")->setFocus();
        t.dg.host.ShowForm(Form::frmSRS);
        ASSERT_TRUE(test::WaitFor([&] { return IsActive(*scan); }));
        w->activateWindow();
        ASSERT_TRUE(test::WaitFor([&] { return IsActive(*w); }));
        EXPECT_EQ(NameOf(w->focusWidget()), "cmdAdd");
        // Cancel hands the activation back to the command bar.
        t.dg.Click(Form::frmPHA, "cmdCancel");
        ASSERT_TRUE(test::WaitFor([&] { return IsActive(*bar); }));
    }
}

// A dialog opened again comes up with the focus on its first control, wherever the player left
// it the time before (a box's text selected, so that typing replaces it).
TEST(DialogReopening, StartsAgainOnTheFirstControl) {
    struct Case {
        Form form;
        std::function<void(Table&)> open;
        const char* leftOn;  // where the player leaves the focus at the first opening
        const char* first;
    };
    const Case cases[] = {
        {Form::frmDAM, [](Table& t) { RunTransferDialog(t.dg.game, 250, 3); }, "vsbPower", "txtPower"},
        {Form::frmTargetCalculator, Shown(Form::frmTargetCalculator), "cmdHelp", "lblQuad"},
        {Form::frmSHE, Modal(Form::frmSHE), "cmdCancel", "txtShields"},
        {Form::frmPRO, Modal(Form::frmPRO), "cmdCancel", "txtCourse"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Name(c.form));
        Table t;
        t.Try(c.form, c.open, [&](QWidget& w) {
            QWidget* other = w.findChild<QWidget*>(c.leftOn);
            ASSERT_TRUE(other);
            other->setFocus(Qt::TabFocusReason);
            ASSERT_EQ(NameOf(w.focusWidget()), c.leftOn);
        });
        // The game waits at the command bar in between.
        QWidget* bar = t.dg.Window(Form::frmCommands);
        t.dg.host.ShowForm(Form::frmCommands);
        ASSERT_TRUE(test::WaitFor([&] { return IsActive(*bar); }));
        t.Try(c.form, c.open, [&](QWidget& w) {
            EXPECT_EQ(NameOf(w.focusWidget()), c.first);
            if (auto* box = qobject_cast<QLineEdit*>(w.focusWidget())) {
                EXPECT_EQ(box->selectedText(), box->text());
            }
        });
        t.dg.script.notices.clear();
    }
}

// The picker opens on the cell of the target the calculator shows (the next cell that can be
// chosen when that is the ship's own), and an arrow moves the focus one cell that way, passing
// over the ship's own cell and stopping at the edge; it picks nothing.
TEST(QuadrantPickerKeys, ArrowsMoveFromTheCellItOpensOn) {
    struct Case {
        bool quadrant;
        const char* target;
        int opensOn;
        int key;
        int movesTo;
    };
    // The ship is in quadrant (4, 4) and sector (4, 4): cell 27 cannot be chosen.
    const Case cases[] = {
        {true, "4,5", 28, Qt::Key_Right, 29}, {true, "4,5", 28, Qt::Key_Down, 36},  {true, "4,5", 28, Qt::Key_Up, 20},
        {true, "4,3", 26, Qt::Key_Right, 28}, {true, "4,4", 28, Qt::Key_Left, 26},  {true, "1,1", 0, Qt::Key_Left, 0},
        {false, "2,7", 14, Qt::Key_Left, 13}, {false, "8,8", 63, Qt::Key_Down, 63},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.quadrant ? "quadrant " : "sector ") + c.target);
        Table t;
        t.Try(
            Form::frmQuadSelect,
            [&](Table& tt) {
                tt.dg.host.ShowForm(Form::frmTargetCalculator);
                (c.quadrant ? tt.s.TargetQuadText : tt.s.TargetSectText) = c.target;
                tt.dg.Click(Form::frmTargetCalculator, c.quadrant ? "lblQuad" : "lblSect");
            },
            [&](QWidget& w) {
                const auto cell = [](int i) { return "optQS(" + std::to_string(i) + ")"; };
                EXPECT_EQ(NameOf(w.focusWidget()), cell(c.opensOn));
                Press(c.key);
                EXPECT_EQ(NameOf(w.focusWidget()), cell(c.movesTo));
                EXPECT_TRUE(w.isVisible());
                EXPECT_EQ(t.s.QuadSelect.Selected, -1);
            });
        EXPECT_EQ(t.dg.script.modals.size(), 1u);
    }
}

struct LibraryOptionsKeys : ::testing::Test {
    Table t;
    GameState& s = t.s;
    QWidget* w = nullptr;
    QTabBar* tabs = nullptr;

    void Open() {
        t.dg.host.ShowForm(Form::frmLibOptions);
        w = t.dg.host.FormWindow(Form::frmLibOptions);
        ASSERT_TRUE(test::WaitFor([&] { return IsActive(*w); }));
        tabs = w->findChild<QTabBar*>("TabStrip1");
        ASSERT_EQ(NameOf(w->focusWidget()), "TabStrip1");
    }
    std::string Focus() const { return NameOf(w->focusWidget()); }
};

// Tab stops once at each group of options, at the option that is checked; the arrows choose the
// option before or after it as a click does (the setting changes), and stop at the group's ends.
TEST_F(LibraryOptionsKeys, EachGroupIsOneTabStopAtItsCheckedOptionAndItsArrowsChoose) {
    s.LibShieldLevel = 2;
    s.LibShieldFrequency = 0;
    Open();
    Press(Qt::Key_Tab);
    EXPECT_EQ(Focus(), "optShLevel(2)");
    Press(Qt::Key_Tab);
    EXPECT_EQ(Focus(), "vsbReserve");
    Press(Qt::Key_Tab);
    EXPECT_EQ(Focus(), "optShFrequency(0)");
    const std::pair<int, int> steps[] = {{Qt::Key_Down, 1}, {Qt::Key_Right, 2}, {Qt::Key_Down, 2}, {Qt::Key_Up, 1}};
    for (const auto& [key, chosen] : steps) {
        Press(key);
        EXPECT_EQ(Focus(), "optShFrequency(" + std::to_string(chosen) + ")");
        EXPECT_EQ(s.LibShieldFrequency, chosen);
    }
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(Focus(), "vsbReserve");
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(Focus(), "optShLevel(2)");
    Press(Qt::Key_Left);
    EXPECT_EQ(Focus(), "optShLevel(1)");
    EXPECT_EQ(s.LibShieldLevel, 1);
}

// Ctrl+Tab turns to the next page and Ctrl+Shift+Tab to the one before, round the ends; the
// focus stays on the tabs, or moves from the page turned away to the new page.
TEST_F(LibraryOptionsKeys, CtrlTabTurnsThePages) {
    Open();
    const std::pair<bool, int> turns[] = {{false, 1}, {false, 2}, {false, 0}, {true, 2}, {true, 1}};
    for (const auto& [back, page] : turns) {
        if (back)
            Press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        else
            Press(Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(tabs->currentIndex(), page);
        EXPECT_EQ(s.LibOptionsDialog.Tab, page + 1);
        EXPECT_EQ(Focus(), "TabStrip1");
    }
    Press(Qt::Key_Tab);
    QWidget* onPage = w->focusWidget();
    ASSERT_NE(onPage, tabs);
    Press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(tabs->currentIndex(), 2);
    EXPECT_FALSE(onPage->isVisible());
    QWidget* now = w->focusWidget();
    ASSERT_TRUE(now);
    EXPECT_NE(now, tabs);
    EXPECT_TRUE(now->isVisible()) << Focus();
    EXPECT_NE(now->objectName(), "cmdOK");
}

// The target calculator's option buttons: each frame's group is one stop of Tab, at the option
// chosen (the first while none is), and its arrows choose the option before or after as a click
// does. Tab goes round the window in a dozen stops, not one per option.
TEST(TargetCalculatorKeys, EachGroupOfOptionsIsOneTabStopAndItsArrowsChoose) {
    Table t;
    GameState& s = t.s;  // the ship in quadrant (4, 4)
    t.dg.host.ShowForm(Form::frmTargetCalculator);
    QWidget* w = t.dg.host.FormWindow(Form::frmTargetCalculator);
    ASSERT_TRUE(test::WaitFor([&] { return IsActive(*w); }));
    ASSERT_EQ(NameOf(w->focusWidget()), "lblQuad");
    const auto round = [&] {
        std::vector<std::string> stops;
        do {
            Press(Qt::Key_Tab);
            stops.push_back(NameOf(w->focusWidget()));
        } while (stops.back() != "lblQuad" && stops.size() < 40);
        return stops;
    };
    const auto count = [](const std::vector<std::string>& stops, const std::string& group) {
        return std::count_if(stops.begin(), stops.end(), [&](const std::string& n) { return n.rfind(group, 0) == 0; });
    };
    const std::vector<std::string> stops = round();
    EXPECT_EQ(count(stops, "optBase"), 1);
    EXPECT_EQ(count(stops, "optLRS"), 1);
    EXPECT_LE(stops.size(), 16u) << ::testing::PrintToString(stops);

    do
        Press(Qt::Key_Tab);
    while (NameOf(w->focusWidget()) != "optLRS(0)" && NameOf(w->focusWidget()) != "lblQuad");
    // The neighbours stand round the ship as on the chart, and an arrow moves the way it points:
    // from the top left one, right along the top row, down past the ship to the bottom row, and up
    // again; at the edge an arrow goes no farther.
    ASSERT_EQ(NameOf(w->focusWidget()), "optLRS(0)");
    const std::tuple<int, int, const char*> steps[] = {{Qt::Key_Right, 1, "3,4"}, {Qt::Key_Down, 6, "5,4"},
                                                       {Qt::Key_Down, 6, "5,4"},  {Qt::Key_Left, 5, "5,3"},
                                                       {Qt::Key_Up, 3, "4,3"},    {Qt::Key_Right, 4, "4,5"}};
    for (const auto& [key, chosen, quadrant] : steps) {
        Press(key);
        EXPECT_EQ(NameOf(w->focusWidget()), "optLRS(" + std::to_string(chosen) + ")");
        EXPECT_TRUE(s.TargetOptLRS[static_cast<size_t>(chosen)]);
        EXPECT_EQ(s.TargetQuadText, quadrant);
    }
    // Tab comes back to the group at the neighbour chosen.
    round();  // on to the target's label
    const std::vector<std::string> again = round();
    EXPECT_EQ(count(again, "optLRS"), 1);
    EXPECT_NE(std::find(again.begin(), again.end(), "optLRS(4)"), again.end());
    w->hide();
}

// Where the style draws a part of a scroll bar (its groove, its slider).
QRect PartOf(QScrollBar* bar, QStyle::SubControl part) {
    QStyleOptionSlider opt;
    opt.initFrom(bar);
    opt.subControls = QStyle::SC_All;
    opt.orientation = bar->orientation();
    opt.minimum = bar->minimum();
    opt.maximum = bar->maximum();
    opt.sliderPosition = bar->sliderPosition();
    opt.sliderValue = bar->value();
    opt.singleStep = bar->singleStep();
    opt.pageStep = bar->pageStep();
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, part, bar);
}

// The slider of the energy-transfer bar stands at one end as the dialog opens (the whole allowed
// amount at the top, none at the bottom), against an arrow button of the same face: it is
// marked so that it shows there.
TEST(EnergyTransferBar, ItsSliderShowsAtEitherEnd) {
    struct Case {
        long allowed;
        bool atTop;
    };
    const Case cases[] = {{250, true}, {3000, false}};  // 3000: all the ship's energy
    for (const Case& c : cases) {
        SCOPED_TRACE(c.allowed);
        Table t;
        t.Try(
            Form::frmDAM, [&](Table& tt) { RunTransferDialog(tt.dg.game, c.allowed, 3); },
            [&](QWidget& w) {
                auto* bar = w.findChild<QScrollBar*>("vsbPower");
                ASSERT_TRUE(bar);
                const QRect groove = PartOf(bar, QStyle::SC_ScrollBarGroove);
                const QRect slider = PartOf(bar, QStyle::SC_ScrollBarSlider);
                ASSERT_FALSE(slider.isEmpty());
                EXPECT_EQ(slider.top() == groove.top(), c.atTop);
                EXPECT_EQ(slider.bottom() == groove.bottom(), !c.atTop);
                const QImage drawn = bar->grab().toImage();
                int marked = 0;
                const QRect inside = slider.adjusted(2, 2, -2, -2);
                for (int y = inside.top(); y <= inside.bottom(); ++y)
                    for (int x = inside.left(); x <= inside.right(); ++x) marked += qGray(drawn.pixel(x, y)) < 200;
                EXPECT_GT(marked, 0) << "the slider looks like the arrow button beside it";
            });
    }
}

// Opens the number entry for a number from 0 to `maximum` in steps of `factor`, starting at
// `value`, and runs `act` on its bar with the focus.
void OnTheNumberEntryBar(Single value, Single maximum, Single factor, const std::function<void(QScrollBar&)>& act) {
    Table t;
    t.Try(
        Form::frmGetNumber,
        [&](Table& tt) { SetupNumberDialog(tt.dg.game, "How much?", "", "units", value, 0, maximum, factor); },
        [&](QWidget& w) {
            auto* bar = w.findChild<QScrollBar*>("vsbNumber");
            ASSERT_TRUE(bar);
            bar->setFocus();
            act(*bar);
        });
}

// The number entry's bar over a range of a few units (energy drawn in hundredths, up to 0.04):
// its slider is short enough to show where the number stands, and a page (Page Up/Down) still
// reaches either end from anywhere; over a thousand units a page is a hundred.
TEST(NumberEntryBar, ItsSliderShowsWhereTheNumberStandsOnAShortRange) {
    OnTheNumberEntryBar(0.02f, 0.04f, 0.01f, [](QScrollBar& bar) {
        ASSERT_EQ(bar.maximum() - bar.minimum(), 4);
        const QRect groove = PartOf(&bar, QStyle::SC_ScrollBarGroove);
        const QRect middle = PartOf(&bar, QStyle::SC_ScrollBarSlider);
        EXPECT_LE(middle.height() * 10, groove.height() * 6) << "the slider fills the groove";
        Press(Qt::Key_PageUp);
        EXPECT_EQ(bar.value(), bar.minimum());
        const QRect top = PartOf(&bar, QStyle::SC_ScrollBarSlider);
        Press(Qt::Key_PageDown);
        EXPECT_EQ(bar.value(), bar.maximum());
        const QRect bottom = PartOf(&bar, QStyle::SC_ScrollBarSlider);
        EXPECT_LT(top.top(), middle.top());
        EXPECT_LT(middle.top(), bottom.top());
    });
    OnTheNumberEntryBar(500, 1000, 1, [](QScrollBar& bar) {
        const int before = bar.value();
        Press(Qt::Key_PageDown);
        EXPECT_EQ(bar.value(), before + 100);
    });
}

}  // namespace
}  // namespace kv
