#pragma once
// File-system helpers of the program: finding a file by pattern, the program folder and the
// user's own folders.
#include <sys/types.h>

#include <ctime>
#include <functional>
#include <string>
#include <vector>

namespace kv {

// True when name matches the wildcard pattern ('*' any run, '?' one character), without
// regard to case.
bool WildcardMatch(const std::string& pattern, const std::string& name);

// The first ordinary file (no folder, no hidden entry) of `folder` whose name matches
// `pattern`, without regard to case, as folder + the name found; "" when none matches.
// `folder` ends with "/". Names are tried in sorted order, so the result is repeatable.
// Folders are listed once and their listings kept with their stamps (see StampOf): a lookup
// makes no system call while the folder's stamp is trusted, then one stat tells whether the
// folder has changed.
std::string FindFile(const std::string& folder, const std::string& pattern);

// The ordinary file of `folder` named `name` without regard to case (no wildcards: "*" and "?"
// stand for themselves), as folder + its name: the one spelled exactly so when there is one, else
// the first in sorted order; "" when there is none. From the same listings as FindFile.
std::string FindNamedFile(const std::string& folder, const std::string& name);

// Every ordinary file of `folder` matching `pattern`, sorted (from the same listings).
std::vector<std::string> ListFiles(const std::string& folder, const std::string& pattern);

// What tells one state of a file or folder on disk from another: whether something is there
// and what it is, its identity (a file replaced by a rename is another), size and modification
// time.
struct FileStamp {
    bool exists = false;
    bool regular = false;  // an ordinary file
    bool folder = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec mtime{};
    bool operator==(const FileStamp& o) const;
};

// The stamp of `path`: read from the disk (one stat) when it was never read or was read more
// than a second ago, else the one read then. The program folder does not change while the game
// runs, so looking its sounds, pictures and texts up costs no system call, yet a change on disk
// is seen within a second.
FileStamp StampOf(const std::string& path);

// Forgets every stamp kept, so that the next look at a path reads its stamp afresh (and a folder
// whose stamp changed is listed again): for a change the program has just made (WriteFileAtomic
// and the saved games do it) and for tests that change files behind the program's back.
void ForgetFileStamps();
// How many times a folder was listed from the disk since the start (tests count with it).
size_t FolderReadCount();

// The folder of the running program, with a trailing "/".
std::string ProgramFolder();
// The folder of the program's data files (LANGUAGE, PICTURES, SOUNDS, SSDescriptor, …), with a
// trailing "/", for a program in `programFolder`: beside the program when they are there (a
// build folder), else "../share/kestrava/" from it when they are there (an installed game:
// <prefix>/games, or <prefix>/bin, and <prefix>/share/kestrava), else the program's folder itself.
std::string DataFolderFor(const std::string& programFolder);

// The user's own folders for the game, each ending in "/": the configuration folder
// (XDG_CONFIG_HOME, else HOME/.config, + "/kestrava/") and the data folder for saved games and
// logs (XDG_DATA_HOME, else HOME/.local/share, + "/kestrava/"). `env` looks an environment
// variable up (nullptr when it is not set); a relative XDG value is ignored, as the desktop's
// rules say. Nothing is created here.
struct UserFolders {
    std::string config;
    std::string data;
};
UserFolders UserFoldersFrom(const std::function<const char*(const char*)>& env);

// The file name of a path: what follows its last "/" or "\\" (the whole text when it has none).
std::string FileNamePart(const std::string& path);

// Reads a whole file as bytes; false when it cannot be read.
bool ReadFileBytes(const std::string& path, std::string& out);

// Makes what was done to the entries of `folder` (a file renamed into it, made or removed) last
// through a power loss: the folder itself is flushed to the disk. True when done, or when the
// file system has nothing to flush (some network and user-space ones refuse it); false, with
// errno set, when the folder cannot be opened or flushed.
bool SyncFolder(const std::string& folder);

// Writes bytes to path atomically: a temporary file in the same folder is written, flushed,
// closed and only then renamed over the target, so a failure reported (also one the file
// system reports only at the close) leaves any previous file whole. The folder is synced after
// the rename, so that a caller may drop the source of the bytes once the write reports success.
// Should only that sync fail, the new file stands whole in place, yet the write reports the
// failure: after a power loss the rename might be undone, so the source must be kept (the old
// file or the new one is then found whole, never a torn one). A new file gets mode 0666
// less the umask; a file written over keeps its mode. The temporary is held under a write lock
// from just after it is made until it is renamed, which tells any copy of the game sweeping the
// folder (RemoveLeftoverTemporaries), whatever machine or container it runs in, that the write
// is under way. The lock is taken without waiting: a temporary whose lock another holds is given
// up (removed while it is still this write's) and the write goes on under a fresh name. On a file system that refuses
// locks the write goes on without one.
bool WriteFileAtomic(const std::string& path, const std::string& bytes);

// Stand-ins for tests, for what another process or the file system does at moments a test cannot
// otherwise reach: `made` runs with the name of each temporary WriteFileAtomic makes, once made
// and not yet locked (locked false), then once locked and known to be still its own (locked
// true); `closed` runs once the temporary is written and closed, before it is renamed, and an
// errno it returns (not 0) is taken for the close's report of a failure, as a network file
// system may give one only then; with `refuseLocks` not 0, every lock that WriteFileAtomic and
// RemoveLeftoverTemporaries try fails with that errno; `folderSynced` runs once the file is
// renamed into place and its folder synced, with that folder, and an errno it returns (not 0) is
// taken for the sync's report of a failure. Set them only while no other thread writes files;
// {} for none.
struct AtomicWriteSeams {
    std::function<void(const std::string& temporary, bool locked)> made;
    int refuseLocks = 0;
    std::function<int(const std::string& temporary)> closed;
    std::function<int(const std::string& folder)> folderSynced;
};
void SetAtomicWriteSeams(AtomicWriteSeams seams);

// The name WriteFileAtomic gives the temporary file of its `count`th write (counted from 1) of
// `fileName` in process `pid`: "." + fileName + "." + pid + "-" + count.
std::string TemporaryNameOf(const std::string& fileName, pid_t pid, unsigned count);

// The process that made the temporary file `name`: its pid when `name` is spelled exactly as
// TemporaryNameOf spells one (a name that is not empty, a pid from 1 and a count, each in the
// range of its type and in decimal without a leading zero), else 0. With `fileName` given, only
// a temporary of a write of that file counts.
pid_t WriterOfTemporary(const std::string& name, const std::string& fileName = "");

// False only when the system says that no process `pid` exists; one it will not signal (another
// user's) counts as running, as does any pid it cannot tell about.
bool ProcessRuns(pid_t pid);

// Removes from `folder` what WriteFileAtomic left when its process ended in the middle of a write
// (killed, or the machine stopped): each ordinary file of this user named as WriterOfTemporary
// reads a temporary's name (of `fileName` only, when given) that no writer holds any more. A file
// is removed only when this process can take its lock, which no writer holds then, in this
// namespace of processes or any other, on this machine or another sharing the folder; and only
// on the system's word that the pid its name carries runs no process here, so that the file of
// a write under way in a writer that takes no lock (an older build, a file system that refuses
// locks) stays too. A file whose lock cannot be tried stays, as does one whose pid a new process
// has taken since, until a later start finds it free. Symbolic links, folders, FIFOs and every
// other name are left alone, and no link in the folder is followed. "" names no folder.
// Returns how many files it removed.
size_t RemoveLeftoverTemporaries(const std::string& folder, const std::string& fileName = "");
// The same for the writes of the one file at `path`, in the folder WriteFileAtomic writes it from.
size_t RemoveLeftoverTemporariesOf(const std::string& path);

// Gives a new file that is to replace the regular file `replaced` the permission bits of
// `replaced`, changing them only where they differ; with no regular file at `replaced` there is
// nothing to keep. The new file is the open descriptor `fd`, or the file at `path`. False, with
// errno set, when the new file's bits could not be read or changed.
bool KeepPermissionsOf(const std::string& replaced, int fd);
bool KeepPermissionsOf(const std::string& replaced, const std::string& path);

}  // namespace kv
