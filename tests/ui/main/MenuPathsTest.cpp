// The main menu, its dialogs and the background window offscreen, on the paths a player can take
// besides their buttons: Escape, the frame's close, Return, the pointer; the help that cannot be
// opened; the colour pickers' titles; the design fonts the language replaces; where the menu
// stands each time it comes up.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QColorDialog>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QScreen>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QWindow>
#include <algorithm>

#include "state/Background.h"
#include "screens/main/OptionsDialog.h"
#include "state/Options.h"
#include "state/ScreenData.h"
#include "state/WindowTable.h"
#include "ui/main/MenuWindowsSupport.h"
#include "ui/main/frmBackground.h"
#include "ui/main/frmEgg.h"
#include "ui/main/frmOptions.h"
#include "ui/support/DesktopFocus.h"
#include "ui/support/WaitFor.h"

namespace kv {
namespace {

using test::DesktopGame;
using test::MenuGame;

// The frame's close, as the desktop sends it (the native window's close comes as the desktop's).
void CloseThroughTheFrame(QWidget* w) {
    if (QWindow* native = w->windowHandle()) native->close();
}

// A desktop that has no viewer for the help page: the request for it is refused.
class NoViewer : public QObject {
    Q_OBJECT
public:
    // A handler without the slot it names answers the request with false.
    NoViewer() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "NoSuchViewer"); }
    ~NoViewer() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
};

// ---- Escape, the frame's close and Return ----------------------------------------------------

TEST(MenuPaths, EscapeOnTheMenuNeitherEndsTheProgramNorClosesIt) {
    ConstantRandom rng(0.5f);
    MenuGame mg(rng);
    frmMenu& m = mg.Menu();
    mg.RunMenu([&] {
        test::DesktopGame::SendKey(&m, Qt::Key_Escape, QString());
        mg.Key(Form::frmMenu, "txtName", Qt::Key_Escape);
        EXPECT_TRUE(m.isVisible());
        EXPECT_EQ(mg.ended, 0);
        EXPECT_TRUE(mg.script.questions.empty());
        m.hide();
    });
    // The close box still ends the program when no game runs.
    mg.RunMenu([&] { CloseThroughTheFrame(&m); });
    EXPECT_EQ(mg.ended, 1);
}

// Each time the menu comes up the keys start where a player looks for them, wearing the focus
// frame, wherever they were left the time before: with no game, in the name box, its name
// selected so that typing replaces it; with a game running (the name and the new game's
// settings locked), on "Return to the Game".
TEST(MenuPaths, TheMenuOpensWithTheKeysOnTheNameOrOnTheReturnToTheGame) {
    SeededRandom rng(2024);
    MenuGame mg(rng);
    frmMenu& m = mg.Menu();
    GameState& s = mg.st;
    const auto focusName = [&] {
        QWidget* f = m.focusWidget();
        return f ? f->objectName().toStdString() : std::string("(none)");
    };
    const auto openAndLeave = [&](QWidget* left) {
        std::string opened;
        mg.RunMenu([&] {
            opened = focusName();
            if (opened == "txtName") {
                EXPECT_EQ(m.txtName->lineEdit()->selectedText(), m.txtName->currentText());
            }
            EXPECT_TRUE(m.testAttribute(Qt::WA_KeyboardFocusChange)) << "no focus frame";
            // Only a button with the focus looks like the one Return presses.
            EXPECT_EQ(m.cmdNewClose->isDefault(), opened == "cmdNewClose");
            left->setFocus();  // where the player's keys were when the menu closed
            m.hide();
        });
        return opened;
    };
    s.CaptainName = "Ann";
    EXPECT_EQ(openAndLeave(m.Bonus), "txtName");
    EXPECT_EQ(openAndLeave(m.cmdNewClose), "txtName");
    s.GameRunning = kTrue;
    EXPECT_EQ(openAndLeave(m.Bonus), "cmdNewClose");
    EXPECT_EQ(openAndLeave(m.spnMaxUpUp), "cmdNewClose");
}

