#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>

#include "platform/Codepage.h"
#include "platform/Files.h"
#include "state/SavedGame.h"
#include "state/TempSaves.h"
#include "support/SaveTestSupport.h"
#include "support/TestGame.h"

namespace kv {
namespace {

using savetest::ReadAll;
using savetest::ScratchFolder;

// Counts the look-ups in the store.
class CountingStore : public MemorySettingsStore {
public:
    std::string GetSetting(const std::string& app, const std::string& section, const std::string& key,
                           const std::string& def = "") const override {
        ++reads;
        return MemorySettingsStore::GetSetting(app, section, key, def);
    }
    mutable size_t reads = 0;
};

struct TempGame {
    TempGame(const ScratchFolder& dir, const std::string& config) : rng(3), game(rng, settings, host, dir.Folders()) {
        game.lang.UseTexts({});
        game.lang.SetEchoMissing(true);
        game.st.ConfigName = config;
    }
    void Store(const std::string& key, const std::string& value) {
        settings.SaveSetting(kTempSavesApp, game.st.ConfigName, key, value);
    }
    // A copy of one line of game and one line of log, as the game keeps it while it runs.
    void StoreOneLineCopy(const std::string& gameLine, const std::string& logLine) {
        Store("KVWLines", "1");
        Store("KVW1", gameLine);
        Store("LOGLines", "1");
        Store("LOG1", Cp1252ToUtf8(FlipSavedBytes(logLine)));
    }
    CountingStore settings;
    test::RecordingHost host;
    SeededRandom rng;
    Game game;
};

TEST(TempSaves, PiecesAreJoinedAndLogLinesDecoded) {
    ScratchFolder dir;
    TempGame t(dir, "Main");
    t.Store("KVWLines", "3");
    t.Store("KVW1", "ab");
    t.Store("KVW2", "");
    t.Store("KVW3", "c");
    t.Store("LOGLines", "2");
    t.Store("LOG1", Cp1252ToUtf8(FlipSavedBytes("Hull breach")));
    t.Store("LOG2", Cp1252ToUtf8(FlipSavedBytes("Caf\xE9")));
    EXPECT_EQ(RecoverTempSaves(t.game), TempSaveResult::Restored);
    EXPECT_EQ(ReadAll(dir.Saves() + "Main Temp.KVW"), "abc");
    EXPECT_EQ(ReadAll(dir.Saves() + "Main Temp.LOG"), "Hull breach\r\nCaf\xE9\r\n");  // Windows-1252 on disk
    EXPECT_EQ(t.host.events, (std::vector<std::string>{"progress+show:<KVMAIN0077>", "progress:"}));

    // "LOGLines" 0 with a game copy: an empty log.
    t.Store("LOGLines", "0");
    EXPECT_EQ(RecoverTempSaves(t.game), TempSaveResult::Restored);
    EXPECT_EQ(ReadAll(dir.Saves() + "Main Temp.LOG"), "");
}

TEST(TempSaves, NoCopyWritesNothing) {
    ScratchFolder dir;
    for (const char* lines : {"", "0", "-2", "none"}) {
        TempGame t(dir, "Main");
        if (*lines) t.Store("KVWLines", lines);
        t.Store("KVW1", "ab");
        EXPECT_EQ(RecoverTempSaves(t.game), TempSaveResult::None) << lines;
        EXPECT_TRUE(t.host.events.empty());
    }
    EXPECT_FALSE(std::filesystem::exists(dir.Saves() + "Main Temp.KVW"));
}

TEST(TempSaves, CountsBeyondAnySaveAreRefusedAsBroken) {
    struct Case {
        const char* kvwLines;
        const char* logLines;
        TempSaveResult result;
    };
    const Case cases[] = {
        {"1000000", "1", TempSaveResult::Broken}, {"1", "1000000", TempSaveResult::Broken},
        {"65536", "0", TempSaveResult::Broken},   {"1E+300", "0", TempSaveResult::Broken},
        {"1", "65535", TempSaveResult::Restored},  // a full message log
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kvwLines) + " / " + c.logLines);
        ScratchFolder dir;
        TempGame t(dir, "Main");
        t.Store("KVWLines", c.kvwLines);
        t.Store("KVW1", "x");
        t.Store("LOGLines", c.logLines);
        EXPECT_EQ(RecoverTempSaves(t.game), c.result);
        if (c.result == TempSaveResult::Broken) {
            // Told as a file that cannot be read; nothing is written or looked up piece by piece.
            ASSERT_EQ(t.host.notices.size(), 1u);
            EXPECT_EQ(t.host.notices[0], "<KVMAIN0005><KVMAIN0071>\r\n" + dir.Saves() + "Main Temp.KVW");
            EXPECT_FALSE(std::filesystem::exists(dir.Saves() + "Main Temp.KVW"));
            EXPECT_FALSE(std::filesystem::exists(dir.Saves() + "Main Temp.LOG"));
            EXPECT_EQ(t.settings.reads, 2u);
        } else {
            EXPECT_TRUE(t.host.notices.empty());
            EXPECT_EQ(ReadAll(dir.Saves() + "Main Temp.LOG").size(), 65535u * 2);
        }
    }
}

