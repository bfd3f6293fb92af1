/*
 * Builds each bars-window gauge's explanation, says what each gauge and lamp paints and where,
 * opens reports on lamp clicks and runs the lamp blink. BarExplanation picks the value, the
 * maximum and a list of parts for the gauge. The parts are translated lines plus one marker for
 * the value table, and they are joined in order; BarClick shows the result as a notice. PaintGauge
 * and PaintLamp only read what UpdateBars and SetStatusItem left in displays.bars and the lamp
 * arrays, indexed by the gauge or lamp number. LampBlinkTick keeps its progress in displays.blink
 * between ticks.
 */
#include "screens/dialogs/StatusWindows.h"

#include <vector>

#include "engine/computer/Displays.h"
#include "engine/turn/Condition.h"
#include "screens/main/Panel.h"
#include "state/DisplayData.h"
#include "state/Numeric.h"

namespace kv {
namespace {

// One part of an explanation: a language key (with text before or after it), or the table.
struct Part {
    std::string text;
    bool table = false;
};

// Wraps a translated key, with optional text after it, as an ordinary line part.
Part Key(Game& g, const char* key, const std::string& after = "") { return {g.Text(key) + after, false}; }

// Three tab-separated header keys over one row of value, maximum and percentage, with a newline
// before and two after; 750 of 1000 gives "75%". A zero maximum gives "-" and so never divides by
// zero.
std::string ValueTable(Game& g, long long value, long long maximum) {
    const std::string& nl = g.st.NewLine;
    const std::string tab = "\t";
    const std::string pct = maximum == 0
                                ? std::string("-")
                                : Format(static_cast<double>(value) / static_cast<double>(maximum) * 100, "0") + "%";
    return nl + g.Text("BARS0046") + tab + g.Text("BARS0047") + tab + g.Text("BARS0048") + nl + CStr(value) + tab +
           CStr(maximum) + tab + pct + nl + nl;
}

}  // namespace

std::string BarExplanation(Game& g, int gauge) {
    const GameState& s = g.st;
    long long value = 0, maximum = 0;
    std::vector<Part> parts;
    // Only the flag matters: it marks where ValueTable goes among the lines.
    const Part table{"", true};
    switch (gauge) {
        case 0:
            value = s.ShipEnergy, maximum = s.MaxEnergy;
            parts = {Key(g, "BARS0001"), Key(g, "BARS0002"), Key(g, "BARS0003"), Key(g, "BARS0004"), table,
                     Key(g, "BARS0005"), Key(g, "BARS0006")};
            break;
        case 1:
            value = s.ShieldLevel, maximum = s.MaxShields;
            parts = {Key(g, "BARS0007"), Key(g, "BARS0008"), Key(g, "BARS0009"), Key(g, "BARS0010"), table,
                     Key(g, "BARS0011"), Key(g, "BARS0012"), Key(g, "BARS0013")};
            break;
        case 2:
            // Both classes are widened before adding, so the sum is done in long long.
            value = static_cast<long long>(s.TorpedoStockClass1) + s.TorpedoStockClass2;
            maximum = static_cast<long long>(s.MaxTorpedoesClass1) + s.MaxTorpedoesClass2;
            parts = {Key(g, "BARS0014"), Key(g, "BARS0015"), Key(g, "BARS0016"), Key(g, "BARS0017"), table};
            // The two class-2 lines appear only when class-2 torpedoes have a power above 1.
            if (s.TorpedoClass2Power > 1) {
                parts.push_back(Key(g, "BARS0018"));
                parts.push_back(
                    {g.Text("BARS0019") + CStr(static_cast<long long>(s.TorpedoClass2Power)) + g.Text("BARS0020"),
                     false});
            }
            break;
        case 3:
            if (s.MissionType != 3) {
                // The time the gauge shows: what is left and what was given back.
                value = CLng(static_cast<double>(s.TimeOffset) + s.TimeLeft), maximum = CLng(s.TotalTime);
                parts = {Key(g, "BARS0021"), Key(g, "BARS0022"), Key(g, "BARS0023"), Key(g, "BARS0024"), table,
                         Key(g, "BARS0025"), Key(g, "BARS0026")};
            } else {
                // The star systems of the charted quadrants, as the gauge counts them.
                value = s.GoalProgress, maximum = KnownSystemCount(s);
                parts = {Key(g, "BARS0027"), Key(g, "BARS0028"), Key(g, "BARS0029"), Key(g, "BARS0030"), table};
            }
            break;
        case 4:
            if (s.MissionType == 0 || s.MissionType == 1) {
                value = s.ZarvonisLeft, maximum = s.InitialZarvonis;
                parts = {Key(g, "BARS0031"), Key(g, "BARS0032"), Key(g, "BARS0033"), table,
                         Key(g, "BARS0034"), Key(g, "BARS0035")};
            } else if (s.MissionType == 2) {
                // With GoalBySystems 1 the finished systems count, else the goal progress; the
                // gauge shows what remains of the goal.
                const long long done = s.GoalBySystems == 1 ? s.GoalSystemsDone : s.GoalProgress;
                value = s.MissionGoal - done, maximum = s.MissionGoal;
                parts = {Key(g, "BARS0036"), Key(g, "BARS0037"), Key(g, "BARS0038"), table,
                         Key(g, "BARS0039"), Key(g, "BARS0040")};
            } else if (s.MissionType == 3) {
                // The value is the hostile ships destroyed: those counted less those left.
                value = static_cast<long long>(s.ZarvonisCounted) - s.ZarvonisLeft, maximum = s.ZarvonisCounted;
                parts = {Key(g, "BARS0041", s.EnemysText),
                         Key(g, "BARS0042"),
                         {g.Text("BARS0043") + s.EnemysText + g.Text("BARS0044"), false},
                         Key(g, "BARS0045"),
                         table};
            }
            break;
        default: return "";
    }
    // Under a mission type other than 0..3, gauge 4 leaves parts empty, so the result is "" as for
    // an unknown gauge.
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (parts[i].table)
            out += ValueTable(g, value, maximum);
        else
            out += parts[i].text + (i + 1 < parts.size() ? s.NewLine : std::string());
    }
    return out;
}

