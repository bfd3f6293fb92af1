/*
 * Tests the main screen's command bar: key mapping, button looks, what each command does to the
 * game state and to the host's recorded events, quitting, help, activation and the grid layout.
 * Most tests build a seeded TurnGame, change its state, then drive the bar through
 * CommandBarKeyPress, RunCommand or the quit and popup entry points. They check the host's events,
 * notices, questions and sounds. Tests that damage a system call UpdateCommandState before the
 * command, so the button looks the command reads follow the damage.
 */
#include "screens/main/CommandBar.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/computer/Displays.h"
#include "screens/dialogs/InfoWindow.h"
#include "support/TacticalTestSupport.h"

namespace kv::test {
namespace {

// A shared fixture with a fixed seed of 11, so the draws repeat from run to run; s aliases the
// game's state.
struct CommandBarTest : ::testing::Test {
    SeededRandom rng{11};
    TurnGame tg{rng};
    GameState& s = tg.game.st;
    // The two sounds are registered so that playing them shows up in Sounds(). The automatic
    // long-range scan is off, so no command spends time on it unless a test turns it back on.
    void SetUp() override {
        AddSounds(tg, {"NOTRESP.WAV", "ERROR.WAV"});
        s.ComAutoLRS = kFalse;
        s.MissionType = 3;
    }
    std::vector<std::string> Sounds() const { return SoundNames(tg.host); }
};

TEST_F(CommandBarTest, KeysMapToTheirCommands) {
    struct Case {
        int key;
        KeyAction action;
        CommandButton button;
    };
    // Only the lowercase g opens the game menu; G, 0 and h map to None, and Esc (27) quits.
    const Case cases[] = {
        {'1', KeyAction::Command, CommandButton::cmdNAV},   {'2', KeyAction::Command, CommandButton::cmdSRS},
        {'3', KeyAction::Command, CommandButton::cmdLRS},   {'4', KeyAction::Command, CommandButton::cmdPHA},
        {'5', KeyAction::Command, CommandButton::cmdTOR},   {'6', KeyAction::Command, CommandButton::cmdSHE},
        {'7', KeyAction::Command, CommandButton::cmdDAM},   {'8', KeyAction::Command, CommandButton::cmdCOM},
        {'9', KeyAction::Command, CommandButton::cmdPRO},   {27, KeyAction::Quit, CommandButton::cmdGame},
        {'g', KeyAction::GameMenu, CommandButton::cmdGame}, {'G', KeyAction::None, CommandButton::cmdGame},
        {'0', KeyAction::None, CommandButton::cmdGame},     {'h', KeyAction::None, CommandButton::cmdGame},
    };
    for (const Case& c : cases) {
        const CommandKey k = CommandForKey(c.key);
        EXPECT_EQ(k.action, c.action) << c.key;
        // The button is compared only for Command keys; for the other actions the cmdGame in the
        // table is not checked.
        if (c.action == KeyAction::Command) {
            EXPECT_EQ(k.button, c.button) << c.key;
        }
    }
}

// A button counts as off when its back colour is anything but kButtonFace (12 here) or when it is
// disabled, even with the face colour.
TEST_F(CommandBarTest, ButtonIsOffUnlessEnabledWithTheButtonFace) {
    ButtonLook& srs = s.CommandLook[CommandButton::cmdSRS];
    EXPECT_FALSE(ButtonIsOff(s, CommandButton::cmdSRS));
    srs.BackColor = 12;
    EXPECT_TRUE(ButtonIsOff(s, CommandButton::cmdSRS));
    srs.BackColor = kButtonFace;
    srs.Enabled = false;
    EXPECT_TRUE(ButtonIsOff(s, CommandButton::cmdSRS));
}

// The time left starts at 30 in these tests; navigation with sound engines allows warp up to 80.
TEST_F(CommandBarTest, KeyOneOpensTheNavigationDialogAtFullWarp) {
    EXPECT_EQ(CommandBarKeyPress(tg.game, '1'), KeyAction::Command);
    EXPECT_TRUE(tg.host.Saw("show:frmNAV"));
    EXPECT_EQ(s.NavDialog.WarpMax, 80);
    EXPECT_EQ(s.NavDialog.WarpText, "0.0");
    EXPECT_EQ(s.NavDialog.CourseText, "1.0");
}

// Warp engine damage of 2 cuts the maximum to 5 and gives a notice rather than a sound.
TEST_F(CommandBarTest, DamagedWarpEnginesLimitTheWarpAndSaySo) {
    s.SystemDamage[kWarpEngines] = 2;
    UpdateCommandState(tg.game);
    RunCommand(tg.game, CommandButton::cmdNAV);
    EXPECT_EQ(s.NavDialog.WarpMax, 5);
    ASSERT_EQ(tg.host.notices.size(), 1u);
    EXPECT_EQ(tg.host.notices[0], "SYS1<COM0002>");
    EXPECT_TRUE(Sounds().empty());
}

// The scan before a move costs 0.1 of time and sets LRSDone, which stops a second charge. Sensor
// damage of 7 greys the option, so clearing LRSDone does not bring the scan back.
TEST_F(CommandBarTest, TheAutomaticScanRunsBeforeAMoveOnlyOnceAndOnlyWhenAllowed) {
    s.ComAutoLRS = kTrue;
    RunCommand(tg.game, CommandButton::cmdNAV);
    EXPECT_FLOAT_EQ(s.TimeLeft, 30.0f - 0.1f);
    EXPECT_EQ(s.LRSDone, kTrue);
    RunCommand(tg.game, CommandButton::cmdNAV);
    EXPECT_FLOAT_EQ(s.TimeLeft, 30.0f - 0.1f);  // no second scan before the move
    s.LRSDone = kFalse;
    s.SystemDamage[kLongRangeSensors] = 7;  // the box is greyed with the sensors out of action
    UpdateCommandState(tg.game);
    RunCommand(tg.game, CommandButton::cmdNAV);
    EXPECT_FLOAT_EQ(s.TimeLeft, 30.0f - 0.1f);
}

// A manual scan costs 0.05 and brings the galaxy window forward. A second press before moving
// gives notice COMMANDS0014 and charges nothing.
TEST_F(CommandBarTest, KeyThreeTwiceChargesOneScan) {
    CommandBarKeyPress(tg.game, '3');
    EXPECT_FLOAT_EQ(s.TimeLeft, 30.0f - 0.05f);
    EXPECT_TRUE(tg.host.Saw("front:frmGalaxy"));
    CommandBarKeyPress(tg.game, '3');
    EXPECT_FLOAT_EQ(s.TimeLeft, 30.0f - 0.05f);
    ASSERT_EQ(tg.host.notices.size(), 1u);
    EXPECT_EQ(tg.host.notices[0], "<COMMANDS0014>");
}

// Sensor damage of 7.5 disables the button, so its key plays ERROR.WAV and neither shows nor hides
// a window.
TEST_F(CommandBarTest, ADisabledButtonsKeyPlaysTheErrorSoundAndLeavesTheScanAlone) {
    s.SystemDamage[kShortRangeSensors] = 7.5f;
    UpdateCommandState(tg.game);
    // Events are cleared so that only the key press's events are checked.
    tg.host.events.clear();
    CommandBarKeyPress(tg.game, '2');
    EXPECT_EQ(Sounds(), std::vector<std::string>{"ERROR.WAV"});
    EXPECT_TRUE(tg.host.Events("show:").empty());
    EXPECT_TRUE(tg.host.Events("hide:").empty());
}

// Damage of 1 only colours the button (back colour 4) and leaves it enabled, so the click runs and
// refuses with NOTRESP.WAV.
TEST_F(CommandBarTest, ADamagedSystemsButtonRefusesWithNoResponse) {
    s.SystemDamage[kPhasers] = 1;
    UpdateCommandState(tg.game);
    EXPECT_EQ(s.CommandLook[CommandButton::cmdPHA].BackColor, 4);
    CommandBarKeyPress(tg.game, '4');  // still enabled: the click runs and refuses
    EXPECT_EQ(Sounds(), std::vector<std::string>{"NOTRESP.WAV"});
    EXPECT_FALSE(tg.host.Saw("show:frmPHA"));
}

TEST_F(CommandBarTest, ScanAndComputerButtonsToggleTheirWindows) {
    RunCommand(tg.game, CommandButton::cmdSRS);
    EXPECT_TRUE(tg.host.IsFormVisible(Form::frmSRS));
    // The redraw count taken here shows that hiding the window adds no further scan refresh.
    const size_t redraws = tg.host.Events("refresh:ShortRangeScan").size();
    EXPECT_GT(redraws, 0u);
    RunCommand(tg.game, CommandButton::cmdSRS);
    EXPECT_FALSE(tg.host.IsFormVisible(Form::frmSRS));
    EXPECT_EQ(tg.host.Events("refresh:ShortRangeScan").size(), redraws);  // hidden without a new scan
    RunCommand(tg.game, CommandButton::cmdCOM);
    EXPECT_TRUE(tg.host.IsFormVisible(Form::frmCOM));
    RunCommand(tg.game, CommandButton::cmdCOM);
    EXPECT_FALSE(tg.host.IsFormVisible(Form::frmCOM));
}

// The focus goes back to the bar's hidden button, which makes the bar the active window again:
// before a command opens its dialog or the computer panel (which then come up active), and at
// the end of every other command, after its notices; a refused command gives it back at once.
TEST(CommandBarFocus, EachCommandGivesTheFocusBackBeforeItsWindowOrAtItsEnd) {
    const std::string focus = "focus:frmCommands";
    struct Case {
        const char* what;
        CommandButton button;
        std::function<void(TurnGame&)> before;
        std::vector<std::string> events;  // the windows shown and hidden, the notices, the focus
    };
    // Returns a setup hook that marks a form as already shown, so the command under test hides it
    // instead of showing it.
    const auto visible = [](Form form) { return [form](TurnGame& tg) { tg.host.visible.insert(form); }; };
    const Case cases[] = {
        {"NAV", CommandButton::cmdNAV, nullptr, {focus, "show:frmNAV"}},
        {"SRS shown", CommandButton::cmdSRS, nullptr, {"show:frmSRS", focus}},
        {"SRS hidden", CommandButton::cmdSRS, visible(Form::frmSRS), {"hide:frmSRS", focus}},
        {"LRS", CommandButton::cmdLRS, nullptr, {focus}},
        {"LRS done",
         CommandButton::cmdLRS,
         [](TurnGame& tg) { tg.game.st.LRSDone = kTrue; },
         {"notice:<COMMANDS0014>", focus}},
        {"PHA", CommandButton::cmdPHA, nullptr, {focus, "show:frmPHA"}},
        {"PHA refused",
         CommandButton::cmdPHA,
         [](TurnGame& tg) {
             tg.game.st.SystemDamage[kPhasers] = 1;
             UpdateCommandState(tg.game);
         },
         {focus}},
        {"TOR", CommandButton::cmdTOR, nullptr, {focus, "show:frmTOR"}},
        {"TOR without torpedoes",
         CommandButton::cmdTOR,
         [](TurnGame& tg) { tg.game.st.TorpedoStockClass1 = tg.game.st.TorpedoStockClass2 = 0; },
         {focus, "notice:<COMMANDS0018>"}},
        {"DAM", CommandButton::cmdDAM, nullptr, {"show:frmDamageReport", "notice:<COMMANDS0010>", focus}},
        {"COM shown", CommandButton::cmdCOM, nullptr, {focus, "show:frmCOM"}},
        {"COM hidden", CommandButton::cmdCOM, visible(Form::frmCOM), {"hide:frmCOM", focus}},
    };
    // Each case gets a fresh game so no state carries over. Five class-1 torpedoes let TOR open
    // its dialog unless a case empties the stock.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SeededRandom rng{11};
        TurnGame tg{rng};
        tg.game.st.ComAutoLRS = kFalse;
        tg.game.st.TorpedoStockClass1 = 5;
        if (c.before) c.before(tg);
        tg.host.events.clear();
        RunCommand(tg.game, c.button);
        std::vector<std::string> seen;
        // rfind with position 0 is a prefix test: only show, hide, notice and focus events are
        // kept, in order.
        for (const std::string& e : tg.host.events)
            for (const char* kind : {"show:", "hide:", "notice:", "focus:"})
                if (e.rfind(kind, 0) == 0) seen.push_back(e);
        EXPECT_EQ(seen, c.events);
    }
}

// Damage control that cannot pay for its own repair leaves the damage report the active window:
// the player picks the next repair on it, which the bar's activation would take away.
TEST(CommandBarFocus, DamageControlLeavesTheFocusOnTheReportForThePick) {
    // A scripted draw of 0.9 and a Yes answer take damage control of 2.5 with 250 energy into the
    // report's repair pick. The bar must not take the focus back here.
    ScriptedRandom draws({0.9f});
    TurnGame tg(draws);
    tg.game.st.SystemDamage[kDamageControl] = 2.5f;
    tg.game.st.ShipEnergy = 250;
    tg.host.answers = {kYes};
    RunCommand(tg.game, CommandButton::cmdDAM);
    EXPECT_EQ(tg.game.st.DamageReportMode, kTrue);
    EXPECT_FALSE(tg.host.Saw("focus:frmCommands"));
}

// Opening the torpedo dialog empties a leftover plan. With no torpedoes on board it gives notice
// COMMANDS0018 instead.
TEST_F(CommandBarTest, TorpedoesOpenAnEmptyPlanOnlyWithTorpedoesOnBoard) {
    s.TorpedoPlan = {"left over"};
    s.TorpedoStockClass2 = 1;
    RunCommand(tg.game, CommandButton::cmdTOR);
    EXPECT_TRUE(tg.host.Saw("show:frmTOR"));
    EXPECT_TRUE(s.TorpedoPlan.empty());
    s.TorpedoStockClass2 = 0;
    tg.host.visible.clear();
    RunCommand(tg.game, CommandButton::cmdTOR);
    EXPECT_EQ(tg.host.notices.back(), "<COMMANDS0018>");
}

// Cases: Yes followed by a cancelled or empty file name keeps the game running. Yes with a name
// saves and ends. No ends without saving, and Cancel keeps playing.
TEST_F(CommandBarTest, QuittingAChangedGameNeverThrowsItAwayWithoutANo) {
    struct Case {
        const char* what;
        int answer;
        std::optional<std::string> file;  // what the file dialog gives after Yes
        bool ends;
    };
    const Case cases[] = {
        {"Yes, then a cancelled file dialog", kYes, std::nullopt, false},
        {"Yes, then an empty name", kYes, std::string(), false},
        {"Yes and a name", kYes, std::string("quitsave"), true},
        {"No", kNo, std::nullopt, true},
        {"Cancel", kCancel, std::nullopt, false},
    };
    // The same cases run through the bar's quit and the info window's close, and each asks its own
    // question.
    for (const char* key : {"COMMANDS0017", "INFO0001"})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(key) + ": " + c.what);
            SeededRandom r(3);
            TurnGame g(r);
            g.game.st.GameChanged = kTrue;
            g.host.answers = {c.answer};
            // A file answer is queued only for Yes, since only Yes opens the save dialog.
            if (c.answer == kYes) g.host.files = {c.file};
            if (std::string(key) == "INFO0001")
                InfoClose(g.game);
            else
                CommandBarQuit(g.game);
            EXPECT_EQ(g.host.questions, std::vector<std::string>{"<" + std::string(key) + ">"});
            EXPECT_EQ(g.host.Saw("endprogram"), c.ends);
            // The save dialog opens once for every Yes, even when it is then cancelled.
            EXPECT_EQ(g.host.Events("savefile:").size(), c.answer == kYes ? 1u : 0u);
        }
}

