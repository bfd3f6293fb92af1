#include "platform/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <sstream>
#include <string_view>
#include <unordered_map>

#include "platform/Strings.h"

namespace fs = std::filesystem;

namespace kv {
namespace {

std::string EnvFolder(const std::function<const char*(const char*)>& env, const char* var,
                      const char* fallbackUnderHome) {
    const char* v = env(var);
    std::string base;
    if (v && *v == '/') {
        base = v;
    } else {
        const char* home = env("HOME");
        base = std::string(home && *home ? home : "/tmp") + "/" + fallbackUnderHome;
    }
    while (base.size() > 1 && base.back() == '/') base.pop_back();
    return base + "/kestrava/";
}

}  // namespace

namespace {

// The wildcard rule on texts already folded to lower case.
bool FoldedMatch(const std::string& pattern, const std::string& name) {
    size_t p = 0, n = 0, star = std::string::npos, mark = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            mark = n;
        } else if (star != std::string::npos) {
            p = star + 1;
            n = ++mark;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    // "NAME.*" also matches a name without extension, as the desktop's search does.
    if (p + 2 == pattern.size() && pattern[p] == '.' && pattern[p + 1] == '*') return true;
    return p == pattern.size();
}

// ---- Stamps and folder listings -----------------------------------------------------------
// The program's folders and files do not change while it runs, yet sounds, pictures and texts
// are looked up at every turn. So what the disk said is kept: each path's stamp, trusted for a
// second after it was read, and each folder's listing, with the stamp it was taken at and
// taken again only when that stamp changes. A folder changed within the file system's clock
// tick of its listing could keep its stamp: a listing of a folder that had changed only just
// before is not trusted and is taken again at the next look.

using Clock = std::chrono::steady_clock;
constexpr auto kStampTrusted = std::chrono::seconds(1);
constexpr long long kSettledSeconds = 2;

struct KeptStamp {
    FileStamp stamp;
    Clock::time_point read;
};

std::shared_mutex gStampsLock;
std::unordered_map<std::string, KeptStamp> gStamps;

FileStamp ReadStamp(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return {};
    FileStamp s;
    s.exists = true;
    s.regular = S_ISREG(st.st_mode);
    s.folder = S_ISDIR(st.st_mode);
    s.device = st.st_dev;
    s.inode = st.st_ino;
    s.size = st.st_size;
    s.mtime = st.st_mtim;
    return s;
}

// The ordinary files of a folder (no folder, no hidden entry), sorted by name; each name folded
// to lower case; and the first name (in that order) of each folded name.
struct FolderNames {
    std::vector<std::string> names;
    std::vector<std::string> folded;
    std::unordered_map<std::string, size_t> firstOf;
};

struct Listing {
    FileStamp stamp;
    bool settled = false;  // the folder had not changed for a while when it was listed
    std::shared_ptr<const FolderNames> names;
};

std::shared_ptr<const FolderNames> ReadFolder(const std::string& folder) {
    auto out = std::make_shared<FolderNames>();
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (!ec) {
        for (const auto& entry : it) {
            std::error_code e2;
            if (!entry.is_regular_file(e2)) continue;
            std::string name = entry.path().filename().string();
            if (name.empty() || name[0] == '.') continue;
            out->names.push_back(std::move(name));
        }
    }
    std::sort(out->names.begin(), out->names.end());
    out->folded.reserve(out->names.size());
    for (size_t i = 0; i < out->names.size(); ++i) {
        out->folded.push_back(LowerCase(out->names[i]));
        out->firstOf.emplace(out->folded.back(), i);
    }
    return out;
}

std::shared_mutex gListingsLock;
std::unordered_map<std::string, Listing> gListings;
size_t gFolderReads = 0;

// The listing of a folder ("" stands for the working folder).
std::shared_ptr<const FolderNames> FolderListing(const std::string& folderText) {
    const std::string folder = folderText.empty() ? std::string(".") : folderText;
    const FileStamp stamp = StampOf(folder);
    {
        std::shared_lock hold(gListingsLock);
        auto it = gListings.find(folder);
        if (it != gListings.end() && it->second.settled && it->second.stamp == stamp) return it->second.names;
    }
    // The stamp was read before the folder, so a change made while it is read shows next time.
    Listing listing;
    listing.stamp = stamp;
    listing.settled = !stamp.folder || std::time(nullptr) - stamp.mtime.tv_sec > kSettledSeconds;
    listing.names = stamp.folder ? ReadFolder(folder) : std::make_shared<const FolderNames>();
    std::unique_lock hold(gListingsLock);
    gListings[folder] = listing;
    if (stamp.folder) ++gFolderReads;
    return listing.names;
}

bool HasWildcard(const std::string& pattern) { return pattern.find_first_of("*?") != std::string::npos; }

}  // namespace

bool WildcardMatch(const std::string& pattern, const std::string& name) {
    return FoldedMatch(LowerCase(pattern), LowerCase(name));
}

std::vector<std::string> ListFiles(const std::string& folder, const std::string& pattern) {
    const auto listing = FolderListing(folder);
    const std::string folded = LowerCase(pattern);
    std::vector<std::string> names;
    for (size_t i = 0; i < listing->names.size(); ++i)
        if (FoldedMatch(folded, listing->folded[i])) names.push_back(listing->names[i]);
    return names;
}

std::string FindFile(const std::string& folder, const std::string& pattern) {
    const auto listing = FolderListing(folder);
    const std::string folded = LowerCase(pattern);
    if (!HasWildcard(folded)) {
        auto it = listing->firstOf.find(folded);
        return it == listing->firstOf.end() ? std::string() : folder + listing->names[it->second];
    }
    for (size_t i = 0; i < listing->names.size(); ++i)
        if (FoldedMatch(folded, listing->folded[i])) return folder + listing->names[i];
    return {};
}

std::string FindNamedFile(const std::string& folder, const std::string& name) {
    if (name.empty()) return {};
    const auto listing = FolderListing(folder);
    const std::string folded = LowerCase(name);
    auto it = listing->firstOf.find(folded);
    if (it == listing->firstOf.end()) return {};
    if (std::binary_search(listing->names.begin(), listing->names.end(), name)) return folder + name;
    return folder + listing->names[it->second];
}

bool FileStamp::operator==(const FileStamp& o) const {
    return exists == o.exists && regular == o.regular && folder == o.folder && device == o.device && inode == o.inode &&
           size == o.size && mtime.tv_sec == o.mtime.tv_sec && mtime.tv_nsec == o.mtime.tv_nsec;
}

FileStamp StampOf(const std::string& path) {
    const Clock::time_point now = Clock::now();
    {
        std::shared_lock hold(gStampsLock);
        auto it = gStamps.find(path);
        if (it != gStamps.end() && now - it->second.read < kStampTrusted) return it->second.stamp;
    }
    const FileStamp stamp = ReadStamp(path);
    std::unique_lock hold(gStampsLock);
    gStamps[path] = KeptStamp{stamp, now};
    return stamp;
}

void ForgetFileStamps() {
    std::unique_lock hold(gStampsLock);
    gStamps.clear();
}

size_t FolderReadCount() {
    std::shared_lock hold(gListingsLock);
    return gFolderReads;
}

std::string FileNamePart(const std::string& path) {
    const size_t cut = path.find_last_of("/\\");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

std::string ProgramFolder() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return "./";
    std::string dir = exe.parent_path().string();
    return dir.empty() || dir.back() != '/' ? dir + "/" : dir;
}

std::string DataFolderFor(const std::string& programFolder) {
    std::error_code ec;
    auto holdsData = [&](const fs::path& folder) { return fs::is_directory(folder / "LANGUAGE", ec); };
    const fs::path program = programFolder.empty() ? fs::path(".") : fs::path(programFolder);
    if (holdsData(program)) return programFolder;
    const fs::path shared = (program / ".." / "share" / "kestrava").lexically_normal();
    if (holdsData(shared)) {
        std::string dir = shared.string();
        return dir.back() == '/' ? dir : dir + "/";
    }
    return programFolder;
}

UserFolders UserFoldersFrom(const std::function<const char*(const char*)>& env) {
    return {EnvFolder(env, "XDG_CONFIG_HOME", ".config"), EnvFolder(env, "XDG_DATA_HOME", ".local/share")};
}

bool ReadFileBytes(const std::string& path, std::string& out) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) return false;
    out = ss.str();
    return true;
}

