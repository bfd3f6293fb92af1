// A whole visit on the shipped data, headless: orbit Caeleth in the Kessaril system, hail,
// answer, sign the treaty, beam down, walk three rooms of the Hall of Glass, beam up, leave
// orbit and the system. And the shipped message data's own consistency.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <regex>
#include <set>

#include "datafiles/SolarSystemFiles.h"
#include "datafiles/Verify.h"
#include "explore/Console.h"
#include "platform/Files.h"
#include "platform/Profile.h"
#include "platform/Strings.h"
#include "state/Numeric.h"
#include "support/ConsoleTestSupport.h"
#include "support/ExploreTestSupport.h"

namespace kv::test {
namespace {

struct ShippedVisit : ConsoleGame {
    explicit ShippedVisit(Random& r) : ConsoleGame(r) {
        UseKeyTexts({{"MessageFile", "ENGLISH.MSG"}});
        st.AppPath = ShippedData();
        st.SSDescriptorPath = ShippedData() + "SSDescriptor/";
        st.LanguagePath = ShippedData() + "LANGUAGE/";
        SolarSystemRecord& rec = System();
        rec = SolarSystemRecord{};
        rec.DescriptorName = "5Kessaril";
        SolarSystemFileList files;
        files.List(st.SSDescriptorPath);
        EXPECT_TRUE(files.Load(rec));
        rec.SectorRow = rec.SectorCol = 4;
    }
};

TEST(ExploreVisitTest, AVisitToCaelethOnTheShippedData) {
    SeededRandom rng(7);
    ShippedVisit tg(rng);
    GameState& s = tg.st;
    ConsoleState& c = tg.Console();
    ClearVerifyCaches();

    tg.Enter();
    ASSERT_EQ(c.SSPlanetCount, 5);
    EXPECT_EQ(c.SSSystemName, "Kessaril");
    EXPECT_EQ(c.lblM1Text, "<SSCONTRL0060>5\r\n<SSCONTRL0061>Aruis");

    // Orbit the fifth planet: a first orbit of a notable world, and no greeting, so the hail is
    // free.
    tg.Orbit(5);
    ASSERT_EQ(c.OrbitPlanet, 5);
    EXPECT_EQ(c.pnlOrbitingCaption, "Caeleth<SSCONTRL0013>");
    EXPECT_EQ(s.ScoreCounterC, 1);
    EXPECT_TRUE(c.Enabled.cmdHail);
    tg.Tick();
    EXPECT_EQ(c.Message, "");

    // Hail: two of the three hail responses are offered (the Morv are not coming yet).
    std::vector<RespondOption> offered;
    tg.host.modal[Form::frmRespond] = [&] {
        offered = c.RespondOptions;
        c.RespondTag = "1";
        return kOK;
    };
    cmdHail_Click(tg.game);
    ASSERT_EQ(offered.size(), 2u);
    EXPECT_EQ(offered[0].Caption, "Greetings from the Fleet. We come in peace.");
    // The council debates for two ticks before it answers.
    tg.Tick(2);
    EXPECT_EQ(c.Message, "");
    tg.Tick();
    const std::string alien = s.AlienNames[AlienNameIndex(c.CurrentSystem.Planets[4].PlanetValue4)];
    EXPECT_EQ(c.lblMessage, "Council");
    EXPECT_EQ(c.Message, "After a long debate: welcome, Captain Kim. Will you sign a treaty of friendship with the " +
                             alien + "?");

    // Answer: sign. The treaty gives time back, the council's engineers mend the ship and allow
    // energy to be drawn.
    s.SystemDamage[kPhasers] = 2.0f;
    const Single offset = s.TimeOffset;
    tg.AnswerWith(1);
    cmdRespond_Click(tg.game);
    EXPECT_EQ(tg.host.notices.back().rfind("<SSCONTRL0034>" + alien + ".", 0), 0u);
    EXPECT_GT(s.TimeOffset, offset);
    tg.Tick();
    EXPECT_EQ(TestPlanetBit(c.CurrentSystem.Planets[4], 7), 1);
    EXPECT_EQ(s.SystemDamage[kPhasers], 0.0f);
    EXPECT_EQ(c.EnergyTaken, 4);
    EXPECT_TRUE(c.Enabled.cmdEnergy);

    // Beam down: the treaty opens the Hall of Glass, and the room map.
    cmdBeam_Click(tg.game);
    ASSERT_EQ(c.MapMode, kTrue);
    EXPECT_EQ(c.Rooms[0].Tag, "Hall0202");
    EXPECT_EQ(c.Actions[0].Caption, "Climb the stair to the gallery.");
    EXPECT_EQ(c.Actions[1].Caption, "Follow the sound of hammers.");
    EXPECT_EQ(c.Actions[4].Caption, "Beam back to the ship.");
    const Placement hall = c.Rooms[0].Place;

    // Walk: north to the gallery, east to the archive, south down the ramp to the workshop.
    rcmdAction_Click(tg.game, 0);
    tg.Tick();
    EXPECT_EQ(c.lblMessage, "Gallery");
    EXPECT_EQ(TestPlanetBit(c.CurrentSystem.Planets[4], 1), 1);
    rcmdAction_Click(tg.game, 1);
    tg.Tick();
    EXPECT_EQ(c.lblMessage, "Archive");
    EXPECT_EQ(c.Actions[6].Caption, "Scan the crystal records.");
    const Long energy = s.ShipEnergy;
    rcmdAction_Click(tg.game, 2);
    tg.Tick();
    EXPECT_EQ(c.lblMessage, "Workshop");
    EXPECT_EQ(s.ShipEnergy, energy + 300);
    EXPECT_EQ(s.RetrofitSlots[1], 1);
    ASSERT_EQ(c.Rooms.size(), 4u);
    EXPECT_EQ(c.CurrentRoom, 3);
    EXPECT_EQ(c.Rooms[1].Place.Top, hall.Top - kRoomCellSize);
    EXPECT_EQ(c.Rooms[2].Place.Left, hall.Left + kRoomCellSize);
    EXPECT_EQ(c.Rooms[3].Place.Top, hall.Top);
    EXPECT_EQ(c.Rooms[3].Place.Left, hall.Left + kRoomCellSize);
    EXPECT_EQ(c.Rooms[0].Door[0], kDoorOpen);
    EXPECT_EQ(c.Rooms[1].Door[1], kDoorOpen);
    EXPECT_EQ(c.Rooms[2].Door[2], kDoorOpen);
    EXPECT_EQ(c.Rooms[3].Door[1], kDoorClosed);  // the sealed door
    EXPECT_EQ(c.Rooms[3].Door[3], kDoorClosed);  // the way back to the hall

    // Beam up.
    rcmdAction_Click(tg.game, 4);
    tg.Tick();
    EXPECT_EQ(tg.host.notices.back(), "The landing party is back aboard.");
    EXPECT_FALSE(c.picYouAreHere.Visible);

    // Leave orbit and the system: the planet keeps its flags, the system its visit time.
    cmdLeaveOrbit_Click(tg.game);
    const PlanetEntry& caeleth = tg.System().Planets[4];
    EXPECT_EQ(TestPlanetBit(caeleth, 7), 1);
    EXPECT_EQ(TestPlanetBit(caeleth, 3), 1);
    EXPECT_GT(caeleth.PlanetFlag, 0);
    EXPECT_EQ(c.MapMode, kFalse);
    cmdExit_Click(tg.game);
    EXPECT_TRUE(tg.host.Saw("hide:frmSSControl"));
    EXPECT_NE(tg.System().SystemValue3, 0);
    EXPECT_FALSE(s.ShipSectorRow == 4 && s.ShipSectorCol == 4);

    // The shipped files carry valid marks: the visit kept the game eligible for high scores.
    EXPECT_TRUE(s.ScoreEligible);
}

// A landing on a lifeless and on a living world of each climate, through the console with the
// shipped message file: the information panel shows the Info line of the planet's state, and the
// landing party's report is one of the landing texts of that state's own section; on a lifeless
// world none of them stands under another climate.
TEST(ExploreVisitTest, ALandingOnEachClimateTellsOfThatClimate) {
    const std::string messageFile = ShippedData() + "LANGUAGE/ENGLISH.MSG";
    // The shown form of a message: without its condition codes, title and trailing codes, the
    // names filled in.
    auto shown = [](std::string m) {
        while (m.size() >= 3 && m[0] == '%') m.erase(0, 3);
        if (!m.empty() && m[0] == '$') m.erase(0, m.find('$', 1) + 1);
        m = m.substr(0, std::min(m.find('*'), m.find('^')));
        for (const auto& [code, name] : {std::pair{"%AN", "Alien0"}, {"%NM", "Kim"}, {"%RK", "Captain"}}) {
            const size_t at = m.find(code);
            if (at != std::string::npos) m.replace(at, 3, name);
        }
        return Trim(m);
    };
    auto landings = [&](Long state) {
        const std::string section = PlanetStateCode(state);
        std::set<std::string> texts;
        const int count = static_cast<int>(Val(GetPrivateProfileString(section, "MessagesBeam", "0", messageFile)));
        for (int i = 1; i <= count; ++i)
            texts.insert(shown(GetPrivateProfileString(section, "MessageBeam" + std::to_string(i), "", messageFile)));
        return texts;
    };
    struct Case {
        int life, climate, planetClass;
    };
    const Case cases[] = {{0, 0, 6},  {0, 1, 2},  {0, 2, 12}, {0, 3, 10},
                          {1, 0, 11}, {1, 1, 13}, {1, 2, 9},  {1, 3, 10}};
    for (const Case& k : cases) {
        const Long state = k.life * 16384L + k.climate * 1024L;
        const std::string section = PlanetStateCode(state);
        SCOPED_TRACE(section);
        SeededRandom rng(static_cast<uint32_t>(3 + k.climate));
        ShippedVisit tg(rng);
        SolarSystemRecord& rec = tg.System();
        rec = SolarSystemRecord{};
        rec.SetName("Testar");
        rec.DescriptorName = "Testar";  // no descriptor: the messages come from the message file
        rec.SectorRow = rec.SectorCol = 4;
        rec.PlanetCount = 1;
        rec.Planets[0] = ConsoleGame::Planet(900, 4, 0, state, static_cast<Integer>(k.planetClass));
        ClearVerifyCaches();
        tg.Enter();
        tg.Orbit(1);
        ConsoleState& c = tg.Console();
        ASSERT_EQ(c.OrbitPlanet, 1);
        EXPECT_EQ(c.lblM1Text, GetPrivateProfileString(section, "Info", "", messageFile));

        cmdBeam_Click(tg.game);
        tg.Tick();
        EXPECT_EQ(c.lblMessage, "Landing");
        EXPECT_TRUE(landings(state).count(c.Message)) << c.Message;
        for (int other = 0; other < 4 && k.life == 0; ++other) {
            if (other == k.climate) continue;
            EXPECT_FALSE(landings(k.life * 16384L + other * 1024L).count(c.Message))
                << c.Message << " stands under climate " << other << " too";
        }
    }
}

// Every shipped message family and response list has the entries its count promises, and a
// response that speaks of a direction leads somewhere (a room code or a direction mark), so
// the map never shows a move that goes nowhere by accident.
TEST(ExploreVisitTest, ShippedMessagesAreConsistent) {
    std::vector<std::string> files;
    for (const std::string& f : ListFiles(ShippedData() + "SSDescriptor/", "*.ssd"))
        files.push_back(ShippedData() + "SSDescriptor/" + f);
    for (const std::string& f : ListFiles(ShippedData() + "LANGUAGE/", "*.msg"))
        files.push_back(ShippedData() + "LANGUAGE/" + f);
    ASSERT_GE(files.size(), 9u);
    const std::regex count("^(Messages|Responses)(.*)$", std::regex::icase);
    const std::regex direction("north|east|south|west", std::regex::icase);
    for (const std::string& path : files) {
        auto file = LoadProfileFile(path);
        ASSERT_TRUE(file) << path;
        for (const std::string& section : file->Sections()) {
            if (section == "General") continue;  // its "Messages" is the planets' flag string
            for (const auto& [key, text] : file->Entries(section)) {
                std::smatch m;
                if (std::regex_match(key, m, count)) {
                    const std::string entry = m[1].str() == "Messages" ? "Message" : "Response";
                    const int n = static_cast<int>(Val(text));
                    for (int i = 1; i <= n; ++i)
                        EXPECT_TRUE(file->Get(section, entry + m[2].str() + std::to_string(i)))
                            << path << " [" << section << "] " << key << " entry " << i;
                }
                if (key.rfind("Response", 0) == 0 && key.rfind("Responses", 0) != 0) {
                    const std::string shown = text.substr(0, text.find('*'));
                    if (std::regex_search(shown, direction)) {
                        EXPECT_TRUE(text.find("*R") != std::string::npos || text.rfind("%G", 0) == 0)
                            << path << " [" << section << "] " << key;
                    }
                }
            }
        }
    }
}

// What a message asks or offers, and whether a response answers it. The asking part is the
// sentence that ends in a question mark, or what follows a word of asking or offering up to the
// end of its sentence; a response answers it when it shares one of its words (a blank-separated
// word of four letters or more that is not a word every sentence has, a final "s" aside).
struct Asking {
    bool asks = false;
    std::vector<std::string> words;
};

std::string Folded(std::string w) {
    w = LowerCase(w);
    if (w.size() > 4 && w.back() == 's') w.pop_back();
    return w;
}

std::vector<std::string> ContentWords(const std::string& text) {
    static const std::set<std::string> common{
        "will",  "with",  "what",  "your",   "have",    "that", "this",    "from",  "they", "them", "their",
        "there", "would", "could", "should", "some",    "were", "been",    "here",  "into", "then", "than",
        "when",  "where", "which", "party",  "landing", "ship", "captain", "offer", "ask"};
    std::vector<std::string> words;
    const std::regex word("[A-Za-z']+");
    for (std::sregex_iterator it(text.begin(), text.end(), word), end; it != end; ++it) {
        const std::string w = Folded(it->str());
        if (w.size() >= 4 && common.count(w) == 0) words.push_back(w);
    }
    return words;
}

Asking WhatItAsks(const std::string& message) {
    Asking a;
    const std::regex question("[^.!?]*\\?");
    const std::regex asking("\\b(ask|asks|asked|asking|offer|offers|offered|offering|invites?|requests?)\\b([^.!?]*)",
                            std::regex::icase);
    for (std::sregex_iterator it(message.begin(), message.end(), question), end; it != end; ++it) {
        a.asks = true;
        for (auto& w : ContentWords(it->str())) a.words.push_back(w);
    }
    for (std::sregex_iterator it(message.begin(), message.end(), asking), end; it != end; ++it) {
        a.asks = true;
        for (auto& w : ContentWords((*it)[2].str())) a.words.push_back(w);
    }
    return a;
}

// Sets the planet's flag bits that the message's leading condition codes test so that each
// holds: the message is run as it is shown, with the responses that then stand on offer.
void MeetFlagConditions(std::string text, PlanetEntry& p) {
    auto bitOf = [](char ch) {
        int i = ch - 'A';
        if (i < 0) i = ch - '0' + 26;
        return i >= 8 ? i + 1 : i;
    };
    while (text.size() >= 3 && text[0] == '%') {
        const std::string code = text.substr(1, 2);
        text.erase(0, 3);
        const int n = std::isdigit(static_cast<unsigned char>(code[0])) ? static_cast<int>(Val(code)) : -1;
        if (n >= 31 && n <= 37) SetPlanetBit(p, n - 31, 1);
        if (n >= 38 && n <= 44) SetPlanetBit(p, n - 38, 0);
        if (n == 45) SetPlanetBit(p, 7, 1);
        if (n == 46) SetPlanetBit(p, 7, 0);
        if (code[0] == 'F') SetPlanetBit(p, bitOf(code[1]), 1);
        if (code[0] == 'f') SetPlanetBit(p, bitOf(code[1]), 0);
    }
}

TEST(ExploreVisitTest, TheAskingPartOfAMessageAndTheResponseThatAnswersIt) {
    struct Case {
        const char* message;
        bool asks;
        const char* answer;  // a response that answers it ("" where none is looked for)
        bool answers;
    };
    const Case cases[] = {
        {"Crystal records hum. An archivist offers to copy our weapon logs.", true, "Scan the crystal records.", false},
        {"Crystal records hum. An archivist offers to let the party scan them.", true, "Scan the crystal records.",
         true},
        {"The elders ask Captain Kim for news of the war.", true, "", false},
        {"After a long debate: welcome. Will you sign a treaty of friendship?", true, "We will sign.", true},
        {"Our friends have come back. What do you need?", true, "We need energy.", true},
        {"What do you need?", true, "Beam back to the ship.", false},
        {"The elders listen to the news of the war and send fresh supplies.", false, "", false},
    };
    for (const Case& c : cases) {
        const Asking a = WhatItAsks(c.message);
        EXPECT_EQ(a.asks, c.asks) << c.message;
        if (*c.answer == 0) continue;
        const auto answer = ContentWords(c.answer);
        const bool shared = std::any_of(a.words.begin(), a.words.end(), [&](const std::string& w) {
            return std::find(answer.begin(), answer.end(), w) != answer.end();
        });
        EXPECT_EQ(shared, c.answers) << c.message;
    }
}

// Respond offers what the running message's responses offer, and with none it only says there
// is nothing to answer. So a message the player cannot answer offers the player nothing and asks
// nothing, and a message that asks or offers has a response on offer that answers it. Every
// message of the shipped descriptors and of the English message file is run on the console as
// its event runs it once the orbit is entered, and is checked against the responses it leaves
// on offer.
TEST(ExploreVisitTest, AMessageThatAsksOrOffersHasAResponseThatAnswersIt) {
    struct Source {
        std::string file, section;
        std::string descriptor;  // "" for the message file
        int planet;
        Long state;  // the planet's state word, which names the message file's section
    };
    std::vector<Source> sources;
    for (const std::string& f : ListFiles(ShippedData() + "SSDescriptor/", "*.ssd")) {
        const std::string path = ShippedData() + "SSDescriptor/" + f;
        auto file = LoadProfileFile(path);
        ASSERT_TRUE(file) << path;
        for (const std::string& section : file->Sections())
            if (section.find_first_not_of("0123456789") == std::string::npos)
                sources.push_back({path, section, f.substr(0, f.size() - 4), std::stoi(section), 0});
    }
    const std::string messages = FindFile(ShippedData() + "LANGUAGE/", "ENGLISH.MSG");
    ASSERT_FALSE(messages.empty());
    auto messageFile = LoadProfileFile(messages);
    ASSERT_TRUE(messageFile);
    for (const std::string& section : messageFile->Sections()) {
        Long state = 0;
        for (int field = 0; field < 3; ++field)
            state += static_cast<Long>(std::stoi(section.substr(static_cast<size_t>(field) * 3, 2), nullptr, 2))
                     << (14 - 2 * field);
        ASSERT_EQ(PlanetStateCode(state), section);
        sources.push_back({messages, section, "", 1, state});
    }

    const std::regex family("^Messages(.*)$", std::regex::icase);
    int checked = 0, asking = 0;
    for (const Source& src : sources) {
        auto file = LoadProfileFile(src.file);
        ASSERT_TRUE(file);
        for (const auto& [key, count] : file->Entries(src.section)) {
            std::smatch m;
            if (!std::regex_match(key, m, family)) continue;
            for (int i = 1; i <= static_cast<int>(Val(count)); ++i) {
                const std::string name = "Message" + m[1].str() + std::to_string(i);
                const std::string text = file->Get(src.section, name).value_or("");
                SCOPED_TRACE(src.file + " [" + src.section + "] " + name + "=" + text);
                SeededRandom rng(3);
                ShippedVisit tg(rng);
                SolarSystemRecord& rec = tg.System();
                if (src.descriptor.empty()) {
                    rec.DescriptorName = "None";
                    rec.Planets[0].PlanetValue4 = src.state;
                    rec.Planets[0].PlanetValue5 = 5;
                } else {
                    rec = SolarSystemRecord{};
                    rec.DescriptorName = src.descriptor;
                    SolarSystemFileList files;
                    files.List(tg.st.SSDescriptorPath);
                    ASSERT_TRUE(files.Load(rec));
                }
                tg.InOrbit(src.planet);
                ConsoleState& c = tg.Console();
                MeetFlagConditions(text, c.CurrentSystem.Planets[static_cast<size_t>(src.planet - 1)]);
                c.MessageSection = m[1].str();
                c.PendingAction.clear();
                c.cmdRespondCaption.clear();
                RunMessage(tg.game, text);
                if (!tg.st.GameRunning || !c.pnlMessageVisible || c.cmdRespondCaption.empty()) continue;
                ++checked;
                const Asking a = WhatItAsks(c.Message);
                if (Val(c.cmdRespondCaption) == 0) {
                    EXPECT_FALSE(a.asks) << c.Message << ": asks or offers, and there is nothing to answer";
                    continue;
                }
                if (!a.asks) continue;
                ++asking;
                bool answered = false;
                for (const RespondOption& o : c.RespondOptions) {
                    const auto words = ContentWords(o.Caption);
                    for (const std::string& w : a.words)
                        answered = answered || std::find(words.begin(), words.end(), w) != words.end();
                }
                EXPECT_TRUE(answered) << c.Message << ": no response on offer answers it";
            }
        }
    }
    EXPECT_GT(checked, 100);
    EXPECT_GT(asking, 0);
}

}  // namespace
}  // namespace kv::test
