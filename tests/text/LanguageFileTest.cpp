// Checks the shipped English language file line by line with the rules the lookup reads it by,
// that every key the game's foundation looks up is there, and that every key the source code
// names literally is there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "platform/Profile.h"
#include "platform/Strings.h"

namespace {

const std::string kEnglishFile = std::string(KESTRAVA_DATA_DIR) + "/LANGUAGE/English.lng";
const std::string kKeyList = std::string(KESTRAVA_TEST_DATA_DIR) + "/language-keys.txt";
const std::string kSourceDir = std::string(KESTRAVA_SOURCE_DIR) + "/src";

std::string TrimBlanks(const std::string& s) {
    size_t b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return "";
    size_t e = s.find_last_not_of(" \t");
    return s.substr(b, e - b + 1);
}

// The keys the game state, the constant tables, the error reporter, saved games and the
// loading window look up.
std::vector<std::string> FoundationKeys() {
    std::vector<std::string> keys;
    auto numbered = [&](const std::string& prefix, int from, int to) {
        for (int n = from; n <= to; ++n) {
            std::string digits = std::to_string(n);
            keys.push_back(prefix + std::string(4 - digits.size(), '0') + digits);
        }
    };
    numbered("KVMAIN", 1, 75);
    numbered("KVMAIN", 77, 77);
    numbered("KVMAIN", 80, 80);
    numbered("KVGAME", 86, 89);
    for (const char* k : {"Font",          "SFont",  "Loading", "Language", "Captain",      "KV",       "StrongEnemy",
                          "Enemy",         "Enemys", "Z",       "Short",    "Medium",       "Long",     "NA",
                          "YES",           "NO",     "FOE",     "FRIEND",   "Kill",         "Disable",  "North",
                          "East",          "South",  "West",    "Credits",  "CommandsSave", "ViewList", "BarInitials4b",
                          "BarInitials5b", "Mvrpt4"})
        keys.push_back(k);
    for (int i = 1; i <= 5; ++i) {
        keys.push_back("UpgName" + std::to_string(i));
        keys.push_back("UpgInitials" + std::to_string(i));
        keys.push_back("BarInitials" + std::to_string(i));
    }
    for (int i = 3; i <= 18; ++i) keys.push_back("FinalLine" + std::to_string(i));
    for (int i = 0; i <= 2; ++i)
        for (const char* mission : {"Mis0", "Mis1", "Mis2", "Mis2b", "Mis3"})
            keys.push_back("FinalLine" + std::to_string(i) + mission);
    return keys;
}

// One fault found in the file, with its line number.
struct Fault {
    size_t line;
    std::string what;
};

// Windows-1252 leaves these five bytes without a character.
bool Cp1252Undefined(unsigned char c) { return c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D; }

// Checks the raw bytes of a language file: the lines the lookup could misread, and the keys it
// would see. Returns the faults; `keys` receives the keys in file order.
std::vector<Fault> CheckLanguageBytes(const std::string& bytes, std::vector<std::string>& keys) {
    std::vector<Fault> faults;
    std::set<std::string> seen;
    bool inLanguage = false;
    bool headerSeen = false;
    size_t lineNo = 0;
    size_t pos = 0;
    while (pos < bytes.size()) {
        size_t end = bytes.find('\n', pos);
        if (end == std::string::npos) end = bytes.size();
        std::string line = bytes.substr(pos, end - pos);
        pos = end + 1;
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();

        bool badByte = false;
        for (unsigned char c : line) {
            if (c < 0x20 || c == 0x7F || Cp1252Undefined(c)) badByte = true;
        }
        if (badByte) {
            faults.push_back({lineNo, "a control character or a byte that is not Windows-1252"});
            continue;
        }
        std::string t = TrimBlanks(line);
        if (t.empty() || t[0] == ';') continue;
        if (t[0] == '[') {
            if (t != "[Language]" || headerSeen) {
                faults.push_back({lineNo, "section header other than one [Language]: " + t});
                inLanguage = false;
            } else {
                headerSeen = inLanguage = true;
            }
            continue;
        }
        size_t eq = line.find('=');
        if (eq == std::string::npos) {
            faults.push_back({lineNo, "neither blank, comment, header nor Key=Text"});
            continue;
        }
        std::string key = line.substr(0, eq);
        if (key.empty() || !std::all_of(key.begin(), key.end(), [](unsigned char c) { return std::isalnum(c); })) {
            faults.push_back({lineNo, "key is not made of letters and digits: '" + key + "'"});
            continue;
        }
        if (!inLanguage) {
            faults.push_back({lineNo, "key outside the [Language] section: " + key});
            continue;
        }
        if (!seen.insert(kv::LowerCase(key)).second) {
            faults.push_back({lineNo, "key given twice (only the first counts): " + key});
            continue;
        }
        std::string text = TrimBlanks(line.substr(eq + 1));
        if (text.size() > kv::kProfileTextLimit)
            faults.push_back({lineNo, key + " has " + std::to_string(text.size()) + " characters, more than 254"});
        keys.push_back(key);
    }
    if (!headerSeen) faults.push_back({0, "no [Language] header"});
    return faults;
}

std::string Describe(const std::vector<Fault>& faults) {
    std::ostringstream out;
    for (const auto& f : faults) out << "  line " << f.line << ": " << f.what << "\n";
    return out.str();
}

TEST(LanguageFileChecker, FindsTheFaultsItIsMeantToFind) {
    struct Case {
        const char* name;
        std::string bytes;
        size_t faults;
    };
    const std::vector<Case> cases = {
        {"clean, CRLF", "; note\r\n[Language]\r\n\r\nA1=Text\r\nB2=\r\n", 0},
        {"clean, LF", "[Language]\nA1=Text\n", 0},
        {"key before the header", "A1=x\r\n[Language]\r\n", 1},
        {"second section", "[Language]\r\n[Other]\r\nA1=x\r\n", 2},
        {"no header", "A1=x\r\n", 2},
        {"line without =", "[Language]\r\nJust words\r\n", 1},
        {"key with a blank", "[Language]\r\nA 1=x\r\n", 1},
        {"key twice, other case", "[Language]\r\nAbc=1\r\nABC=2\r\n", 1},
        {"tab inside a text", "[Language]\r\nA1=x\ty\r\n", 1},
        {"undefined byte 0x81", "[Language]\r\nA1=x\x81y\r\n", 1},
        {"255 characters", "[Language]\r\nA1=" + std::string(255, 'x') + "\r\n", 1},
        {"254 characters", "[Language]\r\nA1=" + std::string(254, 'x') + "\r\n", 0},
    };
    for (const auto& c : cases) {
        std::vector<std::string> keys;
        EXPECT_EQ(CheckLanguageBytes(c.bytes, keys).size(), c.faults) << c.name;
    }
}

TEST(EnglishLanguageFile, EveryLineIsWellFormed) {
    std::string bytes;
    ASSERT_TRUE(kv::ReadFileBytes(kEnglishFile, bytes)) << kEnglishFile;
    std::vector<std::string> keys;
    auto faults = CheckLanguageBytes(bytes, keys);
    EXPECT_TRUE(faults.empty()) << kEnglishFile << ":\n" << Describe(faults);

    // The lookup's own reader sees exactly the keys the checker accepted.
    auto parsed = kv::ProfileFile::Parse(bytes);
    auto entries = parsed.Entries("Language");
    ASSERT_EQ(entries.size(), keys.size());
    for (size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(entries[i].first, keys[i]);
}

TEST(EnglishLanguageFile, HasEveryFoundationKeyWithText) {
    auto file = kv::LoadProfileFile(kEnglishFile);
    ASSERT_TRUE(file) << kEnglishFile;
    std::vector<std::string> missing;
    for (const auto& key : FoundationKeys()) {
        auto text = file->Get("Language", key);
        if (!text || text->empty() || *text == "Not Used") missing.push_back(key);
    }
    std::string list;
    for (const auto& k : missing) list += " " + k;
    EXPECT_TRUE(missing.empty()) << "keys without text:" << list;
}

// Some English texts are shown in two places, joined to other texts differently in each; they
// read right in both. (The game-length words follow the skill level with nothing between them in
// the final report, and stand alone in the general report.)
TEST(EnglishLanguageFile, TextsShownInTwoPlacesReadRightInBoth) {
    auto text = [](const char* key) { return kv::GetPrivateProfileString("Language", key, "", kEnglishFile); };
    EXPECT_EQ(text("KVGAME0137") + "  " + "5" + text("Medium"), "Skill level and game length:  5 Medium");
    for (const char* length : {"Short", "Medium", "Long"}) EXPECT_EQ(kv::Trim(text(length)), length);
}

// A text that follows one ship system's name takes the verb that name needs: the warp engines
// are plural, damage control is singular.
TEST(EnglishLanguageFile, AVerbAfterASystemsNameAgreesWithIt) {
    auto text = [](const char* key) { return kv::GetPrivateProfileString("Language", key, "", kEnglishFile); };
    const std::string warp = text("KVMAIN0021");
    const std::string control = text("KVMAIN0027");
    ASSERT_EQ(warp, "Warp engines");
    ASSERT_EQ(control, "Damage control");
    EXPECT_EQ(warp + text("KVGAME0022"), "Warp engines are out of action!");
    EXPECT_EQ(warp + text("KVCOM0082"), "Warp engines are damaged:");
    EXPECT_EQ((warp + text("COM0002")).rfind("Warp engines are damaged:", 0), 0u);
    EXPECT_EQ(control + text("COMMANDS0001"), "Damage control is damaged.");
}

// The torpedo plan's picking instruction names the keys that pick on the scan as well as the
// clicks: the arrows move the frame, Space marks (with Shift and Ctrl as the clicks have them),
// Return keeps the marks and Escape drops them.
TEST(EnglishLanguageFile, ThePickingInstructionsNameTheirKeys) {
    auto text = [](const char* key) { return kv::GetPrivateProfileString("Language", key, "", kEnglishFile); };
    const std::string instruction = text("TOR0005") + text("TOR0006") + " " + text("TOR0007") + " " + text("TOR0008");
    for (const char* named : {"click", "Shift-click", "Ctrl-click", "arrow keys", "Space", "Shift+Space", "Ctrl+Space",
                              "Return keeps", "Escape drops"})
        EXPECT_NE(instruction.find(named), std::string::npos) << named << " is not in: " << instruction;
    // The phaser plan's, for one target and for several.
    for (const char* rest : {"PHA0003", "PHA0037"}) {
        const std::string phasers = text("PHA0002") + " 2" + text(rest);
        for (const char* named : {"click", "arrow keys", "Space", "Return keeps", "Escape drops"})
            EXPECT_NE(phasers.find(named), std::string::npos) << named << " is not in: " << phasers;
    }
}


// In the mission to destroy the hostile force, the count a game starts with is the number of
// ships the win needs, not every ship in the galaxy (the galaxy holds more). The briefing, the
// general report, the final report and the mission's name in the lists say so.
TEST(EnglishLanguageFile, TheDestroyMissionsCountIsTheNumberOrdered) {
    auto text = [](const char* key) { return kv::GetPrivateProfileString("Language", key, "", kEnglishFile); };
    const std::string orders = text("MENU0014") + "13 " + text("Enemys") + text("MENU0015");
    EXPECT_EQ(orders.rfind("Your orders: destroy 13 Zarvonis before the time runs out.", 0), 0u) << orders;
    EXPECT_NE(orders.find("More of them roam the galaxy"), std::string::npos) << orders;
    EXPECT_EQ(text("Grpt0M1"), "Ships to destroy:");
    EXPECT_EQ(text("Grpt0M2"), "Still to destroy:");
    EXPECT_EQ(text("FinalLine0Mis0"), "Zarvoni ships destroyed / ordered (cloaked ships among them)");
    for (const char* mission : {"MenuMis0", "DiffMis0"}) EXPECT_EQ(text(mission), "Destroy a set number of Zarvonis");
}
// Every key of the list of keys the game looks up has its text in the English file.
TEST(EnglishLanguageFile, DefinesEveryKeyOfTheKeyList) {
    std::string bytes;
    ASSERT_TRUE(kv::ReadFileBytes(kKeyList, bytes)) << kKeyList;
    auto file = kv::LoadProfileFile(kEnglishFile);
    ASSERT_TRUE(file) << kEnglishFile;
    std::istringstream in(bytes);
    std::string missing;
    size_t listed = 0;
    for (std::string line; std::getline(in, line);) {
        const std::string key = TrimBlanks(line.empty() || line.back() != '\r' ? line : line.substr(0, line.size() - 1));
        if (key.empty()) continue;
        ++listed;
        auto text = file->Get("Language", key);
        if (!text || text->empty() || *text == "Not Used") missing += " " + key;
    }
    EXPECT_GT(listed, 1000u);
    EXPECT_TRUE(missing.empty()) << kEnglishFile << " has no text for:" << missing;
}

// ---- Keys named in the source ----------------------------------------------------------------

// A key the source names, with where it is named.
struct KeyUse {
    std::string key;
    std::string where;  // "file:line"
};

// The code with its comments blanked out (line breaks kept, so that line numbers stay right);
// string and character literals are kept whole.
std::string WithoutComments(const std::string& code) {
    std::string out = code;
    size_t i = 0;
    while (i < out.size()) {
        const char c = out[i];
        if (c == '"' || c == '\'') {
            for (++i; i < out.size() && out[i] != c && out[i] != '\n'; ++i)
                if (out[i] == '\\') ++i;
            ++i;
        } else if (c == '/' && i + 1 < out.size() && out[i + 1] == '/') {
            for (; i < out.size() && out[i] != '\n'; ++i) out[i] = ' ';
        } else if (c == '/' && i + 1 < out.size() && out[i + 1] == '*') {
            const size_t end = std::min(out.find("*/", i + 2), out.size() - 2) + 2;
            for (; i < end; ++i)
                if (out[i] != '\n') out[i] = ' ';
        } else {
            ++i;
        }
    }
    return out;
}

// The content of `text` when it is exactly one string literal (blanks around it allowed).
bool SingleLiteral(const std::string& text, std::string& content) {
    const size_t b = text.find_first_not_of(" \t\r\n");
    const size_t e = text.find_last_not_of(" \t\r\n");
    if (b == std::string::npos || e <= b || text[b] != '"' || text[e] != '"') return false;
    content = text.substr(b + 1, e - b - 1);
    return content.find_first_of("\"\\") == std::string::npos;
}

bool IsIdentifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

std::string TrimCode(const std::string& s) {
    const size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}

// The position just past the literal that opens at `i` (a string or a character).
size_t PastLiteral(const std::string& src, size_t i) {
    const char quote = src[i];
    for (++i; i < src.size() && src[i] != quote && src[i] != '\n'; ++i)
        if (src[i] == '\\') ++i;
    return i + 1;
}

// The arguments of the call whose '(' stands at `open`, cut at its top-level commas; `end`
// receives the position of the closing ')'.
std::vector<std::string> Arguments(const std::string& src, size_t open, size_t& end) {
    std::vector<std::string> args(1);
    int depth = 0;
    size_t k = open + 1;
    for (; k < src.size(); ++k) {
        const char d = src[k];
        if (d == '"' || d == '\'') {
            const size_t past = PastLiteral(src, k);
            args.back() += src.substr(k, past - k);
            k = past - 1;
            continue;
        }
        if (d == '(' || d == '[' || d == '{') ++depth;
        if (d == ')' || d == ']' || d == '}') {
            if (depth == 0) break;
            --depth;
        }
        if (depth == 0 && d == ',') {
            args.emplace_back();
            continue;
        }
        args.back() += d;
    }
    end = k;
    if (args.size() == 1 && TrimCode(args[0]).empty()) args.clear();
    return args;
}

// The keys an argument names: the whole argument one literal, or a choice between literals
// (`up ? "KEY1" : "KEY2"`).
std::vector<std::string> LiteralKeys(const std::string& arg) {
    std::vector<std::string> parts(1);
    bool choice = false;
    int depth = 0;
    for (size_t k = 0; k < arg.size(); ++k) {
        const char d = arg[k];
        if (d == '"' || d == '\'') {
            const size_t past = PastLiteral(arg, k);
            parts.back() += arg.substr(k, past - k);
            k = past - 1;
            continue;
        }
        if (d == '(' || d == '[' || d == '{') ++depth;
        if (d == ')' || d == ']' || d == '}') --depth;
        if (depth == 0 && d == ':' && k + 1 < arg.size() && arg[k + 1] == ':') {
            parts.back() += "::";
            ++k;
            continue;
        }
        if (depth == 0 && (d == '?' || d == ':')) {
            choice = choice || d == '?';
            parts.emplace_back();
            continue;
        }
        parts.back() += d;
    }
    // Without a choice the whole argument must be the literal; with one, its branches.
    std::vector<std::string> keys;
    for (size_t p = choice ? 1 : 0; p < parts.size(); ++p) {
        std::string key;
        if (SingleLiteral(parts[p], key) && !key.empty()) keys.push_back(key);
    }
    return keys;
}

// Each call of the source: the name called, where its '(' stands and its arguments.
struct Call {
    std::string name;
    size_t open;
    std::vector<std::string> args;
};

void ForEachCall(const std::string& src, const std::function<void(const Call&)>& each) {
    size_t i = 0;
    while (i < src.size()) {
        const char c = src[i];
        if (c == '"' || c == '\'') {  // step over literals: a call inside one is no call
            i = PastLiteral(src, i);
            continue;
        }
        if (!IsIdentifierChar(c) || (i > 0 && IsIdentifierChar(src[i - 1]))) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < src.size() && IsIdentifierChar(src[end])) ++end;
        const size_t open = src.find_first_not_of(" \t\r\n", end);
        if (open != std::string::npos && src[open] == '(' && !std::isdigit(static_cast<unsigned char>(c))) {
            size_t close = open;
            each({src.substr(i, end - i), open, Arguments(src, open, close)});
        }
        i = end;
    }
}

// ---- Keys built at run time --------------------------------------------------------------------

// A function (or a lambda kept under a name) that looks up a key it is given: which of its
// arguments the key is, and what it adds to the key before each of its lookups ("" for the key
// as given). GoalText(g, "KVGAME0037") looks up "KVGAME0037b" and "KVGAME0037".
struct KeyBuilder {
    size_t argument = 0;
    std::set<std::string> suffixes;
};
// A function is called by its name from any file; a lambda only in the file that holds it (two
// files may each have their own lambda of one name).
struct KeyBuilders {
    std::map<std::string, KeyBuilder> functions;
    std::map<std::pair<std::string, std::string>, KeyBuilder> lambdas;  // file, name

