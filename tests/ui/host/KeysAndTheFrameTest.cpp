// Return, Escape, Tab and the frame's close on every window of the game, opened as the game
// opens it on a running game: Return presses the push button that has the focus (shown as the
// default while it has it), and elsewhere the window's Accept or OK button (and no other);
// Escape and the close do what the window's Cancel does, or the window's own close step, or
// nothing at all, leaving the game as it was; Tab reaches every control the player sets. The
// questions, in the game's own message window and in the desktop's box, open on the default
// button their style names, and Return answers with the button the focus frame is on.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QButtonGroup>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <optional>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/computer/Navigation.h"
#include "engine/turn/Retrofit.h"
#include "scores/Hiscore.h"
#include "scores/ScriptedServer.h"
#include "screens/MessageBoxes.h"
#include "screens/dialogs/TransferDialog.h"
#include "state/ConsoleState.h"
#include "state/FileDialogSetup.h"
#include "state/NumberDialog.h"
#include "state/SavedGameLayout.h"
#include "state/ScreenData.h"
#include "ui/main/MenuWindowsSupport.h"
#include "ui/scores/frmSubmitHS.h"
#include "ui/support/PlaySurfaceGame.h"
#include "ui/support/WaitFor.h"

namespace kv {
namespace {

struct Table;

// What a key or the close does: presses a button; or, with none, leaves the window open (or
// hides it, the window's own close step) with the game as it was; `check` stands for the rest
// of a step the window's own description gives it.
struct Does {
    const char* press = nullptr;
    bool stays = true;
    bool sameGame = true;
    std::function<void(Table&)> check = {};
};
const Does kNothing{};
const Does kHides{nullptr, false};
Does Presses(const char* button) { return {button}; }

struct Row {
    Form form;
    // Opens the window as the game does; a modal window's opener returns once it is closed.
    std::function<void(Table&)> open;
    const char* accept;  // the button Return presses; nullptr: none
    Does escape, close;
    // Boxes that take Return themselves.
    std::vector<const char*> takesReturn = {};
    // Sets the game up before the window first opens.
    std::function<void(Table&)> prepare = {};
    // Sets the game and the window up each time the window has opened.
    std::function<void(Table&, QWidget&)> opened = {};
};

// The push buttons a window shows as its default.
std::vector<std::string> DefaultsShown(QWidget& w) {
    std::vector<std::string> names;
    for (QPushButton* b : w.findChildren<QPushButton*>())
        if (b->window() == &w && b->isDefault()) names.push_back(b->objectName().toStdString());
    return names;
}

// The close of the frame, as the desktop asks for it.
void CloseThroughTheFrame(QWidget* w) {
    if (QWindow* native = w->windowHandle())
        native->close();
    else
        w->close();
}

struct Table {
    ConstantRandom rng{0.5f};
    test::PlaySurfaceGame dg{rng};
    GameState& s = dg.st;
    // The high-score window, whose submissions could only reach a server on this machine.
    std::unique_ptr<frmSubmitHS> scores;

    QWidget* Window(Form f) { return dg.host.FormWindow(f); }

    // Opens the row's window, runs `act` on it while it is open, then closes what is left open.
    void Try(const Row& row, const std::function<void(QWidget&)>& act) {
        bool ran = false;
        QWidget* w = Window(row.form);
        ASSERT_TRUE(w);
        auto trial = [&] {
            ran = true;
            if (row.opened) row.opened(*this, *w);
            act(*w);
            if (w->isVisible()) w->hide();
        };
        dg.script.modal[row.form] = [&](QDialog&) { trial(); };
        row.open(*this);
        if (!ran) {
            ASSERT_TRUE(w->isVisible()) << "the window did not open";
            trial();
        }
        dg.script.modal.erase(row.form);
    }

    // A key, then checks that `button` and no other was pressed (none: that the window stays
    // and the game is as it was), and that `button` was shown as the default before. The press
    // stops there: the command of every button of every window would need a game set up for
    // it, and only where the key goes is tried here.
    void ExpectPressed(QWidget& w, const QString& button, const std::function<void()>& key, const std::string& what) {
        SCOPED_TRACE(what);
        EXPECT_EQ(DefaultsShown(w), button.isEmpty() ? std::vector<std::string>{}
                                                     : std::vector<std::string>{button.toStdString()});
        std::vector<std::string> pressed;
        std::vector<QPointer<QAbstractButton>> stopped;
        std::vector<QMetaObject::Connection> spies;
        for (QAbstractButton* b : w.findChildren<QAbstractButton*>())
            spies.push_back(QObject::connect(b, &QAbstractButton::pressed, [&pressed, &stopped, b] {
                pressed.push_back(b->objectName().toStdString());
                stopped.emplace_back(b);
                b->blockSignals(true);  // no released(), no clicked()
            }));
        const std::string game = SavedGameText(s);
        const size_t notices = dg.script.notices.size(), questions = dg.script.questions.size();
        key();
        for (const auto& c : spies) QObject::disconnect(c);
        for (const QPointer<QAbstractButton>& b : stopped)
            if (b) b->blockSignals(false);
        EXPECT_EQ(pressed, button.isEmpty() ? std::vector<std::string>{} : std::vector<std::string>{button.toStdString()});
        EXPECT_TRUE(w.isVisible());
        if (!button.isEmpty()) return;
        EXPECT_EQ(SavedGameText(s), game) << "the game changed";
        EXPECT_EQ(dg.script.notices.size(), notices) << "a notice was shown";
        EXPECT_EQ(dg.script.questions.size(), questions) << "a question was asked";
    }

