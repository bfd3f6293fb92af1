#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "state/Configs.h"
#include "state/LegacyImport.h"
#include "state/Notes.h"
#include "state/Options.h"
#include "state/WindowTable.h"
#include "support/SaveTestSupport.h"
#include "support/TestGame.h"

namespace kv {
namespace {

using savetest::ScratchFolder;
using savetest::WriteAll;

// A game for the option tests; a second game over the same store stands for a later run of
// the program. Games given the test's scratch folder read its legacy settings file.
struct OptionsGame {
    OptionsGame() : OptionsGame(nullptr, GameFolders{}) {}
    explicit OptionsGame(const ScratchFolder& dir) : OptionsGame(nullptr, dir.Folders()) {}
    explicit OptionsGame(MemorySettingsStore& shared) : OptionsGame(&shared, GameFolders{}) {}
    OptionsGame(MemorySettingsStore* shared, const GameFolders& folders)
        : rng(1), game(rng, shared ? *shared : settings, host, folders) {
        game.lang.UseTexts({});
        game.lang.SetEchoMissing(true);
    }
    std::string Get(const std::string& config, const std::string& key) {
        return game.settings.GetSetting(kConfigsApp, config, key, kNotUsed);
    }
    // Windows 1..15 standing where the desktop shows them: window n at (20n, 10n) pixels, 200 × 100
    // inside (the log 400 × 200), with a frame of 4 pixels and a title bar of 20.
    void StandWindows() {
        for (int n = 1; n <= kSavedWindows; ++n)
            host.places[FormTable(n)] = Place(n * 20, n * 10, n == 1 ? 400 : 200, n == 1 ? 200 : 100);
    }
    static FormPlace Place(long left, long top, long width, long height) {
        FormPlace p;
        p.left = left * 15, p.top = top * 15, p.width = width * 15, p.height = height * 15;
        p.outerWidth = p.width + 8 * 15, p.outerHeight = p.height + 24 * 15;
        p.placed = true;
        return p;
    }
    // A window's outer top-left corner in pixels.
    std::pair<long, long> At(Form form) { return {host.places[form].left / 15, host.places[form].top / 15}; }
    MemorySettingsStore settings;
    test::RecordingHost host;
    SeededRandom rng;
    Game game;
};

OptionSettings SomeOptions() {
    OptionSettings o;
    o.chkSound = 0;
    o.optColor = true, o.optPicture = false, o.optNone = false;
    o.lblColor = 0x336699;
    o.CMDialogFileName = "/pictures/nebula one.png";
    o.lblPictureFile = "nebula one.png";
    o.lblPreviewSize = 9.75f;
    o.chkBold = 1, o.chkItalics = 1;
    o.lblBackColor = 0x102030, o.lblForeColor = 0xFFFF00;
    o.optLong = false, o.optTall = false, o.optCustom = true, o.txtCustom = "4";
    o.CommandBarColumns = 4;
    o.chkSuppress = 1;
    o.chkMessage[1] = 0, o.chkMessage[16] = 0;
    o.chkKeepTech = 1, o.chkNotes = 1, o.chkLarge = 1, o.chkCoord = 0;
    o.chkGeneral = 1, o.chkZarvoni = 0, o.chkDamage = 1, o.chkStarbase = 0;
    return o;
}

TEST(OptionSettings, RoundTripThroughTheStore) {
    ScratchFolder dir;
    OptionsGame a(dir);
    a.game.options = SomeOptions();
    a.game.st.SRSPicQual = 2;
    a.game.options.optSRSPic = 2;
    a.game.st.SRSDrawOption = 1;
    a.StandWindows();
    SaveSettings(a.game, "Jane");
    EXPECT_EQ(a.Get("Jane", "Color"), " 3368601");
    EXPECT_EQ(a.Get("Jane", "OutputFontSize"), " 9.75");
    EXPECT_EQ(a.Get("Jane", "CommandBar"), "4");
    EXPECT_EQ(a.Get("Jane", "Messages"), "10111111111111110");
    EXPECT_EQ(a.Get("Jane", "Reports"), "GD");
    EXPECT_EQ(a.Get("Jane", "Window2Y"), "20");
    EXPECT_EQ(a.Get("Jane", "Window1W"), "400");
    EXPECT_EQ(a.Get("Jane", "ConfigByName"), kNotUsed);

    // The next run: its windows stand elsewhere, the log smaller; each goes back to its place.
    OptionsGame b(a.settings);
    for (int n = 1; n <= kSavedWindows; ++n) b.host.places[FormTable(n)] = OptionsGame::Place(500, 300 + n, 150, 80);
    LoadSettings(b.game, "Jane", true);
    EXPECT_EQ(b.game.options, a.game.options);
    for (int n = 1; n <= kSavedWindows; ++n) {
        const FormPlace& p = b.host.places[FormTable(n)];
        EXPECT_EQ(b.At(FormTable(n)), (std::pair<long, long>{n * 20, n * 10})) << n;
        EXPECT_EQ(p.width / 15, n == 1 ? 400 : 150) << n;
        EXPECT_EQ(p.height / 15, n == 1 ? 200 : 80) << n;
    }
    EXPECT_EQ(b.game.st.SoundOn, 0);
    EXPECT_EQ(b.game.st.KeepTech, kTrue);
    EXPECT_EQ(b.game.st.SRSPicQual, 2);
    EXPECT_EQ(b.game.st.SRSDrawOption, 1);
    EXPECT_EQ(b.game.st.BackgroundPicture, "/pictures/nebula one.png");
    EXPECT_FALSE(b.game.UseQuietDialogs);
    EXPECT_EQ(b.game.MessageSuppressed[1], kTrue);
    EXPECT_EQ(b.game.MessageSuppressed[2], kFalse);
    EXPECT_TRUE(b.host.Saw("bgcolor:" + std::to_string(0x336699)));
    EXPECT_TRUE(b.host.Saw("refresh:CommandBar"));
    EXPECT_TRUE(b.host.Saw("place:frmOutput:20,10:400x200"));
    EXPECT_FALSE(b.host.Saw("notice:<KVMAIN0069>"));
}

// The places a stored configuration gives are the player's, for the windows to keep, whatever his
// name ("Temp" too, which earlier versions gave the options window's copy); a configuration made
// at this very load only puts the windows back where they stand, and the options window's copy
// places none: its Cancel leaves each window where it stands.
TEST(OptionSettings, OnlyAStoredConfigurationsPlacesAreThePlayers) {
    const struct {
        const char* loaded;  // nullptr: the options window's copy
        bool stored, players;
    } cases[] = {{"Jane", true, true},
                 {"Temp", true, true},
                 {"tEMP", true, true},
                 {"Jane", false, false},
                 {nullptr, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.loaded ? c.loaded : "the copy") + (c.stored ? " stored" : " made now"));
        OptionsGame a;
        a.StandWindows();
        MemorySettingsStore copy;
        if (!c.loaded) {
            SaveOptionsCopy(a.game, copy);
            LoadOptionsCopy(a.game, copy);
            EXPECT_TRUE(a.settings.GetAllSettings(kConfigsApp, kOptionsCopy).empty());
        } else {
            if (c.stored) SaveSettings(a.game, c.loaded);
            LoadSettings(a.game, c.loaded, true);
        }
        EXPECT_EQ(a.host.Events("place:").size(), c.loaded ? static_cast<size_t>(kSavedWindows) : 0u);
        EXPECT_EQ(a.host.kept.size(), c.players ? static_cast<size_t>(kSavedWindows) : 0u);
    }
}

// "General" in other letters is "General" too (a player who types "general" with configurations
// by name): it keeps "ConfigByName" and no window places or reports.
TEST(OptionSettings, GeneralKeepsNoWindowsOrReportsAndNamedNoConfigByName) {
    for (const auto& [saved, loaded] : {std::pair{"General", "General"}, std::pair{"general", "GENERAL"}}) {
        SCOPED_TRACE(saved);
        ScratchFolder dir;
        OptionsGame a(dir);
        a.game.options = SomeOptions();
        a.game.options.chkNameConfig = 1;
        a.StandWindows();
        SaveSettings(a.game, saved);
        SaveSettings(a.game, "Jane");
        auto keys = [&](const std::string& config) {
            std::vector<std::string> k;
            for (const auto& [key, value] : a.settings.GetAllSettings(kConfigsApp, config)) k.push_back(key);
            return k;
        };
        EXPECT_EQ(keys("General").size(), 17u);
        EXPECT_EQ(a.Get("General", "ConfigByName"), "True");
        EXPECT_EQ(a.Get("General", "Reports"), kNotUsed);
        EXPECT_EQ(a.Get("General", "Window1X"), kNotUsed);
        EXPECT_EQ(keys("Jane").size(), 16u + 1u + 32u);

        // Loading "General" leaves the windows where they are and ignores stored geometry, even a
        // window off the screen.
        a.settings.SaveSetting(kConfigsApp, "General", "Window3X", "99");
        OptionsGame b(a.settings);
        b.StandWindows();
        b.host.places[Form::frmDamageReport].top = 900 * 15;
        LoadSettings(b.game, loaded, true);
        EXPECT_EQ(b.game.options.chkNameConfig, 1);
        EXPECT_TRUE(b.host.Events("place:").empty());
    }
}

// A configuration made under a new name keeps where each window stands, not the corner: at the
// next load every window stays where it is. A window that stands nowhere yet (the options before
// they first come up) or is not made is left out, so that its own rule places it.
TEST(OptionSettings, ANewConfigurationKeepsWhereTheWindowsStand) {
    ScratchFolder dir;
    OptionsGame a(dir);
    a.StandWindows();
    a.host.places[Form::frmOptions].placed = false;
    a.host.places.erase(Form::frmRetrofit);
    const auto before = a.host.places;
    LoadSettings(a.game, "Ann", true);
    EXPECT_EQ(a.Get("Ann", "Window3X"), "60");
    EXPECT_EQ(a.Get("Ann", "Window3Y"), "30");
    EXPECT_EQ(a.Get("Ann", "Window1W"), "400");
    EXPECT_EQ(a.Get("Ann", "Window1H"), "200");
    for (const char* key : {"Window9X", "Window9Y", "Window15X", "Window15Y"})
        EXPECT_EQ(a.Get("Ann", key), kNotUsed) << key;

    for (const auto& [form, place] : before)
        EXPECT_EQ(a.At(form), (std::pair{place.left / 15, place.top / 15})) << Name(form);

    OptionsGame b(a.settings);
    b.StandWindows();
    b.host.places[Form::frmOptions].placed = false;
    LoadSettings(b.game, "Ann", true);
    for (const auto& [form, place] : before)
        EXPECT_EQ(b.At(form), (std::pair{place.left / 15, place.top / 15})) << Name(form);
    EXPECT_FALSE(b.host.places[Form::frmOptions].placed);
}

// A set that holds 0 for every window was saved while no window had its place: it loads as no
// places at all, and the next save puts the windows' own places in it and takes out the corner
// of a window that still stands nowhere.
TEST(OptionSettings, AllWindowsInTheCornerLoadAsNoPlaces) {
    OptionsGame s;
    s.settings.SaveSetting(kConfigsApp, "Ann", "Sound", "True");
    for (int n = 1; n <= kSavedWindows; ++n)
        for (char edge : {'X', 'Y'})
            s.settings.SaveSetting(kConfigsApp, "Ann", "Window" + std::to_string(n) + edge, "0");
    s.settings.SaveSetting(kConfigsApp, "Ann", "Window1W", "0");
    s.settings.SaveSetting(kConfigsApp, "Ann", "Window1H", "0");
    s.StandWindows();
    s.host.places[Form::frmOptions].placed = false;
    LoadSettings(s.game, "Ann", true);
    EXPECT_TRUE(s.host.Events("place:").empty());
    EXPECT_EQ(s.At(Form::frmDamageReport), (std::pair<long, long>{60, 30}));
    SaveSettings(s.game, "Ann");
    EXPECT_EQ(s.Get("Ann", "Window3X"), "60");
    EXPECT_EQ(s.Get("Ann", "Window1W"), "400");
    EXPECT_EQ(s.Get("Ann", "Window9X"), kNotUsed);

    // One window stored in the corner among others elsewhere is a place of its own.
    s.settings.SaveSetting(kConfigsApp, "Ann", "Window3X", "0");
    s.settings.SaveSetting(kConfigsApp, "Ann", "Window3Y", "0");
    LoadSettings(s.game, "Ann", true);
    EXPECT_EQ(s.At(Form::frmDamageReport), (std::pair<long, long>{0, 0}));
    EXPECT_EQ(s.At(Form::frmZarvoniReport), (std::pair<long, long>{120, 60}));
}

// Every window is kept whole on the desktop's free area (here below a panel of 30 pixels, on a
// screen 1366 × 768), stored or not, by its size with the frame (8 pixels wide, 24 high): moved in
// from the right edge, the bottom, the left edge and the top, in this order, so that a window of a
// fixed size larger than the area keeps its top-left corner, and its title bar, on it.
TEST(OptionSettings, EveryWindowIsKeptWholeOnTheFreeArea) {
    struct Case {
        const char* what;
        std::optional<std::pair<int, int>> stored;  // X, Y
        std::pair<long, long> standing;             // where the window stands before the load
        std::pair<long, long> size;                 // inside
        std::pair<long, long> want;
    };
    const Case cases[] = {
        {"stored below a shorter screen", std::pair{900, 850}, {10, 10}, {200, 300}, {900, 768 - 324}},
        {"stored beyond the right edge", std::pair{1300, 200}, {10, 10}, {200, 300}, {1366 - 208, 200}},
        {"stored left of and above the area", std::pair{-40, 5}, {10, 10}, {200, 300}, {0, 30}},
        {"stored where it fits", std::pair{100, 400}, {10, 10}, {200, 300}, {100, 400}},
        {"not stored, standing below the screen", std::nullopt, {600, 700}, {200, 300}, {600, 768 - 324}},
        {"not stored, standing under the panel", std::nullopt, {600, 0}, {200, 300}, {600, 30}},
        {"taller than the area: its top stays on it", std::pair{10, 100}, {10, 10}, {200, 800}, {10, 30}},
        {"wider and taller, stored low right", std::pair{900, 500}, {10, 10}, {1400, 800}, {0, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OptionsGame s;
        s.host.freeArea = {0, 30 * 15, 1366 * 15, 768 * 15};
        s.settings.SaveSetting(kConfigsApp, "Ann", "Sound", "True");
        if (c.stored) {
            s.settings.SaveSetting(kConfigsApp, "Ann", "Window6X", std::to_string(c.stored->first));
            s.settings.SaveSetting(kConfigsApp, "Ann", "Window6Y", std::to_string(c.stored->second));
        }
        s.host.places[Form::frmZarvoniReport] =
            OptionsGame::Place(c.standing.first, c.standing.second, c.size.first, c.size.second);
        LoadSettings(s.game, "Ann", true);
        EXPECT_EQ(s.At(Form::frmZarvoniReport), c.want);
        EXPECT_EQ(s.host.places[Form::frmZarvoniReport].height, c.size.second * 15);  // a fixed size stays
    }
}

// The message log, which the player can resize, is cut to the free area where its stored size (or
// its own) is larger, its frame included, down to the least it takes; a size that fits is kept, and
// pulls the log up from the bottom by its new height.
TEST(OptionSettings, ALogLargerThanTheFreeAreaIsCutToIt) {
    struct Case {
        const char* what;
        std::map<std::string, std::string> stored;
        std::pair<long, long> least;  // the least inside the log takes
        std::pair<long, long> wantAt, wantSize;
    };
    const Case cases[] = {
        {"kept 700 × 900 on a taller screen",
         {{"Window1X", "0"}, {"Window1Y", "0"}, {"Window1W", "700"}, {"Window1H", "900"}},
         {100, 60},
         {0, 30},
         {700, 768 - 30 - 24}},
        {"kept wider and taller than the screen, low on the right",
         {{"Window1X", "900"}, {"Window1Y", "500"}, {"Window1W", "1500"}, {"Window1H", "1000"}},
         {100, 60},
         {0, 30},
         {1366 - 8, 768 - 30 - 24}},
        {"its least height taller than the area: the top stays on it",
         {{"Window1X", "0"}, {"Window1Y", "300"}, {"Window1H", "900"}},
         {100, 800},
         {0, 30},
         {400, 800}},
        {"no size kept, its own too tall", {{"Window1X", "10"}}, {100, 60}, {10, 30}, {400, 768 - 30 - 24}},
        {"kept 600 high at the bottom: pulled up by its new size",
         {{"Window1Y", "700"}, {"Window1H", "600"}},
         {100, 60},
         {0, 768 - 624},
         {400, 600}},
        {"kept smaller than it goes, at the right and bottom edges: it comes up at its least, whole",
         {{"Window1X", "1306"}, {"Window1Y", "718"}, {"Window1W", "60"}, {"Window1H", "40"}},
         {164, 67},
         {1366 - 164 - 8, 768 - 67 - 24},
         {164, 67}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OptionsGame s;
        s.host.freeArea = {0, 30 * 15, 1366 * 15, 768 * 15};
        s.settings.SaveSetting(kConfigsApp, "Ann", "Sound", "True");
        for (const auto& [key, value] : c.stored) s.settings.SaveSetting(kConfigsApp, "Ann", key, value);
        FormPlace log = OptionsGame::Place(0, 0, 400, c.stored.count("Window1H") ? 200 : 900);
        log.sizable = true;
        log.minWidth = c.least.first * 15, log.minHeight = c.least.second * 15;
        s.host.places[Form::frmOutput] = log;
        LoadSettings(s.game, "Ann", true);
        const FormPlace& p = s.host.places[Form::frmOutput];
        EXPECT_EQ(s.At(Form::frmOutput), c.wantAt);
        EXPECT_EQ((std::pair{p.width / 15, p.height / 15}), c.wantSize);
        // What the next save keeps is where the log now stands.
        SaveSettings(s.game, "Ann");
        EXPECT_EQ(s.Get("Ann", "Window1Y"), std::to_string(c.wantAt.second));
        EXPECT_EQ(s.Get("Ann", "Window1H"), std::to_string(c.wantSize.second));
    }
}

TEST(OptionSettings, CommandBarValues) {
    const std::pair<const char*, int> cases[] = {
        {"5", 6}, {"7", 12}, {"11", 12}, {"20", 12}, {"Long", 12}, {"Tall", 3}, {"", 3},        {"1", 1},
        {"4", 4}, {"6", 6},  {"2.5", 2}, {"3.5", 4}, {"0", 12},    {"-4", 12},  {"Window", 12}, {"Not Used", 12},
    };
    for (const auto& [text, columns] : cases) EXPECT_EQ(CommandBarValue(text), columns) << '"' << text << '"';

    OptionsGame s;
    for (const auto& [text, tall, lng, custom] :
         {std::tuple{"Tall", true, false, false}, std::tuple{"Long", false, true, false},
          std::tuple{"5", false, false, true}}) {
        s.settings.SaveSetting(kConfigsApp, "General", "Sound", "True");
        s.settings.SaveSetting(kConfigsApp, "General", "CommandBar", text);
        LoadSettings(s.game, "General", false);
        EXPECT_EQ(s.game.options.optTall, tall) << text;
        EXPECT_EQ(s.game.options.optLong, lng) << text;
        EXPECT_EQ(s.game.options.optCustom, custom) << text;
    }
    EXPECT_EQ(s.game.options.txtCustom, "6");
}

TEST(OptionSettings, AbsentAndOddValuesKeepTheirControls) {
    ScratchFolder dir;
    OptionsGame s(dir);
    s.settings.SaveSetting(kConfigsApp, "Jane", "Sound", "True");
    s.settings.SaveSetting(kConfigsApp, "Jane", "OutputFontBold", "yes");  // not a Boolean text
    s.settings.SaveSetting(kConfigsApp, "Jane", "Messages", "1011");
    s.settings.SaveSetting(kConfigsApp, "Jane", "SRSOptions", "3");
    s.game.options.chkBold = 1;
    s.game.options.chkItalics = 1;
    s.game.options.lblBackColor = 0xFFFFFF;
    s.game.options.lblForeColor = 0x102030;
    s.game.options.lblColor = 0x405060;
    s.game.MessageSuppressed[20] = kTrue;
    LoadSettings(s.game, "Jane", true);
    const OptionSettings& o = s.game.options;
    EXPECT_EQ(o.chkBold, 1);
    EXPECT_EQ(o.chkItalics, 1);
    // Absent colours keep theirs (read as 0, the log was black on black).
    EXPECT_EQ(o.lblBackColor, 0xFFFFFF);
    EXPECT_EQ(o.lblForeColor, 0x102030);
    EXPECT_EQ(o.lblColor, 0x405060);
    EXPECT_FALSE(o.optColor || o.optPicture || o.optNone);
    EXPECT_EQ(o.chkGeneral + o.chkZarvoni + o.chkDamage + o.chkStarbase, 0);
    // "1011": slot 1 off, and every slot beyond the text's end.
    for (int k = 0; k <= 16; ++k)
        EXPECT_EQ(s.game.MessageSuppressed[static_cast<size_t>(k)], (k == 1 || k >= 4) ? kTrue : kFalse) << k;
    EXPECT_EQ(s.game.MessageSuppressed[20], kTrue);  // beyond the options' slots: untouched
    EXPECT_EQ(o.chkLarge, 1);
    EXPECT_EQ(o.chkCoord, 1);
    EXPECT_EQ(s.game.st.BackgroundPicture, "");
}

// A picture quality that no option button stands for, or scan options beyond the two check
// boxes, are skipped: the scan keeps its icon set and options (quality 77 had left it without
// any picture).
TEST(OptionSettings, ARefusedScanValueIsSkipped) {
    struct Case {
        const char* quality;
        const char* options;
        Integer wantQuality, wantOptions;
    };
    const Case cases[] = {
        {"77", "9", 2, 1}, {"-1", "-1", 2, 1}, {"4", "4", 2, 1}, {"3", "2", 3, 2}, {"0", "0", 0, 0}, {"x", "3", 0, 3},
    };
    for (const Case& c : cases) {
        OptionsGame s;
        s.settings.SaveSetting(kConfigsApp, "Jane", "Sound", "True");
        s.settings.SaveSetting(kConfigsApp, "Jane", "SRSPicQual", c.quality);
        s.settings.SaveSetting(kConfigsApp, "Jane", "SRSOptions", c.options);
        s.game.st.SRSPicQual = 2;
        s.game.options.optSRSPic = 2;
        s.game.st.SRSDrawOption = 1;
        s.game.options.chkLarge = 1;
        LoadSettings(s.game, "Jane", true);
        EXPECT_EQ(s.game.st.SRSPicQual, c.wantQuality) << c.quality;
        EXPECT_EQ(s.game.options.optSRSPic, c.wantQuality) << c.quality;
        EXPECT_EQ(s.game.st.SRSDrawOption, c.wantOptions) << c.options;
        EXPECT_EQ(s.game.options.chkLarge, c.wantOptions & 1) << c.options;
        EXPECT_EQ(s.game.options.chkCoord, (c.wantOptions & 2) ? 1 : 0) << c.options;
    }
}

TEST(OptionSettings, APictureThatCannotBeReadIsReportedAndBackgroundFollowsTheFlag) {
    ScratchFolder dir;
    OptionsGame s(dir);
    s.host.pictureReadable = false;
    s.settings.SaveSetting(kConfigsApp, "General", "Sound", "True");
    s.settings.SaveSetting(kConfigsApp, "General", "BackGround", "Picture");
    s.settings.SaveSetting(kConfigsApp, "General", "Picture", "/nowhere/pic.bmp");
    LoadSettings(s.game, "General", false);
    EXPECT_TRUE(s.host.Saw("bgpicture:/nowhere/pic.bmp"));
    ASSERT_EQ(s.host.notices.size(), 1u);
    EXPECT_EQ(s.host.notices[0], "<KVMAIN0069>/nowhere/pic.bmp<KVMAIN0070>");
    EXPECT_EQ(s.game.options.lblPictureFile, "pic.bmp");

    s.settings.SaveSetting(kConfigsApp, "General", "BackGround", "None");
    LoadSettings(s.game, "General", false);
    EXPECT_FALSE(s.host.Saw("hidebg"));
    LoadSettings(s.game, "General", true);
    EXPECT_TRUE(s.host.Saw("hidebg"));
}

// A saved colour or picture with the background window hidden, as every start leaves it: the
// load shows it behind the game windows, or has the show wait while a modal window is open.
TEST(OptionSettings, ASavedBackgroundIsShownOrItsShowWaitsOnlyWhenTheLoadAppliesIt) {
    struct Case {
        const char* background;
        bool apply, modal;
        const char* wantEvent;  // "" = no show
        BackgroundTag wantTag;
    };
    const Case cases[] = {
        {"Color", true, false, "show:frmBackground", BackgroundTag::None},
        {"Picture", true, false, "show:frmBackground", BackgroundTag::None},
        {"Color", true, true, "refused:frmBackground", BackgroundTag::Show},
        {"Color", false, false, "", BackgroundTag::None},
        {"None", true, false, "", BackgroundTag::None},
    };
    for (const Case& c : cases) {
        ScratchFolder dir;
        OptionsGame s(dir);
        s.settings.SaveSetting(kConfigsApp, "General", "Sound", "True");
        s.settings.SaveSetting(kConfigsApp, "General", "BackGround", c.background);
        s.settings.SaveSetting(kConfigsApp, "General", "Picture", "/pictures/nebula.png");
        s.host.modalOpen = c.modal;
        LoadSettings(s.game, "General", c.apply);
        SCOPED_TRACE(std::string(c.background) + (c.apply ? " applied" : "") + (c.modal ? " under a modal" : ""));
        if (*c.wantEvent) {
            EXPECT_TRUE(s.host.Saw(c.wantEvent));
        } else {
            EXPECT_FALSE(s.host.Saw("show:frmBackground") || s.host.Saw("refused:frmBackground"));
        }
        EXPECT_EQ(s.game.background.Tag, c.wantTag);
    }
}

TEST(OptionSettings, ANewConfigurationIsImportedAndStoredOnce) {
    ScratchFolder dir;
    std::filesystem::create_directories(dir.Config());
    WriteAll(dir.Config() + "kestrava.ini",
             "[Jane]\r\nSound=False\r\nBackGround=Color\r\nColor=255\r\nCommandBar=5\r\nMessages=0\r\n"
             "Reports=SD\r\nWindow3X=200\r\nWindow3Y=100\r\nWindow1X=5000\r\nWindow1W=300\r\nWindow1H=200\r\n"
             "ThemeSounds=True\r\n[General]\r\nSound=True\r\nWindow3X=200\r\nConfigByName=True\r\nReports=G\r\n");
    OptionsGame s(dir);
    s.game.options.chkNotes = 1;
    s.game.options.lblBackColor = 0xFFFFFF;
    s.game.options.lblForeColor = 0;
    s.StandWindows();
    LoadSettings(s.game, "Jane", true);
    const OptionSettings& o = s.game.options;
    // The file has no colours of the log: it keeps its own, not black on black.
    EXPECT_EQ(o.lblBackColor, 0xFFFFFF);
    EXPECT_EQ(s.Get("Jane", "OutputBackColor"), " 16777215");
    EXPECT_EQ(o.chkSound, 0);
    EXPECT_EQ(s.game.st.SoundOn, 0);
    EXPECT_TRUE(o.optColor);
    EXPECT_EQ(o.lblColor, 255);
    EXPECT_EQ(o.CommandBarColumns, 6);
    EXPECT_EQ(s.At(Form::frmDamageReport), (std::pair<long, long>{200, 100}));
    // A window the file keeps no place of stays where it stands (window 15, which the file never
    // keeps, too); window 1 is pulled back whole, its frame too, onto a 1024-pixel screen, and
    // keeps its own top, which the file lacks.
    EXPECT_EQ(s.At(Form::frmOptions), (std::pair<long, long>{180, 90}));
    EXPECT_EQ(s.At(Form::frmOutput), (std::pair<long, long>{1024 - 300 - 8, 10}));
    EXPECT_EQ(s.host.places[Form::frmOutput].width, 300 * 15);
    EXPECT_EQ(s.host.places[Form::frmOutput].height, 200 * 15);
    EXPECT_EQ(s.At(Form::frmRetrofit), (std::pair<long, long>{300, 150}));
    EXPECT_EQ(o.chkStarbase + o.chkDamage, 2);
    EXPECT_EQ(o.chkGeneral + o.chkZarvoni, 0);
    for (int k = 0; k <= 16; ++k) EXPECT_EQ(s.game.MessageSuppressed[static_cast<size_t>(k)], kTrue);
    EXPECT_EQ(o.chkNotes, 1);  // the file has no "SaveNotes": the option stands
    EXPECT_FALSE(s.game.UseQuietDialogs);
    // The store now holds the full key set.
    EXPECT_EQ(s.settings.GetAllSettings(kConfigsApp, "Jane").size(), 49u);
    EXPECT_EQ(s.Get("Jane", "Window3X"), "200");
    EXPECT_EQ(s.Get("Jane", "Window15X"), "300");

    // Imported once: a changed file is not read again for the name.
    WriteAll(dir.Config() + "kestrava.ini", "[Jane]\r\nSound=True\r\nColor=7\r\n");
    LoadSettings(s.game, "Jane", true);
    EXPECT_EQ(s.game.options.chkSound, 0);
    EXPECT_EQ(s.game.options.lblColor, 255);

    // "General" never reads window positions or "Reports".
    OptionsGame g(dir);
    g.StandWindows();
    WriteAll(dir.Config() + "kestrava.ini",
             "[General]\r\nSound=True\r\nWindow3X=200\r\nConfigByName=True\r\nReports=G\r\n");
    g.game.options.chkGeneral = 0;
    LoadSettings(g.game, "General", true);
    EXPECT_TRUE(g.host.Events("place:").empty());
    EXPECT_EQ(g.game.options.chkNameConfig, 1);
    EXPECT_EQ(g.game.options.chkGeneral, 0);
}

// A section of the legacy file places a window by the edges it keeps, and sizes the log by what
// it keeps of its size; an edge it lacks leaves the window where it stands. A section without any
// window key leaves every window where it is and the log its size, and the configuration made of it
// keeps those places, not the corner of the screen.
TEST(OptionSettings, TheLegacyFileMovesOnlyTheEdgesItKeeps) {
    struct Case {
        const char* keys;  // the section's window keys
        Form form;
        std::pair<long, long> wantAt, wantSize;
    };
    // Window n stands at (20n, 10n), 200 × 100 inside, the log 400 × 200.
    const Case cases[] = {
        {"", Form::frmDamageReport, {60, 30}, {200, 100}},
        {"", Form::frmOutput, {20, 10}, {400, 200}},
        {"Window3X=200\r\nWindow3Y=100\r\n", Form::frmDamageReport, {200, 100}, {200, 100}},
        {"Window3X=200\r\n", Form::frmDamageReport, {200, 30}, {200, 100}},
        {"Window3Y=100\r\n", Form::frmDamageReport, {60, 100}, {200, 100}},
        {"Window3X=0\r\nWindow3Y=0\r\n", Form::frmDamageReport, {0, 0}, {200, 100}},
        {"Window1W=300\r\n", Form::frmOutput, {20, 10}, {300, 200}},
        {"Window1H=300\r\n", Form::frmOutput, {20, 10}, {400, 300}},
        {"Window1X=50\r\nWindow1W=300\r\nWindow1H=150\r\n", Form::frmOutput, {50, 10}, {300, 150}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Name(c.form)) + " from \"" + c.keys + "\"");
        ScratchFolder dir;
        std::filesystem::create_directories(dir.Config());
        WriteAll(dir.Config() + "KESTRAVA.INI", std::string("[Ann]\r\nSound=True\r\nReports=GZDS\r\n") + c.keys);
        OptionsGame s(dir);
        s.StandWindows();
        const auto before = s.host.places;
        LoadSettings(s.game, "Ann", true);
        const FormPlace& p = s.host.places[c.form];
        EXPECT_EQ(s.At(c.form), c.wantAt);
        EXPECT_EQ((std::pair{p.width / 15, p.height / 15}), c.wantSize);
        for (const auto& [form, place] : before) {
            if (form == c.form) continue;
            EXPECT_EQ(s.At(form), (std::pair{place.left / 15, place.top / 15})) << Name(form);
        }
        // The configuration keeps where the windows stand.
        const int n = c.form == Form::frmOutput ? 1 : 3;
        EXPECT_EQ(s.Get("Ann", "Window" + std::to_string(n) + "X"), std::to_string(c.wantAt.first));
        EXPECT_EQ(s.Get("Ann", "Window" + std::to_string(n) + "Y"), std::to_string(c.wantAt.second));
        EXPECT_EQ(s.Get("Ann", "Window9X"), "180");
        EXPECT_EQ(s.Get("Ann", "Window1H"), std::to_string(n == 1 ? c.wantSize.second : 200));
        // Windows 1..14, which the file keeps places for, are in their normal state before any is
        // placed.
        std::vector<std::string> normal;
        for (int w = 1; w <= 14; ++w) normal.push_back(std::string("normal:") + Name(FormTable(w)));
        EXPECT_EQ(s.host.Events("normal:"), normal);
        const auto& ev = s.host.events;
        const auto firstPlace =
            std::find_if(ev.begin(), ev.end(), [](const std::string& e) { return e.rfind("place:", 0) == 0; });
        EXPECT_EQ(std::find(firstPlace, ev.end(), normal.back()), ev.end());
    }
}

TEST(OptionSettings, WithoutALegacyFileANewNameCopiesTheCurrentOptions) {
    ScratchFolder dir;
    OptionsGame s(dir);
    s.game.options = SomeOptions();
    s.game.st.SRSDrawOption = 1;  // the large-pictures box is kept through the global
    const OptionSettings before = s.game.options;
    LoadSettings(s.game, "Newcomer", true);
    EXPECT_EQ(s.game.options, before);
    EXPECT_EQ(s.Get("Newcomer", "Sound"), "False");
    EXPECT_TRUE(s.host.notices.empty());
}

TEST(NamedConfigurations, ListsStoredNamesThenLegacyOnesAndAddsNewNames) {
    ScratchFolder dir;
    std::filesystem::create_directories(dir.Config());
    WriteAll(dir.Config() + "KESTRAVA.INI", "[Names]\r\nNumber=3\r\nName1=ALICE\r\nName2=Bob\r\nName3=Zed\r\n");
    OptionsGame s(dir);
    s.settings.SaveSetting(kAppName, "Names", "Number", "3");
    s.settings.SaveSetting(kAppName, "Names", "Name1", "Alice");
    s.settings.SaveSetting(kAppName, "Names", "Name3", "Carol");
    LoadConfigNames(s.game);
    const std::vector<std::string> shown = {"Alice", "Carol", "Bob", "Zed"};
    EXPECT_EQ(s.game.configNames.menuNames, shown);
    EXPECT_EQ(s.game.configNames.difficultyNames, shown);

    for (const char* name : {"", "General", "Alice", "Carol"}) SaveConfigNames(s.game, name);
    EXPECT_EQ(s.settings.GetSetting(kAppName, "Names", "Number"), "3");
    SaveConfigNames(s.game, "Bob");  // a legacy name joins the stored list when played
    SaveConfigNames(s.game, "Bob");
    SaveConfigNames(s.game, "Dee");
    EXPECT_EQ(s.settings.GetSetting(kAppName, "Names", "Number"), "5");
    EXPECT_EQ(s.settings.GetSetting(kAppName, "Names", "Name4"), "Bob");
    EXPECT_EQ(s.settings.GetSetting(kAppName, "Names", "Name5"), "Dee");
    EXPECT_EQ(s.game.configNames.menuNames, (std::vector<std::string>{"Alice", "Carol", "Bob", "Zed", "Dee"}));

    // Without a stored list nothing is listed and the legacy names are not merged.
    OptionsGame empty(dir);
    LoadConfigNames(empty.game);
    EXPECT_TRUE(empty.game.configNames.menuNames.empty());
}

// A name is one configuration whatever the case of its letters: listed once, spelled as the
// player last typed it to start a game, with one set of settings. A list in which an earlier
// version stored a name twice in other letters shows it once, at its first place, spelled as
// stored last, and keeps loading.
TEST(NamedConfigurations, ANameIsOneConfigurationWhateverTheCaseAndShowsAsLastTyped) {
    ScratchFolder dir;
    std::filesystem::create_directories(dir.Config());
    WriteAll(dir.Config() + "KESTRAVA.INI", "[Names]\r\nNumber=2\r\nName1=BEA\r\nName2=zed\r\n");
    OptionsGame s(dir);
    s.settings.SaveSetting(kAppName, "Names", "Number", "3");
    s.settings.SaveSetting(kAppName, "Names", "Name1", "Ann");
    s.settings.SaveSetting(kAppName, "Names", "Name2", "Bea");
    s.settings.SaveSetting(kAppName, "Names", "Name3", "aNN");
    LoadConfigNames(s.game);
    EXPECT_EQ(s.game.configNames.menuNames, (std::vector<std::string>{"aNN", "Bea", "zed"}));
    EXPECT_EQ(s.game.configNames.difficultyNames, s.game.configNames.menuNames);

    auto stored = [&] {
        std::vector<std::string> names;
        for (int i = 1; i <= 4; ++i)
            names.push_back(s.settings.GetSetting(kAppName, "Names", "Name" + std::to_string(i)));
        return names;
    };
    const struct {
        const char* typed;
        std::vector<std::string> listed, stored;
    } games[] = {
        {"ANN", {"ANN", "Bea", "zed"}, {"ANN", "Bea", "ANN", ""}},  // every stored spelling takes it
        {"ANN", {"ANN", "Bea", "zed"}, {"ANN", "Bea", "ANN", ""}},
        {"bea", {"ANN", "bea", "zed"}, {"ANN", "bea", "ANN", ""}},
        {"Zed", {"ANN", "bea", "Zed"}, {"ANN", "bea", "ANN", "Zed"}},  // a legacy name is stored
        {"ann", {"ann", "bea", "Zed"}, {"ann", "bea", "ann", "Zed"}},
        {"gENERAL", {"ann", "bea", "Zed"}, {"ann", "bea", "ann", "Zed"}},  // never listed
    };
    for (const auto& game : games) {
        SCOPED_TRACE(game.typed);
        SaveConfigNames(s.game, game.typed);
        EXPECT_EQ(s.game.configNames.menuNames, game.listed);
        EXPECT_EQ(s.game.configNames.difficultyNames, game.listed);
        EXPECT_EQ(stored(), game.stored);
    }
    EXPECT_EQ(s.settings.GetSetting(kAppName, "Names", "Number"), "4");
    OptionsGame again(&s.settings, dir.Folders());
    LoadConfigNames(again.game);
    EXPECT_EQ(again.game.configNames.menuNames, (std::vector<std::string>{"ann", "bea", "Zed"}));

    // One set of settings: the count of games started under the name, whatever its letters.
    s.game.st.ConfigName = "Ann";
    SaveGoodPlayer(s.game, 4);
    s.game.st.ConfigName = "aNN";
    EXPECT_EQ(GetGoodPlayer(s.game), 4.0);
}

// A name typed in any script is one name whatever its letters, as the settings store folds its
// sections: two games under "Дима" and "дима" list the name once, spelled as last typed.
TEST(NamedConfigurations, ANameInAnyScriptIsOneWhateverItsLetters) {
    struct Case {
        const char* first;
        const char* second;
        bool same;
    };
    const Case cases[] = {
        {"Дима", "дима", true},         {"ДИМА", "Дима", true},        {"Дима", "Дина", false},
        {"Ёлка", "ёЛКА", true},         {"Ёлка", "Елка", false},       {"Ωμέγα", "ΩΜΈΓΑ", true},
        {"Ωμέγα", "ΩΜΕΓΑ", false},      {"Σίσυφος", "ΣΊΣΥΦΟΣ", false},  // final ς stays ς, as in the store
        {"Արամ", "ԱՐԱՄ", true},         {"Łukasz", "ŁUKASZ", true},    {"Łukasz", "Lukasz", false},
        {"İpek", "i\xCC\x87pek", true}, {"İpek", "ipek", false},       {"Irmak", "ırmak", false},
        {"Straße", "STRASSE", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " / " + c.second);
        EXPECT_EQ(SameConfigName(c.first, c.second), c.same);
        EXPECT_EQ(SameConfigName(c.second, c.first), c.same);
        OptionsGame s;
        SaveConfigNames(s.game, c.first);
        SaveConfigNames(s.game, c.second);
        const std::vector<std::string> listed =
            c.same ? std::vector<std::string>{c.second} : std::vector<std::string>{c.first, c.second};
        EXPECT_EQ(s.game.configNames.menuNames, listed);
        EXPECT_EQ(s.settings.GetSetting(kAppName, "Names", "Number"), std::to_string(listed.size()));
    }
    EXPECT_TRUE(IsGeneralConfig("gENERAL"));
    EXPECT_FALSE(IsGeneralConfig("Generál"));
}

// Two copies of the game on one account share the settings, and each read the list of names at
// its start: a name is added (or respelled) in the list as the store holds it when the game
// starts, so that neither copy's name is lost, and each copy's boxes show the names it added.
TEST(NamedConfigurations, TwoCopiesOfTheGameAddTheirNamesToOneList) {
    const struct {
        const char* first;
        const char* second;
        std::vector<std::string> stored, firstShows, secondShows;
    } cases[] = {
        {"Ann", "Bob", {"Zed", "Ann", "Bob"}, {"Zed", "Ann"}, {"Zed", "Bob"}},
        {"Ann", "aNN", {"Zed", "aNN"}, {"Zed", "Ann"}, {"Zed", "aNN"}},  // one name, as last typed
        {"zED", "Bob", {"zED", "Bob"}, {"zED"}, {"Zed", "Bob"}},         // a respelling is kept
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " then " + c.second);
        MemorySettingsStore shared;
        shared.SaveSetting(kAppName, "Names", "Number", "1");
        shared.SaveSetting(kAppName, "Names", "Name1", "Zed");
        OptionsGame one(shared), two(shared);
        LoadConfigNames(one.game);
        LoadConfigNames(two.game);
        SaveConfigNames(one.game, c.first);
        SaveConfigNames(two.game, c.second);

        std::vector<std::string> stored;
        const int n = std::stoi(shared.GetSetting(kAppName, "Names", "Number", "0"));
        for (int i = 1; i <= n; ++i) stored.push_back(shared.GetSetting(kAppName, "Names", "Name" + std::to_string(i)));
        EXPECT_EQ(stored, c.stored);
        EXPECT_EQ(one.game.configNames.menuNames, c.firstShows);
        EXPECT_EQ(one.game.configNames.difficultyNames, c.firstShows);
        EXPECT_EQ(two.game.configNames.menuNames, c.secondShows);
        EXPECT_EQ(two.game.configNames.difficultyNames, c.secondShows);
        OptionsGame later(shared);
        LoadConfigNames(later.game);
        EXPECT_EQ(later.game.configNames.menuNames, c.stored);
    }
}

TEST(NamedConfigurations, GoodPlayerCountsGamesPerConfiguration) {
    OptionsGame s;
    s.game.st.ConfigName = "Jane";
    EXPECT_EQ(GetGoodPlayer(s.game), 0.0);
    SaveGoodPlayer(s.game, static_cast<Integer>(GetGoodPlayer(s.game) + 1));
    EXPECT_EQ(s.settings.GetSetting(kConfigsApp, "Jane", "GoodPlayer"), "1");
    EXPECT_EQ(GetGoodPlayer(s.game), 1.0);
    s.game.st.ConfigName = "Other";
    EXPECT_EQ(GetGoodPlayer(s.game), 0.0);
}

TEST(NamedConfigurations, FileNamesOfConfigurationsAreSafe) {
    EXPECT_EQ(ConfigFileName("Main"), "Main");
    EXPECT_EQ(ConfigFileName("../../etc/x"), "_.._etc_x");
    EXPECT_EQ(ConfigFileName(".hidden"), "hidden");
    EXPECT_EQ(ConfigFileName("a\\b"), "a_b");
    EXPECT_EQ(ConfigFileName("..."), "Config");
    EXPECT_EQ(ConfigFileName("*Star"), "Star");  // a saved game's name drops a leading star
}

TEST(StarSystemNotes, SaveAndLoadPerConfiguration) {
    OptionsGame s;
    GameState& st = s.game.st;
    st.Galaxy[2][3] = 102;
    st.Galaxy[7][1] = 1;
    st.StarSystem(2, 3, 1).SetName("  Vega");
    st.StarSystem(2, 3, 1).Notes = "  dilithium here  ";
    st.StarSystem(2, 3, 2).SetName("Rigel");
    st.StarSystem(2, 3, 2).DescriptorName = "RIGEL.ssd";
    st.StarSystem(2, 3, 2).Notes = "hostile natives";
    // A third system sharing the key of the first, with an empty note: the note just written stays.
    st.StarSystem(7, 1, 1).SetName("Vega");
    SaveNotes(s.game, "Jane");
    const std::string app = std::string(kConfigsApp) + "\\Jane";
    EXPECT_EQ(s.settings.GetSetting(app, "Notes", "Vega"), "dilithium here");
    EXPECT_EQ(s.settings.GetSetting(app, "Notes", "RIGEL.ssd"), "hostile natives");
    EXPECT_EQ(s.settings.GetAllSettings(app, "Notes").size(), 2u);

    // A cleared note removes its key; loading gives every visited system its stored note.
    st.StarSystem(2, 3, 2).Notes = "";
    SaveNotes(s.game, "Jane");
    EXPECT_EQ(s.settings.GetSetting(app, "Notes", "RIGEL.ssd", kNotUsed), kNotUsed);
    st.StarSystem(2, 3, 2).Notes = "stale";
    st.StarSystem(7, 1, 1).Notes = "stale";
    LoadNotes(s.game, "Jane");
    EXPECT_EQ(st.StarSystem(2, 3, 1).Notes, "dilithium here");
    EXPECT_EQ(st.StarSystem(2, 3, 2).Notes, "");
    EXPECT_EQ(st.StarSystem(7, 1, 1).Notes, "dilithium here");
    LoadNotes(s.game, "Someone else");
    EXPECT_EQ(st.StarSystem(2, 3, 1).Notes, "");

    // A galaxy without star systems writes nothing.
    OptionsGame none;
    none.game.st.StarSystem(1, 1, 1).Notes = "not in the galaxy";
    none.game.st.StarSystem(1, 1, 1).SetName("Ghost");
    SaveNotes(none.game, "Jane");
    EXPECT_TRUE(none.settings.GetAllSettings(app, "Notes").empty());
}

}  // namespace
}  // namespace kv
