#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/Codepage.h"
#include "platform/Files.h"
#include "platform/Profile.h"
#include "platform/SettingsStore.h"
#include "support/Scratch.h"

namespace fs = std::filesystem;

namespace kv {
namespace {

struct TempDir {
    TempDir() {
        char tmpl[] = "/tmp/kestrava-test-XXXXXX";
        path = ::mkdtemp(tmpl);
        path += "/";
    }
    ~TempDir() { fs::remove_all(path); }
    void Write(const std::string& name, const std::string& bytes = "x") const {
        std::ofstream(path + name, std::ios::binary) << bytes;
        ForgetFileStamps();
    }
    std::string path;
};

TEST(FindFile, MatchesPatternsWithoutRegardToCase) {
    TempDir d;
    d.Write("INTRO.PNG");
    d.Write("intro.wav");
    d.Write("Space.WAV");
    d.Write(".hidden.wav");
    fs::create_directory(d.path + "folder.wav");
    struct Case {
        const char* pattern;
        const char* found;
    };
    const Case cases[] = {
        {"space.wav", "Space.WAV"}, {"SPACE.WAV", "Space.WAV"}, {"intro.*", "INTRO.PNG"}, {"*.wav", "Space.WAV"},
        {"?ntro.w?v", "intro.wav"}, {"missing.wav", ""},        {"folder.wav", ""},       {".hidden.wav", ""},
    };
    for (const auto& c : cases) {
        std::string expected = *c.found ? d.path + c.found : "";
        EXPECT_EQ(FindFile(d.path, c.pattern), expected) << c.pattern;
    }
    EXPECT_EQ(FindFile(d.path + "nowhere/", "*"), "");
}

TEST(FindFile, WildcardRules) {
    EXPECT_TRUE(WildcardMatch("*", ""));
    EXPECT_TRUE(WildcardMatch("a*b*c", "aXXbYYc"));
    EXPECT_FALSE(WildcardMatch("a*b*c", "aXXbYY"));
    EXPECT_TRUE(WildcardMatch("PLANET??.*", "planet07.png"));
    EXPECT_FALSE(WildcardMatch("PLANET??.*", "planet7.png"));
    EXPECT_TRUE(WildcardMatch("README.*", "readme"));
    EXPECT_TRUE(WildcardMatch("ÉTÉ?.SSD", "été2.ssd"));  // accented letters match without case too
}

// Sets a file's or folder's modification time (seconds since 1970), as an edit at that time would.
void SetTime(const std::string& path, time_t seconds) {
    const timespec times[2] = {{seconds, 0}, {seconds, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    ForgetFileStamps();
}

TEST(FolderListings, AFolderIsListedOnceAndAgainOnlyWhenItChanges) {
    TempDir d;
    d.Write("PHASER.WAV");
    SetTime(d.path, 1000000000);
    const size_t reads = FolderReadCount();
    for (int i = 0; i < 50; ++i) {
        ASSERT_EQ(FindFile(d.path, "phaser.wav"), d.path + "PHASER.WAV");
        ASSERT_EQ(FindFile(d.path, "TORPEDO.WAV"), "");
        ASSERT_EQ(ListFiles(d.path, "*.wav").size(), 1u);
    }
    EXPECT_EQ(FolderReadCount(), reads + 1);
    // The stamp read again, unchanged: the listing stands.
    ForgetFileStamps();
    EXPECT_EQ(FindFile(d.path, "TORPEDO.WAV"), "");
    EXPECT_EQ(FolderReadCount(), reads + 1);
    // A file added (the folder's time moves): listed afresh once the stamp is read again.
    d.Write("TORPEDO.WAV");
    SetTime(d.path, 1000000100);
    EXPECT_EQ(FindFile(d.path, "torpedo.wav"), d.path + "TORPEDO.WAV");
    EXPECT_EQ(FolderReadCount(), reads + 2);
    // A folder put in the place of the old one, with the same time: another folder, listed afresh.
    fs::rename(d.path, d.path.substr(0, d.path.size() - 1) + ".old");
    fs::create_directory(d.path);
    d.Write("SHIELDS.WAV");
    SetTime(d.path, 1000000100);
    EXPECT_EQ(ListFiles(d.path, "*.WAV"), std::vector<std::string>{"SHIELDS.WAV"});
    fs::remove_all(d.path.substr(0, d.path.size() - 1) + ".old");
}

TEST(FolderListings, AChangeWithinTheClockTickOfTheListingIsSeen) {
    TempDir d;
    const time_t now = std::time(nullptr);
    d.Write("A.WAV");
    SetTime(d.path, now);
    EXPECT_EQ(FindFile(d.path, "B.WAV"), "");
    // The file system's clock did not move on: the folder keeps its stamp, yet it changed.
    d.Write("B.WAV");
    SetTime(d.path, now);
    EXPECT_EQ(FindFile(d.path, "B.WAV"), d.path + "B.WAV");
}

TEST(FolderListings, AMissingFolderFindsNothingUntilItIsMade) {
    TempDir d;
    const std::string sounds = d.path + "SOUNDS/";
    EXPECT_EQ(FindFile(sounds, "ERROR.WAV"), "");
    EXPECT_TRUE(ListFiles(sounds, "*").empty());
    fs::create_directory(sounds);
    d.Write("SOUNDS/ERROR.WAV");
    EXPECT_EQ(FindFile(sounds, "ERROR.WAV"), sounds + "ERROR.WAV");
}

TEST(FindNamedFile, TakesTheNameAsItStandsWithoutRegardToCase) {
    TempDir d;
    for (const char* name : {"Deep.ssd", "DEEP.SSD", "deep.ssd", "Star?.ssd", "Stars.ssd"}) d.Write(name);
    EXPECT_EQ(FindNamedFile(d.path, "deep.ssd"), d.path + "deep.ssd");  // the exact spelling first
    EXPECT_EQ(FindNamedFile(d.path, "Deep.SSD"), d.path + "DEEP.SSD");  // else the first in order
    EXPECT_EQ(FindNamedFile(d.path, "star?.SSD"), d.path + "Star?.ssd");
    EXPECT_EQ(FindNamedFile(d.path, "Star*.ssd"), "");  // no wildcards
    EXPECT_EQ(FindNamedFile(d.path, ""), "");
}

TEST(WriteFileAtomic, ReplacesWholeOrLeavesTheOldFile) {
    TempDir d;
    const std::string target = d.path + "game.kvw";
    ASSERT_TRUE(WriteFileAtomic(target, "first"));
    ASSERT_TRUE(WriteFileAtomic(target, "second version"));
    std::string bytes;
    ASSERT_TRUE(ReadFileBytes(target, bytes));
    EXPECT_EQ(bytes, "second version");
    // A folder that does not exist: the write fails and reports it.
    EXPECT_FALSE(WriteFileAtomic(d.path + "missing/game.kvw", "x"));
    // No temporary file is left behind.
    size_t count = 0;
    for (auto& e : fs::directory_iterator(d.path)) (void)e, ++count;
    EXPECT_EQ(count, 1u);
    EXPECT_FALSE(ReadFileBytes(d.path, bytes));  // a folder is not a file
}

// A new file gets what the umask leaves of 0666, as any newly made file does; a file written
// over keeps its own permissions, whatever the umask.
TEST(WriteFileAtomic, NewFilesFollowTheUmaskAndReplacedFilesKeepTheirMode) {
    const struct {
        mode_t umask, existing;  // existing 0: no file there yet
        const char* expected;
    } cases[] = {
        {077, 0, "0600"}, {022, 0, "0644"}, {002, 0, "0664"},
        {022, 0600, "0600"}, {077, 0640, "0640"}, {022, 0755, "0755"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::oct << "umask " << c.umask << ", file " << c.existing);
        TempDir d;
        const std::string target = d.path + "TEMP.KVW";
        if (c.existing) {
            d.Write("TEMP.KVW", "old");
            ASSERT_EQ(::chmod(target.c_str(), c.existing), 0);
        }
        test::ScopedUmask mask(c.umask);
        ASSERT_TRUE(WriteFileAtomic(target, "new"));
        EXPECT_EQ(test::PermissionsOf(target), c.expected);
        std::string bytes;
        ASSERT_TRUE(ReadFileBytes(target, bytes));
        EXPECT_EQ(bytes, "new");
    }
}

// The names of WriteFileAtomic's temporary files, and only those, tell the process that wrote them.
TEST(WriterOfTemporary, ReadsOnlyTheNamesOfWriteFileAtomicsTemporaries) {
    EXPECT_EQ(TemporaryNameOf("voyage.LOG", 123, 4), ".voyage.LOG.123-4");
    const struct {
        const char* name;
        const char* fileName;
        pid_t writer;
    } cases[] = {
        {".voyage.LOG.123-4", "", 123},
        {".voyage.LOG.123-4", "voyage.LOG", 123},
        {".voyage.LOG.123-4", "voyage.KVW", 0},  // another file's
        {".voyage.LOG.123-4", "voyage", 0},
        {"..hidden.7-1", ".hidden", 7},  // a hidden file's
        {".a.5-1.77-2", "a.5-1", 77},    // a file named like a temporary itself
        {".Jo Temp.KVW.2147483647-4294967295", "", 2147483647},  // the largest pid and count
        {".x.1-0", "", 1},                                       // the count once it wrapped
        {"voyage.LOG.123-4", "", 0},                             // not hidden
        {"..123-4", "", 0},                                      // no name
        {".123-4", "", 0},
        {".voyage.LOG.0123-4", "", 0},  // leading zeros
        {".voyage.LOG.123-04", "", 0},
        {".voyage.LOG.0-4", "", 0},  // there is no process 0
        {".voyage.LOG.-4", "", 0},
        {".voyage.LOG.123-", "", 0},
        {".voyage.LOG.123", "", 0},
        {".voyage.LOG.123-4-5", "", 0},
        {".voyage.LOG.12a-4", "", 0},
        {".voyage.LOG.+12-4", "", 0},
        {".voyage.LOG.123-4 ", "", 0},
        {".voyage.LOG.123-4.bak", "", 0},
        {".voyage.LOG.2147483648-1", "", 0},   // beyond the range of a pid
        {".voyage.LOG.1-4294967296", "", 0},   // beyond that of the count
        {".voyage.LOG.99999999999999999999999-1", "", 0},
        {"voyage.KVW.tmp", "", 0},
        {".", "", 0},
        {"..", "", 0},
        {"", "", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(WriterOfTemporary(c.name, c.fileName), c.writer) << c.name << " " << c.fileName;
}

// Linux hands out pids below 4194304 (the largest pid_max), so no process ever has this one.
constexpr pid_t kNoSuchProcess = 4194304;

std::set<std::string> NamesIn(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
    return names;
}

// A lock on the whole of the file open as `fd`, of the kind the writer and the sweeper take
// (F_WRLCK, F_RDLCK), tried without waiting; true when taken.
bool TryLock(int fd, short type) {
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    return ::fcntl(fd, F_OFD_SETLK, &lock) == 0;
}

// Another process, as another copy of the game would be: it holds a write lock on each of
// `locked` (as a write under way does) until Release() or the end of this object. Its pid runs
// here, but `locked` may carry any pid in their names, as files of a copy of the game in another
// container or on another machine do.
class OtherProcess {
public:
    explicit OtherProcess(const std::vector<std::string>& locked = {}) {
        int ready[2], release[2];
        if (::pipe(ready) != 0 || ::pipe(release) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(ready[0]);
            ::close(release[1]);
            // Ended after a while in any case, so that a test whose writer would wait for its
            // locks fails rather than hangs.
            ::alarm(30);
            for (const std::string& path : locked) {
                const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
                if (fd < 0 || !TryLock(fd, F_WRLCK)) ::_exit(1);
            }
            (void)!::write(ready[1], "r", 1);
            char c;
            (void)!::read(release[0], &c, 1);  // returns once the pipe closes
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(release[0]);
        release_ = release[1];
        char c;
        ready_ = pid_ > 0 && ::read(ready[0], &c, 1) == 1;  // or the end of the pipe, when it failed
        ::close(ready[0]);
    }
    ~OtherProcess() { Release(); }
    pid_t Pid() const { return pid_; }
    bool Ready() const { return ready_; }
    // Whether it still runs, its locks held.
    bool Runs() const { return pid_ > 0 && ::waitpid(pid_, nullptr, WNOHANG) == 0; }
    // Ends it and waits until it has ended: its locks are gone then.
    void Release() {
        if (release_ >= 0) ::close(release_);
        release_ = -1;
        if (pid_ > 0) ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    int release_ = -1;
    bool ready_ = false;
};

// What writes of ended processes left goes. The file of a write under way stays: one that its
// writer holds locked, wherever that writer runs and whatever pid its name carries; and, as a
// writer may take no lock, one whose pid runs here, or may run under another user. Every other
// entry stays too.
TEST(RemoveLeftoverTemporaries, RemovesOnlyTheTemporariesThatNoWriterHolds) {
    ASSERT_FALSE(ProcessRuns(kNoSuchProcess));
    ASSERT_TRUE(ProcessRuns(::getpid()));
    EXPECT_TRUE(ProcessRuns(1));  // runs, or is another user's: either way it counts as running

    TempDir d;
    const std::string killedSave = TemporaryNameOf("Jo Temp.KVW", kNoSuchProcess, 1);
    const std::string killedLog = TemporaryNameOf("voyage.LOG", kNoSuchProcess, 7);
    const std::string held = TemporaryNameOf("voyage.LOG", kNoSuchProcess, 8);
    const std::string mine = TemporaryNameOf("voyage.LOG", ::getpid(), 2);
    const std::string first = TemporaryNameOf("voyage.LOG", 1, 1);
    const std::string link = TemporaryNameOf("link", kNoSuchProcess, 1);
    const std::string folder = TemporaryNameOf("folder", kNoSuchProcess, 1);
    const std::string fifo = TemporaryNameOf("fifo", kNoSuchProcess, 1);
    for (const std::string& name : {killedSave, killedLog, held, mine, first, std::string("voyage.LOG"),
                                    std::string(".voyage.LOG.04194304-1"), std::string("voyage.LOG.4194304-1")})
        d.Write(name);
    // Another copy of the game, writing while the folder is swept: it holds `held` locked, and has
    // a file of its own pid, which it does not lock, as a build that takes no lock would.
    OtherProcess other({d.path + held});
    ASSERT_TRUE(other.Ready());
    const std::string others = TemporaryNameOf("voyage.LOG", other.Pid(), 1);
    d.Write(others);
    // A link named as a leftover, to a file that must stay whole; a folder and a FIFO so named.
    TempDir elsewhere;
    elsewhere.Write("saved.KVW", "keep");
    fs::create_symlink(elsewhere.path + "saved.KVW", d.path + link);
    fs::create_directory(d.path + folder);
    ASSERT_EQ(::mkfifo((d.path + fifo).c_str(), 0600), 0);
    std::set<std::string> kept = NamesIn(d.path);
    kept.erase(killedSave);
    kept.erase(killedLog);

    EXPECT_EQ(RemoveLeftoverTemporaries(d.path, "voyage.LOG"), 1u);  // that file's alone
    EXPECT_TRUE(fs::exists(d.path + killedSave));
    EXPECT_EQ(RemoveLeftoverTemporaries(d.path), 1u);
    EXPECT_EQ(NamesIn(d.path), kept);
    std::string bytes;
    EXPECT_TRUE(ReadFileBytes(elsewhere.path + "saved.KVW", bytes) && bytes == "keep");

    // Once the other copy has ended, what it left is a leftover too.
    other.Release();
    EXPECT_EQ(RemoveLeftoverTemporaries(d.path), 2u);
    EXPECT_FALSE(fs::exists(d.path + held));
    EXPECT_FALSE(fs::exists(d.path + others));
    // A leftover that is not this user's is not ours to remove (only root can make one here).
    if (::geteuid() == 0) {
        d.Write(killedLog);
        ASSERT_EQ(::chown((d.path + killedLog).c_str(), 65534, 65534), 0);
        EXPECT_EQ(RemoveLeftoverTemporaries(d.path), 0u);
        EXPECT_TRUE(fs::exists(d.path + killedLog));
    }
    EXPECT_EQ(RemoveLeftoverTemporaries(""), 0u);
    EXPECT_EQ(RemoveLeftoverTemporaries(d.path + "missing/"), 0u);
}

// Puts the seams of WriteFileAtomic in place for one test, and takes them away at its end.
struct ScopedSeams {
    explicit ScopedSeams(AtomicWriteSeams seams) { SetAtomicWriteSeams(std::move(seams)); }
    ~ScopedSeams() { SetAtomicWriteSeams({}); }
};

// A sweeper of another copy of the game cannot tell the write's pid from that of a killed
// writer; the writer's lock alone keeps its temporary from it, from just after it is made until
// it is renamed, also once it is written and closed. The temporary is seen here under a second
// name carrying a pid that runs nowhere, a hard link to the same file and so to its lock.
TEST(WriteFileAtomic, HoldsItsTemporaryLockedAgainstSweepers) {
    TempDir d;
    const std::string seen = d.path + TemporaryNameOf("voyage.LOG", kNoSuchProcess, 1);
    std::vector<size_t> removedWhileWriting;
    auto sweep = [&] { removedWhileWriting.push_back(RemoveLeftoverTemporaries(d.path)); };
    AtomicWriteSeams sweeper;
    sweeper.made = [&](const std::string& temporary, bool locked) {
        if (!locked) return;
        ASSERT_EQ(::link(temporary.c_str(), seen.c_str()), 0);
        sweep();
    };
    sweeper.closed = [&](const std::string&) {
        sweep();
        return 0;
    };
    ScopedSeams seams(sweeper);
    ASSERT_TRUE(WriteFileAtomic(d.path + "voyage.LOG", "the log"));
    EXPECT_EQ(removedWhileWriting, (std::vector<size_t>{0, 0}));  // once locked, and once closed
    EXPECT_EQ(RemoveLeftoverTemporaries(d.path), 1u);  // the write is over: nothing holds it now
    std::string bytes;
    EXPECT_TRUE(ReadFileBytes(d.path + "voyage.LOG", bytes));
    EXPECT_EQ(bytes, "the log");
    EXPECT_EQ(NamesIn(d.path), std::set<std::string>{"voyage.LOG"});
}

// A sweeper may lock a temporary just made before its writer does, and remove it; another file
// may even take its name. The writer then writes through a fresh temporary of its own, and
// leaves the file that took the name alone. One still holding the lock when the writer comes to
// take it, as a sweeper on another machine that died holding it over a network file system
// would for a long time, is not waited for: the writer gives that temporary up and writes whole
// under a fresh name while the other still holds its lock.
TEST(WriteFileAtomic, WritesWholeWhenItsTemporaryIsTakenBeforeItIsLocked) {
    enum class Sweep { NameGone, NameTaken, StillHeld };
    const std::pair<Sweep, const char*> sweeps[] = {{Sweep::NameGone, "the name is gone"},
                                                    {Sweep::NameTaken, "another file took the name"},
                                                    {Sweep::StillHeld, "another process holds the lock"}};
    for (const auto& [sweep, what] : sweeps) {
        SCOPED_TRACE(what);
        TempDir d;
        std::vector<std::string> made;
        std::unique_ptr<OtherProcess> holder;
        AtomicWriteSeams sweeper;
        sweeper.made = [&](const std::string& temporary, bool locked) {
            made.push_back(temporary);
            if (locked || made.size() > 1) return;
            if (sweep == Sweep::StillHeld) {
                holder = std::make_unique<OtherProcess>(std::vector<std::string>{temporary});
                ASSERT_TRUE(holder->Ready());
                return;
            }
            // The sweeper: opens the file, locks it, removes it, lets the lock go.
            const int fd = ::open(temporary.c_str(), O_RDONLY | O_CLOEXEC);
            ASSERT_GE(fd, 0);
            ASSERT_TRUE(TryLock(fd, F_RDLCK));
            ASSERT_EQ(::unlink(temporary.c_str()), 0);
            if (sweep == Sweep::NameTaken) d.Write(FileNamePart(temporary), "another's");
            ::close(fd);
        };
        ScopedSeams seams(sweeper);
        EXPECT_TRUE(WriteFileAtomic(d.path + "Jo Temp.KVW", "the game"));
        if (holder) {
            EXPECT_TRUE(holder->Runs());  // the write did not wait for it to let go
        }
        ASSERT_EQ(made.size(), 3u);  // the first, then a fresh one, made and locked
        EXPECT_NE(made[1], made[0]);
        EXPECT_EQ(made[2], made[1]);
        std::string bytes;
        EXPECT_TRUE(ReadFileBytes(d.path + "Jo Temp.KVW", bytes));
        EXPECT_EQ(bytes, "the game");
        std::set<std::string> left{"Jo Temp.KVW"};
        if (sweep == Sweep::NameTaken) {
            left.insert(FileNamePart(made[0]));
            EXPECT_TRUE(ReadFileBytes(made[0], bytes));
            EXPECT_EQ(bytes, "another's");
        }
        EXPECT_EQ(NamesIn(d.path), left);
    }
}

// A file system that reports a failed write only at the close (a network one may) fails the
// write: the file it was to replace stays whole, as it was, and no temporary is left.
TEST(WriteFileAtomic, AFailedCloseLeavesTheOldFileWhole) {
    TempDir d;
    d.Write("Jo Temp.KVW", "the old game");
    {
        AtomicWriteSeams failingClose;
        failingClose.closed = [](const std::string&) { return EIO; };
        ScopedSeams seams(failingClose);
        EXPECT_FALSE(WriteFileAtomic(d.path + "Jo Temp.KVW", "the new game"));
        EXPECT_FALSE(WriteFileAtomic(d.path + "Jo Temp.LOG", "a new log"));
    }
    std::string bytes;
    EXPECT_TRUE(ReadFileBytes(d.path + "Jo Temp.KVW", bytes));
    EXPECT_EQ(bytes, "the old game");
    EXPECT_EQ(NamesIn(d.path), std::set<std::string>{"Jo Temp.KVW"});
}

// The rename is made to last before the write reports success: the folder is synced once the
// file stands in place, so that a caller may then drop what it wrote the file from. A sync that
// fails fails the write, with the new file whole in place and no temporary left.
TEST(WriteFileAtomic, SyncsTheFolderAfterTheRenameAndReportsAFailedSync) {
    TempDir d;
    d.Write("Jo Temp.KVW", "the old game");
    std::vector<std::string> synced;
    int failWith = 0;
    AtomicWriteSeams watching;
    watching.folderSynced = [&](const std::string& folder) {
        std::string bytes;
        EXPECT_TRUE(ReadFileBytes(d.path + "Jo Temp.KVW", bytes));
        synced.push_back(folder + " holds: " + bytes);
        return failWith;
    };
    ScopedSeams seams(watching);
    const std::string folder = d.path.substr(0, d.path.size() - 1);  // as the write names it
    EXPECT_TRUE(WriteFileAtomic(d.path + "Jo Temp.KVW", "the new game"));
    EXPECT_EQ(synced, std::vector<std::string>{folder + " holds: the new game"});
    failWith = EIO;
    errno = 0;
    EXPECT_FALSE(WriteFileAtomic(d.path + "Jo Temp.KVW", "a newer game"));
    EXPECT_EQ(errno, EIO);
    std::string bytes;
    EXPECT_TRUE(ReadFileBytes(d.path + "Jo Temp.KVW", bytes));
    EXPECT_EQ(bytes, "a newer game");
    EXPECT_EQ(NamesIn(d.path), std::set<std::string>{"Jo Temp.KVW"});
    EXPECT_EQ(synced.size(), 2u);
}

// On a file system that refuses locks the write goes on without one; the sweeper, which cannot
// tell a live write from a leftover there, leaves the file to a start that can.
TEST(WriteFileAtomic, WritesWithoutLocksWhereTheyAreRefused) {
    TempDir d;
    const std::string leftover = TemporaryNameOf("voyage.LOG", kNoSuchProcess, 1);
    d.Write(leftover);
    {
        AtomicWriteSeams refusing;
        refusing.refuseLocks = ENOLCK;
        ScopedSeams seams(refusing);
        ASSERT_TRUE(WriteFileAtomic(d.path + "voyage.LOG", "first"));
        ASSERT_TRUE(WriteFileAtomic(d.path + "voyage.LOG", "second"));
        EXPECT_EQ(RemoveLeftoverTemporaries(d.path), 0u);
    }
    std::string bytes;
    EXPECT_TRUE(ReadFileBytes(d.path + "voyage.LOG", bytes));
    EXPECT_EQ(bytes, "second");
    EXPECT_EQ(NamesIn(d.path), (std::set<std::string>{leftover, "voyage.LOG"}));
    EXPECT_EQ(RemoveLeftoverTemporaries(d.path), 1u);
}

// A new file that cannot be looked at is reported, not taken as kept; with nothing (or a folder)
// to replace there is nothing to keep.
TEST(KeepPermissionsOf, ReportsANewFileItCannotReachAndKeepsNothingOfNoFile) {
    TempDir d;
    d.Write("OLD");
    d.Write("NEW");
    fs::create_directory(d.path + "FOLDER");
    ASSERT_EQ(::chmod((d.path + "OLD").c_str(), 0600), 0);
    ASSERT_EQ(::chmod((d.path + "NEW").c_str(), 0644), 0);
    errno = 0;
    EXPECT_FALSE(KeepPermissionsOf(d.path + "OLD", d.path + "MISSING"));
    EXPECT_EQ(errno, ENOENT);
    EXPECT_FALSE(KeepPermissionsOf(d.path + "OLD", -1));
    EXPECT_EQ(errno, EBADF);
    EXPECT_TRUE(KeepPermissionsOf(d.path + "MISSING", d.path + "NEW"));
    EXPECT_TRUE(KeepPermissionsOf(d.path + "FOLDER", d.path + "NEW"));
    EXPECT_EQ(test::PermissionsOf(d.path + "NEW"), "0644");
    EXPECT_TRUE(KeepPermissionsOf(d.path + "OLD", d.path + "NEW"));
    EXPECT_EQ(test::PermissionsOf(d.path + "NEW"), "0600");
}

TEST(Codepage, RoundTripsWindows1252) {
    std::string all;
    for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
    std::string utf8 = Cp1252ToUtf8(all);
    EXPECT_TRUE(IsValidUtf8(utf8));
    EXPECT_EQ(Utf8ToCp1252(utf8), all);
    EXPECT_EQ(Cp1252ToUtf8("\x80 \xE9\xFF"), "\u20AC \u00E9\u00FF");
    EXPECT_EQ(Utf8ToCp1252("\u65E5 ok"), "? ok");
    EXPECT_EQ(Utf8ToCp1252("\xC3"), "?");   // a cut sequence
    EXPECT_FALSE(IsValidUtf8("\xC0\xAF"));  // overlong
}

TEST(MemorySettingsStore, NamesMatchWithoutCaseAndKeepSlashesApart) {
    MemorySettingsStore s;
    s.SaveSetting("App\\Configs", "Jo", "Sound", "True");
    s.SaveSetting("App\\Configs", "Jo/Ann", "Sound", "False");
    s.SaveSetting("App", "Notes", "a/b", "slash");
    s.SaveSetting("App", "Notes", "a\\b", "backslash");
    s.SaveSetting("App", "Notes", "Mixed", "1");
    s.SaveSetting("app", "NOTES", "MIXED", "2");  // the same key, first spelling kept
    EXPECT_EQ(s.GetSetting("app\\configs", "JO", "sound"), "True");
    s.SaveSetting("App", "Équipage", "Clé", "1");
    EXPECT_EQ(s.GetSetting("app", "éQUIPAGE", "CLÉ"), "1");
    EXPECT_EQ(s.GetSetting("App\\Configs", "Jo/Ann", "Sound"), "False");
    EXPECT_EQ(s.GetSetting("App", "Notes", "a/b"), "slash");
    EXPECT_EQ(s.GetSetting("App", "Notes", "a\\b"), "backslash");
    EXPECT_EQ(s.GetAllSettings("App", "Notes"), (std::vector<std::pair<std::string, std::string>>{
                                                    {"a/b", "slash"}, {"a\\b", "backslash"}, {"Mixed", "2"}}));
    s.DeleteSetting("App\\Configs", "Jo");
    EXPECT_EQ(s.GetSetting("App\\Configs", "Jo/Ann", "Sound", "none"), "False");
    EXPECT_EQ(s.GetSetting("App\\Configs", "Jo", "Sound", "none"), "none");
}

TEST(GetPrivateProfileString, GivesTheDefaultForWhatIsMissingAndCutsTheText) {
    TempDir d;
    d.Write("KESTRAVA.INI", "[Options]\r\nSound=\"True\"\r\nNul=ab" + std::string(1, '\0') +
                                "cd\r\nBare\r\n"
                                "Bare=hidden\r\nLong=" +
                                std::string(300, 'x') +
                                "\r\n[options]\r\nLater=x\r\n"
                                "[\xC9t\xE9]\r\nCl\xE9=oui\r\n");
    const std::string ini = d.path + "KESTRAVA.INI";
    struct Case {
        const char* section;
        const char* key;
        std::string text;
    };
    const Case cases[] = {
        {"OPTIONS", "sound", "True"},
        {"Options", "Nul", "ab"},
        {"Options", "Bare", "Not Used"},
        {"Options", "Long", std::string(254, 'x')},
        {"Options", "Later", "Not Used"},
        {"Other", "Sound", "Not Used"},
        {"ÉTÉ", "clé", "oui"},  // names in the file are Windows-1252, names asked for UTF-8
    };
    for (const auto& c : cases) EXPECT_EQ(GetPrivateProfileString(c.section, c.key, "Not Used", ini), c.text) << c.key;
    EXPECT_EQ(GetPrivateProfileString("Options", "Sound", "Not Used", d.path + "missing.ini"), "Not Used");
    EXPECT_EQ(GetPrivateProfileString("Options", "Sound", std::string(260, 'd'), d.path + "missing.ini").size(), 254u);
}

TEST(UserFolders, ComeFromTheEnvironmentGivenAndCreateNothing) {
    struct Case {
        const char* what;
        std::map<std::string, std::string> env;
        std::string config, data;
    };
    const Case cases[] = {
        {"home only", {{"HOME", "/home/ann"}}, "/home/ann/.config/kestrava/", "/home/ann/.local/share/kestrava/"},
        {"XDG folders",
         {{"HOME", "/home/ann"}, {"XDG_CONFIG_HOME", "/cfg/"}, {"XDG_DATA_HOME", "/data"}},
         "/cfg/kestrava/",
         "/data/kestrava/"},
        {"relative XDG folders are ignored",
         {{"HOME", "/h"}, {"XDG_CONFIG_HOME", "cfg"}, {"XDG_DATA_HOME", ""}},
         "/h/.config/kestrava/",
         "/h/.local/share/kestrava/"},
        {"nothing set", {}, "/tmp/.config/kestrava/", "/tmp/.local/share/kestrava/"},
    };
    for (const auto& c : cases) {
        const UserFolders f = UserFoldersFrom([&](const char* var) -> const char* {
            auto it = c.env.find(var);
            return it == c.env.end() ? nullptr : it->second.c_str();
        });
        EXPECT_EQ(f.config, c.config) << c.what;
        EXPECT_EQ(f.data, c.data) << c.what;
    }
    EXPECT_FALSE(std::filesystem::exists("/home/ann/.config/kestrava"));
}

// The data files are found beside the program in a build, in <prefix>/share/kestrava for a game
// installed into <prefix>/games (or <prefix>/bin), and the program's own folder is the answer when
// neither holds them.
TEST(DataFolder, BesideTheProgramElseInTheSharedFolderOfItsPrefix) {
    test::ScratchFolder dir;
    const std::string root = dir.Path();
    const struct {
        const char* what;
        std::vector<std::string> folders;  // made below the scratch folder
        std::string program;
        std::string data;
    } cases[] = {
        {"a build: the data beside the program", {"build/LANGUAGE"}, "build/", "build/"},
        {"installed: games and share/kestrava", {"usr/games", "usr/share/kestrava/LANGUAGE"}, "usr/games/",
         "usr/share/kestrava/"},
        {"installed: bin and share/kestrava", {"usr/bin", "usr/share/kestrava/LANGUAGE"}, "usr/bin/",
         "usr/share/kestrava/"},
        {"both: the program's own folder first", {"both/bin/LANGUAGE", "both/share/kestrava/LANGUAGE"}, "both/bin/",
         "both/bin/"},
        {"a shared folder without the data is not taken", {"bare/bin", "bare/share/kestrava"}, "bare/bin/",
         "bare/bin/"},
        {"neither", {"none/bin"}, "none/bin/", "none/bin/"},
    };
    for (const auto& c : cases) {
        for (const std::string& f : c.folders) fs::create_directories(root + f);
        EXPECT_EQ(DataFolderFor(root + c.program), root + c.data) << c.what;
    }
}

#ifdef KESTRAVA_INSTALL_TEST_PREFIX
// Run after the build was installed into a scratch prefix (the install test sets it up): the
// installed program finds the installed data.
TEST(DataFolder, TheInstalledProgramFindsTheSharedFolder) {
    const std::string prefix = KESTRAVA_INSTALL_TEST_PREFIX;
    ASSERT_TRUE(std::filesystem::is_regular_file(prefix + "/games/kestrava")) << "not installed: " << prefix;
    EXPECT_EQ(DataFolderFor(prefix + "/games/"), prefix + "/share/kestrava/");
}
#endif

}  // namespace
}  // namespace kv