TEST(MenuPaths, ReturnInTheMenusNameBoxStartsNoGame) {
    SeededRandom rng(2024);
    MenuGame mg(rng);
    frmMenu& m = mg.Menu();
    mg.RunMenu([&] {
        mg.TypeName("Ann");
        test::DesktopGame::SendKey(m.txtName->lineEdit(), Qt::Key_Return, QString());
        EXPECT_TRUE(m.isVisible());
        m.hide();
    });
    EXPECT_FALSE(mg.st.GameRunning);
    EXPECT_TRUE(mg.script.notices.empty());
}

// OK is the difficulty dialog's one way out, past its check of the name.
TEST(MenuPaths, NeitherEscapeNorTheFramesCloseTakesTheDifficultyDialogPastItsNameCheck) {
    SeededRandom rng(2024);
    MenuGame mg(rng);
    GameState& s = mg.st;
    s.GameRunning = kTrue;
    s.GameChanged = kFalse;
    s.ConfigName = "Ann";
    auto& d = *mg.Window<QDialog>(Form::frmDifficulty);
    mg.script.modal[Form::frmDifficulty] = [&](QDialog&) {
        auto* name = mg.Control<QComboBox>(Form::frmDifficulty, "txtName");
        name->lineEdit()->selectAll();
        mg.Key(Form::frmDifficulty, "txtName", Qt::Key_Delete);
        mg.Key(Form::frmDifficulty, "txtName", Qt::Key_Escape);
        EXPECT_TRUE(d.isVisible());
        CloseThroughTheFrame(&d);
        EXPECT_TRUE(d.isVisible());
        EXPECT_FALSE(d.windowFlags() & Qt::WindowCloseButtonHint);
        mg.Click(Form::frmDifficulty, "cmdOK");
        EXPECT_TRUE(d.isVisible());  // the empty name is refused
        mg.Keys(Form::frmDifficulty, "txtName", "Bea");
        mg.Click(Form::frmDifficulty, "cmdOK");
        EXPECT_FALSE(d.isVisible());
    };
    mg.RunMenu([&] { mg.Choose(Form::frmMenu, "mnuGNew(110)"); });
    EXPECT_EQ(std::count(mg.script.notices.begin(), mg.script.notices.end(), "<DIFFCLTY0001>"), 1);
    EXPECT_EQ(s.ConfigName, "Bea");
}

// Escape on the options dialog opened from the main menu does what its Cancel does: the dialog
// hides, the box ticked goes back, nothing is stored and nothing asked.
TEST(MenuPaths, EscapeOnTheOptionsFromTheMenuDoesWhatCancelDoes) {
    ConstantRandom rng(0.5f);
    MenuGame mg(rng);
    auto& w = *mg.Window<frmOptions>(Form::frmOptions);
    mg.script.modal[Form::frmOptions] = [&](QDialog&) {
        mg.Tick(Form::frmOptions, "chkKeepTech");
        test::DesktopGame::SendKey(&w, Qt::Key_Escape, QString());
        EXPECT_FALSE(w.isVisible());
    };
    const Integer before = mg.game.options.chkKeepTech;
    const auto stored = mg.settings.GetAllSettings(kConfigsApp, "General");
    mg.RunMenu([&] {
        mg.Choose(Form::frmMenu, "mnuGOptions(150)");
        mg.Menu().hide();
    });
    EXPECT_EQ(mg.game.options.chkKeepTech, before);
    EXPECT_EQ(w.chkKeepTech->isChecked(), before != 0);
    EXPECT_EQ(mg.settings.GetAllSettings(kConfigsApp, "General"), stored);
    EXPECT_TRUE(mg.script.questions.empty());
}

// The hidden picture hides by itself after its time; Escape does not cut it short.
TEST(MenuPaths, EscapeDoesNotCutTheHiddenPictureShort) {
    ConstantRandom rng(0.5f);
    test::DesktopGame dg(rng);
    auto& egg = *dg.Window<frmEgg>(Form::frmEgg);
    dg.script.modal[Form::frmEgg] = [&](QDialog& w) {
        test::DesktopGame::SendKey(&w, Qt::Key_Escape, QString());
        EXPECT_TRUE(w.isVisible());
        ASSERT_TRUE(QMetaObject::invokeMethod(egg.tmrHide, "timeout", Qt::DirectConnection));
        EXPECT_FALSE(w.isVisible());
    };
    dg.host.RunModal(Form::frmEgg);
}

