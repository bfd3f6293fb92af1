#include "screens/main/OptionsDialog.h"

#include <gtest/gtest.h>

#include "state/Configs.h"
#include "state/LibraryOptions.h"
#include "state/Notes.h"
#include "state/Options.h"
#include "state/ScreenData.h"
#include "state/WindowTable.h"
#include "support/TestGame.h"

namespace kv::test {
namespace {

struct OptionsDialogTest : ::testing::Test {
    ConstantRandom rng{0.5f};
    TestGame tg{rng};
    Game& g = tg.game;
    OptionSettings& o = tg.game.options;
    OptionsDialogData& d = tg.game.screens.options;
};

// What the store keeps of a configuration: its keys, its library options and its notes.
using StoredConfig = std::vector<std::vector<std::pair<std::string, std::string>>>;
StoredConfig StoredOf(const SettingsStore& store, const std::string& name) {
    const std::string app = std::string(kConfigsApp) + "\\" + name;
    return {store.GetAllSettings(kConfigsApp, name), store.GetAllSettings(app, "Lib"),
            store.GetAllSettings(app, "Notes")};
}

// Windows 1..15 stand where the desktop shows them, window n at (20n + shift, 10n + shift) pixels.
void StandWindows(RecordingHost& host, long shift) {
    for (int n = 1; n <= kSavedWindows; ++n) {
        FormPlace p;
        p.left = (n * 20 + shift) * 15, p.top = (n * 10 + shift) * 15, p.width = 200 * 15, p.height = 100 * 15;
        p.outerWidth = p.width + 8 * 15, p.outerHeight = p.height + 24 * 15;
        p.placed = true;
        host.places[FormTable(n)] = p;
    }
}

// A galaxy with two star systems, Vega and Rigel, in quadrant 2-2.
void TwoStarSystems(GameState& st) {
    st.Galaxy[2][2] = 2;
    st.StarSystem(2, 2, 1).SetName("Vega");
    st.StarSystem(2, 2, 2).SetName("Rigel");
}

TEST(OptionsArithmetic, CustomWidthBecomesTheNextDivisorOfTwelve) {
    const struct {
        const char* text;
        int width;
    } cases[] = {{"5", 6}, {"7", 12},  {"11", 12}, {"3", 3},   {"4", 4},  {"0", 1},
                 {"", 1},  {"abc", 1}, {"-4", 1},  {"13", 12}, {"2.6", 3}};
    for (const auto& c : cases) EXPECT_EQ(CustomWidth(c.text), c.width) << c.text;
}

TEST(OptionsArithmetic, SpinnersStepThroughTheirSequences) {
    std::vector<int> down, up;
    std::string w = "12";
    for (int i = 0; i < 6; ++i) down.push_back(CustomWidthStep(w, -1)), w = std::to_string(down.back());
    w = "1";
    for (int i = 0; i < 6; ++i) up.push_back(CustomWidthStep(w, +1)), w = std::to_string(up.back());
    EXPECT_EQ(down, (std::vector<int>{6, 4, 3, 2, 1, 1}));
    EXPECT_EQ(up, (std::vector<int>{2, 3, 4, 6, 12, 12}));

    std::vector<int> sizes;
    double size = 8;
    for (int i = 0; i < 12; ++i) sizes.push_back(FontSizeStep(size, +1)), size = sizes.back();
    // Up from 10 the two steps meet at 12 (11 is reached only on the way down).
    EXPECT_EQ(sizes, (std::vector<int>{9, 10, 12, 14, 16, 18, 20, 22, 24, 24, 24, 24}));
    sizes.clear();
    for (int i = 0; i < 12; ++i) sizes.push_back(FontSizeStep(size, -1)), size = sizes.back();
    EXPECT_EQ(sizes, (std::vector<int>{22, 20, 18, 16, 14, 12, 11, 10, 9, 8, 8, 8}));
    EXPECT_EQ(FontSizeStep(11, +1), 13);
    EXPECT_EQ(FontSizeStep(9.75, +1), 10);  // the whole part counts
}

TEST_F(OptionsDialogTest, ApplyCarriesTheControlsIntoTheGame) {
    o.optLong = false, o.optCustom = true, o.txtCustom = "7";
    o.chkMessage[3] = 0;
    o.chkSuppress = 1;
    o.chkSound = 0;
    o.optSRSPic = 2;
    o.chkLarge = 1, o.chkCoord = 1;
    o.chkGeneral = 0;
    // The general report and the starbase report are up; the starbase report stays as it is.
    tg.host.visible = {Form::frmGeneralReport, Form::frmBaseReport};
    ApplySettings(g);
    EXPECT_TRUE(o.optLong);  // 7 became 12: one row
    EXPECT_EQ(o.CommandBarColumns, 12);
    EXPECT_EQ(o.txtCustom, "12");
    EXPECT_EQ(g.MessageSuppressed[3], kTrue);
    EXPECT_EQ(g.MessageSuppressed[4], kFalse);
    EXPECT_FALSE(g.UseQuietDialogs);
    EXPECT_EQ(tg.st.SoundOn, 0);
    EXPECT_EQ(tg.st.SRSPicQual, 2);
    EXPECT_EQ(tg.st.SRSDrawOption, 3);
    EXPECT_TRUE(tg.host.Saw("hide:frmGeneralReport"));
    EXPECT_TRUE(tg.host.Saw("show:frmDamageReport"));
    EXPECT_FALSE(tg.host.Saw("show:frmBaseReport"));
    EXPECT_TRUE(tg.host.Saw("refresh:CommandBar"));

    o.optTall = false, o.optLong = false, o.optCustom = true, o.txtCustom = "3";
    ApplySettings(g);
    EXPECT_TRUE(o.optTall);

    // While the main menu shows, the report windows are left as they are.
    tg.host.visible = {Form::frmMenu};
    tg.host.events.clear();
    ApplySettings(g);
    EXPECT_TRUE(tg.host.Events("hide:frmGeneralReport").empty());
    EXPECT_TRUE(tg.host.Events("show:frmDamageReport").empty());
}

// Only the qualities that have an option button and an icon set reach the scan; with none
// chosen (4) the scan keeps the quality it has, as a settings file naming one does.
TEST_F(OptionsDialogTest, OnlyAPictureQualityOfTheFourReachesTheScan) {
    const struct {
        Integer chosen, quality;
    } cases[] = {{0, 0}, {3, 3}, {kPictureQualities, 3}, {-1, 3}, {9, 3}, {1, 1}};
    for (const auto& c : cases) {
        o.optSRSPic = c.chosen;
        ApplySettings(g);
        EXPECT_EQ(tg.st.SRSPicQual, c.quality) << c.chosen;
    }
}

TEST_F(OptionsDialogTest, ClearingTheKeepTechnologyBoxClearsItAtOnce) {
    o.chkKeepTech = 1;
    ApplySettings(g);
    EXPECT_EQ(tg.st.KeepTech, kTrue);
    o.chkKeepTech = 0;
    ApplySettings(g);
    EXPECT_EQ(tg.st.KeepTech, kFalse);
}

TEST_F(OptionsDialogTest, CancelReturnsToTheActivationStateButKeepsTheLibraryOptions) {
    tg.st.ConfigName = "Ann";
    o.chkNameConfig = 1;
    OptionsLoad(g);
    OptionsActivate(g);
    EXPECT_EQ(o.lblConfigName, "Ann");
    // The copy is the dialog's own: it is no configuration of the store.
    EXPECT_TRUE(tg.settings.GetAllSettings(kConfigsApp, "Temp").empty());
    EXPECT_TRUE(tg.settings.GetAllSettings(kConfigsApp, kOptionsCopy).empty());

    o.lblPreviewSize = 14;
    o.chkMessage[5] = 0;
    ApplySettings(g);
    EXPECT_EQ(g.MessageSuppressed[5], kTrue);
    o.lblPreviewSize = 16;
    tg.st.LibTorZarvonis = 2;  // changed in the library options meanwhile
    tg.st.GameRunning = kTrue;
    OptionsCancel(g);
    EXPECT_EQ(o.lblPreviewSize, 10.0f);  // as on activation, not as on Apply
    EXPECT_EQ(o.chkMessage[5], 1);
    EXPECT_EQ(g.MessageSuppressed[5], kFalse);
    EXPECT_EQ(tg.st.LibTorZarvonis, 2);
    EXPECT_TRUE(tg.host.Saw("hide:frmOptions"));
    EXPECT_TRUE(tg.host.Saw("show:frmGeneralReport"));  // the reports follow their boxes again
}

// Cancel takes back what an Apply moved or sized, where the window still stands as the Apply left
// it: the log widened for a larger font gets its width back. The scan, which the Apply moved and
// the player dragged since, and the damage report, which the options never moved, beyond the
// screen's right edge, stay where they stand.
TEST_F(OptionsDialogTest, CancelTakesBackOnlyWhatTheApplyMovedOrSized) {
    StandWindows(tg.host, 0);
    for (int n = 1; n <= kSavedWindows; ++n) tg.host.visible.insert(FormTable(n));
    FormPlace& log = tg.host.places[Form::frmOutput];
    FormPlace& scan = tg.host.places[Form::frmSRS];
    tg.host.places[Form::frmDamageReport].left = 1500 * 15;
    // The log grows for a larger font; the scan moves for its large pictures.
    tg.host.onRefresh = [&](View view) {
        if (view == View::OutputFont && o.lblPreviewSize > 10) log.width = 300 * 15;
        if (view == View::SrsColors && o.chkLarge) scan.left = 600 * 15;
    };
    OptionsLoad(g);
    OptionsActivate(g);
    o.lblPreviewSize = 14;
    o.chkLarge = 1;
    OptionsApply(g);
    ASSERT_EQ(log.width, 300 * 15);
    ASSERT_EQ(scan.left, 600 * 15);
    scan.left = 700 * 15;
    tg.host.events.clear();
    OptionsCancel(g);
    EXPECT_EQ(o.lblPreviewSize, 10.0f);
    EXPECT_EQ(tg.host.Events("place:"), std::vector<std::string>{"place:frmOutput:20,10:200x100"});
    EXPECT_EQ(scan.left, 700 * 15);
    EXPECT_EQ(tg.host.places[Form::frmDamageReport].left, 1500 * 15);
}

// With configurations by name, a player called "Temp" keeps his options, library options, notes,
// window places and count of games while another player opens the options and cancels them, and
// his next game brings them all back.
TEST_F(OptionsDialogTest, AnotherPlayersCancelLeavesTheConfigurationTempAsItWas) {
    o.chkNameConfig = 1;
    TwoStarSystems(tg.st);
    // Temp's game: the technology level and the notes kept, a note on Vega, a torpedo order.
    tg.st.ConfigName = "Temp";
    StandWindows(tg.host, 0);
    o.chkKeepTech = 1, o.chkNotes = 1;
    tg.st.StarSystem(2, 2, 1).Notes = "ore";
    tg.st.LibTorZarvonis = 2;
    SaveSettings(g, "Temp");
    SaveLibOptions(g, "Temp");
    SaveGoodPlayer(g, 4);
    const StoredConfig temp = StoredOf(tg.settings, "Temp");
    ASSERT_EQ(tg.settings.GetSetting(kConfigsApp, "Temp", "KeepTech"), "True");
    ASSERT_EQ(tg.settings.GetSetting(std::string(kConfigsApp) + "\\Temp", "Notes", "Vega"), "ore");

    // Ann's game: none of that, her windows elsewhere, a note on Rigel only. She opens the options,
    // ticks the box, applies and cancels.
    tg.st.ConfigName = "Ann";
    StandWindows(tg.host, 100);
    o.chkKeepTech = 0;
    tg.st.StarSystem(2, 2, 1).Notes = "";
    tg.st.StarSystem(2, 2, 2).Notes = "Ann's note";
    tg.st.LibTorZarvonis = 0;
    OptionsLoad(g);
    OptionsActivate(g);
    o.chkKeepTech = 1;
    ApplySettings(g);
    OptionsCancel(g);
    EXPECT_EQ(o.chkKeepTech, 0);
    EXPECT_EQ(tg.st.KeepTech, kFalse);
    EXPECT_EQ(StoredOf(tg.settings, "Temp"), temp);

    // Temp's next game brings his settings back, his window places as the layout he keeps.
    ConstantRandom rng2(0.5f);
    RecordingHost host2;
    Game next(rng2, tg.settings, host2, tg.scratch.Folders());
    next.lang.UseTexts({});
    next.lang.SetEchoMissing(true);
    StandWindows(host2, 100);
    TwoStarSystems(next.st);
    next.st.ConfigName = "Temp";
    LoadSettings(next, "Temp", true);
    LoadNotes(next, "Temp");
    EXPECT_EQ(next.options.chkKeepTech, 1);
    EXPECT_EQ(next.st.KeepTech, kTrue);
    EXPECT_EQ(next.options.chkNotes, 1);
    EXPECT_EQ(next.st.StarSystem(2, 2, 1).Notes, "ore");
    EXPECT_EQ(next.st.StarSystem(2, 2, 2).Notes, "");
    EXPECT_EQ(next.st.LibTorZarvonis, 2);
    EXPECT_EQ(GetGoodPlayer(next), 4);
    EXPECT_EQ(host2.kept.size(), static_cast<size_t>(kSavedWindows));
    EXPECT_EQ(host2.places[Form::frmOutput].left, 20 * 15);
}

// A player called "Temp", in any letters, who opens his options and cancels them gets his own
// settings back; what he applied and left by the frame's close is not stored under his name when
// he opens them again.
TEST(OptionsDialogCopy, APlayerCalledTempCancelsBackToHisOwnSettings) {
    for (const char* name : {"Temp", "tEMP"}) {
        SCOPED_TRACE(name);
        ConstantRandom rng(0.5f);
        TestGame tg(rng);
        Game& g = tg.game;
        OptionSettings& o = g.options;
        o.chkNameConfig = 1;
        tg.st.ConfigName = name;
        o.chkKeepTech = 1, o.lblPreviewSize = 12;
        tg.st.LibTorZarvonis = 2;
        SaveSettings(g, name);
        SaveLibOptions(g, name);
        const StoredConfig stored = StoredOf(tg.settings, name);
        g.options = OptionSettings();
        o.chkNameConfig = 1;
        tg.st.LibTorZarvonis = 0;
        LoadSettings(g, name, true);
        ASSERT_EQ(tg.st.KeepTech, kTrue);

        OptionsLoad(g);
        OptionsActivate(g);
        EXPECT_EQ(o.lblConfigName, name);
        o.chkKeepTech = 0, o.lblPreviewSize = 16;
        ApplySettings(g);
        OptionsCancel(g);
        EXPECT_EQ(o.chkKeepTech, 1);
        EXPECT_EQ(tg.st.KeepTech, kTrue);
        EXPECT_EQ(o.lblPreviewSize, 12.0f);
        EXPECT_EQ(tg.st.LibTorZarvonis, 2);

        OptionsActivate(g);
        o.chkKeepTech = 0;
        ApplySettings(g);
        g.host.HideForm(Form::frmOptions);
        OptionsActivate(g);
        o.chkKeepTech = 1;
        OptionsCancel(g);
        EXPECT_EQ(o.chkKeepTech, 0);  // as the options last came up
        EXPECT_EQ(StoredOf(tg.settings, name), stored);
    }
}

TEST_F(OptionsDialogTest, OkStoresTheSettingsSoTheyOutlastTheProgram) {
    OptionsActivate(g);
    o.lblPreviewSize = 12;
    o.chkBold = 1;
    o.chkKeepTech = 1;
    o.lblBackColor = 0x203040;
    OptionsOK(g);
    EXPECT_TRUE(tg.host.Saw("hide:frmOptions"));

    // The next start of the program reads them from the same store.
    ConstantRandom rng2(0.5f);
    RecordingHost host2;
    Game next(rng2, tg.settings, host2, tg.scratch.Folders());
    LoadSettings(next, "General", true);
    EXPECT_EQ(next.options.lblPreviewSize, 12.0f);
    EXPECT_EQ(next.options.chkBold, 1);
    EXPECT_EQ(next.options.lblBackColor, 0x203040);
    EXPECT_EQ(next.st.KeepTech, kTrue);
}

TEST_F(OptionsDialogTest, TheAllButtonAndItsCaptionAgree) {
    OptionsAllClick(g);  // every box is checked at first: it clears them
    EXPECT_EQ(d.cmdAllCaption, "<OPTIONS0005>");
    for (Integer v : o.chkMessage) EXPECT_EQ(v, 0);
    for (int i = 0; i < 16; ++i) OptionsMessageClick(g, i, 1);
    EXPECT_EQ(d.cmdAllCaption, "<OPTIONS0003>");
    OptionsMessageClick(g, 16, 1);
    EXPECT_EQ(d.cmdAllCaption, "<OPTIONS0002>");
    // With every box checked, the button clears them, as its caption says.
    OptionsAllClick(g);
    for (Integer v : o.chkMessage) EXPECT_EQ(v, 0);
    OptionsAllClick(g);
    EXPECT_EQ(d.cmdAllCaption, "<OPTIONS0006>");
    for (Integer v : o.chkMessage) EXPECT_EQ(v, 1);
}

// The boxes a Cancel puts back, or a load of settings changes, are the ones the button's caption
// speaks of when the dialog comes up again: not what the discarded visit left on it.
TEST_F(OptionsDialogTest, TheAllButtonComesUpAgreeingWithTheBoxes) {
    OptionsActivate(g);
    OptionsAllClick(g);  // every box cleared: the button now offers to check them
    EXPECT_EQ(d.cmdAllTag, "1");
    OptionsCancel(g);
    for (Integer v : o.chkMessage) EXPECT_EQ(v, 1);
    OptionsActivate(g);
    EXPECT_EQ(d.cmdAllCaption, "<OPTIONS0002>");
    OptionsAllClick(g);  // clears them, as the caption says
    for (Integer v : o.chkMessage) EXPECT_EQ(v, 0);

    // Some boxes cleared while the dialog was away: the button offers to check them all.
    o.chkMessage.fill(1);
    o.chkMessage[3] = 0;
    OptionsActivate(g);
    EXPECT_EQ(d.cmdAllCaption, "<OPTIONS0003>");
    OptionsAllClick(g);
    for (Integer v : o.chkMessage) EXPECT_EQ(v, 1);
}

TEST_F(OptionsDialogTest, ConfigurationByName) {
    tg.st.ConfigName = "Ann";
    OptionsNameConfigClick(g, 1, false);  // the dialog not showing: only the box changes
    EXPECT_TRUE(tg.host.questions.empty());
    EXPECT_EQ(o.chkNameConfig, 1);
    tg.st.ConfigName = "General";
    OptionsNameConfigClick(g, 1, true);
    EXPECT_TRUE(tg.host.questions.empty());

    tg.st.ConfigName = "Ann";
    tg.host.answers = {kNo, kYes};
    OptionsNameConfigClick(g, 1, true);
    EXPECT_EQ(tg.host.questions.back(), "<OPTIONS0004>");
    EXPECT_EQ(tg.host.styles.back(), kYesNo);  // Yes and No, no icon
    EXPECT_EQ(o.lblConfigName, "Ann");
    EXPECT_EQ(tg.settings.GetSetting(kConfigsApp, "General", "ConfigByName", kNotUsed), kNotUsed);
    OptionsNameConfigClick(g, 0, true);
    EXPECT_EQ(o.lblConfigName, "General");
    EXPECT_EQ(tg.settings.GetSetting(kConfigsApp, "General", "ConfigByName", kNotUsed), "False");
}

TEST_F(OptionsDialogTest, TheDescriptionButtonFollowsThePicture) {
    const std::string picture = tg.scratch.Write("pics/nebula.png", "not a picture");
    OptionsPictureChosen(g, picture);
    EXPECT_EQ(o.lblPictureFile, "nebula.png");
    EXPECT_EQ(tg.st.BackgroundPicture, picture);
    EXPECT_FALSE(d.cmdInfoEnabled);
    tg.scratch.Write("pics/nebula.NFO", "Line one\r\nLine two\r\n");
    UpdateInfoButton(g);
    EXPECT_TRUE(d.cmdInfoEnabled);
    OptionsInfoClick(g);
    EXPECT_EQ(tg.host.notices.back(), "Line one\r\nLine two\r\n");

    // A picture that cannot be shown is reported when the background is applied, in the
    // desktop's own box with OK alone, even where notices go to the game's message window.
    o.optNone = false, o.optPicture = true;
    tg.host.pictureReadable = false;
    g.UseQuietDialogs = true;
    ApplySettings(g);
    EXPECT_EQ(tg.host.notices.back(), "<OPTIONS0001>" + picture);
    EXPECT_EQ(tg.host.styles.back(), kOKOnly);
    EXPECT_FALSE(tg.host.ownDialogs.back());
}

}  // namespace
}  // namespace kv::test
