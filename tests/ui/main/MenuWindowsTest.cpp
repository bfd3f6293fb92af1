// The main menu's windows offscreen: the menu's panel and items, the saved-game file dialog,
// the save offered before a load or a new game, the options dialog's Apply, Cancel and OK (kept
// across a restart), and the number-entry dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QUrl>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Profile.h"
#include "screens/main/MainMenu.h"
#include "screens/main/OptionsDialog.h"
#include "state/FileDialogSetup.h"
#include "state/LibraryOptions.h"
#include "state/Notes.h"
#include "state/NumberDialog.h"
#include "state/Options.h"
#include "state/SavedGame.h"
#include "state/SavedGameLayout.h"
#include "support/SaveTestSupport.h"
#include "ui/host/WindowPlaces.h"
#include "ui/main/MenuWindowsSupport.h"
#include "ui/main/frmGetNumber.h"
#include "ui/main/frmOptions.h"
#include "ui/platform/QtSettingsStore.h"
#include "ui/support/ShippedEnglish.h"
#include "ui/support/WaitFor.h"

namespace kv {
namespace {

using test::MenuGame;

// Records the documents the program asks the desktop to open, instead of opening them.
class OpenedDocuments : public QObject {
    Q_OBJECT
public:
    OpenedDocuments() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "Open"); }
    ~OpenedDocuments() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    std::vector<QUrl> urls;
public slots:
    void Open(const QUrl& url) { urls.push_back(url); }
};

// ---- The main menu -----------------------------------------------------------------------------

TEST(frmMenu, PanelBarsSetSkillAndLengthAndTheTechnologySpinnerStaysInRange) {
    ConstantRandom rng(0.5f);
    MenuGame mg(rng);
    frmMenu& m = mg.Menu();
    struct Case {
        QScrollBar* bar;
        int value;
        Integer GameState::*global;
        Integer expected;
    };
    const Case cases[] = {{m.vsbSkill, 1, &GameState::SkillLevel, 10},
                          {m.vsbSkill, 10, &GameState::SkillLevel, 1},
                          {m.vsbLength, 3, &GameState::GameLength, 1},
                          {m.vsbLength, 1, &GameState::GameLength, 3}};
    for (const Case& c : cases) {
        c.bar->setValue(c.value);
        EXPECT_EQ(mg.st.*c.global, c.expected) << c.bar->objectName().toStdString() << " at " << c.value;
    }
    EXPECT_EQ(m.lblSkillLevel->text().trimmed(), "1");

    for (int i = 0; i < 10; ++i) mg.Click(Form::frmMenu, "spnMaxUpUp");
    EXPECT_EQ(m.lblMaxUp->text(), "9");
    EXPECT_EQ(mg.st.TechLevel, 9);
    for (int i = 0; i < 10; ++i) mg.Click(Form::frmMenu, "spnMaxUpDown");
    EXPECT_EQ(m.lblMaxUp->text(), "1");
    EXPECT_EQ(mg.st.TechLevel, 1);
}

// The skill label reads the figure the window was loaded with ("1", no blank) until the bar
// moves; a move writes the figure with its leading blank (" 4"), and showing the menu again
// at the same skill leaves it so. A skill the bar has to follow (a loaded game's) moves it.
TEST(frmMenu, TheSkillLabelReadsAsLoadedUntilTheBarMoves) {
    ConstantRandom rng(0.5f);
    MenuGame mg(rng);
    frmMenu& m = mg.Menu();
    mg.RunMenu([&] {
        EXPECT_EQ(m.lblSkillLevel->text(), "1");
        m.vsbSkill->setValue(7);
        EXPECT_EQ(m.lblSkillLevel->text(), " 4");
        m.hide();
    });
    mg.RunMenu([&] {
        EXPECT_EQ(m.lblSkillLevel->text(), " 4");
        m.hide();
    });
    mg.st.SkillLevel = 6;
    mg.RunMenu([&] {
        EXPECT_EQ(m.vsbSkill->value(), 5);
        EXPECT_EQ(m.lblSkillLevel->text(), " 6");
        m.hide();
    });
}

// What a key does on a bar: the bar's value, and the figure its change handler shows and sets.
struct BarKey {
    int key;
    int value;
    Integer figure;
};

// Presses each key on the focused bar and checks where the bar and its figure end up.
void PressOnBar(QScrollBar* bar, const std::vector<BarKey>& keys, const QLabel* label, const Integer& global) {
    for (const BarKey& k : keys) {
        test::DesktopGame::SendKey(bar, k.key, QString());
        SCOPED_TRACE(bar->objectName().toStdString() + " key " + std::to_string(k.key));
        EXPECT_EQ(bar->value(), k.value);
        EXPECT_EQ(global, k.figure);
        EXPECT_EQ(label->text().trimmed().toInt(), k.figure);
    }
}

// The names of the controls that Tab visits from the focused one, `count` presses.
std::vector<QString> TabFrom(QWidget& window, QWidget* start, int count) {
    window.activateWindow();  // the focus comes and goes (and shows) in the active window
    EXPECT_TRUE(test::WaitFor([&] { return window.isActiveWindow(); }));
    start->setFocus();
    std::vector<QString> visited;
    for (int i = 0; i < count; ++i) {
        test::DesktopGame::SendKey(window.focusWidget(), Qt::Key_Tab, QStringLiteral("\t"));
        visited.push_back(window.focusWidget()->objectName());
    }
    return visited;
}

// With no game running, Tab goes from the name to the skill bar and the length bar; the arrow,
// page, Home and End keys move them through their change handlers and stop at their ends
// (the skill bar's page is its large change of 3, the length bar's one step). Return and
// Escape on a bar leave the menu open and the choices as they were.
TEST(frmMenu, TabReachesTheBarsAndTheirKeysSetSkillAndLength) {
    ConstantRandom rng(0.5f);
    MenuGame mg(rng);
    frmMenu& m = mg.Menu();
    mg.RunMenu([&] {
        EXPECT_EQ(TabFrom(m, m.txtName, 2), (std::vector<QString>{"vsbSkill", "vsbLength"}));
        // The focused bar wears the dotted frame; the one Tab left does not.
        QWidget* skillMark = m.vsbSkill->findChild<QWidget*>("focusMark");
        QWidget* lengthMark = m.vsbLength->findChild<QWidget*>("focusMark");
        ASSERT_TRUE(skillMark && lengthMark);
        EXPECT_TRUE(lengthMark->isVisible());
        EXPECT_FALSE(skillMark->isVisible());
        EXPECT_EQ(TabFrom(m, m.vsbLength, 3), (std::vector<QString>{"Bonus", "ClickMe", "cboMissionType"}));
        EXPECT_FALSE(lengthMark->isVisible());
        ASSERT_EQ(m.vsbSkill->value(), 10);
        PressOnBar(m.vsbSkill,
                   {{Qt::Key_Up, 9, 2},
                    {Qt::Key_PageUp, 6, 5},
                    {Qt::Key_Home, 1, 10},
                    {Qt::Key_Up, 1, 10},
                    {Qt::Key_PageUp, 1, 10},
                    {Qt::Key_Down, 2, 9},
                    {Qt::Key_End, 10, 1},
                    {Qt::Key_PageDown, 10, 1}},
                   m.lblSkillLevel, mg.st.SkillLevel);
        ASSERT_EQ(m.vsbLength->value(), 3);
        PressOnBar(m.vsbLength,
                   {{Qt::Key_Up, 2, 2}, {Qt::Key_PageUp, 1, 3}, {Qt::Key_Up, 1, 3}, {Qt::Key_PageDown, 2, 2}},
                   m.lblGameLength, mg.st.GameLength);
        for (int key : {Qt::Key_Return, Qt::Key_Escape}) {
            m.vsbLength->setFocus();
            test::DesktopGame::SendKey(m.vsbLength, key, QString());
            EXPECT_TRUE(m.isVisible());
        }
        EXPECT_EQ(mg.st.SkillLevel, 1);
        EXPECT_EQ(mg.st.GameLength, 2);
        m.hide();
    });
    EXPECT_EQ(mg.ended, 0);
}

TEST(frmMenu, ShowsTheNewGamePanelAndLocksItWhileAGameRuns) {
    ConstantRandom rng(0.5f);
    MenuGame mg(rng);
    frmMenu& m = mg.Menu();
    mg.RunMenu([&] {
        EXPECT_EQ(m.cmdNewClose->text(), "<MENU0001>");
        EXPECT_TRUE(m.txtName->isEnabled());
        EXPECT_FALSE(m.mnuGSave->isEnabled());
        EXPECT_FALSE(m.mnuGEndMission->isEnabled());
        m.hide();
    });
    mg.st.GameRunning = kTrue;
    mg.st.ConfigName = "Ann";
    mg.RunMenu([&] {
        EXPECT_EQ(m.cmdNewClose->text(), "<MENU0007>");
        EXPECT_EQ(m.txtName->currentText(), "Ann");
        for (QWidget* w : {static_cast<QWidget*>(m.txtName), static_cast<QWidget*>(m.vsbSkill),
                           static_cast<QWidget*>(m.vsbLength), static_cast<QWidget*>(m.cboMissionType),
                           static_cast<QWidget*>(m.chkUpgrades)})
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        EXPECT_TRUE(m.mnuGSave->isEnabled());
        EXPECT_TRUE(m.mnuGEndMission->isEnabled());
        EXPECT_FALSE(m.mnuGOptions->isEnabled());
        mg.Click(Form::frmMenu, "cmdNewClose");  // back to the game
        EXPECT_FALSE(m.isVisible());
    });
    EXPECT_TRUE(mg.st.GameRunning);
}

