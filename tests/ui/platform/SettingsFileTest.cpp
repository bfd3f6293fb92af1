// The settings file has more than one writer: the game, more than one copy of it at once, and
// the language changer. Each writes under the one guard of the file and takes in what the
// others wrote; nothing a writer killed at any moment leaves behind holds the next one.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QTemporaryDir>
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "state/Configs.h"
#include "state/Game.h"
#include "state/Random.h"
#include "support/RecordingHost.h"
#include "text/Language.h"
#include "ui/platform/QtSettingsStore.h"
#include "ui/support/WaitFor.h"
#include "vernalect/LanguageStore.h"

namespace kv {
namespace {

QByteArray Contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Put(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A copy of the game on the settings file at `path`: its store and the game over it.
struct GameCopy {
    explicit GameCopy(const QString& path) : store(path), game(rng, store, host) {
        game.lang.UseTexts({});
        game.lang.SetEchoMissing(true);
    }
    QtSettingsStore store;
    test::RecordingHost host;
    ConstantRandom rng{0.5f};
    Game game;
};

// Two copies of the game started on one account, each at its main menu: a new game under Ann in
// one, then under Bob in the other, keeps both names in the file; each copy's boxes show the
// name it added, and a later start lists both.
TEST(SettingsFile, TwoCopiesOfTheGameKeepEachOthersNames) {
    QTemporaryDir dir;
    // QSettings shares what it read of a file among the settings of one process that name the
    // file alike. Each copy reaches the file through a folder of its own (a link to the one
    // folder), so that it reads and writes the file as a program of its own does.
    for (const char* copy : {"one", "two", "later"}) ASSERT_TRUE(QFile::link(dir.path(), dir.filePath(copy)));
    GameCopy one(dir.filePath("one/settings.ini")), two(dir.filePath("two/settings.ini"));
    LoadConfigNames(one.game);
    LoadConfigNames(two.game);
    SaveConfigNames(one.game, "Ann");
    SaveConfigNames(two.game, "Bob");
    EXPECT_EQ(one.game.configNames.menuNames, std::vector<std::string>{"Ann"});
    EXPECT_EQ(two.game.configNames.difficultyNames, std::vector<std::string>{"Bob"});
    const QByteArray file = Contents(dir.filePath("settings.ini"));
    EXPECT_TRUE(file.contains("names\\number=2")) << file.toStdString();
    EXPECT_TRUE(file.contains("names\\name1=Ann")) << file.toStdString();
    EXPECT_TRUE(file.contains("names\\name2=Bob")) << file.toStdString();
    GameCopy later(dir.filePath("later/settings.ini"));
    LoadConfigNames(later.game);
    EXPECT_EQ(later.game.configNames.menuNames, (std::vector<std::string>{"Ann", "Bob"}));
}

// Two copies of the game start a game each under one name: the name's count of games counts both.
TEST(SettingsFile, TwoCopiesCountingGamesUnderOneNameCountBoth) {
    QTemporaryDir dir;
    for (const char* copy : {"one", "two"}) ASSERT_TRUE(QFile::link(dir.path(), dir.filePath(copy)));
    GameCopy one(dir.filePath("one/settings.ini")), two(dir.filePath("two/settings.ini"));
    one.game.st.ConfigName = two.game.st.ConfigName = "Ann";
    EXPECT_EQ(GetGoodPlayer(one.game), 0.0);
    EXPECT_EQ(GetGoodPlayer(two.game), 0.0);
    EXPECT_EQ(CountGoodPlayerGame(one.game), 1);
    EXPECT_EQ(CountGoodPlayerGame(two.game), 2);
    EXPECT_EQ(CountGoodPlayerGame(one.game), 3);
}

// Two copies each add a key of their own to one section (a note on a star system, say): the
// section lists both keys, in the order they came, and a deletion by one copy leaves the other's
// key listed.
TEST(SettingsFile, TwoCopiesAddingKeysToOneSectionKeepEachOthersKeys) {
    QTemporaryDir dir;
    for (const char* copy : {"one", "two", "later"}) ASSERT_TRUE(QFile::link(dir.path(), dir.filePath(copy)));
    const std::string app = "KestravaforWindows9x\\Configs\\Ann";
    using Listing = std::vector<std::pair<std::string, std::string>>;
    {
        QtSettingsStore one(dir.filePath("one/settings.ini")), two(dir.filePath("two/settings.ini"));
        EXPECT_TRUE(one.GetAllSettings(app, "Notes").empty());
        EXPECT_TRUE(two.GetAllSettings(app, "Notes").empty());
        one.SaveSetting(app, "Notes", "Ulothor", "quiet");
        ASSERT_TRUE(one.Flush());
        two.SaveSetting(app, "Notes", "Kessaril", "archive");
        ASSERT_TRUE(two.Flush());
        QtSettingsStore later(dir.filePath("later/settings.ini"));
        EXPECT_EQ(later.GetAllSettings(app, "Notes"), (Listing{{"Ulothor", "quiet"}, {"Kessaril", "archive"}}));
        two.SaveSetting(app, "Notes", "Drennamor", "ice");
        ASSERT_TRUE(two.Flush());
        one.DeleteSetting(app, "Notes", "Ulothor");
        ASSERT_TRUE(one.Flush());
    }
    QtSettingsStore last(dir.filePath("later/settings.ini"));
    EXPECT_EQ(last.GetAllSettings(app, "Notes"), (Listing{{"Kessaril", "archive"}, {"Drennamor", "ice"}}));
}

// Holds the guard of the settings file at `path` as a writer in the middle of its write does;
// the descriptor to close to let go of it, or -1.
int HoldGuard(const QString& path) {
    const int fd = ::open(QFile::encodeName(path + ".guard").constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    struct flock whole {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    if (fd >= 0 && ::fcntl(fd, F_OFD_SETLK, &whole) == 0) return fd;
    if (fd >= 0) ::close(fd);
    return -1;
}

// How many open files of this process are the guard of the settings file at `path`.
int GuardOpenings(const QString& path) {
    const QString guard = QFileInfo(path + ".guard").canonicalFilePath();
    int n = 0;
    for (const QFileInfo& fd :
         QDir("/proc/self/fd").entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
        if (!guard.isEmpty() && fd.symLinkTarget() == guard) ++n;
    return n;
}

// The mending of a broken header rewrites the whole file: it waits while another writer holds
// the guard, and reads the file only once that one has written, so that nothing it wrote is lost.
TEST(SettingsFile, AMendingWaitsForTheWriterThatHoldsTheGuardAndKeepsItsWrite) {
    QTemporaryDir dir;
    const QString path = dir.filePath("settings.ini");
    Put(path, "[other]\r\nx=1\r\n\r\nkestravaforwindows9x]\r\nnames\\number=1\r\nnames\\name1=Ann\r\n");
    const int guard = HoldGuard(path);
    ASSERT_GE(guard, 0);
    std::atomic<bool> opened{false};
    std::thread start([&] {
        QtSettingsStore s(path);
        opened = true;
    });
    // Until the starting game reaches for the guard, or has mended the file without it.
    const bool reached = test::WaitFor([&] { return opened || GuardOpenings(path) > 1; });
    EXPECT_TRUE(reached);
    EXPECT_FALSE(opened.load()) << "the file was mended while another writer held the guard";
    // The other writer's write: a section of its own at the end of the file.
    Put(path, Contents(path) + "[added]\r\nkey=kept\r\n");
    ::close(guard);
    start.join();

    const QByteArray file = Contents(path);
    EXPECT_TRUE(file.contains("[added]\r\nkey=kept")) << file.toStdString();
    EXPECT_TRUE(file.contains("\r\n[kestravaforwindows9x]\r\n")) << file.toStdString();
    QtSettingsStore after(path);
    EXPECT_FALSE(after.Mended());
    EXPECT_EQ(after.GetSetting("Added", "", "key"), "kept");
    EXPECT_EQ(after.GetSetting(kAppName, "Names", "Name1"), "Ann");
    EXPECT_TRUE(Contents(path + ".damaged").contains("[added]\r\nkey=kept"));
}

// The language changer writes the file as the game does: a broken section header is mended
// first (the file as it was kept beside it), so that the language it records moves none of the
// game's settings out of their section.
TEST(SettingsFile, TheLanguageChangerMendsABrokenHeaderBeforeItWrites) {
    QTemporaryDir dir;
    const QString path = dir.filePath("settings.ini");
    const QByteArray before =
        "[other]\r\nx=1\r\n\r\nkestravaforwindows9x]\r\nnames\\number=1\r\nnames\\name1=Ann\r\n"
        "language\\us%20english=English.lng\r\nlanguage\\current=US English\r\n";
    Put(path, before);
    vernalect::LanguageStore changer(path);
    ASSERT_TRUE(changer.Write("Current", "German"));
    EXPECT_EQ(changer.Value("Current"), "German");
    EXPECT_EQ(Contents(path + ".damaged"), before);
    QtSettingsStore game(path);
    EXPECT_EQ(game.GetSetting(kAppName, "Names", "Name1", "Not Used"), "Ann");
    EXPECT_EQ(game.GetSetting(kAppName, "Language", "Current"), "German");
    EXPECT_EQ(game.GetSetting(kAppName, "Language", "US English"), "English.lng");
    EXPECT_EQ(game.GetSetting("Other", "", "x"), "1");
}

// What a writer killed at some moment of its write leaves beside the settings file: the lock
// file of QSettings, empty (killed before it wrote its process id in it), unreadable or naming
// a process that is gone; or, killed while it held the guard, the guard (which the system lets
// go of when its holder ends) and an empty lock.
enum class Leftover {
    EmptyLock,
    BlankLock,
    UnreadableLock,
    LockOfAGoneProcess,
    LockOfAnotherMachine,
    KilledHoldingTheGuard,
    NoGuardToBeHad,
};

// Kills a process that holds the guard of the settings file at `path` and has made an empty lock
// file beside it.
void KillAWriterHoldingTheGuard(const QString& path) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const QByteArray guard = QFile::encodeName(path + ".guard"), lock = QFile::encodeName(path + ".lock");
    const pid_t writer = ::fork();
    if (writer == 0) {
        const int fd = ::open(guard.constData(), O_RDWR | O_CREAT, 0600);
        struct flock whole {};
        whole.l_type = F_WRLCK;
        whole.l_whence = SEEK_SET;
        const char held = fd >= 0 && ::fcntl(fd, F_OFD_SETLK, &whole) == 0 &&
                          ::open(lock.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644) >= 0;
        if (::write(ready[1], &held, 1) != 1) ::_exit(1);
        ::pause();
        ::_exit(0);
    }
    ASSERT_GT(writer, 0);
    ::close(ready[1]);
    char held = 0;
    EXPECT_EQ(::read(ready[0], &held, 1), 1);
    ::close(ready[0]);
    ::kill(writer, SIGKILL);
    ::waitpid(writer, nullptr, 0);
    EXPECT_EQ(held, 1);
}

// Nothing a writer killed at any moment leaves holds the next write of either program: each
// program writes at once, whether the game writes itself, leaves the write to the event loop
// or adds a name, or the language changer records a language. (Each pair is tried in a settings
// file of its own, all at the same time; a write still held when the wait ends is let go by
// taking the lock away.)
TEST(SettingsFile, NothingAKilledWriterLeftHoldsTheNextWriteOfEitherProgram) {
    const pid_t gone = ::fork();
    if (gone == 0) ::_exit(0);
    ASSERT_GT(gone, 0);
    ASSERT_EQ(::waitpid(gone, nullptr, 0), gone);
    const QByteArray machine = QSysInfo::machineHostName().toUtf8();
    const struct {
        Leftover leftover;
        const char* what;
    } leftovers[] = {
        {Leftover::EmptyLock, "an empty lock"},
        {Leftover::BlankLock, "a lock of blank lines"},
        {Leftover::UnreadableLock, "a lock that names no process"},
        {Leftover::LockOfAGoneProcess, "the lock of a process that is gone"},
        {Leftover::LockOfAnotherMachine, "the lock of a writer on another machine"},
        {Leftover::KilledHoldingTheGuard, "a writer killed holding the guard"},
        {Leftover::NoGuardToBeHad, "an empty lock where no guard can be had"},
    };
    // Each writer writes and says whether the file then holds what it wrote.
    using Write = std::function<bool(const QString& path)>;
    const struct {
        const char* what;
        Write write;
    } writers[] = {
        {"the game writes",
         [](const QString& path) {
             QtSettingsStore s(path);
             s.SaveSetting(kAppName, "Options", "Sound", "False");
             s.Flush();
             return Contents(path).contains("options\\sound=False");
         }},
        {"the game leaves the write to the event loop",
         [](const QString& path) {
             QtSettingsStore s(path);
             s.SaveSetting(kAppName, "Options", "Sound", "False");
             QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
             return Contents(path).contains("options\\sound=False");
         }},
        {"a game adds a name",
         [](const QString& path) {
             GameCopy copy(path);
             LoadConfigNames(copy.game);
             SaveConfigNames(copy.game, "Ann");
             return Contents(path).contains("names\\name1=Ann");
         }},
        {"the language changer records a language",
         [](const QString& path) {
             return vernalect::LanguageStore(path).Write("Current", "German") &&
                    Contents(path).contains("language\\current=German");
         }},
    };
    struct Try {
        std::string what;
        QTemporaryDir dir;
        QString path;
        std::atomic<bool> done{false}, written{false};
        std::thread writer;
    };
    std::vector<std::unique_ptr<Try>> tries;
    for (const auto& left : leftovers) {
        for (const auto& writer : writers) {
            auto t = std::make_unique<Try>();
            t->what = std::string(left.what) + ", then " + writer.what;
            t->path = t->dir.filePath("settings.ini");
            switch (left.leftover) {
                case Leftover::EmptyLock: Put(t->path + ".lock", ""); break;
                case Leftover::BlankLock: Put(t->path + ".lock", "\n\n\n"); break;
                case Leftover::UnreadableLock: Put(t->path + ".lock", "not a lock"); break;
                case Leftover::LockOfAGoneProcess:
                    Put(t->path + ".lock", QByteArray::number(gone) + "\nkestrava\n" + machine + "\n");
                    break;
                case Leftover::LockOfAnotherMachine:
                    Put(t->path + ".lock", "4242\nkestrava\nanother-machine-of-the-home\n");
                    break;
                case Leftover::KilledHoldingTheGuard: KillAWriterHoldingTheGuard(t->path); break;
                case Leftover::NoGuardToBeHad:
                    // A folder where the guard file would be: it cannot be opened, as on a file
                    // system that refuses locks the guard cannot be taken.
                    ASSERT_TRUE(QDir(t->dir.path()).mkdir("settings.ini.guard"));
                    Put(t->path + ".lock", "");
                    break;
            }
            tries.push_back(std::move(t));
        }
    }
    size_t next = 0;
    for (const auto& left : leftovers) {
        (void)left;
        for (const auto& writer : writers) {
            Try* t = tries[next++].get();
            t->writer = std::thread([t, write = writer.write] {
                t->written = write(t->path);
                t->done = true;
            });
        }
    }
    test::WaitFor([&] {
        for (const auto& t : tries)
            if (!t->done) return false;
        return true;
    });
    std::vector<bool> inTime;
    for (auto& t : tries) {
        inTime.push_back(t->done);
        if (!inTime.back()) QFile::remove(t->path + ".lock");
    }
    for (size_t i = 0; i < tries.size(); ++i) {
        Try& t = *tries[i];
        SCOPED_TRACE(t.what);
        EXPECT_TRUE(inTime[i]);
        t.writer.join();
        EXPECT_TRUE(t.written.load());
        EXPECT_FALSE(QFile::exists(t.path + ".lock"));
    }
}

}  // namespace
}  // namespace kv
