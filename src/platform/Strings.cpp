#include "platform/Strings.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "platform/Codepage.h"

namespace kv {
namespace {

// The case partner of a two-byte character (U+0080..U+07FF) within Windows-1252, or the
// character itself.
char32_t ToUpper(char32_t c) {
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
    switch (c) {
        case 0xFF: return 0x178;   // ÿ
        case 0x161: return 0x160;  // š
        case 0x153: return 0x152;  // œ
        case 0x17E: return 0x17D;  // ž
        default: return c;
    }
}

// A run of lower-case letters: every code point from `first` to `last` in steps of `step` has
// the lower-case form code point + `delta`.
struct LowerRun {
    char32_t first, last;
    int32_t delta;
    uint8_t step;
};
// kLowerRuns, the runs of Unicode's simple lower-case mappings, sorted and without overlaps:
// written by tools/lowercase-table from the desktop's own lower case.
#include "platform/LowerCaseTable.inc"

// The lower-case form of one code point; the code point itself when it has none.
char32_t ToLowerAnyScript(char32_t c) {
    const auto* end = std::end(kLowerRuns);
    const auto* run =
        std::upper_bound(std::begin(kLowerRuns), end, c, [](char32_t v, const LowerRun& r) { return v < r.first; });
    if (run == std::begin(kLowerRuns)) return c;
    --run;
    if (c > run->last || (c - run->first) % run->step != 0) return c;
    return static_cast<char32_t>(static_cast<int32_t>(c) + run->delta);
}

}  // namespace

std::string UpperCase(std::string_view utf8) {
    // In place: every letter of the code page and its partner take the same number of bytes.
    std::string out(utf8);
    for (size_t i = 0; i < out.size(); ++i) {
        const auto b = static_cast<unsigned char>(out[i]);
        if (b >= 'a' && b <= 'z') {
            out[i] = static_cast<char>(b - 'a' + 'A');
            continue;
        }
        // Every letter beyond ASCII that the code page holds is a two-byte sequence led by
        // 0xC3 (U+00C0..U+00FF) or 0xC5 (U+0140..U+017F), and so is its partner.
        if ((b == 0xC3 || b == 0xC5) && i + 1 < out.size()) {
            const auto b1 = static_cast<unsigned char>(out[i + 1]);
            if ((b1 & 0xC0) != 0x80) continue;
            const char32_t mapped = ToUpper(static_cast<char32_t>(((b & 0x1F) << 6) | (b1 & 0x3F)));
            out[i] = static_cast<char>(0xC0 | (mapped >> 6));
            out[i + 1] = static_cast<char>(0x80 | (mapped & 0x3F));
            ++i;
        }
    }
    return out;
}

std::string LowerCase(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        if (b < 0x80) {
            out += static_cast<char>(b >= 'A' && b <= 'Z' ? b - 'A' + 'a' : b);
            ++i;
            continue;
        }
        char32_t c = 0;
        if (!NextUtf8(utf8, i, c)) {
            out += static_cast<char>(b);
            continue;
        }
        // İ has no lower-case letter of its own: it becomes i with the dot above, as the desktop
        // makes it, so that a name with it is the name the settings store finds.
        if (c == 0x130)
            out += "i\xCC\x87";
        else
            AppendUtf8(out, ToLowerAnyScript(c));
    }
    return out;
}

std::string Trim(std::string_view text, std::string_view blanks) {
    const size_t b = text.find_first_not_of(blanks);
    if (b == std::string_view::npos) return "";
    return std::string(text.substr(b, text.find_last_not_of(blanks) - b + 1));
}

size_t CharCount(std::string_view utf8) {
    return static_cast<size_t>(
        std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace kv