// The right debug code hides the code box before "Debug mode is now on." comes up, so the
// notice never stands beside a box that is already closed; the debug panel follows.
TEST(frmMenu, TheDebugCodeBoxIsGoneBeforeItsNotice) {
    struct WatchingScript : test::DesktopScript {
        std::function<void(const std::string&)> seen;
        void Notice(const std::string& text, long style, bool own) override {
            if (seen) seen(text);
            DesktopScript::Notice(text, style, own);
        }
    } watch;
    ConstantRandom rng(0.5f);
    MenuGame mg(rng);
    mg.host.SetScript(&watch);
    mg.game.switches.Debug = true;
    frmMenu& m = mg.Menu();
    std::optional<bool> boxShownAtNotice;
    watch.seen = [&](const std::string& text) {
        if (text == "Debug mode is now on.") boxShownAtNotice = m.txtPassWord->isVisible();
    };
    watch.modal[Form::frmMenu] = [&](QDialog&) {
        mg.Click(Form::frmMenu, "lblName");
        EXPECT_TRUE(m.txtPassWord->isVisible());
        mg.Keys(Form::frmMenu, "txtPassWord", "zarvoni*");
        EXPECT_FALSE(m.txtPassWord->isVisible());
        EXPECT_TRUE(m.pnlDebug->isVisible());
        m.hide();
    };
    mg.host.RunModal(Form::frmMenu);
    mg.host.SetScript(&mg.script);
    EXPECT_EQ(boxShownAtNotice, std::optional<bool>(false));
    EXPECT_TRUE(mg.st.DebugMode);
}

// The shown controls of the menu's panels that cover one another: "a and b", a line each.
std::string CoveringControls(const frmMenu& m) {
    std::string covering;
    const QWidget* panels[] = {m.pnlDifficulty->parentWidget(), m.pnlDifficulty};
    for (const QWidget* panel : panels) {
        const QList<QWidget*> controls = panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (qsizetype i = 0; i < controls.size(); ++i)
            for (qsizetype j = 0; j < i; ++j)
                if (controls[i]->isVisible() && controls[j]->isVisible() &&
                    controls[i]->geometry().intersects(controls[j]->geometry()))
                    covering += controls[i]->objectName().toStdString() + " and " +
                                controls[j]->objectName().toStdString() + "\n";
    }
    return covering;
}

// On a screen 800 pixels wide the menu, grown for the debug panel, stays whole on the desktop's
// free area; neither the code box nor the debug panel covers another control.
TEST(frmMenu, TheDebugPanelKeepsTheMenuWholeOnASmallScreen) {
    struct SmallDesktop {
        SmallDesktop() { UseDesktopArea({0, 0, 800, 600}); }
        ~SmallDesktop() { UseDesktopArea({}); }
    } desktop;
    ConstantRandom rng(0.5f);
    MenuGame mg(rng);
    mg.game.switches.Debug = true;
    frmMenu& m = mg.Menu();
    mg.RunMenu([&] {
        const WindowBox before = OuterBox(&m);
        ASSERT_LE(before.Right(), 800) << "the menu does not fit before it grows: the test shows nothing";
        EXPECT_EQ(CoveringControls(m), "") << "as the menu comes up";
        mg.Click(Form::frmMenu, "lblName");
        ASSERT_TRUE(m.txtPassWord->isVisible());
        EXPECT_EQ(CoveringControls(m), "") << "the code box shown";
        mg.Keys(Form::frmMenu, "txtPassWord", "zarvoni*");
        ASSERT_TRUE(m.pnlDebug->isVisible());
        const WindowBox grown = OuterBox(&m);
        ASSERT_GT(grown.width, before.width);
        EXPECT_GE(grown.left, 0);
        EXPECT_LE(grown.Right(), 800) << "the menu stands at " << grown.left << ", " << grown.width << " wide";
        EXPECT_EQ(grown.top, before.top);
        EXPECT_EQ(CoveringControls(m), "") << "the debug panel shown";
        m.hide();
    });
    EXPECT_TRUE(mg.st.DebugMode);
}

TEST(frmMenu, HelpItemsOpenOurHelpPageAtTheirSections) {
    ConstantRandom rng(0.5f);
    MenuGame mg(rng);
    OpenedDocuments opened;
    const std::pair<const char*, QString> items[] = {{"mnuHKVHelp", ""},
                                                     {"mnuHHelpType(1)", "play"},
                                                     {"mnuHHelpType(2)", "commands"},
                                                     {"mnuHHelpType(3)", "keys"}};
    for (const auto& [item, section] : items) mg.Choose(Form::frmMenu, item);
    ASSERT_EQ(opened.urls.size(), 4u);
    std::ifstream page(mg.scratch.Program() + "kestrava.html");
    std::stringstream html;
    html << page.rdbuf();
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(opened.urls[i].toLocalFile().toStdString(), mg.scratch.Program() + "kestrava.html");
        EXPECT_EQ(opened.urls[i].fragment(), items[i].second);
        // Each section the menu opens is there.
        if (!items[i].second.isEmpty()) {
            EXPECT_NE(html.str().find("id=\"" + items[i].second.toStdString() + "\""), std::string::npos);
        }
    }
}

// ---- The saved-game file dialog -------------------------------------------------------------------

TEST(frmFile, ListsTheSavedGamesWithTheirDatesAndAClickPicksOne) {
    ConstantRandom rng(0.5f);
    MenuGame mg(rng);
    mg.scratch.Write("saves/beta.KVA", "x");
    mg.scratch.Write("saves/Alpha.KVW", "x");
    mg.scratch.Write("saves/Alpha.LOG", "x");
    mg.OnFileDialog([&](frmFile& f) {
        ASSERT_EQ(f.flstSave->topLevelItemCount(), 2);
        EXPECT_EQ(f.flstSave->topLevelItem(0)->text(0), "Alpha.KVW");
        EXPECT_EQ(f.flstSave->topLevelItem(1)->text(0), "beta.KVA");
        EXPECT_FALSE(f.flstSave->topLevelItem(0)->text(1).isEmpty());  // the date saved
        // Loading: a grey list, its entries in black like any text (grey text looked disabled).
        EXPECT_EQ(f.flstSave->palette().color(QPalette::Base), QColor(232, 232, 232));
        EXPECT_EQ(f.flstSave->palette().color(QPalette::Text), QColor(0, 0, 0));
        EXPECT_EQ(f.flstSave->topLevelItem(0)->foreground(0).style(), Qt::NoBrush);
        EXPECT_EQ(f.cmdOK->text(), "<KVMAIN0018>");
        EXPECT_FALSE(f.cmdOK->isEnabled());
        QWidget* list = f.flstSave->viewport();
        test::DesktopGame::ClickAt(list, f.flstSave->visualItemRect(f.flstSave->topLevelItem(1)).center());
        EXPECT_EQ(f.txtFile->text(), "beta.KVA");
        EXPECT_FALSE(f.lblDate->text().isEmpty());
        EXPECT_FALSE(f.lblTime->text().isEmpty());
        mg.Click(Form::frmFile, "cmdOK");
    });
    EXPECT_EQ(SetFileDialogMode(mg.game, FileDialogMode::Load), "beta.KVA");
}

// Each opening starts with nothing chosen: no entry stands out as current either (the one picked
// at the opening before did, though the name box was empty), and the arrows start from the top.
TEST(frmFile, EachOpeningStartsWithNoEntryCurrentAndTheArrowsFromTheTop) {
    ConstantRandom rng(0.5f);
    MenuGame mg(rng);
    mg.scratch.Write("saves/Alpha.KVW", "x");
    mg.scratch.Write("saves/beta.KVW", "x");
    mg.OnFileDialog([&](frmFile& f) {
        test::DesktopGame::ClickAt(f.flstSave->viewport(),
                                   f.flstSave->visualItemRect(f.flstSave->topLevelItem(1)).center());
        EXPECT_EQ(f.txtFile->text(), "beta.KVW");
        mg.Click(Form::frmFile, "cmdCancel");
    });
    EXPECT_EQ(SetFileDialogMode(mg.game, FileDialogMode::Load), "");
    mg.OnFileDialog([&](frmFile& f) {
        EXPECT_EQ(f.txtFile->text(), "");
        EXPECT_EQ(f.flstSave->currentItem(), nullptr);
        EXPECT_TRUE(f.flstSave->selectedItems().isEmpty());
        f.flstSave->setFocus();
        test::DesktopGame::SendKey(f.flstSave, Qt::Key_Down, QString());
        EXPECT_EQ(f.txtFile->text(), "Alpha.KVW");
        mg.Click(Form::frmFile, "cmdCancel");
    });
    EXPECT_EQ(SetFileDialogMode(mg.game, FileDialogMode::Load), "");
}

// The list shows each game's whole date and time, seconds included, in a column wide enough
// for it; Ctrl+A in the name box selects its text (it is no character typed).
TEST(frmFile, ShowsTheWholeSavedTimeAndCtrlASelectsTheName) {
    ConstantRandom rng(0.5f);
    MenuGame mg(rng);
    mg.scratch.Write("saves/Alpha.KVW", "x");
    std::tm saved{};
    saved.tm_year = 2026 - 1900, saved.tm_mon = 4, saved.tm_mday = 1;
    saved.tm_hour = 21, saved.tm_min = 44, saved.tm_sec = 23, saved.tm_isdst = -1;
    const std::time_t when = std::mktime(&saved);
    const auto since = std::chrono::system_clock::from_time_t(when) - std::chrono::system_clock::now();
    std::filesystem::last_write_time(mg.scratch.Saves() + "Alpha.KVW",
                                     std::filesystem::file_time_type::clock::now() + since);
    ForgetFileStamps();
    mg.OnFileDialog([&](frmFile& f) {
        EXPECT_TRUE(test::WaitFor([&] { return f.flstSave->topLevelItemCount() == 1; }));
        ASSERT_EQ(f.flstSave->topLevelItemCount(), 1);
        QTreeWidgetItem* item = f.flstSave->topLevelItem(0);
        EXPECT_TRUE(item->text(1).contains(":44:23")) << item->text(1).toStdString();
        // Neither the date column nor its header is cut, once the list is laid out.
        const int needed = std::max(f.flstSave->fontMetrics().horizontalAdvance(item->text(1)),
                                    f.flstSave->header()->fontMetrics().horizontalAdvance(f.flstSave->headerItem()->text(1)));
        EXPECT_TRUE(test::WaitFor([&] { return f.flstSave->columnWidth(1) >= needed; }));
        EXPECT_GE(f.flstSave->columnWidth(1), needed);
        EXPECT_LE(f.flstSave->columnWidth(0) + f.flstSave->columnWidth(1), f.flstSave->viewport()->width());
        test::DesktopGame::ClickAt(f.flstSave->viewport(), f.flstSave->visualItemRect(item).center());
        EXPECT_TRUE(f.lblTime->text().contains(":44:23")) << f.lblTime->text().toStdString();

        f.txtFile->clear();
        mg.Keys(Form::frmFile, "txtFile", "voyage");
        f.txtFile->setCursorPosition(2);
        test::DesktopGame::SendKey(f.txtFile, Qt::Key_A, QStringLiteral("\x01"), Qt::ControlModifier);
        EXPECT_EQ(f.txtFile->selectedText(), "voyage");
        EXPECT_EQ(f.txtFile->text(), "voyage");
        mg.Click(Form::frmFile, "cmdCancel");
    });
    EXPECT_EQ(SetFileDialogMode(mg.game, FileDialogMode::Load), "");
}

