/*
 * Tests the navigation dialog, the galaxy chart and the quadrant picker. The fixture seeds the
 * random source with 4 and calls SetupNavDialog with 8.0. Judged by the warp cases, the argument
 * is the highest warp the warp box accepts. The tests type text into the course and warp boxes and
 * check which entries are reset with a notice. They also check the course arrow and map line
 * geometry and the chart's label places. The chart tests cover its three click behaviours, which
 * depend on QuadrantPickMode and the target calculator timer, and the text that explains a
 * quadrant's code. The picker tests cover how the picker's selection starts, ignores disabled
 * cells and clears on close, and which cell its keys start from.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/computer/Navigation.h"
#include "screens/dialogs/GalaxyChart.h"
#include "screens/dialogs/NavWindow.h"
#include "screens/dialogs/Pickers.h"
#include "support/TacticalTestSupport.h"
#include "support/captain/HeadlessGame.h"

namespace kv::test {
namespace {

struct NavAndChartTest : ::testing::Test {
    SeededRandom rng{4};
    TurnGame tg{rng};
    GameState& s = tg.game.st;
    NavDialogData& nav = s.NavDialog;
    void SetUp() override { SetupNavDialog(tg.game, 8.0f); }
};

TEST_F(NavAndChartTest, TypedCoursesAndWarpsOutOfRangeAreReset) {
    struct Case {
        const char* typed;
        bool refused;
    };
    // "9.5" and "0.9" fall outside the course range and "abc" is no number, so all three are
    // refused. "-32767", "1.0" and "9" stand as typed.
    for (const Case& c : {Case{"9.5", true}, Case{"0.9", true}, Case{"-32767", false}, Case{"1.0", false},
                          Case{"9", false}, Case{"abc", true}}) {
        tg.host.notices.clear();
        nav.CourseValue = 45;
        nav.CourseText = c.typed;
        NavCourseTextChanged(tg.game);
        EXPECT_EQ(!tg.host.notices.empty(), c.refused) << c.typed;
        // A refused course is reset to "1.0" with value 10; an accepted one leaves CourseValue at
        // the 45 set above.
        EXPECT_EQ(nav.CourseText, c.refused ? "1.0" : c.typed) << c.typed;
        EXPECT_EQ(nav.CourseValue, c.refused ? 10 : 45) << c.typed;
    }
    SetupNavDialog(tg.game, 0.5f);
    // With a top warp of 0.5, "0.6" and "-0.1" are refused and reset to "0.0" with value 5, while
    // "0.5" and "0" stand.
    for (const Case& c : {Case{"0.6", true}, Case{"-0.1", true}, Case{"0.5", false}, Case{"0", false}}) {
        tg.host.notices.clear();
        nav.WarpValue = 2;
        nav.WarpText = c.typed;
        NavWarpTextChanged(tg.game);
        EXPECT_EQ(tg.host.notices, c.refused ? std::vector<std::string>{"<NAV0006>"} : std::vector<std::string>{})
            << c.typed;
        EXPECT_EQ(nav.WarpText, c.refused ? "0.0" : c.typed) << c.typed;
        EXPECT_EQ(nav.WarpValue, c.refused ? 5 : 2) << c.typed;
    }
}

TEST_F(NavAndChartTest, CancelAutoAndActivation) {
    tg.host.visible.insert(Form::frmNAV);
    NavCancel(tg.game);
    // Cancel writes "-32767" into the course box, one of the texts the course check accepts
    // without a notice.
    EXPECT_EQ(nav.CourseText, "-32767");
    EXPECT_FALSE(tg.host.IsFormVisible(Form::frmNAV));
    NavAuto(tg.game);
    EXPECT_TRUE(tg.host.IsFormVisible(Form::frmTargetCalculator));
    EXPECT_TRUE(NavAutoEnabled(s));
    s.SystemDamage[kComputer] = 0.1f;
    // Any computer damage, here 0.1, turns automatic navigation off.
    EXPECT_FALSE(NavAutoEnabled(s));
    double x = 0, y = 0;
    NavMapLineStart(s, 64, 128, x, y);  // quadrant (4, 4), sector (4, 4): sector 27 of 64 each way
    // The line starts in the middle of that sector, scaled to the picture: 27.5 × 64 / 64 = 27.5
    // across and 27.5 × 128 / 64 = 55 down.
    EXPECT_DOUBLE_EQ(x, 27.5);
    EXPECT_DOUBLE_EQ(y, 55.0);
}

TEST_F(NavAndChartTest, CourseArrowIsTwelvePixelsFromTheGaugesCentre) {
    struct Case {
        const char* tag;  // the gauge's tag: the course as a percentage of the full circle
        double dx, dy;    // the far end from the centre
    };
    // Each part of a diagonal of length 12 is 12 / √2 ≈ 8.485.
    const double d = 12 / std::sqrt(2.0);
    // 12.5 percent is a quarter turn halved, 45°, drawn up and right: y falls upward on screen, so
    // "up" is negative dy. 25 is straight up, 50 left, 75 down, and 100 returns to the start.
    for (const Case& c : {Case{"0", 12, 0}, Case{"12.5", d, -d}, Case{"25", 0, -12}, Case{"50", -12, 0},
                          Case{"75", 0, 12}, Case{"100", 12, 0}}) {
        SCOPED_TRACE(c.tag);
        const CourseArrowLine a = DrawCourseArrow(111, 96, CourseGaugeAngle(c.tag));
        // 111 / 2 = 55.5 is cut to 55; 96 / 2 gives 48 exactly.
        EXPECT_EQ(a.x1, 55);  // half the width, cut to whole pixels
        EXPECT_EQ(a.y1, 48);
        EXPECT_NEAR(a.x2 - a.x1, c.dx, 1e-5);
        EXPECT_NEAR(a.y2 - a.y1, c.dy, 1e-5);
        EXPECT_EQ(a.colour, 0);
    }
}

TEST_F(NavAndChartTest, ChartLabelPlaces) {
    double left = 0, top = 0;
    ChartLabelPlace(0, left, top);
    EXPECT_EQ(std::make_pair(left, top), std::make_pair(300.0, 300.0));
    ChartLabelPlace(63, left, top);
    // Label 0 sits at (300, 300) and label 63 at (4080, 2400).
    EXPECT_EQ(std::make_pair(left, top), std::make_pair(4080.0, 2400.0));
}

TEST_F(NavAndChartTest, ChartClicksPickOrExplain) {
    s.Chart.Labels[10].Caption = "213";
    s.QuadrantPickMode = -1;
    // In mode -1 a click on label 10 sets the mode to 11 and borders that label, with no notice.
    ChartClick(tg.game, 10);
    EXPECT_EQ(s.QuadrantPickMode, 11);
    EXPECT_TRUE(s.Chart.Labels[10].Border);
    EXPECT_TRUE(tg.host.notices.empty());

    s.QuadrantPickMode = 0;
    tg.game.SetTimer(Timer::frmCOM_tmrTC, true);
    tg.host.events.clear();
    // In mode 0 with the calculator timer running, the click asks one question and refreshes the
    // calculator instead of explaining the code.
    tg.host.answers = {kNo};  // the calculator offers the course to the picked quadrant
    ChartClick(tg.game, 10);
    EXPECT_EQ(tg.host.questions.size(), 1u);
    EXPECT_TRUE(tg.host.notices.empty());
    EXPECT_TRUE(tg.host.Saw("refresh:TargetCalculator"));

    tg.game.SetTimer(Timer::frmCOM_tmrTC, false);
    // With the calculator timer off, the click explains the label's code in a single notice.
    ChartClick(tg.game, 10);
    ASSERT_EQ(tg.host.notices.size(), 1u);
    const std::string& notice = tg.host.notices[0];
    // For "213" the caption's own line names its first digit as ships; the next two lines take the
    // middle and last digits.
    EXPECT_NE(notice.find("              213\t2 Zarvonis\r\n"), std::string::npos);
    EXPECT_NE(notice.find("              | | |\t1<GALAXY0003>1<GALAXY0004>\r\n"), std::string::npos);
    EXPECT_NE(notice.find("             /  |  \\\t3<GALAXY0013>\r\n"), std::string::npos);
    // The explanation opens with the <GALAXY0005> text, checked with rfind at position 0.
    EXPECT_EQ(notice.rfind("<GALAXY0005>\r\n", 0), 0u);
}

// The explanation of a quadrant's code counts its ships and star systems in the shipped English:
// one of each in the singular, more in the plural.
TEST_F(NavAndChartTest, TheChartNamesOneShipOrOneSystemInTheSingular) {
    // Loads the shipped English texts so the real singular and plural wording is compared.
    tg.UseTexts(EnglishTexts());
    const struct {
        const char* caption;
        const char* ships;
        const char* systems;
    } cases[] = {
        {"101", "101\t1 Zarvoni\r\n", "\t1 star system\r\n"},
        {"202", "202\t2 Zarvonis\r\n", "\t2 star systems\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        tg.host.notices.clear();
        s.Chart.Labels[10].Caption = c.caption;
        ChartClick(tg.game, 10);
        ASSERT_EQ(tg.host.notices.size(), 1u);
        EXPECT_NE(tg.host.notices[0].find(c.ships), std::string::npos) << tg.host.notices[0];
        EXPECT_NE(tg.host.notices[0].find(c.systems), std::string::npos) << tg.host.notices[0];
    }
}

TEST_F(NavAndChartTest, ChartExplainsTheBaseCharacter) {
    struct Case {
        const char* caption;
        const char* line;
    };
    // A middle 0 gives only the <GALAXY0002> text; any other digit repeats the count before both
    // <GALAXY0003> and <GALAXY0004>.
    for (const Case& c : {Case{"102", "0<GALAXY0002>"}, Case{"230", "3<GALAXY0003>3<GALAXY0004>"}}) {
        const std::string text = ChartCodeExplanation(tg.game, c.caption);
        EXPECT_NE(text.find(std::string("| | |\t") + c.line), std::string::npos) << c.caption;
    }
    tg.UseKeyTexts({{"Z", "Z"}});
    // A middle character that is not a digit is written with its key text, then " Zarvoni" and the
    // <GALAXY0001> text.
    EXPECT_NE(ChartCodeExplanation(tg.game, "?Z2").find("| | |\tZ Zarvoni<GALAXY0001>"), std::string::npos);
}

TEST_F(NavAndChartTest, QuadrantPickerStartsEmptyAndCloseLeavesNothing) {
    QuadSelectActivate(tg.game);
    QuadSelectClick(tg.game, 12);
    EXPECT_EQ(s.QuadSelect.Selected, 12);
    QuadSelectActivate(tg.game);
    // Activation clears an earlier selection to -1.
    EXPECT_EQ(s.QuadSelect.Selected, -1);
    s.QuadSelect.Enabled[20] = false;  // the ship's own cell cannot be picked
    QuadSelectClick(tg.game, 20);
    // A click on a disabled cell leaves the selection unchanged.
    EXPECT_EQ(s.QuadSelect.Selected, -1);
    QuadSelectClick(tg.game, 21);
    QuadSelectClose(tg.game);
    // Closing drops the selection made just before.
    EXPECT_EQ(s.QuadSelect.Selected, -1);
}

// The picker's keys start from the opener's cell, or from the next cell after it that can be
// chosen (round the end of the grid); with none given, from the first that can be chosen.
TEST_F(NavAndChartTest, QuadrantPickerKeysStartFromTheOpenersCell) {
    struct Case {
        int start;
        std::vector<int> disabled;
        int focus;
    };
    const Case cases[] = {
        {28, {27}, 28}, {27, {27}, 28}, {63, {63}, 0}, {-1, {}, 0}, {-1, {0}, 1}, {70, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        QuadrantPicker picker;
        picker.Start = c.start;
        for (int i : c.disabled) picker.Enabled[static_cast<size_t>(i)] = false;
        EXPECT_EQ(QuadSelectFocusCell(picker), c.focus);
    }
    QuadrantPicker none;
    none.Enabled.fill(false);
    // With every cell disabled there is nothing to focus, which is -1.
    EXPECT_EQ(QuadSelectFocusCell(none), -1);
}

}  // namespace
}  // namespace kv::test