TEST(TempSaves, ARestoredCopyLoadsAsASavedGameUnderASafeName) {
    ScratchFolder dir;
    std::string stored;
    {
        SeededRandom rng(5);
        test::TestGame tg(rng);
        savetest::FillKnownState(tg.game.st);
        ASSERT_TRUE(SaveGame(tg.game, dir.Path() + "source", {}));
        stored = ReadAll(dir.Path() + "source.KVW");
    }
    TempGame t(dir, "../Jo/Ann");
    t.Store("KVWLines", "4");
    const size_t q = stored.size() / 4;
    for (int i = 0; i < 4; ++i)
        t.Store("KVW" + std::to_string(i + 1), Cp1252ToUtf8(stored.substr(i * q, i == 3 ? std::string::npos : q)));
    t.Store("LOGLines", "1");
    t.Store("LOG1", Cp1252ToUtf8(FlipSavedBytes("restored")));
    ASSERT_EQ(RecoverTempSaves(t.game), TempSaveResult::Restored);
    EXPECT_TRUE(ReadAll(dir.Saves() + "_Jo_Ann Temp.KVW") == stored);

    t.game.st.UpgradesOn = kTrue;
    std::vector<std::string> log;
    ASSERT_TRUE(LoadGame(t.game, "_Jo_Ann Temp", &log));
    EXPECT_EQ(t.game.st.ConfigName, "Jane Doe");
    EXPECT_EQ(log, std::vector<std::string>{"restored"});
}

// The files in the saved-games folder, by name.
std::set<std::string> FilesIn(const std::string& folder) {
    std::set<std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(folder)) files.insert(e.path().filename().string());
    return files;
}

// A name is one configuration whatever its letters: its copy is found under the name in other
// letters, and the pair stands under the name as the player last typed it (as the list shows
// it); the pair restored before under other spellings is gone once the new one is whole.
TEST(TempSaves, TheRestoredPairStandsUnderTheNameAsSpelledNow) {
    ScratchFolder dir;
    TempGame t(dir, "ann");
    t.StoreOneLineCopy("new game", "new log");
    std::filesystem::create_directories(dir.Saves());
    savetest::WriteAll(dir.Saves() + "ann Temp.KVW", "old game");
    savetest::WriteAll(dir.Saves() + "Ann Temp.LOG", "old log\r\n");
    savetest::WriteAll(dir.Saves() + "Bea Temp.KVW", "another's game");
    t.game.st.ConfigName = "ANN";
    EXPECT_EQ(RecoverTempSaves(t.game), TempSaveResult::Restored);
    EXPECT_EQ(FilesIn(dir.Saves()), (std::set<std::string>{"ANN Temp.KVW", "ANN Temp.LOG", "Bea Temp.KVW"}));
    EXPECT_EQ(ReadAll(dir.Saves() + "ANN Temp.KVW"), "new game");
    EXPECT_EQ(ReadAll(dir.Saves() + "ANN Temp.LOG"), "new log\r\n");
}