TEST(frmFile, RefusesNamesThatWouldLeaveTheSavedGamesFolder) {
    ConstantRandom rng(0.5f);
    MenuGame mg(rng);
    // Typed: the separators do not get into the box at all.
    mg.OnFileDialog([&](frmFile& f) {
        mg.Keys(Form::frmFile, "txtFile", "../up\\x");
        EXPECT_EQ(f.txtFile->text(), "..upx");
        // Typed with Alt held, they are refused all the same, and so are a star and a quote.
        for (const auto& [key, text] : {std::pair{Qt::Key_Slash, "/"}, std::pair{Qt::Key_Asterisk, "*"},
                                        std::pair{Qt::Key_QuoteDbl, "\""}})
            test::DesktopGame::SendKey(f.txtFile, key, QString::fromLatin1(text), Qt::AltModifier);
        EXPECT_EQ(f.txtFile->text(), "..upx");
        mg.Click(Form::frmFile, "cmdOK");  // a leading dot
        EXPECT_TRUE(f.isVisible());
        // Pasted: the box holds them, OK refuses them.
        for (const char* name : {"sub/evil", "/tmp/evil", ".hidden", "a\\b"}) {
            f.txtFile->setText(name);
            mg.Click(Form::frmFile, "cmdOK");
            EXPECT_TRUE(f.isVisible()) << name;
        }
        mg.Click(Form::frmFile, "cmdCancel");
    });
    mg.st.GameRunning = kTrue;
    EXPECT_FALSE(SaveGameThroughDialog(mg.game));
    EXPECT_EQ(std::count(mg.script.notices.begin(), mg.script.notices.end(), "<FileBadName>"), 5);
    EXPECT_TRUE(std::filesystem::is_empty(mg.scratch.Saves()));
    for (const char* stray : {"evil.KVW", "up", "sub", "program/evil.KVW"})
        EXPECT_FALSE(std::filesystem::exists(mg.scratch.Path() + stray)) << stray;
}

// A tab cannot be typed into the name, but a paste brings it in: OK refuses the name with the
// notice that it holds a character a saved game's name cannot hold, not the one about "/", "\\",
// a leading dot or star, which still comes for those. The dialog stays open and nothing is written.
TEST(frmFile, APastedTabIsRefusedWithItsOwnNotice) {
    ConstantRandom rng(0.5f);
    const std::string english = std::string(KESTRAVA_DATA_DIR) + "/LANGUAGE/English.lng";
    std::map<std::string, std::string> texts;
    for (const char* key : {"FILE0005", "FileBadName"})
        texts[key] = GetPrivateProfileString("Language", key, "", english);
    MenuGame mg(rng, texts);
    mg.OnFileDialog([&](frmFile& f) {
        f.txtFile->clear();
        QGuiApplication::clipboard()->setText(QStringLiteral("voyage\tone"));
        test::DesktopGame::SendKey(f.txtFile, Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
        ASSERT_EQ(f.txtFile->text(), QStringLiteral("voyage\tone"));
        mg.Click(Form::frmFile, "cmdOK");
        EXPECT_TRUE(f.isVisible());
        f.txtFile->setText(QStringLiteral("sub/voyage"));
        mg.Click(Form::frmFile, "cmdOK");
        EXPECT_TRUE(f.isVisible());
        mg.Click(Form::frmFile, "cmdCancel");
    });
    mg.st.GameRunning = kTrue;
    EXPECT_FALSE(SaveGameThroughDialog(mg.game));
    EXPECT_EQ(mg.script.notices,
              (std::vector<std::string>{"The name holds a character that a saved game's name cannot hold, such as a tab.",
                                        "A saved game's name cannot hold / or \\ and cannot begin with a dot or a star."}));
    EXPECT_TRUE(std::filesystem::is_empty(mg.scratch.Saves()));
}

// Blanks alone name no saved game, as an empty box names none: OK stays off and Return does
// nothing. A name typed with blanks around it is saved without them.
TEST(frmFile, BlanksAloneNameNoSavedGameAndBlanksAroundANameAreDropped) {
    ConstantRandom rng(0.5f);
    MenuGame mg(rng);
    mg.OnFileDialog([&](frmFile& f) {
        mg.Keys(Form::frmFile, "txtFile", "   ");
        EXPECT_EQ(f.txtFile->text(), "   ");
        EXPECT_FALSE(f.cmdOK->isEnabled());
        mg.Key(Form::frmFile, "txtFile", Qt::Key_Return);
        mg.Click(Form::frmFile, "cmdOK");
        EXPECT_TRUE(f.isVisible());
        mg.Keys(Form::frmFile, "txtFile", "voyage  ");
        EXPECT_TRUE(f.cmdOK->isEnabled());
        mg.Click(Form::frmFile, "cmdOK");
        EXPECT_FALSE(f.isVisible());
    });
    savetest::FillKnownState(mg.st);
    mg.st.FinalReportFlag = 0;
    mg.st.GameRunning = kTrue;
    EXPECT_TRUE(SaveGameThroughDialog(mg.game));
    std::vector<std::string> saved;
    for (const auto& entry : std::filesystem::directory_iterator(mg.scratch.Saves()))
        saved.push_back(entry.path().filename().string());
    std::sort(saved.begin(), saved.end());
    EXPECT_EQ(saved, (std::vector<std::string>{"voyage.KVW", "voyage.LOG"}));
    EXPECT_EQ(mg.script.notices, std::vector<std::string>{});
}

// A click on a file and a click on Load load the game or say why not: no load closes the
// dialog without a word (a game saved by a newer version did, with the error sound alone).
TEST(frmFile, AClickOnAFileAndOnLoadLoadsItOrSaysWhyNot) {
    ConstantRandom rng(0.5f);
    MenuGame mg(rng);
    GameState known;
    savetest::FillKnownState(known);
    known.FinalReportFlag = 0;
    const std::string plain = SavedGameText(known);
    std::string newer = plain;
    newer.replace(0, newer.find('*', 5), "*WINV99");
    mg.scratch.Write("saves/good.KVW", FlipSavedBytes(plain));
    mg.scratch.Write("saves/good.LOG", "a line\r\n");
    mg.scratch.Write("saves/newer.KVW", FlipSavedBytes(newer));
    mg.scratch.Write("saves/short.KVW", FlipSavedBytes(plain.substr(0, plain.find("\r\n") + 2)));
    struct Case {
        const char* file;
        std::string said;  // the notice, "" for none
        bool loaded;
    };
    const Case cases[] = {
        {"newer.KVW", "<LoadNewer>\r\n" + mg.scratch.Saves() + "newer.KVW", false},
        {"short.KVW", "<LoadDamaged>\r\n" + mg.scratch.Saves() + "short.KVW\r\n<LoadDamagedLine>2", false},
        {"good.KVW", "", true},
    };
    for (const Case& c : cases) {
        mg.script.notices.clear();
        mg.OnFileDialog([&](frmFile& f) {
            const QList<QTreeWidgetItem*> items = f.flstSave->findItems(c.file, Qt::MatchExactly);
            ASSERT_EQ(items.size(), 1) << c.file;
            test::DesktopGame::ClickAt(f.flstSave->viewport(), f.flstSave->visualItemRect(items[0]).center());
            EXPECT_EQ(f.txtFile->text(), c.file);
            mg.Click(Form::frmFile, "cmdOK");
            EXPECT_FALSE(f.isVisible()) << c.file;
        });
        bool saveOffered = false;
        mg.RunMenu([&] {
            mg.TypeName("Jane Doe");
            mg.Choose(Form::frmMenu, "mnuGLoad(120)");
            saveOffered = mg.Menu().mnuGSave->isEnabled();
            mg.Menu().hide();
        });
        EXPECT_EQ(mg.script.notices, c.said.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.said})
            << c.file;
        EXPECT_EQ(bool(mg.st.GameRunning), c.loaded) << c.file;
        EXPECT_EQ(saveOffered, c.loaded) << c.file;
    }
    EXPECT_EQ(mg.st.ShipEnergy, known.ShipEnergy);
}