// The desktop's own box (the theme sounds on): Escape answers only a box with Cancel.
TEST(MenuPaths, EscapeGivesTheDesktopsBoxNoAnswerWhereItHasNoCancel) {
    ConstantRandom rng(0.5f);
    test::DesktopGame dg(rng);
    dg.host.SetScript(nullptr);
    auto pressEscapeThen = [](QMessageBox::StandardButton then, bool stillOpen) {
        QTimer::singleShot(0, [then, stillOpen] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return ADD_FAILURE() << "no box open";
            test::DesktopGame::SendKey(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Escape, QString());
            EXPECT_EQ(box->isVisible(), stillOpen);
            if (box->isVisible()) box->button(then)->click();
        });
    };
    pressEscapeThen(QMessageBox::Yes, true);
    EXPECT_EQ(dg.host.AskQuestion("Quit?", kYesNo | kQuestion, false), kYes);
    pressEscapeThen(QMessageBox::Retry, true);
    EXPECT_EQ(dg.host.AskQuestion("Failed.", kAbortRetryIgnore, false), kRetry);
    pressEscapeThen(QMessageBox::Yes, false);
    EXPECT_EQ(dg.host.AskQuestion("Save first?", kYesNoCancel | kQuestion, false), kCancel);
    dg.host.SetScript(&dg.script);
}

// ---- Where the menu comes up ----------------------------------------------------------------------

// Each showing stands where the first did: the desktop frames the window after its first showing,
// and a move to the same point would then place the frame, a title bar higher than the inside.
TEST(MenuPaths, TheMenuShownAgainStandsWhereItStoodFirst) {
    ConstantRandom rng(0.5f);
    MenuGame mg(rng);
    frmMenu& m = mg.Menu();
    std::vector<QRect> inside;
    for (int showing = 0; showing < 3; ++showing) {
        mg.RunMenu([&] {
            EXPECT_TRUE(test::WaitFor([&] { return m.windowHandle() && m.windowHandle()->isExposed(); }));
            inside.push_back(m.geometry());
            m.hide();
        });
    }
    ASSERT_EQ(inside.size(), 3u);
    EXPECT_NE(m.frameGeometry(), m.geometry());  // framed
    EXPECT_EQ(inside[1], inside[0]);
    EXPECT_EQ(inside[2], inside[0]);
    // Placed by its inside, whether or not the desktop has framed it yet.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(inside[0].topLeft(), area.center() - QRect(QPoint(), inside[0].size()).center());
}

// ---- The pointer on the menu's panel ----------------------------------------------------------

// The bonus labels, the timed save's indicator and the name label act on a click: the left
// button pressed on them and released over them. A press alone does nothing, nor one dragged
// off and released elsewhere.
TEST(MenuPaths, TheMenusLabelsActOnAClickAndNotOnAPress) {
    const struct {
        const char* control;
        bool running;  // the indicator shows only while a game runs
    } cases[] = {{"Bonus", false}, {"ClickMe", false}, {"pnlTimedSave", true}, {"lblName", false}};
    for (const auto& c : cases) {
        ConstantRandom rng(0.5f);
        MenuGame mg(rng);
        mg.st.GameRunning = ToFlag(c.running);
        mg.game.switches.Debug = true;  // the name label opens the code box
        frmMenu& m = mg.Menu();
        const MainMenuData& menu = mg.game.screens.menu;
        // The break starts, the indicator explains the timed save, the code box opens.
        auto acted = [&] {
            return mg.game.TimerEnabled(Timer::frmMenu_tmrBreak) || !mg.script.notices.empty() ||
                   menu.txtPassWordVisible;
        };
        mg.RunMenu([&] {
            m.tmrSavedGame_Timer();
            QWidget* w = mg.Control(Form::frmMenu, c.control);
            EXPECT_TRUE(w->isVisible()) << c.control;
            const QPoint inside = w->rect().center(), outside(w->width() + 40, w->height() + 40);
            DesktopGame::Press(w, inside);
            EXPECT_FALSE(acted()) << c.control << " pressed";
            DesktopGame::Release(w, outside);
            EXPECT_FALSE(acted()) << c.control << " pressed and dragged off";
            DesktopGame::Press(w, inside);
            DesktopGame::Release(w, inside);
            EXPECT_TRUE(acted()) << c.control << " clicked";
            m.hide();
        });
    }
}

