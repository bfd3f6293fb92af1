// Upper case of UTF-8 text over the letters of Windows-1252; lower case over every script.
#include <gtest/gtest.h>

#include <string>

#include "platform/Codepage.h"
#include "platform/Strings.h"

namespace kv {
namespace {

TEST(LetterCase, MapsTheLettersOfTheCodePage) {
    struct Case {
        const char* lower;
        const char* upper;
    };
    const Case pairs[] = {
        {"zarvoni", "ZARVONI"},
        {"é", "É"},
        {"à", "À"},
        {"þ", "Þ"},
        {"ø", "Ø"},
        {"ÿ", "Ÿ"},
        {"š", "Š"},
        {"œ", "Œ"},
        {"ž", "Ž"},
        {"captain élan œuvre", "CAPTAIN ÉLAN ŒUVRE"},
    };
    for (const auto& c : pairs) {
        EXPECT_EQ(UpperCase(c.lower), c.upper) << c.lower;
        EXPECT_EQ(LowerCase(c.upper), c.lower) << c.upper;
    }
    // No single upper-case form in the code page, not letters, malformed.
    for (const char* kept : {"ß", "µ", "×", "÷", "ƒ", "1,2 = ?!", "€", "\xC3", "\xC5\xC3(", "\xFF\x80"}) {
        EXPECT_EQ(UpperCase(kept), kept) << kept;
        EXPECT_EQ(LowerCase(kept), kept) << kept;
    }
    // Upper case stays within the code page, and so keeps the length in bytes.
    EXPECT_EQ(UpperCase("ω ǆ дима"), "ω ǆ дима");
    EXPECT_EQ(UpperCase("a\xC5"), "A\xC5");
    EXPECT_EQ(LowerCase("Ω ß STRASSE"), "ω ß strasse");
}

// Lower case knows the letters of every script a player may type a name in, one letter for one
// as the desktop's lower case has them (the settings store folds its section names so).
TEST(LetterCase, LowerCaseKnowsTheLettersOfEveryScript) {
    struct Case {
        const char* text;
        const char* lower;
    };
    const Case cases[] = {
        {"ДИМА Дима", "дима дима"},                        // Cyrillic
        {"ЁЛКА ЇЖАК ЎЗ ЂОРЂЕ Ѡ", "ёлка їжак ўз ђорђе ѡ"},  // beyond the Russian letters
        {"ΟΔΥΣΣΕΥΣ ΆΈΉ", "οδυσσευσ άέή"},                  // Greek: no final sigma, as the desktop
        {"ԱՐԱՄ", "արամ"},                                  // Armenian
        {"ᲓᲐᲗᲝ Ⴀ", "დათო ⴀ"},                    // Georgian
        {"ŁÓDŹ ŐRSÉG ČEŇ Ŧ Ǆ ǅ", "łódź őrség čeň ŧ ǆ ǆ"},  // Latin Extended
        {"ȺⱯ ẞ", "ⱥɐ ß"},                                  // forms longer and shorter in bytes
        {"\u2126 \u212A \u212B", "ω k å"},                 // the Ohm, Kelvin and Ångström signs
        {"İSTANBUL", "i\xCC\x87stanbul"},                  // İ: i with the dot above, as the desktop
        {"ＡＢＣ 𐐀 Ꭰ", "ａｂｃ 𐐨 ꭰ"},              // full width, Deseret, Cherokee
    };
    for (const Case& c : cases) EXPECT_EQ(LowerCase(c.text), c.lower) << c.text;
    // Lower case already, or no letter with a case; malformed sequences (a lone lead byte, a
    // surrogate, overlong forms, beyond U+10FFFF) are kept byte for byte.
    for (const char* kept : {"дима ı ς ß ǆ", "中文 ٱ 🚀", "\xD0", "\xD0(", "\xED\xA0\x80", "\xC0\xAF", "\xE0\x80\xAF",
                             "\xF4\x90\x80\x80", "\xF0\x90\x90"})
        EXPECT_EQ(LowerCase(kept), kept) << kept;
}

// Every character of the code page: its upper and lower forms are characters of the code page
// again, of the same length, and the two functions undo each other on letters.
TEST(LetterCase, StaysWithinTheCodePage) {
    for (int b = 1; b < 256; ++b) {
        const std::string utf8 = Cp1252ToUtf8(std::string(1, static_cast<char>(b)));
        const std::string upper = UpperCase(utf8);
        const std::string lower = LowerCase(utf8);
        EXPECT_EQ(upper.size(), utf8.size()) << b;
        EXPECT_EQ(lower.size(), utf8.size()) << b;
        EXPECT_EQ(Cp1252ToUtf8(Utf8ToCp1252(upper)), upper) << b;
        EXPECT_EQ(Cp1252ToUtf8(Utf8ToCp1252(lower)), lower) << b;
        EXPECT_EQ(LowerCase(upper), lower) << b;
        EXPECT_EQ(UpperCase(lower), upper) << b;
    }
}

}  // namespace
}  // namespace kv