// A game loaded from the menu locks the name box and the bonus labels, whose click does nothing
// over a running game: with the keys on one of them, they go to "Return to the Game", wearing the
// focus, as when the menu opens over a game, and Return there goes back to the game (they fell to
// the bonus label, or stayed on it, where Return did nothing). The bonus labels are no stops of
// Tab while the game runs.
TEST(frmMenu, AGameLoadedFromTheNameBoxLeavesTheKeysOnTheReturnToTheGame) {
    for (const char* start : {"txtName", "Bonus", "ClickMe"}) {
        SCOPED_TRACE(start);
        ConstantRandom rng(0.5f);
        MenuGame mg(rng);
        GameState known;
        savetest::FillKnownState(known);
        known.FinalReportFlag = 0;
        mg.scratch.Write("saves/good.KVW", FlipSavedBytes(SavedGameText(known)));
        mg.scratch.Write("saves/good.LOG", "a line\r\n");
        frmMenu& m = mg.Menu();
        mg.OnFileDialog([&](frmFile&) { mg.TypeFileAndOK("good.KVW"); });
        bool returned = false;
        mg.RunMenu([&] {
            ASSERT_EQ(m.focusWidget(), m.txtName);
            mg.TypeName("Jane Doe");
            QWidget* keys = m.findChild<QWidget*>(QString::fromLatin1(start));
            ASSERT_TRUE(keys);
            ASSERT_NE(keys->focusPolicy(), Qt::NoFocus);
            keys->setFocus(Qt::TabFocusReason);
            ASSERT_TRUE(test::WaitFor([&] { return m.focusWidget() == keys; }));
            mg.Choose(Form::frmMenu, "mnuGLoad(120)");
            ASSERT_TRUE(mg.st.GameRunning);
            ASSERT_FALSE(m.txtName->isEnabled());
            EXPECT_EQ(m.focusWidget(), m.cmdNewClose);
            EXPECT_TRUE(m.testAttribute(Qt::WA_KeyboardFocusChange)) << "no focus frame";
            EXPECT_TRUE(m.cmdNewClose->isDefault());
            EXPECT_EQ(m.Bonus->focusPolicy(), Qt::NoFocus);
            EXPECT_EQ(m.ClickMe->focusPolicy(), Qt::NoFocus);
            test::DesktopGame::SendKey(m.focusWidget(), Qt::Key_Return, QStringLiteral("\r"));
            returned = !m.isVisible();
            m.hide();
        });
        EXPECT_TRUE(returned);
        EXPECT_TRUE(mg.script.notices.empty());
    }
}

// "Yes" to the save before a load or a new game, then Cancel in the file dialog: back to the
// game, which is neither replaced nor saved.
TEST(frmMenu, YesToSavingThenCancelInTheFileDialogGoesBackToTheGame) {
    struct Case {
        const char* item;
        const char* question;
    };
    for (const Case& c : {Case{"mnuGLoad(120)", "<MENU0004>"}, Case{"mnuGNew(110)", "<MENU0009>"}}) {
        ConstantRandom rng(0.5f);
        MenuGame mg(rng);
        GameState& s = mg.st;
        s.GameRunning = kTrue;
        s.GameChanged = kTrue;
        s.ConfigName = "Ann";
        s.ShipEnergy = 1234;
        mg.script.answers = {kYes};
        mg.OnFileDialog([&](frmFile& f) {
            EXPECT_EQ(f.cmdOK->text(), "<KVMAIN0019>");  // the save
            mg.Click(Form::frmFile, "cmdCancel");
        });
        mg.RunMenu([&] {
            mg.Choose(Form::frmMenu, c.item);
            EXPECT_TRUE(mg.Menu().isVisible()) << c.item;
            mg.Menu().hide();
        });
        EXPECT_EQ(mg.script.questions, std::vector<std::string>{c.question});
        // One file dialog (the save's): no game was loaded, no difficulty asked, nothing started.
        EXPECT_EQ(mg.script.modals, (std::vector<std::string>{"frmMenu", "frmFile"})) << c.item;
        EXPECT_TRUE(s.GameRunning);
        EXPECT_TRUE(s.GameChanged);
        EXPECT_EQ(s.ShipEnergy, 1234);
        EXPECT_TRUE(std::filesystem::is_empty(mg.scratch.Saves()));
    }
}

// ---- The options dialog ----------------------------------------------------------------------------

TEST(frmOptions, ApplyCarriesTheBoxesAtOnceAndCancelGoesBackToTheOpening) {
    ConstantRandom rng(0.5f);
    MenuGame mg(rng);
    OptionSettings& o = mg.game.options;
    o.chkSuppress = 0;
    o.chkKeepTech = 1;
    ApplySettings(mg.game);
    ASSERT_TRUE(mg.st.KeepTech);
    ASSERT_TRUE(mg.game.UseQuietDialogs);
    auto& w = *mg.Window<frmOptions>(Form::frmOptions);
    mg.script.modal[Form::frmOptions] = [&](QDialog&) {
        EXPECT_TRUE(w.chkKeepTech->isChecked());
        EXPECT_FALSE(w.chkSound->isEnabled());  // no sound device here
        mg.Tick(Form::frmOptions, "chkSuppress");
        mg.Tick(Form::frmOptions, "chkKeepTech");
        w.TabStrip1->setCurrentIndex(5);
        mg.Tick(Form::frmOptions, "chkMessage(3)");
        mg.Click(Form::frmOptions, "cmdApply");
        EXPECT_FALSE(mg.game.UseQuietDialogs);
        EXPECT_FALSE(mg.st.KeepTech);  // a cleared box clears it at once
        EXPECT_TRUE(mg.game.MessageSuppressed[3]);
        EXPECT_TRUE(w.isVisible());
        mg.Click(Form::frmOptions, "cmdCancel");
        EXPECT_FALSE(w.isVisible());
    };
    mg.RunMenu([&] {
        mg.Choose(Form::frmMenu, "mnuGOptions(150)");
        mg.Menu().hide();
    });
    EXPECT_EQ(o.chkSuppress, 0);
    EXPECT_EQ(o.chkKeepTech, 1);
    EXPECT_TRUE(mg.game.UseQuietDialogs);
    EXPECT_TRUE(mg.st.KeepTech);
    EXPECT_FALSE(mg.game.MessageSuppressed[3]);
    EXPECT_FALSE(w.chkSuppress->isChecked());
    EXPECT_TRUE(w.chkMessage[3]->isChecked());
}

// OK keeps the options in the settings file of the player's home; the next start reads them.
TEST(frmOptions, OkKeepsTheOptionsAcrossARestart) {
    test::ScratchFolder home;
    test::CopyShippedData(home);
    const QString file = QString::fromStdString(home.Config() + "settings.ini");
    ConstantRandom rng(0.5f);
    auto start = [&](QtSettingsStore& store, QtHost& host, test::DesktopScript& script) {
        auto game = std::make_unique<Game>(rng, store, host, home.Folders());
        game->lang.UseTexts({});
        game->lang.SetEchoMissing(true);
        host.SetScript(&script);
        LoadArrayConsts(*game);
        InitFormTable(*game);
        LoadSettings(*game, "General", true);
        return game;
    };
    {
        QtSettingsStore store(file);
        QtHost host{FormList()};
        test::DesktopScript script;
        auto game = start(store, host, script);
        auto& w = *qobject_cast<frmOptions*>(host.FormWindow(Form::frmOptions));
        ASSERT_FALSE(w.chkSuppress->isChecked());
        script.modal[Form::frmOptions] = [&](QDialog&) {
            auto click = [&](int tab, QWidget* c) {
                w.TabStrip1->setCurrentIndex(tab);
                // Boxes and option buttons take a click on their box.
                const bool box = qobject_cast<QCheckBox*>(c) || qobject_cast<QRadioButton*>(c);
                test::DesktopGame::ClickAt(c, box ? QPoint(6, c->height() / 2) : c->rect().center());
            };
            click(0, w.chkSuppress);
            click(5, w.chkMessage[5]);
            click(2, w.optTall);
            click(3, w.spnFontSizeUp);
            click(3, w.cmdOK);
        };
        host.RunModal(Form::frmOptions);
        host.DestroyForms();
        host.SetScript(nullptr);
    }
    QtSettingsStore store(file);
    QtHost host{FormList()};
    test::DesktopScript script;
    auto game = start(store, host, script);
    const OptionSettings& o = game->options;
    EXPECT_EQ(o.chkSuppress, 1);
    EXPECT_FALSE(game->UseQuietDialogs);
    EXPECT_EQ(o.chkMessage[5], 0);
    EXPECT_TRUE(game->MessageSuppressed[5]);
    EXPECT_TRUE(o.optTall);
    EXPECT_EQ(o.lblPreviewSize, 12.0f);  // 10 one step up
    auto& w = *qobject_cast<frmOptions*>(host.FormWindow(Form::frmOptions));
    EXPECT_TRUE(w.chkSuppress->isChecked());
    EXPECT_TRUE(w.optTall->isChecked());
    host.DestroyForms();
    host.SetScript(nullptr);
}

// Opened from the command bar's pop-up while it is open behind the game windows, the dialog comes
// up anew: Cancel then goes back to that coming up, not to the first. Apply, which brings it to
// the front, is no coming up.
TEST(frmOptions, OptionsChosenAgainWhileOpenIsTheMomentCancelGoesBackTo) {
    ConstantRandom rng(0.5f);
    MenuGame mg(rng);
    ShowGameWindows(mg.game);
    auto& w = *mg.Window<frmOptions>(Form::frmOptions);
    auto optionsFromTheCommandBar = [&] { ASSERT_TRUE(mg.OptionsFromTheCommandBar()); };
    ASSERT_EQ(mg.game.options.chkKeepTech, 0);

    optionsFromTheCommandBar();
    ASSERT_TRUE(w.isVisible());
    mg.Tick(Form::frmOptions, "chkKeepTech");
    mg.Click(Form::frmOptions, "cmdApply");
    ASSERT_TRUE(mg.st.KeepTech);
    mg.Click(Form::frmOptions, "cmdCancel");
    EXPECT_EQ(mg.game.options.chkKeepTech, 0);
    EXPECT_FALSE(mg.st.KeepTech);

    optionsFromTheCommandBar();
    mg.Tick(Form::frmOptions, "chkKeepTech");
    mg.Click(Form::frmOptions, "cmdApply");
    optionsFromTheCommandBar();  // the dialog was still open behind the command bar
    ASSERT_TRUE(w.isVisible());
    mg.Click(Form::frmOptions, "cmdCancel");
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(mg.game.options.chkKeepTech, 1);
    EXPECT_TRUE(mg.st.KeepTech);
    EXPECT_TRUE(w.chkKeepTech->isChecked());
}

