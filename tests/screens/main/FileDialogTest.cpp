#include "screens/main/FileDialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "state/ScreenData.h"
#include "support/TestGame.h"

namespace kv::test {
namespace {

namespace fs = std::filesystem;

struct FileDialogTest : ::testing::Test {
    ConstantRandom rng{0.5f};
    TestGame tg{rng};
    Game& g = tg.game;
    FileDialogData& d = tg.game.screens.file;

    std::string Save(const std::string& name) { return tg.scratch.Write("saves/" + name, "x"); }
    bool Exists(const std::string& name) const { return fs::exists(tg.scratch.Saves() + name); }
};

TEST_F(FileDialogTest, ListsTheSavedGamesOfTheFolderWithTheirDates) {
    Save("beta.KVW");
    Save("Alpha.kvw");
    Save("gamma.KVA");
    Save("gamma.LOG");
    Save(".hidden.KVW");
    fs::create_directories(tg.scratch.Saves() + "folder.KVW");
    PrepareFileDialog(g, FileDialogMode::Load);
    FileDialogActivate(g);
    ASSERT_EQ(d.Entries.size(), 3u);
    EXPECT_EQ(d.Entries[0].Name, "Alpha.kvw");
    EXPECT_EQ(d.Entries[1].Name, "beta.KVW");
    EXPECT_EQ(d.Entries[2].Name, "gamma.KVA");
    EXPECT_TRUE(std::regex_match(d.Entries[0].DateTime, std::regex(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d)")))
        << d.Entries[0].DateTime;
    EXPECT_EQ(d.Selected, -1);

    FileDialogListClick(g, 1);
    EXPECT_EQ(d.txtFile, "beta.KVW");
    EXPECT_TRUE(d.cmdOKEnabled);
    EXPECT_EQ(d.lblDate + " " + d.lblTime, d.Entries[1].DateTime);
    FileDialogListClick(g, 7);  // no such entry
    EXPECT_EQ(d.Selected, -1);

    // The message log's own pattern lists the logs.
    PrepareFileDialog(g, FileDialogMode::Save, "*.LOG");
    FileDialogActivate(g);
    ASSERT_EQ(d.Entries.size(), 1u);
    EXPECT_EQ(d.Entries[0].Name, "gamma.LOG");
}

TEST_F(FileDialogTest, ModeSetsCaptionAndColour) {
    PrepareFileDialog(g, FileDialogMode::Load);
    EXPECT_EQ(d.cmdOKCaption, "<KVMAIN0018>");
    EXPECT_EQ(d.ListColour, 8);
    PrepareFileDialog(g, FileDialogMode::Save);
    EXPECT_EQ(d.cmdOKCaption, "<KVMAIN0019>");
    EXPECT_EQ(d.ListColour, 0);
    EXPECT_TRUE(d.txtFile.empty());
}

TEST_F(FileDialogTest, NamesThatCouldLeaveTheFolderAreRefused) {
    for (const char* bad : {"", "../game", "sub/game", "..\\game", ".game", "*", "*game", "tab\tname"})
        EXPECT_FALSE(SavedGameNameAllowed(bad)) << bad;
    // A star or a quote cannot be typed, but a listed game's name may hold them (a configuration's
    // restored temporary save).
    for (const char* good : {"game", "My Game.KVW", "a.b.c", "Zoë", "Ace \"X\" Temp.KVW", "Star* Temp.KVW"})
        EXPECT_TRUE(SavedGameNameAllowed(good)) << good;

    // The dialog's OK refuses them with a notice and stays open; nothing is written. A name with
    // a control character in it (a pasted tab) has its own notice; a path character, a leading
    // dot or star the other, also when the name holds both.
    PrepareFileDialog(g, FileDialogMode::Save);
    for (const char* bad : {"../escape", "tab\tname", "*x\x7f", "sub/\x1bname", ".x"}) {
        FileDialogNameChange(g, bad);
        EXPECT_FALSE(FileDialogOK(g)) << bad;
    }
    EXPECT_EQ(tg.host.notices, (std::vector<std::string>{"<FileBadName>", "<FILE0005>", "<FILE0005>", "<FILE0005>",
                                                         "<FileBadName>"}));
}

TEST_F(FileDialogTest, WhatTheHostHandsBackStaysInTheSavedGamesFolder) {
    tg.host.files = {tg.scratch.Saves() + "inside.KVW", std::string("/tmp/outside"), std::string("plain"),
                     std::nullopt};
    EXPECT_EQ(SetFileDialogMode(g, FileDialogMode::Save), "inside.KVW");
    EXPECT_EQ(SetFileDialogMode(g, FileDialogMode::Save), "");
    EXPECT_EQ(tg.host.notices, (std::vector<std::string>{"<FileBadName>"}));
    EXPECT_EQ(SetFileDialogMode(g, FileDialogMode::Load), "plain");
    EXPECT_EQ(SetFileDialogMode(g, FileDialogMode::Load), "");  // Cancel
    EXPECT_EQ(tg.host.Events("savefile:").size(), 2u);
    EXPECT_EQ(tg.host.Events("loadfile:*.KVW;*.KVA").size(), 2u);
}

TEST_F(FileDialogTest, OkChecksTheNameByMode) {
    Save("old.KVW");
    // Load: an unknown name keeps the dialog open; a listed or typed one closes it.
    PrepareFileDialog(g, FileDialogMode::Load);
    FileDialogNameChange(g, "missing");
    EXPECT_FALSE(FileDialogOK(g));
    EXPECT_EQ(tg.host.notices.back(), "<FILE0003>");
    FileDialogNameChange(g, "OLD");  // typed, without extension, in another case
    EXPECT_TRUE(FileDialogOK(g));

    // Save over an existing game: asked first; No keeps the dialog open.
    PrepareFileDialog(g, FileDialogMode::Save);
    FileDialogNameChange(g, "old");
    tg.host.answers = {kNo, kYes};
    EXPECT_FALSE(FileDialogOK(g));
    EXPECT_EQ(tg.host.questions.back(), "<FILE0004>old?");
    EXPECT_TRUE(FileDialogOK(g));
    FileDialogNameChange(g, "new");
    EXPECT_TRUE(FileDialogOK(g));  // nothing to overwrite: no question
    // A message log saved alone under the name would be replaced by the game's own log: asked.
    Save("voyage.log");
    FileDialogNameChange(g, "voyage");
    tg.host.answers = {kNo};
    EXPECT_FALSE(FileDialogOK(g));
    EXPECT_EQ(tg.host.questions.back(), "<OutOverwrite>voyage.log?");

    // An empty box disables OK and does nothing else.
    FileDialogNameChange(g, "");
    EXPECT_FALSE(d.cmdOKEnabled);
    EXPECT_FALSE(FileDialogOK(g));
}

TEST_F(FileDialogTest, DoubleClickIsClickAndOkAndCancelEmptiesTheName) {
    Save("one.KVW");
    PrepareFileDialog(g, FileDialogMode::Load);
    FileDialogActivate(g);
    EXPECT_TRUE(FileDialogListDoubleClick(g, 0));
    EXPECT_EQ(d.txtFile, "one.KVW");
    FileDialogCancel(g);
    EXPECT_EQ(d.txtFile, "");
}

TEST_F(FileDialogTest, DeleteRemovesTheGameAndOnlyThenOffersItsLog) {
    Save("war.KVW");
    Save("war.LOG");
    Save("war.LOG.tmp");  // the game's new log, which a save could not move into place
    Save("peace.KVW");
    Save("peace.log");
    PrepareFileDialog(g, FileDialogMode::Load);

    // No to the game: nothing deleted, no question about the log.
    FileDialogNameChange(g, "war.KVW");
    tg.host.answers = {kNo};
    FileDialogDelete(g);
    EXPECT_TRUE(Exists("war.KVW"));
    EXPECT_TRUE(Exists("war.LOG.tmp"));
    EXPECT_EQ(tg.host.questions, (std::vector<std::string>{"<FILE0001>war.KVW?"}));
    EXPECT_EQ(d.txtFile, "");

    // Yes, then No to the log: the game's new log goes with the game.
    FileDialogNameChange(g, "war.KVW");
    tg.host.answers = {kYes, kNo};
    FileDialogDelete(g);
    EXPECT_FALSE(Exists("war.KVW"));
    EXPECT_FALSE(Exists("war.LOG.tmp"));
    EXPECT_TRUE(Exists("war.LOG"));

    // A typed name without extension, and a log in another letter case.
    FileDialogNameChange(g, "peace");
    tg.host.answers = {kYes, kYes};
    FileDialogDelete(g);
    EXPECT_FALSE(Exists("peace.KVW"));
    EXPECT_FALSE(Exists("peace.log"));
    ASSERT_EQ(d.Entries.size(), 0u);  // the list is read again

    // A name that would reach outside is refused before any question.
    FileDialogNameChange(g, "../war");
    FileDialogDelete(g);
    EXPECT_EQ(tg.host.notices.back(), "<FileBadName>");
}

// A listed game whose name holds a star or a quote (the restored temporary save of a
// configuration so named) is a game like any other: it loads, is asked about before a save
// overwrites it, and is deleted with its log, found as it is spelled, not as a pattern.
TEST_F(FileDialogTest, AListedNameWithAStarOrAQuoteIsAGameLikeAnyOther) {
    for (const std::string stem : {"Star* Temp", "Ace \"X\" Temp"}) {
        SCOPED_TRACE(stem);
        Save(stem + ".KVW");
        Save(stem + ".LOG");
        Save("Starry Temp.KVW");  // what the star would find as a pattern
        PrepareFileDialog(g, FileDialogMode::Load);
        FileDialogActivate(g);
        FileDialogNameChange(g, stem + ".KVW");
        EXPECT_TRUE(FileDialogOK(g));

        PrepareFileDialog(g, FileDialogMode::Save);
        FileDialogNameChange(g, stem + ".KVW");
        tg.host.answers = {kNo};
        EXPECT_FALSE(FileDialogOK(g));
        EXPECT_EQ(tg.host.questions.back(), "<FILE0004>" + stem + ".KVW?");

        FileDialogNameChange(g, stem + ".KVW");
        tg.host.answers = {kYes, kYes};
        FileDialogDelete(g);
        EXPECT_FALSE(Exists(stem + ".KVW"));
        EXPECT_FALSE(Exists(stem + ".LOG"));
        EXPECT_TRUE(Exists("Starry Temp.KVW"));
        EXPECT_TRUE(tg.host.notices.empty());
    }
}

// Blanks alone are no name, as an empty box is none: OK stays off and does nothing, Delete
// asks nothing, in either mode, even with a game saved under a blank name before (which the
// load would otherwise have found for them). Blanks around a typed name are not the player's:
// the name is taken without them. A listed entry is taken as it is listed, blanks and all, so a
// game saved under such a name before still loads.
TEST_F(FileDialogTest, BlanksAloneAreNoNameAndBlanksAroundATypedNameAreDropped) {
    Save(" .KVW");
    Save(" spaced .KVW");
    Save("old.KVW");
    for (const FileDialogMode mode : {FileDialogMode::Load, FileDialogMode::Save}) {
        SCOPED_TRACE(mode == FileDialogMode::Load ? "load" : "save");
        PrepareFileDialog(g, mode);
        FileDialogActivate(g);
        for (const char* blanks : {" ", "    "}) {
            FileDialogNameChange(g, blanks);
            EXPECT_FALSE(d.cmdOKEnabled);
            EXPECT_FALSE(FileDialogOK(g));
            FileDialogNameChange(g, blanks);
            FileDialogDelete(g);
        }
        EXPECT_TRUE(tg.host.questions.empty());
        EXPECT_TRUE(tg.host.notices.empty());
        EXPECT_TRUE(Exists(" .KVW"));

        // A typed name loses its blanks: the game of that name is loaded, or asked about
        // before a save replaces it.
        tg.host.answers = {kYes};
        FileDialogNameChange(g, "  old ");
        EXPECT_TRUE(d.cmdOKEnabled);
        EXPECT_TRUE(FileDialogOK(g));
        EXPECT_EQ(d.txtFile, "old");
        if (mode == FileDialogMode::Save) {
            EXPECT_EQ(tg.host.questions, (std::vector<std::string>{"<FILE0004>old?"}));
            FileDialogNameChange(g, " voyage  ");
            EXPECT_TRUE(FileDialogOK(g));
            EXPECT_EQ(d.txtFile, "voyage");
        }
        tg.host.questions.clear();

        // The listed games of blank names, as they are listed.
        ASSERT_EQ(d.Entries.size(), 3u);
        for (int entry : {0, 1}) {
            FileDialogListClick(g, entry);
            tg.host.answers = {kYes};
            EXPECT_TRUE(FileDialogOK(g));
            EXPECT_EQ(d.txtFile, d.Entries[static_cast<size_t>(entry)].Name);
        }
        tg.host.questions.clear();
    }
    EXPECT_TRUE(tg.host.notices.empty());

    // A name of blanks handed back by the host is none: nothing is chosen, nothing refused.
    tg.host.files = {tg.scratch.Saves() + "  ", std::string(" ")};
    EXPECT_EQ(SetFileDialogMode(g, FileDialogMode::Save), "");
    EXPECT_EQ(SetFileDialogMode(g, FileDialogMode::Load), "");
    EXPECT_TRUE(tg.host.notices.empty());
}

TEST(FileDialogKeys, TheNameBoxRefusesSomeCharacters) {
    for (int code : std::initializer_list<int>{'*', '"', '/', '\\', 1, 13, 27, 31, 127, 200})
        EXPECT_FALSE(FileDialogKeyAccepted(code)) << code;
    for (int code : std::initializer_list<int>{8, ' ', 'a', 'Z', '0', '.', '-', '~'})
        EXPECT_TRUE(FileDialogKeyAccepted(code)) << code;
}

}  // namespace
}  // namespace kv::test
