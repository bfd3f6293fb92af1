/*
 * Game options, player names and star-system notes are saved through a QSettings-backed store, the
 * file is flushed and reopened, and a second game loads them back. The second test checks that a
 * configuration name matches whatever the case of its letters, and that saving the name list again
 * under a new spelling keeps a single entry.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "ui/platform/QtSettingsStore.h"
#include "state/Configs.h"
#include "state/Game.h"
#include "state/Notes.h"
#include "state/NullHost.h"
#include "state/Options.h"

namespace kv {
namespace {

struct QtGame {
    // Members are built in declaration order, so the random source and host exist before the
    // game's constructor takes them.
    explicit QtGame(SettingsStore& store) : rng(1), game(rng, store, host) { game.lang.UseTexts({}); }
    SeededRandom rng;
    NullHost host;
    Game game;
};

TEST(OptionsQt, SettingsNamesAndNotesRoundTripThroughQSettings) {
    QTemporaryDir dir;
    const QString path = dir.filePath("settings.ini");
    OptionSettings saved;
    {
        QtSettingsStore store(path);
        QtGame a(store);
        OptionSettings& o = a.game.options;
        o.chkSound = 0;
        o.optPicture = true, o.optNone = false;
        o.CMDialogFileName = "/home/jo/Pictures/deep space.png";
        o.lblPreviewSize = 12.5f;
        o.lblBackColor = 0x204080;
        o.optLong = false, o.optCustom = true, o.txtCustom = "2";
        // Clearing this box is read back as the first message being suppressed.
        o.chkMessage[0] = 0;
        o.chkNotes = 1, o.chkCoord = 1;
        o.chkZarvoni = 0;
        a.game.st.SRSDrawOption = 2;
        a.game.st.Galaxy[4][4] = 1;
        a.game.st.StarSystem(4, 4, 1).SetName("Nova Prime");
        a.game.st.StarSystem(4, 4, 1).Notes = "Friendly, with a ringed moon";
        a.game.st.ConfigName = "Jo Ann";
        SaveSettings(a.game, "Jo Ann");
        SaveConfigNames(a.game, "Jo Ann");
        // These two fields are set only after the save, yet the options loaded later must equal
        // them.
        o.lblPictureFile = "deep space.png";
        o.CommandBarColumns = 2;
        saved = o;
        // Flush writes the file before this store goes out of scope; the next store reopens the
        // same path.
        EXPECT_TRUE(store.Flush());
    }
    QtSettingsStore store(path);
    QtGame b(store);
    // The star system is rebuilt with the same name it had when saved, so the loaded note has a
    // system to attach to.
    b.game.st.Galaxy[4][4] = 1;
    b.game.st.StarSystem(4, 4, 1).SetName("Nova Prime");
    LoadSettings(b.game, "Jo Ann", true);
    EXPECT_EQ(b.game.options, saved);
    EXPECT_EQ(b.game.st.SRSDrawOption, 2);
    EXPECT_EQ(b.game.MessageSuppressed[0], kTrue);
    LoadNotes(b.game, "Jo Ann");
    EXPECT_EQ(b.game.st.StarSystem(4, 4, 1).Notes, "Friendly, with a ringed moon");
    LoadConfigNames(b.game);
    EXPECT_EQ(b.game.configNames.menuNames, std::vector<std::string>{"Jo Ann"});
}

// A name is one configuration whatever its letters: the file written under "Jo Ann" gives "jo
// ANN" the same settings and notes, and a game started as "jo ANN" lists the name once, so
// spelled, in the file too.
TEST(OptionsQt, ANameInOtherLettersIsTheSameConfigurationInTheSettingsFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("settings.ini");
    OptionSettings saved;
    {
        QtSettingsStore store(path);
        QtGame a(store);
        a.game.options.chkSound = 0;
        a.game.options.chkNotes = 1;
        a.game.options.lblBackColor = 0x204080;
        a.game.st.Galaxy[4][4] = 1;
        a.game.st.StarSystem(4, 4, 1).SetName("Nova Prime");
        a.game.st.StarSystem(4, 4, 1).Notes = "A ringed moon";
        SaveSettings(a.game, "Jo Ann");
        SaveConfigNames(a.game, "Jo Ann");
        saved = a.game.options;
        EXPECT_TRUE(store.Flush());
    }
    {
        QtSettingsStore store(path);
        QtGame b(store);
        b.game.st.Galaxy[4][4] = 1;
        b.game.st.StarSystem(4, 4, 1).SetName("Nova Prime");
        // Loading under other letters must give the options saved under "Jo Ann".
        LoadSettings(b.game, "jo ANN", true);
        EXPECT_EQ(b.game.options, saved);
        LoadNotes(b.game, "JO ANN");
        EXPECT_EQ(b.game.st.StarSystem(4, 4, 1).Notes, "A ringed moon");
        LoadConfigNames(b.game);
        // Saving under the new spelling replaces the listed name instead of adding a second one,
        // so the count stays 1.
        SaveConfigNames(b.game, "jo ANN");
        EXPECT_EQ(b.game.configNames.menuNames, std::vector<std::string>{"jo ANN"});
        EXPECT_TRUE(store.Flush());
    }
    QtSettingsStore store(path);
    QtGame c(store);
    LoadConfigNames(c.game);
    EXPECT_EQ(c.game.configNames.menuNames, std::vector<std::string>{"jo ANN"});
    EXPECT_EQ(store.GetSetting(kAppName, "Names", "Number"), "1");
}

}  // namespace
}  // namespace kv
