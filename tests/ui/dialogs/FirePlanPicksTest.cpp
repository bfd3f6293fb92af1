// Picking the targets of the phaser and torpedo plans on the short-range scan, as the player
// does it through the desktop host: the dialog's instructions, the clicks on the scan, and the
// return to the dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMouseEvent>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ui/support/DesktopFocus.h"
#include "ui/support/PlaySurfaceGame.h"
#include "ui/support/WaitFor.h"

namespace kv {
namespace {

using test::ActivationCount;
using test::Box;
using test::PlaySurfaceGame;

// The desktop's script, with a step of the test's own as each notice is shown.
struct NoticeScript : test::DesktopScript {
    std::function<void()> onNotice;
    void Notice(const std::string& text, long style, bool own) override {
        DesktopScript::Notice(text, style, own);
        if (onNotice) onNotice();
    }
};

struct FirePlanPicks : ::testing::Test {
    SeededRandom rng{5};
    // Entry texts that fit the plans' layouts: the dialogs read the entries back.
    PlaySurfaceGame dg{rng,
                       {{"Z", "Z"},
                        {"PHA0034", "Target at: "},
                        {"PHA0035", " Power:"},
                        {"PHA0027", "Your shot: "},
                        {"PHA0028", " Power:"},
                        {"TOR0029", "Torpedo at range "},
                        {"TOR0030", " to sector "}}};
    GameState& s = dg.st;