namespace {

AtomicWriteSeams gSeams;

// Open-file-description locks belong to the open file, not to the process: another descriptor
// of the same process conflicts with them too, closing some other descriptor of the file does
// not drop them, and a duplicate of the descriptor keeps them while the first is closed.
#ifndef F_OFD_SETLK
#error "WriteFileAtomic keeps its lock through a second descriptor: it needs open-file-description locks"
#endif

enum class LockResult { Taken, Held, Refused };

// Locks the whole file `fd` (F_WRLCK or F_RDLCK), without waiting for a holder to let go.
// Held: another open file holds a lock that conflicts; Refused: the system would not lock it
// at all (a file system without locks, a lock server out of reach).
LockResult LockWhole(int fd, short type) {
    if (gSeams.refuseLocks) {
        errno = gSeams.refuseLocks;
        return LockResult::Refused;
    }
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;  // from the start, to the end however far the file grows (l_len 0)
    while (::fcntl(fd, F_OFD_SETLK, &lock) != 0) {
        if (errno == EINTR) continue;
        return errno == EAGAIN || errno == EACCES ? LockResult::Held : LockResult::Refused;
    }
    return LockResult::Taken;
}

// Closes the temporary `name` once written: the file system's last word on the write.
int CloseWritten(int fd, const std::string& name) {
    const int closed = ::close(fd);
    const int error = gSeams.closed ? gSeams.closed(name) : 0;
    if (!error) return closed;
    errno = error;
    return -1;
}

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Makes a temporary file of its own beside `fileName` in `dir`, as any new file is made: mode
// 0666 less what the umask (or the folder's default access list) takes away, and locks it for
// writing. A copy of the game sweeping the folder could take the lock of a file just made before
// its maker does, and remove it: so once locked, a file counts only while its name still names
// it, else another is made. A file whose lock is held is not waited for: the sweeper holding it
// may have died with its lock on a network file system, which can keep the lock for a long time;
// that file is removed while still this write's, and another made. Returns its descriptor and
// sets `name`; -1 when none could be made, with errno saying why.
int CreateBeside(const fs::path& dir, const std::string& fileName, std::string& name) {
    static std::atomic<unsigned> made{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = (dir / TemporaryNameOf(fileName, ::getpid(), ++made)).string();
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return -1;
        }
        if (gSeams.made) gSeams.made(name, false);
        // Where locks are refused the write goes on without one: a sweeper there cannot lock
        // either, and leaves what it cannot lock.
        const bool held = LockWhole(fd, F_WRLCK) == LockResult::Held;
        struct stat opened {};
        struct stat named {};
        const bool ours = ::fstat(fd, &opened) == 0 && ::lstat(name.c_str(), &named) == 0 && SameFile(opened, named);
        if (ours && !held) {
            if (gSeams.made) gSeams.made(name, true);
            return fd;
        }
        // Held by another: removed while its name still names it (its holder meant to remove it,
        // or has died). Taken away in between: the name is no longer this write's to remove.
        if (ours) ::unlink(name.c_str());
        ::close(fd);
    }
    errno = EEXIST;
    return -1;
}