// GameChanged is left unset here. The bar asks nothing itself, and QuitGame's question answered No
// keeps the game. Once the game is not running, the bar ends the program.
TEST_F(CommandBarTest, QuitWithNothingToSaveLeavesTheQuestionToQuitGame) {
    tg.host.answers = {kNo};
    CommandBarKeyPress(tg.game, 27);  // a running game: QuitGame asks its own question
    EXPECT_EQ(tg.host.questions, std::vector<std::string>{"<KVMAIN0020>"});
    EXPECT_FALSE(tg.host.Saw("endprogram"));
    s.GameRunning = kFalse;
    CommandBarQuit(tg.game);
    EXPECT_TRUE(tg.host.Saw("endprogram"));
}

// With no page under AppPath the item gives notice HelpMissing. Pointing AppPath at the data
// folder opens kestrava.html there.
TEST_F(CommandBarTest, TheHelpItemOpensOurHelpPageOrSaysItIsMissing) {
    RunPopupItem(tg.game, PopupItem::mnuHelp);  // the test's program folder has no page
    EXPECT_EQ(tg.host.notices, std::vector<std::string>{"<HelpMissing>"});
    s.AppPath = std::string(KESTRAVA_DATA_DIR) + "/";
    RunPopupItem(tg.game, PopupItem::mnuHelp);
    EXPECT_EQ(tg.host.Events("open:"), std::vector<std::string>{"open:" + s.AppPath + "kestrava.html"});
}