    static int Cell(int row, int col) { return (row - 1) * 8 + col - 1; }
    void ClickCell(int cell) { dg.Click(Form::frmSRS, QStringLiteral("picSector(%1)").arg(cell)); }
    // A left click on a cell with the Shift and Ctrl keys as given.
    void ClickCell(int cell, Qt::KeyboardModifiers mods) {
        QWidget* c = dg.Control(Form::frmSRS, QStringLiteral("picSector(%1)").arg(cell));
        const QPointF at = QRectF(c->rect()).center();
        for (const auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(type, at, c->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, mods);
            QApplication::sendEvent(c, &e);
        }
    }
    // A key as the keyboard sends it: to the control that holds the focus, else to the active
    // window.
    static void Press(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QWidget* to = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
        ASSERT_NE(to, nullptr);
        const QString text = key == Qt::Key_Space ? QStringLiteral(" ")
                             : key == Qt::Key_Tab ? QStringLiteral("\t")
                                                  : QString();
        test::DesktopGame::SendKey(to, key, text, mods);
    }
    // Tab into the scan, then the arrows from where the focus stands to the cell.
    void KeysTo(int cell) {
        Press(Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        ASSERT_TRUE(focus && focus->window() == dg.Window(Form::frmSRS) && focus->objectName().startsWith("picSector("))
            << (focus ? focus->objectName().toStdString() : "no focus");
        const int from = focus->objectName().mid(10).chopped(1).toInt();
        for (int r = from / 8; r < cell / 8; ++r) Press(Qt::Key_Down);
        for (int r = from / 8; r > cell / 8; --r) Press(Qt::Key_Up);
        for (int c = from % 8; c < cell % 8; ++c) Press(Qt::Key_Right);
        for (int c = from % 8; c > cell % 8; --c) Press(Qt::Key_Left);
        ASSERT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("picSector(%1)").arg(cell));
    }
    void Type(const QString& keys) { dg.Keys(Form::frmCommands, "cmdGame", keys); }
    // The player comes back to the dialog's window.
    void ComeBackTo(Form form) {
        QWidget* w = dg.Window(form);
        w->raise();
        w->activateWindow();
        ASSERT_TRUE(test::WaitFor([&] { return w->isActiveWindow(); }));
    }
    // Until the scan has the focus that picking gives it.
    void AwaitScan() {
        QWidget* scan = dg.Window(Form::frmSRS);
        ASSERT_TRUE(test::WaitFor([&] { return scan->isActiveWindow(); }));
    }
};

TEST_F(FirePlanPicks, ThePhaserDialogTakesTheSectorsPickedAfterItsInstructions) {
    Type("4");
    ASSERT_TRUE(dg.host.IsFormVisible(Form::frmPHA));
    dg.Click(Form::frmPHA, "cmdAdd");
    ASSERT_EQ(dg.script.notices.size(), 1u);  // the instructions
    ASSERT_TRUE(dg.host.IsFormVisible(Form::frmSRS));
    AwaitScan();
    ClickCell(Cell(2, 2));
    ClickCell(Cell(6, 7));
    ComeBackTo(Form::frmPHA);
    EXPECT_EQ(s.PhaserPlan.size(), 2u);
    EXPECT_EQ(s.SectorPickMode, 0);
    EXPECT_EQ(s.FirePlanMode, 0);
    EXPECT_EQ(dg.Shown(Form::frmPHA, "lstFire").count('\n'), 1);
}

// On a desktop the message window hands the dialog the focus back as it closes, before the scan
// takes it: that is no return from picking.
TEST_F(FirePlanPicks, TheFocusAMessageHandsBackEndsNoPicking) {
    NoticeScript script;
    dg.host.SetScript(&script);
    QWidget* dialog = nullptr;
    script.onNotice = [&] { Box(dialog, false); };
    Type("4");
    dialog = dg.Window(Form::frmPHA);
    ComeBackTo(Form::frmPHA);
    dg.Click(Form::frmPHA, "cmdAdd");
    AwaitScan();
    EXPECT_EQ(s.SectorPickMode, -2);
    ClickCell(Cell(3, 6));
    ComeBackTo(Form::frmPHA);
    EXPECT_EQ(s.PhaserPlan.size(), 1u);
    EXPECT_EQ(s.SectorPickMode, 0);
    EXPECT_TRUE(script.modals.empty());
    dg.host.SetScript(&dg.script);
}

// The other order the desktop may take: the scan takes the focus first, and only then does the
// desktop hand the dialog the focus the closed message took from it. That is no return from
// picking either: when the scan takes the focus again, the click on a hostile that follows marks
// it; when the dialog keeps the focus, the player's first act on it is the return.
TEST_F(FirePlanPicks, TheFocusAMessageHandsBackLateEndsNoPicking) {
    NoticeScript script;
    dg.host.SetScript(&script);
    QWidget* dialog = nullptr;
    QWidget* scan = dg.Window(Form::frmSRS);
    bool scanAgain = true;
    bool handedBack = false;  // the last of the desktop's activations is asked for
    script.onNotice = [&] {
        handedBack = false;
        QDialog message;
        message.setModal(true);
        QTimer::singleShot(0, &message, [&] {
            EXPECT_TRUE(test::WaitFor([&] { return message.isActiveWindow(); }));
            message.accept();
        });
        message.exec();
        // Handed back once the scan has been shown.
        QTimer::singleShot(0, dialog, [&] {
            dialog->activateWindow();
            if (!scanAgain) {
                handedBack = true;
                return;
            }
            QTimer::singleShot(0, scan, [&] {
                scan->activateWindow();
                handedBack = true;
            });
        });
    };
    s.SectorGrid[2][6] = 2;
    s.TorpedoStockClass1 = 4;
    Type("5");
    dialog = dg.Window(Form::frmTOR);
    ComeBackTo(Form::frmTOR);
    dg.Click(Form::frmTOR, "cmdAdd");
    ASSERT_TRUE(test::WaitFor([&] { return handedBack && scan->isActiveWindow(); }));
    EXPECT_EQ(s.SectorPickMode, -3);
    ClickCell(Cell(2, 6));
    EXPECT_TRUE(script.modals.empty());  // no information box
    EXPECT_TRUE(s.SectorFrames[static_cast<size_t>(Cell(2, 6))].Visible);
    ComeBackTo(Form::frmTOR);
    EXPECT_EQ(s.TorpedoPlan.size(), 1u);
    EXPECT_EQ(s.SectorPickMode, 0);

    scanAgain = false;
    dg.Click(Form::frmTOR, "cmdAdd");
    ASSERT_TRUE(test::WaitFor([&] { return handedBack && dialog->isActiveWindow(); }));
    EXPECT_EQ(s.SectorPickMode, -3);
    dg.Click(Form::frmTOR, "cmdSelectAll");
    EXPECT_EQ(s.SectorPickMode, 0);
    EXPECT_EQ(dg.Shown(Form::frmTOR, "cmdSelectAll"), "<TOR0024>");  // the click itself went on
    dg.host.SetScript(&dg.script);
}

// The keyboard player picks on the scan as the mouse player does: Tab into the grid, the arrows
// to a cell, Space for a click and Shift or Ctrl with Space for a click with that key held. Each
// plan the keys make is the one the same clicks make.
TEST_F(FirePlanPicks, TheKeysOnTheScanPickWhatTheMouseDoes) {
    const int hostile = Cell(2, 6), other = Cell(7, 1);
    s.ZarvoniShips[1][3] = 2;
    s.ZarvoniShips[2][3] = 6;
    s.ZarvoniEnergy[3] = 85;
    s.SectorGrid[2][6] = 2;
    s.TorpedoStockClass1 = 8;
    s.TorpedoStockClass2 = 2;
    s.TorpedoClass2Power = 3;
    struct Case {
        Form dialog;
        const char* command;
        std::vector<std::pair<int, Qt::KeyboardModifiers>> clicks;
        size_t entries;
        bool class2 = false;  // the plan holds a class-2 torpedo
    };
    const Case cases[] = {
        {Form::frmPHA, "4", {{hostile, Qt::NoModifier}}, 1},
        {Form::frmPHA, "4", {{hostile, Qt::NoModifier}, {other, Qt::NoModifier}}, 2},
        // A second click on a cell takes its pick back.
        {Form::frmPHA, "4", {{other, Qt::NoModifier}, {hostile, Qt::NoModifier}, {other, Qt::NoModifier}}, 1},
        {Form::frmTOR, "5", {{hostile, Qt::ShiftModifier}, {hostile, Qt::ShiftModifier}}, 2},
        {Form::frmTOR, "5", {{hostile, Qt::NoModifier}, {hostile, Qt::ControlModifier}}, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Name(c.dialog)) + " with " + std::to_string(c.clicks.size()) + " click(s)");
        // Each dialog is opened once; the player is on it when pressing Add.
        if (!dg.host.IsFormVisible(c.dialog)) {
            for (const Form f : {Form::frmPHA, Form::frmTOR})
                if (dg.host.IsFormVisible(f)) dg.Click(f, "cmdCancel");
            Type(c.command);
            ASSERT_TRUE(dg.host.IsFormVisible(c.dialog));
            ComeBackTo(c.dialog);
        }
        QString picked[2];
        for (const bool keys : {false, true}) {
            dg.Click(c.dialog, "cmdClearAll");
            dg.Click(c.dialog, "cmdAdd");
            AwaitScan();
            for (const auto& [cell, mods] : c.clicks) {
                if (!keys) {
                    ClickCell(cell, mods);
                    continue;
                }
                KeysTo(cell);
                if (HasFailure()) return;
                Press(Qt::Key_Space, mods);
            }
            ComeBackTo(c.dialog);
            EXPECT_EQ(s.SectorPickMode, 0);
            picked[keys] = dg.Shown(c.dialog, "lstFire");
        }
        EXPECT_EQ(picked[1], picked[0]);
        EXPECT_EQ(static_cast<size_t>(picked[0].count('\n') + 1), c.entries) << picked[0].toStdString();
        EXPECT_EQ(picked[0].startsWith('*'), c.class2) << picked[0].toStdString();
    }
    EXPECT_TRUE(dg.script.modals.empty());  // no click described a sector
}

// The keyboard player ends a pick on the scan itself: Return goes back to the dialog that asked
// with the cells marked, its keys on the plan (where Return fires it, not on Add, where it would
// ask for another pick); Escape goes back with the plan as it was before the pick, also when the
// pick was the torpedo plan's Edit, which puts the whole plan on the scan.
TEST_F(FirePlanPicks, ReturnOnTheScanEndsThePickAndEscapeTakesItBack) {
    s.TorpedoStockClass1 = 8;
    // The game waits at the command bar, where a dialog closed hands the keys back.
    dg.host.ShowForm(Form::frmCommands);
    struct Case {
        Form dialog;
        const char* command;
        const char* start;  // Add, or Edit with two torpedoes in the plan
        int key;
        size_t entries;  // in the plan once back
    };
    const Case cases[] = {
        {Form::frmPHA, "4", "cmdAdd", Qt::Key_Return, 2},  {Form::frmPHA, "4", "cmdAdd", Qt::Key_Escape, 1},
        {Form::frmTOR, "5", "cmdAdd", Qt::Key_Enter, 2},   {Form::frmTOR, "5", "cmdAdd", Qt::Key_Escape, 1},
        {Form::frmTOR, "5", "cmdEdit", Qt::Key_Return, 3}, {Form::frmTOR, "5", "cmdEdit", Qt::Key_Escape, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Name(c.dialog)) + " " + c.start + (c.key == Qt::Key_Escape ? " Escape" : " Return"));
        for (const Form f : {Form::frmPHA, Form::frmTOR})
            if (dg.host.IsFormVisible(f)) dg.Click(f, "cmdCancel");
        Type(c.command);
        ComeBackTo(c.dialog);
        // The plan before: one entry picked with the mouse (two torpedoes at it for Edit).
        dg.Click(c.dialog, "cmdClearAll");
        dg.Click(c.dialog, "cmdAdd");
        AwaitScan();
        const bool edit = std::string(c.start) == "cmdEdit";
        ClickCell(Cell(2, 2), edit ? Qt::ShiftModifier : Qt::NoModifier);
        if (edit) ClickCell(Cell(2, 2), Qt::ShiftModifier);
        ComeBackTo(c.dialog);
        const QString before = dg.Shown(c.dialog, "lstFire");

        dg.Click(c.dialog, c.start);
        AwaitScan();
        KeysTo(Cell(7, 1));
        if (HasFailure()) return;
        Press(Qt::Key_Space);
        Press(c.key);
        QWidget* w = dg.Window(c.dialog);
        ASSERT_TRUE(test::WaitFor([&] { return w->isActiveWindow() && s.SectorPickMode == 0; }));
        const QString after = dg.Shown(c.dialog, "lstFire");
        EXPECT_EQ(static_cast<size_t>(after.count('\n') + 1), c.entries) << after.toStdString();
        for (const SectorFrame& f : s.SectorFrames) EXPECT_FALSE(f.Visible);
        if (c.key == Qt::Key_Escape) {
            EXPECT_EQ(after, before);
        } else {
            EXPECT_EQ(QApplication::focusWidget(), dg.Control(c.dialog, "lstFire"));
        }
    }
    EXPECT_TRUE(dg.script.modals.empty());
}