// The permission bits of `replaced`; false when no regular file stands there.
bool ModeOfReplaced(const std::string& replaced, mode_t& mode) {
    struct stat old {};
    if (::stat(replaced.c_str(), &old) != 0 || !S_ISREG(old.st_mode)) return false;
    mode = old.st_mode & 0777;
    return true;
}

}  // namespace

bool KeepPermissionsOf(const std::string& replaced, int fd) {
    mode_t mode = 0;
    if (!ModeOfReplaced(replaced, mode)) return true;
    struct stat made {};
    if (::fstat(fd, &made) != 0) return false;
    return (made.st_mode & 0777) == mode || ::fchmod(fd, mode) == 0;
}

bool KeepPermissionsOf(const std::string& replaced, const std::string& path) {
    mode_t mode = 0;
    if (!ModeOfReplaced(replaced, mode)) return true;
    struct stat made {};
    if (::stat(path.c_str(), &made) != 0) return false;
    return (made.st_mode & 0777) == mode || ::chmod(path.c_str(), mode) == 0;
}

std::string TemporaryNameOf(const std::string& fileName, pid_t pid, unsigned count) {
    return "." + fileName + "." + std::to_string(pid) + "-" + std::to_string(count);
}

namespace {

// Reads `text` as std::to_string writes a number (decimal digits, no leading zero but in "0")
// when it stands for one no greater than `most`.
bool ReadNumber(std::string_view text, unsigned long long most, unsigned long long& n) {
    if (text.empty() || text.size() > 20 || (text[0] == '0' && text.size() > 1)) return false;
    n = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
        const unsigned digit = static_cast<unsigned>(c - '0');
        if (n > (most - digit) / 10) return false;
        n = n * 10 + digit;
    }
    return true;
}

}  // namespace

pid_t WriterOfTemporary(const std::string& name, const std::string& fileName) {
    // "." name "." pid "-" count: the name may hold dots itself, the pid and the count do not.
    if (name.empty() || name[0] != '.') return 0;
    const size_t dot = name.find_last_of('.');
    const size_t dash = name.find('-', dot);
    if (dot <= 1 || dash == std::string::npos) return 0;
    const std::string_view written(name.data() + 1, dot - 1);
    if (!fileName.empty() && written != fileName) return 0;
    unsigned long long pid = 0, count = 0;
    if (!ReadNumber(std::string_view(name).substr(dot + 1, dash - dot - 1),
                    static_cast<unsigned long long>(std::numeric_limits<pid_t>::max()), pid) ||
        !ReadNumber(std::string_view(name).substr(dash + 1), std::numeric_limits<unsigned>::max(), count))
        return 0;
    return static_cast<pid_t>(pid);
}

