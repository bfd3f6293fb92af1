// The exploration console: the start of a visit, the selection of a body and the information
// panel, the pick in the system picture, the planet-flag display and the notes box.
#include <algorithm>
#include <cmath>
#include <limits>

#include "datafiles/SolarSystemFiles.h"
#include "engine/computer/Displays.h"
#include "engine/turn/QuadrantLookups.h"
#include "engine/turn/Time.h"
#include "explore/Console.h"
#include "explore/ConsoleText.h"
#include "state/CommandLine.h"
#include "state/Numeric.h"

namespace kv {

using console::OrbitEntry;
using console::PlanetOf;

// ---- Helpers shared by the console's files ------------------------------------------------------

namespace console {

// Reads a number with Val and keeps it within lo..hi, comparing before the cast so that "40000"
// with hi 32767 gives 32767. A text that is no number gives 0 when the range holds zero, and lo
// otherwise.
long long RoundedValue(const std::string& text, long long lo, long long hi) {
    const double v = Val(text);
    if (std::isnan(v)) return lo < 0 && hi > 0 ? 0 : lo;
    if (v <= static_cast<double>(lo)) return lo;
    if (v >= static_cast<double>(hi)) return hi;
    // Halves to even, as the game rounds.
    return static_cast<long long>(std::nearbyint(v));
}

// Planets are numbered 1..10 and stored from index 0. Any other number gives null, 0 included, so
// callers must check the result before using it.
PlanetEntry* PlanetOf(Game& g, int planet) {
    if (planet < 1 || planet > 10) return nullptr;
    return &g.console.CurrentSystem.Planets[planet - 1];
}

// OrbitPlanet is 0 while no planet is orbited, so the result is null then.
PlanetEntry* OrbitEntry(Game& g) { return PlanetOf(g, g.console.OrbitPlanet); }

}  // namespace console

// Gives a two-bit field: the floor of word / weight, taken modulo 4 and brought into 0..3 even for
// negative words. With weight 16384, 32768 gives 2 and -1 gives 3.
int PlanetStateField(Long word, Long weight) {
    const long long q = static_cast<long long>(std::floor(static_cast<double>(word) / weight));
    return static_cast<int>(((q % 4) + 4) % 4);
}

// The low eight bits as 0..255; -1 gives 255.
int AlienNameIndex(Long word) { return static_cast<int>(((word % 256) + 256) % 256); }

// Writes the fields at weights 16384, 4096 and 1024 as binary pairs, so 3 * 16384 + 1024 = 50176
// reads "11 00 01".
std::string PlanetStateCode(Long word) {
    static const char* const kDigits[4] = {"00", "01", "10", "11"};
    return std::string(kDigits[PlanetStateField(word, 16384)]) + " " + kDigits[PlanetStateField(word, 4096)] + " " +
           kDigits[PlanetStateField(word, 1024)];
}

// 'A'..'H' give bits 0..7, and from 'I' on one number is skipped, so 'I' gives 9. A character
// below 'A' takes its digit value plus 26 and then the same skip, so '0' gives 27 and '3' gives
// 30.
int NamedBit(char c) {
    int i = static_cast<unsigned char>(c) - 'A';
    if (i < 0) i = static_cast<int>(Val(std::string(1, c))) + 26;
    if (i >= 8) i = i + 1;
    return i;
}

// Points into the game state. It is null when the ship's quadrant is outside the galaxy or no
// system lies at the ship's sector.
SolarSystemRecord* VisitedSystem(Game& g) {
    GameState& s = g.st;
    if (!InGalaxy(s.ShipQuadrantRow, s.ShipQuadrantCol)) return nullptr;
    const int n = FindSolarSystem(g, s.ShipSectorRow, s.ShipSectorCol);
    if (n < 1) return nullptr;
    return &s.StarSystem(s.ShipQuadrantRow, s.ShipQuadrantCol, n);
}

// ---- The visit ---------------------------------------------------------------------------------

void ClearConsoleTexts(ConsoleState& c) {
    c.lblM0Title.clear();
    c.lblM1Title.clear();
    c.lblM2Title.clear();
    c.lblM0Text.clear();
    c.lblM1Text.clear();
    c.lblM2Text.clear();
    c.lblLib.clear();
    c.lblName.clear();
}

// BadPlanets takes the negation of whether the command line carries /BADPLANETS.
void ConsoleFormLoad(Game& g) {
    ConsoleState& c = g.console;
    ClearConsoleTexts(c);
    c.DrawingsCleared = true;
    c.BadPlanets = ToFlag(!HasSwitch(g.commandLine, "/BADPLANETS"));
}

// EnteringSystem is cleared first, so later calls do nothing until it is set again. Visiting is
// set before InitSS so the check after the refresh can see whether InitSS ended the visit through
// the exit command.
void ActivateConsole(Game& g) {
    GameState& s = g.st;
    ConsoleState& c = g.console;
    if (!s.EnteringSystem) return;
    s.EnteringSystem = kFalse;
    c.Visiting = true;
    InitSS(g);
    g.host.Refresh(View::SSConsole);
    if (!c.Visiting) return;  // no system here: already left
    if (c.CurrentSystem.PlanetCount == 0) {
        MessageBox(g, 9, g.Text("SSCONTRL0033"));
        if (g.MessageSuppressed[9]) {
            // The player stays on the empty system until the exit command.
            c.OrbitPlanet = 0;
            return;
        }
        cmdExit_Click(g);
        return;  // the visit has ended; the exit stopped the console's timers
    }
    // Only a system with planets gets here; the flag timer runs only in debug mode.
    c.OrbitPlanet = 0;
    c.EnergyTaken = 0;
    g.SetTimer(Timer::frmSSControl_tmrMessage, true);
    g.SetTimer(Timer::frmSSControl_tmrFlag, s.DebugMode);
}

// Resets the earlier visit's state, then copies the record, then sets angles, drawing, name, star
// selection, goal counts and time, each step run through Guarded under its own label. The drawing
// reads the copied planets, so it must follow the copy.
void InitSS(Game& g) {
    static const char* const kSource = "SSCONTROL : InitSS";
    GameState& s = g.st;
    ConsoleState& c = g.console;
    Guarded(g, kSource, "Start", [&] {
        ShowMap(g, false);
        c.pnlM0Visible = false;
        c.plblM0Title.clear();
        c.plblM0Text.clear();
        // A new visit starts without a message, a situation or responses of an earlier one.
        c.OrbitPlanet = 0;
        c.EnergyTaken = 0;
        c.MessageStep = kNoMessageStep;
        c.MessageSection.clear();
        c.PendingAction.clear();
        c.ResponseCodes.assign(1, std::string());
        c.RespondOptions.clear();
        c.RespondTag.clear();
        c.cmdRespondCaption.clear();
        c.ChosenAction = -1;
        c.TickCounter = c.WaitTicks = 0;
        c.pnlMessageVisible = c.cmdRespondVisible = c.cmdIgnoreVisible = false;
        c.pnlOrbitingVisible = false;
        c.pnlOrbitingCaption.clear();
        ResetActions(c);
    });
    // With no system at the ship's sector the visit ends here through the exit command, and no
    // later step runs.
    const SolarSystemRecord* rec = VisitedSystem(g);
    if (rec == nullptr) {
        cmdExit_Click(g);
        return;
    }
    Guarded(g, kSource, "Copy", [&] {
        c.CurrentSystem = *rec;
        c.SSStarType = c.CurrentSystem.SystemValue2;
        // The count is held to 0..10, the range PlanetOf accepts, so loops over 1..SSPlanetCount
        // stay inside the planet entries.
        c.SSPlanetCount = std::clamp<Integer>(c.CurrentSystem.PlanetCount, 0, 10);
    });
    Guarded(g, kSource, "Angles", [&] {
        // Every visit finds the planets at new places on their orbits.
        for (int i = 1; i <= c.SSPlanetCount; ++i)
            c.PlanetAngle[i] = static_cast<double>(g.Rnd()) * 2 * 3.14159265358979;
    });
    Guarded(g, kSource, "Draw", [&] { DrawSystem(g); });
    Guarded(g, kSource, "Name", [&] {
        c.SSSystemName = Trim(c.CurrentSystem.Name);
        c.lblName = c.SSSystemName;
    });
    Guarded(g, kSource, "Select", [&] {
        cmdReset_Click(g);
        c.SelectTag = "Star";
        UpdateSelect(g);
    });
    Guarded(g, kSource, "Goal", [&] {
        // Only a system whose SystemValue3 is 0 counts. Every visit to such a system adds one to
        // GoalProgress, return visits included, and adds one to GoalSystemsDone when any planet's
        // top field is 2; the break limits that to once per visit.
        if (c.CurrentSystem.SystemValue3 != 0) return;
        s.GoalProgress = Clamp16(static_cast<long long>(s.GoalProgress) + 1);
        for (int i = 1; i <= c.SSPlanetCount; ++i) {
            if (PlanetStateField(c.CurrentSystem.Planets[i - 1].PlanetValue4, 16384) == 2) {
                s.GoalSystemsDone = Clamp16(static_cast<long long>(s.GoalSystemsDone) + 1);
                break;
            }
        }
    });
    Guarded(g, kSource, "Time", [&] {
        PassTime(g, 0.02f);
        UpdateGeneralReport(g);
    });
}

// Fills the 1-based drawing arrays that the system view, PlanetDrawnAt and the mouse pick read.
// The class is held to 0..14 before it indexes the colour table.
void DrawSystem(Game& g) {
    ConsoleState& c = g.console;
    for (int i = 1; i <= c.SSPlanetCount; ++i) {
        const PlanetEntry& p = c.CurrentSystem.Planets[i - 1];
        c.PlanetOrbitRadius[i] = p.PlanetValue1;
        c.PlanetDrawSize[i] = p.PlanetValue2;
        c.PlanetColour[i] = g.st.SSCountTable[std::clamp<int>(p.PlanetValue5, 0, 14)];
    }
    c.DrawingsCleared = false;
    g.host.Refresh(View::SSSystemView);
}

namespace {

void UpdateStarSelection(Game& g) {
    ConsoleState& c = g.console;
    GameState& s = g.st;
    const std::string& nl = s.NewLine;
    c.shpNoHSVisible = false;
    c.shpSelectVisible = true;
    c.lblM0Title = g.Text("SSCONTRL0058") + c.SSSystemName;
    c.lblM0Text.clear();
    // The class description belongs to a planet: the star's panel shows none under its spectrum.
    c.lblLib.clear();
    DrawSystem(g);
    // With DrawTag cleared, the next planet selection always redraws the planet view.
    c.DrawTag.clear();
    g.host.Refresh(View::SSSpectrum);
    c.Enabled.cmdEnterOrbit = c.Enabled.cmdLeaveOrbit = c.Enabled.cmdHail = c.Enabled.cmdBeam = false;
    c.Enabled.cmdEnergy = c.Enabled.cmdPhaser = c.Enabled.cmdPhoton = false;
    c.lblM1Title = g.Text("SSCONTRL0059") + c.SSSystemName;
    // Planet 0 asks GetPlanetName for the star's own name; an answer of "Not Used" falls back to
    // the text for the star type, held to 0..8.
    const std::string starName = GetPlanetName(g, c.CurrentSystem.DescriptorName, 0, c.SSSystemName);
    c.lblM1Text = g.Text("SSCONTRL0060") + CStr(static_cast<long long>(CountFlaggedPlanets(c.CurrentSystem))) + nl +
                  g.Text("SSCONTRL0061") +
                  (starName != "Not Used" ? starName : s.SSTexts9[std::clamp<int>(c.SSStarType, 0, 8)]);
    c.lblM2Title = g.Text("SSCONTRL0062");
    // SystemValue3 is read in hundredths less TimeLeft: 1250 with TimeLeft 10 shows "2.500".
    if (c.CurrentSystem.SystemValue3 != 0)
        c.lblM2Text = Format(static_cast<double>(c.CurrentSystem.SystemValue3) / 100 - s.TimeLeft, "0.000") +
                      g.Text("SSCONTRL0064");
    else
        c.lblM2Text = g.Text("SSCONTRL0063");
}

// n comes from UpdateSelect within 1..SSPlanetCount. The weapons are on only for an orbited planet
// of nonzero size. Energy is switched off when the top field is 2 and nothing was offered, but it
// is never switched on here.
void UpdatePlanetSelection(Game& g, int n) {
    ConsoleState& c = g.console;
    GameState& s = g.st;
    const std::string& nl = s.NewLine;
    const PlanetEntry& p = c.CurrentSystem.Planets[n - 1];
    const bool orbiting = n == c.OrbitPlanet;
    if (p.PlanetValue2 != 0) {
        c.shpSelectVisible = true;
        c.Enabled.cmdPhaser = c.Enabled.cmdPhoton = orbiting;
    } else {
        c.shpSelectVisible = p.PlanetValue5 != 0;
        c.Enabled.cmdPhaser = c.Enabled.cmdPhoton = false;
    }
    c.Enabled.cmdEnterOrbit = !orbiting;
    c.Enabled.cmdLeaveOrbit = orbiting;
    const int c1 = PlanetStateField(p.PlanetValue4, 16384);
    const int c3 = PlanetStateField(p.PlanetValue4, 1024);
    const int c4 = PlanetStateField(p.PlanetValue4, 256);
    if (c1 == 2 && c.EnergyTaken == 0) c.Enabled.cmdEnergy = false;

    const int cls = std::clamp<int>(p.PlanetValue5, 0, 14);
    // Classes 1..14 show as 'A'..'N' (class 3 shows 'C'), and 0 shows "-".
    const std::string letter = cls == 0 ? "-" : std::string(1, static_cast<char>(64 + cls));
    c.lblM0Title.clear();
    c.lblM0Text.clear();
    c.lblLib.clear();
    c.lblM1Title.clear();
    c.lblM1Text.clear();
    c.lblM2Title.clear();
    c.lblM2Text.clear();
    g.host.Refresh(View::SSConsole);
    DrawSystem(g);

    c.lblM0Title = g.Text("SSCONTRL0050") + GetPlanetName(g, c.CurrentSystem.DescriptorName, n, c.SSSystemName);
    c.lblM0Text = g.Text("SSCONTRL0046") + letter + g.Text("SSCONTRL0047") + Str(p.PlanetValue3);
    if (c.SelectTag != c.DrawTag) {
        c.DrawTag = c.SelectTag;
        g.host.Refresh(View::SSPlanetView);
    }
    c.shpNoHSVisible = !VerifyMessageFiles(g, c.CurrentSystem.DescriptorName, n);
    c.lblLib = g.Text("SSCONTRL0048") + letter + ":" + nl + s.SSTextPairs[cls][0] + " " + s.SSTextPairs[cls][1];
    c.lblM1Title = g.Text("SSCONTRL0049");
    std::string info = GetMessage(g, "Info", n);
    std::replace(info.begin(), info.end(), '_', ' ');
    c.lblM1Text = info;
    c.lblM2Title = g.Text("SSCONTRL0051");
    if (!orbiting) {
        c.lblM2Text = c4 >= 2 ? g.Text("SSCONTRL0056") + nl + g.Text("SSCONTRL0057") : g.Text("SSCONTRL0055");
    } else if (c4 == 0) {
        c.lblM2Text = g.Text("SSCONTRL0052") + nl;
    } else {
        // The chance comes from the table by the weight-256 field and is divided by the
        // weight-1024 field only when the top field is 2, with max keeping the divisor at least 1.
        // c4 3, c1 2, c3 2 shows SSChanceTable[3] / 2.
        const int d = c1 == 2 ? std::max(c3, 1) : 1;
        c.lblM2Text = g.Text("SSCONTRL0053") + Format(s.SSChanceTable[c4] / d, ".00") + g.Text("SSCONTRL0054");
    }
}

}  // namespace

void UpdateSelect(Game& g) {
    ConsoleState& c = g.console;
    const int n = static_cast<int>(Val(c.SelectTag));
    if (n < 1 || n > c.SSPlanetCount)
        UpdateStarSelection(g);
    else
        UpdatePlanetSelection(g, n);
    g.host.Refresh(View::SSConsole);
}

// ---- Selection handlers ---------------------------------------------------------------------------

void picStar_Click(Game& g) {
    if (g.console.OrbitPlanet != 0) return;
    g.console.SelectTag = "Star";
    UpdateSelect(g);
}

void lblPlanet_Click(Game& g, int index) {
    ConsoleState& c = g.console;
    // Stepping is blocked while leave-orbit is enabled.
    if (c.Enabled.cmdLeaveOrbit) return;
    const int current = static_cast<int>(Val(c.SelectTag));
    // Moves the selection by index - 1, capped at the last planet. From planet 2, index 0 goes to
    // 1 and index 2 goes to 3; index 1 changes nothing. A result below 1 selects the star.
    const int next = std::min(current + index - 1, static_cast<int>(c.SSPlanetCount));
    if (next == current) return;
    c.SelectTag = next < 1 ? "Star" : CStr(static_cast<long long>(next));
    UpdateSelect(g);
}

namespace {

// The centre of the star, where the planets' places are measured from.
double StarCentreX() { return std::floor(kStarPictureLeft + kStarPictureSize / 2.0); }
double StarCentreY() { return std::floor(kStarPictureTop + kStarPictureSize / 2.0); }

}  // namespace

// Returns the first planet in number order whose disc holds the point, or 0. The centre is the
// star centre plus the orbit radius along the planet's angle, each offset cut by Int, and the disc
// reaches half a pixel past the drawn size, in twips.
int PlanetDrawnAt(const Game& g, double x, double y) {
    const ConsoleState& c = g.console;
    const double cx = StarCentreX(), cy = StarCentreY();
    for (int i = 1; i <= c.SSPlanetCount; ++i) {
        // The disc is drawn round its whole-twip place, its radius the planet's size in pixels.
        const double r = c.PlanetOrbitRadius[i];
        const double dx = x - cx - Int(r * std::cos(c.PlanetAngle[i]));
        const double dy = y - cy - Int(r * std::sin(c.PlanetAngle[i]));
        const double radius = (c.PlanetDrawSize[i] + 0.5) * kTwipsPerPixel;
        if (dx * dx + dy * dy <= radius * radius) return i;
    }
    return 0;
}

void picSolarSystem_MouseDown(Game& g, int button, int shift, double x, double y) {
    ConsoleState& c = g.console;
    if (c.SSPlanetCount < 1 || c.OrbitPlanet != 0 || button != 1 || shift != 0) return;
    const double cx = StarCentreX(), cy = StarCentreY();
    const double d = std::sqrt((cx - x) * (cx - x) + (cy - y) * (cy - y));
    int chosen = 0;
    double best = std::numeric_limits<double>::infinity();
    // The first planet whose square of half-side size + 1 pixels holds the click wins at once.
    // Otherwise the pick is the orbit nearest the click's distance from the star, the earlier one
    // on a tie: at 1000 with orbits 800 and 1300 the misses are 200 and 300, so the 800 orbit is
    // picked.
    for (int i = 1; i <= c.SSPlanetCount; ++i) {
        const double r = c.PlanetOrbitRadius[i];
        const double reach = (c.PlanetDrawSize[i] + 1) * kTwipsPerPixel;
        // The planet's place is measured from the star's centre, as it is drawn.
        if (std::fabs(x - cx - r * std::cos(c.PlanetAngle[i])) <= reach &&
            std::fabs(y - cy - r * std::sin(c.PlanetAngle[i])) <= reach) {
            chosen = i;
            break;
        }
        const double miss = std::fabs(d - r);
        if (miss < best) {
            best = miss;
            chosen = i;
        }
    }
    c.SelectTag = CStr(static_cast<long long>(chosen));
    UpdateSelect(g);
}

// ---- Planet-flag display ------------------------------------------------------------------------

void tmrFlag_Timer(Game& g) {
    ConsoleState& c = g.console;
    const PlanetEntry* p = OrbitEntry(g);
    // With no orbited planet the timer stops itself and hides the panel.
    if (p == nullptr) {
        g.SetTimer(Timer::frmSSControl_tmrFlag, false);
        c.pnlFlagsVisible = false;
        g.host.Refresh(View::SSConsole);
        return;
    }
    c.pnlFlagsVisible = g.st.DebugMode;
    for (int i = 0; i < 8; ++i) {
        // Set bits rise from 64 for bit 0 to 255 for bit 7; bit 3 gives Int(3/7*191+64) = 145.
        const Long red = static_cast<Long>(Int(i / 7.0 * 191 + 64));
        c.FlagColour[i] = TestPlanetBit(*p, i) ? red : static_cast<Long>(0x8000000F);
    }
    g.host.Refresh(View::SSConsole);
}

// ---- Notes --------------------------------------------------------------------------------------

void txtNotes_Change(Game& g) { g.console.Enabled.cmdRecord = true; }

// Counts characters at lead bytes, skipping continuation bytes. FirstCharacters("aéb", 2) stops at
// "b" and returns the three bytes of "aé". A shorter text is returned whole.
std::string FirstCharacters(const std::string& text, size_t count) {
    size_t chars = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        if (chars == count) return text.substr(0, i);
        ++chars;
    }
    return text;
}

