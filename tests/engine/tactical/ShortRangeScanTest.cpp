/*
 * Tests of the short-range scan, which rebuilds the current quadrant's sector grid from the
 * state's records and draws each object through the test host, where every draw is recorded as an
 * event string. The fixture puts the ship at sector (4, 4) of quadrant (4, 4) with a
 * ScriptedRandom holding no draws, so a test can check through Remaining() that the scan takes
 * exactly the draws pushed for it. FillQuadrant places one of each kind of object. The cases cover
 * working and damaged sensors, the clearing of marked picks, the hostiles' due turn, setup of a
 * new quadrant, the shield offer on arrival, the known-galaxy update and DrawSector's bounds
 * check.
 */
#include <gtest/gtest.h>

#include "engine/tactical/ShortRangeScan.h"
#include "support/TacticalTestSupport.h"

namespace kv::test {
namespace {

// Quadrant (4, 4), the ship at sector (4, 4), the hostiles' last turn already here.
struct ShortRangeScanTest : ::testing::Test {
    ScriptedRandom rng;  // the scan draws nothing
    TurnGame tg{rng};
    GameState& s = tg.game.st;

    // Runs before each TEST_F. The arrival-shield test builds its own TurnGame so that it can set
    // this mark per case.
    void SetUp() override { s.LibComputerState[3] = -32767; }  // no automatic shields
    // Keeps only the draw events, in the order they were made, so that tests can index them by
    // cell.
    std::vector<std::string> Draws() const { return tg.host.Events("draw:"); }

