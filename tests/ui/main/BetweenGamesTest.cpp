// What one game leaves on the windows for the next, played through the main menu offscreen: the
// end of a mission blanks the status bars' minimum-shield line and puts the retrofit panel away,
// through the final report and the main menu; a new game's first refresh shows the condition of
// the quadrant the ship starts in.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QToolButton>
#include <algorithm>

#include "engine/computer/Course.h"
#include "engine/computer/Displays.h"
#include "engine/turn/Refresh.h"
#include "engine/turn/Retrofit.h"
#include "state/ShipValues.h"
#include "state/WindowTable.h"
#include "ui/dialogs/frmFinalReport.h"
#include "ui/dialogs/frmRetrofit.h"
#include "ui/main/MenuWindowsSupport.h"
#include "ui/main/frmCommands.h"
#include "ui/support/WaitFor.h"

namespace kv {
namespace {

struct BetweenGames : ::testing::Test {
    SeededRandom rng{2024};
    test::MenuGame mg{rng};
    Game& g = mg.game;
    GameState& s = mg.st;

    void SetUp() override {
        s.SpeedFactor = 0;
        ShowGameWindows(g);
    }

    // A new game from the main menu's panel; it waits for the return from the menu.
    void NewGameFromTheMenu() {
        mg.RunMenu([&] {
            mg.TypeName("Ann");
            mg.Menu().cboMissionType->setCurrentIndex(0);
            mg.Click(Form::frmMenu, "cmdNewClose");
        });
        ASSERT_TRUE(s.GameRunning);
        ASSERT_TRUE(s.NewGamePending);
    }
    void Act(const std::function<void()>& step) { ASSERT_TRUE(mg.host.Run(Form::frmCommands, step)); }

    // The running mission ends from the menu; the final report closed, the menu comes up (where
    // `atTheMenu` looks around) and the player starts the next game there.
    void EndTheMissionAndStartTheNext(const std::function<void()>& atTheMenu = {}) {
        mg.script.modal[Form::frmSubmitHS] = [](QDialog& w) { w.reject(); };
        mg.RunMenu([&] { mg.Choose(Form::frmMenu, "mnuGEndMission(140)"); });
        ASSERT_FALSE(s.GameRunning);
        mg.script.answers = {kYes};  // the log of the game before is cleared
        mg.script.modal[Form::frmMenu] = [&](QDialog& menu) {
            if (atTheMenu) atTheMenu();
            mg.TypeName("Ann");
            mg.Menu().cboMissionType->setCurrentIndex(0);
            mg.Click(Form::frmMenu, "cmdNewClose");
            menu.hide();
        };
        mg.Window<frmFinalReport>(Form::frmFinalReport)->close();
        ASSERT_TRUE(test::WaitFor([&] { return !g.TimerEnabled(Timer::frmFinalReport_tmrMenu) && s.GameRunning; }));
        Act([&] { ReturnFromMenu(g); });
    }

