// The shipped planets and their texts agree. A planet's state word gives it a life (none, a calm
// people in small towns, the cities of a mission world, a guarded outpost) and a climate (clear
// skies, heavy cloud, wide seas, polar ice); the planet message file's section for the state
// opens with an Info line that says both, and its landing and phaser texts stand beside that
// line in the console. The class (gas giant, desert world, ...) has its own description there.
// So: each class holds only the states that fit it, no text of a section names what its Info
// line's life or climate contradicts, and no text a shipped planet can show names what its class
// contradicts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "datafiles/SolarSystemFiles.h"
#include "explore/Console.h"
#include "platform/Files.h"
#include "platform/Profile.h"
#include "platform/Strings.h"
#include "state/Random.h"
#include "support/ExploreTestSupport.h"
#include "support/TestGame.h"

namespace kv {
namespace {

using test::ShippedData;

// What the Info line says of a climate, and the words a text beside it must not use.
struct Climate {
    const char* info;
    const char* what;
    std::vector<const char*> forbids;
};
const Climate kClimates[4] = {
    {"Its skies are clear.", "clear skies", {"cloud", "clouds", "cloudy", "overcast", "fog", "mist", "misty", "rain", "drizzle", "haze"}},
    {"Its skies are heavy with cloud.",
     "skies heavy with cloud",
     {"clear sky", "clear skies", "cloudless", "sunlit", "sunlight", "sunshine", "starlit", "thin air", "airless"}},
    {"Its seas are wide.", "wide seas", {"dry", "dust", "dusty", "arid", "desert", "parched", "waterless", "dune", "dunes", "bare rock"}},
    {"Its poles are locked in ice.", "poles locked in ice", {"lava", "molten", "scorching", "sweltering", "tropical", "jungle"}},
};

// How the Info line begins for a life, and the words a text of that life must not use.
struct Life {
    const char* info;
    const char* what;
    std::vector<const char*> forbids;
};
const Life kLives[4] = {
    {"No life signs.",
     "a lifeless world",
     {"people", "town", "towns", "city", "cities", "settler", "settlers", "market", "elders", "greet", "villagers", "herds",
      "birds", "animals"}},
    {"Life signs of a ", "a people of small towns", {"cities", "outpost", "emplacements"}},  // a calm, curious, wary or proud people
    {"Cities, orbital docks and radio traffic: a world marked in the mission orders.",
     "a world of cities",
     {"empty world", "small town", "small towns", "no one"}},
    {"Weapon emplacements and shield generators: a guarded outpost.", "a guarded outpost", {"calm", "market", "quiet courtesy"}},
};

// (life, climate) pairs.
using States = std::set<std::pair<int, int>>;
States Pairs(std::initializer_list<int> lives, std::initializer_list<int> climates) {
    States s;
    for (int l : lives)
        for (int c : climates) s.insert({l, c});
    return s;
}
States Both(States a, const States& b) {
    a.insert(b.begin(), b.end());
    return a;
}

// A planet class: its name as the console shows it, the states it can hold and the words no text
// of its planets may use. A lifeless world is no jungle, savanna or cloud forest (their
// descriptions are of plants); a people lives only under air it can live in; cities and
// outposts stand on solid ground; each climate goes with the classes whose descriptions allow it.
struct PlanetClass {
    const char* name;
    States states;
    std::vector<const char*> forbids;
};
const std::vector<PlanetClass>& Classes() {
    static const std::vector<PlanetClass> classes = {
        {"Asteroid belt.", Pairs({0}, {0}), {}},
        {"Molten world.",
         Pairs({0, 3}, {0}),
         {"ice", "frost", "frozen", "snow", "sea", "seas", "ocean", "waves", "rain", "cold", "glacier", "glaciers"}},
        {"Gas giant.",
         Pairs({0}, {1}),
         {"rock", "rocks", "stone", "sand", "ground", "soil", "canyon", "crater", "plain", "shore", "pad", "boots",
          "sets down", "ice"}},
        {"Swamp world.",
         Pairs({0, 1, 2, 3}, {1}),
         {"dry", "dust", "desert", "ice", "frost", "frozen", "snow", "airless", "thin air", "clear sky"}},
        {"Barren rock.",
         Pairs({0, 3}, {0, 3}),
         {"wind", "winds", "breeze", "storm", "storms", "rain", "cloud", "thin air", "breathe", "sea", "seas", "water",
          "waves"}},
        {"Desert world.",
         Pairs({0, 1, 2, 3}, {0}),
         {"ice", "frost", "frozen", "snow", "sea", "seas", "ocean", "waves", "rain", "cold", "glacier", "glaciers"}},
        {"Rocky world.",
         Pairs({0, 1, 2, 3}, {0, 3}),
         {"lava", "tropical", "sweltering", "sea", "seas", "ocean", "waves", "jungle"}},
        {"Highland world.",
         Pairs({0, 1, 2, 3}, {0, 3}),
         {"lava", "tropical", "sweltering", "sea", "seas", "ocean", "waves", "jungle", "breathable"}},
        {"Crystal world.",
         Pairs({0, 1, 2, 3}, {0, 1}),
         {"sea", "seas", "ocean", "waves", "ice", "frozen", "snow", "grass", "jungle"}},
        {"Jungle world.",
         Pairs({1, 2, 3}, {1, 2}),
         {"desert", "dry", "dust", "ice", "frost", "frozen", "snow", "bare rock", "airless", "cold"}},
        {"Ice world.",
         Both(Pairs({0}, {3}), Pairs({1, 2, 3}, {0, 1, 3})),
         {"lava", "tropical", "sweltering", "jungle", "desert", "dust", "scorching"}},
        {"Savanna world.",
         Pairs({1, 2, 3}, {0}),
         {"ice", "frost", "frozen", "snow", "sea", "seas", "ocean", "waves", "jungle", "bare rock", "lava"}},
        {"Ocean world.",
         Both(Pairs({0}, {2}), Pairs({1, 2, 3}, {1, 2})),
         {"desert", "dry", "dust", "dune", "dunes", "canyon", "bare rock", "lava", "crater"}},
        {"Cloud forest world.",
         Pairs({1, 2, 3}, {1}),
         {"desert", "dry", "dust", "lava", "bare rock", "airless", "clear sky", "ice", "frozen"}},
        {"Continental world.", Both(Pairs({0}, {2, 3}), Pairs({1, 2, 3}, {0, 1, 2, 3})), {"lava", "airless", "molten"}},
    };
    return classes;
}

int LifeOf(Long word) { return static_cast<int>((word / 16384) % 4); }
int ClimateOf(Long word) { return static_cast<int>((word / 1024) % 4); }

// The text in lower case with every character but a letter, a digit or "%" made a blank, between
// blanks, so that a word or a phrase is found whole.
std::string Words(const std::string& text) {
    std::string w = " ";
    for (unsigned char c : text) w += std::isalnum(c) || c == '%' ? static_cast<char>(std::tolower(c)) : ' ';
    std::string single;
    for (char c : w + " ")
        if (c != ' ' || single.empty() || single.back() != ' ') single += c;
    return single;
}

// The words of `forbids` that `text` uses.
std::vector<std::string> Named(const std::string& text, const std::vector<const char*>& forbids) {
    const std::string words = Words(text);
    std::vector<std::string> found;
    for (const char* f : forbids)
        if (words.find(Words(f)) != std::string::npos) found.push_back(f);
    return found;
}

void ExpectNone(const std::string& where, const std::string& text, const std::vector<const char*>& forbids,
                const std::string& against) {
    for (const std::string& word : Named(text, forbids))
        ADD_FAILURE() << where << ": \"" << text << "\" says \"" << word << "\", which " << against << " contradicts";
}

// The texts of a section that the console shows: the Info line and every message (the counts
// under "Messages..." and the player's own responses left out).
std::vector<std::pair<std::string, std::string>> ShownTexts(const ProfileFile& file, const std::string& section) {
    std::vector<std::pair<std::string, std::string>> shown;
    for (const auto& [key, text] : file.Entries(section)) {
        const bool message = key.rfind("Message", 0) == 0 && key.rfind("Messages", 0) != 0;
        if (key == "Info" || message) shown.push_back({key, text});
    }
    return shown;
}

std::string SectionOf(int life, int climate) {
    return PlanetStateCode(static_cast<Long>(life) * 16384 + static_cast<Long>(climate) * 1024);
}

struct Shipped {
    std::string messageFile = ShippedData() + "LANGUAGE/ENGLISH.MSG";
    std::string english = ShippedData() + "LANGUAGE/English.lng";
};

TEST(PlanetTexts, TheClassTableNamesTheClassesTheConsoleShows) {
    Shipped shipped;
    ASSERT_EQ(GetPrivateProfileString("Language", "MessageFile", "", shipped.english), "ENGLISH.MSG");
    const auto& classes = Classes();
    ASSERT_EQ(classes.size(), static_cast<size_t>(kMaxPlanetClass) + 1);
    for (size_t i = 0; i < classes.size(); ++i) {
        const std::string key = "KVMAIN00" + std::to_string(2 * i + 37);
        EXPECT_EQ(GetPrivateProfileString("Language", key, "", shipped.english), classes[i].name) << key;
    }
}

// Every section of the message file: its Info line says its life and its climate, none of its
// texts names what they contradict, and each climate has landing texts of its own (a landing
// text shared by every climate could not agree with all of them).
TEST(PlanetTexts, EverySectionsTextsAgreeWithItsInfoLine) {
    Shipped shipped;
    auto file = LoadProfileFile(shipped.messageFile);
    ASSERT_TRUE(file);
    for (int life = 0; life < 4; ++life) {
        std::map<std::string, std::set<int>> landingClimates;  // landing text -> climates it stands under
        for (int climate = 0; climate < 4; ++climate) {
            for (int people = 0; people < 4; ++people) {
                const std::string section = PlanetStateCode(static_cast<Long>(life) * 16384 + people * 4096 +
                                                            static_cast<Long>(climate) * 1024);
                const auto shown = ShownTexts(*file, section);
                ASSERT_FALSE(shown.empty()) << section;
                const std::string info = file->Get(section, "Info").value_or("");
                const std::string climateSaid = std::string(" ") + kClimates[climate].info;
                EXPECT_EQ(info.rfind(kLives[life].info, 0), 0u) << section << ": " << info;
                EXPECT_TRUE(info.size() > climateSaid.size() &&
                            info.compare(info.size() - climateSaid.size(), climateSaid.size(), climateSaid) == 0)
                    << section << ": " << info;
                int landings = 0;
                for (const auto& [key, text] : shown) {
                    const std::string where = "[" + section + "] " + key;
                    ExpectNone(where, text, kClimates[climate].forbids, kClimates[climate].what);
                    ExpectNone(where, text, kLives[life].forbids, kLives[life].what);
                    if (key.rfind("MessageBeam", 0) == 0) {
                        landingClimates[text].insert(climate);
                        ++landings;
                    }
                }
                EXPECT_GE(landings, 1) << section << " has no landing text";
            }
        }
        for (int climate = 0; climate < 4; ++climate) {
            const bool own = std::any_of(landingClimates.begin(), landingClimates.end(), [&](const auto& entry) {
                return entry.second == std::set<int>{climate};
            });
            EXPECT_TRUE(own) << "the landing texts of [" << SectionOf(life, climate) << "] all stand under another climate";
        }
    }
}

// Every planet of the shipped star-system list and descriptors: its class holds its state, and
// every text it can show (its descriptor's own, or its section's of the message file) names
// nothing its class contradicts, nor, for a descriptor's own texts, its life.
TEST(PlanetTexts, EveryShippedPlanetsStateAndTextsFitItsClass) {
    Shipped shipped;
    auto messages = LoadProfileFile(shipped.messageFile);
    ASSERT_TRUE(messages);
    ConstantRandom rng(0.5f);
    test::TestGame tg(rng);
    tg.game.st.SSDescriptorPath = ShippedData() + "SSDescriptor/";
    const auto& classes = Classes();
    int planets = 0;
    std::set<int> classesSeen;

    auto check = [&](const std::string& where, const SolarSystemRecord& sys, const std::string& descriptor) {
        for (int n = 1; n <= sys.PlanetCount; ++n) {
            const PlanetEntry& p = sys.Planets[n - 1];
            const std::string planet = where + " planet " + std::to_string(n);
            ASSERT_GE(p.PlanetValue5, 0) << planet;
            ASSERT_LE(p.PlanetValue5, kMaxPlanetClass) << planet;
            const PlanetClass& cls = classes[static_cast<size_t>(p.PlanetValue5)];
            const int life = LifeOf(p.PlanetValue4), climate = ClimateOf(p.PlanetValue4);
            ++planets;
            classesSeen.insert(p.PlanetValue5);
            EXPECT_TRUE(cls.states.count({life, climate}))
                << planet << ", of the class " << cls.name << ", holds the state of " << kLives[life].what << " with "
                << kClimates[climate].what;
            const bool own = !descriptor.empty() && GetPlanetFlag(tg.game, descriptor, "Messages", n) == 1;
            if (own) {
                const std::string path = tg.game.st.SSDescriptorPath + descriptor + ".ssd";
                auto file = LoadProfileFile(path);
                ASSERT_TRUE(file) << path;
                const auto shown = ShownTexts(*file, std::to_string(n));
                EXPECT_FALSE(shown.empty()) << planet << " has messages of its own, but none in its descriptor";
                for (const auto& [key, text] : shown) {
                    ExpectNone(planet + " " + key, text, cls.forbids, std::string("the class ") + cls.name);
                    ExpectNone(planet + " " + key, text, kLives[life].forbids, kLives[life].what);
                }
            } else {
                const std::string section = PlanetStateCode(p.PlanetValue4);
                for (const auto& [key, text] : ShownTexts(*messages, section))
                    ExpectNone(planet + " [" + section + "] " + key, text, cls.forbids, std::string("the class ") + cls.name);
            }
        }
    };

    StarSystemListReader list;
    ASSERT_TRUE(list.Open(FindFile(ShippedData(), "SOLARSYS.TXT")));
    SolarSystemRecord rec;
    while (list.ReadSystem(rec)) {
        check("SOLARSYS.TXT: " + Trim(rec.Name), rec, "");
        rec = SolarSystemRecord{};
    }
    SolarSystemFileList descriptors;
    descriptors.List(tg.game.st.SSDescriptorPath);
    ASSERT_GE(descriptors.Count(), 8);
    for (int e = 1; e <= descriptors.Count(); ++e) {
        rec = SolarSystemRecord{};
        rec.DescriptorName = descriptors.Entry(e);
        ASSERT_TRUE(descriptors.Load(rec)) << rec.DescriptorName;
        check(rec.DescriptorName + ".ssd", rec, rec.DescriptorName);
    }
    EXPECT_GT(planets, 900);
    EXPECT_EQ(classesSeen.size(), classes.size()) << "every class has planets";

    // A world the torpedoes break up becomes rubble of one of these two states.
    EXPECT_TRUE(classes[4].states.count({0, 0}));
    EXPECT_TRUE(classes[0].states.count({0, 0}));
}

}  // namespace
}  // namespace kv