// A double-click on a label is one click and then a double-click, which the labels take no action
// on: the timed save's indicator explains itself once, not twice.
TEST(MenuPaths, ADoubleClickOnAMenuLabelActsOnce) {
    ConstantRandom rng(0.5f);
    MenuGame mg(rng);
    mg.st.GameRunning = ToFlag(true);
    frmMenu& m = mg.Menu();
    mg.RunMenu([&] {
        m.tmrSavedGame_Timer();
        QWidget* w = mg.Control(Form::frmMenu, "pnlTimedSave");
        const QPoint at = w->rect().center();
        DesktopGame::Press(w, at);
        DesktopGame::Release(w, at);
        DesktopGame::DoubleClickPress(w, at);
        DesktopGame::Release(w, at);
        EXPECT_EQ(mg.script.notices.size(), 1u);
        // The next click after it is an ordinary click again.
        mg.Click(Form::frmMenu, "pnlTimedSave");
        EXPECT_EQ(mg.script.notices.size(), 2u);
        m.hide();
    });
}

// While no game runs, typing a name or picking one from the name box's list mends the broken
// skill bar. A click in the box's text is no pick: it leaves the bar broken and the name as it
// is, even once the player leaves the box again.
TEST(MenuPaths, TypingOrPickingANameMendsTheBrokenSkillBarAndAClickInItsTextDoesNot) {
    enum class Way { ClickInTheText, ClickAndLeave, PickFromTheList, TypeALetter };
    for (const Way way : {Way::ClickInTheText, Way::ClickAndLeave, Way::PickFromTheList, Way::TypeALetter}) {
        SCOPED_TRACE(static_cast<int>(way));
        ConstantRandom rng(0.5f);
        MenuGame mg(rng);
        // Not the list's first name, so that the box's current entry and its text differ.
        mg.st.ConfigName = "Bea";
        mg.game.configNames.menuNames = {"Ann", "Bea"};
        frmMenu& m = mg.Menu();
        mg.RunMenu([&] {
            mg.Click(Form::frmMenu, "Bonus");
            for (int tick = 0; tick < 50 && mg.script.notices.empty(); ++tick) m.tmrBreak_Timer();
            ASSERT_TRUE(m.picBroken->isVisible());
            ASSERT_EQ(mg.st.SkillLevel, 20);
            QLineEdit* box = m.txtName->lineEdit();
            m.activateWindow();
            box->setFocus();
            ASSERT_TRUE(test::WaitFor([&] { return box->hasFocus(); }));
            switch (way) {
                case Way::ClickInTheText:
                case Way::ClickAndLeave:
                    DesktopGame::Press(box, box->rect().center());
                    DesktopGame::Release(box, box->rect().center());
                    if (way == Way::ClickAndLeave) {
                        m.cboMissionType->setFocus();
                        EXPECT_TRUE(test::WaitFor([&] { return m.cboMissionType->hasFocus(); }));
                    }
                    break;
                case Way::PickFromTheList: {
                    m.txtName->showPopup();
                    QAbstractItemView* list = m.txtName->view();
                    list->setCurrentIndex(list->model()->index(0, 0));
                    test::DesktopGame::SendKey(list, Qt::Key_Return, QString());
                    break;
                }
                case Way::TypeALetter:
                    box->end(false);
                    test::DesktopGame::SendKey(box, Qt::Key_X, "x");
                    break;
            }
            const bool mended = way == Way::PickFromTheList || way == Way::TypeALetter;
            EXPECT_EQ(m.picBroken->isVisible(), !mended);
            EXPECT_EQ(m.vsbSkill->isVisible() && m.vsbSkill->isEnabled(), mended);
            EXPECT_EQ(mg.st.SkillLevel, mended ? 10 : 20);
            EXPECT_EQ(mg.st.ConfigName, way == Way::PickFromTheList ? "Ann" : way == Way::TypeALetter ? "Beax" : "Bea");
            m.hide();
        });
    }
}

