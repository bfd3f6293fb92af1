#include "engine/tactical/DamageControl.h"

#include <gtest/gtest.h>

#include "support/TacticalTestSupport.h"
#include "support/captain/HeadlessGame.h"

namespace kv::test {
namespace {

struct DamageControlTest : ::testing::Test {
    SeededRandom rng{11};
    TurnGame tg{rng};
};

TEST_F(DamageControlTest, WithEverythingWorking) {
    DamageControl(tg.game);
    EXPECT_TRUE(tg.host.Saw("show:frmDamageReport"));
    EXPECT_EQ(tg.host.notices, std::vector<std::string>{"<COMMANDS0010>"});
}

TEST_F(DamageControlTest, RepairsItselfOrRefuses) {
    struct Case {
        const char* what;
        int answer;
        float draw;
        long energy;
        long energyAfter;
        float damageAfter;
        std::vector<std::string> notices;
    };
    const Case cases[] = {
        {"No changes nothing", kNo, 0.9f, 1000, 1000, 2.5f, {}},
        {"a repair costs damage x 100",
         kYes,
         0.9f,
         1000,
         750,
         0.0f,
         {"<COMMANDS0005>", "<COMMANDS0006>", "<COMMANDS0010>"}},
        {"too little energy",
         kYes,
         0.9f,
         250,
         250,
         2.5f,
         {"<COMMANDS0005>", "<COMMANDS0007>\r\n<COMMANDS0008> 250<COMMANDS0009>"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedRandom draws({c.draw});
        TurnGame g(draws);
        g.game.st.SystemDamage[kDamageControl] = 2.5f;
        g.game.st.ShipEnergy = c.energy;
        g.host.answers = {c.answer};
        DamageControl(g.game);
        EXPECT_EQ(g.game.st.ShipEnergy, c.energyAfter);
        EXPECT_FLOAT_EQ(g.game.st.SystemDamage[kDamageControl], c.damageAfter);
        EXPECT_EQ(g.host.notices, c.notices);
        EXPECT_EQ(g.host.questions, std::vector<std::string>{"SYS7<COMMANDS0001>\r\n<COMMANDS0002>"});
    }
}

// The energy on board, told with a refused repair of damage control or with the damage report,
// is named in the shipped English in the singular for one unit and in the plural for more.
TEST(DamageControlTexts, OneUnitOfEnergyOnBoardIsNamedInTheSingular) {
    const struct {
        bool damageControlDown;  // its repair is asked for, and refused for want of energy
        long energy;
        const char* notice;
    } cases[] = {
        {true, 1, "There is not enough energy on board to repair damage control.\r\nEnergy on board: 1 unit."},
        {true, 2, "There is not enough energy on board to repair damage control.\r\nEnergy on board: 2 units."},
        {false, 1, "The damage report shows the systems under repair.\r\n\r\nEnergy on board: 1 unit."},
        {false, 2, "The damage report shows the systems under repair.\r\n\r\nEnergy on board: 2 units."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.notice);
        ScriptedRandom draws(c.damageControlDown ? std::vector<float>{0.9f} : std::vector<float>{});
        TurnGame g(draws);
        g.UseTexts(EnglishTexts());
        g.st.SystemDamage[c.damageControlDown ? kDamageControl : kPhasers] = 2.5f;
        g.st.ShipEnergy = c.energy;
        g.host.answers = {kYes};
        DamageControl(g.game);
        ASSERT_FALSE(g.host.notices.empty());
        EXPECT_EQ(g.host.notices.back(), c.notice);
    }
}

TEST_F(DamageControlTest, AFailedRepairDamagesAnotherSystem) {
    // 0.3: the attempt fails; 0.5: 76 hundredths; 0.5: no spread; 0.25: the long-range sensors.
    ScriptedRandom draws({0.3f, 0.5f, 0.5f, 0.25f});
    TurnGame g(draws);
    g.game.st.SystemDamage[kDamageControl] = 2.5f;
    g.game.st.ShipEnergy = 1000;
    g.host.answers = {kYes};
    DamageControl(g.game);
    EXPECT_EQ(draws.Remaining(), 0u);
    EXPECT_FLOAT_EQ(g.game.st.SystemDamage[kLongRangeSensors], 0.76f);
    EXPECT_FLOAT_EQ(g.game.st.SystemDamage[kDamageControl], 2.5f);
    EXPECT_EQ(g.game.st.ShipEnergy, 1000);
    EXPECT_EQ(g.host.notices, std::vector<std::string>{"<COMMANDS0003>SYS3<COMMANDS0004>"});
}

// With every system out of action a failed repair hurts the hull: its notice says so, and names
// no system.
TEST_F(DamageControlTest, AFailedRepairWithNoSystemWorkingHurtsTheHull) {
    // 0.3: the attempt fails; 0.5: 76 hundredths; 0.5: no spread.
    ScriptedRandom draws({0.3f, 0.5f, 0.5f});
    TurnGame g(draws);
    for (int i = 1; i <= 8; ++i) g.game.st.SystemDamage[i] = 7.5f;
    g.game.st.SystemDamage[kHull] = 1.0f;
    g.game.st.ShipEnergy = 1000;
    g.host.answers = {kYes};
    DamageControl(g.game);
    EXPECT_EQ(draws.Remaining(), 0u);
    EXPECT_FLOAT_EQ(g.game.st.SystemDamage[kHull], 1.76f);
    EXPECT_EQ(g.host.notices, std::vector<std::string>{"<COMMANDS0023>"});
}

// The notice of a failed repair names the system it damaged: a plural name ("Phasers",
// "Warp engines") reads as right as a singular one ("Damage control"), so the sentence gives the
// name no verb to agree with. Every system of the shipped language is tried.
TEST_F(DamageControlTest, TheFailedRepairsNoticeReadsRightForEverySystem) {
    const auto& english = EnglishTexts();
    for (int system = 1; system <= 8; ++system) {
        const std::string name = english.at("KVMAIN00" + std::to_string(20 + system));
        SCOPED_TRACE(name);
        // 0.3: the attempt fails; 0.5: 76 hundredths; 0.5: no spread; then the system hit.
        ScriptedRandom draws({0.3f, 0.5f, 0.5f, (static_cast<float>(system) - 0.5f) / 8});
        TurnGame g(draws);
        g.UseTexts(english);
        for (int i = 1; i <= 8; ++i) g.game.st.SystemNames[i] = english.at("KVMAIN00" + std::to_string(20 + i));
        g.game.st.SystemDamage[kDamageControl] = 2.5f;
        g.game.st.ShipEnergy = 1000;
        g.host.answers = {kYes};
        DamageControl(g.game);
        EXPECT_FLOAT_EQ(g.game.st.SystemDamage[system], system == kDamageControl ? 3.26f : 0.76f);
        ASSERT_EQ(g.host.notices.size(), 1u);
        const std::string& notice = g.host.notices[0];
        EXPECT_EQ(notice, "The repair attempt went wrong. Damaged in the attempt: " + name + ".");
        // The name stands as a label after a colon, capitalised as the language writes it, and
        // nothing after it is a verb whose number it would have to match.
        const size_t at = notice.find(name);
        ASSERT_NE(at, std::string::npos);
        EXPECT_EQ(notice.substr(at - 2, 2), ": ");
        const std::string after = " " + notice.substr(at + name.size()) + " ";
        for (const char* verb : {" was ", " were ", " is ", " are ", " has ", " have "})
            EXPECT_EQ(after.find(verb), std::string::npos) << notice;
    }
}

}  // namespace
}  // namespace kv::test
