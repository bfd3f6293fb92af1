// The command dialogs opened on a prepared game, driven as the player would: their buttons,
// boxes and close boxes reach the game through the desktop host.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QScrollBar>
#include <QTabBar>
#include <QTimer>
#include <functional>
#include <optional>
#include <set>

#include "engine/turn/Retrofit.h"
#include "screens/Relabel.h"
#include "screens/dialogs/TransferDialog.h"
#include "ui/dialogs/frmDES.h"
#include "ui/dialogs/frmMorvReport.h"
#include "ui/dialogs/frmRetrofit.h"
#include "ui/dialogs/frmTargetCalculator.h"
#include "ui/support/DesktopFocus.h"
#include "ui/support/DesktopGame.h"
#include "ui/support/WaitFor.h"

namespace kv {
namespace {

// Entry texts that fit the fire plans' layouts (prefix and middle 18 characters together).
const std::map<std::string, std::string> kTexts = {
    {"Z", "Z"},
    {"PHA0034", "Target at: "},
    {"PHA0035", " Power:"},
    {"PHA0021", "Kill shot: "},
    {"PHA0022", " Power:"},
    {"PHA0004", "Disabling: "},
    {"PHA0005", " Power:"},
    {"TOR0029", "Torpedo at range "},
    {"TOR0030", " to sector "},
};

// Each test starts from a running game with the ship at quadrant 4,4 and sector 4,4, and with the
// ship also placed on the sector grid so that grid and position agree; the dialogs draw on the
// random source built with the single value 0.5 and show the entry texts of kTexts.
struct CommandDialogs : ::testing::Test {
    ConstantRandom rng{0.5f};
    // Members are built in declaration order, so rng and kTexts must stay above dg, which is built
    // from them, and s must stay below dg, because it binds to dg's state.
    test::DesktopGame dg{rng, kTexts};
    GameState& s = dg.st;