    // Acts, then checks that the window did `does`.
    void Expect(QWidget& w, const Does& does, const std::function<void()>& key, const std::string& what) {
        SCOPED_TRACE(what);
        std::vector<std::string> pressed;
        std::vector<QMetaObject::Connection> spies;
        for (QAbstractButton* b : w.findChildren<QAbstractButton*>())
            spies.push_back(QObject::connect(b, &QAbstractButton::clicked, [&pressed, b] {
                pressed.push_back(b->objectName().toStdString());
            }));
        const std::string game = SavedGameText(s);
        const size_t notices = dg.script.notices.size(), questions = dg.script.questions.size();
        key();
        for (const auto& c : spies) QObject::disconnect(c);
        if (does.press) {
            EXPECT_EQ(pressed, std::vector<std::string>{does.press});
            return;
        }
        EXPECT_EQ(pressed, std::vector<std::string>{});
        EXPECT_EQ(w.isVisible(), does.stays);
        if (does.sameGame) {
            EXPECT_EQ(SavedGameText(s), game) << "the game changed";
        }
        if (does.check) return does.check(*this);
        EXPECT_EQ(dg.script.notices.size(), notices) << "a notice was shown";
        EXPECT_EQ(dg.script.questions.size(), questions) << "a question was asked";
    }
};

// A key pressed and let go in the control (which the key may have taken away).
void Key(QWidget* c, int key) {
    const QString text = key == Qt::Key_Escape ? QString(QChar(27)) : QStringLiteral("\r");
    const QPointer<QWidget> alive(c);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(c, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    if (alive) QApplication::sendEvent(c, &release);
}

// The controls the player can give the keys to, by name.
std::vector<QString> InputControls(QWidget& w) {
    std::vector<QString> names;
    for (QWidget* c : w.findChildren<QWidget*>()) {
        const QString name = c->objectName();
        if (name.isEmpty() || name.startsWith("qt_") || !(c->focusPolicy() & Qt::TabFocus)) continue;
        if (!c->isVisibleTo(&w) || !c->isEnabled()) continue;
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    }
    return names;
}

void Show(Table& t, Form f) { t.dg.host.ShowForm(f); }
std::function<void(Table&)> Shown(Form f) {
    return [f](Table& t) { Show(t, f); };
}
std::function<void(Table&)> Modal(Form f) {
    return [f](Table& t) { t.dg.host.RunModal(f); };
}

void Hostile(GameState& s, int slot, int row, int col) {
    s.ZarvoniEnergy[static_cast<size_t>(slot)] = 300;
    s.ZarvoniShips[1][static_cast<size_t>(slot)] = static_cast<Integer>(row);
    s.ZarvoniShips[2][static_cast<size_t>(slot)] = static_cast<Integer>(col);
    s.SectorGrid[row][col] = kZarvoni;
}

std::vector<Row> Rows() {
    const Does cancel = Presses("cmdCancel");
    return {
        // The window table.
        {Form::frmOutput, Shown(Form::frmOutput), nullptr, kNothing, kNothing},
        {Form::frmBaseReport, Shown(Form::frmBaseReport), nullptr, kNothing, kHides},
        {Form::frmDamageReport, Shown(Form::frmDamageReport), nullptr, kNothing, kHides},
        // Escape on the command bar is its Quit: with unsaved changes it asks first.
        {Form::frmCommands, Shown(Form::frmCommands), nullptr,
         Does{nullptr, true, true,
              [](Table& t) {
                  EXPECT_EQ(t.dg.script.questions, std::vector<std::string>{"<COMMANDS0017>"});
                  t.dg.script.questions.clear();
              }},
         kNothing, {},
         [](Table& t) {
             t.s.GameChanged = kTrue;
             t.dg.script.answers.assign(1, kCancel);
         }},
        {Form::frmCOM, Shown(Form::frmCOM), nullptr, kNothing, kNothing},
        {Form::frmZarvoniReport, Shown(Form::frmZarvoniReport), nullptr, kNothing, kHides},
        {Form::frmGalaxy, Shown(Form::frmGalaxy), nullptr, kNothing, kNothing},
        {Form::frmGeneralReport, Shown(Form::frmGeneralReport), nullptr, kNothing, kHides},
        // The options' Escape and close discard the changes in their boxes as Cancel does.
        {Form::frmOptions, Shown(Form::frmOptions), "cmdOK", cancel, cancel},
        {Form::frmStatus, Shown(Form::frmStatus), nullptr, kNothing, kNothing},
        {Form::frmSRS, Shown(Form::frmSRS), nullptr, kNothing, kNothing},
        {Form::frmTOR, Shown(Form::frmTOR), "cmdAccept", cancel, cancel},
        {Form::frmPHA, Shown(Form::frmPHA), "cmdAccept", cancel, cancel},
        {Form::frmSHE, Modal(Form::frmSHE), "cmdAccept", cancel, cancel},
        {Form::frmRetrofit, Shown(Form::frmRetrofit), nullptr, kNothing, kNothing},
        {Form::frmDAM, [](Table& t) { RunTransferDialog(t.dg.game, 250, 3); }, "cmdAccept", cancel, cancel},
        // The countdown has no Cancel: neither Escape nor the close stops it or asks.
        {Form::frmDES, Modal(Form::frmDES), nullptr, kNothing, kNothing},
        {Form::frmDifficulty, Modal(Form::frmDifficulty), "cmdOK", kNothing, kNothing},
        // The close only hides the library options (and may read the saved ones back); it never
        // sets the shields, which OK and Cancel do.
        {Form::frmLibOptions, Shown(Form::frmLibOptions), "cmdOK", kHides, kHides, {},
         [](Table& t) {
             t.s.ComAutoShields = kTrue;
             t.s.LibShieldFrequency = 0;
             t.s.LibShieldLevel = 1;
             Hostile(t.s, 1, 2, 2);
         },
         [](Table& t, QWidget&) {
             t.s.ShipEnergy += t.s.ShieldLevel;
             t.s.ShieldLevel = 0;
         }},
        {Form::frmInfo, Shown(Form::frmInfo), nullptr, kNothing, kNothing},
        // During a game the menu's close takes the player back to it.
        {Form::frmMenu, Modal(Form::frmMenu), nullptr, kNothing, Does{nullptr, false, false}},
        {Form::frmNAV, [](Table& t) { SetupNavDialog(t.dg.game, 8.0f); }, "cmdAccept", cancel, cancel},
        {Form::frmPRO, Modal(Form::frmPRO), "cmdAccept", cancel, cancel},
        // The picker has no Cancel; its close leaves no cell chosen.
        {Form::frmQuadSelect, Modal(Form::frmQuadSelect), nullptr, kNothing,
         Does{nullptr, false, true, [](Table& t) { EXPECT_EQ(t.s.QuadSelect.Selected, -1); }}},
        // The console: neither Escape nor the close ends anything; the notes take Return.
        {Form::frmSSControl, Modal(Form::frmSSControl), nullptr, kNothing, kNothing, {"txtNotes"}},
        {Form::frmBars, Shown(Form::frmBars), nullptr, kNothing, kNothing},
        {Form::frmStars, Modal(Form::frmStars), "cmdAccept", cancel, cancel, {},
         [](Table& t) {
             SolarSystemRecord& r = t.s.StarSystem(3, 5, 1);
             r.SetName("Vesta");
             r.SectorRow = 2, r.SectorCol = 7;
             r.SystemValue3 = 1250;
             t.s.Galaxy[3][5] = 1;
         }},
        // The sector box has OK only; its close hides it.
        {Form::frmSRSInfo, Modal(Form::frmSRSInfo), "cmdOK", kNothing, kHides},
        // Accept offers to set the course at once (answered No here).
        {Form::frmTargetCalculator, Shown(Form::frmTargetCalculator), "cmdAccept", cancel, cancel, {}, {},
         [](Table& t, QWidget&) { t.dg.script.answers.assign(1, kNo); }},
        {Form::frmFinalReport, Shown(Form::frmFinalReport), nullptr, kNothing, kHides},
        // Escape asks the caption show to end; the frame's close does nothing.
        {Form::frmBackground,
         [](Table& t) {
             t.dg.game.background.stopRequested = false;
             t.dg.game.SetTimer(Timer::frmBackground_tmrScroll, true);
             t.dg.host.RunModal(Form::frmBackground);
             t.dg.game.SetTimer(Timer::frmBackground_tmrScroll, false);
         },
         nullptr,
         Does{nullptr, true, true, [](Table& t) { EXPECT_TRUE(t.dg.game.background.stopRequested); }}, kNothing},
        // Outside the table.
        {Form::frmShip, Modal(Form::frmShip), nullptr, kNothing, kNothing},
        {Form::frmFile,
         [](Table& t) {
             t.dg.script.fileWindow = true;
             SetFileDialogMode(t.dg.game, FileDialogMode::Load);
         },
         "cmdOK", cancel, cancel, {}, {},
         [](Table&, QWidget& w) { w.findChild<QLineEdit*>("txtFile")->setText("GAME1"); }},
        {Form::frmGetNumber,
         [](Table& t) {
             Single value = 10, factor = 1;
             SetupNumberDialog(t.dg.game, "How much?", "Energy", "units", value, 0, 100, factor);
         },
         "cmdOK", cancel, cancel},
        {Form::frmMinimize, Shown(Form::frmMinimize), nullptr, kNothing, kNothing},
        // The about window has OK only; its close hides it.
        {Form::frmAbout, Modal(Form::frmAbout), "cmdOK", kNothing, kHides},
        {Form::frmEgg, Modal(Form::frmEgg), nullptr, kNothing, kNothing},
        {Form::frmMorvReport, Modal(Form::frmMorvReport), nullptr, Presses("cmdClose"), Presses("cmdClose")},
        {Form::frmRespond, Modal(Form::frmRespond), "cmdSend", Presses("cmdClose"), Presses("cmdClose"), {},
         [](Table& t) {
             t.dg.game.console.RespondOptions = {{1, "Greetings"}, {2, "Leave"}};
             t.dg.game.console.RespondSendEnabled = true;
         }},
        // The high-score window is closed by its frame only: Escape keeps the chance to submit.
        {Form::frmSubmitHS, Modal(Form::frmSubmitHS), nullptr, kNothing, kHides, {},
         [](Table& t) {
             ScoreEndpoints nowhere;
             nowhere.webHost = nowhere.mailHost = "127.0.0.1";
             nowhere.webPort = nowhere.mailPort = 9;
             t.scores = std::make_unique<frmSubmitHS>(t.dg.game, t.dg.host.HighScores().dialog, nowhere);
             t.scores->openUrl = [](const QUrl&) { return true; };
             t.dg.host.RegisterForm(Form::frmSubmitHS, t.scores.get());
         }},
        {Form::frmShowMessage, Shown(Form::frmShowMessage), nullptr, kNothing, kNothing},
        {Form::frmLanguage, Shown(Form::frmLanguage), nullptr, kNothing, kNothing},
    };
}

void PrintTo(const Row& row, std::ostream* out) { *out << Name(row.form); }

class KeysAndTheFrame : public ::testing::TestWithParam<Row> {};

TEST_P(KeysAndTheFrame, DoWhatTheWindowGivesThem) {
    const Row& row = GetParam();
    Table t;
    if (row.prepare) row.prepare(t);

    // Return with the focus on each control in turn, the window itself last, in one showing of
    // the window: the player puts the focus there with Tab or a click.
    t.Try(row, [&](QWidget& w) {
        w.activateWindow();
        ASSERT_TRUE(test::WaitFor([&] { return w.isActiveWindow(); })) << "the window never took the keys";
        std::vector<QString> controls = InputControls(w);
        controls.push_back(QString());
        for (const QString& name : controls) {
            if (std::find(row.takesReturn.begin(), row.takesReturn.end(), name) != row.takesReturn.end()) continue;
            QWidget* c = name.isEmpty() ? &w : w.findChild<QWidget*>(name);
            if (!c || !c->isVisible() || !c->isEnabled()) continue;
            c->setFocus(Qt::TabFocusReason);
            // The frame on a push button: that one is the default and Return presses it.
            // Elsewhere Accept or OK is the default and Return presses it, or nothing; so too
            // on a button of no size that only holds the focus, where the player sees no frame.
            const QRect at(c->mapTo(&w, QPoint(0, 0)), c->size());
            const bool button = qobject_cast<QPushButton*>(c) && !at.isEmpty() && w.rect().intersects(at);
            const QString presses = button ? name : QString(row.accept);
            t.ExpectPressed(w, presses, [&] { Key(c, Qt::Key_Return); }, "Return in " + name.toStdString());
            // Space still presses the button that has the focus.
            if (button) {
                c->setFocus(Qt::TabFocusReason);
                t.ExpectPressed(w, name, [&] { test::DesktopGame::SendKey(c, Qt::Key_Space, " "); },
                               "Space on " + name.toStdString());
            }
        }
    });
    t.Try(row, [&](QWidget& w) {
        QWidget* c = w.focusWidget() ? w.focusWidget() : &w;
        t.Expect(w, row.escape, [&] { Key(c, Qt::Key_Escape); }, "Escape");
    });
    t.Try(row, [&](QWidget& w) { t.Expect(w, row.close, [&] { CloseThroughTheFrame(&w); }, "the frame's close"); });
}


// The controls a player sets or presses: buttons, boxes, bars, spinners, lists and tab strips.
// Not a list's header, a button too small to see or out of sight that only keeps the focus, nor
// the buttons of the info window's own drawn title bar (they stand for the frame's).
bool PlayerSets(QWidget* c) {
    if (!c->isVisible() || !c->isEnabled() || c->width() < 6 || c->height() < 6) return false;
    if (!c->window()->rect().intersects(QRect(c->mapTo(c->window(), QPoint(0, 0)), c->size()))) return false;
    if (c->objectName() == "cmdMinimize" || c->objectName() == "cmdClose") {
        if (c->window()->objectName() == "frmInfo") return false;
    }
    if (qobject_cast<QHeaderView*>(c)) return false;
    if (qobject_cast<QAbstractSlider*>(c) || qobject_cast<QAbstractButton*>(c) || qobject_cast<QComboBox*>(c) ||
        qobject_cast<QAbstractItemView*>(c) || qobject_cast<QTabBar*>(c) || qobject_cast<QAbstractSpinBox*>(c))
        return true;
    // A combo box's or spinner's own line is reached with it.
    if (auto* e = qobject_cast<QLineEdit*>(c))
        return !e->isReadOnly() && !qobject_cast<QComboBox*>(c->parentWidget()) &&
               !qobject_cast<QAbstractSpinBox*>(c->parentWidget());
    if (auto* e = qobject_cast<QTextEdit*>(c)) return !e->isReadOnly();
    if (auto* e = qobject_cast<QPlainTextEdit*>(c)) return !e->isReadOnly();
    return false;
}

// The controls Tab reaches, going round from where the focus stands until it comes back. A box
// that types Tab itself (the console's notes) is left with Ctrl+Tab, as the player leaves it.
std::set<QWidget*> TabRound(QWidget& w) {
    std::set<QWidget*> reached;
    QWidget* first = w.focusWidget();
    for (int i = 0; i < 300; ++i) {
        QWidget* f = w.focusWidget();
        if (f) {
            if (i > 0 && f == first) break;
            if (!first) first = f;
            reached.insert(f);
        }
        QWidget* to = f ? f : &w;
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
        QApplication::sendEvent(to, &tab);
        if (!f || w.focusWidget() != f) continue;
        QKeyEvent ctrlTab(QEvent::KeyPress, Qt::Key_Tab, Qt::ControlModifier, QStringLiteral("\t"));
        QApplication::sendEvent(to, &ctrlTab);
        if (w.focusWidget() == f) break;  // the only stop, or a box that never lets go
    }
    return reached;
}

// Reached: the control, or for an option button another of its group (Tab stops at a group
// once; the arrow keys move within it).
bool Reached(QWidget* c, const std::set<QWidget*>& reached) {
    if (reached.count(c) || (c->focusProxy() && reached.count(c->focusProxy()))) return true;
    auto* option = qobject_cast<QRadioButton*>(c);
    if (!option) return false;
    for (QWidget* other : reached) {
        auto* o = qobject_cast<QRadioButton*>(other);
        if (!o) continue;
        if (option->group() && o->group() == option->group()) return true;
        if (option->autoExclusive() && o->autoExclusive() && o->parentWidget() == c->parentWidget()) return true;
    }
    return false;
}

// Tab alone reaches every control a player sets, on every page of a window that has pages.
TEST_P(KeysAndTheFrame, TabReachesEveryControlThePlayerSets) {
    const Row& row = GetParam();
    Table t;
    if (row.prepare) row.prepare(t);
    t.Try(row, [&](QWidget& w) {
        QTabBar* pages = nullptr;
        for (QTabBar* b : w.findChildren<QTabBar*>())
            if (b->isVisible() && b->count() > 1) pages = b;
        const int count = pages ? pages->count() : 1;
        for (int page = 0; page < count; ++page) {
            if (pages) pages->setCurrentIndex(page);
            QWidget* start = w.focusWidget();
            const std::set<QWidget*> reached = TabRound(w);
            for (QWidget* c : w.findChildren<QWidget*>()) {
                if (PlayerSets(c)) {
                    EXPECT_TRUE(Reached(c, reached)) << c->objectName().toStdString() << " on page " << page;
                }
            }
            // And it stops at nothing the player cannot see (a hidden button that only holds the
            // focus after a command). The message log's list, which is only read, hands the focus
            // Tab gives it on to its hidden button.
            for (QWidget* c : reached) {
                if (c == start || (row.form == Form::frmOutput && c->objectName() == "cmdX")) continue;
                const QRect at(c->mapTo(&w, QPoint(0, 0)), c->size());
                EXPECT_TRUE(c->isVisibleTo(&w) && !at.isEmpty() && w.rect().intersects(at))
                    << c->objectName().toStdString() << " on page " << page;
            }
        }
    });
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, KeysAndTheFrame, ::testing::ValuesIn(Rows()),
                         [](const ::testing::TestParamInfo<Row>& info) { return std::string(Name(info.param.form)); });

// The table's row of a window.
std::optional<Row> RowOf(Form form) {
    for (const Row& r : Rows())
        if (r.form == form) return r;
    return std::nullopt;
}

// A key on a focused bar moves it as a drag does, through the bar's own handler: the box beside
// it shows the new value at once, and the bar stops at its end.
TEST(KeysOnTheBars, MoveTheBarAndTheBoxBesideIt) {
    struct Case {
        Form form;
        const char* bar;
        std::vector<int> keys;
        const char* box;
        const char* shown;
    };
    const Case cases[] = {
        {Form::frmNAV, "hsbCourse", {Qt::Key_Right}, "txtCourse", "1.1"},
        {Form::frmNAV, "hsbCourse", {Qt::Key_End, Qt::Key_Right}, "txtCourse", "9.0"},
        {Form::frmNAV, "vsbWarp", {Qt::Key_Up}, "txtWarp", "0.1"},
        {Form::frmNAV, "vsbWarp", {Qt::Key_Down}, "txtWarp", "0.0"},
        {Form::frmPRO, "hsbCourse", {Qt::Key_Right, Qt::Key_Right}, "txtCourse", "1.2"},
        {Form::frmPRO, "hsbCourse", {Qt::Key_Left}, "txtCourse", "1.0"},
        {Form::frmDAM, "vsbPower", {Qt::Key_Down}, "txtPower", "249"},
        {Form::frmDAM, "vsbPower", {Qt::Key_Home, Qt::Key_Up}, "txtPower", "250"},
        {Form::frmGetNumber, "vsbNumber", {Qt::Key_Up}, "txtNumber", "11"},
        {Form::frmGetNumber, "vsbNumber", {Qt::Key_Home}, "txtNumber", "100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Name(c.form)) + " " + c.bar);
        const std::optional<Row> row = RowOf(c.form);
        ASSERT_TRUE(row);
        Table t;
        t.Try(*row, [&](QWidget& w) {
            auto* bar = w.findChild<QScrollBar*>(c.bar);
            ASSERT_TRUE(bar);
            bar->setFocus();
            for (int key : c.keys) test::DesktopGame::SendKey(bar, key, QString());
            EXPECT_EQ(w.findChild<QLineEdit*>(c.box)->text().toStdString(), c.shown);
        });
    }
}

// The controls that act on a click and set something have no other way from the keyboard: a
// row of the damage report (the system to repair), a retrofit button, the computer panel's
// calculator lamp and phaser mode, the countdown's time (the abort), the target calculator's
// pickers, the menu's bonus and timed-save indicator. Tab stops at each, and Space on it does
// what its click does.
TEST(KeysOnTheClickedControls, TabReachesThemAndSpaceDoesTheirClick) {
    struct Case {
        Form form;
        const char* control;
        std::function<void(Table&)> prepare;
        std::function<void(Table&)> check;
    };
    const Case cases[] = {
        {Form::frmDamageReport, "pnlSystem(3)",
         [](Table& t) {
             t.s.SystemDamage[kPhasers] = 2.5f;
             UpdateCommandState(t.dg.game);
             t.dg.host.ShowForm(Form::frmCommands);
             QWidget* bar = t.dg.Window(Form::frmCommands);
             ASSERT_TRUE(test::WaitFor([bar] { return bar->isActiveWindow(); }));
             t.dg.Click(Form::frmCommands, "cmdDAM");  // damage control: the rows take a choice
             t.dg.script.modal[Form::frmDAM] = [](QDialog& w) { w.hide(); };
         },
         [](Table& t) {
             EXPECT_EQ(t.dg.script.modals, std::vector<std::string>{"frmDAM"});
             EXPECT_EQ(t.s.DamageReportMode, 4);
         }},
        {Form::frmRetrofit, "lblClick(2)",
         [](Table& t) {
             t.s.RetrofitSlots[3] = 2;
             ShowRetrofitSlot(t.dg.game, 3, true);
         },
         [](Table& t) { EXPECT_EQ(t.s.RetrofitButtonTag[2], "3"); }},
        {Form::frmCOM, "pnlTC", {}, [](Table& t) { EXPECT_TRUE(t.dg.game.TimerEnabled(Timer::frmCOM_tmrTC)); }},
        {Form::frmCOM, "pnlPK", [](Table& t) { t.s.LibPhaKillOrDisable = 0; },
         [](Table& t) { EXPECT_EQ(t.s.LibPhaKillOrDisable, 1); }},
        {Form::frmDES, "lblTime",
         [](Table& t) {
             t.s.SelfDestructActive = kTrue;
             t.s.SelfDestructTime = "0:10";
             t.dg.script.answers.assign(1, kNo);
         },
         [](Table& t) { EXPECT_EQ(t.dg.script.questions, std::vector<std::string>{"<DES0003>"}); }},
        // The menu's "Bonus! Click me" (two labels, one click) and its timed-save indicator.
        {Form::frmMenu, "Bonus", [](Table& t) { t.s.GameRunning = 0; },
         [](Table& t) { EXPECT_TRUE(t.dg.game.TimerEnabled(Timer::frmMenu_tmrBreak)); }},
        {Form::frmMenu, "ClickMe", [](Table& t) { t.s.GameRunning = 0; },
         [](Table& t) { EXPECT_TRUE(t.dg.game.TimerEnabled(Timer::frmMenu_tmrBreak)); }},
        {Form::frmMenu, "pnlTimedSave", [](Table& t) { t.dg.game.screens.menu.pnlTimedSaveVisible = true; },
         [](Table& t) {
             ASSERT_EQ(t.dg.script.notices.size(), 1u);
             EXPECT_EQ(t.dg.script.notices[0].rfind("<MENU0077>", 0), 0u) << t.dg.script.notices[0];
         }},
        {Form::frmTargetCalculator, "lblQuad",
         [](Table& t) { t.dg.script.modal[Form::frmQuadSelect] = [](QDialog& w) { w.hide(); }; },
         [](Table& t) { EXPECT_EQ(t.dg.script.modals.back(), "frmQuadSelect"); }},
        {Form::frmTargetCalculator, "lblSect",
         [](Table& t) { t.dg.script.modal[Form::frmQuadSelect] = [](QDialog& w) { w.hide(); }; },
         [](Table& t) { EXPECT_EQ(t.dg.script.modals.back(), "frmQuadSelect"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Name(c.form)) + " " + c.control);
        const std::optional<Row> row = RowOf(c.form);
        ASSERT_TRUE(row);
        Table t;
        if (row->prepare) row->prepare(t);
        if (c.prepare) c.prepare(t);
        // The target calculator's Accept would offer to set the course.
        t.dg.script.answers.push_back(kNo);
        t.Try(*row, [&](QWidget& w) {
            QWidget* control = w.findChild<QWidget*>(c.control);
            ASSERT_TRUE(control);
            EXPECT_TRUE(TabRound(w).count(control));
            // The player first brings the window up (the command bar has the keyboard after a
            // command), then tabs to the control.
            w.activateWindow();
            ASSERT_TRUE(test::WaitFor([&] { return w.isActiveWindow(); }));
            control->setFocus();
            test::DesktopGame::SendKey(control, Qt::Key_Space, QStringLiteral(" "));
            c.check(t);
        });
        t.dg.script.answers.clear();
    }
}

// A stray Escape while a score is being posted leaves the high-score window open, and with it
// the chance to submit again after the answer.
TEST(KeysAndTheFrameOfTheScores, EscapeWhileAPostWaitsForItsAnswerClosesNothing) {
    test::ScriptedServer server([](int fd) {
        test::ScriptedServer::ReadUntil(fd, "\n\n");
        test::ScriptedServer::Sleep(300);
        test::ScriptedServer::SendAll(fd, "HTTP/1.0 200 OK\r\n\r\n*\nError - Busy\r\n");
    });
    Table t;
    t.dg.host.HighScores().dialog = FillSubmitHighScore(t.dg.game, {"Ann", "S-1", "12/34", "Hi"}, "captain");
    ScoreEndpoints local;
    local.webHost = "scores.test";
    local.webPort = server.Port();
    local.connectTimeout = local.webReplyTimeout = 5;
    frmSubmitHS w(t.dg.game, t.dg.host.HighScores().dialog, local);
    w.Submitter().Sockets().SetResolver(test::TestResolver());
    t.dg.host.RegisterForm(Form::frmSubmitHS, &w);
    bool waiting = false;
    t.dg.script.modal[Form::frmSubmitHS] = [&](QDialog&) {
        QTimer::singleShot(0, &w, [&] {
            waiting = test::WaitFor([&] { return !w.cmdSubmit[0]->isEnabled(); });
            Key(w.focusWidget() ? w.focusWidget() : &w, Qt::Key_Escape);
        });
        w.cmdSubmit[0]->click();
        EXPECT_TRUE(waiting);
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(w.lblStatus->text(), "<KVMAIN0005>Busy");
        for (QPushButton* b : w.cmdSubmit) EXPECT_TRUE(b->isEnabled());
        CloseThroughTheFrame(&w);
        EXPECT_FALSE(w.isVisible());
    };
    t.dg.host.RunModal(Form::frmSubmitHS);
    server.Join();
}

// The answer of a button of a question: of the game's own message window ("cmdButton(7)") or of
// the desktop's box.
int AnswerOf(QAbstractButton* b) {
    if (auto* box = qobject_cast<QMessageBox*>(b->window())) {
        switch (box->standardButton(b)) {
            case QMessageBox::Ok: return kOK;
            case QMessageBox::Cancel: return kCancel;
            case QMessageBox::Abort: return kAbort;
            case QMessageBox::Retry: return kRetry;
            case QMessageBox::Ignore: return kIgnore;
            case QMessageBox::Yes: return kYes;
            case QMessageBox::No: return kNo;
            default: return -1;
        }
    }
    const QString name = b->objectName();
    if (!name.startsWith("cmdButton(")) return -1;
    return name.mid(10).chopped(1).toInt();
}

// Each question, in the game's own message window and in the desktop's box alike: it opens
// with the focus on the default button its style names, shown as the default, so that Return
// at once answers with it; Tab moves the focus frame round its buttons, the button the frame
// is on is the default, and Return answers with it; the frame's close gives the close answer.
TEST(KeysAndTheFrameOfTheQuestions, ReturnAnswersWithTheButtonTheFocusIsOn) {
    struct Case {
        long style;
        int byDefault;
    };
    const Case cases[] = {
        {kOKOnly, kOK},
        {kOKCancel, kOK},
        {kOKCancel | 256, kCancel},
        {kYesNo | kQuestion, kYes},
        {kYesNo | kQuestion | 256, kNo},
        {kYesNoCancel, kYes},
        {kYesNoCancel | 256, kNo},
        {kYesNoCancel | 512, kCancel},
        {kAbortRetryIgnore, kAbort},
        {kAbortRetryIgnore | 256, kRetry},
        {kAbortRetryIgnore | 512, kIgnore},
        {kRetryCancel | 256, kCancel},
    };
    ConstantRandom rng(0.5f);
    test::DesktopGame dg(rng);
    dg.host.SetScript(nullptr);
    // Acts on the box once it has come up and taken the keys.
    const auto actOnTheBox = [](const std::function<void(QWidget&)>& act) {
        QTimer::singleShot(0, [act] {
            QWidget* box = QApplication::activeModalWidget();
            if (!box) return ADD_FAILURE() << "no box open";
            if (!test::WaitFor([box] { return box->isActiveWindow() && box->focusWidget(); }))
                ADD_FAILURE() << "the box never took the keys";
            act(*box);
            if (box->isVisible()) {
                ADD_FAILURE() << "the box stayed open";
                box->hide();
            }
        });
    };
    const auto focusedButton = [](QWidget& box) { return qobject_cast<QPushButton*>(box.focusWidget()); };
    for (const bool own : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(own ? "own window, style " : "desktop's box, style ") + std::to_string(c.style));
            const size_t count = MessageButtons(c.style).size();
            int opensOn = -1;
            bool opensOnTheDefault = false;
            actOnTheBox([&](QWidget& box) {
                QPushButton* b = focusedButton(box);
                opensOn = b ? AnswerOf(b) : -1;
                opensOnTheDefault = b && b->isDefault() && DefaultsShown(box).size() == 1;
                Key(box.focusWidget() ? box.focusWidget() : &box, Qt::Key_Return);
            });
            EXPECT_EQ(dg.host.AskQuestion("Go on?", c.style, own), c.byDefault);
            EXPECT_EQ(opensOn, c.byDefault);
            EXPECT_TRUE(opensOnTheDefault);
            // Tab once, twice ... round the buttons: each is answered once.
            std::set<int> answered;
            for (size_t tabs = 1; tabs <= count; ++tabs) {
                SCOPED_TRACE(std::to_string(tabs) + " Tab");
                int framed = -1;
                bool framedAloneIsTheDefault = false;
                actOnTheBox([&](QWidget& box) {
                    for (size_t i = 0; i < tabs; ++i) test::DesktopGame::SendKey(box.focusWidget(), Qt::Key_Tab, "\t");
                    QPushButton* b = focusedButton(box);
                    if (!b) return ADD_FAILURE() << "the focus left the buttons";
                    framed = AnswerOf(b);
                    framedAloneIsTheDefault = b->isDefault() && DefaultsShown(box).size() == 1;
                    Key(b, Qt::Key_Return);
                });
                const int answer = dg.host.AskQuestion("Go on?", c.style, own);
                EXPECT_EQ(answer, framed);
                EXPECT_TRUE(framedAloneIsTheDefault);
                answered.insert(answer);
                if (tabs == count) {
                    EXPECT_EQ(answer, c.byDefault) << "Tab went round to the default button";
                } else {
                    EXPECT_NE(answer, c.byDefault);
                }
            }
            EXPECT_EQ(answered.size(), count);
            actOnTheBox([](QWidget& box) { CloseThroughTheFrame(&box); });
            EXPECT_EQ(dg.host.AskQuestion("Go on?", c.style, own), CloseAnswer(c.style));
        }
    }
    dg.host.SetScript(&dg.script);
}

// The main menu has no OK: Return presses its one push button where the player has put the
// focus on it, "Start the New Game" without a game and "Return to the Game" during one.
TEST(KeysOnTheMainMenu, ReturnPressesTheButtonWithTheFocus) {
    SeededRandom rng(2024);
    test::MenuGame mg(rng);
    frmMenu& menu = mg.Menu();
    bool stillOpen = false;
    mg.RunMenu([&] {
        mg.TypeName("Ann");
        menu.cboMissionType->setCurrentIndex(0);
        // Return where the focus is in the name box presses nothing.
        menu.txtName->setFocus(Qt::TabFocusReason);
        Key(menu.txtName->lineEdit(), Qt::Key_Return);
        stillOpen = menu.isVisible() && !mg.st.GameRunning;
        EXPECT_EQ(menu.cmdNewClose->text(), "<MENU0001>");
        menu.cmdNewClose->setFocus(Qt::TabFocusReason);
        Key(menu.cmdNewClose, Qt::Key_Return);
    });
    EXPECT_TRUE(stillOpen);
    ASSERT_TRUE(mg.st.GameRunning) << "Return did not start the new game";
    EXPECT_EQ(mg.script.questions, std::vector<std::string>{});
    mg.RunMenu([&] {
        EXPECT_EQ(menu.cmdNewClose->text(), "<MENU0007>");
        menu.cmdNewClose->setFocus(Qt::TabFocusReason);
        Key(menu.cmdNewClose, Qt::Key_Return);
        EXPECT_FALSE(menu.isVisible()) << "Return did not take the player back to the game";
    });
    EXPECT_TRUE(mg.st.GameRunning);
    EXPECT_EQ(mg.ended, 0);
}

}  // namespace
}  // namespace kv