// The options closed with Escape or their frame's close after an Apply that brought a report up
// give the keys back to the command bar, as OK and Cancel do, not to the report.
TEST(frmOptions, ClosedAfterAnApplyThatShowsAReportTheKeysGoBackToTheCommandBar) {
    for (const bool escape : {true, false}) {
        SCOPED_TRACE(escape ? "Escape" : "the frame's close");
        ConstantRandom rng(0.5f);
        MenuGame mg(rng);
        mg.game.options.chkGeneral = 0;
        ShowGameWindows(mg.game);
        auto& w = *mg.Window<frmOptions>(Form::frmOptions);
        QWidget* bar = mg.host.FormWindow(Form::frmCommands);
        ASSERT_TRUE(mg.OptionsFromTheCommandBar());
        w.TabStrip1->setCurrentIndex(0);
        mg.Tick(Form::frmOptions, "chkGeneral");
        mg.Click(Form::frmOptions, "cmdApply");
        QWidget* report = mg.host.FormWindow(Form::frmGeneralReport);
        ASSERT_TRUE(report->isVisible());
        if (escape)
            test::DesktopGame::SendKey(&w, Qt::Key_Escape, QString());
        else
            w.close();
        EXPECT_FALSE(w.isVisible());
        EXPECT_TRUE(test::WaitFor([bar] { return bar->isActiveWindow(); }));
        EXPECT_FALSE(report->isActiveWindow());
    }
}

// Ann unticks the general report and leaves the options with Escape or their frame's close: as
// with Cancel the box is ticked again when they next come up, the report stays, and a later OK
// with no change keeps it. An Apply then Escape takes back what the Apply put into force. Nothing
// reaches her configuration but through OK.
TEST(frmOptions, EscapeAndTheFramesCloseDiscardWhatTheBoxesHoldAsCancelDoes) {
    for (const bool escape : {true, false}) {
        SCOPED_TRACE(escape ? "Escape" : "the frame's close");
        ConstantRandom rng(0.5f);
        MenuGame mg(rng);
        Game& g = mg.game;
        OptionSettings& o = g.options;
        o.chkNameConfig = 1;
        o.chkGeneral = 1;
        mg.st.ConfigName = "Ann";
        mg.st.GameRunning = kTrue;
        SaveSettings(g, "Ann");
        const auto stored = [&] { return mg.settings.GetAllSettings(kConfigsApp, "Ann"); };
        const auto kept = stored();
        ShowGameWindows(g);
        ApplySettings(g);
        auto& w = *mg.Window<frmOptions>(Form::frmOptions);
        QWidget* report = mg.host.FormWindow(Form::frmGeneralReport);
        ASSERT_TRUE(report->isVisible());
        auto untick = [&](bool apply) {
            ASSERT_TRUE(mg.OptionsFromTheCommandBar());
            w.TabStrip1->setCurrentIndex(1);
            ASSERT_TRUE(w.chkGeneral->isChecked());
            mg.Tick(Form::frmOptions, "chkGeneral");
            ASSERT_FALSE(w.chkGeneral->isChecked());
            if (apply) {
                mg.Click(Form::frmOptions, "cmdApply");
                ASSERT_FALSE(report->isVisible());
            }
            if (escape)
                test::DesktopGame::SendKey(w.focusWidget() ? w.focusWidget() : &w, Qt::Key_Escape, QString());
            else if (QWindow* frame = w.windowHandle())
                frame->close();
            ASSERT_FALSE(w.isVisible());
            EXPECT_EQ(o.chkGeneral, 1);
            EXPECT_TRUE(report->isVisible());
            EXPECT_EQ(stored(), kept);
        };
        untick(false);
        // Opened again: the box is ticked, and Cancel, then OK with no change, keep the report.
        ASSERT_TRUE(mg.OptionsFromTheCommandBar());
        EXPECT_TRUE(w.chkGeneral->isChecked());
        mg.Click(Form::frmOptions, "cmdCancel");
        EXPECT_TRUE(report->isVisible());
        untick(true);
        ASSERT_TRUE(mg.OptionsFromTheCommandBar());
        mg.Click(Form::frmOptions, "cmdOK");
        EXPECT_TRUE(report->isVisible());
        EXPECT_EQ(mg.settings.GetSetting(kConfigsApp, "Ann", "Reports"), "GZDS");
    }
}

// Other plays with the command bar in one row and leaves the options open; a new game as Tester,
// or a load of Tester's saved game (configurations by name on), or Tester ticking the
// configuration-by-name box in them, brings Tester's three buttons to a row. The open options
// follow: they show Tester's settings, their Cancel, Escape and frame's close keep them, and opened
// again, their OK keeps Tester's layout under his name and the one before under its own.
TEST(frmOptions, OptionsLeftOpenFollowTheConfigurationALoadOrANewGameBrings) {
    enum class Change { NewGame, Load, NameBox };
    enum class Leave { Cancel, Escape, Close };
    const struct {
        const char* what;
        Change change;
        Leave leave;
    } cases[] = {{"a new game, then Escape", Change::NewGame, Leave::Escape},
                 {"a load, then Cancel", Change::Load, Leave::Cancel},
                 {"a new game, then the frame's close", Change::NewGame, Leave::Close},
                 {"the configuration-by-name box, then Cancel", Change::NameBox, Leave::Cancel}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SeededRandom rng(2024);  // a new galaxy is built: its star systems need sectors of their own
        MenuGame mg(rng);
        Game& g = mg.game;
        GameState& s = mg.st;
        OptionSettings& o = g.options;
        const bool byName = c.change != Change::NameBox;
        const char* before = byName ? "Other" : "General";
        ApplyCommandBar(g, 3);
        SaveSettings(g, "Tester");
        ApplyCommandBar(g, 12);
        o.chkNameConfig = byName ? 1 : 0;
        SaveSettings(g, before);
        const auto layoutOf = [&](const char* config) {
            return mg.settings.GetSetting(kConfigsApp, config, "CommandBar", kNotUsed);
        };
        GameState tester;
        savetest::FillKnownState(tester);
        tester.FinalReportFlag = 0;
        tester.ConfigName = "Tester";
        mg.scratch.Write("saves/tester.KVW", FlipSavedBytes(SavedGameText(tester)));
        mg.scratch.Write("saves/tester.LOG", "a line\r\n");

        s.GameRunning = kTrue;
        s.GameChanged = kFalse;
        s.ConfigName = byName ? "Other" : "Tester";
        LoadSettings(g, before, true);
        ShowGameWindows(g);
        auto& w = *mg.Window<frmOptions>(Form::frmOptions);
        ASSERT_TRUE(mg.OptionsFromTheCommandBar());
        ASSERT_TRUE(w.optLong->isChecked());
        if (c.change == Change::NameBox) {
            mg.script.answers = {kYes};  // OPTIONS0004: configurations by name from now on
            mg.Tick(Form::frmOptions, "chkNameConfig");
        } else {
            if (c.change == Change::Load) {
                mg.OnFileDialog([&](frmFile&) { mg.TypeFileAndOK("tester.KVW"); });
                mg.script.answers = {kYes};  // MENU0005: the loaded game's name
            } else {
                mg.script.modal[Form::frmDifficulty] = [&](QDialog&) {
                    auto* name = mg.Control<QComboBox>(Form::frmDifficulty, "txtName");
                    name->lineEdit()->selectAll();
                    mg.Keys(Form::frmDifficulty, "txtName", "Tester");
                    mg.Click(Form::frmDifficulty, "cmdOK");
                };
            }
            mg.RunMenu([&] {
                mg.Choose(Form::frmMenu, c.change == Change::Load ? "mnuGLoad(120)" : "mnuGNew(110)");
                mg.Menu().hide();
            });
        }
        ASSERT_EQ(s.ConfigName, "Tester");
        ASSERT_EQ(o.CommandBarColumns, 3);
        ASSERT_TRUE(w.isVisible());
        EXPECT_EQ(w.lblConfigName->text(), "Tester");
        EXPECT_TRUE(w.optTall->isChecked());

        switch (c.leave) {
            case Leave::Cancel: mg.Click(Form::frmOptions, "cmdCancel"); break;
            case Leave::Escape:
                test::DesktopGame::SendKey(w.focusWidget() ? w.focusWidget() : &w, Qt::Key_Escape, QString());
                break;
            case Leave::Close:
                if (QWindow* frame = w.windowHandle()) frame->close();
                break;
        }
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(o.CommandBarColumns, 3);
        EXPECT_EQ(o.lblConfigName, "Tester");

        ASSERT_TRUE(mg.OptionsFromTheCommandBar());
        EXPECT_TRUE(w.optTall->isChecked());
        mg.Click(Form::frmOptions, "cmdOK");
        EXPECT_EQ(layoutOf("Tester"), "Tall");
        EXPECT_EQ(layoutOf(before), "Long");
    }
}

// The player clears every message box with the button and cancels: when the options next come up
// the boxes are ticked again and the button offers to clear them, which its press does.
TEST(frmOptions, AfterACancelTheAllButtonSaysWhatItDoesWithTheBoxesAsTheyStand) {
    ConstantRandom rng(0.5f);
    MenuGame mg(rng);
    Game& g = mg.game;
    mg.st.GameRunning = kTrue;
    ShowGameWindows(g);
    ApplySettings(g);
    auto& w = *mg.Window<frmOptions>(Form::frmOptions);
    ASSERT_TRUE(mg.OptionsFromTheCommandBar());
    w.TabStrip1->setCurrentIndex(5);
    mg.Click(Form::frmOptions, "cmdAll");
    ASSERT_FALSE(w.chkMessage[0]->isChecked());
    ASSERT_EQ(w.cmdAll->text().toStdString(), g.Text("OPTIONS0005"));  // "Check All"
    mg.Click(Form::frmOptions, "cmdCancel");

    ASSERT_TRUE(mg.OptionsFromTheCommandBar());
    for (const QCheckBox* box : w.chkMessage) EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(w.cmdAll->text().toStdString(), g.Text("OPTIONS0002"));  // "Clear All"
    mg.Click(Form::frmOptions, "cmdAll");
    for (const QCheckBox* box : w.chkMessage) EXPECT_FALSE(box->isChecked());
    mg.Click(Form::frmOptions, "cmdCancel");
}