    // Whether the shields bar draws a black line at the height a shield need gives.
    bool NeedLineDrawn(Integer need) {
        QWidget* bar = mg.Control(Form::frmBars, "pnlBar(1)");
        if (!bar) return false;
        const int y = static_cast<int>(bar->height() * (1.0 - static_cast<double>(need) / s.MaxShields));
        return bar->grab().toImage().pixelColor(bar->width() / 2, y) == QColor(Qt::black);
    }
    bool CoversClosed() const {
        return std::none_of(s.RetrofitCoverOpen.begin(), s.RetrofitCoverOpen.end(), [](bool open) { return open; }) &&
               std::all_of(s.RetrofitCoverTop.begin(), s.RetrofitCoverTop.end(), [](int top) { return top == 0; });
    }
};

TEST_F(BetweenGames, AnEndedMissionLeavesNeitherItsShieldNeedNorItsRetrofitsOnTheWindows) {
    NewGameFromTheMenu();
    Act([&] { ReturnFromMenu(g); });
    ASSERT_TRUE(s.GameRunning);

    // A hostile ship two sectors off calls for shields; two retrofits are on offer, one engaged.
    const int row = s.ShipSectorRow, col = s.ShipSectorCol <= 6 ? s.ShipSectorCol + 2 : s.ShipSectorCol - 2;
    s.ZarvoniEnergy[1] = 100;
    s.ZarvoniShips[1][1] = static_cast<Integer>(row);
    s.ZarvoniShips[2][1] = static_cast<Integer>(col);
    s.RetrofitSlots[1] = 2;
    s.RetrofitSlots[3] = 1;
    Act([&] {
        Retrofit(g);
        UpdateBars(g);
    });
    mg.Click(Form::frmRetrofit, "lblClick(2)");
    const Integer need = EstimateShieldNeed(s);
    ASSERT_GT(need, 100);
    ASSERT_TRUE(s.CommandLook.MinShieldLine);
    EXPECT_TRUE(NeedLineDrawn(need));
    auto* panel = mg.Window<frmRetrofit>(Form::frmRetrofit);
    ASSERT_TRUE(panel->isVisible());
    ASSERT_LT(panel->pnlSlide[2]->y(), 0);
    ASSERT_TRUE(g.TimerEnabled(Timer::frmRetrofit_tmrBlink));

    // The mission ends from the menu: the bars show no shield need, the panel is put away with
    // its covers shut and its lamps still.
    mg.script.modal[Form::frmSubmitHS] = [](QDialog& w) { w.reject(); };
    mg.RunMenu([&] { mg.Choose(Form::frmMenu, "mnuGEndMission(140)"); });
    auto& report = *mg.Window<frmFinalReport>(Form::frmFinalReport);
    ASSERT_TRUE(report.isVisible());
    ASSERT_FALSE(s.GameRunning);
    EXPECT_FALSE(NeedLineDrawn(need));
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(CoversClosed());
    for (int i = 0; i < 5; ++i) EXPECT_EQ(panel->pnlSlide[static_cast<size_t>(i)]->y(), 0) << i;
    EXPECT_FALSE(g.TimerEnabled(Timer::frmRetrofit_tmrBlink));
    EXPECT_FALSE(RetrofitIsActive(s, 3));

    // The report closes; the windows it hid come back, the main menu opens for the next game,
    // and neither the panel nor the line comes back with them.
    bool panelAtTheMenu = true, lineAtTheMenu = true, barsAtTheMenu = false;
    mg.script.modal[Form::frmMenu] = [&](QDialog& menu) {
        panelAtTheMenu = panel->isVisible();
        barsAtTheMenu = mg.host.IsFormVisible(Form::frmBars);
        lineAtTheMenu = NeedLineDrawn(need);
        menu.hide();
    };
    report.close();
    ASSERT_TRUE(test::WaitFor([&] { return !g.TimerEnabled(Timer::frmFinalReport_tmrMenu); }));
    EXPECT_TRUE(barsAtTheMenu);
    EXPECT_FALSE(panelAtTheMenu);
    EXPECT_FALSE(lineAtTheMenu);
}

TEST_F(BetweenGames, AWonGameLeavesAnEmptyTimeBarAndUnmarkedUpgradesBehindTheMenu) {
    NewGameFromTheMenu();
    Act([&] { ReturnFromMenu(g); });
    ASSERT_TRUE(s.GameRunning);
    // The last hostile ship has gone, with much time given back; the energy slot stands at the
    // technology limit.
    s.ZarvonisLeft = 0;
    s.MissionType = 0;
    s.TimeOffset = s.TotalTime;
    s.ScoreEligible = kFalse;  // no high-score offer
    s.UpgradeTable[1] = s.TechLevel;
    s.UpgradeBorderColor[1] = kUpgradeLimitBorder;
    Act([&] { RefreshAll(g); });
    ASSERT_FALSE(s.GameRunning);
    ASSERT_TRUE(mg.host.IsFormVisible(Form::frmFinalReport));

    // Behind the main menu after the report: the time bar holds no fill and no indicator the
    // grey border of the limit.
    QColor timeFill, upgradeBorder;
    mg.script.modal[Form::frmMenu] = [&](QDialog& menu) {
        QWidget* bar = mg.Control(Form::frmBars, "pnlBar(3)");
        QWidget* upgrade = mg.Control(Form::frmGeneralReport, "lblUpgrade(1)");
        if (bar) timeFill = bar->grab().toImage().pixelColor(bar->width() / 2, bar->height() / 2);
        if (upgrade) upgradeBorder = upgrade->grab().toImage().pixelColor(0, upgrade->height() / 2);
        menu.hide();
    };
    mg.Window<frmFinalReport>(Form::frmFinalReport)->close();
    ASSERT_TRUE(test::WaitFor([&] { return !g.TimerEnabled(Timer::frmFinalReport_tmrMenu); }));
    EXPECT_EQ(timeFill.name().toStdString(), "#c0c0c0");  // the bar's empty face
    EXPECT_EQ(upgradeBorder.name().toStdString(), "#000000");
}

// The dialogs of a command under way when the game ends (the target calculator, the torpedo
// plan) go with that game: the windows the final report hid come back without them, behind the
// menu and in the next game, where they would act on the new ship with the old game's figures.
TEST_F(BetweenGames, TheCommandDialogsOpenAtTheEndGoWithTheGame) {
    const Form dialogs[] = {Form::frmTargetCalculator, Form::frmTOR, Form::frmPHA, Form::frmNAV};
    NewGameFromTheMenu();
    Act([&] { ReturnFromMenu(g); });
    ASSERT_TRUE(s.GameRunning);
    for (Form f : dialogs) mg.host.ShowForm(f);

    std::vector<std::string> behindTheMenu;
    EndTheMissionAndStartTheNext([&] {
        for (Form f : dialogs)
            if (mg.host.IsFormVisible(f)) behindTheMenu.push_back(Name(f));
    });
    EXPECT_EQ(behindTheMenu, std::vector<std::string>{});
    for (Form f : dialogs) EXPECT_FALSE(mg.host.IsFormVisible(f)) << Name(f);
    EXPECT_TRUE(mg.host.IsFormVisible(Form::frmSRS));

    // A new game started from the menu over a running one takes them too.
    for (Form f : dialogs) mg.host.ShowForm(f);
    s.GameChanged = kFalse;
    mg.script.answers = {kYes};
    mg.script.modal[Form::frmDifficulty] = [](QDialog& d) { d.hide(); };
    mg.RunMenu([&] { mg.Choose(Form::frmMenu, "mnuGNew(110)"); });
    ASSERT_TRUE(s.NewGamePending);
    Act([&] { ReturnFromMenu(g); });
    for (Form f : dialogs) EXPECT_FALSE(mg.host.IsFormVisible(f)) << Name(f) << " after a new game over a running one";
}

// The game after an ended one waits at the command bar with the focus on its hidden button, as
// the first game does: not on its first command, where Return would open the game's menu.
TEST_F(BetweenGames, TheNextGameWaitsAtTheBarWithNoCommandFocused) {
    auto* bar = mg.Window<frmCommands>(Form::frmCommands);
    const auto waitingAtTheBar = [&] { return QApplication::activeWindow() == bar && bar->cmdScapeGoat->hasFocus(); };
    // The bar is up from the program's start.
    mg.host.ShowForm(Form::frmCommands);
    NewGameFromTheMenu();
    Act([&] { ReturnFromMenu(g); });
    ASSERT_TRUE(test::WaitFor(waitingAtTheBar));

    EndTheMissionAndStartTheNext();

    EXPECT_TRUE(test::WaitFor(waitingAtTheBar));
    QWidget* focus = bar->focusWidget();
    EXPECT_EQ(focus, bar->cmdScapeGoat) << (focus ? focus->objectName().toStdString() : "none");
}

// The technology level's arrows set the level of the next game: over a running game they are
// greyed with the rest of the new-game panel, and neither clicks nor keys on them change the
// level of the game under way (only its refresh raises it). The end of the game hands them back
// for the next one.
TEST_F(BetweenGames, TheTechnologyArrowsLeaveTheRunningGamesLevelAlone) {
    NewGameFromTheMenu();
    Act([&] { ReturnFromMenu(g); });
    ASSERT_TRUE(s.GameRunning);
    const Single level = s.TechLevel;
    frmMenu& m = mg.Menu();
    mg.RunMenu([&] {
        for (QToolButton* arrow : {m.spnMaxUpUp, m.spnMaxUpDown}) {
            const std::string name = arrow->objectName().toStdString();
            EXPECT_FALSE(arrow->isEnabled()) << name;
            for (int i = 0; i < 3; ++i) test::DesktopGame::ClickAt(arrow, arrow->rect().center());
            arrow->setFocus(Qt::TabFocusReason);
            test::DesktopGame::SendKey(arrow, Qt::Key_Space, QStringLiteral(" "));
            EXPECT_EQ(s.TechLevel, level) << name;
        }
        m.hide();
    });
    EXPECT_EQ(s.TechLevel, level);

    bool arrowsAtTheMenu = false;
    EndTheMissionAndStartTheNext([&] { arrowsAtTheMenu = m.spnMaxUpUp->isEnabled() && m.spnMaxUpDown->isEnabled(); });
    EXPECT_TRUE(arrowsAtTheMenu);
}

TEST_F(BetweenGames, TheFirstRefreshOfANewGameShowsTheConditionOfItsStartQuadrant) {
    NewGameFromTheMenu();
    // A hostile ship waits in the start quadrant.
    Integer& code = s.Galaxy[s.ShipQuadrantRow][s.ShipQuadrantCol];
    if (code < 100) code = static_cast<Integer>(code + 100);
    Act([&] { ReturnFromMenu(g); });
    ASSERT_TRUE(s.GameRunning);
    EXPECT_EQ(s.ConditionIndex, 3);
    EXPECT_EQ(mg.Shown(Form::frmGeneralReport, "lblCond").toStdString(), s.ConditionNames[3]);
    QWidget* box = mg.Control(Form::frmGeneralReport, "shpCond");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->grab().toImage().pixelColor(1, box->height() / 2), QColor(128, 0, 0));  // palette red
}

}  // namespace
}  // namespace kv
