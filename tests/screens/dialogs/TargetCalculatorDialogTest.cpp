/*
 * Tests the target calculator's ways of choosing a target: the nearest or a named starbase, the
 * best neighbouring quadrant by a score, the previous quadrant, and cells picked from the picker,
 * the chart or the scan. Each test places the ship, charts only what it needs, calls one chooser
 * and then checks the target texts and which of the TargetOptBase, TargetOptLRS or TargetOptPrev
 * options it set. A refused choice clears the options and leaves the texts as they were.
 * Activation and cancel are checked together, because cancel restores what activation saved.
 */
#include <gtest/gtest.h>

#include "engine/computer/Displays.h"
#include "screens/dialogs/TargetCalculatorDialog.h"
#include "support/TacticalTestSupport.h"

namespace kv::test {
namespace {

// The seeded random and TurnGame make up the game. `s` aliases its state so tests can write the
// fields directly.
struct TargetCalculatorDialogTest : ::testing::Test {
    SeededRandom rng{5};
    TurnGame tg{rng};
    GameState& s = tg.st;

    // The texts "7,7" and "2,2" act as markers: a refused choice leaves them as they are.
    // Uncharting the whole galaxy means only what a test charts counts as known.
    void SetUp() override {
        At(4, 4, 4, 4);
        s.TargetQuadText = "7,7";
        s.TargetSectText = "2,2";
        for (auto& row : s.KnownGalaxy) row.fill(-1);
    }
    void At(int qr, int qc, int sr, int sc) {
        s.ShipQuadrantRow = static_cast<Integer>(qr), s.ShipQuadrantCol = static_cast<Integer>(qc);
        s.ShipSectorRow = static_cast<Integer>(sr), s.ShipSectorCol = static_cast<Integer>(sc);
    }
    // A friendly starbase the player has charted.
    void Base(int n, int qr, int qc, int sr, int sc) {
        // Starbase rows 1 and 2 hold the quadrant and row 3 holds the strength. The tests later
        // set the strength to -1000 to mark a destroyed base. The cell is copied into KnownGalaxy
        // so that the chart matches the galaxy.
        s.Starbases[1][n] = qr, s.Starbases[2][n] = qc, s.Starbases[3][n] = 30000;
        s.StarbaseSectors[1][n] = static_cast<Integer>(sr), s.StarbaseSectors[2][n] = static_cast<Integer>(sc);
        s.Galaxy[qr][qc] = static_cast<Integer>(10 * n);
        s.KnownGalaxy[qr][qc] = s.Galaxy[qr][qc];
    }
    // Returns the first base option set, from 0 to 3, or -1 if none is set. Option 0 is the
    // Zarvoni base and options 1 to 3 are the numbered bases.
    int SetBase() const {
        for (int i = 0; i < 4; ++i)
            if (s.TargetOptBase[static_cast<size_t>(i)]) return i;
        return -1;
    }
};

TEST_F(TargetCalculatorDialogTest, TheNearestBaseByExactDistance) {
    At(3, 3, 5, 5);
    // The distance is measured across sectors, with eight per quadrant. Base 1 is 1*8-4 = 4 rows
    // and 4 columns away, so sqrt(32) = 5.66. Base 2 is -8+3 = -5 rows and 3 columns away, so
    // sqrt(34) = 5.83.
    Base(1, 4, 4, 1, 1);  // 5.66 away
    Base(2, 2, 3, 8, 8);  // 5.83 away
    ChooseNearestBase(tg.game);
    EXPECT_EQ(s.TargetQuadText, "4,4");
    EXPECT_EQ(SetBase(), 1);

    // An equal distance keeps the earlier base; an uncharted one does not count.
    Base(3, 4, 4, 1, 1);
    // Clearing the options makes the next call set one afresh.
    s.TargetOptBase.fill(false);
    ChooseNearestBase(tg.game);
    EXPECT_EQ(SetBase(), 1);
    // Uncharting 4,4 removes both base 1 and base 3, since they share that quadrant.
    s.KnownGalaxy[4][4] = -1;
    ChooseNearestBase(tg.game);
    EXPECT_EQ(SetBase(), 2);
    EXPECT_EQ(s.TargetQuadText, "2,3");

    // A destroyed base, however near, gives way to the nearest standing one.
    s.KnownGalaxy[4][4] = s.Galaxy[4][4];
    s.Starbases[3][1] = s.Starbases[3][3] = -1000;
    ChooseNearestBase(tg.game);
    EXPECT_EQ(SetBase(), 2);
    EXPECT_EQ(s.TargetQuadText, "2,3");

    // Nothing known: every base option cleared, the text kept.
    s.KnownGalaxy[2][3] = -1;
    // With 2,3 also uncharted, no standing base is known.
    ChooseNearestBase(tg.game);
    EXPECT_EQ(SetBase(), -1);
    EXPECT_EQ(s.TargetQuadText, "2,3");
}

// A base the starbase report has shown stays a target after its quadrant's record on the chart
// has gone out of date; one never seen is refused then.
TEST_F(TargetCalculatorDialogTest, ABaseTheReportHasSeenStaysATargetWhenItsChartIsOld) {
    Base(1, 2, 6, 3, 3);
    // The report records base 1 as seen while its chart cell still matches the galaxy.
    UpdateBaseReport(tg.game);
    // Now Galaxy and KnownGalaxy differ for 2,6.
    s.Galaxy[2][6] = 110;  // hostiles came in after the last scan
    ChooseTargetBase(tg.game, 1);
    EXPECT_EQ(SetBase(), 1);
    EXPECT_EQ(s.TargetQuadText, "2,6");
    ChooseNearestBase(tg.game);
    EXPECT_EQ(SetBase(), 1);

    Base(2, 7, 7, 1, 1);
    // Base 2's chart is just as old, but the report never saw it.
    s.Galaxy[7][7] = 120;
    ChooseTargetBase(tg.game, 2);
    EXPECT_EQ(SetBase(), -1);
    EXPECT_EQ(s.TargetQuadText, "2,6");
}

TEST_F(TargetCalculatorDialogTest, TheNeighbourScoresOfTheChart) {
    // The neighbour options number the eight surrounding quadrants row by row, skipping the ship's
    // own. From 4,4 that gives 3,3 = 0, 4,3 = 3 and 4,5 = 4, as the cases expect.
    At(4, 4, 2, 7);
    s.KnownGalaxy[3][3] = 205, s.KnownGalaxy[3][5] = 102, s.KnownGalaxy[4][3] = 3;
    s.KnownGalaxy[4][5] = 204, s.KnownGalaxy[5][4] = 0, s.KnownGalaxy[5][5] = 1;
    struct Case {
        NeighbourScore score;
        const char* quadrant;
        int option;
    };
    const Case cases[] = {
        {NeighbourScore::Hostiles, "4,5", 4}, {NeighbourScore::Stars, "3,3", 0}, {NeighbourScore::Safety, "4,3", 3}};
    for (const auto& c : cases) {
        // A base option is set before each call, to check that choosing a neighbour clears it.
        s.TargetOptBase[2] = true;
        ChooseBestNeighbour(tg.game, c.score);
        EXPECT_EQ(s.TargetQuadText, c.quadrant);
        EXPECT_TRUE(s.TargetOptLRS[static_cast<size_t>(c.option)]) << c.quadrant;
        EXPECT_EQ(SetBase(), -1);
    }
}

// At quadrant 1,1, five of the eight neighbours lie outside the galaxy and the rest are uncharted,
// so every score finds nothing.
TEST_F(TargetCalculatorDialogTest, NeighboursFindNothingInAnUnchartedCorner) {
    At(1, 1, 4, 4);
    for (auto score : {NeighbourScore::Hostiles, NeighbourScore::Stars, NeighbourScore::Safety}) {
        s.TargetOptLRS[4] = true;
        ChooseBestNeighbour(tg.game, score);
        EXPECT_EQ(s.TargetQuadText, "7,7");
        EXPECT_FALSE(s.TargetOptLRS[4]);
    }
    // Nine known hostiles are too many for safety; eight are not.
    s.KnownGalaxy[1][2] = 900;
    ChooseBestNeighbour(tg.game, NeighbourScore::Safety);
    EXPECT_EQ(s.TargetQuadText, "7,7");
    s.KnownGalaxy[1][2] = 800;
    ChooseBestNeighbour(tg.game, NeighbourScore::Safety);
    EXPECT_EQ(s.TargetQuadText, "1,2");

    // A neighbour outside the galaxy is refused.
    ChooseTargetNeighbour(tg.game, 0);
    EXPECT_EQ(s.TargetQuadText, "1,2");
    EXPECT_FALSE(s.TargetOptLRS[0]);
    // Neighbour 7 is the lower right one, 2,2.
    ChooseTargetNeighbour(tg.game, 7);
    EXPECT_EQ(s.TargetQuadText, "2,2");
}

TEST_F(TargetCalculatorDialogTest, BasesAndThePreviousQuadrantAreRefusedUntilTheyExist) {
    // No previous quadrant before the ship has moved.
    ChooseTargetPrevious(tg.game);
    // A previous quadrant counts only once PrevQuadRow and PrevQuadCol have been set.
    EXPECT_FALSE(s.TargetOptPrev);
    EXPECT_EQ(s.TargetQuadText, "7,7");
    s.PrevQuadRow = 3, s.PrevQuadCol = 5;
    ChooseTargetPrevious(tg.game);
    EXPECT_TRUE(s.TargetOptPrev);
    EXPECT_EQ(s.TargetQuadText, "3,5");

    // A base of no quadrant, one not known, one destroyed; then the Zarvoni base once known.
    ChooseTargetBase(tg.game, 1);
    EXPECT_EQ(SetBase(), -1);
    EXPECT_FALSE(s.TargetOptPrev);
    Base(2, 6, 2, 3, 3);
    s.KnownGalaxy[6][2] = -1;
    ChooseTargetBase(tg.game, 2);
    EXPECT_EQ(SetBase(), -1);
    s.Starbases[0][2] = -1;  // known all the same
    ChooseTargetBase(tg.game, 2);
    EXPECT_EQ(SetBase(), 2);
    EXPECT_EQ(s.TargetQuadText, "6,2");
    // A strength of -1000 marks the base destroyed, and the choice is refused.
    s.Starbases[3][2] = -1000;
    ChooseTargetBase(tg.game, 2);
    EXPECT_EQ(SetBase(), -1);
    s.ZarvoniBase = {0, 8, 1, 2, 2, 5000};
    ChooseTargetBase(tg.game, 0);
    EXPECT_EQ(SetBase(), -1);
    // The Zarvoni base is refused until ZarvoniBaseKnown is set, even though its quadrant 8,1 is
    // given.
    s.ZarvoniBaseKnown = kTrue;
    ChooseTargetBase(tg.game, 0);
    EXPECT_EQ(SetBase(), 0);
    EXPECT_EQ(s.TargetQuadText, "8,1");
}

TEST_F(TargetCalculatorDialogTest, PicksFromThePickerTheChartAndTheScan) {
    // Cells number 0 to 63 row by row from 1,1. The ship's quadrant 4,4 is therefore (4-1)*8+(4-1)
    // = 27.
    EXPECT_EQ(TargetPickerShipCell(s, true), 27);
    s.TargetOptLRS[1] = true;
    // Cell 10 is row 10/8+1 = 2 and column 10%8+1 = 3. Taking it clears the neighbour option.
    TakePickedCell(tg.game, true, 10);
    EXPECT_EQ(s.TargetQuadText, "2,3");
    EXPECT_FALSE(s.TargetOptLRS[1]);
    // Cell 63 is the last, 8,8.
    TakePickedCell(tg.game, false, 63);
    EXPECT_EQ(s.TargetSectText, "8,8");
    // A picker closed without a pick keeps the texts.
    TakePickedCell(tg.game, true, std::nullopt);
    TakePickedCell(tg.game, false, std::nullopt);
    EXPECT_EQ(s.TargetQuadText, "2,3");
    EXPECT_EQ(s.TargetSectText, "8,8");

    // Right after activation no pick mode or mark is set, so the chart yields nothing.
    TargetCalculatorActivate(tg.game);
    EXPECT_EQ(TakeChartPick(tg.game), std::nullopt);
    s.QuadrantPickMode = 17;
    s.Chart.Labels[16].Border = true;  // the chart's pick mark
    // Label 16 is row 16/8+1 = 3 and column 16%8+1 = 1. Taking it clears the mark and sets the
    // mode to -1.
    EXPECT_EQ(TakeChartPick(tg.game), 16);
    EXPECT_EQ(s.TargetQuadText, "3,1");
    EXPECT_FALSE(s.Chart.Labels[16].Border);
    EXPECT_EQ(s.QuadrantPickMode, -1);
    s.SectorPickMode = 1;
    TakeScanPick(tg.game);
    EXPECT_EQ(s.TargetSectText, "1,1");
    EXPECT_EQ(s.SectorPickMode, -1);

    // Cancel returns both pick modes to 0 and stops both check timers.
    TargetCalculatorCancel(tg.game);
    EXPECT_EQ(s.SectorPickMode, 0);
    EXPECT_EQ(s.QuadrantPickMode, 0);
    EXPECT_FALSE(tg.game.TimerEnabled(Timer::frmTargetCalculator_tmrCheckSRS));
    EXPECT_FALSE(tg.game.TimerEnabled(Timer::frmTargetCalculator_tmrCheckCOM));
}

TEST_F(TargetCalculatorDialogTest, ThePickerOffersEveryCellButTheShipsOwn) {
    struct Case {
        bool quadrant;
        int pick;  // -1: closed without a pick
        const char* quad;
        const char* sect;
    };
    const Case cases[] = {
        {true, 0, "1,1", "2,2"},
        {false, 63, "7,7", "8,8"},
        {true, -1, "7,7", "2,2"},
        {false, -1, "7,7", "2,2"},
    };
    // The ship's cells are (3-1)*8+(5-1) = 20 for the quadrant and (6-1)*8+(2-1) = 41 for the
    // sector.
    At(3, 5, 6, 2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.quadrant ? "quadrant" : "sector");
        s.TargetQuadText = "7,7", s.TargetSectText = "2,2";
        const int ship = c.quadrant ? 20 : 41;
        bool shipDisabled = false;
        // The modal callback runs while the picker is open. It checks the caption and the start
        // cell, records whether the ship's cell was disabled, then picks.
        tg.host.modal[Form::frmQuadSelect] = [&] {
            EXPECT_EQ(s.QuadSelect.Caption, c.quadrant ? "<TARGET0004>" : "<TARGET0005>");
            // Text "7,7" gives (7-1)*8+6 = 54, and "2,2" gives 9.
            EXPECT_EQ(s.QuadSelect.Start, c.quadrant ? 54 : 9);  // the keys start from the text's cell
            shipDisabled = !s.QuadSelect.Enabled[static_cast<size_t>(ship)];
            s.QuadSelect.Selected = c.pick;
            return kOK;
        };
        PickTargetCell(tg.game, c.quadrant);
        EXPECT_TRUE(shipDisabled);
        // Once the picker closes, the ship's cell is enabled again.
        EXPECT_TRUE(s.QuadSelect.Enabled[static_cast<size_t>(ship)]);
        EXPECT_EQ(s.TargetQuadText, c.quad);
        EXPECT_EQ(s.TargetSectText, c.sect);
    }
}

TEST_F(TargetCalculatorDialogTest, TheAutomaticCalculatorComesBackAsThePanelHadIt) {
    tg.game.SetTimer(Timer::frmCOM_tmrTC, true);
    s.ComTCTag = "Manual";
    // The save must come before activation: activation stops the timer and clears the tag, and
    // cancel restores what was saved.
    SaveTCState(tg.game);
    TargetCalculatorActivate(tg.game);
    EXPECT_FALSE(tg.game.TimerEnabled(Timer::frmCOM_tmrTC));
    EXPECT_EQ(s.ComTCTag, "");
    TargetCalculatorCancel(tg.game);
    EXPECT_TRUE(tg.game.TimerEnabled(Timer::frmCOM_tmrTC));
    EXPECT_EQ(s.ComTCTag, "Manual");
}

}  // namespace
}  // namespace kv::test