void BarClick(Game& g, int gauge) {
    if (gauge < 0 || gauge > 4) return;
    const std::string text = BarExplanation(g, gauge);
    // An empty explanation, such as gauge 4 under another mission type, shows no notice.
    if (!text.empty()) MessageBox(g, -1, text);
}

WindowPosition BarsPosition(const ScreenArea& area, long width, long height) {
    return {area.right - width, area.bottom - height};
}

GaugeLook PaintGauge(const Game& g, int gauge, double width, double height) {
    if (gauge < 0 || gauge > 4) return {};
    const BarsDisplay& b = g.displays.bars;
    const size_t i = static_cast<size_t>(gauge);
    GaugeLook look;
    look.fillColour = PaletteColor(b.BackColor[i]);
    const PanelDrawing panel = DrawPanel(b.Tag[i], width, height, kEdgeSunken, true, {}, 0);
    // Only a box taller than it is wide takes the panel's fill top; a wider box is filled from its
    // top edge.
    look.fillTop = height > width ? panel.fillTop : 0;
    // The shield gauge's marker also needs the command look's minimum-shield line.
    look.marker = b.Marker[i].visible && (gauge != 1 || g.st.CommandLook.MinShieldLine);
    // The marker position is stored as a fraction of the height: 0.25 in a 200-pixel box gives 50.
    look.markerY = b.Marker[i].y * height;
    look.caption = b.Caption[i];
    return look;
}

LampLook PaintLamp(const GameState& s, int lamp, const std::string& ownCaption) {
    if (lamp < 1 || lamp > 6) return {};
    const size_t i = static_cast<size_t>(lamp);
    // An empty game caption falls back to the lamp's own caption.
    return {s.LampBackColor[i], s.LampForeColor[i], s.LampCaption[i].empty() ? ownCaption : s.LampCaption[i]};
}

LampRect LampGeometry(int lamp) {
    // Row and column of each lamp, by its number.
    static const int kRow[7] = {0, 0, 0, 0, 1, 1, 1};
    static const int kCol[7] = {0, 0, 1, 2, 0, 1, 2};
    if (lamp < 1 || lamp > 6) return {};
    // Columns step 1560 but lamps are 1575 wide, so neighbours overlap by 15 twips; lamp 6 sits at
    // (3120, 600).
    return {1560L * kCol[lamp], 600L * kRow[lamp], 1575, 600};
}

const char* LampControlName(int lamp) {
    static const char* const kNames[7] = {"",          "pnlAttackBase",   "pnlZarvoni", "pnlDamage",
                                          "pnlDocked", "pnlBaseCaptured", "pnlTimeLow"};
    return lamp >= 1 && lamp <= 6 ? kNames[lamp] : "";
}

void LampClick(Game& g, int lamp) {
    switch (lamp) {
        case 1:
            g.host.ShowForm(Form::frmBaseReport);
            UpdateBaseReport(g);
            break;
        case 2:
            g.host.ShowForm(Form::frmZarvoniReport);
            UpdateZarvoniReport(g);
            break;
        case 3:
            g.host.ShowForm(Form::frmDamageReport);
            UpdateDamageReport(g);
            break;
        case 4:
            g.host.ShowForm(Form::frmGeneralReport);
            UpdateGeneralReport(g);
            break;
        default: break;
    }
}

void LampBlinkTick(Game& g) {
    LampBlink& b = g.displays.blink;
    // The lamp's state is saved only on the first tick of a blink.
    if (b.Count == 0) b.SavedState = GetStatusItem(g, b.Lamp);
    ++b.Count;
    // Odd counts show the saved state and even counts its opposite: tick 1 changes nothing visible
    // and tick 2 inverts the lamp.
    SetStatusItem(g, b.Lamp, b.Count % 2 == 0 ? !b.SavedState : b.SavedState);
    // When Count reaches 13 the lamp is put back and the timer stops. Count returns to 0, so the
    // next blink saves the lamp afresh.
    if (b.Count > 12) {
        b.Count = 0;
        SetStatusItem(g, b.Lamp, b.SavedState);
        g.SetTimer(Timer::frmStatus_tmrBlink, false);
    }
}

// The width is not needed, since the window's left edge is the area's left edge.
WindowPosition StatusPosition(const ScreenArea& area, long, long height) { return {area.left, area.bottom - height}; }

}  // namespace kv