    // One of everything the quadrant can hold.
    void FillQuadrant() {
        s.QuadZarvonis = 2;
        s.ZarvoniShips[1][1] = 2, s.ZarvoniShips[2][1] = 3, s.ZarvoniEnergy[1] = 100;
        s.ZarvoniShips[1][2] = 6, s.ZarvoniShips[2][2] = 6, s.ZarvoniEnergy[2] = 0;
        // Record 3 lies past QuadZarvonis = 2, so it must appear neither in the grid nor among the
        // draws.
        s.ZarvoniShips[1][3] = 7, s.ZarvoniShips[2][3] = 3, s.ZarvoniEnergy[3] = 100;  // beyond QuadZarvonis
        s.MorvShip = {0, 4, 4, 1, 8};
        s.QuadStars = 2;
        s.StarSystem(4, 4, 1).SectorRow = 7, s.StarSystem(4, 4, 1).SectorCol = 7;
        s.StarSystem(4, 4, 2).SectorRow = 8, s.StarSystem(4, 4, 2).SectorCol = 1;
        s.StarSystem(4, 4, 2).SystemValue3 = 5;  // visited
        s.QuadStarbase = 2;
        s.StarbaseSectors[1][2] = 3, s.StarbaseSectors[2][2] = 5;
        // Index 0 is -1 here and 0 later in the first test. The draw code for the base switches
        // between 8 and 7 accordingly.
        s.ZarvoniBase = {-1, 4, 4, 5, 1, 9000};  // captured
        s.CloakedPerQuadrant[3][3] = 2;
        s.CloakedShips[1][1] = 2, s.CloakedShips[2][1] = 7, s.CloakedEnergy[1] = 10;
        s.CloakedShips[1][2] = 8, s.CloakedShips[2][2] = 8, s.CloakedEnergy[2] = 20;
    }
};

TEST_F(ShortRangeScanTest, WorkingSensorsRebuildTheGridAndDrawEveryObject) {
    FillQuadrant();
    s.SectorGrid[7][3] = kZarvoni;  // stale codes are cleared
    s.SectorGrid[4][5] = kStar;
    SRS(tg.game);

    // Zero-initialised, so every cell not named below must end empty. That checks that the stale
    // codes at (7, 3) and (4, 5) were wiped.
    Grid9 expected{};
    expected[4][4] = kShip;
    expected[2][3] = expected[6][6] = kZarvoni;
    expected[1][8] = kMorv;
    expected[7][7] = expected[8][1] = kStar;
    expected[3][5] = kStarbase;
    expected[5][1] = kZarvoniStarbase;
    expected[2][7] = expected[8][8] = kCloaked;
    EXPECT_EQ(s.SectorGrid, expected);
    // The order is fixed: reset, Zarvoni ships, own ship, Morv, stars, starbase, Zarvoni base,
    // cloaked ships, then one refresh. The Zarvoni at (6, 6) with energy 0 is still placed but
    // drawn with code 3, where (2, 3) with energy 100 gets 2.
    EXPECT_EQ(EventsOf(tg.host, {"resetcells", "draw:", "refresh:ShortRangeScan"}),
              (std::vector<std::string>{"resetcells", "draw:2,3:2", "draw:6,6:3", "draw:4,4:1", "draw:1,8:12",
                                        "draw:7,7:4", "draw:8,1:5", "draw:3,5:6", "draw:5,1:8", "draw:2,7:9",
                                        "draw:8,8:0", "refresh:ShortRangeScan"}));

    // The debug switch shows a cloaked ship at full strength; the Zarvoni base not captured.
    tg.host.events.clear();
    s.ShowCloakFlag = true;
    s.ZarvoniBase[0] = 0;
    SRS(tg.game);
    EXPECT_TRUE(tg.host.Saw("draw:8,8:10"));
    EXPECT_TRUE(tg.host.Saw("draw:5,1:7"));
}

TEST_F(ShortRangeScanTest, DamagedSensorsSeeTwoSectorsAroundTheShipAndKeepTheGrid) {
    FillQuadrant();
    s.SystemDamage[kShortRangeSensors] = 0.5f;
    s.ShipSectorRow = s.ShipSectorCol = 1;
    s.ZarvoniShips[1][2] = 3, s.ZarvoniShips[2][2] = 3;  // in reach
    s.ZarvoniShips[1][1] = 4, s.ZarvoniShips[2][1] = 4;  // out of reach
    s.StarbaseSectors[1][2] = 2, s.StarbaseSectors[2][2] = 2;
    s.SectorGrid[4][4] = kStar;  // whatever the grid holds stays
    const Grid9 before = s.SectorGrid;
    SRS(tg.game);

    const auto draws = Draws();
    ASSERT_GE(draws.size(), 64u);
    for (int r = 1; r <= 8; ++r)
        for (int c = 1; c <= 8; ++c) {
            // With the ship at (1, 1), two sectors around it is rows and columns 1 to 3, clipped
            // at the edge. Those cells draw 0 and all others draw 11.
            const bool inReach = r <= 3 && c <= 3;
            EXPECT_EQ(draws[(r - 1) * 8 + c - 1],
                      "draw:" + std::to_string(r) + "," + std::to_string(c) + (inReach ? ":0" : ":11"));
        }
    // After the 64 cells, only objects in reach are drawn. These are the Zarvoni at (3, 3), the
    // ship and the starbase at (2, 2). The Zarvoni moved to (4, 4) is out of reach.
    EXPECT_EQ(std::vector<std::string>(draws.begin() + 64, draws.end()),
              (std::vector<std::string>{"draw:3,3:3", "draw:1,1:1", "draw:2,2:6"}));
    // Only the Morv ship's and the Zarvoni starbase's codes are written.
    Grid9 expected = before;
    // These two codes are written even though both cells lie out of reach. Everything else,
    // including the star at (4, 4), keeps its old value.
    expected[1][8] = kMorv;
    expected[5][1] = kZarvoniStarbase;
    EXPECT_EQ(s.SectorGrid, expected);
    EXPECT_FALSE(tg.host.Saw("resetcells"));
}

// Every redraw clears the picks marked on the scan, with the sensors whole or damaged: the fire
// dialogs redraw the scan once they have taken the picks, and would take them again otherwise.
TEST_F(ShortRangeScanTest, EveryRedrawClearsThePicksMarkedOnTheScan) {
    for (const Single damage : {0.0f, 0.5f}) {
        s.SystemDamage[kShortRangeSensors] = damage;
        // Marks two picks, at the second and the last cell, before each scan. Each pass must reset
        // both marks whatever the damage.
        s.SectorFrames[10] = {true, 3, 14};
        s.SectorFrames[63] = {true, 2, 13};
        SRS(tg.game);
        EXPECT_EQ(s.SectorFrames, SectorFrames{}) << damage;
    }
}

TEST_F(ShortRangeScanTest, TheHostilesGetOneTurnWhenItIsDue) {
    struct Case {
        const char* what;
        Integer lastTurnRow;
        Integer flag;
        bool turn;
    };
    // A turn is due when the flag is nonzero or the last turn's row differs from row 4. The flag
    // -32767 suppresses it. A turn resets the flag to 0 and records row 4.
    const Case cases[] = {
        {"nothing owed", 4, 0, false},
        {"a move asks for it", 4, 1, true},
        {"another quadrant", 3, 0, true},
        {"inside the hostiles' own turn", 3, -32767, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        s.TacticalQuadRow = c.lastTurnRow;
        s.HostileTurnFlag = c.flag;
        if (c.turn)
            for (float d : QuietWalk(s)) rng.Push(d);  // the turn's walk over the galaxy
        SRS(tg.game);
        EXPECT_EQ(rng.Remaining(), 0u);
        EXPECT_EQ(s.HostileTurnFlag, c.turn ? 0 : c.flag);
        EXPECT_EQ(s.TacticalQuadRow, c.turn ? 4 : c.lastTurnRow);
    }
}

TEST_F(ShortRangeScanTest, ANewQuadrantIsSetUpFirst) {
    s.QuadrantChanged = kTrue;
    // An empty galaxy code makes the setup place only the ship. It must report no errors and clear
    // the change mark.
    s.Galaxy[4][4] = 0;
    SRS(tg.game);
    EXPECT_EQ(s.QuadrantChanged, kFalse);
    EXPECT_EQ(s.SectorGrid[4][4], kShip);
    EXPECT_TRUE(tg.host.errors.empty());
}

TEST_F(ShortRangeScanTest, WithoutTheComputerTheArrivalOffersShields) {
    struct Case {
        const char* what;
        Long mark;
        Single computer;
        Integer shields;
        int answer;  // 0: not asked
        bool dialog;
    };
    // Only mark 1 with the computer out and shields at 0 asks the question. Only a yes opens the
    // shield dialog.
    const Case cases[] = {
        {"accepted", 1, 1.0f, 0, kYes, true},
        {"declined", 1, 1.0f, 0, kNo, false},
        {"shields already up", 1, 1.0f, 300, 0, false},
        {"no arrival mark", 0, 1.0f, 0, 0, false},
        {"the computer sets them", -1, 0.0f, 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedRandom r;
        TurnGame t(r);
        GameState& st = t.game.st;
        st.Galaxy[4][4] = 100;  // a Zarvoni ship in the quadrant
        st.LibComputerState[3] = c.mark;
        st.SystemDamage[kComputer] = c.computer;
        st.ShieldLevel = c.shields;
        st.ComAutoShields = kFalse;  // the automatic shields' own step stays quiet
        if (c.answer) t.host.answers = {c.answer};
        t.host.modal[Form::frmSHE] = [] { return static_cast<int>(kCancel); };
        SRS(t.game);
        EXPECT_EQ(t.host.questions, c.answer ? std::vector<std::string>{"<KVBASIC0253>"} : std::vector<std::string>{});
        EXPECT_EQ(t.host.Saw("modal:frmSHE"), c.dialog);
    }
}

TEST_F(ShortRangeScanTest, KnownStarbaseQuadrantsShowTheirCurrentCode) {
    s.Starbases[1][1] = 2, s.Starbases[2][1] = 2;
    s.Starbases[1][2] = 6, s.Starbases[2][2] = 7;
    s.Galaxy[2][2] = 310, s.KnownGalaxy[2][2] = 10;
    // Starbase 1 is at (2, 2) and starbase 2 at (6, 7). Only the charted entry is brought up to
    // the galaxy's current code, and -1 stays -1.
    s.Galaxy[6][7] = 320, s.KnownGalaxy[6][7] = -1;  // never charted
    SRS(tg.game);
    EXPECT_EQ(s.KnownGalaxy[2][2], 310);
    EXPECT_EQ(s.KnownGalaxy[6][7], -1);
}

TEST_F(ShortRangeScanTest, DrawSectorIgnoresCellsOutsideTheQuadrant) {
    // Row 0, row 9 and column 0 produce no event. A cell within 1 to 8 is drawn with its code.
    DrawSector(tg.game, 0, 5, 2);
    DrawSector(tg.game, 9, 1, 2);
    DrawSector(tg.game, 3, 0, 2);
    EXPECT_TRUE(tg.host.events.empty());
    DrawSector(tg.game, 8, 8, 12);
    EXPECT_EQ(tg.host.events, std::vector<std::string>{"draw:8,8:12"});
}

}  // namespace
}  // namespace kv::test
