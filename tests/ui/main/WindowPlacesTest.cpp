// The game windows' places in a configuration by name, played through the main menu and the
// options window offscreen: a configuration made under a new name keeps where each window stands,
// so that the next load under the name finds the windows there and not piled in the corner (also
// after a set that an earlier save left with every window in the corner, or one carried over from
// an earlier release's settings file without places); places kept on a taller screen come back
// whole on a shorter one, a log too tall for it cut to it, as does a window kept nowhere that
// stands off it; a layout kept under a name comes back at the next start with no window moved
// round another; the options' Cancel takes back what their Apply moved or sized and leaves each
// window to its rule, and a window the player sized or placed, beyond the screen too, as it stands.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListView>
#include <QTabWidget>
#include <QTreeWidget>
#include <map>
#include <string>

#include "engine/turn/Refresh.h"
#include "state/Options.h"
#include "state/WindowTable.h"
#include "ui/host/WindowPlaces.h"
#include "ui/main/MenuWindowsSupport.h"
#include "ui/main/frmOptions.h"
#include "ui/support/WaitFor.h"

namespace kv {
namespace {

// A desktop with a panel of 24 pixels along its top: no window belongs above it.
QRect Desktop(int width, int height) { return QRect(0, 24, width, height - 24); }

// A window's inside: "left,top width×height".
std::string Where(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

// A game played through the menu on a desktop of the test's size.
struct PlacesGame {
    SeededRandom rng{2024};
    test::MenuGame mg{rng};
    Game& g = mg.game;
    GameState& s = mg.st;
    int saves = 0;

    ~PlacesGame() { UseDesktopArea({}); }

    // Start-up's windows on the desktop given.
    void StartOn(const QRect& desktop) {
        UseDesktopArea(desktop);
        s.SpeedFactor = 0;
        ShowGameWindows(g);
        mg.host.ShowForm(Form::frmCommands);
        mg.host.ArrangeWindows();
    }
    void Act(const std::function<void()>& step) { ASSERT_TRUE(mg.host.Run(Form::frmCommands, step)); }
    // Game ▸ Options of the main menu: the configurations-by-name box ticked, and OK.
    void ConfigurationsByName() {
        auto& w = *mg.Window<frmOptions>(Form::frmOptions);
        mg.script.modal[Form::frmOptions] = [&](QDialog&) {
            w.TabStrip1->setCurrentIndex(0);
            mg.Tick(Form::frmOptions, "chkNameConfig");
            mg.Click(Form::frmOptions, "cmdOK");
        };
        mg.RunMenu([&] {
            mg.Choose(Form::frmMenu, "mnuGOptions(150)");
            mg.Menu().hide();
        });
        ASSERT_EQ(mg.settings.GetSetting(kConfigsApp, "General", "ConfigByName"), "True");
    }
    // The options from the command bar: `set` acts in them, and OK keeps it.
    void OptionsOK(const std::function<void(frmOptions&)>& set) {
        auto& w = *mg.Window<frmOptions>(Form::frmOptions);
        mg.Choose(Form::frmCommands, "mnuOptions");
        ASSERT_TRUE(w.isVisible());
        set(w);
        mg.Click(Form::frmOptions, "cmdOK");
        ASSERT_FALSE(w.isVisible());
        mg.host.ArrangeWindows();
    }
    // The command bar's layout chosen in the options: one row of 12 or three to a row.
    void CommandBarInOptions(frmOptions& w, bool oneRow) {
        w.TabStrip1->setCurrentIndex(2);
        mg.Tick(Form::frmOptions, oneRow ? "optLong" : "optTall");
    }
    // A first game under the name, from the menu's panel; the report windows come up after it.
    void NewGameAs(const QString& name) {
        mg.RunMenu([&] {
            mg.TypeName(name);
            mg.Menu().cboMissionType->setCurrentIndex(0);
            mg.Click(Form::frmMenu, "cmdNewClose");
        });
        ASSERT_TRUE(s.GameRunning);
        Act([&] { ReturnFromMenu(g); });
        mg.host.ArrangeWindows();
    }
    // The game saved and loaded again through the menu (a load under the configuration's name),
    // and the windows back after the menu.
    void SaveAndLoad() {
        const QString file = QStringLiteral("places%1").arg(++saves);
        mg.OnFileDialog([&](frmFile&) { mg.TypeFileAndOK(file); });
        mg.RunMenu([&] {
            mg.Choose(Form::frmMenu, "mnuGSave(130)");
            mg.Click(Form::frmMenu, "cmdNewClose");
        });
        mg.OnFileDialog([&](frmFile& f) {
            const QList<QTreeWidgetItem*> items = f.flstSave->findItems(file + ".KVW", Qt::MatchExactly);
            ASSERT_EQ(items.size(), 1);
            test::DesktopGame::ClickAt(f.flstSave->viewport(), f.flstSave->visualItemRect(items[0]).center());
            mg.Click(Form::frmFile, "cmdOK");
        });
        mg.RunMenu([&] {
            mg.Choose(Form::frmMenu, "mnuGLoad(120)");
            mg.Click(Form::frmMenu, "cmdNewClose");
        });
        ASSERT_TRUE(s.GameRunning);
        Act([&] { ReturnFromMenu(g); });
        mg.host.ArrangeWindows();
    }
    // Every window of the table stands whole on the desktop, below its panel: none in the corner.
    // (The options window has neither its place nor its size until it first comes up.)
    void ExpectWholeOnTheDesktop() {
        for (int n = 1; n <= kSavedWindows; ++n) {
            QWidget* w = Window(FormTable(n));
            if (!w->isVisible() && !(w->testAttribute(Qt::WA_Moved) && w->testAttribute(Qt::WA_Resized))) continue;
            const WindowBox box = OuterBox(w);
            EXPECT_EQ(KeptOnScreen(box, DesktopBox()), box)
                << Name(FormTable(n)) << " at " << box.left << "," << box.top;
        }
    }
    // Where every window of the table stands (its outer top-left corner).
    std::map<int, QPoint> Places() {
        std::map<int, QPoint> at;
        for (int n = 1; n <= kSavedWindows; ++n) at[n] = mg.Window(FormTable(n))->pos();
        return at;
    }
    std::string Stored(const std::string& config, int n, char edge) {
        return mg.settings.GetSetting(kConfigsApp, config, "Window" + std::to_string(n) + edge, kNotUsed);
    }
    QWidget* Window(Form form) { return mg.Window(form); }
    // A configuration of the name as an earlier run stored it, with configurations by name on.
    void Store(const std::string& config, const std::map<std::string, std::string>& keys) {
        mg.settings.SaveSetting(kConfigsApp, "General", "Sound", "True");
        mg.settings.SaveSetting(kConfigsApp, "General", "ConfigByName", "True");
        mg.settings.SaveSetting(kConfigsApp, config, "Sound", "True");
        mg.settings.SaveSetting(kConfigsApp, config, "Reports", "GZDS");
        for (const auto& [key, value] : keys) mg.settings.SaveSetting(kConfigsApp, config, key, value);
        LoadSettings(g, "General", true);
    }
};

TEST(WindowPlaces, ANewNameKeepsWhereTheWindowsStandAndTheNextLoadFindsThemThere) {
    PlacesGame p;
    p.StartOn(Desktop(1280, 1024));
    p.ConfigurationsByName();
    const std::map<int, QPoint> before = p.Places();
    p.NewGameAs("Ann");

    // The configuration keeps each window that has stood on the desktop where it stood as it was
    // made (the options window where it first came up), and the log's size. The windows not yet
    // shown (the reports, which come up after it, and the command dialogs) are left out.
    for (int n = 1; n <= kSavedWindows; ++n) {
        const Form form = FormTable(n);
        const bool shown = form == Form::frmOutput || form == Form::frmCommands || form == Form::frmCOM ||
                           form == Form::frmGalaxy || form == Form::frmOptions || form == Form::frmStatus ||
                           form == Form::frmSRS;
        EXPECT_EQ(p.Stored("Ann", n, 'X'), shown ? std::to_string(before.at(n).x()) : kNotUsed) << Name(form);
        EXPECT_EQ(p.Stored("Ann", n, 'Y'), shown ? std::to_string(before.at(n).y()) : kNotUsed) << Name(form);
    }
    EXPECT_EQ(p.Stored("Ann", 1, 'W'), std::to_string(p.Window(Form::frmOutput)->width()));

    // The player moves the damage report. At a load under the name it stays there, the windows the
    // configuration keeps stand at their places, the others at their own: none goes to the corner.
    QWidget* damage = p.Window(Form::frmDamageReport);
    ASSERT_TRUE(damage->isVisible());
    test::DesktopGame::PlayerMoves(damage, QPoint(700, 500));
    p.SaveAndLoad();
    EXPECT_EQ(damage->pos(), QPoint(700, 500));
    for (Form kept : {Form::frmOutput, Form::frmCommands, Form::frmCOM, Form::frmGalaxy, Form::frmOptions,
                      Form::frmStatus, Form::frmSRS})
        EXPECT_EQ(p.Window(kept)->pos(), before.at(static_cast<int>(kept))) << Name(kept);
    p.ExpectWholeOnTheDesktop();

    // Kept with the options' OK, a place is the configuration's: a load brings the window back to it.
    test::DesktopGame::PlayerMoves(damage, QPoint(640, 480));
    p.mg.Choose(Form::frmCommands, "mnuOptions");
    p.mg.Click(Form::frmOptions, "cmdOK");
    EXPECT_EQ(p.Stored("Ann", 3, 'X'), "640");
    EXPECT_EQ(p.Stored("Ann", 3, 'Y'), "480");
    test::DesktopGame::PlayerMoves(damage, QPoint(300, 300));
    p.SaveAndLoad();
    EXPECT_EQ(damage->pos(), QPoint(640, 480));
}

// A configuration that an earlier save left with every window at 0,0 and a log of no size holds
// no places: the windows stay where they stand, load after load.
TEST(WindowPlaces, ASetWithEveryWindowInTheCornerHoldsNoPlaces) {
    PlacesGame p;
    std::map<std::string, std::string> corner = {{"Window1W", "0"}, {"Window1H", "0"}};
    for (int n = 1; n <= kSavedWindows; ++n)
        for (char edge : {'X', 'Y'}) corner["Window" + std::to_string(n) + edge] = "0";
    p.Store("Ann", corner);
    p.StartOn(Desktop(1280, 1024));
    p.NewGameAs("Ann");
    const QSize log = p.Window(Form::frmOutput)->size();
    test::DesktopGame::PlayerMoves(p.Window(Form::frmDamageReport), QPoint(700, 500));
    p.SaveAndLoad();
    EXPECT_EQ(p.Window(Form::frmDamageReport)->pos(), QPoint(700, 500));
    EXPECT_EQ(p.Window(Form::frmOutput)->size(), log);
    p.ExpectWholeOnTheDesktop();
}

// A configuration kept at 1280 × 1024, with the damage report moved down to the bottom and the log
// made 700 × 900, is used at 1366 × 768 (and 1024 × 768): every window comes up whole on the
// desktop below its panel, the galaxy chart too, which the configuration keeps nowhere and which
// the player had pulled half off the screen. The log is cut to the desktop's height, its title bar
// on it and its list inside it, and the options' OK keeps where and how large it really stands. A
// window not shown yet is kept on it by the size it comes up with.
TEST(WindowPlaces, PlacesKeptOnATallerScreenComeBackWholeOnAShorterOne) {
    std::map<std::string, std::string> kept;
    {
        PlacesGame tall;
        tall.StartOn(Desktop(1280, 1024));
        tall.Act([&] { ShowReportWindows(tall.g); });
        tall.mg.host.ArrangeWindows();
        QWidget* damage = tall.Window(Form::frmDamageReport);
        test::DesktopGame::PlayerMoves(damage, QPoint(600, 1024 - damage->height()));
        for (const auto& [n, at] : tall.Places()) {
            if (FormTable(n) == Form::frmGalaxy) continue;
            kept["Window" + std::to_string(n) + "X"] = std::to_string(at.x());
            kept["Window" + std::to_string(n) + "Y"] = std::to_string(at.y());
        }
        kept["Window1W"] = "700";
        kept["Window1H"] = "900";
    }
    for (const QRect& desktop : {Desktop(1366, 768), Desktop(1024, 768)}) {
        SCOPED_TRACE(desktop.width());
        PlacesGame low;
        // The options window kept low, where it fits by the size it comes up with.
        QWidget* options = low.Window(Form::frmOptions);
        const int optionsTop = desktop.y() + desktop.height() - options->sizeHint().height() - 10;
        kept["Window9Y"] = std::to_string(optionsTop);
        low.Store("Ann", kept);
        low.StartOn(desktop);
        QWidget* chart = low.Window(Form::frmGalaxy);
        test::DesktopGame::PlayerMoves(chart, QPoint(chart->x(), desktop.bottom() - chart->height() / 2));
        low.NewGameAs("Ann");
        low.ExpectWholeOnTheDesktop();
        EXPECT_EQ(low.Window(Form::frmDamageReport)->x(), 600);
        EXPECT_EQ(OuterBox(low.Window(Form::frmDamageReport)).Bottom(), desktop.y() + desktop.height());
        QWidget* log = low.Window(Form::frmOutput);
        const WindowBox logBox = OuterBox(log);
        EXPECT_EQ(log->width(), 700);
        EXPECT_EQ(logBox.top, desktop.y());
        EXPECT_EQ(logBox.Bottom(), desktop.y() + desktop.height());
        QWidget* list = low.mg.Control(Form::frmOutput, "lstOutput");
        EXPECT_TRUE(test::WaitFor([&] { return log->rect().contains(list->geometry()); }))
            << "the list stands at " << list->y() << " and is " << list->height() << " high in a log " << log->height()
            << " high";
        low.mg.Choose(Form::frmCommands, "mnuOptions");
        ASSERT_TRUE(options->isVisible());
        EXPECT_EQ(options->y(), optionsTop);
        low.ExpectWholeOnTheDesktop();
        low.mg.Click(Form::frmOptions, "cmdOK");
        EXPECT_EQ(low.Stored("Ann", 1, 'Y'), std::to_string(log->y()));
        EXPECT_EQ(low.Stored("Ann", 1, 'W'), "700");
        EXPECT_EQ(low.Stored("Ann", 1, 'H'), std::to_string(log->height()));
    }
}

// A section of an earlier release's settings file with the options but no window places: a first
// game under its name leaves every window where it stands and the log its size, and the options'
// OK keeps the places the windows really have, not the corner of the screen.
TEST(WindowPlaces, ALegacySectionWithoutPlacesLeavesTheWindowsWhereTheyStand) {
    PlacesGame p;
    p.mg.scratch.Write("config/KESTRAVA.INI", "[Ann]\r\nSound=True\r\nReports=GZDS\r\n");
    p.StartOn(Desktop(1366, 768));
    p.ConfigurationsByName();
    const std::map<int, QPoint> before = p.Places();
    const QSize log = p.Window(Form::frmOutput)->size();
    p.NewGameAs("Ann");
    EXPECT_EQ(p.Window(Form::frmOutput)->size(), log);
    for (Form shown :
         {Form::frmOutput, Form::frmCommands, Form::frmCOM, Form::frmGalaxy, Form::frmStatus, Form::frmSRS})
        EXPECT_EQ(p.Window(shown)->pos(), before.at(static_cast<int>(shown))) << Name(shown);
    p.ExpectWholeOnTheDesktop();

    p.mg.Choose(Form::frmCommands, "mnuOptions");
    p.mg.Click(Form::frmOptions, "cmdOK");
    for (int n = 1; n <= kSavedWindows; ++n) {
        QWidget* w = p.Window(FormTable(n));
        if (!w->isVisible()) continue;
        EXPECT_EQ(p.Stored("Ann", n, 'X'), std::to_string(w->x())) << Name(FormTable(n));
        EXPECT_EQ(p.Stored("Ann", n, 'Y'), std::to_string(w->y())) << Name(FormTable(n));
    }
    EXPECT_EQ(p.Stored("Ann", 1, 'W'), std::to_string(log.width()));
    EXPECT_EQ(p.Stored("Ann", 1, 'H'), std::to_string(log.height()));
}

// The log maximised when a first game under a name of the earlier release's settings file places
// it: it goes back to its normal size first and stands where the file keeps it (measured
// maximised, it was kept in the corner at the size of the screen, and that size was stored).
TEST(WindowPlaces, ALegacyPlaceTakesAMaximisedLogBackToItsNormalSize) {
    PlacesGame p;
    p.mg.scratch.Write("config/KESTRAVA.INI",
                       "[Ann]\r\nSound=True\r\nReports=GZDS\r\nWindow1X=100\r\nWindow1Y=120\r\n");
    p.StartOn(Desktop(1366, 768));
    p.ConfigurationsByName();
    QWidget* log = p.Window(Form::frmOutput);
    const QSize normal = log->size();
    log->showMaximized();
    ASSERT_TRUE(test::WaitFor([&] { return log->isMaximized(); }));
    p.NewGameAs("Ann");
    EXPECT_FALSE(log->isMaximized());
    EXPECT_EQ(log->pos(), QPoint(100, 120));
    EXPECT_EQ(log->size(), normal);
    p.ExpectWholeOnTheDesktop();
}

// A section of an earlier release's settings file that places the log over where the scan and the
// computer panel stand: at the first game under its name they take their places clear of it, and
// the configuration made of the section keeps those places, so that the next start under the name
// shows the windows where the first did (it kept where they stood before they moved, and put the
// scan back under the log).
TEST(WindowPlaces, AnImportedLayoutComesBackAtTheNextStartAsItFirstStood) {
    const Form placed[] = {Form::frmOutput, Form::frmCommands, Form::frmSRS, Form::frmCOM, Form::frmInfo};
    std::map<Form, QRect> first;
    std::map<std::string, std::string> kept;
    {
        PlacesGame p;
        p.mg.scratch.Write("config/KESTRAVA.INI",
                           "[Leg]\r\nSound=True\r\nReports=GZDS\r\nWindow1X=50\r\n"
                           "Window1Y=60\r\nWindow1W=500\r\nWindow1H=300\r\n");
        p.StartOn(Desktop(1366, 768));
        p.ConfigurationsByName();
        p.NewGameAs("Leg");
        const WindowBox log = OuterBox(p.Window(Form::frmOutput));
        ASSERT_EQ(log.left, 50);
        for (Form f : {Form::frmSRS, Form::frmCOM}) EXPECT_EQ(CoveredArea(log, OuterBox(p.Window(f))), 0) << Name(f);
        for (Form f : placed) {
            first[f] = p.Window(f)->geometry();
            int n = 1;
            while (n <= kSavedWindows && FormTable(n) != f) ++n;
            if (n > kSavedWindows) continue;
            EXPECT_EQ(p.Stored("Leg", n, 'X'), std::to_string(p.Window(f)->x())) << Name(f);
            EXPECT_EQ(p.Stored("Leg", n, 'Y'), std::to_string(p.Window(f)->y())) << Name(f);
        }
        for (const auto& [key, value] : p.mg.settings.GetAllSettings(kConfigsApp, "Leg"))
            if (key.rfind("Window", 0) == 0) kept[key] = value;
    }
    PlacesGame next;
    next.Store("Leg", kept);
    next.StartOn(Desktop(1366, 768));
    next.NewGameAs("Leg");
    for (Form f : placed) EXPECT_EQ(next.Window(f)->geometry(), first[f]) << Name(f);
}

// The player's layout under his name comes back at the next start as he left it. He moved the log
// down into the middle, over where the scan and the computer panel stood, and kept it with the
// options' OK; the other windows stayed where their rules had put them. At the next start, a new
// game under the name puts every window back where the configuration keeps it, and none moves
// when the report windows come up: the scan and the computer panel do not go round the log, nor
// the galactic record under a report.
TEST(WindowPlaces, ALayoutKeptUnderANameComesBackAtTheNextStartWithNoWindowMoved) {
    std::map<std::string, std::string> kept;
    {
        PlacesGame first;
        first.StartOn(Desktop(1024, 768));
        first.ConfigurationsByName();
        first.NewGameAs("Ann");
        test::DesktopGame::PlayerMoves(first.Window(Form::frmOutput), QPoint(299, 230));
        first.mg.Choose(Form::frmCommands, "mnuOptions");
        first.mg.Click(Form::frmOptions, "cmdOK");
        for (const auto& [key, value] : first.mg.settings.GetAllSettings(kConfigsApp, "Ann"))
            if (key.rfind("Window", 0) == 0) kept[key] = value;
        ASSERT_EQ(kept["Window1X"], "299");
    }
    PlacesGame next;
    next.Store("Ann", kept);
    next.StartOn(Desktop(1024, 768));
    next.NewGameAs("Ann");
    next.mg.host.ArrangeWindows();
    for (int n = 1; n <= kSavedWindows; ++n) {
        const Form form = FormTable(n);
        const std::string x = next.Stored("Ann", n, 'X'), y = next.Stored("Ann", n, 'Y');
        if (x == kNotUsed || form == Form::frmOptions) continue;
        const QPoint at = next.Window(form)->pos();
        ASSERT_TRUE(next.Window(form)->isVisible()) << Name(form);
        EXPECT_EQ(at, QPoint(std::stoi(x), std::stoi(y))) << Name(form) << " at " << at.x() << "," << at.y();
    }
    // The windows that stood clear of each other in the layout kept still do.
    const WindowBox galaxy = OuterBox(next.Window(Form::frmGalaxy));
    for (Form report : {Form::frmDamageReport, Form::frmGeneralReport, Form::frmZarvoniReport, Form::frmBaseReport})
        EXPECT_EQ(CoveredArea(galaxy, OuterBox(next.Window(report))), 0) << Name(report);
    next.ExpectWholeOnTheDesktop();
}

// The options' Cancel puts every window back where it stood as they came up, also after an Apply
// of the scan's large pictures moved them, and a window that stood where its rule put it goes on
// following its rule, as does every window of a configuration made at this game: a command bar of
// three to a row, set afterwards, moves the scan and the computer panel out of its way.
TEST(WindowPlaces, AfterTheOptionsCancelTheWindowsStillFollowTheirRules) {
    PlacesGame p;
    p.StartOn(Desktop(1024, 768));
    p.ConfigurationsByName();
    p.NewGameAs("Ann");
    const std::map<int, QPoint> before = p.Places();
    p.mg.Choose(Form::frmCommands, "mnuOptions");
    p.Window(Form::frmOptions)->findChild<QTabWidget*>("TabStrip1")->setCurrentIndex(0);
    p.mg.Tick(Form::frmOptions, "chkLarge");
    const int arranged = p.mg.host.WindowsArranged();
    p.mg.Click(Form::frmOptions, "cmdApply");
    ASSERT_TRUE(test::WaitFor([&] { return p.mg.host.WindowsArranged() > arranged; }));
    ASSERT_NE(p.Places(), before);
    p.mg.Click(Form::frmOptions, "cmdCancel");
    EXPECT_EQ(p.Places(), before);
    p.Act([&] { ApplyCommandBar(p.g, 3); });
    p.mg.host.ArrangeWindows();
    const WindowBox bar = OuterBox(p.Window(Form::frmCommands));
    for (Form form : {Form::frmSRS, Form::frmCOM, Form::frmOutput, Form::frmInfo})
        EXPECT_EQ(CoveredArea(bar, OuterBox(p.Window(form))), 0) << Name(form);
}

// At 1024 × 768 Ann plays with the command bar in one row; in the options she ticks configurations
// by name and takes three buttons to a row: the log widens into the room the narrower bar leaves,
// and OK keeps the layout as it stands under her name. After a load under the name she goes back
// to one row: the log narrows as it did before (its width was the game's, not hers), and the
// command bar stands whole beside it, the scan and the computer panel clear of it. So again at a
// later start, where she had moved the command bar down herself before OK: it stays at her height,
// moved in as far as it has to stand whole on the desktop.
TEST(WindowPlaces, BackToOneRowUnderANameTheCommandBarStandsWhole) {
    const QRect desktop = Desktop(1024, 768);
    auto oneRowAgain = [](PlacesGame& p, QSize log) {
        p.OptionsOK([&](frmOptions& w) { p.CommandBarInOptions(w, true); });
        ASSERT_EQ(p.g.options.CommandBarColumns, 12);
        p.ExpectWholeOnTheDesktop();
        EXPECT_EQ(p.Window(Form::frmOutput)->size(), log);
        const WindowBox bar = OuterBox(p.Window(Form::frmCommands));
        for (Form form : {Form::frmOutput, Form::frmSRS, Form::frmCOM})
            EXPECT_EQ(CoveredArea(bar, OuterBox(p.Window(form))), 0) << Name(form);
    };
    QSize oneRow;
    const QPoint hers(470, 560);
    std::map<std::string, std::string> kept;
    {
        PlacesGame p;
        p.StartOn(desktop);
        p.NewGameAs("Ann");
        QWidget* log = p.Window(Form::frmOutput);
        oneRow = log->size();
        p.OptionsOK([&](frmOptions& w) {
            w.TabStrip1->setCurrentIndex(0);
            p.mg.script.answers = {kYes};  // OPTIONS0004: configurations by name from now on
            p.mg.Tick(Form::frmOptions, "chkNameConfig");
            p.CommandBarInOptions(w, false);
        });
        ASSERT_EQ(p.Stored("Ann", 1, 'W'), std::to_string(log->width()));
        ASSERT_GT(log->width(), oneRow.width());
        p.SaveAndLoad();
        oneRowAgain(p, oneRow);

        // Three to a row again, the command bar moved down by Ann, and kept with OK.
        p.OptionsOK([&](frmOptions& w) { p.CommandBarInOptions(w, false); });
        test::DesktopGame::PlayerMoves(p.Window(Form::frmCommands), hers);
        p.OptionsOK([](frmOptions&) {});
        for (const auto& [key, value] : p.mg.settings.GetAllSettings(kConfigsApp, "Ann"))
            if (key.rfind("Window", 0) == 0 || key == "CommandBar") kept[key] = value;
        ASSERT_EQ(kept["CommandBar"], "Tall");
        ASSERT_EQ(kept["Window4X"] + "," + kept["Window4Y"], "470,560");
    }
    PlacesGame next;
    next.Store("Ann", kept);
    next.StartOn(desktop);
    next.NewGameAs("Ann");
    QWidget* bar = next.Window(Form::frmCommands);
    ASSERT_EQ(bar->pos(), hers);
    oneRowAgain(next, oneRow);
    EXPECT_EQ(bar->y(), hers.y());
}

// The player drags the log wider than the screen and the scan partly off its right edge. The
// options' Apply and OK leave both as they stand, and so does their Cancel, after an Apply or alone:
// it takes back what the options changed, and neither cuts the log to the screen nor moves the scan
// back onto it.
TEST(WindowPlaces, TheOptionsLeaveAWindowThePlayerSizedOrPlacedBeyondTheScreenAsItStands) {
    for (const QRect& desktop : {Desktop(1366, 768), Desktop(1024, 768)}) {
        SCOPED_TRACE(desktop.width());
        PlacesGame p;
        p.StartOn(desktop);
        p.NewGameAs("Ann");
        QWidget* log = p.Window(Form::frmOutput);
        QWidget* scan = p.Window(Form::frmSRS);
        test::DesktopGame::PlayerResizes(log, QSize(desktop.width() + 136, log->height()));
        test::DesktopGame::PlayerMoves(scan, QPoint(desktop.right() - 100, scan->y()));
        const QRect logStands = log->geometry(), scanStands = scan->geometry();
        const struct {
            const char* what;
            std::vector<const char*> buttons;
        } visits[] = {{"Apply, Cancel", {"cmdApply", "cmdCancel"}},
                      {"Apply, OK", {"cmdApply", "cmdOK"}},
                      {"Cancel", {"cmdCancel"}},
                      {"OK", {"cmdOK"}}};
        for (const auto& visit : visits) {
            SCOPED_TRACE(visit.what);
            p.mg.Choose(Form::frmCommands, "mnuOptions");
            ASSERT_TRUE(p.Window(Form::frmOptions)->isVisible());
            for (const char* button : visit.buttons) p.mg.Click(Form::frmOptions, button);
            EXPECT_FALSE(p.Window(Form::frmOptions)->isVisible());
            p.mg.host.ArrangeWindows();
            EXPECT_EQ(Where(log->geometry()), Where(logStands));
            EXPECT_EQ(Where(scan->geometry()), Where(scanStands));
        }
    }
}

// At 1024 × 768 beside a dock of 64 pixels down the left, the player takes the log's largest font,
// bold, and applies it: the log shows it over none of the windows beside it, the command bar and
// the scan whole on the desktop. Cancel brings the smaller font back, and every window stands where
// it stood, the log as wide as it was, also where the Apply widened a log the player had sized.
TEST(WindowPlaces, TheLogsLargestFontCoversNoWindowAndCancelPutsTheLogBack) {
    PlacesGame p;
    p.StartOn(QRect(64, 0, 960, 768));
    p.NewGameAs("Ann");
    QWidget* log = p.Window(Form::frmOutput);
    auto* list = p.mg.Control<QListView>(Form::frmOutput, "lstOutput");
    // Where the windows up in the game stand (the options come up meanwhile).
    auto places = [&] {
        std::map<int, QPoint> at = p.Places();
        for (int n = 1; n <= kSavedWindows; ++n)
            if (FormTable(n) == Form::frmOptions || !p.Window(FormTable(n))->isVisible()) at.erase(n);
        return at;
    };
    const std::map<int, QPoint> before = places();
    const QSize logSize = log->size();
    const double font = list->font().pointSizeF();
    auto& w = *p.mg.Window<frmOptions>(Form::frmOptions);
    p.mg.Choose(Form::frmCommands, "mnuOptions");
    ASSERT_TRUE(w.isVisible());
    w.TabStrip1->setCurrentIndex(3);
    while (p.g.options.lblPreviewSize < 24) p.mg.Click(Form::frmOptions, "spnFontSizeUp");
    p.mg.Tick(Form::frmOptions, "chkBold");
    p.mg.Click(Form::frmOptions, "cmdApply");
    ASSERT_EQ(list->font().pointSizeF(), 24.0);
    // The arrangement that the log's new size would bring.
    p.mg.host.ArrangeWindows();
    const WindowBox logBox = OuterBox(log);
    for (Form beside : {Form::frmCommands, Form::frmSRS, Form::frmCOM, Form::frmInfo})
        EXPECT_EQ(CoveredArea(logBox, OuterBox(p.Window(beside))), 0)
            << "the log " << logBox.width << " wide covers " << Name(beside);
    p.ExpectWholeOnTheDesktop();

    p.mg.Click(Form::frmOptions, "cmdCancel");
    p.mg.host.ArrangeWindows();
    EXPECT_EQ(list->font().pointSizeF(), font);
    EXPECT_EQ(log->size(), logSize);
    EXPECT_EQ(places(), before);

    // With the options open the player drags the log narrower, and applies the largest font, which
    // widens the log into the room up to the command bar: Cancel takes back what the Apply did,
    // and the log has the width the player gave it, not the one it came up with.
    p.mg.Choose(Form::frmCommands, "mnuOptions");
    const QSize narrowed = logSize - QSize(100, 0);
    test::DesktopGame::PlayerResizes(log, narrowed);
    w.TabStrip1->setCurrentIndex(3);
    while (p.g.options.lblPreviewSize < 24) p.mg.Click(Form::frmOptions, "spnFontSizeUp");
    p.mg.Click(Form::frmOptions, "cmdApply");
    ASSERT_GT(log->width(), narrowed.width());
    p.mg.Click(Form::frmOptions, "cmdCancel");
    EXPECT_EQ(list->font().pointSizeF(), font);
    EXPECT_EQ(log->size(), narrowed);
}

}  // namespace
}  // namespace kv