// A restore stopped by a failing step of writing the pair, over the pair restored before under
// the name as spelled now, under the name in other letters, or over none: it is reported and the
// copy is kept. What stands on disk is the pair that stood before, whole (a failure before the
// new game file is in place), or the new game with its new log (beside it, when the log could not
// be moved in): a load reads the game with its own log, never another pair's, and the next
// restore of the copy leaves the new pair alone under the name.
TEST(TempSaves, ARestoreThatFailsSaysWhyAndLeavesOnlyWholePairsForALoad) {
    // Two games told apart by their energy: the old pair's and the copy's.
    ScratchFolder source;
    std::string oldGame, newGame;
    {
        SeededRandom rng(5);
        test::TestGame tg(rng);
        savetest::FillKnownState(tg.game.st);
        ASSERT_TRUE(SaveGame(tg.game, source.Path() + "old", {}));
        tg.game.st.ShipEnergy = 1;
        ASSERT_TRUE(SaveGame(tg.game, source.Path() + "new", {}));
        oldGame = ReadAll(source.Path() + "old.KVW");
        newGame = ReadAll(source.Path() + "new.KVW");
    }
    struct Case {
        const char* failing;   // the step of FailingFiles that fails
        const char* reported;  // the file named to the player
        bool gameInPlace;      // the failure came after the new game file was put in place
        int error;             // the system's error number of the failure
        std::string said;      // what the player is told before the file: why, as a save says
    };
    const Case cases[] = {
        {"write KVW", "KVW", false, ENOSPC, "<FileDiskFull>"}, {"read", "KVW", false, 0, "<SaveUnverified>"},
        {"write LOG", "LOG", false, EACCES, "<FileDenied>"},   {"rename KVW", "KVW", false, EROFS, "<FileDenied>"},
        {"rename LOG", "LOG", true, EIO, "<FileNotWritten>"},  {"sync", "KVW", true, EDQUOT, "<FileDiskFull>"}};
    for (const char* oldSpelling : {"ANN", "ann", ""}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.failing) + ", the old pair as '" + oldSpelling + "'");
            ScratchFolder dir;
            TempGame t(dir, "ANN");
            t.StoreOneLineCopy(Cp1252ToUtf8(newGame), "new log");
            const std::string saves = dir.Saves(), oldName = std::string(oldSpelling) + " Temp";
            const bool oldPair = *oldSpelling, sameSpelling = oldPair && oldName == "ANN Temp";
            std::filesystem::create_directories(saves);
            if (oldPair) {
                savetest::WriteAll(saves + oldName + ".KVW", oldGame);
                savetest::WriteAll(saves + oldName + ".LOG", "old log\r\n");
            }
            savetest::FailingFiles files(c.failing, c.error);
            EXPECT_EQ(RecoverTempSaves(t.game, &files), TempSaveResult::Failed);
            EXPECT_EQ(t.host.notices,
                      std::vector<std::string>{c.said + "\r\n" + saves + "ANN Temp." + c.reported +
                                               (c.error == EIO ? "\r\n" + std::string(std::strerror(EIO)) : "")});

            // On disk: the old pair untouched where the new one did not take its place; the new game
            // in place only past its rename, its log beside it only when that could not be moved in.
            std::set<std::string> expected;
            if (oldPair && !(sameSpelling && c.gameInPlace)) expected = {oldName + ".KVW", oldName + ".LOG"};
            if (c.gameInPlace) expected.insert("ANN Temp.KVW");
            if (c.gameInPlace && std::string(c.failing) == "sync") expected.insert("ANN Temp.LOG");
            if (std::string(c.failing) == "rename LOG") {
                expected.insert("ANN Temp.LOG.tmp");
                if (sameSpelling) expected.insert("ANN Temp.LOG");  // the old log, which the load replaces
            }
            EXPECT_EQ(FilesIn(saves), expected);
            if (oldPair && !c.gameInPlace) {
                EXPECT_EQ(ReadAll(saves + oldName + ".KVW"), oldGame);
                EXPECT_EQ(ReadAll(saves + oldName + ".LOG"), "old log\r\n");
            }

            // A load of the name reads one pair: the new game with its log once it is in place,
            // else the old pair.
            {
                TempGame load(dir, "");
                load.game.st.UpgradesOn = kTrue;
                std::vector<std::string> log;
                if (c.gameInPlace || oldPair) {
                    ASSERT_TRUE(LoadGame(load.game, "ANN Temp", &log));
                    EXPECT_EQ(load.game.st.ShipEnergy, c.gameInPlace ? 1 : 14321);
                    EXPECT_EQ(log, std::vector<std::string>{c.gameInPlace ? "new log" : "old log"});
                } else {
                    EXPECT_FALSE(LoadGame(load.game, "ANN Temp", &log));
                }
                EXPECT_FALSE(std::filesystem::exists(saves + "ANN Temp.LOG.tmp"));
            }
            // The copy is still there: the next restore puts the new pair alone under the name.
            t.host.notices.clear();
            EXPECT_EQ(RecoverTempSaves(t.game), TempSaveResult::Restored);
            EXPECT_TRUE(t.host.notices.empty());
            EXPECT_EQ(FilesIn(saves), (std::set<std::string>{"ANN Temp.KVW", "ANN Temp.LOG"}));
            EXPECT_TRUE(ReadAll(saves + "ANN Temp.KVW") == newGame);
            EXPECT_EQ(ReadAll(saves + "ANN Temp.LOG"), "new log\r\n");
        }
    }
}

TEST(TempSaves, AFileThatCannotBeWrittenKeepsTheCopy) {
    ScratchFolder dir;
    TempGame t(dir, "Main");
    std::filesystem::create_directories(dir.Saves() + "Main Temp.KVW");
    t.Store("KVWLines", "1");
    t.Store("KVW1", "x");
    EXPECT_EQ(RecoverTempSaves(t.game), TempSaveResult::Failed);
    ASSERT_EQ(t.host.notices.size(), 1u);
    EXPECT_EQ(t.host.notices[0], "<FileNotWritten>\r\n" + dir.Saves() + "Main Temp.KVW\r\n" + std::strerror(EISDIR));
}

}  // namespace
}  // namespace kv