    void SetUp() override {
        s.GameRunning = kTrue;
        s.SpeedFactor = 0.01f;
        s.ShipQuadrantRow = 4, s.ShipQuadrantCol = 4;
        s.ShipSectorRow = 4, s.ShipSectorCol = 4;
        s.SectorGrid[4][4] = kShip;
    }
    // Puts a Zarvoni ship into a slot: its energy, its row and column in rows 1 and 2 of
    // ZarvoniShips, and its mark on the sector grid. For example, Zarvoni(1, 4, 7, 100) gives slot
    // 1 energy 100 at sector 4,7.
    void Zarvoni(int slot, int row, int col, int energy) {
        s.ZarvoniEnergy[static_cast<size_t>(slot)] = static_cast<Integer>(energy);
        s.ZarvoniShips[1][static_cast<size_t>(slot)] = static_cast<Integer>(row);
        s.ZarvoniShips[2][static_cast<size_t>(slot)] = static_cast<Integer>(col);
        s.SectorGrid[row][col] = kZarvoni;
    }
    // Frames a sector as a pick on the scan. Rows and columns run from 1 to 8, so the index is
    // (row-1)*8 + col-1: Mark(2, 2) sets frame 9 and Mark(5, 5) sets frame 36.
    void Mark(int row, int col, int width = 2, long colour = 13) {
        s.SectorFrames[static_cast<size_t>((row - 1) * 8 + col - 1)] = {true, width, colour};
    }
    bool Visible(Form f) { return dg.host.IsFormVisible(f); }
    // The text a control of the window shows, read through the desktop game under the control's
    // object name.
    QString Shown(Form f, const char* control) const { return dg.Shown(f, QString::fromLatin1(control)); }
    // Selects the whole text of a box and types over it.
    void TypeOver(Form f, const char* box, const QString& text) {
        // Ctrl+A reaches the box as a key press, so the whole text is selected the way a player
        // selects it before the new text replaces it.
        dg.Key(f, box, Qt::Key_A, Qt::ControlModifier);
        dg.Keys(f, box, text);
    }
};

// The relabelling run finds every control it names on these windows.
TEST_F(CommandDialogs, EveryControlTheRelabellingNamesIsThere) {
    // Only relabel rows for these windows that also name a control are checked; rows for other
    // windows and rows with an empty control are skipped.
    const std::set<Form> ours = {
        Form::frmPRO,        Form::frmSHE, Form::frmDAM, Form::frmDES,        Form::frmRetrofit,
        Form::frmMorvReport, Form::frmPHA, Form::frmTOR, Form::frmLibOptions, Form::frmTargetCalculator,
        Form::frmStars};
    int rows = 0;
    for (const RelabelRow& row : RelabelTable()) {
        if (!ours.count(row.window) || row.control.empty()) continue;
        ++rows;
        QWidget* w = dg.host.FormWindow(row.window);
        // A window that is not registered stops the test here, and the message names the window.
        ASSERT_TRUE(w) << Name(row.window);
        // findChild searches the window's whole tree, so a control inside a frame or a page still
        // counts as present.
        EXPECT_TRUE(w->findChild<QObject*>(QString::fromStdString(row.control)))
            << Name(row.window) << "." << row.control;
    }
    // This floor stops the test from passing if the table yields only a few rows for these
    // windows, because in that case the loop would check almost nothing.
    EXPECT_GT(rows, 80);
}

TEST_F(CommandDialogs, PhaserPlanFromPicksWithKillDisableAndTotal) {
    Zarvoni(1, 4, 7, 100);
    Zarvoni(2, 5, 5, 60);
    Mark(2, 2);
    Mark(4, 7);
    Mark(5, 5);
    s.SectorPickMode = kPhaserPick;  // back from picking on the scan
    // The three marks, read in grid order at 2,2, 4,7 and 5,5, become the three lines of the plan.
    // The two Zarvoni sectors are named after their slots as Z1 and Z2, and the empty sector is
    // shown as "--".
    dg.host.ShowForm(Form::frmPHA);
    ASSERT_TRUE(Visible(Form::frmPHA));
    EXPECT_EQ(Shown(Form::frmPHA, "lstFire"),
              "Target at: 2,2 --"
              " Power:1\nTarget at: 4,7 Z1 Power:155\nTarget at: 5,5 Z2 Power:45");
    // The total is the sum of the lines: 1 + 155 + 45 = 201.
    EXPECT_EQ(Shown(Form::frmPHA, "Total"), "201");
    // Opening the dialog uses up the pick mode and sets it back to 0.
    EXPECT_EQ(s.SectorPickMode, 0);
    // Kill stays off until some line is selected.
    EXPECT_FALSE(dg.Control<QPushButton>(Form::frmPHA, "cmdKill")->isEnabled());

    dg.Click(Form::frmPHA, "cmdSelectAll");
    EXPECT_TRUE(dg.Control<QPushButton>(Form::frmPHA, "cmdKill")->isEnabled());
    EXPECT_TRUE(dg.Control<QPushButton>(Form::frmPHA, "cmdDisable")->isEnabled());
    dg.Click(Form::frmPHA, "cmdDisable");
    EXPECT_EQ(Shown(Form::frmPHA, "Total"), "159");  // 1 + 127 + 31

    // Only the empty sector selected: no ship to kill or disable.
    auto* list = dg.Control<QListWidget>(Form::frmPHA, "lstFire");
    list->item(1)->setSelected(false);
    list->item(2)->setSelected(false);
    EXPECT_EQ(s.PhaserDialog.Selected, (std::vector<bool>{true, false, false}));
    EXPECT_FALSE(dg.Control<QPushButton>(Form::frmPHA, "cmdKill")->isEnabled());
    // Other remains on for the selected empty sector, while Kill is off.
    EXPECT_TRUE(dg.Control<QPushButton>(Form::frmPHA, "cmdOther")->isEnabled());

    // The close box does what Cancel does: the plan stays for the next visit.
    dg.Window(Form::frmPHA)->close();
    EXPECT_FALSE(Visible(Form::frmPHA));
    // All three lines of the plan are kept after the close box.
    EXPECT_EQ(s.PhaserPlan.size(), 3u);
}

// Moving the pointer over a dialog switches the automatic target calculator off; Ctrl alone
// keeps it running.
TEST_F(CommandDialogs, APointerMovingOverADialogEndsTheAutomaticCalculator) {
    dg.host.ShowForm(Form::frmPHA);
    QWidget* w = dg.Window(Form::frmPHA);
    // Sends one pointer move at a fixed point of the dialog, with no button held and the given
    // modifiers, straight to the window, so no real pointer is needed.
    const auto move = [&](Qt::KeyboardModifiers mods) {
        const QPointF at(4, 300);
        QMouseEvent e(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton, mods);
        QApplication::sendEvent(w, &e);
    };
    // The timer is switched on first, so that a change made by a move can be seen.
    dg.game.SetTimer(Timer::frmCOM_tmrTC, true);
    move(Qt::ControlModifier);
    EXPECT_TRUE(dg.game.TimerEnabled(Timer::frmCOM_tmrTC));
    move(Qt::NoModifier);
    EXPECT_FALSE(dg.game.TimerEnabled(Timer::frmCOM_tmrTC));
}

TEST_F(CommandDialogs, TorpedoPlanRefusedBeyondTheClassTwoStock) {
    s.TorpedoStockClass1 = 5, s.TorpedoStockClass2 = 2, s.TorpedoClass2Power = 3;
    // From the ship at 4,4, sector 6,7 lies 2 rows and 3 columns away, and sqrt(4 + 9) ≈ 3.61 is
    // the range shown on each line.
    Mark(6, 7, 4, 14);  // three class-2 torpedoes at 6,7
    s.SectorPickMode = kTorpedoPick;
    dg.host.ShowForm(Form::frmTOR);
    EXPECT_EQ(Shown(Form::frmTOR, "lstFire"),
              "*3*Torpedo at range 3.61 to sector 6,7\n*3*Torpedo at range 3.61 to sector 6,7\n"
              "*3*Torpedo at range 3.61 to sector 6,7");
    EXPECT_TRUE(dg.Control<QPushButton>(Form::frmTOR, "cmdSwitchClass")->isVisible());
    // Three class-2 lines against a class-2 stock of 2 are refused. A notice names the 3, the
    // dialog stays open and no previous plan is recorded.
    dg.Click(Form::frmTOR, "cmdAccept");
    EXPECT_EQ(dg.script.notices, (std::vector<std::string>{"<TOR0002> 3<TOR0003>"}));
    EXPECT_TRUE(Visible(Form::frmTOR));
    EXPECT_TRUE(s.TorpedoPlanPrevious.empty());

    // One switched to class 1: the plan keeps class 2 first.
    auto* list = dg.Control<QListWidget>(Form::frmTOR, "lstFire");
    list->item(1)->setSelected(true);
    dg.Click(Form::frmTOR, "cmdSwitchClass");
    EXPECT_EQ(list->item(2)->text(), "Torpedo at range 3.61 to sector 6,7");
    dg.Click(Form::frmTOR, "cmdCancel");
    EXPECT_FALSE(Visible(Form::frmTOR));
}

TEST_F(CommandDialogs, ShieldLevelsTypedPressedAndAccepted) {
    s.MaxShields = 2000;
    s.ShipEnergy = 1103;
    s.LibComputerState[0] = 400;
    s.LibComputerState[1] = 1;
    // MaxShields caps what is typed, and ShipEnergy bounds Max; the dialog opens on the level 400
    // placed in LibComputerState[0].
    dg.script.modal[Form::frmSHE] = [&](QDialog&) {
        EXPECT_EQ(Shown(Form::frmSHE, "txtShields"), "400");
        EXPECT_FALSE(dg.Control<QPushButton>(Form::frmSHE, "cmdAuto")->isEnabled());
        dg.Click(Form::frmSHE, "cmdMax");
        EXPECT_EQ(Shown(Form::frmSHE, "txtShields"), "1003");
        // After Max, Half works on 1003: half of it is 501.5, and the box shows 502.
        dg.Click(Form::frmSHE, "cmdHalf");
        EXPECT_EQ(Shown(Form::frmSHE, "txtShields"), "502");
        // A typed 2500 is cut back to MaxShields, 2000.
        TypeOver(Form::frmSHE, "txtShields", "2500");
        EXPECT_EQ(Shown(Form::frmSHE, "txtShields"), "2000");
        TypeOver(Form::frmSHE, "txtShields", "1500");
        // Energy is lowered after typing and before Accept, so the check at Accept sees 1000.
        s.ShipEnergy = 1000;
        dg.Click(Form::frmSHE, "cmdAccept");
    };
    dg.host.RunModal(Form::frmSHE);
    EXPECT_FALSE(Visible(Form::frmSHE));
    // 1500 cannot be paid from 1000: the old level stands.
    EXPECT_EQ(s.ShieldLevel, 400);
    // In both runs the energy ends 400 below the 1000 it was given, which matches the 400 of the
    // level that stands.
    EXPECT_EQ(s.ShipEnergy, 600);

    // The close box is Cancel: the old level again.
    s.ShipEnergy = 1000;
    dg.script.modal[Form::frmSHE] = [&](QDialog& w) { w.close(); };
    dg.host.RunModal(Form::frmSHE);
    EXPECT_EQ(s.ShieldLevel, 400);
    EXPECT_EQ(s.ShipEnergy, 600);
}

TEST_F(CommandDialogs, TransferAmountOpensAtItsStartAndStaysWithinTheAllowed) {
    struct Case {
        Long energy, allowed;
        const char* opens;
        const char* typed;  // nullptr: Cancel
        Long amount;
    };
    // The four cases are: 99999 is cut to the allowed 250; 39999 fits under 40000 and is taken; an
    // allowance of 0 turns any typed amount into 0; and Cancel returns 0. In each case the bar's
    // maximum is the allowance.
    const Case cases[] = {
        {5000, 250, "250", "99999", 250},
        {40000, 40000, "0", "39999", 39999},
        {5000, 0, "0", "10", 0},
        {5000, 250, "250", nullptr, 0},
    };
    s.SystemNames[kLongRangeSensors] = "Long-range sensors";
    for (const Case& c : cases) {
        // Each failure is labelled with the allowance of its case.
        SCOPED_TRACE(c.allowed);
        s.ShipEnergy = c.energy;
        // The handler captures c by reference and is replaced on each pass, so each run of the
        // dialog sees its own case.
        dg.script.modal[Form::frmDAM] = [&](QDialog&) {
            EXPECT_EQ(Shown(Form::frmDAM, "txtPower"), c.opens);
            EXPECT_EQ(Shown(Form::frmDAM, "lblSystem"), "Long-range sensors");
            auto* bar = dg.Control<QScrollBar>(Form::frmDAM, "vsbPower");
            EXPECT_EQ(bar->maximum(), c.allowed);
            if (!c.typed) {
                dg.Click(Form::frmDAM, "cmdCancel");
                return;
            }
            TypeOver(Form::frmDAM, "txtPower", c.typed);
            dg.Click(Form::frmDAM, "cmdAccept");
        };
        EXPECT_EQ(RunTransferDialog(dg.game, c.allowed, 3), c.amount);
        EXPECT_FALSE(Visible(Form::frmDAM));
    }
    // The label is still set after all four runs, including the cancelled one.
    EXPECT_EQ(Shown(Form::frmDAM, "lblEnergyTrans"), "<DamTrans>");
}

TEST_F(CommandDialogs, CountdownTicksAndIsAbortedByAClickOnTheTime) {
    s.SelfDestructActive = kTrue;
    s.SelfDestructTime = "0:10";
    // The answers are used in order: No for the first click on the time, Yes for the second.
    dg.script.answers = {kNo, kYes};
    dg.script.modal[Form::frmDES] = [&](QDialog& w) {
        auto& des = static_cast<frmDES&>(w);
        EXPECT_TRUE(dg.game.TimerEnabled(Timer::frmDES_tmrCount));
        // Three ticks are driven by hand, without waiting on a real timer: 0:10 becomes 0:07 on
        // both time labels.
        for (int i = 0; i < 3; ++i) dg.host.Run(Form::frmDES, [&] { des.tmrCount_Timer(); });
        EXPECT_EQ(Shown(Form::frmDES, "lblTime"), "0:07");
        EXPECT_EQ(Shown(Form::frmDES, "lblTime2"), "0:07");
        dg.Click(Form::frmDES, "lblTime");  // No: the countdown runs on
        EXPECT_TRUE(w.isVisible());
        EXPECT_TRUE(dg.game.TimerEnabled(Timer::frmDES_tmrCount));
        dg.Click(Form::frmDES, "lblTime");  // Yes
    };
    dg.host.RunModal(Form::frmDES);
    // Both clicks ask the same question; only the Yes aborts, and the abort puts the time back to
    // 0:10 and stops the timer.
    EXPECT_EQ(dg.script.questions, (std::vector<std::string>{"<DES0003>", "<DES0003>"}));
    EXPECT_EQ(s.SelfDestructTime, "0:10");
    EXPECT_FALSE(dg.game.TimerEnabled(Timer::frmDES_tmrCount));
    EXPECT_FALSE(Visible(Form::frmDES));
}

// The abort hides the countdown before its notice, so the notice never stands over frozen
// digits; the digits then read ten seconds again.
TEST_F(CommandDialogs, AnAbortHidesTheCountdownBeforeItsNotice) {
    // The script observes each notice before passing it on to the base script, so the notices are
    // still recorded as usual.
    struct WatchingScript : test::DesktopScript {
        std::function<void(const std::string&)> seen;
        void Notice(const std::string& text, long style, bool own) override {
            if (seen) seen(text);
            DesktopScript::Notice(text, style, own);
        }
    } watch;
    dg.host.SetScript(&watch);
    s.SelfDestructActive = kTrue;
    s.SelfDestructTime = "0:10";
    std::optional<bool> shownAtNotice;
    watch.seen = [&](const std::string& text) {
        // The optional stays empty if the notice never comes, so a missing notice cannot pass as
        // "hidden".
        if (text == "<DES0004>") shownAtNotice = Visible(Form::frmDES);
    };
    watch.answers = {kYes};
    watch.modal[Form::frmDES] = [&](QDialog& w) {
        auto& des = static_cast<frmDES&>(w);
        for (int i = 0; i < 3; ++i) dg.host.Run(Form::frmDES, [&] { des.tmrCount_Timer(); });
        dg.Click(Form::frmDES, "lblTime");
    };
    dg.host.RunModal(Form::frmDES);
    // The fixture's script is restored because watch is a local that ends with this test.
    dg.host.SetScript(&dg.script);
    EXPECT_EQ(shownAtNotice, std::optional<bool>(false));
    EXPECT_FALSE(Visible(Form::frmDES));
    EXPECT_EQ(Shown(Form::frmDES, "lblTime"), "0:10");
    EXPECT_EQ(Shown(Form::frmDES, "lblTime2"), "0:10");
    EXPECT_EQ(s.SelfDestructTime, "0:10");
}

TEST_F(CommandDialogs, RetrofitCoverSlidesOpenAndItsButtonEngages) {
    s.RetrofitSlots[3] = 2;
    // Slot 3 is shown on the controls of index 2: cover 2 slides up by its own height plus 10,
    // cover 0 stays closed, and the label shows the 2 uses left.
    ShowRetrofitSlot(dg.game, 3, true);
    auto* panel = dg.Window<frmRetrofit>(Form::frmRetrofit);
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(dg.game.TimerEnabled(Timer::frmRetrofit_tmrBlink));
    EXPECT_EQ(panel->pnlSlide[2]->y(), -(kRetrofitCoverHeight + 10));
    EXPECT_EQ(panel->pnlSlide[0]->y(), 0);
    EXPECT_EQ(Shown(Form::frmRetrofit, "lblClick(2)"), "2");

    EXPECT_EQ(panel->shpButton[2]->Colour(), 12);
    dg.Click(Form::frmRetrofit, "lblClick(2)");
    // Engaging the button stores the slot's number, 3, in the button's tag and changes the
    // button's colour.
    EXPECT_EQ(s.RetrofitButtonTag[2], "3");
    EXPECT_EQ(panel->shpButton[2]->Colour(), 10);
    // Switched off again: one use spent; the cover stays open while one is left.
    dg.Click(Form::frmRetrofit, "lblClick(2)");
    // Switching the button off spends one use, 2 becomes 1, and the label is blanked.
    EXPECT_EQ(s.RetrofitSlots[3], 1);
    EXPECT_EQ(panel->shpButton[2]->Colour(), 12);
    EXPECT_EQ(Shown(Form::frmRetrofit, "lblClick(2)"), "");

    // Hiding the slot lowers the cover, hides the panel and stops the blink timer.
    ShowRetrofitSlot(dg.game, 3, false);
    EXPECT_EQ(panel->pnlSlide[2]->y(), 0);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(dg.game.TimerEnabled(Timer::frmRetrofit_tmrBlink));
}

TEST_F(CommandDialogs, MorvReportTypesItsRowsAndClosesAtTheNextTick) {
    s.MorvReportTag[0] = "Stars";
    dg.script.modal[Form::frmMorvReport] = [&](QDialog& w) {
        auto& report = static_cast<frmMorvReport&>(w);
        EXPECT_TRUE(dg.game.TimerEnabled(Timer::frmMorvReport_tmrAnim));
        // Each tick types one more character of "Stars", so three ticks show "Sta".
        for (int i = 0; i < 3; ++i) dg.host.Run(Form::frmMorvReport, [&] { report.tmrAnim_Timer(); });
        EXPECT_EQ(Shown(Form::frmMorvReport, "lblAnim(0)"), "Sta");
        w.close();  // asks the next tick to end the report
        // The close request leaves the report on screen until the next tick ends it.
        EXPECT_TRUE(w.isVisible());
        dg.host.Run(Form::frmMorvReport, [&] { report.tmrAnim_Timer(); });
    };
    dg.host.RunModal(Form::frmMorvReport);
    EXPECT_FALSE(Visible(Form::frmMorvReport));
    EXPECT_FALSE(dg.game.TimerEnabled(Timer::frmMorvReport_tmrAnim));
    // The stopping tick starts the typing over: the first character waits for the next showing.
    EXPECT_EQ(Shown(Form::frmMorvReport, "lblAnim(0)"), "S");
}

TEST_F(CommandDialogs, LibraryOptionsPagesSpinnerAndWarning) {
    dg.game.options.lblConfigName = "General";
    s.LibTorSpreadZarvonis = "9";
    dg.host.ShowForm(Form::frmLibOptions);
    // The warning shows as soon as the options open, for the configuration named "General".
    EXPECT_TRUE(dg.Control(Form::frmLibOptions, "lblWarning")->isVisible());
    // Each tab shows the page its caption names: tab 2 the torpedoes (picTab(2)).
    auto* tabs = dg.Control<QTabBar>(Form::frmLibOptions, "TabStrip1");
    EXPECT_EQ(tabs->tabText(1), "<LCOTorTitle>");
    // The order of the tabs differs from the numbering of the pages: tab 1 shows picTab(2) and tab
    // 2 shows picTab(1).
    tabs->setCurrentIndex(1);
    EXPECT_TRUE(dg.Control(Form::frmLibOptions, "picTab(2)")->isVisible());
    EXPECT_FALSE(dg.Control(Form::frmLibOptions, "picTab(0)")->isVisible());
    tabs->setCurrentIndex(2);
    EXPECT_TRUE(dg.Control(Form::frmLibOptions, "picTab(1)")->isVisible());

    dg.Click(Form::frmLibOptions, "spnTS_Up");
    // Up from 9 changes nothing, while Down moves the figure to 8, shown in lblTSpresent.
    EXPECT_EQ(s.LibTorSpreadZarvonis, "9");
    dg.Click(Form::frmLibOptions, "spnTS_Down");
    EXPECT_EQ(Shown(Form::frmLibOptions, "lblTSpresent"), "8");

    // No automatic raising greys the panel's automatic shields.
    tabs->setCurrentIndex(0);
    // Frequency option 2 switches the automatic shields off, and the option group keeps a single
    // choice, so option 0 is cleared.
    dg.Control<QRadioButton>(Form::frmLibOptions, "optShFrequency(2)")->click();
    EXPECT_EQ(s.ComAutoShieldsEnabled, kFalse);
    EXPECT_TRUE(dg.Control<QRadioButton>(Form::frmLibOptions, "optShFrequency(2)")->isChecked());
    EXPECT_FALSE(dg.Control<QRadioButton>(Form::frmLibOptions, "optShFrequency(0)")->isChecked());

    dg.Window(Form::frmLibOptions)->close();
    EXPECT_FALSE(Visible(Form::frmLibOptions));
}

// The two bars of the library options from the keyboard: Tab comes to each on its page, and
// the arrow keys (10), the page keys (100), Home and End move it through its change handler,
// which shows and keeps the figure; neither leaves its range (0..1000, 0..2000).
TEST_F(CommandDialogs, LibraryOptionsBarsTakeTabAndTheirKeys) {
    dg.game.options.lblConfigName = "General";
    dg.host.ShowForm(Form::frmLibOptions);
    QWidget* w = dg.Window(Form::frmLibOptions);
    auto* tabs = dg.Control<QTabBar>(Form::frmLibOptions, "TabStrip1");
    struct Step {
        int key;
        const char* figure;
    };
    struct Case {
        int page;
        const char* bar;
        const char* label;
        std::string GameState::*kept;
        std::vector<Step> steps;
    };
    // The vertical reserve bar starts at 100: Up takes it to 90 and PageDown to 190. The
    // horizontal bar starts at 1000: Right takes it to 1010 and PageUp to 910. End, Home and a
    // further step past either end show that both ranges are held.
    const Case cases[] = {
        {0, "vsbReserve", "lblShReserve", &GameState::LibShieldReserve,
         {{Qt::Key_Up, "90"}, {Qt::Key_PageDown, "190"}, {Qt::Key_End, "1000"}, {Qt::Key_Down, "1000"},
          {Qt::Key_Home, "0"}, {Qt::Key_PageUp, "0"}}},
        {2, "hsbPZSBPerTurn", "lblPZSBPerTurn", &GameState::LibPhaZSBEnergyFire,
         {{Qt::Key_Right, "1010"}, {Qt::Key_PageUp, "910"}, {Qt::Key_End, "2000"}, {Qt::Key_Right, "2000"},
          {Qt::Key_Home, "0"}, {Qt::Key_Left, "0"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bar);
        tabs->setCurrentIndex(c.page);
        tabs->setFocus();
        QWidget* bar = dg.Control(Form::frmLibOptions, c.bar);
        // Tab is pressed from the tab bar until the bar has the focus. The bound of 20 presses
        // ends the loop if the bar is never reached, and the next assertion then fails.
        for (int i = 0; i < 20 && w->focusWidget() != bar; ++i) dg.SendKey(w->focusWidget(), Qt::Key_Tab, "\t");
        ASSERT_EQ(w->focusWidget(), bar);
        for (const Step& step : c.steps) {
            dg.SendKey(bar, step.key, QString());
            EXPECT_EQ(Shown(Form::frmLibOptions, c.label).toStdString(), step.figure);
            // The pointer to member checks the field of GameState that each bar keeps against the
            // figure on its label.
            EXPECT_EQ(s.*c.kept, step.figure);
        }
    }
    EXPECT_TRUE(Visible(Form::frmLibOptions));
    w->close();
}

TEST_F(CommandDialogs, TargetCalculatorTakesPicksAndThePickerAndCancels) {
    s.TargetQuadText = "7,7", s.TargetSectText = "2,2";
    dg.host.ShowForm(Form::frmTargetCalculator);
    // Opening the calculator sets both pick modes to -1.
    EXPECT_EQ(s.SectorPickMode, -1);
    EXPECT_EQ(s.QuadrantPickMode, -1);
    EXPECT_TRUE(dg.game.TimerEnabled(Timer::frmTargetCalculator_tmrCheckCOM));
    auto* tc = dg.Window<frmTargetCalculator>(Form::frmTargetCalculator);

    // A pick on the galaxy chart and one on the scan.
    s.QuadrantPickMode = 17;
    dg.host.Run(Form::frmTargetCalculator, [&] { tc->tmrCheckCOM_Timer(); });
    // The pick numbers 17 and 64 read as 3,1 and 8,8, which fits row (n-1)/8+1 and column
    // (n-1)%8+1.
    EXPECT_EQ(Shown(Form::frmTargetCalculator, "lblQuad"), "3,1");
    s.SectorPickMode = 64;
    dg.host.Run(Form::frmTargetCalculator, [&] { tc->tmrCheckSRS_Timer(); });
    EXPECT_EQ(Shown(Form::frmTargetCalculator, "lblSect"), "8,8");

    // A neighbour, then the picker (a stand-in here) closed without a pick keeps it.
    dg.Click(Form::frmTargetCalculator, "optLRS(7)");
    // Neighbour option 7 names 5,5, next to the ship's quadrant 4,4.
    EXPECT_EQ(Shown(Form::frmTargetCalculator, "lblQuad"), "5,5");
    EXPECT_TRUE(dg.Control<QRadioButton>(Form::frmTargetCalculator, "optLRS(7)")->isChecked());
    // A bare QDialog registered under the picker's name lets a click on the label run it modally
    // through the script.
    QDialog picker;
    picker.setObjectName("frmQuadSelect");
    dg.host.RegisterForm(Form::frmQuadSelect, &picker);
    // Hidden without a pick, the picker leaves the quadrant at 5,5.
    dg.script.modal[Form::frmQuadSelect] = [&](QDialog& w) { w.hide(); };
    dg.Click(Form::frmTargetCalculator, "lblQuad");
    EXPECT_EQ(Shown(Form::frmTargetCalculator, "lblQuad"), "5,5");
    dg.script.modal[Form::frmQuadSelect] = [&](QDialog& w) {
        s.QuadSelect.Selected = 10;
        w.hide();
    };
    dg.Click(Form::frmTargetCalculator, "lblQuad");
    // The picker's choice 10 reads as 2,3, and taking it clears the neighbour option.
    EXPECT_EQ(Shown(Form::frmTargetCalculator, "lblQuad"), "2,3");
    EXPECT_FALSE(dg.Control<QRadioButton>(Form::frmTargetCalculator, "optLRS(7)")->isChecked());

    dg.Window(Form::frmTargetCalculator)->close();
    EXPECT_FALSE(Visible(Form::frmTargetCalculator));
    // Closing resets both pick modes to 0 and stops the check timer.
    EXPECT_EQ(s.SectorPickMode, 0);
    EXPECT_EQ(s.QuadrantPickMode, 0);
    EXPECT_FALSE(dg.game.TimerEnabled(Timer::frmTargetCalculator_tmrCheckCOM));
}

TEST_F(CommandDialogs, StarListTargetsTheSystemEvenWithACommaInItsName) {
    s.TimeLeft = 10.5f;
    SolarSystemRecord& r = s.StarSystem(3, 5, 1);
    // The comma in the name must not split the line when the target is read back from it.
    r.SetName("Al,pha");
    r.SectorRow = 2, r.SectorCol = 7;
    r.SystemValue3 = 1250;
    s.Galaxy[3][5] = 1;
    dg.script.modal[Form::frmStars] = [&](QDialog&) {
        auto* list = dg.Control<QListWidget>(Form::frmStars, "lstStars");
        ASSERT_EQ(list->count(), 1);
        EXPECT_TRUE(list->item(0)->text().startsWith("Al,pha"));
        EXPECT_TRUE(list->item(0)->text().endsWith("2.00"));
        list->setCurrentRow(0);
        dg.Click(Form::frmStars, "cmdAccept");
    };
    dg.host.RunModal(Form::frmStars);
    EXPECT_FALSE(Visible(Form::frmStars));
    EXPECT_EQ(s.TargetQuadText, "3,5");
    EXPECT_EQ(s.TargetSectText, "2,7");

    // Nothing visited: the list says so and never opens.
    r.SystemValue3 = 0;
    // With SystemValue3 at 0, RunModal returns kCancel and shows only the notice.
    EXPECT_EQ(dg.host.RunModal(Form::frmStars), kCancel);
    EXPECT_EQ(dg.script.notices, (std::vector<std::string>{"<STARS0006>"}));
    EXPECT_FALSE(Visible(Form::frmStars));
}

// Tabbing into the list makes its first line current without selecting it: Accept and Info
// then have no line to act on.
TEST_F(CommandDialogs, StarListAcceptAndInfoWaitForASelectedLine) {
    SolarSystemRecord& r = s.StarSystem(3, 5, 1);
    r.SetName("Alpha");
    r.SectorRow = 2, r.SectorCol = 7;
    r.SystemValue3 = 1250;
    s.Galaxy[3][5] = 1;
    s.TargetQuadText = "1,1", s.TargetSectText = "1,1";
    dg.script.modal[Form::frmStars] = [&](QDialog& w) {
        auto* list = dg.Control<QListWidget>(Form::frmStars, "lstStars");
        // A focus event with the Tab reason is sent straight to the list, the way keyboard focus
        // arrives there.
        QFocusEvent tab(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(list, &tab);
        ASSERT_EQ(list->currentRow(), 0);
        ASSERT_TRUE(list->selectedItems().isEmpty());
        // With no line selected, Accept and Info change no target and give no notice.
        dg.Click(Form::frmStars, "cmdAccept");
        dg.Click(Form::frmStars, "cmdInfo");
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(s.TargetQuadText, "1,1");
        EXPECT_EQ(s.TargetSectText, "1,1");
        EXPECT_TRUE(dg.script.notices.empty());
        dg.Click(Form::frmStars, "cmdCancel");
    };
    dg.host.RunModal(Form::frmStars);
    EXPECT_FALSE(Visible(Form::frmStars));
}

// Each opening of the probe dialog puts the keyboard in the course box with the course selected:
// a course typed at once takes its place.
TEST_F(CommandDialogs, EachProbeOpeningTakesATypedCourseInPlaceOfTheOneShown) {
    s.Probes = 10;
    for (const char* typed : {"4", "5"}) {
        dg.script.modal[Form::frmPRO] = [&](QDialog& w) {
            QWidget* focus = w.focusWidget();
            ASSERT_TRUE(focus);
            EXPECT_EQ(focus->objectName(), "txtCourse");
            // A digit's Qt key code equals its character code, so typed[0] serves as both the key
            // and its text.
            test::DesktopGame::SendKey(focus, typed[0], QString::fromLatin1(typed));
            EXPECT_EQ(Shown(Form::frmPRO, "txtCourse"), typed);
            // The focus is moved away before Cancel, so the next opening has to put it back in the
            // course box itself.
            dg.Control(Form::frmPRO, "cmdAccept")->setFocus();
            dg.Click(Form::frmPRO, "cmdCancel");
        };
        dg.host.RunModal(Form::frmPRO);
    }
}

// On a desktop the box of Info takes the focus from the star list and hands it back as it
// closes: the list is not made afresh for the player's next click, and Accept targets the
// system the box told of. So it goes also when the news of the box's focus comes only after the
// box has gone (the parameter).
struct StarListBox : CommandDialogs, ::testing::WithParamInterface<bool> {};

TEST_P(StarListBox, AcceptTargetsTheLineInfoToldOf) {
    struct BoxScript : test::DesktopScript {
        QWidget* window = nullptr;
        bool early = false;
        void Notice(const std::string& text, long style, bool own) override {
            DesktopScript::Notice(text, style, own);
            test::Box(window, early);
        }
    } script;
    // After each notice, test::Box is called with the star list's window and the parameter.
    script.window = dg.Window(Form::frmStars);
    script.early = GetParam();
    dg.host.SetScript(&script);
    for (int n = 1; n <= 2; ++n) {
        // Two visited systems, Alpha at 3,5 sector 2,7 and Beta at 3,6 sector 2,8, become the
        // list's two lines.
        SolarSystemRecord& r = s.StarSystem(3, 4 + n, 1);
        r.SetName(n == 1 ? "Alpha" : "Beta");
        r.SectorRow = 2, r.SectorCol = 6 + n;
        r.SystemValue3 = 1250;
        s.Galaxy[3][4 + n] = 1;
    }
    script.modal[Form::frmStars] = [&](QDialog& w) {
        // The clicks wait for the dialog to be active, so they land on the active window.
        ASSERT_TRUE(test::WaitFor([&] { return w.isActiveWindow(); }));
        auto* list = dg.Control<QListWidget>(Form::frmStars, "lstStars");
        ASSERT_EQ(list->count(), 2);
        dg.ClickAt(list->viewport(), list->visualItemRect(list->item(1)).center());
        // The count starts here, so only the reactivation after Info's box can satisfy the wait
        // below.
        test::ActivationCount activations(&w);
        dg.Click(Form::frmStars, "cmdInfo");
        ASSERT_EQ(script.notices.size(), 1u);
        ASSERT_TRUE(test::WaitFor([&] { return activations.count > 0 && w.isActiveWindow(); }));
        dg.Click(Form::frmStars, "cmdAccept");
    };
    dg.host.RunModal(Form::frmStars);
    EXPECT_FALSE(Visible(Form::frmStars));
    EXPECT_EQ(s.TargetQuadText, "3,6");
    EXPECT_EQ(s.TargetSectText, "2,8");
    dg.host.SetScript(&dg.script);
}

// The instances are named after the parameter: false becomes ToldInOrder and true becomes
// ToldLate.
INSTANTIATE_TEST_SUITE_P(, StarListBox, ::testing::Values(false, true), [](const ::testing::TestParamInfo<bool>& info) {
    return info.param ? "ToldLate" : "ToldInOrder";
});

TEST_F(CommandDialogs, ProbeCourseCheckedAndAccepted) {
    s.Probes = 10;
    s.ProbesLeftCaption = "10";
    dg.script.modal[Form::frmPRO] = [&](QDialog&) {
        EXPECT_EQ(Shown(Form::frmPRO, "lblProbes"), "10");
        // A course of 0 gives a notice, and the box is set to 1.0.
        TypeOver(Form::frmPRO, "txtCourse", "0");
        EXPECT_EQ(dg.script.notices, (std::vector<std::string>{"<PRO0002>"}));
        EXPECT_EQ(Shown(Form::frmPRO, "txtCourse"), "1.0");
        // The bar counts in tenths: 35 is shown as 3.5.
        dg.Control<QScrollBar>(Form::frmPRO, "hsbCourse")->setValue(35);
        EXPECT_EQ(Shown(Form::frmPRO, "txtCourse"), "3.5");
        dg.Click(Form::frmPRO, "cmdAccept");
    };
    dg.host.RunModal(Form::frmPRO);
    EXPECT_EQ(s.ProbeDialog.CourseText, "3.5");
    // Accepting launches one of the 10 probes, so the caption reads 9, and the course is written
    // to the log.
    EXPECT_EQ(Shown(Form::frmPRO, "lblProbes"), "9");
    EXPECT_EQ(dg.host.OutputLines().back(), "<PRO0001>3.5");

    dg.script.modal[Form::frmPRO] = [&](QDialog& w) { w.close(); };
    dg.host.RunModal(Form::frmPRO);
    // The close box records no course: the text holds -32767, not the 3.5 of the last run.
    EXPECT_EQ(s.ProbeDialog.CourseText, "-32767");
}

}  // namespace
}  // namespace kv