// Return on the scan for a dialog the player has closed meanwhile ends the pick and its marks,
// and opens nothing.
TEST_F(FirePlanPicks, ReturnOnTheScanAfterTheDialogClosedEndsThePick) {
    QWidget* scan = dg.Window(Form::frmSRS);
    Type("4");
    ComeBackTo(Form::frmPHA);
    dg.Click(Form::frmPHA, "cmdAdd");
    AwaitScan();
    ClickCell(Cell(2, 2));
    dg.Click(Form::frmPHA, "cmdCancel");
    scan->activateWindow();
    AwaitScan();
    KeysTo(Cell(3, 3));
    Press(Qt::Key_Return);
    EXPECT_EQ(s.SectorPickMode, 0);
    for (const SectorFrame& f : s.SectorFrames) EXPECT_FALSE(f.Visible);
    EXPECT_FALSE(dg.host.IsFormVisible(Form::frmPHA));
    EXPECT_TRUE(s.PhaserPlan.empty());
}

// On a desktop a box that a fire dialog opens (the instructions of Add, an entry's information,
// the number entry of Other) takes the focus from the dialog and hands it back as it closes.
// That is no new opening and no return from picking: the clicks on the scan that follow pick,
// and the player's next click on the dialog acts on the entries still selected, with the
// buttons that selection enables. So it goes also when the desktop tells of the box's focus
// only after the box has gone.
struct BoxCase {
    const char* name;
    Form form;
    const char* command;  // the key of the command that opens the dialog
    const char* button;   // the button that opens the box
    bool early;           // each box closes before the desktop has told that it took the focus
};

