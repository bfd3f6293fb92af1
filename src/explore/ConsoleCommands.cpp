// The exploration console's commands: orbit, leave orbit, leave the system, beam down, hail,
// ignore, respond, phasers, a photon torpedo strike, shields, energy from the planet, notes.
#include <algorithm>
#include <cmath>

#include "datafiles/SolarSystemFiles.h"
#include "engine/computer/Displays.h"
#include "engine/tactical/Shields.h"
#include "engine/turn/Condition.h"
#include "engine/turn/QuadrantLookups.h"
#include "engine/turn/Time.h"
#include "explore/Console.h"
#include "explore/ConsoleText.h"
#include "state/Notes.h"
#include "state/Numeric.h"

namespace kv {

using namespace console;

namespace {

// The time stamp written into PlanetFlag and SystemValue3 is TimeLeft times 100 as a Long, so
// 12.34 gives 1234. cmdEnterOrbit_Click compares such a stamp against the present TimeLeft times
// 100.
Long TimeStamp(const GameState& s) { return CLng(static_cast<double>(s.TimeLeft) * 100); }

// The planet picked in the console's selection is SelectTag read as a number. The commands compare
// it with OrbitPlanet to decide which of them are enabled.
int SelectedNumber(const ConsoleState& c) { return static_cast<int>(Val(c.SelectTag)); }

// The messages of an event ("Beam", "Phaser"): the family of the event in front of the present
// section, else the bare event; a chosen message runs. False when the event has no message.
bool PlanetMessage(Game& g, const std::string& event) {
    ConsoleState& c = g.console;
    auto countOf = [&] {
        // The message count is read for the orbited planet and held to 0..32767, so a negative
        // entry counts as none.
        return static_cast<int>(RoundedValue(GetMessage(g, "Messages" + c.MessageSection, c.OrbitPlanet), 0, 32767));
    };
    // The section is rewritten in place and stays rewritten after the call. With MessageSection
    // "Returned", "MessagesBeamReturned" is tried first; when it counts less than 1, the section
    // becomes just "Beam" and "MessagesBeam" is tried.
    c.MessageSection = event + c.MessageSection;
    int count = countOf();
    if (count < 1) {
        c.MessageSection = event;
        count = countOf();
    }
    if (count < 1) return false;
    // When the chosen number is below 1, no message runs, but the function still returns true
    // because messages exist.
    const int chosen = ChooseMessage(g, "Message" + c.MessageSection, count);
    if (chosen >= 1)
        RunMessage(g,
                   GetMessage(g, "Message" + c.MessageSection + CStr(static_cast<long long>(chosen)), c.OrbitPlanet));
    return true;
}

// The ship leaves the star for a neighbouring sector: a random step, turned back at the edge
// of the quadrant. An occupied target gives way, twice at most: the row step is dropped, else
// the column step. Where that leaves no step or a taken sector, the ship takes the first free
// neighbour in the order N, NE, E, SE, S, SW, W, NW; with none free it stays.
void LeaveStar(Game& g) {
    GameState& s = g.st;
    int dr = 0, dc = 0;
    // Int(Rnd * 3 - 1) floors a value in [-1, 2), so each step is -1, 0 or 1. The loop redraws
    // until at least one step is non-zero.
    while (dr == 0 && dc == 0) {
        dr = static_cast<int>(Int(g.RndExact() * 3 - 1));
        dc = static_cast<int>(Int(g.RndExact() * 3 - 1));
    }
    const int row = s.ShipSectorRow, col = s.ShipSectorCol;
    // A step that would leave the grid is reversed, so at row 0 a step of -1 becomes +1.
    if (!InGrid(row + dr)) dr = -dr;
    if (!InGrid(col + dc)) dc = -dc;
    // A sector counts as free only when it lies on the grid and its cell holds 0 or less.
    auto freeAt = [&](int r, int k) { return InGrid(r) && InGrid(k) && s.SectorGrid[r][k] <= 0; };
    for (int test = 0; test < 2 && !freeAt(row + dr, col + dc); ++test) {
        if (dr != 0)
            dr = 0;
        else
            dc = 0;
    }
    if ((dr == 0 && dc == 0) || !freeAt(row + dr, col + dc)) {
        static const int kRow[8] = {-1, -1, 0, 1, 1, 1, 0, -1};
        static const int kCol[8] = {0, 1, 1, 1, 0, -1, -1, -1};
        dr = dc = 0;
        for (int i = 0; i < 8; ++i) {
            if (freeAt(row + kRow[i], col + kCol[i])) {
                dr = kRow[i];
                dc = kCol[i];
                break;
            }
        }
    }
    if (dr == 0 && dc == 0) return;
    // The ship's own cell shows the star again; the new cell shows the ship.
    if (s.SectorGrid[row][col] == kShip) s.SectorGrid[row][col] = FindSolarSystem(g, row, col) > 0 ? kStar : kEmpty;
    s.ShipSectorRow = static_cast<Integer>(row + dr);
    s.ShipSectorCol = static_cast<Integer>(col + dc);
    s.SectorGrid[s.ShipSectorRow][s.ShipSectorCol] = kShip;
}

// Every command ends with the keyboard focus on the hidden button cmdGoat, so that no command
// button keeps it and a key does not repeat the command.
void CommandCarriedOut(Game& g) { g.console.GoatFocus = true; }

}  // namespace

void cmdEnterOrbit_Click(Game& g) {
    CommandCarriedOut(g);
    GameState& s = g.st;
    ConsoleState& c = g.console;
    const int n = SelectedNumber(c);
    const PlanetEntry* target = PlanetOf(g, n);
    // The selected number must name a planet entry and must not exceed SSPlanetCount.
    if (target == nullptr || n > c.SSPlanetCount) return;
    if (target->PlanetValue5 == 0) {
        MessageBox(g, -1, g.Text("SSCONTRL0011"));
        return;
    }
    if (n == c.OrbitPlanet) {
        MessageBox(g, -1, g.Text("SSCONTRL0012"));
        return;
    }
    SolarSystemRecord* rec = VisitedSystem(g);
    if (c.OrbitPlanet != 0 && rec != nullptr) {
        PlanetEntry& left = rec->Planets[c.OrbitPlanet - 1];
        left.PlanetFlag = TimeStamp(s);
        left.PlanetBits = c.CurrentSystem.Planets[c.OrbitPlanet - 1].PlanetBits;
        c.CurrentSystem = *rec;
    }
    c.OrbitPlanet = static_cast<Integer>(n);
    c.EnergyTaken = 0;
    const std::string name = GetPlanetName(g, c.CurrentSystem.DescriptorName, n, c.SSSystemName);
    c.pnlOrbitingCaption = name + g.Text("SSCONTRL0013");
    c.pnlOrbitingVisible = true;
    PrintOutput(g, name + g.Text("SSCONTRL0014"));

    const PlanetEntry& p = c.CurrentSystem.Planets[n - 1];
    // Only an unvisited planet (PlanetFlag 0) with PlanetValue5 of 9 or more and a set state field
    // at 16384 shows this message. It also raises ScoreCounterC, which is held to 16 bits.
    if (p.PlanetValue5 >= 9 && PlanetStateField(p.PlanetValue4, 16384) >= 1 && p.PlanetFlag == 0) {
        MessageBox(g, 8, g.Text("SSCONTRL0015") + s.NewLine + g.Text("SSCONTRL0016"));
        s.ScoreCounterC = Clamp16(static_cast<long long>(s.ScoreCounterC) + 1);
    }
    PassTime(g, 0.01f);
    UpdateGeneralReport(g);

    // The section follows the time since the last stamp. With a flag of 1500, a TimeLeft of 13.50
    // gives 1500 - 1350 = 150, so "Returned". A TimeLeft of 14.50 gives 50, so "Back".
    if (p.PlanetFlag == 0)
        c.MessageSection.clear();
    else
        c.MessageSection =
            static_cast<double>(p.PlanetFlag) - static_cast<double>(s.TimeLeft) * 100 >= 100 ? "Returned" : "Back";
    c.PendingAction.clear();
    const bool selected = SelectedNumber(c) == c.OrbitPlanet;
    // Hail and beam are enabled only while the orbited planet is selected and the section is not
    // "Back".
    c.Enabled.cmdHail = c.Enabled.cmdBeam = selected && c.MessageSection != "Back";
    c.Enabled.cmdEnergy = selected;
    c.MessageStep = 0;
    UpdateSelect(g);
    // The flag timer is switched on only in DebugMode.
    g.SetTimer(Timer::frmSSControl_tmrFlag, s.DebugMode);
}

void cmdLeaveOrbit_Click(Game& g) {
    CommandCarriedOut(g);
    GameState& s = g.st;
    ConsoleState& c = g.console;
    if (c.OrbitPlanet == 0) {
        MessageBox(g, -1, g.Text("SSCONTRL0018"));
        return;
    }
    ShowMap(g, false);
    c.EnergyTaken = 0;
    // This is the same write-back as when entering a new orbit: the stamp and the bits go into the
    // record, and the working copy is reloaded from it.
    if (SolarSystemRecord* rec = VisitedSystem(g)) {
        PlanetEntry& left = rec->Planets[c.OrbitPlanet - 1];
        left.PlanetFlag = TimeStamp(s);
        left.PlanetBits = c.CurrentSystem.Planets[c.OrbitPlanet - 1].PlanetBits;
        c.CurrentSystem = *rec;
    }
    c.OrbitPlanet = 0;
    c.pnlOrbitingCaption.clear();
    PrintOutput(g, g.Text("SSCONTRL0019"));
    c.pnlOrbitingVisible = false;
    PassTime(g, 0.01f);
    UpdateGeneralReport(g);
    EndMessage(g);
    // OrbitPlanet is now 0, so the three commands stay enabled only when the selection reads as 0.
    const bool selected = SelectedNumber(c) == c.OrbitPlanet;
    c.Enabled.cmdHail = c.Enabled.cmdBeam = c.Enabled.cmdEnergy = selected;
    UpdateSelect(g);
}

void cmdExit_Click(Game& g) {
    CommandCarriedOut(g);
    static const char* const kSource = "SSControl : cmdExit_Click";
    GameState& s = g.st;
    ConsoleState& c = g.console;
    // Each step runs under Guarded with its own name. The order matters: leaving orbit first
    // writes the planet's stamp back before the system's visit time is set. The move must come
    // after the visit stamp, because VisitedSystem goes by the ship's sector.
    Guarded(g, kSource, "LeaveOrbit", [&] {
        c.DrawTag.clear();
        c.DrawingsCleared = true;
        if (c.OrbitPlanet != 0) cmdLeaveOrbit_Click(g);
        c.EnergyTaken = 0;
        c.pnlOrbitingVisible = false;
    });
    Guarded(g, kSource, "VisitTime", [&] {
        // The time of the visit belongs to the system at the ship's sector, when there is one.
        if (SolarSystemRecord* rec = VisitedSystem(g)) rec->SystemValue3 = TimeStamp(s);
        EndMessage(g);
    });
    Guarded(g, kSource, "Move", [&] { LeaveStar(g); });
    Guarded(g, kSource, "Close", [&] {
        // Nothing of this system stays on the console for the next visit to show.
        ClearConsoleTexts(c);
        c.DrawingsCleared = true;
        g.host.Refresh(View::SSConsole);
        c.Visiting = false;
        g.SetTimer(Timer::frmSSControl_tmrMessage, false);
        g.SetTimer(Timer::frmSSControl_tmrFlag, false);
        g.host.HideForm(Form::frmSSControl);
    });
}

void cmdBeam_Click(Game& g) {
    CommandCarriedOut(g);
    if (g.console.OrbitPlanet == 0) return;
    // PlanetMessage returns false when neither the section's family nor the bare "Beam" has
    // messages. In that case beaming is disabled.
    if (!PlanetMessage(g, "Beam")) {
        MessageBox(g, -1, g.Text("SSCONTRL0001"));
        g.console.Enabled.cmdBeam = false;
    }
}

void cmdHail_Click(Game& g) {
    CommandCarriedOut(g);
    ConsoleState& c = g.console;
    // Hail is disabled before any check, so it stays off even when the planet offers no responses.
    c.Enabled.cmdHail = false;
    if (c.OrbitPlanet == 0) return;
    const long long count = RoundedValue(GetMessage(g, "ResponsesHail", c.OrbitPlanet), 0, 32767);
    if (count > 0) {
        c.PendingAction = "Hail";
        // The hail's own responses are the ones the dialog offers.
        ShowResponses(g);
        // The respond command opens the dialog at once, with the hail's responses in place.
        cmdRespond_Click(g);
    } else {
        MessageBox(g, -1, g.Text("SSCONTRL0017"));
    }
}

void cmdIgnore_Click(Game& g) {
    CommandCarriedOut(g);
    ConsoleState& c = g.console;
    EndMessage(g);
    // The "Ignore" prefix makes the next PlanetMessage look first for a family such as
    // "BeamIgnoreReturned".
    c.MessageSection = "Ignore" + c.MessageSection;
    c.PendingAction.clear();
    c.MessageStep = 0;
}

void cmdRespond_Click(Game& g) {
    CommandCarriedOut(g);
    ConsoleState& c = g.console;
    // A caption that reads as 0 means that no responses are on offer.
    if (Val(c.cmdRespondCaption) == 0) {
        MessageBox(g, -1, g.Text("SSCONTRL0025"));
        return;
    }
    g.host.RunModal(Form::frmRespond);
    // The dialog leaves RespondTag empty when nothing was chosen.
    if (!c.RespondTag.empty()) ProcessResponse(g);
}

void rcmdAction_Click(Game& g, int index) {
    ConsoleState& c = g.console;
    // An index off the list, or an action with no tag, is ignored. Unlike the commands, this
    // handler does not move the focus.
    if (index < 0 || index >= static_cast<int>(c.Actions.size()) || c.Actions[index].Tag.empty()) return;
    c.RespondTag = c.Actions[index].Tag;
    ProcessResponse(g);
}

void cmdPhaser_Click(Game& g) {
    CommandCarriedOut(g);
    GameState& s = g.st;
    ConsoleState& c = g.console;
    if (c.OrbitPlanet == 0) return;
    // A damaged system only plays the not-responding sound.
    if (s.SystemDamage[kPhasers] != 0.0f) {
        PlaySound(g, "NOTRESP.WAV");
        return;
    }
    const double reserve = Val(s.LibShieldReserve);
    // Firing needs 500 above the shield reserve: with a reserve of 1000, ShipEnergy must be at
    // least 1500. The energy is taken only after the player answers yes.
    if (reserve + 500 > s.ShipEnergy) {
        MessageBox(g, -1, g.Text("SSCONTRL0020"));
        return;
    }
    if (MessageQuery(g, -1, g.Text("SSCONTRL0021"), kYesNo + kQuestion) == kNo) return;
    s.ShipEnergy -= 500;
    ResetActions(c);
    c.ChosenAction = -1;
    PlaySound(g, "PHASER.WAV");
    Pause(g, 0.6);
    // Firing goes ahead whether or not the planet has a phaser message.
    PlanetMessage(g, "Phaser");
}

void cmdPhoton_Click(Game& g) {
    CommandCarriedOut(g);
    GameState& s = g.st;
    ConsoleState& c = g.console;
    const int p = c.OrbitPlanet;
    if (p == 0) return;
    if (s.SystemDamage[kTorpedoes] != 0.0f) {
        PlaySound(g, "NOTRESP.WAV");
        return;
    }
    // PlanetValue2 is the number of torpedoes the planet takes. Having too few disables the
    // command.
    const Integer needed = c.CurrentSystem.Planets[p - 1].PlanetValue2;
    if (needed > s.TorpedoStockClass1) {
        MessageBox(g, -1, g.Text("SSCONTRL0022"));
        c.Enabled.cmdPhoton = false;
        return;
    }
    if (MessageQuery(g, -1, g.Text("SSCONTRL0023"), kYesNo + kExclamation) == kNo) return;
    s.TorpedoStockClass1 = static_cast<Integer>(s.TorpedoStockClass1 - needed);
    // Each torpedo plays its sound and then pauses 0.4 seconds.
    for (int i = 0; i < needed; ++i) {
        PlaySound(g, "TORPEDO.WAV");
        Pause(g, 0.4);
    }
    if (SolarSystemRecord* rec = VisitedSystem(g)) {
        PlanetEntry& e = rec->Planets[p - 1];
        const Integer size = e.PlanetValue2;
        const int energy = PlanetStateField(e.PlanetValue4, 256);
        e.PlanetValue2 = 0;
        // A planet of size 1 becomes PlanetValue5 4, with a state of 256 times (Int(a + b + d x
        // energy) mod 3). With energy 2 and draws .5, .3, .6, the sum is 2.0, which gives 512. Any
        // other size is cleared to 0.
        e.PlanetValue5 = size == 1 ? 4 : 0;
        if (size == 1) {
            const double a = g.Rnd(), b = g.Rnd(), d = g.Rnd();
            e.PlanetValue4 = 256 * (static_cast<Long>(Int(a + b + d * energy)) % 3);
        } else {
            e.PlanetValue4 = 0;
        }
        e.PlanetFlag = 0;
        e.PlanetValue3 = 0;
        c.CurrentSystem = *rec;
    }
    c.pnlOrbitingVisible = false;
    PassTime(g, 0.05f);
    // The log is built while p still names the planet, because cmdLeaveOrbit_Click sets
    // OrbitPlanet to 0. It is printed after that call's own output.
    const std::string log =
        g.Text("SSCONTRL0024") + GetPlanetName(g, c.CurrentSystem.DescriptorName, p, c.SSSystemName) + "!";
    PlaySound(g, "SBDESTRD.WAV");
    cmdLeaveOrbit_Click(g);
    PrintOutput(g, log);
    c.DrawTag.clear();
    UpdateSelect(g);
}

void cmdShields_Click(Game& g) {
    CommandCarriedOut(g);
    // Undamaged shields are set to 0. Damaged shields only give the sound.
    if (g.st.SystemDamage[kShields] == 0.0f)
        SetShields(g, 0);
    else
        PlaySound(g, "NOTRESP.WAV");
}

void cmdEnergy_Click(Game& g) {
    CommandCarriedOut(g);
    GameState& s = g.st;
    ConsoleState& c = g.console;
    const PlanetEntry* p = PlanetOf(g, SelectedNumber(c));
    if (p == nullptr) return;
    // The planet's energy class is its state field at 256. Class 0 has nothing to draw.
    const int energyClass = PlanetStateField(p->PlanetValue4, 256);
    if (energyClass == 0) {
        MessageBox(g, -1, g.Text("SSCONTRL0002"));
        c.Enabled.cmdEnergy = false;
        return;
    }
    // The room is MaxEnergy minus the shields and ship energy together.
    const long long room = static_cast<long long>(s.MaxEnergy) - (static_cast<long long>(s.ShieldLevel) + s.ShipEnergy);
    if (room <= 0) {
        // Full, the shields' energy counted: there is nothing to draw into.
        MessageBox(g, -1, g.Text("SSCONTRL0003"));
        c.Enabled.cmdEnergy = false;
        return;
    }
    const Single t = s.SSChanceTable[energyClass];
    // The divisor is the field at 1024 (at least 1) only when the field at 16384 equals 2.
    // Otherwise it is 1.
    const int d =
        PlanetStateField(p->PlanetValue4, 16384) == 2 ? std::max(PlanetStateField(p->PlanetValue4, 1024), 1) : 1;
    const Single rate = t / static_cast<Single>(d);
    // The offer is t x room / d scaled down by 100. While EnergyTaken is positive, it acts as a
    // remaining allowance that caps the offer.
    Single offer = static_cast<Single>(Int(static_cast<double>(t) * room / d + 0.99 + 0.5) / 100);
    bool capped = false;
    if (offer > c.EnergyTaken && c.EnergyTaken > 0) {
        offer = c.EnergyTaken;
        capped = true;
    }
    const std::string& nl = s.NewLine;
    const std::string prompt = g.Text("SSCONTRL0004") + nl + Format(rate, ".00") + g.Text("SSCONTRL0005") + nl +
                               g.Text("SSCONTRL0006") + Trim(Str(static_cast<long>(s.ShieldLevel) + s.ShipEnergy)) +
                               g.Text("SSCONTRL0007");
    Single start = 1, factor = 0.01f;
    // The box bears the console's title: a box without one would show the program's name.
    const Single amount = static_cast<Single>(
        SetupNumberDialog(g, prompt, g.Text("SSCCap"), g.Text("SSCONTRL0008"), start, 0, offer, factor));
    // The test also rejects a result that is not a number.
    if (!(amount > 0)) {
        g.console.GoatFocus = false;  // nothing drawn: the focus stays where it is
        return;
    }
    if (capped) {
        // A capped draw uses up the allowance. When it reaches 0 or less, the command is disabled
        // and the allowance is reset to 0.
        c.EnergyTaken = CInt(static_cast<double>(c.EnergyTaken) - amount);
        if (c.EnergyTaken <= 0) {
            c.Enabled.cmdEnergy = false;
            c.EnergyTaken = 0;
        }
    }
    PrintOutput(g,
                g.Text("SSCONTRL0009") + Trim(Str(amount)) + g.Text(amount == 1.0f ? "SSCONTRL0065" : "SSCONTRL0010"));
    // The energy gained is amount / rate x 100: drawing 5 at a rate of 0.5 adds 1000. The next
    // line cuts it back so that the shields and ship together stay within MaxEnergy.
    s.ShipEnergy = CLng(static_cast<double>(s.ShipEnergy) + static_cast<double>(amount / rate * 100));
    if (static_cast<long long>(s.ShieldLevel) + s.ShipEnergy > s.MaxEnergy) s.ShipEnergy = s.MaxEnergy - s.ShieldLevel;
    // The draw costs game time equal to the amount.
    PassTime(g, amount);
    UpdateGeneralReport(g);
    UpdateBaseReport(g);
    ShowStarbaseStatus(g);
    UpdateBars(g);
    UpdateCommandState(g);
}

void cmdRecord_Click(Game& g) {
    CommandCarriedOut(g);
    ConsoleState& c = g.console;
    if (SolarSystemRecord* rec = VisitedSystem(g)) {
        // The trimmed notes are stored and shown back. They are written to the notes file only
        // when the notes option is on.
        rec->Notes = Trim(c.txtNotes);
        c.txtNotes = rec->Notes;
    }
    c.Enabled.cmdRecord = false;
    if (g.options.chkNotes) SaveNotes(g, g.st.ConfigName);
}

void cmdReset_Click(Game& g) {
    CommandCarriedOut(g);
    ConsoleState& c = g.console;
    const SolarSystemRecord* rec = VisitedSystem(g);
    // The shown notes return to the stored ones, or to empty when no system is at the ship's
    // sector.
    c.txtNotes = rec != nullptr ? rec->Notes : std::string();
    c.Enabled.cmdRecord = false;
}

}  // namespace kv