// With configurations by name, Ann opens the options from the command bar, ticks a box and cancels:
// the player called "Temp" keeps his options, library options and notes, and his next game brings
// them back.
TEST(frmOptions, AnotherPlayersCancelLeavesThePlayerCalledTempHisOptions) {
    ConstantRandom rng(0.5f);
    MenuGame mg(rng);
    Game& g = mg.game;
    OptionSettings& o = g.options;
    o.chkNameConfig = 1;
    mg.st.Galaxy[2][2] = 1;
    mg.st.StarSystem(2, 2, 1).SetName("Vega");
    const std::string app = std::string(kConfigsApp) + "\\Temp";
    auto stored = [&] {
        return std::vector{mg.settings.GetAllSettings(kConfigsApp, "Temp"), mg.settings.GetAllSettings(app, "Lib"),
                           mg.settings.GetAllSettings(app, "Notes")};
    };
    mg.st.ConfigName = "Temp";
    o.chkKeepTech = 1, o.chkNotes = 1;
    mg.st.StarSystem(2, 2, 1).Notes = "ore";
    mg.st.LibTorZarvonis = 2;
    SaveSettings(g, "Temp");
    SaveLibOptions(g, "Temp");
    const auto temp = stored();

    mg.st.ConfigName = "Ann";
    o.chkKeepTech = 0;
    ApplySettings(g);
    mg.st.StarSystem(2, 2, 1).Notes = "";
    mg.st.LibTorZarvonis = 0;
    ShowGameWindows(g);
    auto& w = *mg.Window<frmOptions>(Form::frmOptions);
    ASSERT_TRUE(mg.OptionsFromTheCommandBar());
    EXPECT_EQ(w.lblConfigName->text(), "Ann");
    mg.Tick(Form::frmOptions, "chkKeepTech");
    EXPECT_TRUE(w.chkKeepTech->isChecked());
    mg.Click(Form::frmOptions, "cmdCancel");
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(w.chkKeepTech->isChecked());
    EXPECT_FALSE(mg.st.KeepTech);
    EXPECT_EQ(stored(), temp);

    mg.st.ConfigName = "Temp";
    LoadSettings(g, "Temp", true);
    LoadNotes(g, "Temp");
    EXPECT_TRUE(w.chkKeepTech->isChecked());
    EXPECT_TRUE(mg.st.KeepTech);
    EXPECT_EQ(mg.st.StarSystem(2, 2, 1).Notes, "ore");
    EXPECT_EQ(mg.st.LibTorZarvonis, 2);
}

// The description of the background picture is shown, and the focus goes back to the first page.
TEST(frmOptions, ThePicturesDescriptionGivesTheFocusBackToTheFirstPage) {
    ConstantRandom rng(0.5f);
    MenuGame mg(rng);
    ShowGameWindows(mg.game);
    mg.Choose(Form::frmCommands, "mnuOptions");
    auto& w = *mg.Window<frmOptions>(Form::frmOptions);
    const std::string picture = mg.scratch.Write("back.png", "");
    mg.scratch.Write("back.nfo", "A green field\n");
    w.TabStrip1->setCurrentIndex(4);
    mg.Tick(Form::frmOptions, "optPicture");
    OptionsPictureChosen(mg.game, picture);
    w.Show();
    ASSERT_TRUE(w.cmdInfo->isEnabled());
    w.activateWindow();
    w.cmdInfo->setFocus();
    ASSERT_TRUE(test::WaitFor([&] { return w.cmdInfo->hasFocus(); }));
    mg.Click(Form::frmOptions, "cmdInfo");
    EXPECT_EQ(mg.script.notices, std::vector<std::string>{"A green field" + mg.st.NewLine});
    QWidget* focus = QApplication::focusWidget();
    EXPECT_TRUE(focus == w.TabStrip1 || w.TabStrip1->tabBar() == focus)
        << (focus ? focus->objectName().toStdString() : "no focus");
}

// The font preview carries its caption alone, in the font the settings give the message log.
TEST(frmOptions, ThePreviewShowsItsCaptionInTheLogsFont) {
    ConstantRandom rng(0.5f);
    MenuGame mg(rng);
    OptionSettings& o = mg.game.options;
    o.lblPreviewSize = 12;
    o.chkBold = 1;
    auto& w = *mg.Window<frmOptions>(Form::frmOptions);
    w.Show();
    EXPECT_EQ(w.lblPreviewSize->text(), "<OptFSA>");
    EXPECT_EQ(w.lblPreviewSize->font().pointSizeF(), 12.0);
    EXPECT_TRUE(w.lblPreviewSize->font().bold());
    mg.Choose(Form::frmCommands, "mnuOptions");
    w.TabStrip1->setCurrentIndex(3);
    mg.Click(Form::frmOptions, "spnFontSizeUp");
    EXPECT_EQ(w.lblPreviewSize->text(), "<OptFSA>");
    EXPECT_EQ(w.lblPreviewSize->font().pointSizeF(), 14.0);
}

// ---- The new-game difficulty dialog -----------------------------------------------------------------

// A game that runs, Ann's at skill 4, unchanged since it began: the menu's New game then opens
// the difficulty dialog to set up the next one.
void RunAnnsGame(GameState& s) {
    s.GameRunning = kTrue;
    s.GameChanged = kFalse;
    s.ConfigName = "Ann";
    s.SkillLevel = 4;
}

TEST(frmDifficulty, WhileAGameRunsTheNextGameIsSetUpHereAndABlankNameIsRefused) {
    SeededRandom rng(2024);  // a new galaxy is built: its star systems need sectors of their own
    MenuGame mg(rng);
    GameState& s = mg.st;
    RunAnnsGame(s);
    auto& d = *mg.Window<QDialog>(Form::frmDifficulty);
    mg.script.modal[Form::frmDifficulty] = [&](QDialog&) {
        auto* name = mg.Control<QComboBox>(Form::frmDifficulty, "txtName");
        EXPECT_EQ(name->currentText(), "Ann");
        EXPECT_EQ(mg.Control<QScrollBar>(Form::frmDifficulty, "vsbSkill")->value(), 7);  // skill 4
        name->lineEdit()->selectAll();
        mg.Keys(Form::frmDifficulty, "txtName", "   ");
        mg.Click(Form::frmDifficulty, "cmdOK");
        EXPECT_TRUE(d.isVisible());  // a name of blanks only
        mg.Keys(Form::frmDifficulty, "txtName", "Bea");
        mg.Control<QScrollBar>(Form::frmDifficulty, "vsbSkill")->setValue(9);
        mg.Control<QComboBox>(Form::frmDifficulty, "cboMissionType")->setCurrentIndex(3);
        mg.Click(Form::frmDifficulty, "cmdOK");
        EXPECT_FALSE(d.isVisible());
    };
    mg.RunMenu([&] { mg.Choose(Form::frmMenu, "mnuGNew(110)"); });
    EXPECT_EQ(mg.script.notices.front(), "<DIFFCLTY0001>");
    EXPECT_TRUE(s.GameRunning);
    EXPECT_EQ(s.ConfigName, "Bea");
    EXPECT_EQ(s.SkillLevel, 2);
    EXPECT_EQ(s.MissionType, 3);
    EXPECT_TRUE(s.NewGamePending);
    EXPECT_FALSE(mg.Menu().isVisible());
}

// While a game runs, the dialog's bars are set from the keyboard alone: Tab comes to them from
// the name, the keys move them through their change handlers (the length bar a step a page),
// and Return on a bar is the dialog's OK.
TEST(frmDifficulty, TabReachesTheBarsAndReturnOnABarIsOK) {
    SeededRandom rng(2024);  // a new galaxy is built: its star systems need sectors of their own
    MenuGame mg(rng);
    GameState& s = mg.st;
    RunAnnsGame(s);
    s.GameLength = 1;
    auto& d = *mg.Window<QDialog>(Form::frmDifficulty);
    mg.script.modal[Form::frmDifficulty] = [&](QDialog&) {
        auto* skill = mg.Control<QScrollBar>(Form::frmDifficulty, "vsbSkill");
        auto* length = mg.Control<QScrollBar>(Form::frmDifficulty, "vsbLength");
        EXPECT_EQ(TabFrom(d, mg.Control(Form::frmDifficulty, "txtName"), 3),
                  (std::vector<QString>{"vsbSkill", "vsbLength", "cboMissionType"}));
        PressOnBar(skill, {{Qt::Key_Up, 6, 5}, {Qt::Key_PageDown, 9, 2}, {Qt::Key_End, 10, 1}, {Qt::Key_Down, 10, 1}},
                   mg.Control<QLabel>(Form::frmDifficulty, "lblSkillLevel"), s.SkillLevel);
        PressOnBar(length, {{Qt::Key_PageUp, 2, 2}, {Qt::Key_Home, 1, 3}},
                   mg.Control<QLabel>(Form::frmDifficulty, "lblGameLength"), s.GameLength);
        length->setFocus();
        test::DesktopGame::SendKey(length, Qt::Key_Return, QStringLiteral("\r"));
        EXPECT_FALSE(d.isVisible());
    };
    mg.RunMenu([&] { mg.Choose(Form::frmMenu, "mnuGNew(110)"); });
    EXPECT_TRUE(s.NewGamePending);
    EXPECT_EQ(s.SkillLevel, 1);
    EXPECT_EQ(s.GameLength, 3);
}