// The name box takes a name as it is typed: with "Annabel" stored, "Ann" stays "Ann" (the box
// completes nothing), and a stored name typed in other letters stays as typed when the player
// leaves the box or presses Return (it names the stored configuration, shown as last typed).
TEST(MenuPaths, TheNameBoxTakesTheNameAsTypedInAnyLetterCase) {
    ConstantRandom rng(0.5f);
    MenuGame mg(rng);
    mg.st.ConfigName = "";
    mg.game.configNames.menuNames = {"Annabel", "Bea"};
    frmMenu& m = mg.Menu();
    mg.RunMenu([&] {
        // Completion works only in the window that has the keyboard, as the player's has.
        m.activateWindow();
        m.txtName->lineEdit()->setFocus();
        ASSERT_TRUE(test::WaitFor([&] { return m.txtName->lineEdit()->hasFocus(); }));
        mg.TypeName("Ann");
        EXPECT_EQ(m.txtName->currentText(), "Ann");
        EXPECT_EQ(mg.st.ConfigName, "Ann");

        mg.TypeName("bea");
        EXPECT_EQ(mg.st.ConfigName, "bea");
        m.cboMissionType->setFocus();
        ASSERT_TRUE(test::WaitFor([&] { return m.cboMissionType->hasFocus(); }));
        EXPECT_EQ(m.txtName->currentText(), "bea");
        EXPECT_EQ(mg.st.ConfigName, "bea");
        m.txtName->lineEdit()->setFocus();
        test::DesktopGame::SendKey(m.txtName->lineEdit(), Qt::Key_Return, QStringLiteral("\r"));
        EXPECT_EQ(m.txtName->currentText(), "bea");
        EXPECT_EQ(mg.st.ConfigName, "bea");
        m.hide();
    });
    EXPECT_EQ(mg.Control<QComboBox>(Form::frmDifficulty, "txtName")->completer(), nullptr);
}

// ---- Help that cannot be opened -------------------------------------------------------------------

TEST(MenuPaths, HelpThatTheDesktopCannotOpenSaysWhereThePageLies) {
    ConstantRandom rng(0.5f);
    MenuGame mg(rng);
    NoViewer desktop;
    mg.Choose(Form::frmMenu, "mnuHHelpType(2)");
    ASSERT_EQ(mg.script.notices.size(), 1u);
    EXPECT_EQ(mg.script.notices[0], "<HelpNotOpened>\r\n" + mg.scratch.Program() + "kestrava.html");
}

// ---- The colour pickers ---------------------------------------------------------------------------

// Each swatch's picker carries its own caption and opens on the swatch's colour.
TEST(MenuPaths, EachColourPickerIsTitledWithItsSwatchsCaption) {
    ConstantRandom rng(0.5f);
    MenuGame mg(rng);
    OptionSettings& o = mg.game.options;
    o.lblBackColor = 0x102030;
    o.lblForeColor = 0x405060;
    o.lblColor = 0x708090;
    mg.script.colourWindow = true;
    struct Picked {
        QString title;
        QColor start;
    };
    std::vector<Picked> picked;
    auto answer = [&] {
        QTimer::singleShot(0, [&] {
            auto* picker = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
            if (!picker) return ADD_FAILURE() << "no colour picker open";
            picked.push_back({picker->windowTitle(), picker->currentColor()});
            picker->reject();
        });
    };
    mg.script.modal[Form::frmOptions] = [&](QDialog&) {
        for (const char* button : {"cmdSelBack", "cmdSelFore", "cmdSelectColor"}) {
            answer();
            mg.Click(Form::frmOptions, button);
        }
        mg.Click(Form::frmOptions, "cmdCancel");
    };
    mg.RunMenu([&] {
        mg.Choose(Form::frmMenu, "mnuGOptions(150)");
        mg.Menu().hide();
    });
    ASSERT_EQ(picked.size(), 3u);
    EXPECT_EQ(picked[0].title, "<OPTIONS0007>");
    EXPECT_EQ(picked[1].title, "<OPTIONS0010>");
    EXPECT_EQ(picked[2].title, "<OPTIONS0008>");
    EXPECT_EQ(picked[0].start, QColor(0x30, 0x20, 0x10));
    EXPECT_EQ(picked[1].start, QColor(0x60, 0x50, 0x40));
    EXPECT_EQ(picked[2].start, QColor(0x90, 0x80, 0x70));
}