bool ProcessRuns(pid_t pid) { return pid <= 0 || ::kill(pid, 0) == 0 || errno != ESRCH; }

namespace {

bool OwnRegularFile(const struct stat& st) { return S_ISREG(st.st_mode) && st.st_uid == ::geteuid(); }

// Removes the temporary `name` of the folder `dirFd` unless a writer holds it. Looked at in the
// folder itself, and opened without following a link nor waiting for a FIFO's other end; then
// locked for reading, which no writer's lock lets through, and removed only while the name still
// names the file locked. The lock goes with the descriptor, once the name is gone.
bool RemoveUnheld(int dirFd, const std::string& name) {
    struct stat st {};
    if (::fstatat(dirFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !OwnRegularFile(st)) return false;
    const int fd = ::openat(dirFd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat opened {};
    struct stat named {};
    const bool removed = ::fstat(fd, &opened) == 0 && OwnRegularFile(opened) &&
                         LockWhole(fd, F_RDLCK) == LockResult::Taken &&
                         ::fstatat(dirFd, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 && SameFile(opened, named) &&
                         ::unlinkat(dirFd, name.c_str(), 0) == 0;
    ::close(fd);
    return removed;
}

}  // namespace

void SetAtomicWriteSeams(AtomicWriteSeams seams) { gSeams = std::move(seams); }

size_t RemoveLeftoverTemporaries(const std::string& folder, const std::string& fileName) {
    if (folder.empty()) return 0;
    const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0) return 0;
    DIR* dir = ::fdopendir(dirFd);
    if (!dir) {
        ::close(dirFd);
        return 0;
    }
    // The names first, then the files: removing entries while the folder is read could skip some.
    std::vector<std::pair<std::string, pid_t>> found;
    while (const dirent* entry = ::readdir(dir))
        if (const pid_t pid = WriterOfTemporary(entry->d_name, fileName)) found.emplace_back(entry->d_name, pid);
    size_t removed = 0;
    for (const auto& [name, pid] : found)
        if (!ProcessRuns(pid) && RemoveUnheld(dirFd, name)) ++removed;
    ::closedir(dir);  // closes dirFd too
    if (removed) ForgetFileStamps();
    return removed;
}

namespace {

// The folder WriteFileAtomic writes a file's temporary in: the file's own.
fs::path FolderOfWrite(const fs::path& target) {
    return target.has_parent_path() ? target.parent_path() : fs::path(".");
}

}  // namespace

size_t RemoveLeftoverTemporariesOf(const std::string& path) {
    const fs::path target(path);
    const std::string name = target.filename().string();
    return name.empty() ? 0 : RemoveLeftoverTemporaries(FolderOfWrite(target).string(), name);
}

bool WriteFileAtomic(const std::string& path, const std::string& bytes) {
    fs::path target(path);
    fs::path dir = FolderOfWrite(target);
    std::string name;
    const int fd = CreateBeside(dir, target.filename().string(), name);
    if (fd < 0) return false;
    // A second descriptor of the open file keeps its lock once the first is closed, until the
    // temporary is renamed or removed, so that no sweeper takes it first.
    const int keeper = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    bool ok = keeper >= 0 && KeepPermissionsOf(path, fd);
    size_t done = 0;
    while (ok && done < bytes.size()) {
        ssize_t w = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (w <= 0) {
            ok = false;
            break;
        }
        done += static_cast<size_t>(w);
    }
    if (ok && ::fsync(fd) != 0) ok = false;
    // The bytes are flushed, yet a network file system may still report a failed write at the
    // close: heard before the rename, so that a failure always leaves the old file whole.
    if (CloseWritten(fd, name) != 0) ok = false;
    const bool renamed = ok && std::rename(name.c_str(), path.c_str()) == 0;
    if (!renamed) ::unlink(name.c_str());
    if (keeper >= 0) ::close(keeper);
    ForgetFileStamps();
    if (!renamed) return false;
    // The rename lasts only once the folder is on the disk: until then the caller must keep
    // whatever it wrote the file from (see the header).
    const std::string folder = dir.string();
    bool synced = SyncFolder(folder);
    if (gSeams.folderSynced) {
        if (const int error = gSeams.folderSynced(folder)) {
            errno = error;
            synced = false;
        }
    }
    return synced;
}

bool SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0 || errno == EINVAL || errno == EOPNOTSUPP;
    const int error = errno;
    ::close(fd);
    errno = ok ? 0 : error;
    return ok;
}

}  // namespace kv