// Returns true when the key is refused. Enter, line feed and Tab are always consumed: below the
// limit they append a new line or tab at the end of the text, and at the limit they cut the text
// to the limit instead. A printable key at the limit is refused too; any other key is left for the
// box to insert.
bool txtNotes_KeyPress(std::string& text, int& keyAscii, const std::string& newLine) {
    // The limit is in characters: an accented letter takes two bytes of the text.
    const bool full = CharCount(text) >= kNotesLimit;
    auto cut = [&] { text = FirstCharacters(text, kNotesLimit); };
    if (keyAscii == 13 || keyAscii == 10 || keyAscii == 9) {
        const bool tab = keyAscii == 9;
        keyAscii = 0;
        if (!full) {
            text += tab ? std::string("\t") : newLine;
            return false;
        }
        cut();
        return true;
    }
    if (keyAscii > 31 && full) {
        keyAscii = 0;
        cut();
        return true;
    }
    return false;
}

// Feeds each pasted character through txtNotes_KeyPress, with the cursor counted in characters and
// held within the text. Returns true when any character was refused; the rest are still tried.
bool txtNotes_Paste(std::string& text, size_t& cursor, const std::string& pasted, const std::string& newLine) {
    bool refused = false;
    cursor = std::min(cursor, CharCount(text));
    for (size_t i = 0; i < pasted.size();) {
        // One character of the pasted text, whole (a letter may take several bytes).
        size_t end = i + 1;
        while (end < pasted.size() && (static_cast<unsigned char>(pasted[end]) & 0xC0) == 0x80) ++end;
        const std::string ch = pasted.substr(i, end - i);
        const unsigned char first = static_cast<unsigned char>(ch[0]);
        // A line ends in CR, LF or both: each end is one Enter.
        if (first == '\r' && end < pasted.size() && pasted[end] == '\n') ++end;
        i = end;
        int key = first;
        if (first == '\r' || first == '\n') key = 13;
        if (key == 13 || key == 9) {
            refused |= txtNotes_KeyPress(text, key, newLine);
            // Enter and Tab write at the end of the notes; typing goes on from there.
            cursor = CharCount(text);
            continue;
        }
        // Other control characters are no text (C1 controls are two bytes, 0xC2 0x80..0x9F).
        const bool c1 = ch.size() == 2 && first == 0xC2 && static_cast<unsigned char>(ch[1]) < 0xA0;
        if (first < 32 || first == 127 || c1) continue;
        key = 'x';  // any printable character
        // This only asks whether there is room. When there is none, KeyPress zeroes the key and
        // has cut the text, so the cursor is held to the shorter text.
        if (txtNotes_KeyPress(text, key, newLine)) refused = true;
        if (key == 0) {
            cursor = std::min(cursor, CharCount(text));
            continue;
        }
        // Inserts at the byte offset of the cursor's character: with "aéb" and cursor 2 the
        // character lands at byte 3, before "b".
        text.insert(FirstCharacters(text, cursor).size(), ch);
        ++cursor;
    }
    return refused;
}

}  // namespace kv