    const KeyBuilder* Find(const std::string& file, const std::string& name) const {
        if (auto l = lambdas.find({file, name}); l != lambdas.end()) return &l->second;
        if (auto f = functions.find(name); f != functions.end()) return &f->second;
        return nullptr;
    }
};

const std::set<std::string> kLookups = {"Text", "GetLanguageText", "GetLanguageTextWithProgress"};

// The identifier that ends just before `end` (blanks skipped); `begin` receives its start.
std::string IdentifierBefore(const std::string& src, size_t end, size_t& begin) {
    while (end > 0 && std::isspace(static_cast<unsigned char>(src[end - 1]))) --end;
    begin = end;
    while (begin > 0 && IsIdentifierChar(src[begin - 1])) --begin;
    return src.substr(begin, end - begin);
}

// The bracket that opens the one closing at `close` ("()" or "[]"), searching back; npos if none.
size_t OpeningBefore(const std::string& src, size_t close) {
    const char closing = src[close], opening = closing == ')' ? '(' : '[';
    int depth = 0;
    for (size_t k = close + 1; k-- > 0;) {
        if (src[k] == closing) ++depth;
        if (src[k] == opening && --depth == 0) return k;
    }
    return std::string::npos;
}

// The name and parameter list of the function or named lambda whose body opens at `brace`:
// "Name(params) qualifiers {" or "auto Name = [captures](params) {". False for any other block.
bool FunctionHeader(const std::string& src, size_t brace, std::string& name, std::vector<std::string>& params,
                    bool& lambda) {
    static const std::set<std::string> kQualifiers = {"const", "override", "noexcept", "mutable", "final"};
    static const std::set<std::string> kStatements = {"if", "for", "while", "switch", "catch", "return"};
    size_t at = brace, begin = 0;
    for (std::string word = IdentifierBefore(src, at, begin); kQualifiers.count(word);
         word = IdentifierBefore(src, at, begin))
        at = begin;
    while (at > 0 && std::isspace(static_cast<unsigned char>(src[at - 1]))) --at;
    if (at == 0 || src[at - 1] != ')') return false;
    const size_t open = OpeningBefore(src, at - 1);
    if (open == std::string::npos) return false;
    size_t close = open;
    params = Arguments(src, open, close);
    size_t before = open;
    while (before > 0 && std::isspace(static_cast<unsigned char>(src[before - 1]))) --before;
    lambda = before > 0 && src[before - 1] == ']';
    if (lambda) {  // named when it is assigned
        const size_t captures = OpeningBefore(src, before - 1);
        if (captures == std::string::npos) return false;
        size_t eq = captures;
        while (eq > 0 && std::isspace(static_cast<unsigned char>(src[eq - 1]))) --eq;
        if (eq == 0 || src[eq - 1] != '=') return false;
        name = IdentifierBefore(src, eq - 1, begin);
    } else {
        name = IdentifierBefore(src, before, begin);
    }
    return !name.empty() && !kStatements.count(name);
}

// The name a parameter declares ("const std::string& key = {}" declares "key").
std::string ParameterName(const std::string& param) {
    size_t end = param.size();
    int depth = 0;
    for (size_t k = 0; k < param.size(); ++k) {
        if (param[k] == '<' || param[k] == '(') ++depth;
        if (param[k] == '>' || param[k] == ')') --depth;
        if (param[k] == '=' && depth == 0) {
            end = k;
            break;
        }
    }
    size_t begin = 0;
    return IdentifierBefore(param, end, begin);
}

// The blocks open at `pos`, innermost first (the positions of their '{').
std::vector<size_t> OpenBlocks(const std::string& src, size_t pos) {
    std::vector<size_t> open;
    for (size_t k = 0; k < pos && k < src.size();) {
        if (src[k] == '"' || src[k] == '\'') {
            k = PastLiteral(src, k);
            continue;
        }
        if (src[k] == '{') open.push_back(k);
        if (src[k] == '}' && !open.empty()) open.pop_back();
        ++k;
    }
    return {open.rbegin(), open.rend()};
}

// Adds to `builders` every function or named lambda of `code` (the source of `file`) that passes
// one of its parameters to a lookup, as it stands or with a literal added ("key + \"b\"").
void FindKeyBuilders(const std::string& code, const std::string& file, KeyBuilders& builders) {
    const std::string src = WithoutComments(code);
    ForEachCall(src, [&](const Call& call) {
        if (!kLookups.count(call.name) || call.args.empty()) return;
        const std::string arg = TrimCode(call.args[0]);
        size_t nameEnd = 0;
        while (nameEnd < arg.size() && IsIdentifierChar(arg[nameEnd])) ++nameEnd;
        if (nameEnd == 0) return;
        const std::string param = arg.substr(0, nameEnd);
        std::string suffix;
        const std::string rest = TrimCode(arg.substr(nameEnd));
        if (!rest.empty() && !(rest[0] == '+' && SingleLiteral(rest.substr(1), suffix))) return;
        for (size_t brace : OpenBlocks(src, call.open)) {
            std::string name;
            std::vector<std::string> params;
            bool lambda = false;
            if (!FunctionHeader(src, brace, name, params, lambda)) continue;
            for (size_t p = 0; p < params.size(); ++p) {
                if (ParameterName(params[p]) != param) continue;
                if (kLookups.count(name)) return;  // a lookup's own definition
                KeyBuilder& b = lambda ? builders.lambdas[{file, name}] : builders.functions[name];
                b.argument = p;
                b.suffixes.insert(suffix);
                return;
            }
        }
    });
}

// The keys that `code` passes as a string literal to a lookup (Text(, GetLanguageText( or
// GetLanguageTextWithProgress() or to one of `builders`, each with what the builder adds to it.
// A key built of a literal and a number ("KVMAIN00" + digits, Key2("KVMAIN00", n), "UpgName" +
// number) cannot be read here and is skipped; such keys are checked by the tests of the code
// that builds them.
std::vector<KeyUse> ScanKeys(const std::string& code, const std::string& file, const KeyBuilders& builders = {}) {
    const std::string src = WithoutComments(code);
    std::vector<KeyUse> uses;
    ForEachCall(src, [&](const Call& call) {
        size_t argument = 0;
        std::set<std::string> suffixes{""};
        if (!kLookups.count(call.name)) {
            const KeyBuilder* b = builders.Find(file, call.name);
            if (b == nullptr) return;
            argument = b->argument;
            suffixes = b->suffixes;
        }
        if (argument >= call.args.size()) return;
        const size_t line =
            static_cast<size_t>(std::count(src.begin(), src.begin() + static_cast<long>(call.open), '\n')) + 1;
        for (const std::string& key : LiteralKeys(call.args[argument]))
            for (const std::string& suffix : suffixes)
                uses.push_back({key + suffix, file + ":" + std::to_string(line)});
    });
    return uses;
}

std::vector<std::string> Keys(const std::vector<KeyUse>& uses) {
    std::vector<std::string> keys;
    for (const auto& u : uses) keys.push_back(u.key);
    return keys;
}

// The keys `code` names, with the builders it defines itself.
std::vector<std::string> KeysOf(const std::string& code) {
    KeyBuilders builders;
    FindKeyBuilders(code, "x.cpp", builders);
    return Keys(ScanKeys(code, "x.cpp", builders));
}

TEST(LanguageKeyScanner, ReadsLiteralKeysAndSkipsBuiltOnes) {
    struct Case {
        const char* code;
        std::vector<std::string> keys;
    };
    const std::vector<Case> cases = {
        {"s = g.Text(\"KVGAME0001\") + nl;", {"KVGAME0001"}},
        {"game.Text ( \"Short\" )", {"Short"}},
        {"g.Text(up ? \"KVCOM0089\" : \"KVCOM0090\")", {"KVCOM0089", "KVCOM0090"}},
        {"g.Text(a ? kv::kKey : \"NAV0004\")", {"NAV0004"}},
        {"lang.GetLanguageText(\"KVMAIN0020\"); l->GetLanguageTextWithProgress(\"Loading\");",
         {"KVMAIN0020", "Loading"}},
        {"g.Text(\"A1\"), g.Text(\"B2\")", {"A1", "B2"}},
        {"g.Text(\"LCOTorSp\"\n          )", {"LCOTorSp"}},
        // Built of a literal and a number, or not a lookup at all: skipped.
        {"g.Text(\"KVGAME0\" + std::to_string(130 + slot))", {}},
        {"g.Text(Key2(\"KVMAIN00\", i + 20))", {}},
        {"g.Text(\"UpgName\" + std::to_string(i))", {}},
        {"g.Text(key)", {}},
        {"std::string Text(const std::string& key);", {}},
        {"ReadText(\"KVX1\"); BoolText(\"KVX2\"); Text2(\"KVX3\");", {}},
        {"// g.Text(\"KVOLD0001\")\n/* g.Text(\"KVOLD0002\") */", {}},
        {"const char* s = \"g.Text(\\\"KVFAKE\\\")\";", {}},
        {"g.Text(\"\")", {}},
        // A function or a named lambda that looks up the key it is given, as it stands or with
        // a letter added: each call names the keys it looks up.
        {"std::string Own(Game& g, const std::string& key) {\n"
         "    if (g.st.GoalBySystems == 0) {\n"
         "        std::string own = g.Text(key + \"b\");\n"
         "        if (!own.empty()) return own;\n"
         "    }\n"
         "    return g.Text(key);\n"
         "}\n"
         "void F(Game& g) { Show(Own(g, \"KVGAME0037\")); Own(g, flag ? \"KVX1\" : \"KVX2\"); }",
         {"KVGAME0037", "KVGAME0037b", "KVX1", "KVX1b", "KVX2", "KVX2b"}},
        {"void F(Game& g) {\n  auto T = [&](const char* key) { return g.Text(key); };\n  T(\"MENU0036\");\n}",
         {"MENU0036"}},
        {"QString Dialog::T(const std::string& key) const { return Q(g.Text(key)); }\nT(\"NavCap\");", {"NavCap"}},
        {"Part Key(Game& g, const char* key, const std::string& after = \"\") { return {g.Text(key) + after}; }\n"
         "Key(g, \"KVCOM0001\", \":\");",
         {"KVCOM0001"}},
        // A local variable is no parameter; an argument that is no literal names nothing.
        {"void F(Game& g) { const char* key = \"KVA1\"; g.Text(key); }\nF(g);", {}},
        {"void F(Game& g, int n) { g.Text(n); }\nF(g, 3);", {}},
        {"std::string Own(Game& g, const std::string& key) { return g.Text(key + \"b\"); }\nOwn(g, k);", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(KeysOf(c.code), c.keys) << c.code;

    // A function's keys are read wherever it is called; a lambda's only in its own file.
    KeyBuilders builders;
    FindKeyBuilders(
        "std::string Own(Game& g, const std::string& key) { return g.Text(key + \"b\"); }\n"
        "void F(Game& g) { auto item = [&](const char* name, const char* key) { g.Text(key); }; }",
        "a.cpp", builders);
    EXPECT_EQ(Keys(ScanKeys("Own(g, \"KVX1\"); item(\"mnuA\", \"KVX2\");", "a.cpp", builders)),
              (std::vector<std::string>{"KVX1b", "KVX2"}));
    EXPECT_EQ(Keys(ScanKeys("Own(g, \"KVX1\"); item(menu, \"mnuA\", T(\"KVX2\"));", "b.cpp", builders)),
              std::vector<std::string>{"KVX1b"});

    const auto uses = ScanKeys("int a;\n\n  g.Text(\"KVGAME0002\");\n", "engine/x.cpp");
    ASSERT_EQ(uses.size(), 1u);
    EXPECT_EQ(uses[0].where, "engine/x.cpp:3");
}

// Every key that a file under src/ passes literally to a lookup, or to a function of src/ that
// looks up the key it is given.
std::vector<KeyUse> SourceKeyUses() {
    namespace fs = std::filesystem;
    std::vector<std::pair<std::string, std::string>> files;  // name, code
    for (const auto& entry : fs::recursive_directory_iterator(kSourceDir)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
        std::string code;
        EXPECT_TRUE(kv::ReadFileBytes(entry.path().string(), code)) << entry.path();
        files.emplace_back(fs::relative(entry.path(), kSourceDir).string(), std::move(code));
    }
    KeyBuilders builders;
    for (const auto& [name, code] : files) FindKeyBuilders(code, name, builders);
    std::vector<KeyUse> uses;
    for (const auto& [name, code] : files)
        for (auto& u : ScanKeys(code, name, builders)) uses.push_back(std::move(u));
    return uses;
}

// The keys of `uses` that `known` rejects, each with the places that name it.
std::string Unknown(const std::vector<KeyUse>& uses, const std::function<bool(const std::string&)>& known,
                    size_t& count) {
    std::map<std::string, std::vector<std::string>> unknown;
    for (const auto& u : uses)
        if (!known(u.key)) unknown[u.key].push_back(u.where);
    std::ostringstream list;
    for (const auto& [key, where] : unknown) {
        list << "\n  " << key << " (";
        for (size_t n = 0; n < where.size(); ++n) list << (n ? ", " : "") << where[n];
        list << ")";
    }
    count = unknown.size();
    return list.str();
}

TEST(EnglishLanguageFile, DefinesEveryKeyTheSourceNames) {
    const auto uses = SourceKeyUses();
    ASSERT_FALSE(uses.empty()) << "no language key found under " << kSourceDir;
    auto file = kv::LoadProfileFile(kEnglishFile);
    ASSERT_TRUE(file) << kEnglishFile;
    size_t count = 0;
    const std::string list = Unknown(
        uses, [&](const std::string& key) { return file->Get("Language", key).has_value(); }, count);
    EXPECT_EQ(count, 0u) << kEnglishFile << " lacks " << count << " key(s) that the source names:" << list;
}

// The list of every key the game looks up: a key the source names that is not on it is most
// likely misspelt (or the list lacks it).
TEST(LanguageKeyList, HoldsEveryKeyTheSourceNames) {
    std::string bytes;
    ASSERT_TRUE(kv::ReadFileBytes(kKeyList, bytes)) << kKeyList;
    std::set<std::string> listed;
    std::istringstream in(bytes);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!TrimBlanks(line).empty()) listed.insert(kv::LowerCase(TrimBlanks(line)));
    }
    size_t count = 0;
    const std::string list = Unknown(
        SourceKeyUses(), [&](const std::string& key) { return listed.count(kv::LowerCase(key)) > 0; }, count);
    EXPECT_EQ(count, 0u) << count << " key(s) that the source names are not in " << kKeyList
                         << " (misspelt, or missing from the list):" << list;
}

}  // namespace