// The player sets up another game in the dialog, then cancels at the message log's question:
// the running game keeps its own name, skill, length, mission and upgrades, the menu shows
// them, and the dialog opened again starts from them.
TEST(frmDifficulty, CancelAfterTheDialogKeepsTheRunningGamesChoices) {
    ConstantRandom rng(0.5f);
    MenuGame mg(rng);
    GameState& s = mg.st;
    RunAnnsGame(s);
    s.GameLength = 2;
    s.MissionType = 0;
    s.UpgradesOn = kTrue;
    mg.host.AppendOutputLine("a line of the running game");
    auto* name = mg.Control<QComboBox>(Form::frmDifficulty, "txtName");
    auto* skill = mg.Control<QScrollBar>(Form::frmDifficulty, "vsbSkill");
    auto* mission = mg.Control<QComboBox>(Form::frmDifficulty, "cboMissionType");
    mg.script.modal[Form::frmDifficulty] = [&](QDialog&) {
        name->lineEdit()->selectAll();
        mg.Keys(Form::frmDifficulty, "txtName", "Bea");
        skill->setValue(1);
        mg.Control<QScrollBar>(Form::frmDifficulty, "vsbLength")->setValue(1);
        mission->setCurrentIndex(3);
        mg.Tick(Form::frmDifficulty, "chkUpgrades");
        mg.Click(Form::frmDifficulty, "cmdOK");
    };
    mg.script.answers = {kCancel};  // MENU0010
    frmMenu& m = mg.Menu();
    mg.RunMenu([&] {
        mg.Choose(Form::frmMenu, "mnuGNew(110)");
        EXPECT_EQ(mg.script.questions, std::vector<std::string>{"<MENU0010>"});
        EXPECT_TRUE(m.isVisible());
        EXPECT_EQ(m.txtName->currentText(), "Ann");
        EXPECT_EQ(m.lblSkillLevel->text().trimmed(), "4");
        EXPECT_EQ(m.lblGameLength->text().trimmed(), "2");
        EXPECT_EQ(m.cboMissionType->currentIndex(), 0);
        EXPECT_TRUE(m.chkUpgrades->isChecked());

        // Opened again, the dialog starts from the running game's choices.
        mg.script.modal[Form::frmDifficulty] = [&](QDialog&) {
            EXPECT_EQ(name->currentText(), "Ann");
            EXPECT_EQ(skill->value(), 7);  // skill 4
            EXPECT_EQ(mission->currentIndex(), 0);
            EXPECT_TRUE(mg.Control<QCheckBox>(Form::frmDifficulty, "chkUpgrades")->isChecked());
            mg.Click(Form::frmDifficulty, "cmdOK");
        };
        mg.script.answers = {kCancel};
        mg.Choose(Form::frmMenu, "mnuGNew(110)");
        mg.Click(Form::frmMenu, "cmdNewClose");  // back to the game
    });
    EXPECT_EQ(mg.script.modals, (std::vector<std::string>{"frmMenu", "frmDifficulty", "frmDifficulty"}));
    EXPECT_TRUE(s.GameRunning);
    EXPECT_FALSE(s.NewGamePending);
    EXPECT_EQ(s.ConfigName, "Ann");
    EXPECT_EQ(s.SkillLevel, 4);
    EXPECT_EQ(s.GameLength, 2);
    EXPECT_EQ(s.MissionType, 0);
    EXPECT_EQ(s.UpgradesOn, kTrue);
}

// Opened again, the dialog starts the keys on its name box, the name selected and the focus
// shown, wherever they were left the time before (on OK, clicked to close it).
TEST(frmDifficulty, OpenedAgainItStartsTheKeysOnTheName) {
    ConstantRandom rng(0.5f);
    MenuGame mg(rng);
    RunAnnsGame(mg.st);
    mg.host.AppendOutputLine("a line of the running game");
    auto& d = *mg.Window<QDialog>(Form::frmDifficulty);
    auto* name = mg.Control<QComboBox>(Form::frmDifficulty, "txtName");
    QWidget* ok = mg.Control(Form::frmDifficulty, "cmdOK");
    int openings = 0;
    mg.script.modal[Form::frmDifficulty] = [&](QDialog&) {
        ++openings;
        EXPECT_EQ(d.focusWidget(), name) << "opening " << openings;
        EXPECT_TRUE(d.testAttribute(Qt::WA_KeyboardFocusChange)) << "no focus frame at opening " << openings;
        EXPECT_EQ(name->lineEdit()->selectedText(), name->currentText());
        // The player clicks OK: the focus goes there and the frame away.
        ok->setFocus(Qt::MouseFocusReason);
        d.setAttribute(Qt::WA_KeyboardFocusChange, false);
        mg.Click(Form::frmDifficulty, "cmdOK");
    };
    mg.RunMenu([&] {
        for (int i = 0; i < 2; ++i) {
            mg.script.answers = {kCancel};  // MENU0010: the running game goes on
            mg.Choose(Form::frmMenu, "mnuGNew(110)");
        }
        mg.Menu().hide();
    });
    EXPECT_EQ(openings, 2);
    EXPECT_FALSE(mg.st.NewGamePending);
}

// The name box lists the configurations' names, as the menu's does. Typing is its Change and a
// pick from the list, with the mouse or the keys, its Click: both name the next game. A click in
// its text picks nothing, nor does leaving it or pressing Return (the dialog's OK) with a name as
// it is listed; a listed name typed in other letters stays as typed on leaving, and once the
// game is started under it the list shows the name so, still once.
TEST(frmDifficulty, TheNameIsTypedOrPickedFromTheConfigurationsNames) {
    enum class Way {
        ClickInTheText,
        ClickAndLeave,
        PickWithTheMouse,
        PickWithTheKeys,
        ArrowKey,
        TypeALetter,
        OtherLettersAndLeave,
        Return
    };
    struct Case {
        Way way;
        const char* name;  // the name the next game takes
        bool open;         // whether the dialog is still open
    };
    const Case cases[] = {{Way::ClickInTheText, "Bea", true},
                          {Way::ClickAndLeave, "Bea", true},
                          {Way::PickWithTheMouse, "Ann", true},
                          {Way::PickWithTheKeys, "Ann", true},
                          {Way::ArrowKey, "Bea", true},
                          {Way::TypeALetter, "Beax", true},
                          {Way::OtherLettersAndLeave, "aNN", true},
                          {Way::Return, "Bea", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.way));
        ConstantRandom rng(0.5f);
        MenuGame mg(rng);
        RunAnnsGame(mg.st);
        // Not the list's first name.
        mg.st.ConfigName = "Bea";
        mg.game.configNames.difficultyNames = {"Ann", "Bea"};
        auto& d = *mg.Window<QDialog>(Form::frmDifficulty);
        auto* box = mg.Control<QComboBox>(Form::frmDifficulty, "txtName");
        ASSERT_TRUE(box && box->isEditable());
        QLineEdit* text = box->lineEdit();
        mg.script.modal[Form::frmDifficulty] = [&](QDialog&) {
            EXPECT_EQ(test::Listed(box), (QStringList{"Ann", "Bea"}));
            EXPECT_EQ(box->currentText().toStdString(), "Bea");
            d.activateWindow();
            box->setFocus();
            ASSERT_TRUE(test::WaitFor([&] { return box->hasFocus(); }));
            auto leave = [&] {
                QWidget* next = mg.Control(Form::frmDifficulty, "cboMissionType");
                next->setFocus();
                EXPECT_TRUE(test::WaitFor([next] { return next->hasFocus(); }));
            };
            switch (c.way) {
                case Way::ClickInTheText:
                case Way::ClickAndLeave:
                    test::DesktopGame::ClickAt(text, text->rect().center());
                    if (c.way == Way::ClickAndLeave) leave();
                    break;
                case Way::PickWithTheMouse: {
                    box->showPopup();
                    QAbstractItemView* list = box->view();
                    const QPoint at = list->visualRect(list->model()->index(0, 0)).center();
                    test::DesktopGame::Mouse(list->viewport(), QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
                    test::DesktopGame::ClickAt(list->viewport(), at);
                    break;
                }
                case Way::PickWithTheKeys: {
                    test::DesktopGame::SendKey(box, Qt::Key_Down, QString(), Qt::AltModifier);
                    QAbstractItemView* list = box->view();
                    EXPECT_TRUE(list->isVisible());
                    test::DesktopGame::SendKey(list, Qt::Key_Up, QString());
                    test::DesktopGame::SendKey(list, Qt::Key_Return, QStringLiteral("\r"));
                    break;
                }
                case Way::ArrowKey:
                    // Up and Down on the closed box step through its list: Up, then Down again.
                    test::DesktopGame::SendKey(box, Qt::Key_Up, QString());
                    EXPECT_EQ(mg.st.ConfigName, "Ann");
                    test::DesktopGame::SendKey(box, Qt::Key_Down, QString());
                    break;
                case Way::TypeALetter:
                    text->end(false);
                    mg.Keys(Form::frmDifficulty, "txtName", "x");
                    break;
                case Way::OtherLettersAndLeave:
                    text->selectAll();
                    mg.Keys(Form::frmDifficulty, "txtName", "aNN");
                    EXPECT_EQ(mg.st.ConfigName, "aNN");
                    leave();
                    break;
                case Way::Return: mg.Key(Form::frmDifficulty, "txtName", Qt::Key_Return); break;
            }
            EXPECT_EQ(mg.st.ConfigName, c.name);
            EXPECT_EQ(d.isVisible(), c.open);
            if (!d.isVisible()) return;
            EXPECT_EQ(box->currentText().toStdString(), c.name);
            mg.Click(Form::frmDifficulty, "cmdOK");
        };
        mg.host.RunModal(Form::frmDifficulty);
        EXPECT_EQ(mg.st.ConfigName, c.name);
        EXPECT_TRUE(mg.script.notices.empty());
        if (c.way == Way::OtherLettersAndLeave) {
            mg.script.modal[Form::frmDifficulty] = [&](QDialog&) {
                EXPECT_EQ(test::Listed(box), (QStringList{"aNN", "Bea"}));
                EXPECT_EQ(box->currentText(), "aNN");
                mg.Click(Form::frmDifficulty, "cmdOK");
            };
            mg.host.RunModal(Form::frmDifficulty);
        }
    }
}

