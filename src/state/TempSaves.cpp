#include "state/TempSaves.h"

#include <sys/stat.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/Codepage.h"
#include "platform/Files.h"
#include "platform/Strings.h"
#include "state/Configs.h"
#include "state/Game.h"
#include "state/Numeric.h"
#include "state/SavedGame.h"

namespace kv {
namespace {

// The stored text as the single-byte characters it stands for.
std::string StoredBytes(const std::string& text) { return IsValidUtf8(text) ? Utf8ToCp1252(text) : text; }

// The most pieces or log lines a copy of a real save can have. The message log holds at most
// 65,535 lines. A game file holds at most 737 lines (the header, 480 lines of items and 256
// star-system lines of under 1.8 KB each), about 450 KB in all, and its pieces are runs of it:
// even runs of eight bytes stay below the same bound. A larger count is no copy of a save but
// a broken one, refused before anything is looked up (a count of a million costs a million
// look-ups in the store and stalls the start).
constexpr double kMaxCount = 65535;

// A stored count: 0 for none (absent, not a number, or below 1), -1 beyond kMaxCount.
int CountOf(const std::string& text) {
    const double n = Val(text);
    if (!(n >= 1)) return 0;
    return n > kMaxCount ? -1 : static_cast<int>(n);
}

// The files of `folder` that are the pair `name`.KVW / `name`.LOG spelled in other letters, as
// paths: the game files first, so that a removal stopped half-way never leaves an old game file
// whose own log is gone (its load would take the new pair's log, found without regard to case).
std::vector<std::string> OtherSpellings(const std::string& folder, const std::string& name) {
    std::vector<std::string> found;
    const std::vector<std::string> files = ListFiles(folder, "*");
    for (const char* kind : {".KVW", ".LOG"}) {
        const std::string file = name + kind, folded = LowerCase(file);
        for (const std::string& f : files)
            if (f != file && LowerCase(f) == folded) found.push_back(folder + f);
    }
    return found;
}

// Whether two paths name one file (a file system that ignores letter case finds one file under
// both spellings).
bool SameFileOnDisk(const std::string& a, const std::string& b) {
    struct stat sa {};
    struct stat sb {};
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

}  // namespace

std::string GetTempSave(Game& g, const std::string& key) {
    try {
        return g.settings.GetSetting(kTempSavesApp, g.st.ConfigName, key, "");
    } catch (const std::exception&) {
        return {};
    }
}

TempSaveResult RecoverTempSaves(Game& g, SaveFileSystem* files) {
    const int n = CountOf(GetTempSave(g, "KVWLines"));
    if (n == 0) return TempSaveResult::None;
    // The pair stands under the name as it is spelled now; a pair restored before under the
    // name in other letters is replaced, once the new pair is whole.
    const std::string folder = SavedGameFolder(g), name = ConfigFileName(g.st.ConfigName) + " Temp";
    const std::string base = folder + name, gameFile = base + ".KVW", logFile = base + ".LOG";
    const int m = CountOf(GetTempSave(g, "LOGLines"));
    if (n < 0 || m < 0) {
        ReportSavedGameFileProblem(g, gameFile);
        return TempSaveResult::Broken;
    }
    g.host.ShowInfoProgress(g.Text("KVMAIN0077"), true);

    std::string game;
    for (int i = 1; i <= n; ++i) game += StoredBytes(GetTempSave(g, "KVW" + std::to_string(i)));
    std::string log;
    for (int i = 1; i <= m; ++i) log += FlipSavedBytes(StoredBytes(GetTempSave(g, "LOG" + std::to_string(i)))) + "\r\n";

    // What stands under other spellings is looked at before anything is written. On a file
    // system that ignores letter case the pair written takes the old pair's place itself.
    const std::vector<std::string> others = OtherSpellings(folder, name);
    SaveFileSystem& fs = files ? *files : DiskSaveFiles();
    // Written as a save writes its pair: both files whole beside the old ones before either is
    // put in place, the game first. A restore that fails leaves the pair that stood before
    // whole, or the new game in place with its new log (beside it when the log could not be
    // moved in: the next load of the name moves it in, as after a save stopped there), so a load
    // never reads a game with the log of another, under this spelling or another. The copy is
    // written as it is kept (a load tells the player should it hold no game).
    TempSaveResult result = TempSaveResult::Restored;
    if (const std::optional<SavedPairFailure> failed = WriteSavedPair(fs, base, game, log, false)) {
        // The caller keeps the copy for the next start; the old pair stays until then. The
        // player is told why, as after a save that failed.
        ReportSavedGameFileProblem(g, failed->path,
                                   failed->unverified ? SavedFileProblem::Unverified : SavedFileProblem::Unwritable,
                                   failed->error);
        result = TempSaveResult::Failed;
    } else {
        // The new pair is whole on disk: only now does the old one go.
        for (const std::string& other : others)
            if (!SameFileOnDisk(other, gameFile) && !SameFileOnDisk(other, logFile)) fs.Remove(other);
    }
    g.host.ShowInfoProgress("", false);
    return result;
}

}  // namespace kv
