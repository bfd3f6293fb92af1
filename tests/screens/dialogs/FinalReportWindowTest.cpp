/*
 * Tests what follows a game's final report: a timer tick that waits while the report window shows
 * and otherwise stops its own timer, restores the main windows, may ask to delete the saved game
 * and its log, and opens the main menu modally. The fixture gives a turn game a constant random
 * source, makes the menu answer OK at once and arms the report's menu timer. Each test drives
 * FinalReportMenuTick or one of the report window's handlers. It then checks what the host
 * recorded: events, questions, notices and the files left in the scratch saves folder. Answers
 * queued on the host are taken in order by the questions the code asks.
 */
#include "screens/dialogs/FinalReportWindow.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "state/ScreenData.h"
#include "support/TurnTestSupport.h"

namespace kv::test {
namespace {

namespace fs = std::filesystem;

// A game that has just ended: its final report was closed, the main menu answers at once.
struct FinalReportWindowTest : ::testing::Test {
    ConstantRandom rng{0.5f};
    TurnGame tg{rng};
    GameState& s = tg.st;
    MainMenuData& menu = tg.game.screens.menu;
    void SetUp() override {
        // The modal menu returns kOK straight away, so each tick runs to its end inside the test.
        tg.host.modal[Form::frmMenu] = [] { return kOK; };
        // An armed timer is what the end of a game leaves; a tick that acts must switch it off
        // again.
        tg.game.SetTimer(Timer::frmFinalReport_tmrMenu, true);
        s.FormVisible[11] = kTrue;  // the short-range scan showed before the report
        // Events from setup are dropped so each check sees only what the tick recorded.
        tg.host.events.clear();
    }
    // Writes a one-byte placeholder file under saves/ and returns its full path.
    std::string Save(const std::string& name) { return tg.scratch.Write("saves/" + name, "x"); }
};

TEST_F(FinalReportWindowTest, NothingWhileTheReportShows) {
    tg.host.visible = {Form::frmFinalReport};
    // With the report still visible the tick neither stops its timer nor records anything, so it
    // keeps waiting.
    FinalReportMenuTick(tg.game);
    EXPECT_TRUE(tg.game.TimerEnabled(Timer::frmFinalReport_tmrMenu));
    EXPECT_TRUE(tg.host.events.empty());
}

TEST_F(FinalReportWindowTest, WithoutASavedGameItReturnsToTheMenuAskingNothing) {
    // Skill 12 is above 10, so the menu's skill bar must come back disabled.
    s.SkillLevel = 12;
    menu.spnMaxUpEnabled = false;  // as the game left it
    FinalReportMenuTick(tg.game);
    EXPECT_FALSE(tg.game.TimerEnabled(Timer::frmFinalReport_tmrMenu));
    // GameFileName is empty here, so there is no saved game to offer to delete.
    EXPECT_TRUE(tg.host.questions.empty());
    EXPECT_TRUE(tg.host.Saw("show:frmSRS"));
    EXPECT_TRUE(tg.host.Saw("hide:frmGalaxy"));
    EXPECT_TRUE(tg.host.Saw("show:frmCommands"));
    EXPECT_TRUE(tg.host.Saw("modal:frmMenu"));
    EXPECT_FALSE(s.GameRunning);
    // The menu is ready for a new game; above skill 10 its skill bar stays locked.
    EXPECT_EQ(menu.cmdNewCloseCaption, "<FINLRPRT0003>");
    EXPECT_FALSE(menu.mnuGSaveEnabled || menu.mnuGEndMissionEnabled);
    EXPECT_FALSE(menu.vsbSkill.Enabled);
    EXPECT_TRUE(menu.vsbLength.Enabled && menu.txtNameEnabled && menu.cboMissionTypeEnabled && menu.chkUpgradesEnabled &&
                menu.spnMaxUpEnabled);
}

TEST_F(FinalReportWindowTest, TheSavedGameAndItsLogMayBeDeleted) {
    Save("mission.KVW");
    Save("mission.LOG");
    // Both mission.KVW and mission.LOG must go, so the log's name is built from the name without
    // its extension.
    s.GameFileName = "mission.KVW";  // its extension is taken off first
    // The first yes deletes the saved game, the second deletes its log.
    tg.host.answers = {kYes, kYes};
    FinalReportMenuTick(tg.game);
    EXPECT_FALSE(fs::exists(tg.scratch.Saves() + "mission.KVW"));
    EXPECT_FALSE(fs::exists(tg.scratch.Saves() + "mission.LOG"));
    EXPECT_EQ(s.GameFileName, "");
}

TEST_F(FinalReportWindowTest, KeepingTheLogOffersToShowIt) {
    // A desktop without a viewer for the log says nothing itself, nor is there anything to open
    // when the log is gone: the player is told so, and where the log lies or was looked for.
    const struct {
        const char* what;
        bool viewer, logThere;
        const char* notice;  // "" none
    } cases[] = {
        {"the desktop opens the log", true, true, ""},
        {"the desktop has no viewer", false, true, "<LogNotOpened>"},
        {"the log is missing", true, false, "<LogMissing>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ConstantRandom r(0.5f);
        TurnGame t(r);
        t.host.modal[Form::frmMenu] = [] { return kOK; };
        // openFails makes the host's open request fail, as a desktop with no viewer for the log
        // would.
        t.host.openFails = !c.viewer;
        t.scratch.Write("saves/trip.KVW", "x");
        const std::string log =
            c.logThere ? t.scratch.Write("saves/trip.log", "x") : t.scratch.Saves() + "trip.LOG";
        t.st.GameFileName = "trip";
        // Yes deletes the save, No keeps the log, and the last yes accepts the offer to show it.
        t.host.answers = {kYes, kNo, kYes};
        FinalReportMenuTick(t.game);
        EXPECT_FALSE(fs::exists(t.scratch.Saves() + "trip.KVW"));
        EXPECT_EQ(fs::exists(log), c.logThere);
        EXPECT_EQ(t.host.Events("open:"),
                  c.logThere ? std::vector<std::string>{"open:" + log} : std::vector<std::string>{});
        // An empty notice marks the case that expects none; otherwise the notice text, a CRLF and
        // the log's path.
        if (*c.notice)
            EXPECT_EQ(t.host.notices, (std::vector<std::string>{c.notice + std::string("\r\n") + log}));
        else
            EXPECT_TRUE(t.host.notices.empty());
        EXPECT_TRUE(t.host.Saw("modal:frmMenu"));
    }
}

TEST_F(FinalReportWindowTest, NoToDeletingKeepsBothAndAsksNoMore) {
    Save("keep.KVW");
    Save("keep.LOG");
    s.GameFileName = "keep";
    // Only one answer is queued, and only the first question is expected: declining to delete the
    // save skips the log question.
    tg.host.answers = {kNo};
    FinalReportMenuTick(tg.game);
    EXPECT_EQ(tg.host.questions, (std::vector<std::string>{"<FINLRPRT0004>"}));
    EXPECT_TRUE(fs::exists(tg.scratch.Saves() + "keep.KVW"));
    EXPECT_TRUE(fs::exists(tg.scratch.Saves() + "keep.LOG"));
}

TEST_F(FinalReportWindowTest, AWonGameAtSkillTenBreaksTheSkillBarUnlessThePlayerDeclines) {
    for (int answer : {kNo, kYes}) {
        ConstantRandom r(0.5f);
        TurnGame t(r);
        t.host.modal[Form::frmMenu] = [] { return kOK; };
        t.st.FinalReportFlag = kTrue;
        t.host.answers = {answer};
        FinalReportMenuTick(t.game);
        EXPECT_EQ(t.host.questions.size(), 1u);
        // Answering No starts the break timer and shows the hand picture; answering Yes starts
        // neither.
        EXPECT_EQ(t.game.TimerEnabled(Timer::frmMenu_tmrBreak), answer == kNo);
        EXPECT_EQ(t.game.screens.menu.picHandVisible, answer == kNo);
        EXPECT_FALSE(t.st.FinalReportFlag);
    }
    // A bar broken already starts no animation; the flag is cleared all the same.
    s.FinalReportFlag = kTrue;
    menu.picBrokenVisible = true;
    // Calls the menu return directly, bypassing the tick and its questions.
    ReturnToMenuAfterGame(tg.game);
    EXPECT_FALSE(tg.game.TimerEnabled(Timer::frmMenu_tmrBreak));
    EXPECT_FALSE(s.FinalReportFlag);
    EXPECT_TRUE(tg.host.Saw("modal:frmMenu"));
}

TEST_F(FinalReportWindowTest, TheWindowsOwnControls) {
    s.StrongEnemyText = "Morv";
    FinalReportLoad(tg.game);
    // On load the caption is built from StrongEnemyText with a leading ampersand; activation swaps
    // only the text key after the name.
    EXPECT_EQ(tg.game.screens.finalReport.cmdMorvReportCaption, "&Morv<FINLRPRT0002>");
    FinalReportActivate(tg.game);
    EXPECT_EQ(tg.game.screens.finalReport.cmdMorvReportCaption, "&Morv<FINLRPRT0001>");
    EXPECT_TRUE(tg.game.screens.finalReport.LogMenuItemsVisible);
    FinalReportCloseBox(tg.game);
    EXPECT_FALSE(tg.game.screens.finalReport.LogMenuItemsVisible);
    // Closing the box records exactly two events: the report is hidden and the commands window
    // shown.
    EXPECT_EQ(tg.host.events, (std::vector<std::string>{"hide:frmFinalReport", "show:frmCommands"}));
}

}  // namespace
}  // namespace kv::test