// A name typed in other letters is the listed configuration: a game as "Ann", then one as "aNN"
// from the new-game dialog, leaves the name listed once in both name boxes and in the stored
// list, spelled as last typed, and the menu shows it so.
TEST(frmDifficulty, ANameTypedInOtherLettersIsListedOnceAsLastTyped) {
    SeededRandom rng(2024);  // new galaxies are built: their star systems need sectors of their own
    MenuGame mg(rng);
    GameState& s = mg.st;
    frmMenu& menu = mg.Menu();
    mg.RunMenu([&] {
        mg.TypeName("Ann");
        menu.cboMissionType->setCurrentIndex(0);
        mg.Click(Form::frmMenu, "cmdNewClose");
    });
    ASSERT_TRUE(s.GameRunning);
    auto* name = mg.Control<QComboBox>(Form::frmDifficulty, "txtName");
    mg.script.modal[Form::frmDifficulty] = [&](QDialog&) {
        EXPECT_EQ(test::Listed(name), QStringList{"Ann"});
        name->lineEdit()->selectAll();
        mg.Keys(Form::frmDifficulty, "txtName", "aNN");
        mg.Click(Form::frmDifficulty, "cmdOK");
    };
    s.GameChanged = kFalse;
    mg.script.answers = {kYes};  // MENU0010: the log of the game before goes
    mg.RunMenu([&] { mg.Choose(Form::frmMenu, "mnuGNew(110)"); });
    ASSERT_TRUE(s.GameRunning);
    EXPECT_EQ(s.ConfigName, "aNN");
    EXPECT_EQ(mg.settings.GetSetting(kAppName, "Names", "Number"), "1");
    EXPECT_EQ(mg.settings.GetSetting(kAppName, "Names", "Name1"), "aNN");
    mg.RunMenu([&] {
        EXPECT_EQ(test::Listed(menu.txtName), QStringList{"aNN"});
        EXPECT_EQ(menu.txtName->currentText(), "aNN");
        mg.Click(Form::frmMenu, "cmdNewClose");  // back to the game
    });
}

// ---- The mission boxes -----------------------------------------------------------------------------

// The room the style leaves for the text in a drop-down box (its text field, less the pixel it
// keeps clear at either side) holds every entry, measured with the box's own font; and the box
// stands whole inside its panel and its window.
void ExpectEveryEntryWhole(const QComboBox* box) {
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = box->isEditable();
    option.frame = box->hasFrame();
    option.subControls = QStyle::SC_All;
    const int room =
        box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box).width() - 2;
    const QFontMetrics metrics = box->fontMetrics();
    ASSERT_EQ(box->count(), 4);
    for (int i = 0; i < box->count(); ++i) {
        const QString entry = box->itemText(i);
        EXPECT_LE(std::max(metrics.horizontalAdvance(entry), metrics.boundingRect(entry).width()), room)
            << entry.toStdString();
    }
    EXPECT_TRUE(box->parentWidget()->rect().contains(box->geometry()));
    const QWidget* window = box->window();
    EXPECT_TRUE(window->rect().contains(QRect(box->mapTo(window, QPoint(0, 0)), box->size())));
}

// The main menu's and the new-game dialog's mission boxes show every mission whole in the
// language in use: the shipped English, a language whose missions are longer, and missions the
// language's run puts in after the windows were built.
TEST(MissionBoxes, ShowEveryMissionWholeInTheLanguageInUse) {
    const QString longer = QStringLiteral("Make contact with every inhabited system of the galaxy");
    struct Case {
        const char* name;
        bool longTexts;  // the language's own texts are the longer ones
        bool relabelled;  // the longer missions come after the windows are built
    };
    for (const Case c : {Case{"the shipped English", false, false}, Case{"a language of longer missions", true, false},
                         Case{"missions relabelled after the windows were built", false, true}}) {
        SCOPED_TRACE(c.name);
        SeededRandom rng(2024);
        std::map<std::string, std::string> texts = test::ShippedEnglish();
        if (c.longTexts) texts["MenuMis2"] = texts["DiffMis2"] = longer.toStdString();
        MenuGame mg(rng, texts);
        for (const Form form : {Form::frmMenu, Form::frmDifficulty}) {
            SCOPED_TRACE(Name(form));
            auto* box = mg.Control<QComboBox>(form, "cboMissionType");
            ASSERT_TRUE(box);
            if (c.relabelled) box->setItemText(2, longer);
            bool looked = false;
            mg.script.modal[form] = [&](QDialog& d) {
                looked = true;
                ExpectEveryEntryWhole(box);
                d.hide();
            };
            mg.host.RunModal(form);
            EXPECT_TRUE(looked);
        }
    }
}

// ---- The number-entry dialog -----------------------------------------------------------------------

TEST(frmGetNumber, KeepsTheNumberInRangeAndRefusesAScaleFactorOfZero) {
    ConstantRandom rng(0.5f);
    MenuGame mg(rng);
    auto& w = *mg.Window<frmGetNumber>(Form::frmGetNumber);
    Single value = 50, factor = 1;
    mg.script.modal[Form::frmGetNumber] = [&](QDialog&) {
        EXPECT_EQ(w.vsbNumber->maximum(), 25000);  // 100000 in steps of 4
        w.txtNumber->setText("200000");
        EXPECT_EQ(w.txtNumber->text(), "100000");
        EXPECT_EQ(w.vsbNumber->value(), 0);  // the top stands for the maximum
        mg.Click(Form::frmGetNumber, "cmdOK");
    };
    EXPECT_EQ(SetupNumberDialog(mg.game, "How much?", "Energy", "units", value, 0, 100000, factor), 100000);
    EXPECT_EQ(factor, 4);

    mg.script.modal[Form::frmGetNumber] = [&](QDialog&) {
        mg.game.numberDialog.ScaleFactor = "0";
        w.Show();
        EXPECT_FALSE(w.cmdOK->isEnabled());
        w.txtNumber->setText("7");
        mg.Click(Form::frmGetNumber, "cmdOK");
        EXPECT_TRUE(w.isVisible());  // refused
        mg.Click(Form::frmGetNumber, "cmdCancel");
    };
    EXPECT_EQ(SetupNumberDialog(mg.game, "How much?", "Energy", "units", value, 0, 100, factor), -1);
}

// Each showing comes up centred on the desktop, wherever the player moved it the time before.
TEST(frmGetNumber, ComesUpCentredEachTime) {
    ConstantRandom rng(0.5f);
    MenuGame mg(rng);
    Single value = 5, factor = 1;
    std::vector<QPoint> opened;
    mg.script.modal[Form::frmGetNumber] = [&](QDialog& d) {
        opened.push_back(d.pos());
        d.move(5, 5);  // the player drags it into a corner
        mg.Click(Form::frmGetNumber, "cmdCancel");
    };
    for (int i = 0; i < 2; ++i) SetupNumberDialog(mg.game, "How much?", "Energy", "units", value, 0, 100, factor);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_NE(opened[0], QPoint(5, 5));
    EXPECT_EQ(opened[1], opened[0]);
}

// The whole prompt shows, every line of it (the exploration console asks in three lines), and
// a box the player empties stays empty for the digits that come next: no "0" comes before them.
TEST(frmGetNumber, ShowsTheWholePromptAndAnEmptiedBoxTakesTheDigitsTyped) {
    ConstantRandom rng(0.5f);
    MenuGame mg(rng);
    auto& w = *mg.Window<frmGetNumber>(Form::frmGetNumber);
    const std::string prompt =
        "Drawing energy from this world costs game time.\r\n1.25 time units for every 100 units of energy.\r\n"
        "Energy on board, shields included: 2500. How much time will you spend?";
    Single value = 1, factor = 1;
    mg.script.modal[Form::frmGetNumber] = [&](QDialog& d) {
        // Every line of the prompt stands inside the label, and the label inside the window, once
        // the window is laid out.
        EXPECT_EQ(w.lblMessage->text().count('\n'), 2);
        EXPECT_FALSE(w.lblMessage->text().contains('\r'));
        const auto need = [&] {
            return w.lblMessage->fontMetrics().boundingRect(w.lblMessage->contentsRect(),
                                                             Qt::TextWordWrap | int(w.lblMessage->alignment()),
                                                             w.lblMessage->text());
        };
        EXPECT_TRUE(test::WaitFor([&] { return need().height() <= w.lblMessage->contentsRect().height(); }));
        EXPECT_LE(need().height(), w.lblMessage->contentsRect().height());
        EXPECT_TRUE(d.rect().contains(w.lblMessage->geometry()));
        for (const QWidget* c : {static_cast<QWidget*>(w.txtNumber), static_cast<QWidget*>(w.cmdOK),
                                 static_cast<QWidget*>(w.cmdCancel)})
            EXPECT_FALSE(c->geometry().intersects(w.lblMessage->geometry())) << c->objectName().toStdString();

        w.txtNumber->selectAll();
        mg.Key(Form::frmGetNumber, "txtNumber", Qt::Key_Backspace);
        EXPECT_EQ(w.txtNumber->text(), "");
        mg.Keys(Form::frmGetNumber, "txtNumber", "25");
        EXPECT_EQ(w.txtNumber->text(), "25");
        mg.Click(Form::frmGetNumber, "cmdOK");
    };
    EXPECT_EQ(SetupNumberDialog(mg.game, prompt, "", "time units", value, 0, 40, factor), 25);
}

}  // namespace
}  // namespace kv

#include "MenuWindowsTest.moc"
