// The exploration data shipped in data/: every file carries a valid mark, one changed byte
// breaks it, nothing in them needs clamping, the star-system list is long enough, and every
// planet is drawn where the player can click it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>

#include "datafiles/SolarSystemFiles.h"
#include "datafiles/Verify.h"
#include "platform/Files.h"
#include "platform/Profile.h"
#include "state/ConsoleState.h"
#include "state/Options.h"
#include "state/Random.h"
#include "state/Reset.h"
#include "support/ExploreTestSupport.h"
#include "support/TestGame.h"
#include "support/captain/HeadlessGame.h"

namespace kv {
namespace {

using test::ScratchFolder;
using test::ShippedData;

std::vector<std::string> ShippedMarkedFiles() {
    std::vector<std::string> files;
    const std::string list = FindFile(ShippedData(), "SOLARSYS.TXT");
    if (!list.empty()) files.push_back(list);
    for (const std::string& f : ListFiles(ShippedData() + "SSDescriptor/", "*.ssd"))
        files.push_back(ShippedData() + "SSDescriptor/" + f);
    for (const std::string& f : ListFiles(ShippedData() + "LANGUAGE/", "*.msg"))
        files.push_back(ShippedData() + "LANGUAGE/" + f);
    return files;
}

TEST(ShippedDataTest, EveryDataFileVerifiesAndNeedsNoClamping) {
    ClearVerifyCaches();
    const auto files = ShippedMarkedFiles();
    ASSERT_GE(files.size(), 8u);  // the list, the message file and a handful of descriptors
    for (const std::string& path : files) {
        EXPECT_TRUE(VerifyDataFile(path)) << path << ": run ssmark stamp on it after editing";
        for (const DataNote& n : CheckDataFileValues(path)) ADD_FAILURE() << n.file << ":" << n.line << ": " << n.text;
    }
}

// One byte changed in a line that counts (the first character of the first such line) breaks
// the mark of every shipped file; the copy under the same name verifies before the change.
TEST(ShippedDataTest, AChangedByteBreaksEveryMark) {
    ClearVerifyCaches();
    for (const std::string& path : ShippedMarkedFiles()) {
        std::string bytes;
        ASSERT_TRUE(ReadFileBytes(path, bytes));
        ScratchFolder dir;
        const std::string name = std::filesystem::path(path).filename().string();
        const std::string copy = dir.Write(name, bytes);
        EXPECT_TRUE(VerifyDataFile(copy)) << name;

        size_t at = 0;
        while (at < bytes.size()) {
            const size_t end = bytes.find_first_of("\r\n", at);
            const std::string line = bytes.substr(at, end == std::string::npos ? std::string::npos : end - at);
            if (!line.empty() && line.find(';') == std::string::npos) break;
            at = end == std::string::npos ? bytes.size() : end + 1;
        }
        ASSERT_LT(at, bytes.size()) << name;
        bytes[at] = bytes[at] == 'Q' ? 'R' : 'Q';
        dir.Write(name, bytes);
        ScratchFolder::Age(copy);
        EXPECT_FALSE(VerifyDataFile(copy)) << name;
    }
}

TEST(ShippedDataTest, TheStarSystemListServesTheLongestGame) {
    StarSystemListReader list;
    ASSERT_TRUE(list.Open(FindFile(ShippedData(), "SOLARSYS.TXT")));
    std::vector<SolarSystemRecord> systems;
    SolarSystemRecord rec;
    while (list.ReadSystem(rec)) {
        EXPECT_TRUE(rec.InUse());
        EXPECT_GE(rec.PlanetCount, 1);
        systems.push_back(rec);
        rec = SolarSystemRecord{};
    }
    // A long game plans at most 165 systems and may place 3 more.
    EXPECT_GE(systems.size(), 170u);

    // Even the shortest game (at least 45 systems, read from the top of the list) hands out
    // every shipped descriptor: by the planet count and name of a system, or to a "#" system.
    SolarSystemFileList descriptors;
    descriptors.List(ShippedData() + "SSDescriptor/");
    ASSERT_GE(descriptors.Count(), 6);
    for (size_t i = 0; i < 45 && i < systems.size(); ++i) {
        SolarSystemRecord& sys = systems[i];
        if (sys.Name.find('#') == std::string::npos)
            sys.DescriptorName =
                std::to_string(sys.PlanetCount) + sys.Name.substr(0, sys.Name.find_last_not_of(' ') + 1);
        descriptors.Load(sys);
    }
    for (int e = 1; e <= descriptors.Count(); ++e)
        EXPECT_EQ(descriptors.Entry(e), "") << "descriptor " << e << " unused";
}

// Every planet of every shipped system, from the star-system list and from each descriptor, is
// drawn wholly outside the star's picture and wholly inside the system view, whatever its angle:
// its disc (its size in pixels, and one pixel more for the outline) stays beyond the picture's
// corners, which lie farthest from the star's centre, and within the view's edge. Over the
// star's picture a click selects the star, so a planet drawn there could not be clicked.
TEST(ShippedDataTest, EveryPlanetIsDrawnClearOfTheStarAndInsideTheView) {
    const double corner = kStarPictureSize / 2.0 * std::sqrt(2.0);  // twips from the star's centre
    const double edge = std::floor(kStarPictureLeft + kStarPictureSize / 2.0);
    ASSERT_EQ(edge, kSystemPictureSize / 2.0);  // the star stands in the middle of the view
    auto check = [&](const std::string& where, const SolarSystemRecord& sys) {
        for (int i = 0; i < sys.PlanetCount; ++i) {
            const PlanetEntry& p = sys.Planets[i];
            const double disc = (p.PlanetValue2 + 1.0) * kTwipsPerPixel;
            EXPECT_GT(p.PlanetValue1 - disc, corner)
                << where << " planet " << i + 1 << ": orbit " << p.PlanetValue1 << ", size " << p.PlanetValue2
                << " reaches " << corner - (p.PlanetValue1 - disc) << " twips into the star's picture";
            EXPECT_LE(p.PlanetValue1 + disc, edge)
                << where << " planet " << i + 1 << ": orbit " << p.PlanetValue1 << ", size " << p.PlanetValue2
                << " reaches " << p.PlanetValue1 + disc - edge << " twips beyond the view";
        }
    };

    StarSystemListReader list;
    ASSERT_TRUE(list.Open(FindFile(ShippedData(), "SOLARSYS.TXT")));
    SolarSystemRecord rec;
    int systems = 0;
    while (list.ReadSystem(rec)) {
        check("SOLARSYS.TXT: " + rec.Name.substr(0, rec.Name.find_last_not_of(' ') + 1), rec);
        ++systems;
        rec = SolarSystemRecord{};
    }
    EXPECT_GE(systems, 170);

    SolarSystemFileList descriptors;
    descriptors.List(ShippedData() + "SSDescriptor/");
    ASSERT_GE(descriptors.Count(), 8);
    for (int e = 1; e <= descriptors.Count(); ++e) {
        rec = SolarSystemRecord{};
        rec.DescriptorName = descriptors.Entry(e);
        ASSERT_TRUE(descriptors.Load(rec)) << rec.DescriptorName;
        ASSERT_GE(rec.PlanetCount, 1) << rec.DescriptorName;
        check(rec.DescriptorName + ".ssd", rec);
    }
}

// The exploration console's survey names a star by its descriptor's name for it, else by the
// text the language gives its kind (the table the game fills from the language file at start).
// Every shipped star is named.
TEST(ShippedDataTest, EveryStarIsNamedInTheSurvey) {
    ConstantRandom rng(0.5f);
    ScratchFolder scratch;
    test::TestGame tg(rng, {ShippedData(), scratch.Config(), scratch.Saves()});
    tg.UseTexts(test::EnglishTexts());
    LoadArrayConsts(tg.game);
    const auto& kindTexts = tg.st.SSTexts9;
    StarSystemListReader list;
    ASSERT_TRUE(list.Open(FindFile(ShippedData(), "SOLARSYS.TXT")));
    SolarSystemRecord rec;
    while (list.ReadSystem(rec)) {
        const size_t kind = static_cast<size_t>(std::clamp<int>(rec.SystemValue2, 0, kMaxStarType));
        EXPECT_FALSE(kindTexts[kind].empty())
            << "SOLARSYS.TXT: " << rec.Name.substr(0, rec.Name.find_last_not_of(' ') + 1) << " is of kind "
            << rec.SystemValue2 << ", which the survey has no text for";
        rec = SolarSystemRecord{};
    }
    SolarSystemFileList descriptors;
    descriptors.List(ShippedData() + "SSDescriptor/");
    for (int e = 1; e <= descriptors.Count(); ++e) {
        const std::string path = descriptors.Folder() + descriptors.Entry(e) + descriptors.Extension();
        EXPECT_NE(GetPrivateProfileString("Names", "S", "", path), "") << path << " names no star";
    }
}

TEST(ShippedDataTest, TheLanguageNamesItsPlanetMessageFile) {
    ConstantRandom rng(0.5f);
    test::TestGame tg(rng);
    const std::string fileName =
        GetPrivateProfileString("Language", "MessageFile", "", FindFile(ShippedData() + "LANGUAGE/", "English.lng"));
    ASSERT_FALSE(fileName.empty());
    tg.UseTexts({{"MessageFile", fileName}});
    tg.game.st.AppPath = ShippedData();
    tg.game.st.LanguagePath = ShippedData() + "LANGUAGE/";
    const std::string path = PlanetMessageFilePath(tg.game);
    ASSERT_FALSE(path.empty());
    // One section per planet state code: three two-digit binary fields.
    auto file = LoadProfileFile(path);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->Sections().size(), 64u);
    EXPECT_NE(GetPlanetMessageFileText(tg.game, "10 01 11", "Info"), "ERR");
}

}  // namespace
}  // namespace kv
