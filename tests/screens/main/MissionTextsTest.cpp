// What the shipped English says of each mission, from its briefing to its end, against what the
// game did: a game of each mission type is started from the menu with the English texts, then
// won, then run out of time, and its final report is made.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/turn/EndGame.h"
#include "engine/turn/FinalReport.h"
#include "engine/turn/Refresh.h"
#include "screens/main/MenuTestSupport.h"
#include "screens/main/NewGame.h"
#include "state/Numeric.h"
#include "support/GalaxyTestSupport.h"
#include "support/captain/HeadlessGame.h"

namespace kv::test {
namespace {

// A text that opens a quotation mark closes it.
bool QuotesPaired(const std::string& text) { return std::count(text.begin(), text.end(), '"') % 2 == 0; }

// The log's lines from `from` on.
std::vector<std::string> LinesFrom(const RecordingHost& h, size_t from) {
    return {h.output.begin() + static_cast<long>(std::min(from, h.output.size())), h.output.end()};
}

// The text between `before` and `after` in the first line holding `before`; "" when none does.
std::string Between(const std::vector<std::string>& lines, const std::string& before, const std::string& after) {
    for (const auto& line : lines) {
        const size_t b = line.find(before);
        if (b == std::string::npos) continue;
        const size_t e = line.find(after, b + before.size());
        return line.substr(b + before.size(), e == std::string::npos ? std::string::npos : e - b - before.size());
    }
    return "";
}

bool Holds(const std::vector<std::string>& lines, const std::string& text) {
    return std::any_of(lines.begin(), lines.end(), [&](const auto& l) { return l.find(text) != std::string::npos; });
}

// The galaxy's own counts: the Zarvoni ships its quadrants hold and its star systems.
long GalaxyShips(const GameState& s) {
    long n = 0;
    for (int r = 1; r <= 8; ++r)
        for (int c = 1; c <= 8; ++c)
            if (s.Galaxy[r][c] > 0) n += s.Galaxy[r][c] / 100;
    return n;
}
long GalaxySystems(const GameState& s) {
    long n = 0;
    for (int r = 1; r <= 8; ++r)
        for (int c = 1; c <= 8; ++c)
            if (s.Galaxy[r][c] > 0) n += s.Galaxy[r][c] % 10;
    return n;
}

// The final report's rows, against the totals the player was given: a caption that reads
// "a / b" stands beside a figure that does, and its b is the total `totals` holds for that row
// (the briefing's count or time, the galaxy's count, the ship's capacity); a figure with a
// count in brackets has a caption that says what the brackets count.
void CheckFinalReport(const GameState& s, const std::map<int, std::string>& totals) {
    for (int i = 0; i <= 18; ++i) {
        const std::string& caption = s.FinalLine[static_cast<size_t>(i)];
        const std::string& figure = s.FinalNum[static_cast<size_t>(i)];
        SCOPED_TRACE("row " + std::to_string(i) + ": " + caption + "  " + figure);
        const size_t slash = figure.find(" / ");
        EXPECT_EQ(caption.find(" / ") != std::string::npos, slash != std::string::npos);
        EXPECT_EQ(caption.find('(') != std::string::npos, figure.find('(') != std::string::npos);
        if (slash == std::string::npos) continue;
        const std::string total = figure.substr(slash + 3, figure.find(' ', slash + 3) - slash - 3);
        const auto known = totals.find(i);
        if (known == totals.end())
            ADD_FAILURE() << "a figure of the form a / b whose b the player was never given";
        else
            EXPECT_EQ(total, known->second);
    }
}

// The totals of what is left on board: the ship's energy and torpedo capacity.
std::map<int, std::string> ShipTotals(const GameState& s) {
    return {{12, std::to_string(s.MaxEnergy)},
            {13, std::to_string(static_cast<long>(s.MaxTorpedoesClass1) + s.MaxTorpedoesClass2)}};
}

struct Mission {
    int type;
    const char* briefing;  // a line of the briefing, as the player reads it
    const char* victory;   // the first line of the victory notice ("" where the mission has none)
    const char* ordered;   // the orders as the time-out notice repeats them, up to the count
    const char* goal;      // what follows the count there
};

TEST(MissionTexts, EachMissionsBriefingAndEndingsSayWhatTheGameDid) {
    const Mission missions[] = {
        {0, "Your orders: destroy ",
         "Congratulations! You have destroyed as many ships as your orders called for: a heavy blow to the Zarvonis!",
         "you were sent to destroy ", " Zarvonis within "},
        {1, "Destroy every one of them: sensors count ",
         "Congratulations! You have destroyed every one of the Zarvonis!",
         "you were sent to destroy every one of the Zarvonis within", ""},
        {2, "Your orders: make contact with ",
         "Congratulations! You have made contact with as many inhabited star systems as your orders called for!",
         "you were sent to make contact with ", " inhabited star systems within "},
        {3, "Captain Ann: there are no orders this time and no time limit.", "", "", ""},
    };
    for (const Mission& mission : missions) {
        SCOPED_TRACE("mission type " + std::to_string(mission.type));
        MenuGame m;
        m.g.lang.UseTexts(EnglishTexts());
        LoadArrayConsts(m.g);  // the names of the hostiles, in English
        m.st.MissionType = static_cast<Integer>(mission.type);
        m.menu.cboMissionType = mission.type;
        m.st.SkillLevel = 3;
        m.st.GameLength = 1;
        NewGame(m.g);
        ASSERT_TRUE(m.st.GameRunning);
        const std::vector<std::string> briefing = m.host.output;
        for (const auto& line : briefing) EXPECT_TRUE(QuotesPaired(line)) << line;
        EXPECT_TRUE(Holds(briefing, mission.briefing));
        ReturnFromMenu(m.g);  // the game's first refresh, as at every start
        ASSERT_TRUE(m.st.GameRunning);

        // Won: the notice and its lines in the log.
        size_t logged = m.host.output.size();
        ReportMissionComplete(m.g);
        const std::vector<std::string> won = LinesFrom(m.host, logged);
        for (const auto& line : won) EXPECT_TRUE(QuotesPaired(line)) << line;
        if (*mission.victory) {
            ASSERT_FALSE(won.empty());
            EXPECT_EQ(won.front(), mission.victory);
        } else {
            EXPECT_TRUE(won.empty());
        }

        // Out of time: the orders repeated are the briefing's, with its count and its time.
        const std::string time = Between(briefing, "Time allowed: ", " time units.");
        const std::string count = Between(briefing, mission.briefing, " ");
        logged = m.host.output.size();
        ReportOutOfTime(m.g);
        const std::vector<std::string> late = LinesFrom(m.host, logged);
        for (const auto& line : late) EXPECT_TRUE(QuotesPaired(line)) << line;
        if (*mission.ordered) {
            ASSERT_FALSE(time.empty());
            EXPECT_TRUE(Holds(late, " within " + time + " time units.")) << time;
            if (*mission.goal) {
                ASSERT_FALSE(count.empty());
                EXPECT_TRUE(Holds(late, mission.ordered + count + mission.goal)) << count;
            } else {
                EXPECT_TRUE(Holds(late, mission.ordered));
            }
        } else {
            EXPECT_TRUE(late.empty());
        }

        // Out of energy: free play had no mission to fail.
        logged = m.host.output.size();
        ReportOutOfEnergy(m.g);
        const std::vector<std::string> adrift = LinesFrom(m.host, logged);
        EXPECT_FALSE(adrift.empty());
        if (mission.type == 3) {
            EXPECT_FALSE(Holds(adrift, "mission"));
        }

        // The final report: a total of the mission's rows is the count and the time the briefing
        // ordered, or the number of ships and systems the galaxy holds (the Zarvoni ships counted
        // in the missions that count them, and every system in free play, which has no orders).
        m.st.ScoreEligible = false;
        ShowFinalReport(m.g);
        std::map<int, std::string> totals = ShipTotals(m.st);
        switch (mission.type) {
            case 0:
            case 2:
                ASSERT_FALSE(count.empty());
                totals[0] = count;
                totals[2] = time;
                break;
            case 1:
                totals[0] = std::to_string(GalaxyShips(m.st));
                totals[2] = time;
                break;
            case 3:
                totals[0] = std::to_string(GalaxyShips(m.st));
                totals[1] = std::to_string(GalaxySystems(m.st));
                break;
        }
        CheckFinalReport(m.st, totals);
    }
}

// A goal of one inhabited system is named in the singular, in the briefing and in the orders the
// time-out repeats, and a goal of more in the plural. The galaxy's star systems come from a list
// in which ten have an inhabited world: at skill 1 the goal is one of them, at skill 2 two.
TEST(MissionTexts, AGoalOfOneSystemIsNamedInTheSingular) {
    const struct {
        Integer skill;
        const char* briefing;
        const char* ordered;
    } cases[] = {
        {1, "Your orders: make contact with 1 inhabited star system before the time runs out.",
         "you were sent to make contact with 1 inhabited star system within "},
        {2, "Your orders: make contact with 2 inhabited star systems before the time runs out.",
         "you were sent to make contact with 2 inhabited star systems within "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.skill);
        MenuGame m;
        m.g.lang.UseTexts(EnglishTexts());
        LoadArrayConsts(m.g);
        auto source = std::make_unique<MemorySystemSource>();
        for (int i = 0; i < 300; ++i)
            source->systems.push_back(MemorySystemSource::Make("Star" + std::to_string(i + 1), 1, i < 10 ? 1 : 0));
        m.g.starSystems = std::move(source);
        m.st.MissionType = 2;
        m.menu.cboMissionType = 2;
        m.st.SkillLevel = c.skill;
        m.st.GameLength = 1;
        NewGame(m.g);
        ASSERT_TRUE(m.st.GameRunning);
        ASSERT_EQ(m.st.SpecialSystems, 10);
        EXPECT_TRUE(Holds(m.host.output, c.briefing));
        const size_t logged = m.host.output.size();
        ReportOutOfTime(m.g);
        EXPECT_TRUE(Holds(LinesFrom(m.host, logged), c.ordered));
    }
}

// Above skill 10 the mission of type 2 is to explore every star system of the galaxy, as its
// briefing says: its victory and its time-out say so too, not "inhabited systems".
TEST(MissionTexts, TheMissionToExploreEveryStarSystemEndsInItsOwnWords) {
    MenuGame m;
    m.g.lang.UseTexts(EnglishTexts());
    LoadArrayConsts(m.g);
    m.host.modal[Form::frmBackground] = [] { return kOK; };
    m.st.MissionType = 2;
    m.menu.cboMissionType = 2;
    m.st.SkillLevel = 12;
    NewGame(m.g);
    ASSERT_TRUE(m.st.GameRunning);
    ASSERT_EQ(m.st.GoalBySystems, 0);

    size_t logged = m.host.output.size();
    ReportMissionComplete(m.g);
    std::vector<std::string> lines = LinesFrom(m.host, logged);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "Congratulations! You have explored every star system of the galaxy!");

    logged = m.host.output.size();
    ReportOutOfTime(m.g);
    lines = LinesFrom(m.host, logged);
    EXPECT_TRUE(Holds(lines, "you were sent to explore all " + std::to_string(m.st.SystemsCount) +
                                 " star systems of the galaxy within "));
    EXPECT_FALSE(Holds(lines, "inhabited"));

    // Its final report counts the systems explored against every system of the galaxy, and the
    // time used against the time its briefing gave.
    const std::string time = CStr(m.st.TotalTime);
    EXPECT_TRUE(m.host.Saw("background:You have " + time + " time units.")) << time;
    m.st.ScoreEligible = false;
    ShowFinalReport(m.g);
    std::map<int, std::string> totals = ShipTotals(m.st);
    totals[0] = std::to_string(GalaxySystems(m.st));
    totals[2] = time;
    CheckFinalReport(m.st, totals);
}

}  // namespace
}  // namespace kv::test
