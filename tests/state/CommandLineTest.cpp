#include <gtest/gtest.h>

#include <string>

#include "state/CommandLine.h"

namespace kv {
namespace {

// A star-system name as a launcher writes it after "/STAR:": a marker (code 1) and the name
// padded to 20 characters, each character stored as 255 minus its code.
std::string EncodeStar(const std::string& name, bool marker = true) {
    std::string padded = name;
    padded.resize(20, ' ');
    std::string raw = marker ? std::string(1, '\x01') : std::string();
    for (unsigned char c : padded) raw += static_cast<char>(255 - c);
    return raw;
}

TEST(ParseCommandLine, SwitchesCountInAnyCaseAnywhereInTheLine) {
    struct Case {
        std::string line;
        Single speed;
        bool noPic, cache1, debug, badPlanets;
    };
    const Case cases[] = {
        {"", 1.0f, false, false, false, false},
        {"/FAST", 0.5f, false, false, false, false},
        {"/slow", 2.0f, false, false, false, false},
        {"/SLOW /FAST", 2.0f, false, false, false, false},  // "/SLOW" wins, whatever the order
        {"/fast/Slow", 2.0f, false, false, false, false},
        {"/FASTER", 0.5f, false, false, false, false},  // a longer word counts too
        {"x/nopicy /Cache1", 1.0f, true, true, false, false},
        {"/debug /BadPlanets", 1.0f, false, false, true, true},
    };
    for (const Case& c : cases) {
        const CommandLineSwitches s = ParseCommandLine(c.line);
        EXPECT_EQ(s.SpeedFactor, c.speed) << c.line;
        EXPECT_EQ(s.NoPictures, c.noPic) << c.line;
        EXPECT_EQ(s.NoPlanetCache, c.cache1) << c.line;
        EXPECT_EQ(s.Debug, c.debug) << c.line;
        EXPECT_EQ(s.BadPlanets, c.badPlanets) << c.line;
    }
}

// A saved game's path is a path, never a switch: folders and names in it that read like
// switches do nothing, while the switches around it count as ever.
TEST(ParseCommandLine, TheSavedGamesPathHoldsNoSwitches) {
    struct Case {
        std::string line;
        Single speed;
        bool noPic, debug, badPlanets;
        std::string star;
    };
    const std::string vega = EncodeStar("Vega");
    const Case cases[] = {
        {"/home/me/debug/fastgames/Ann.KVW", 1.0f, false, false, false, ""},
        {"/home/me/NoPics/slow/BadPlanets.kvw", 1.0f, false, false, false, ""},
        {"/home/me/star:" + vega + "/Ann.KVW", 1.0f, false, false, false, ""},
        {"\"/home/me/My debug games/fast one.KVW\"", 1.0f, false, false, false, ""},
        // Switches before and after the path still count, written as ever.
        {"/fast /home/me/debug/Ann.KVW /NOPIC", 0.5f, true, false, false, ""},
        {"/Debug \"/home/me/slow games/Ann.KVW\" /badplanets", 1.0f, false, true, true, ""},
        {"/STAR:" + vega + " /home/me/fast/Ann.KVW", 1.0f, false, false, false, "Vega"},
        {"/home/me/Ann.KVW/FAST", 0.5f, false, false, false, ""},  // after ".KVW" the word is no path
        // Without a saved game the rule stands as it is: anywhere, in any case.
        {"/home/me/debug/fastgames/Ann.sav", 0.5f, false, true, false, ""},
    };
    for (const Case& c : cases) {
        const CommandLineSwitches s = ParseCommandLine(c.line);
        EXPECT_EQ(s.SpeedFactor, c.speed) << c.line;
        EXPECT_EQ(s.FastSwitch, c.speed == 0.5f) << c.line;
        EXPECT_EQ(s.NoPictures, c.noPic) << c.line;
        EXPECT_EQ(s.Debug, c.debug) << c.line;
        EXPECT_EQ(s.BadPlanets, c.badPlanets) << c.line;
        EXPECT_EQ(HasSwitch(c.line, "/BADPLANETS"), c.badPlanets) << c.line;  // as the console asks
        EXPECT_EQ(s.StarTarget, c.star) << c.line;
    }
}

TEST(ParseCommandLine, FindsTheSavedGameAsTyped) {
    struct Case {
        std::string line, path;
    };
    const Case cases[] = {
        {"", ""},
        {"/FAST", ""},
        {"/home/jo/GAMES/SAVE1.KVW", "/home/jo/GAMES/SAVE1.KVW"},
        {"/FAST /home/jo/Save1.kvw", "/home/jo/Save1.kvw"},
        {"\"/home/jo/My Games/save1.KVW\"", "/home/jo/My Games/save1.KVW"},
        {"/slow \"/home/jo/My Games/save1.KVW\" /NOPIC", "/home/jo/My Games/save1.KVW"},
        {"\"/home/jo/save1.KVW\"", "/home/jo/save1.KVW"},        // quotes without blanks
        {"\"/FAST\" /home/jo/save1.KVW", "/home/jo/save1.KVW"},  // quotes elsewhere
        {"/home/jo/My Games/save1.KVW", "Games/save1.KVW"},      // unquoted: from the last blank
        {"/home/jo/save1.KVW.bak", "/home/jo/save1.KVW"},        // up to ".KVW"
        {"a.kvw b.KVW", "a.kvw"},                                // the first one
    };
    for (const Case& c : cases) EXPECT_EQ(ParseCommandLine(c.line).SavedGamePath, c.path) << c.line;
}

TEST(ParseCommandLine, DecodesTheStarName) {
    struct Case {
        std::string line, star;
    };
    const Case cases[] = {
        {"/FAST", ""},
        {"/STAR:" + EncodeStar("Vega"), "Vega"},
        {"/star:" + EncodeStar("Alpha Mensae") + " /FAST", "Alpha Mensae"},  // keeps its own case
        {"/FAST /STAR:" + EncodeStar("Kestrel Prime"), "Kestrel Prime"},
        {"/STAR:" + EncodeStar("Vega", false), "86ega"},       // no marker: the first character's code
        {"/STAR:" + EncodeStar("Vega").substr(0, 6), "Vega"},  // the line ends early
        {"/STAR:", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseCommandLine(c.line).StarTarget, c.star) << c.star;
}

TEST(JoinArguments, QuotesArgumentsWithBlanksSoTheSavedGameIsFoundAgain) {
    const std::string line = JoinArguments({"/fast", "/home/jo/My Games/save 1.KVW", ""});
    EXPECT_EQ(line, "/fast \"/home/jo/My Games/save 1.KVW\" \"\"");
    EXPECT_EQ(ParseCommandLine(line).SavedGamePath, "/home/jo/My Games/save 1.KVW");
}

}  // namespace
}  // namespace kv