void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.name; }

struct FirePlanBoxes : FirePlanPicks, ::testing::WithParamInterface<BoxCase> {};

TEST_P(FirePlanBoxes, TheClickAfterTheBoxActsOnTheSelectionItLeft) {
    const BoxCase& c = GetParam();
    NoticeScript script;
    dg.host.SetScript(&script);
    QWidget* dialog = nullptr;
    script.onNotice = [&] {
        if (dialog && dialog->isVisible()) Box(dialog, c.early);
    };
    // What each box told.
    std::vector<std::string> told;
    script.modal[Form::frmGetNumber] = [&](QDialog& number) {
        // The player answers once the entry has the focus, or at once.
        if (!c.early) {
            EXPECT_TRUE(test::WaitFor([&] { return number.isActiveWindow(); }));
        }
        told.push_back(dg.Shown(Form::frmGetNumber, "lblMessage").toStdString());
        dg.Click(Form::frmGetNumber, "cmdOK");
    };

    // The plan as the player writes it: Add, two sectors on the scan, back to the dialog, the
    // first entry selected.
    s.TorpedoStockClass1 = 4;
    Type(c.command);
    dialog = dg.Window(c.form);
    ComeBackTo(c.form);
    dg.Click(c.form, "cmdAdd");
    AwaitScan();
    ClickCell(Cell(2, 2));
    ClickCell(Cell(5, 6));
    ComeBackTo(c.form);
    auto* list = dg.Control<QListWidget>(c.form, "lstFire");
    ASSERT_EQ(list->count(), 2);
    dg.ClickAt(list->viewport(), list->visualItemRect(list->item(0)).center());

    ActivationCount activations(dialog);
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        const size_t notices = script.notices.size(), boxes = told.size();
        const int activated = activations.count;
        dg.Click(c.form, c.button);
        EXPECT_LE(script.notices.size(), notices + 1);
        if (script.notices.size() > notices) told.push_back(script.notices.back());
        EXPECT_EQ(told.size(), boxes + 1);  // one box, for the one entry selected
        // The box's focus comes back to the dialog.
        dialog->activateWindow();
        ASSERT_TRUE(test::WaitFor([&] { return activations.count > activated && dialog->isActiveWindow(); }));
        EXPECT_TRUE(list->item(0)->isSelected());
        EXPECT_FALSE(list->item(1)->isSelected());
        if (c.form == Form::frmPHA) {
            EXPECT_TRUE(dg.Control<QPushButton>(c.form, "cmdOther")->isEnabled());
        }
    }
    // Both boxes told of the same entry.
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[1], told[0]);
    EXPECT_EQ(s.SectorPickMode, 0);
    dg.host.SetScript(&dg.script);
}

