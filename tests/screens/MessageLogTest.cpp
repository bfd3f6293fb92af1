/*
 * Tests for how the message log is split, capped, saved and laid out for printing. PrintOutput
 * breaks text into lines at CRLF only, and MessageLog keeps a bounded list of lines. LogFileName
 * and SaveMessageLog turn a name picked in the file dialog into a .LOG file. They refuse saved
 * games, and they report files that cannot be written or names that leave the folder.
 * LayOutPrintedLog pages the lines between a header and footers, and PrepareLogPrint asks about
 * the page count before handing over that layout.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "screens/MessageLog.h"
#include "support/SaveTestSupport.h"
#include "support/TestGame.h"
#include "support/captain/HeadlessGame.h"

namespace kv {
namespace {

// An empty text gives one empty line, and each CRLF pair ends a line. A trailing CRLF therefore
// leaves an empty last line, while a lone CR or LF stays inside its line.
TEST(PrintOutput, SplitsAtNewLineOnly) {
    ConstantRandom rng(0.5f);
    test::TestGame tg(rng);
    PrintOutput(tg.game, "");
    PrintOutput(tg.game, "first\r\n\r\nsecond");
    PrintOutput(tg.game, "ends\r\n");
    PrintOutput(tg.game, "cr\ronly\nlf");
    EXPECT_EQ(tg.host.output, (std::vector<std::string>{"", "first", "", "second", "ends", "", "cr\ronly\nlf"}));
}

TEST(MessageLog, KeepsAtMost65535LinesDroppingTheOldest) {
    MessageLog log;
    // Adds exactly kMaxLines lines, "0" through "65534". The next Add pushes out "0", so the front
    // becomes "1" and the size stays the same.
    for (size_t i = 0; i < MessageLog::kMaxLines; ++i) log.Add(std::to_string(i));
    EXPECT_EQ(log.Size(), 65535u);
    log.Add("new");
    EXPECT_EQ(log.Size(), 65535u);
    EXPECT_EQ(log.Lines().front(), "1");
    EXPECT_EQ(log.Lines().back(), "new");
}

TEST(LogFileName, AddsLogToABareNameAndNeverGivesASavedGame) {
    struct Case {
        std::string chosen, file;
    };
    // A bare name gains ".LOG" and any other extension is kept. ".KVW" in either case maps to the
    // empty name, as does an empty choice.
    const Case cases[] = {
        {"", ""},
        {"/home/jo/mission", "/home/jo/mission.LOG"},
        {"/home/jo/.local/share/kestrava/mission", "/home/jo/.local/share/kestrava/mission.LOG"},
        {"/home/jo/mission.txt", "/home/jo/mission.txt"},
        {"/home/jo/mission.log", "/home/jo/mission.log"},
        {"/home/jo/mission.KVW", ""},
        {"/home/jo/mission.kvw", ""},
        {"mission", "mission.LOG"},
    };
    for (const Case& c : cases) EXPECT_EQ(LogFileName(c.chosen), c.file) << c.chosen;
}

TEST(SaveMessageLog, WritesTheDateLineThenEveryLine) {
    ConstantRandom rng(0.5f);
    test::TestGame tg(rng);
    const std::string base = tg.scratch.Saves() + "voyage";
    // Queues the dialog's answer. The name has no extension, so the file written is base + ".LOG".
    tg.host.files = {base};
    EXPECT_TRUE(SaveMessageLog(tg.game, {"Shields raised.", "Caf\xC3\xA9"}, "12/10/2026 00:51"));
    EXPECT_EQ(tg.host.Events("savefile:"), (std::vector<std::string>{"savefile:*.LOG"}));  // save mode
    // Each line ends in CRLF, and the UTF-8 pair C3 A9 is written as the single byte E9.
    EXPECT_EQ(savetest::ReadAll(base + ".LOG"), "12/10/2026 00:51\r\nShields raised.\r\nCaf\xE9\r\n");
}

TEST(SaveMessageLog, CancelWritesNothingAndASavedGameIsNeverReplaced) {
    ConstantRandom rng(0.5f);
    test::TestGame tg(rng);
    // Queuing nullopt as the dialog's answer gives false with no file and no notice.
    tg.host.files = {std::nullopt};
    EXPECT_FALSE(SaveMessageLog(tg.game, {"x"}, "now"));
    EXPECT_TRUE(tg.host.notices.empty());

    const std::string game = tg.scratch.Saves() + "voyage.KVW";
    savetest::WriteAll(game, "the saved game");
    tg.host.files = {game};
    EXPECT_FALSE(SaveMessageLog(tg.game, {"x"}, "now"));
    EXPECT_EQ(savetest::ReadAll(game), "the saved game");
    EXPECT_EQ(tg.host.notices, (std::vector<std::string>{"<OutNoKVW>"}));

    // A file that cannot be written (a folder stands in its place) is reported.
    std::filesystem::create_directory(tg.scratch.Saves() + "taken.LOG");
    // A folder named taken.LOG occupies the target path, so writing fails. The notice checked
    // below must start with "<OutSaveError>\r\n"; rfind at position 0 tests for that prefix.
    tg.host.files = {tg.scratch.Saves() + "taken"};
    EXPECT_FALSE(SaveMessageLog(tg.game, {"x"}, "now"));
    ASSERT_EQ(tg.host.notices.size(), 2u);
    EXPECT_EQ(tg.host.notices[1].rfind("<OutSaveError>\r\n", 0), 0u);

    // A name that would leave the saved-games folder is refused as the dialog refuses it.
    tg.host.files = {tg.scratch.Saves() + "no/such/folder/log"};
    EXPECT_FALSE(SaveMessageLog(tg.game, {"x"}, "now"));
    ASSERT_EQ(tg.host.notices.size(), 3u);
    EXPECT_EQ(tg.host.notices[2], "<FileBadName>");
}

TEST(LayOutPrintedLog, PagesOfHeightLessEightLinesWithHeaderAndFooters) {
    // A page 60 characters wide and 12 lines high holds 4 log lines.
    std::vector<std::string> lines = {"a", "b", "c", "d", "e"};
    // At height 12 a page holds 12 - 8 = 4 log lines, so 5 lines need 2 pages.
    const PrintedLog out = LayOutPrintedLog(lines, 60, 12, "12-10-2026", "00:51:00", "Kestrava", "Page ", " of ");
    EXPECT_EQ(out.pageCount, 2);
    ASSERT_EQ(out.pages.size(), 2u);
    // Header: 30 - 10 - 4 - 8 = 8 blanks before the title, 30 - 8 - 4 - 1 - 8 = 9 after it.
    EXPECT_EQ(out.pages[0][0], "12-10-2026" + std::string(8, ' ') + "Kestrava" + std::string(9, ' ') + "00:51:00");
    EXPECT_EQ(out.pages[0][1], "");
    EXPECT_EQ(std::vector<std::string>(out.pages[0].begin() + 2, out.pages[0].end()),
              (std::vector<std::string>{"a", "b", "c", "d", "", std::string(16, ' ') + "Page 1 of 2"}));
    // The last page is padded with empty lines, so its footer sits where the first page's does.
    EXPECT_EQ(out.pages[1], (std::vector<std::string>{"e", "", "", "", "", std::string(16, ' ') + "Page 2 of 2"}));

    // On a page of an odd width the half blanks round to even: 18.5 to 18, 19.5 to 20, 26.5 to 26.
    const PrintedLog odd = LayOutPrintedLog({"a"}, 81, 12, "12-10-2026", "00:51:00", "Kestrava", "Page ", " of ");
    EXPECT_EQ(odd.pages[0][0], "12-10-2026" + std::string(18, ' ') + "Kestrava" + std::string(20, ' ') + "00:51:00");
    EXPECT_EQ(odd.pages[0].back(), std::string(26, ' ') + "Page 1 of 1");

    // A page too narrow for its header gets no blanks there.
    EXPECT_EQ(LayOutPrintedLog(lines, 20, 12, "12-10-2026", "00:51:00", "Kestrava", "P", "/").pages[0][0],
              "12-10-2026Kestrava00:51:00");
    // An empty log still gives one page, carrying only the header and its blank line.
    const PrintedLog empty = LayOutPrintedLog({}, 40, 12, "12-10-2026", "00:51:00", "Kestrava", "Page ", " of ");
    ASSERT_EQ(empty.pages.size(), 1u);
    EXPECT_EQ(empty.pages[0].size(), 2u);  // the header only
    // The page count is the line count divided by the height less 8, rounded up: 4 lines make 1
    // page, 5 make 2.
    EXPECT_EQ(PrintedLogPages(4, 12), 1);
    EXPECT_EQ(PrintedLogPages(5, 12), 2);
}

TEST(PrepareLogPrint, AsksWithThePageCountAndNoPrintsNothing) {
    ConstantRandom rng(0.5f);
    test::TestGame tg(rng);
    const std::vector<std::string> lines(9, "line");  // 4 lines a page at 12 lines high: 3 pages
    // Answers are used in order. The No makes the first call return nothing, and the Yes makes the
    // second return the layout.
    tg.host.answers = {kNo, kYes};
    EXPECT_FALSE(PrepareLogPrint(tg.game, lines, 60, 12, "12-10-2026", "00:51:00"));
    EXPECT_EQ(tg.host.questions, std::vector<std::string>{"<OUTPUT0001>3<OUTPUT0002>"});
    EXPECT_EQ(tg.host.styles.back(), kYesNo);

    const auto log = PrepareLogPrint(tg.game, lines, 60, 12, "12-10-2026", "00:51:00");
    ASSERT_TRUE(log);
    EXPECT_EQ(log->pageCount, 3);
    ASSERT_EQ(log->pages.size(), 3u);
    // The last page's footer is built from the page-number text keys, showing page 3 of 3.
    EXPECT_EQ(log->pages[2].back(), std::string(16, ' ') + "<OUTPUT0003>3<OUTPUT0004>3");
}

// The question names one printed page in the shipped English in the singular, more in the
// plural.
TEST(PrepareLogPrint, OnePageIsNamedInTheSingular) {
    const struct {
        size_t lines;  // 4 lines a page at 12 lines high
        const char* question;
    } cases[] = {{4, "The message log fills 1 printed page. Print it now?"},
                 {5, "The message log fills 2 printed pages. Print it now?"}};
    // Each case uses a fresh game with the English texts and answers No, so only the question's
    // wording is checked.
    for (const auto& c : cases) {
        ConstantRandom rng(0.5f);
        test::TestGame tg(rng);
        tg.UseTexts(test::EnglishTexts());
        tg.host.answers = {kNo};
        PrepareLogPrint(tg.game, std::vector<std::string>(c.lines, "line"), 60, 12, "12-10-2026", "00:51:00");
        EXPECT_EQ(tg.host.questions, std::vector<std::string>{c.question});
    }
}

}  // namespace
}  // namespace kv
