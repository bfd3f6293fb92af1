#pragma once
// The texts of the shipped English language file, as the game reads them, for a window test
// that checks what the player reads.
#include <map>
#include <string>

#include "platform/Codepage.h"
#include "platform/Files.h"
#include "platform/Profile.h"

namespace kv::test {

inline std::map<std::string, std::string> ShippedEnglish() {
    std::string bytes;
    EXPECT_TRUE(ReadFileBytes(std::string(KESTRAVA_DATA_DIR) + "/LANGUAGE/English.lng", bytes));
    const ProfileFile file = ProfileFile::Parse(bytes);
    std::map<std::string, std::string> texts;
    for (const auto& entry : file.Entries("Language"))
        texts[entry.first] = Cp1252ToUtf8(file.Get("Language", entry.first).value_or(""));
    return texts;
}

}  // namespace kv::test