// ---- The language's fonts ---------------------------------------------------------------------------

// The windows are made in the design fonts the relabelling replaces, and the log keeps the
// language's serif font when the settings give it its size.
TEST(MenuPaths, TheLanguagesFontsReachTheWindowsAndTheLogKeepsItsOwn) {
    ConstantRandom rng(0.5f);
    test::DesktopGame dg(rng, {{"Loading", "Loading"}, {"Font", "Kv Sans"}, {"SFont", "Kv Serif"}});
    EXPECT_EQ(dg.Window(Form::frmNAV)->font().family(), "MS Sans Serif");
    auto* log = dg.Control<QListView>(Form::frmOutput, "lstOutput");
    EXPECT_EQ(log->font().family(), "Times New Roman");
    dg.host.ApplyLanguage();
    for (const auto& [form, control] : std::vector<std::pair<Form, QString>>{{Form::frmNAV, "cmdAccept"},
                                                                             {Form::frmMenu, "cmdNewClose"},
                                                                             {Form::frmOptions, "cmdOK"},
                                                                             {Form::frmCommands, "cmdNAV"},
                                                                             {Form::frmQuiet, "lblMessage"}}) {
        EXPECT_EQ(dg.Window(form)->font().family(), "Kv Sans") << Name(form);
        EXPECT_EQ(dg.Control(form, control)->font().family(), "Kv Sans") << Name(form);
    }
    EXPECT_EQ(log->font().family(), "Kv Serif");
    dg.game.options.lblPreviewSize = 14;
    dg.game.options.chkBold = 1;
    dg.host.Refresh(View::OutputFont);  // what the settings do after the run
    EXPECT_EQ(log->font().family(), "Kv Serif");
    EXPECT_EQ(log->font().pointSizeF(), 14.0);
    EXPECT_TRUE(log->font().bold());
}

// ---- The background window --------------------------------------------------------------------------

// A solid background behind a game: the window keeps below the game windows, and a click that
// makes it the active window brings the player back to them at once; the pointer on it keeps
// them there.
TEST(MenuPaths, TheBackgroundStaysBehindAndThePointerOnItReturnsToTheGameWindows) {
    ConstantRandom rng(0.5f);
    test::DesktopGame dg(rng);
    ShowGameWindows(dg.game);
    dg.host.ShowForm(Form::frmCommands);
    dg.game.options.optColor = true;
    dg.game.options.optNone = false;
    dg.game.options.optPicture = false;
    dg.game.options.lblColor = 0x00FF00;
    ApplySettings(dg.game);
    QWidget* bar = dg.host.FormWindow(Form::frmCommands);
    ASSERT_TRUE(test::WaitFor([bar] { return bar->isActiveWindow(); }));
    auto& bg = *dg.Window<frmBackground>(Form::frmBackground);
    ASSERT_TRUE(bg.isVisible());
    EXPECT_TRUE(bg.windowFlags() & Qt::WindowStaysOnBottomHint);
    // The activation the background is given goes on to the bar.
    test::ActivationCount activated(&bg);
    bg.activateWindow();
    EXPECT_TRUE(test::WaitFor([&] { return activated.count > 0 && bar->isActiveWindow(); }));
    EXPECT_EQ(QApplication::activeWindow(), bar);
    const QPointF at(200, 300);
    QMouseEvent move(QEvent::MouseMove, at, bg.mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&bg, &move);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), dg.host.FormWindow(Form::frmCommands));
    for (int i = 1; i <= 30; ++i) dg.host.HideForm(FormTable(i));
    dg.host.HideForm(Form::frmBackground);
}

}  // namespace
}  // namespace kv

#include "MenuPathsTest.moc"