INSTANTIATE_TEST_SUITE_P(, FirePlanBoxes,
                         ::testing::Values(BoxCase{"PhaserInfo", Form::frmPHA, "4", "cmdInfo", false},
                                           BoxCase{"PhaserOther", Form::frmPHA, "4", "cmdOther", false},
                                           BoxCase{"TorpedoInfo", Form::frmTOR, "5", "cmdInfo", false},
                                           BoxCase{"PhaserInfoToldLate", Form::frmPHA, "4", "cmdInfo", true},
                                           BoxCase{"PhaserOtherToldLate", Form::frmPHA, "4", "cmdOther", true},
                                           BoxCase{"TorpedoInfoToldLate", Form::frmTOR, "5", "cmdInfo", true}),
                         [](const ::testing::TestParamInfo<BoxCase>& info) { return info.param.name; });

// The holds that a box leaves on the phaser dialog, with a plan of two entries written as the
// player writes it.
struct PhaserHolds : FirePlanPicks {
    NoticeScript script;
    QWidget* dialog = nullptr;
    QListWidget* list = nullptr;

    void SetUp() override {
        dg.host.SetScript(&script);
        Type("4");
        dialog = dg.Window(Form::frmPHA);
        ComeBackTo(Form::frmPHA);
        dg.Click(Form::frmPHA, "cmdAdd");
        AwaitScan();
        ClickCell(Cell(2, 2));
        ClickCell(Cell(5, 6));
        ComeBackTo(Form::frmPHA);
        list = dg.Control<QListWidget>(Form::frmPHA, "lstFire");
        ASSERT_EQ(list->count(), 2);
    }
    void TearDown() override { dg.host.SetScript(&dg.script); }
    // The player selects the first entry (the dialog's activation deselects every entry).
    void SelectTheFirst() {
        if (!list->item(0)->isSelected())
            dg.ClickAt(list->viewport(), list->visualItemRect(list->item(0)).center());
        ASSERT_TRUE(list->item(0)->isSelected());
    }
    // The information box on the selected entry, closed; the desktop hands the dialog the focus.
    void InfoBox() {
        script.onNotice = [this] { test::Box(dialog, false); };
        const size_t notices = script.notices.size();
        dg.Click(Form::frmPHA, "cmdInfo");
        ASSERT_EQ(script.notices.size(), notices + 1);
        ASSERT_TRUE(test::WaitFor([this] { return dialog->isActiveWindow(); }));
    }
};

