#include "screens/main/NewGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/turn/EndGame.h"
#include "engine/turn/Refresh.h"
#include "screens/main/DifficultyDialog.h"
#include "screens/main/MenuTestSupport.h"
#include "state/Configs.h"
#include "state/DisplayData.h"
#include "state/SavedGame.h"
#include "state/ScreenData.h"

namespace kv::test {
namespace {

bool Logged(const RecordingHost& h, const std::string& line) {
    return std::find(h.output.begin(), h.output.end(), line) != h.output.end();
}
bool LoggedStarting(const RecordingHost& h, const std::string& start) {
    return std::any_of(h.output.begin(), h.output.end(), [&](const std::string& l) { return l.rfind(start, 0) == 0; });
}

TEST(NewGameTest, StartsAGameFromTheMenusChoices) {
    MenuGame m;
    m.st.MissionType = 0;
    m.st.SkillLevel = 3;
    m.st.GameLength = 1;
    m.st.UpgradesOn = kTrue;
    NewGame(m.g);
    EXPECT_TRUE(m.st.GameRunning);
    EXPECT_TRUE(m.st.ScoreEligible);
    EXPECT_TRUE(m.st.NewGamePending);
    EXPECT_TRUE(m.host.Saw("hide:frmMenu"));
    EXPECT_EQ(m.g.screens.MinimizeCaption, "<KV> - Ann");
    EXPECT_EQ(m.g.settings.GetSetting(kAppName, "Names", "Name1"), "Ann");  // stored as the first name
    EXPECT_EQ(m.g.configNames.storedCount, 1);
    EXPECT_EQ(m.g.options.lblConfigName, "General");
    EXPECT_EQ(m.st.TechLevel, 3);
    // The briefing in the message log.
    EXPECT_TRUE(Logged(m.host, "<KV>"));
    EXPECT_TRUE(Logged(m.host, "<MENU0012><Captain> Ann<MENU0013>"));
    // The count of hostiles and their name stand apart.
    EXPECT_TRUE(Logged(m.host, "<MENU0014>" + std::to_string(m.st.InitialZarvonis) + " <Enemys><MENU0015>"));
    EXPECT_TRUE(LoggedStarting(m.host, "<MENU0030> "));
    EXPECT_TRUE(Logged(m.host, "<MENU0032><Captain><MENU0033>"));
    EXPECT_TRUE(m.g.displays.general.ScoreVisible);
    EXPECT_TRUE(m.g.displays.general.UpgradesVisible);
    EXPECT_TRUE(m.st.LRSDone);
    // A start quadrant without hostiles begins with the shields down, their energy in the ship.
    if (m.st.Galaxy[m.st.ShipQuadrantRow][m.st.ShipQuadrantCol] < 100) {
        EXPECT_EQ(m.st.ShieldLevel, 0);
        EXPECT_EQ(m.st.ShipEnergy, m.st.MaxEnergy);
    }
    // The first refresh comes with the return from the menu.
    ReturnFromMenu(m.g);
    EXPECT_FALSE(m.st.NewGamePending);
    EXPECT_TRUE(m.st.GameRunning);
}

TEST(NewGameTest, RefusesWithoutANameOrAMission) {
    MenuGame m;
    m.st.ConfigName = "   ";
    NewGame(m.g);
    EXPECT_EQ(m.host.notices, (std::vector<std::string>{"<MENU0002>"}));
    EXPECT_EQ(m.g.screens.Focus, "txtName");
    EXPECT_EQ(m.menu.txtName, "");

    m.st.ConfigName = "Ann";
    m.menu.cboMissionType = -1;
    NewGame(m.g);
    EXPECT_EQ(m.host.notices.back(), "<MENU0008>");
    EXPECT_EQ(m.g.screens.Focus, "cboMissionType");
    EXPECT_FALSE(m.st.GameRunning);
    EXPECT_FALSE(m.host.Saw("hide:frmMenu"));

    // Nothing at all while the skill bar's break runs.
    m.menu.cboMissionType = 0;
    m.g.SetTimer(Timer::frmMenu_tmrBreak, true);
    m.host.events.clear();
    NewGame(m.g);
    EXPECT_EQ(m.host.events, (std::vector<std::string>{}));
}

TEST(NewGameTest, AnUnsavedGameIsNeverLostToACancelledSave) {
    MenuGame m;
    NewGame(m.g);
    ASSERT_TRUE(m.st.GameRunning);
    m.st.GameChanged = kTrue;
    const auto galaxy = m.st.Galaxy;
    const Long energy = m.st.ShipEnergy = 1234;

    // Yes to saving, then Cancel in the file dialog: back to the game as it was.
    m.host.answers = {kYes};
    m.host.files = {std::nullopt};
    NewGame(m.g);
    // Cancel in the question itself.
    m.host.answers = {kCancel};
    NewGame(m.g);
    EXPECT_EQ(m.st.Galaxy, galaxy);
    EXPECT_EQ(m.st.ShipEnergy, energy);
    EXPECT_TRUE(m.st.GameChanged);
    EXPECT_EQ(m.host.Events("modal:").size(), 0u);

    // Yes and a name: saved, then the difficulty dialog and the new game.
    m.host.answers = {kYes, kYes};  // save, then clear the message log
    m.host.files = {std::string("before")};
    m.host.modal[Form::frmDifficulty] = [] { return kOK; };
    NewGame(m.g);
    EXPECT_TRUE(std::filesystem::exists(m.scratch.Saves() + "before.KVW"));
    EXPECT_TRUE(m.host.Saw("modal:frmDifficulty"));
    EXPECT_TRUE(m.host.Saw("clearlog"));
    EXPECT_NE(m.st.ShipEnergy, energy);
}

// A refusal or a Cancel on the way to a new game leaves the running game as it was: the
// choices made meanwhile in the difficulty dialog (name, skill, length, mission, upgrades) go
// back to the running game's own, here and in the menu's name box, and a later save stores
// the game's own.
TEST(NewGameTest, ARefusalOrACancelKeepsTheRunningGamesChoices) {
    enum class Path { NoMission, CancelTheSave, CancelTheFileDialog, CancelTheLogQuestion };
    for (Path path : {Path::NoMission, Path::CancelTheSave, Path::CancelTheFileDialog, Path::CancelTheLogQuestion}) {
        SCOPED_TRACE(static_cast<int>(path));
        MenuGame m;
        m.st.SkillLevel = 4;
        m.st.GameLength = 2;
        m.st.MissionType = 0;
        m.st.UpgradesOn = kTrue;
        NewGame(m.g);
        ReturnFromMenu(m.g);
        ASSERT_TRUE(m.st.GameRunning);
        const auto galaxy = m.st.Galaxy;
        const Single timeLeft = m.st.TimeLeft;
        m.host.output = {"a line of the running game"};
        m.st.GameChanged = ToFlag(path == Path::CancelTheSave || path == Path::CancelTheFileDialog);
        // The player sets up another game in the dialog and takes it with OK.
        m.host.modal[Form::frmDifficulty] = [&m] {
            DifficultyActivate(m.g);
            DifficultyNameChange(m.g, "Bea");
            DifficultySkillChange(m.g, 1);
            DifficultyLengthChange(m.g, 3);
            DifficultyMissionTypeChange(m.g, 3);
            DifficultyUpgradesClick(m.g, 0);
            EXPECT_TRUE(DifficultyOK(m.g));
            return kOK;
        };
        switch (path) {
            case Path::NoMission: m.menu.cboMissionType = -1; break;
            case Path::CancelTheSave: m.host.answers = {kCancel}; break;
            case Path::CancelTheFileDialog:
                m.host.answers = {kYes};
                m.host.files = {std::nullopt};
                break;
            case Path::CancelTheLogQuestion: m.host.answers = {kCancel}; break;
        }
        m.host.events.clear();
        NewGame(m.g);
        EXPECT_EQ(m.host.Saw("modal:frmDifficulty"), path == Path::CancelTheLogQuestion);
        EXPECT_TRUE(m.st.GameRunning);
        EXPECT_EQ(m.st.ConfigName, "Ann");
        EXPECT_EQ(m.menu.txtName, "Ann");
        EXPECT_EQ(m.st.SkillLevel, 4);
        EXPECT_EQ(m.st.GameLength, 2);
        EXPECT_EQ(m.st.MissionType, 0);
        EXPECT_EQ(m.st.UpgradesOn, kTrue);
        EXPECT_EQ(m.st.Galaxy, galaxy);
        EXPECT_EQ(m.st.TimeLeft, timeLeft);
        EXPECT_FALSE(m.host.Saw("hide:frmMenu"));
    }
}

TEST(NewGameTest, TheMessageLogQuestion) {
    struct Case {
        bool switchedOff;
        int answer;
        bool asked, cleared, separator, started;
    };
    const Case cases[] = {
        {false, kYes, true, true, false, true},
        {false, kNo, true, false, true, true},
        {false, kCancel, true, false, false, false},
        {true, 0, false, true, false, true},  // slot 16 switched off: always cleared, never asked
    };
    for (const Case& c : cases) {
        MenuGame m;
        m.host.output = {"an old line"};
        m.g.MessageSuppressed[16] = ToFlag(c.switchedOff);
        if (!c.switchedOff) m.host.answers = {c.answer};
        NewGame(m.g);
        EXPECT_EQ(!m.host.questions.empty(), c.asked);
        EXPECT_EQ(m.host.Saw("clearlog"), c.cleared);
        EXPECT_EQ(Logged(m.host, "<MENU0011>"), c.separator);
        EXPECT_EQ(m.st.GameRunning != 0, c.started);
    }
    // An empty log gets no question and no separator.
    MenuGame m;
    NewGame(m.g);
    EXPECT_TRUE(m.host.questions.empty());
    EXPECT_FALSE(Logged(m.host, "<MENU0011>"));
}

TEST(NewGameTest, FreePlayHasNoTimeLineAndNoScore) {
    MenuGame m;
    m.st.MissionType = 3;
    m.menu.cboMissionType = 3;
    NewGame(m.g);
    EXPECT_FALSE(LoggedStarting(m.host, "<MENU0030>"));
    EXPECT_TRUE(Logged(m.host, "<Captain> Ann<MENU0026>"));
    EXPECT_FALSE(m.g.displays.general.ScoreVisible);
    EXPECT_EQ(m.st.TotalTime, 1.0f);
    EXPECT_EQ(m.st.TimeLeft, 0.0f);
}

TEST(NewGameTest, HiddenSkillLevelBriefsOnTheBackground) {
    MenuGame m;
    m.st.SkillLevel = 20;
    m.host.modal[Form::frmBackground] = [] { return kOK; };
    NewGame(m.g);
    EXPECT_EQ(GetGoodPlayer(m.g), 1);
    EXPECT_TRUE(m.host.Saw("modal:frmBackground"));
    EXPECT_TRUE(m.host.Saw("background:RESET"));
    EXPECT_TRUE(m.host.Saw("background:<MENU0036>"));
    EXPECT_TRUE(m.host.Saw("background:<Enemys><MENU0037>"));  // the first such game: the long briefing
    EXPECT_TRUE(m.host.Saw("background:<MENU0065><Captain> Ann"));
    EXPECT_TRUE(m.g.TimerEnabled(Timer::frmBackground_tmrScroll));
    EXPECT_FALSE(LoggedStarting(m.host, "<MENU0012>"));
    EXPECT_TRUE(Logged(m.host, "<KV><MENU0070>"));
    EXPECT_TRUE(m.st.GameRunning);

    // From the fifth such game on only the short lines remain.
    SaveGoodPlayer(m.g, 4);
    m.st.GameRunning = kFalse;
    m.host.events.clear();
    m.host.output.clear();
    NewGame(m.g);
    EXPECT_EQ(GetGoodPlayer(m.g), 5);
    EXPECT_FALSE(m.host.Saw("background:<MENU0069>"));
    EXPECT_FALSE(m.host.Saw("background:<Enemys><MENU0037>"));
}

// The technology clock belongs to one game. A game started over a running one or after an
// ended one (no refresh runs between), or loaded (the file keeps no clock), counts from nothing:
// its first refresh draws a fresh threshold and raises no level, however far the game before
// had counted.
TEST(NewGameTest, EveryNewOrLoadedGameStartsItsOwnTechnologyClock) {
    enum class Start { OverARunningGame, AfterAnEndedGame, Loaded };
    for (Start start : {Start::OverARunningGame, Start::AfterAnEndedGame, Start::Loaded}) {
        SCOPED_TRACE(static_cast<int>(start));
        MenuGame m;
        m.st.MissionType = 0;
        m.st.SkillLevel = 3;
        m.st.UpgradesOn = kTrue;
        NewGame(m.g);
        ReturnFromMenu(m.g);
        ASSERT_TRUE(m.st.GameRunning);
        ASSERT_EQ(m.st.TechLevel, 3);
        if (start == Start::Loaded) {
            ASSERT_TRUE(SaveGame(m.g, m.scratch.Saves() + "clock", {}));
        }
        // A long game: its count has passed the threshold, so its next refresh would raise the level.
        m.st.TechTurnCounter = 40;
        m.st.TechRiseThreshold = 39;
        if (start == Start::AfterAnEndedGame) EndGame(m.g);
        m.st.GameChanged = kFalse;
        m.host.answers = {kYes};  // clear the message log
        m.host.modal[Form::frmDifficulty] = [] { return kOK; };
        if (start == Start::Loaded) {
            ASSERT_TRUE(LoadGame(m.g, m.scratch.Saves() + "clock"));
        } else {
            NewGame(m.g);
            ASSERT_TRUE(m.st.GameRunning);
        }
        EXPECT_EQ(m.st.TechTurnCounter, 0);
        EXPECT_EQ(m.st.TechRiseThreshold, 0);

        if (start == Start::Loaded)
            RefreshAll(m.g);
        else
            ReturnFromMenu(m.g);
        EXPECT_EQ(m.st.TechLevel, 3);
        EXPECT_GE(m.st.TechRiseThreshold, 21);  // Int(3 x 7 + 3 x 5 Rnd)
        EXPECT_EQ(m.st.TechTurnCounter, 1);
    }
}

// The number of hostiles (or, for mission type 2, of systems) the briefing gives: what follows
// the number that follows its key in the message log; -1 when no line holds the key.
int BriefedCount(const RecordingHost& h, const std::string& key) {
    for (const std::string& line : h.output) {
        const size_t at = line.find(key);
        if (at == std::string::npos) continue;
        return std::atoi(line.c_str() + at + key.size());
    }
    return -1;
}

// The figure after " / " of a final report's row: the total the row counts against.
int TotalOfRow(const std::string& row) {
    const size_t slash = row.find(" / ");
    return slash == std::string::npos ? -1 : std::atoi(row.c_str() + slash + 3);
}

// The number the player is told to reach is the one every report counts from the start, in
// every mission and at every skill (from skill 3 on, the Zarvoni starbase's escort stands in the
// galaxy too): the general report after the first refresh, and the final report of a game given
// up at once. Mission type 3 briefs no number: its reports keep the count the new game made.
TEST(NewGameTest, TheBriefingsCountIsTheOneTheReportsCountFromTheStart) {
    for (int mission = 0; mission <= 3; ++mission) {
        for (int skill = 1; skill <= 9; ++skill) {
            for (uint32_t seed = 1; seed <= 6; ++seed) {
                SCOPED_TRACE("mission " + std::to_string(mission) + ", skill " + std::to_string(skill) + ", seed " +
                             std::to_string(seed));
                MenuGame m(seed * 131 + static_cast<uint32_t>(skill));
                m.st.MissionType = static_cast<Integer>(mission);
                m.menu.cboMissionType = static_cast<Integer>(mission);
                m.st.SkillLevel = static_cast<Integer>(skill);
                m.st.GameLength = static_cast<Integer>(1 + seed % 3);
                NewGame(m.g);
                ASSERT_TRUE(m.st.GameRunning);
                int briefed = -1;
                switch (mission) {
                    case 0: briefed = BriefedCount(m.host, "<MENU0014>"); break;
                    case 1: briefed = BriefedCount(m.host, "<MENU0020>"); break;
                    case 2: briefed = BriefedCount(m.host, "<MENU0024>"); break;
                    default: briefed = m.st.ZarvonisCounted; break;
                }
                ASSERT_GT(briefed, 0);

                ReturnFromMenu(m.g);  // the first refresh
                ASSERT_TRUE(m.st.GameRunning);
                const GeneralReportDisplay& report = m.g.displays.general;
                if (mission <= 1) {
                    EXPECT_EQ(report.Initial, std::to_string(briefed));
                    EXPECT_EQ(report.Left, std::to_string(briefed));
                } else if (mission == 2) {
                    EXPECT_EQ(report.Goal, std::to_string(briefed));
                    EXPECT_EQ(report.Remaining, std::to_string(briefed));
                }

                EndGame(m.g);
                EXPECT_EQ(TotalOfRow(m.st.FinalNum[0]), briefed) << m.st.FinalNum[0];
            }
        }
    }
}

}  // namespace
}  // namespace kv::test
