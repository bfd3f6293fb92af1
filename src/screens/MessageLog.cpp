/*
 * Keeps a bounded in-memory message log and turns it into a saved text file or printed pages.
 * Saving asks the file dialog for a name, LogFileName checks it and adds an extension, LogFileText
 * builds the file's text, and a failed write plays a sound and shows the path. Printing first asks
 * a yes/no question naming the page count from PrintedLogPages, then LayOutPrintedLog builds the
 * pages. Both use the same count of height minus 8 lines per page, so the question and the layout
 * always agree.
 */
#include "screens/MessageLog.h"

#include <algorithm>

#include "platform/Codepage.h"
#include "platform/Files.h"
#include "platform/Strings.h"
#include "state/FileDialogSetup.h"
#include "state/Game.h"
#include "state/Numeric.h"
#include "state/SavedGame.h"

namespace kv {

// A full log drops its oldest line before the new one goes in, so its size stays the same from
// then on.
void MessageLog::Add(std::string line) {
    if (lines_.size() >= kMaxLines) lines_.pop_front();
    lines_.push_back(std::move(line));
}

namespace {
// A run of blanks, its count rounded as the game rounds (halves to even).
std::string Blanks(double n) { return std::string(static_cast<size_t>(std::max(0, CLng(n))), ' '); }
}  // namespace

// Only the part after the last slash is searched for a dot, so a dot in a folder name does not
// count. For example, "run" becomes "run.LOG" and "run.txt" stays as it is. An empty choice, a
// name ending in '/', and a ".KVW" extension in any case all give "", which the caller refuses.
std::string LogFileName(const std::string& chosen) {
    if (chosen.empty()) return "";
    const size_t slash = chosen.find_last_of('/');
    const std::string file = slash == std::string::npos ? chosen : chosen.substr(slash + 1);
    if (file.empty()) return "";
    const size_t dot = file.find_last_of('.');
    if (dot == std::string::npos) return chosen + ".LOG";
    if (UpperCase(file.substr(dot)) == ".KVW") return "";
    return chosen;
}

std::string LogFileText(const std::vector<std::string>& lines, const std::string& dateTime) {
    // The date-time line comes first, then each log line, each converted from UTF-8 to CP1252 and
    // ended with CR LF. An empty log gives the date line alone.
    std::string out = Utf8ToCp1252(dateTime) + "\r\n";
    for (const std::string& line : lines) out += Utf8ToCp1252(line) + "\r\n";
    return out;
}

bool SaveMessageLog(Game& g, const std::vector<std::string>& lines, const std::string& dateTime) {
    // The dialog of saved games, opened for the logs: a plain name of the saved-games folder.
    const std::string chosen = SetFileDialogMode(g, FileDialogMode::Save, kLogPattern);
    if (chosen.empty()) return false;
    const std::string file = LogFileName(chosen);
    // An empty name from LogFileName keeps the path empty, so the refusal message below shows.
    const std::string path = file.empty() ? file : SavedGameFolder(g) + file;
    if (path.empty()) {
        MessageBox(g, -1, g.Text("OutNoKVW"), kOKOnly | kExclamation);
        return false;
    }
    if (!WriteFileAtomic(path, LogFileText(lines, dateTime))) {
        PlaySound(g, "ERROR.WAV");
        MessageBox(g, -1, g.Text("OutSaveError") + g.st.NewLine + path, kOKOnly | kCritical);
        return false;
    }
    return true;
}

// Pages are found by rounding up, with at least one line per page and at least one page. For
// example, 100 lines at height 60 give 52 lines per page and (100+51)/52 = 2 pages; no lines still
// give 1 page.
int PrintedLogPages(size_t lineCount, int height) {
    const size_t perPage = static_cast<size_t>(std::max(1, height - 8));
    return std::max<int>(1, static_cast<int>((lineCount + perPage - 1) / perPage));
}

PrintedLog LayOutPrintedLog(const std::vector<std::string>& lines, int width, int height, const std::string& date,
                            const std::string& time, const std::string& title, const std::string& footer1,
                            const std::string& footer2) {
    PrintedLog out;
    out.pageCount = PrintedLogPages(lines.size(), height);
    const double half = width / 2.0;
    const double titleHalf = static_cast<double>(title.size()) / 2.0;
    std::vector<std::string> page;
    // The header goes only on the first page, because `page` is seeded once here and cleared after
    // each page. For example, width 80, a 10-character date and an 8-character title give
    // 40-10-4-8 = 18 blanks before the title. A negative count gives no blanks.
    page.push_back(date + Blanks(half - static_cast<double>(date.size()) - titleHalf - 8) + title +
                   Blanks(half - static_cast<double>(time.size()) - titleHalf - 1 - 8) + time);
    page.emplace_back();
    const size_t perPage = static_cast<size_t>(std::max(1, height - 8));
    size_t next = 0;
    int number = 0;
    while (next < lines.size()) {
        // The last page is padded with empty lines, so every page has perPage lines above its
        // footer.
        for (size_t i = 0; i < perPage; ++i, ++next) page.push_back(next < lines.size() ? lines[next] : std::string());
        page.emplace_back();
        page.push_back(Blanks(half - 6 - 8) + footer1 + std::to_string(++number) + footer2 +
                       std::to_string(out.pageCount));
        out.pages.push_back(std::move(page));
        page.clear();
    }
    // With no lines the loop never runs, so the single header-only page matches the page count of
    // 1.
    if (out.pages.empty()) out.pages.push_back(std::move(page));
    return out;
}

std::optional<PrintedLog> PrepareLogPrint(Game& g, const std::vector<std::string>& lines, int width, int height,
                                          const std::string& date, const std::string& time) {
    const int pages = PrintedLogPages(lines.size(), height);
    const std::string question =
        g.Text("OUTPUT0001") + std::to_string(pages) + g.Text(pages == 1 ? "OUTPUT0005" : "OUTPUT0002");
    // Any answer other than kNo goes on to the layout.
    if (MessageQuery(g, -1, question, kYesNo) == kNo) return std::nullopt;
    return LayOutPrintedLog(lines, width, height, date, time, "Kestrava", g.Text("OUTPUT0003"), g.Text("OUTPUT0004"));
}

}  // namespace kv
