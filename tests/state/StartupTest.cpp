/*
 * Tests start-up through Main with a host that records every window, sound and picture event, so
 * each test can check the order of those events, the state fields start-up sets and what is left
 * in the saved-games folder. Each test builds a StartGame program folder, sets settings or files,
 * and calls Main with a switch line and kTurn. Some tests cover the version splash and its text
 * position directly. Others cover the saved game named on the command line, the temporary copies
 * kept in the settings store, and the files that killed or ended writes leave behind.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/turn/Refresh.h"
#include "platform/Codepage.h"
#include "state/Options.h"
#include "state/SavedGame.h"
#include "state/Startup.h"
#include "state/TempSaves.h"
#include "support/SaveTestSupport.h"
#include "support/TestGame.h"

namespace kv {
namespace {

// Every Main call here is given these two steps.
const StartupTurnSteps kTurn{ReturnFromMenu, RefreshAll};

// A program folder with the files start-up reads: the alien names, the intro and version
// sounds, an intro picture and two planet pictures.
struct StartGame : test::TestGame {
    explicit StartGame(Random& r) : TestGame(r) {
        scratch.Write("program/aliens.txt", "Vrask\r\nOolan\r\n");
        for (const char* f : {"SOUNDS/SPACE.WAV", "SOUNDS/VERSION.WAV", "PICTURES/INTRO.png", "PICTURES/PLANET03.png",
                              "PICTURES/planet14.jpg"})
            scratch.Write(std::string("program/") + f, "x");
        // The menu returns kCancel at once, so Main comes back instead of waiting. Tests where the
        // menu must not open clear host.modal, so opening it would show up as a missing answer.
        host.modal[Form::frmMenu] = [] { return kCancel; };
    }
    // True when the events occur in this order (others may stand between them).
    bool InOrder(const std::vector<std::string>& wanted) const {
        // Greedy single pass: events a,x,b with wanted a,b reach i=2 and pass, but events b,a
        // reach only i=1 and fail.
        size_t i = 0;
        for (const std::string& e : host.events)
            if (i < wanted.size() && e == wanted[i]) ++i;
        return i == wanted.size();
    }
};

TEST(Main, RunsTheStartInOrderAndOpensTheMenu) {
    ConstantRandom rng(0.5f);
    StartGame t(rng);
    const std::string program = t.scratch.Program();
    Main(t.game, "", kTurn);
    // Only the relative order of these events is checked; other events may fall between them.
    EXPECT_TRUE(t.InOrder({"load:frmShowMessage",
                           "load:frmFile",
                           "load:frmOptions",
                           "centermouse",
                           "bgcolor:0",
                           "bgpicture:" + program + "PICTURES/INTRO.png",
                           "show:frmBackground",
                           "front:frmBackground",
                           "sound:" + program + "SOUNDS/SPACE.WAV",
                           "hide:frmInfo",
                           "applylanguage",
                           "sound:" + program + "SOUNDS/VERSION.WAV",
                           "load:frmOutput",
                           "load:frmBackground",
                           "load:frmShip",
                           "load:frmStars",
                           "load:frmLanguage",
                           "hide:frmLanguage",
                           "hidebg",
                           "bgcolor:8421376",
                           "show:frmSRS",
                           "show:frmOutput",
                           "show:frmStatus",
                           "show:frmGalaxy",
                           "show:frmBars",
                           "show:frmInfo",
                           "show:frmCOM",
                           "refresh:Background",
                           "note:<KVMAIN0080>",
                           "planet:1:",
                           "planet:3:" + program + "PICTURES/PLANET03.png",
                           "planet:14:" + program + "PICTURES/planet14.jpg",
                           "hidenote",
                           "show:frmMinimize",
                           "show:frmCommands",
                           "modal:frmMenu",
                           "pointer:11",
                           "hide:frmBackground",  // the windows come back as the menu found them
                           "hide:frmOutput",
                           "pointer:0"}));
    // The menu form is opened modally but start-up never hides it afterwards.
    EXPECT_FALSE(t.host.Saw("hide:frmMenu"));
    // Every window is made, the three that the settings fill first.
    for (int f = 1; f <= static_cast<int>(Form::frmLanguage); ++f)
        EXPECT_TRUE(t.host.Saw(std::string("load:") + Name(static_cast<Form>(f)))) << f;
    // There is one planet event per planet 1 to 14. A planet with no picture file gets an empty
    // path, as planet 1 does, and the lower-case planet14.jpg is found like the upper-case
    // PLANET03.png.
    EXPECT_EQ(t.host.Events("planet:").size(), 14u);
    // With no settings stored, these are the defaults start-up leaves in the state.
    EXPECT_EQ(t.st.SpeedFactor, 1.0f);
    EXPECT_EQ(t.st.UpgradesOn, 1);
    EXPECT_EQ(t.st.SkillLevel, 1);
    EXPECT_EQ(t.st.TechLevel, 3);
    EXPECT_EQ(t.st.AlienNames[1], "Vrask");  // the constant tables are filled
    EXPECT_TRUE(t.host.errors.empty());
}

TEST(Main, SwitchesLeaveOutTheIntroTheSplashAndThePlanetCache) {
    ConstantRandom rng(0.5f);
    StartGame t(rng);
    // Switches are matched in any letter case. /nopic drops every intro event checked below, and
    // with both /FAST and /slow given the speed ends at 2.0.
    Main(t.game, "/nopic /Cache1 /FAST /slow", kTurn);
    for (const char* kind : {"centermouse", "bgpicture:", "sound:", "version:", "planet:", "note:"})
        EXPECT_TRUE(t.host.Events(kind).empty()) << kind;
    EXPECT_EQ(t.st.SpeedFactor, 2.0f);
    EXPECT_TRUE(t.game.switches.NoPlanetCache);
    // Even without the intro, the main windows still come before the menu.
    EXPECT_TRUE(t.InOrder({"hidebg", "show:frmSRS", "show:frmMinimize", "show:frmCommands", "modal:frmMenu"}));
}

TEST(ShowVersionSplash, FadesInOverTwentyOneStepsInTheSameTimeWhateverTheSpeed) {
    for (Single speed : {0.5f, 1.0f, 2.0f}) {
        ConstantRandom rng(0.5f);
        StartGame t(rng);
        t.st.SpeedFactor = speed;
        t.st.WaveDevicePresent = 1;
        ShowVersionSplash(t.game, 1.3f);
        std::vector<std::string> expected;
        // The colour starts at 0 and grows by 3, 4, 5 and so on: 0, 3, 7, 12 … 250, which is 21
        // values. The next step, 273, passes 255, so a final 255 is added, making 22 events. Each
        // value is shifted left 16 bits before it is sent.
        for (long c = 0, d = 3; c <= 255; c += d, ++d) expected.push_back("version:v1.3:" + std::to_string(c << 16));
        expected.push_back("version:v1.3:" + std::to_string(255L << 16));
        EXPECT_EQ(expected.size(), 22u);
        EXPECT_EQ(t.host.Events("version:"), expected);
        EXPECT_EQ(t.host.Events("sound:").size(), 1u);
        // The total wait is the same for speeds 0.5, 1 and 2, and the speed factor is put back
        // afterwards.
        EXPECT_NEAR(t.host.waited, 0.1 * 1.14 + 21 * (1.0 / 255) * 1.14 + 2.0, 1e-4) << speed;
        EXPECT_EQ(t.st.SpeedFactor, speed);
    }
}

// The expected y subtracts the text height 20 and two fifteenths of the screen height, cut down to
// a whole number: 768·2/15 = 102.4 gives 102. The expected x subtracts the text width 40 and a
// margin of 0, 60 or 100 pixels.
TEST(SplashTextPlace, KeepsTheScreensMarginRightAndTwoFifteenthsOfItsHeightBelow) {
    struct Case {
        int w, h, x, y;
    } cases[] = {
        {640, 480, 640 - 40, 480 - 20 - 64},          // no margin on a small screen
        {1024, 768, 1024 - 40 - 60, 768 - 20 - 102},  // 900 twips
        {1600, 1200, 1600 - 40 - 100, 1200 - 20 - 160},
    };
    for (const Case& c : cases) {
        const SplashPlace at = SplashTextPlace(c.w, c.h, 40, 20);
        EXPECT_EQ(at.x, c.x) << c.w;
        EXPECT_EQ(at.y, c.y) << c.w;
    }
}

TEST(Main, LoadsTheSavedGameOnTheCommandLineAndShowsItsReports) {
    ConstantRandom rng(0.5f);
    StartGame t(rng);
    {
        StartGame source(rng);
        savetest::FillKnownState(source.st);
        // SaveGame adds the .KVW extension, which is the name the command line then passes to
        // Main.
        ASSERT_TRUE(SaveGame(source.game, t.scratch.Saves() + "My Voyage", {"Captain's log"}));
    }
    t.host.modal.clear();  // the menu must not open
    // The path holds a space, so it is quoted on the command line.
    Main(t.game, "/nopic \"" + t.scratch.Saves() + "My Voyage.KVW\"", kTurn);
    EXPECT_EQ(t.st.GameFileName, t.scratch.Saves() + "My Voyage.KVW");
    EXPECT_EQ(t.st.GameRunning, kTrue);
    EXPECT_FALSE(t.host.Saw("modal:frmMenu"));
    EXPECT_TRUE(t.InOrder({"show:frmCommands", "show:frmGeneralReport", "show:frmZarvoniReport", "show:frmBaseReport",
                           "show:frmDamageReport"}));
    // The saved log line is put out first, then a start-up message.
    EXPECT_EQ(t.host.output, (std::vector<std::string>{"Captain's log", "<KVMAIN0074>"}));
}

TEST(Main, ALoadedGameTakesItsPlayersConfigurationWhenConfigurationsGoByName) {
    for (bool byName : {true, false}) {
        SCOPED_TRACE(byName);
        ConstantRandom rng(0.5f);
        StartGame t(rng);
        {
            StartGame source(rng);
            savetest::FillKnownState(source.st);  // the game of "Jane Doe"
            ASSERT_TRUE(SaveGame(source.game, t.scratch.Saves() + "Voyage", {}));
        }
        // Both configurations turn sound off and differ only in picture quality, so SRSPicQual
        // shows which one was applied.
        for (const auto& [config, quality] : {std::pair{"General", "1"}, std::pair{"Jane Doe", "2"}}) {
            t.settings.SaveSetting(kConfigsApp, config, "Sound", "False");
            t.settings.SaveSetting(kConfigsApp, config, "SRSPicQual", quality);
        }
        // With ConfigByName set, the player named in the loaded game chooses the configuration;
        // otherwise General stays.
        t.settings.SaveSetting(kConfigsApp, "General", "ConfigByName", byName ? "True" : "False");
        t.host.modal.clear();
        Main(t.game, "/nopic \"" + t.scratch.Saves() + "Voyage.KVW\"", kTurn);
        ASSERT_EQ(t.st.GameRunning, kTrue);
        EXPECT_EQ(t.game.options.lblConfigName, byName ? "Jane Doe" : "General");
        EXPECT_EQ(t.st.SRSPicQual, byName ? 2 : 1);
    }
}

TEST(Main, AFailedLoadOpensTheMenu) {
    ConstantRandom rng(0.5f);
    StartGame t(rng);
    // The switch is in capitals and the path is not quoted. The file does not exist, so the load
    // fails and the menu opens.
    Main(t.game, "/NOPIC " + t.scratch.Saves() + "missing.KVW", kTurn);
    EXPECT_EQ(t.st.GameRunning, kFalse);
    // A failed load leaves the default settings in place.
    EXPECT_EQ(t.st.UpgradesOn, 1);
    EXPECT_TRUE(t.host.Saw("modal:frmMenu"));
}

// The copy of a restored save is dropped, and so is one that holds no save (told once, not at
// every start); one whose files could not be written is kept for the next start.
TEST(Main, DropsTheCopyOfEachRestoredTemporarySaveAndKeepsTheOthers) {
    ConstantRandom rng(0.5f);
    StartGame t(rng);
    // The Names section lists the three configurations whose temporary copies start-up goes
    // through.
    t.settings.SaveSetting(kAppName, "Names", "Number", "3");
    t.settings.SaveSetting(kAppName, "Names", "Name1", "Jo");
    t.settings.SaveSetting(kAppName, "Names", "Name2", "Al");
    t.settings.SaveSetting(kAppName, "Names", "Name3", "Bo");
    // A count of 1000000 is refused as broken. Its settings are dropped, so the player is told
    // only once.
    t.settings.SaveSetting(kTempSavesApp, "Bo", "KVWLines", "1000000");
    for (const char* config : {"Jo", "Al"}) {
        t.settings.SaveSetting(kTempSavesApp, config, "KVWLines", "1");
        t.settings.SaveSetting(kTempSavesApp, config, "KVW1", "x");
        t.settings.SaveSetting(kTempSavesApp, config, "LOGLines", "0");
    }
    // A folder standing where the file should go makes the write fail, so Al's settings are kept.
    std::filesystem::create_directories(t.scratch.Saves() + "Al Temp.KVW");  // Al's copy cannot be written
    Main(t.game, "/nopic", kTurn);
    EXPECT_TRUE(std::filesystem::exists(t.scratch.Saves() + "Jo Temp.KVW"));
    // Jo's copy was restored to disk, so its settings are removed.
    EXPECT_TRUE(t.settings.GetAllSettings(kTempSavesApp, "Jo").empty());
    EXPECT_FALSE(t.settings.GetAllSettings(kTempSavesApp, "Al").empty());
    EXPECT_TRUE(t.settings.GetAllSettings(kTempSavesApp, "Bo").empty());
}

// A write killed in the middle leaves its hidden temporary file (".<name>.<pid>-<count>") beside
// the file it was to replace; start-up removes those whose process no longer runs (no process
// has pid 4194304) and keeps that of a write under way (this process runs).
TEST(Main, RemovesWhatKilledWritesLeftInTheSavedGamesFolder) {
    ConstantRandom rng(0.5f);
    StartGame t(rng);
    const std::string underWay = ".Jo Temp.KVW." + std::to_string(::getpid()) + "-1";
    // The ordinary file and the one carrying this process's own pid must both survive.
    for (const std::string name : {".voyage.LOG.4194304-3", ".Jo Temp.LOG.4194304-12", "voyage.LOG", underWay.c_str()})
        t.scratch.Write("saves/" + name, "x");
    Main(t.game, "/nopic", kTurn);
    std::vector<std::string> left;
    for (const auto& e : std::filesystem::directory_iterator(t.scratch.Saves())) left.push_back(e.path().filename());
    std::sort(left.begin(), left.end());
    // Both leftovers with pid 4194304 are removed, whatever the name before the pid.
    EXPECT_EQ(left, (std::vector<std::string>{underWay, "voyage.LOG"}));
}

TEST(Main, FinishesWhatEndedSavesLeftBeforeTheTemporarySavesComeBack) {
    ConstantRandom rng(0.5f);
    StartGame t(rng);
    // An ended save of "Jo Temp" left its new log beside the game it wrote; the copy in the
    // settings store is written over the finished pair. Another left both new files.
    t.scratch.Write("saves/Jo Temp.KVW", "ended");
    // The game file is in place with its log still under .tmp. Start-up finishes this pair before
    // restoring the copy over it.
    t.scratch.Write("saves/Jo Temp.LOG.tmp", "ended\r\n");
    // A save that left both new files is removed entirely; no old game file remains afterwards.
    t.scratch.Write("saves/old game.KVW.tmp", "x");
    t.scratch.Write("saves/old game.LOG.tmp", "x");
    t.settings.SaveSetting(kAppName, "Names", "Number", "1");
    t.settings.SaveSetting(kAppName, "Names", "Name1", "Jo");
    t.settings.SaveSetting(kTempSavesApp, "Jo", "KVWLines", "1");
    t.settings.SaveSetting(kTempSavesApp, "Jo", "KVW1", "x");
    t.settings.SaveSetting(kTempSavesApp, "Jo", "LOGLines", "1");
    // Log lines are stored with their bytes flipped and encoded as UTF-8. Recovery reverses this
    // and writes the line with CRLF.
    t.settings.SaveSetting(kTempSavesApp, "Jo", "LOG1", Cp1252ToUtf8(FlipSavedBytes("copied")));
    ForgetFileStamps();
    Main(t.game, "/nopic", kTurn);
    std::vector<std::string> left;
    for (const auto& e : std::filesystem::directory_iterator(t.scratch.Saves())) left.push_back(e.path().filename());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"Jo Temp.KVW", "Jo Temp.LOG"}));
    // The log holds the restored copy, not the "ended" text, which shows the copy was written
    // last.
    EXPECT_EQ(savetest::ReadAll(t.scratch.Saves() + "Jo Temp.LOG"), "copied\r\n");
}

}  // namespace
}  // namespace kv