// Leaving the game for another program and coming back to the phaser dialog is a return to it:
// its activation runs (the entries deselected), after an information box as without one. While
// the box is still open the box has the activation: the player comes back to the box, and the
// focus the box hands the dialog as it closes is no return.
TEST_F(PhaserHolds, ComingBackFromAnotherProgramIsAReturnToTheDialog) {
    test::OtherProgram other;
    // No box.
    SelectTheFirst();
    other.TakeTheActivation();
    other.GiveItBackTo(dialog);
    EXPECT_FALSE(list->item(0)->isSelected());

    // A box that has closed.
    SelectTheFirst();
    InfoBox();
    EXPECT_TRUE(list->item(0)->isSelected());
    other.TakeTheActivation();
    other.GiveItBackTo(dialog);
    EXPECT_FALSE(list->item(0)->isSelected()) << "the box's hold outlived the return";

    // A box that is open as the player leaves.
    SelectTheFirst();
    script.onNotice = [&] {
        QDialog box;
        box.setModal(true);
        QTimer::singleShot(0, &box, [&] {
            EXPECT_TRUE(test::WaitFor([&] { return box.isActiveWindow(); }));
            other.TakeTheActivation();
            other.GiveItBackTo(&box);
            box.accept();
        });
        box.exec();
        dialog->activateWindow();
    };
    dg.Click(Form::frmPHA, "cmdInfo");
    ASSERT_TRUE(test::WaitFor([&] { return dialog->isActiveWindow(); }));
    EXPECT_TRUE(list->item(0)->isSelected());
}

// Only a press that the game takes ends the hold a box left on the dialog. One that it discards
// while an action runs leaves the hold: the focus that the desktop hands the dialog afterwards
// is still the box's. One that it takes (a click on another window) is the player moving on,
// and the dialog's next activation is a return.
TEST_F(PhaserHolds, APressDiscardedWhileAnActionRunsEndsNoHold) {
    QWidget* scan = dg.Window(Form::frmSRS);
    for (const bool busy : {true, false}) {
        SCOPED_TRACE(busy ? "discarded" : "taken");
        SelectTheFirst();
        InfoBox();
        const auto click = [&] { test::DesktopGame::ClickAt(scan, QPoint(1, 1)); };
        if (busy)
            ASSERT_TRUE(dg.host.Run(Form::frmCommands, click));
        else
            click();
        // The dialog loses the focus and has it back, with no press between.
        scan->activateWindow();
        ASSERT_TRUE(test::WaitFor([&] { return scan->isActiveWindow(); }));
        dialog->activateWindow();
        ASSERT_TRUE(test::WaitFor([&] { return dialog->isActiveWindow(); }));
        EXPECT_EQ(list->item(0)->isSelected(), busy);
    }
}

TEST_F(FirePlanPicks, TheTorpedoDialogTakesItsPicksAndOpensAfreshAfterNamingATorpedoLeftOut) {
    s.TorpedoStockClass1 = 2;
    Type("5");
    ASSERT_TRUE(dg.host.IsFormVisible(Form::frmTOR));
    dg.Click(Form::frmTOR, "cmdAdd");
    AwaitScan();
    for (int cell : {Cell(1, 1), Cell(3, 3), Cell(5, 5)}) ClickCell(cell);
    ComeBackTo(Form::frmTOR);
    // Two torpedoes on board: the third pick is named and left out.
    EXPECT_EQ(s.TorpedoPlan.size(), 2u);
    ASSERT_EQ(dg.script.notices.size(), 2u);
    EXPECT_EQ(s.FirePlanMode, 0);

    dg.Click(Form::frmTOR, "cmdSelectAll");
    EXPECT_EQ(dg.Shown(Form::frmTOR, "cmdSelectAll"), "<TOR0024>");
    dg.Click(Form::frmTOR, "cmdCancel");
    ASSERT_FALSE(dg.host.IsFormVisible(Form::frmTOR));
    Type("5");
    ASSERT_TRUE(dg.host.IsFormVisible(Form::frmTOR));
    EXPECT_EQ(dg.Shown(Form::frmTOR, "cmdSelectAll"), "<TOR0031>");
}

// The last plan fired, brought back by Previous after the ship has moved, shows the ranges from
// where the ship stands now, nearest first.
TEST_F(FirePlanPicks, PreviousShowsTheRangesFromWhereTheShipStandsNow) {
    s.TorpedoPlanPrevious = {"Torpedo at range 2.24 to sector 2,3", "Torpedo at range 3.16 to sector 5,7"};
    s.ShipSectorRow = 6;
    s.ShipSectorCol = 4;
    s.TorpedoStockClass1 = 4;
    Type("5");
    ASSERT_TRUE(dg.host.IsFormVisible(Form::frmTOR));
    dg.Click(Form::frmTOR, "cmdPrevious");
    EXPECT_EQ(dg.Shown(Form::frmTOR, "lstFire").toStdString(),
              "Torpedo at range 3.16 to sector 5,7\nTorpedo at range 4.12 to sector 2,3");
}

}  // namespace
}  // namespace kv