// The ship entry at index 2 has its energy slot drained to 0, while slot 3, with no ship, keeps
// 500. Undamaged damage control sets report mode; damage of 0.5 clears it.
TEST_F(CommandBarTest, ActivationDrainsCapturedShipsAndSetsTheRepairPick) {
    s.CaptureAllFlag = true;
    s.ZarvoniShips[1][2] = 3;
    s.ZarvoniEnergy[2] = 400;
    s.ZarvoniEnergy[3] = 500;  // a free slot keeps its value
    CommandBarActivate(tg.game);
    EXPECT_EQ(s.ZarvoniEnergy[2], 0);
    EXPECT_EQ(s.ZarvoniEnergy[3], 500);
    EXPECT_EQ(s.DamageReportMode, kTrue);
    s.SystemDamage[kDamageControl] = 0.5f;
    CommandBarActivate(tg.game);
    EXPECT_EQ(s.DamageReportMode, 0);
}

TEST(CommandBarLayout, GridsForEachColumnCount) {
    // Buttons of 1200 x 450 twips, 15 twips a pixel, a frame of 90 x 400.
    struct Case {
        int asked, columns, rows;
    };
    // The cases show the asked column count raised to the next divisor of 12 (5 to 6, 7 and 11 to
    // 12), capped at 12 (13, 100), with 0 taken as 1.
    const Case cases[] = {{12, 12, 1}, {3, 3, 4},   {1, 1, 12},   {5, 6, 2}, {7, 12, 1},
                          {11, 12, 1}, {13, 12, 1}, {100, 12, 1}, {0, 1, 12}};
    for (const Case& c : cases) {
        const CommandBarGeometry geo = ArrangeCommandBar(c.asked, 1200, 450, 15, 90, 400);
        EXPECT_EQ(geo.columns, c.columns) << c.asked;
        EXPECT_EQ(geo.rows, c.rows) << c.asked;
        // The inner area is the grid exactly: n cells less the n - 1 shared pixels.
        EXPECT_EQ(geo.outerWidth - 90, c.columns * 1200L - (c.columns - 1) * 15L) << c.asked;
        EXPECT_EQ(geo.outerHeight - 400, c.rows * 450L - (c.rows - 1) * 15L) << c.asked;
    }
    const CommandBarGeometry tall = ArrangeCommandBar(3, 1200, 450, 15, 90, 400);
    // Rows Game-NAV-SRS, LRS-PHA-TOR, ...: LRS starts the second row, DES ends the last.
    EXPECT_EQ(tall.left[static_cast<size_t>(CommandButton::cmdLRS)], 0);
    // Adjacent cells overlap by one pixel of 15 twips, so rows step by 450 − 15 = 435 and columns
    // by 1185. DES sits in the third column of the fourth row.
    EXPECT_EQ(tall.top[static_cast<size_t>(CommandButton::cmdLRS)], 435);
    EXPECT_EQ(tall.left[static_cast<size_t>(CommandButton::cmdDES)], 2 * 1185);
    EXPECT_EQ(tall.top[static_cast<size_t>(CommandButton::cmdDES)], 3 * 435);
}

}  // namespace
}  // namespace kv::test
