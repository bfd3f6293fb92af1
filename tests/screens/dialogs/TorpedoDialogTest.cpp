/*
 * Tests the torpedo dialog's plan, a list of entry strings of the form "Torpedo at range R to
 * sector r,c". Class-2 entries carry a "*P*" prefix naming the class-2 power. Returning from the
 * scan turns sector frames into entries. Accept checks each class against its stock, Previous
 * re-measures the last fired plan, and Edit sends the plan back to the scan as frames. SetUp puts
 * 10 class-1 and 4 class-2 torpedoes aboard, with a class-2 power of 3.
 */
#include <gtest/gtest.h>

#include "engine/computer/FirePlan.h"
#include "screens/dialogs/TorpedoDialog.h"
#include "support/DialogTestSupport.h"

namespace kv::test {
namespace {

struct TorpedoDialogTest : ::testing::Test {
    ConstantRandom rng{0.5f};
    DialogGame tg{rng};
    GameState& s = tg.st;

    void SetUp() override {
        s.TorpedoStockClass1 = 10;
        s.TorpedoStockClass2 = 4;
        s.TorpedoClass2Power = 3;
    }
    // SectorPickMode is set first so that the activation reads the frames as torpedo picks
    // returned from the scan.
    void Return(const SectorFrames& frames) {
        s.SectorPickMode = kTorpedoPick;
        TorpedoDialogActivate(tg.game, frames);
    }
};

TEST_F(TorpedoDialogTest, PickedTorpedoesAreWrittenInTextOrder) {
    SectorFrames frames = DialogGame::Frames({{6, 7}, {4, 5}});
    // A frame's index is (row-1)*8+col-1, so sector 2,2 is index 9.
    frames[(2 - 1) * 8 + 2 - 1] = {true, 3, 14};  // two class-2 torpedoes at 2,2
    Return(frames);
    // The ship stands at 4,4, so the ranges are sqrt(8) = 2.83, 1 and sqrt(13) = 3.61. The entries
    // sort in plain text order: "*" sorts before "T", and "1.00" before "3.61".
    EXPECT_EQ(s.TorpedoPlan, (std::vector<std::string>{
                                 "*3*Torpedo at range 2.83 to sector 2,2", "*3*Torpedo at range 2.83 to sector 2,2",
                                 "Torpedo at range 1.00 to sector 4,5", "Torpedo at range 3.61 to sector 6,7"}));
    // The pick mode goes back to 0 once the frames are taken.
    EXPECT_EQ(s.SectorPickMode, 0);
    EXPECT_TRUE(s.TorpedoDialog.SwitchClassVisible);
    EXPECT_EQ(tg.host.notices, std::vector<std::string>{});
}

TEST_F(TorpedoDialogTest, TheRoomIsEightAndNeverMoreThanTheTorpedoesAboard) {
    struct Case {
        Integer class1, class2;
        size_t kept;
    };
    // The first case has 3+2 = 5 torpedoes aboard, below the room of eight. The second has 20, so
    // eight is the limit.
    for (const auto& c : {Case{3, 2, 5}, Case{20, 0, 8}}) {
        SCOPED_TRACE(c.class1);
        s.TorpedoPlan.clear();
        tg.host.notices.clear();
        s.TorpedoStockClass1 = c.class1;
        s.TorpedoStockClass2 = c.class2;
        Return(DialogGame::Frames({{1, 1}, {3, 8}}, 9));  // eight torpedoes at each
        EXPECT_EQ(s.TorpedoPlan.size(), c.kept);
        // The first torpedo left out is named with its sector.
        const std::string at = c.kept == 5 ? "1,1" : "3,8";
        // With 5 kept, the sixth falls among the eight at 1,1. With 8 kept, 1,1 fills the plan and
        // the ninth is at 3,8.
        EXPECT_EQ(tg.host.notices,
                  std::vector<std::string>{"<TOR0026><TOR0027> " + std::to_string(c.kept + 1) + "<TOR0028> " + at});
        // The message is answered: the next activation is a real one again.
        EXPECT_EQ(s.FirePlanMode, 0);
        TorpedoDialogActivate(tg.game, {});
        EXPECT_EQ(s.TorpedoPlan.size(), c.kept);
        // The room is 0 once the plan holds all it can.
        EXPECT_EQ(TorpedoPlanRoom(s), 0);
    }
    // Adding to a full plan gives a notice and nothing more.
    TorpedoAdd(tg.game);
    EXPECT_EQ(tg.host.notices.back(), "<TOR0004>");
}

TEST_F(TorpedoDialogTest, AcceptChecksEachClassAgainstItsStock) {
    const std::string one = "Torpedo at range 1.00 to sector 4,5", two = "*3*" + one;
    struct Case {
        std::vector<std::string> plan;
        Integer class1, class2;
        const char* refusal;  // nullptr: fired
    };
    // The first case asks three class-2 torpedoes of a stock of 2. The second asks two class-1
    // torpedoes of a stock of 1. The last uses exactly the one of each aboard.
    const Case cases[] = {
        {{two, two, two}, 10, 2, "<TOR0002> 3<TOR0003>"},
        {{one, one}, 1, 4, "<TOR0001>"},
        // The class is the mark, whatever power it names.
        {{"*1*" + one}, 5, 0, "<TOR0002> 3<TOR0003>"},
        {{two, one}, 1, 1, nullptr},
    };
    for (const auto& c : cases) {
        tg.host.notices.clear();
        s.TorpedoPlan = c.plan;
        s.TorpedoPlanPrevious.clear();
        s.TorpedoStockClass1 = c.class1;
        s.TorpedoStockClass2 = c.class2;
        // The form is made visible so the test can check that only a fired plan closes it.
        tg.host.visible.insert(Form::frmTOR);
        TorpedoAccept(tg.game);
        if (c.refusal) {
            EXPECT_EQ(tg.host.notices, std::vector<std::string>{c.refusal});
            EXPECT_EQ(s.TorpedoPlan, c.plan);
            EXPECT_TRUE(s.TorpedoPlanPrevious.empty());
            EXPECT_TRUE(tg.host.IsFormVisible(Form::frmTOR));
            EXPECT_EQ(s.TorpedoStockClass2, c.class2);
        } else {
            // A fired plan is copied to TorpedoPlanPrevious, and each fired torpedo comes out of
            // its class's stock.
            EXPECT_FALSE(tg.host.IsFormVisible(Form::frmTOR));
            EXPECT_EQ(s.TorpedoPlanPrevious, c.plan);
            EXPECT_EQ(s.TorpedoStockClass1, 0);
            EXPECT_EQ(s.TorpedoStockClass2, 0);
        }
    }
}

TEST_F(TorpedoDialogTest, PreviousMeasuresTheLastPlansRangesFromWhereTheShipStandsNow) {
    // Fired from 4,4; the ship has moved to 7,7 since. The computer's entries keep their own
    // words, and an entry that names no sector stands as it was.
    s.TorpedoPlanPrevious = {"*3*Torpedo at range 2.00 to sector 2,4", "Computer: range 1.00 at sector 5,4",
                             "Torpedo at range 3.00 to sector 7,7", "a note"};
    s.ShipSectorRow = 7;
    s.ShipSectorCol = 7;
    TorpedoPrevious(tg.game);
    // The ranges are re-measured from 7,7: 2,4 gives sqrt(25+9) = 5.83, 5,4 gives sqrt(4+9) = 3.61
    // and 7,7 gives 0.
    EXPECT_EQ(s.TorpedoPlan, (std::vector<std::string>{"*3*Torpedo at range 5.83 to sector 2,4", "a note",
                                                       "Computer: range 3.61 at sector 5,4",
                                                       "Torpedo at range 0.00 to sector 7,7"}));
    // The selection is cleared, and the fired plan in TorpedoPlanPrevious stays as it was.
    EXPECT_EQ(s.TorpedoDialog.Selected, std::vector<bool>(4, false));
    EXPECT_EQ(s.TorpedoPlanPrevious.front(), "*3*Torpedo at range 2.00 to sector 2,4");
}

TEST_F(TorpedoDialogTest, SwitchingTheClassTwiceGivesTheEntryBack) {
    Return(DialogGame::Frames({{6, 7}, {4, 5}}));
    const std::vector<std::string> plan = s.TorpedoPlan;
    // After sorting, entry 1 is the 6,7 torpedo.
    s.TorpedoDialog.Selected = {false, true};
    // The switch gives the entry the "*3*" prefix from the class-2 power of 3, so it sorts first.
    TorpedoSwitchClass(tg.game);
    // The switched entry moves to the front, still selected.
    EXPECT_EQ(s.TorpedoPlan[0], "*3*Torpedo at range 3.61 to sector 6,7");
    EXPECT_EQ(s.TorpedoDialog.Selected, (std::vector<bool>{true, false}));
    TorpedoSwitchClass(tg.game);
    EXPECT_EQ(s.TorpedoPlan, plan);
}

// Each opening shows the plan unselected, and the select button's first click selects it all,
// whatever the button was left at.
TEST_F(TorpedoDialogTest, OpeningOffersToSelectAllAfresh) {
    s.TorpedoPlan = {"Torpedo at range 1.00 to sector 4,5", "Torpedo at range 3.61 to sector 6,7"};
    TorpedoSelectAll(tg.game);
    ASSERT_EQ(s.TorpedoDialog.Selected, (std::vector<bool>{true, true}));
    // Activating with no frames leaves the plan as it is, but resets the selection and the select
    // button's caption.
    TorpedoDialogActivate(tg.game, {});
    EXPECT_EQ(s.TorpedoDialog.Selected, (std::vector<bool>{false, false}));
    EXPECT_EQ(s.TorpedoDialog.SelectAllCaption, "<TOR0031>");
    TorpedoSelectAll(tg.game);
    EXPECT_EQ(s.TorpedoDialog.Selected, (std::vector<bool>{true, true}));
    EXPECT_EQ(s.TorpedoDialog.SelectAllCaption, "<TOR0024>");
}

TEST_F(TorpedoDialogTest, EditShowsThePlanOnTheScan) {
    s.TorpedoPlan = {"*3*Torpedo at range 2.83 to sector 2,2", "Torpedo at range 1.00 to sector 4,5",
                     "Torpedo at range 1.00 to sector 4,5", "Torpedo at range 1.00 to sector 4,5"};
    const SectorFrames frames = TorpedoEdit(tg.game);
    SectorFrames expected{};
    // Index 9 is sector 2,2, which holds the one class-2 entry.
    expected[9] = {true, 2, 14};
    // Index 28 is (4-1)*8+(5-1), sector 4,5, which holds the three class-1 entries.
    expected[28] = {true, 4, 13};
    EXPECT_EQ(frames, expected);
    EXPECT_TRUE(s.TorpedoPlan.empty());
    // Edit empties the plan, sets the pick mode to -3 and shows the scan.
    EXPECT_EQ(s.SectorPickMode, -3);
    EXPECT_TRUE(tg.host.IsFormVisible(Form::frmSRS));

    // Coming back rebuilds the same plan.
    TorpedoDialogActivate(tg.game, frames);
    EXPECT_EQ(s.TorpedoPlan.size(), 4u);
    EXPECT_EQ(s.TorpedoPlan[0], "*3*Torpedo at range 2.83 to sector 2,2");
}

TEST_F(TorpedoDialogTest, InfoGivesTheShipsEnergyAndTheBasesStrengthInPercent) {
    tg.Zarvoni(1, 4, 7, 100);
    tg.ZarvoniBase(6, 6, 15000);
    s.TorpedoPlan = {WeaponsGame::Torpedo(4, 7), WeaponsGame::Torpedo(6, 6)};
    s.TorpedoDialog.Selected = {true, true};
    // Info gives one notice for each selected entry, in plan order. The Zarvoni base at 15000
    // shows 75.0%.
    TorpedoInfo(tg.game);
    EXPECT_EQ(tg.host.notices,
              (std::vector<std::string>{
                  "<TOR0011>Zarvoni\r\n<TOR0016> 4,7<TOR0017>1.000\r\n<TOR0018>Zarvoni<TOR0019>100.0%",
                  "<TOR0014>Zarvoni<TOR0015>\r\n<TOR0016> 6,6<TOR0017>8.000\r\n<TOR0020>Zarvoni<TOR0021>75.0%"}));
}

}  // namespace
}  // namespace kv::test
