/*
 * Fires the stored phaser plan one entry at a time against the current quadrant's sector grid.
 * FirePhasers refuses an empty plan, lets the hostiles fire first through HitShip, and then hands
 * over to PhaserVolley. PhaserVolley builds a Shot for each readable entry, and Shot::Fire charges
 * the energy, resolves tracking and the target cell, then dispatches to one of the Hit methods.
 * Each Hit method changes GameState, animates the scan and appends to the Shot's message line,
 * which the volley prints once the shot is over. ShipEnergy is debited before any hit is resolved,
 * and Refund gives it back on the misses that cost nothing.
 */
#include "engine/tactical/Phasers.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/computer/Displays.h"
#include "engine/computer/FirePlan.h"
#include "engine/tactical/Destroy.h"
#include "engine/tactical/Hostiles.h"
#include "engine/tactical/SectorHit.h"
#include "engine/tactical/WeaponEffects.h"
#include "engine/turn/Condition.h"
#include "engine/turn/QuadrantLookups.h"
#include "state/Numeric.h"

namespace kv {
namespace {

// A Zarvoni ship, cloaked ship or the Morv ship shot at with `amount` from the ship's sector:
// the energy it keeps. Near targets suffer more: about 2 x amount / distance.
Integer PhaserDamage(const GameState& s, int row, int col, Integer energy, long amount) {
    // The distance is the straight-line distance from the ship's sector to the target cell, in
    // sector units.
    const double dc = s.ShipSectorCol - col, dr = s.ShipSectorRow - row;
    // The distance passes through Single, so it carries single precision from here on.
    const double d = static_cast<Single>(std::sqrt(dc * dc + dr * dr));
    // A target on the ship's own sector is given -1, which the callers treat as destroyed.
    if (d == 0) return -1;
    // Example: energy 100 at distance 5 gives need 250.
    const Integer need = CInt(energy / 2.0 * d);
    // Worked through, this is about energy - 2 x amount / d: with need 250, amount 50 and d 5 it
    // gives (250 - 50) / 5 x 2 = 80, so the target loses 20.
    return CInt((need - static_cast<double>(amount)) / d * 2);
}

// The position text of a message: " 3 , 4".
std::string Position(int row, int col) { return Str(row) + " ," + Str(col); }

// One entry of the plan under way.
struct Shot {
    // Game and state are held by reference, so every method acts on the live game.
    Game& g;
    GameState& s;
    // The line starts with the shot's number and collects what the shot did; HitCloaked may print
    // it early and start a new one.
    std::string line;
    // These start as the planned cell and become the tracked cell when Fire follows a moved ship
    // or aims at the Morv ship.
    int row = 0, col = 0;
    long amount = 0;
    // PhaserVolley reads this after Fire to stop the whole volley.
    bool morvDestroyed = false;

    // ShipEnergy is widened to long long before amount is added, so the sum cannot overflow before
    // Clamp32 takes it.
    void Refund() { s.ShipEnergy = Clamp32(static_cast<long long>(s.ShipEnergy) + amount); }

    // The beam runs from the ship's sector to the current row and col, so it must only be drawn
    // once tracking has settled them.
    void Beam() { g.host.Scan().AnimateSectorMove(s.ShipSectorRow, s.ShipSectorCol, row, col, kPhaserBeam); }

    void HitZarvoni(int slot) {
        Integer& energy = s.ZarvoniEnergy[static_cast<size_t>(slot)];
        if (energy < 0) {
            // Destroyed, or pulled in by a starbase, since the plan was made: the energy is spent.
            line += g.Text("KVBASIC0256");
            return;
        }
        Beam();
        g.host.Scan().ShowBeamLines(kPhaserBeam, kPhaserBeam, true);
        PlaceSectorMarker(g, SectorMarker::ZarvoniShield, row, col);
        g.host.Scan().ShowMarker(SectorMarker::ZarvoniShield, true);
        g.host.Refresh(View::ShortRangeScan);
        PlaySound(g, "PHASER.WAV");
        Pause(g, 0.6);
        g.host.Scan().ShowMarker(SectorMarker::ZarvoniShield, false);
        g.host.Scan().ShowBeamLines(kPhaserBeam, kPhaserBeam, false);
        g.host.Refresh(View::ShortRangeScan);
        Pause(g, 0.3);

        // PhaserDamage works from the ship's current sector to the tracked cell.
        energy = PhaserDamage(s, row, col, energy, amount);
        line +=
            g.Text("KVBASIC0053") + s.EnemyText + g.Text("KVBASIC0054") + Position(row, col) + g.Text("KVBASIC0055");
        // At exactly 0 the ship is recorded as beaten but is not destroyed, so it stays in its
        // cell.
        if (energy == 0) {
            line += g.Text("KVBASIC0056");
            RecordEnemyDestroyed(g, slot);
        } else if (energy < 0) {
            line += g.Text("KVBASIC0057");
        } else if (energy < 20) {
            line += g.Text("KVBASIC0058");
        } else {
            line += g.Text("KVBASIC0059");
        }
        // Destruction waits until the message has been built, so the line still names the ship's
        // position.
        if (energy < 0) DestroyZarvoniShip(g, slot);
        UpdateZarvoniReport(g);
    }

    void HitStarbase() {
        const int n = s.QuadStarbase;
        // QuadStarbase selects a record from 1 to 3. Any other value means the grid holds a
        // starbase code with no record, so the cell is cleared and the energy is spent.
        if (n < 1 || n > 3) {
            line += g.Text("KVBASIC0257");
            ClearUnrecordedCell(g, row, col);
            return;
        }
        Long& strength = s.Starbases[3][static_cast<size_t>(n)];
        // Example: SkillLevel 3 and amount 200 take 300 from the base's strength.
        strength = CLng(strength - s.SkillLevel * static_cast<double>(amount) / 2);
        // On this path the base is destroyed without any beam animation, and ScoreCounterE is left
        // unchanged.
        if (strength < 0) {
            line += g.Text("KVBASIC0036") + Str(n) + g.Text("KVBASIC0258");
            DestroyFriendlyStarbase(g);
            ShowStarbaseStatus(g);
            return;
        }
        Beam();
        PlaceSectorMarker(g, SectorMarker::StarbaseShield, row, col);
        g.host.Scan().ShowMarker(SectorMarker::StarbaseShield, true);
        PlaySound(g, "PHASER.WAV");
        FlashPhaserBeam(g, kPhaserBeam, 0.9, 0.6);
        g.host.Scan().ShowMarker(SectorMarker::StarbaseShield, false);
        line += g.Text("KVBASIC0036") + Str(n) + g.Text("KVBASIC0037");
        ++s.ScoreCounterE;
        ShowStarbaseStatus(g);
    }

    void HitZarvoniBase() {
        // The product is formed in long long before Clamp32; amount 100 takes 500.
        s.ZarvoniBase[5] = Clamp32(static_cast<long long>(s.ZarvoniBase[5]) - 5LL * amount);
        Beam();
        PlaceSectorMarker(g, SectorMarker::ZarvoniShield, row, col);
        g.host.Scan().ShowMarker(SectorMarker::ZarvoniShield, true);
        PlaySound(g, "PHASER.WAV");
        FlashPhaserBeam(g, kPhaserBeam, 0.9, 0.7);
        if (s.ZarvoniBase[5] < 0) {
            line += s.EnemyText + g.Text("KVBASIC0039");
            DestroyZarvoniBase(g);
        } else {
            Pause(g, 0.1);
            line += s.EnemyText + g.Text("KVBASIC0038");
        }
        ShowStarbaseStatus(g);
    }

    void HitCloaked() {
        const int c = FindCloakedShip(g, row, col);
        // FindCloakedShip gives a slot below 1 when no cloaked ship is recorded at the cell.
        if (c < 1) {
            line += s.EnemyText + g.Text("KVBASIC0034");
            ClearUnrecordedCell(g, row, col);
            return;
        }
        Integer& energy = s.CloakedEnergy[static_cast<size_t>(c)];
        if (energy < 0) {
            line += g.Text("KVBASIC0256");
            return;
        }
        Beam();
        PlaceSectorMarker(g, SectorMarker::ZarvoniShield, row, col);
        g.host.Scan().ShowMarker(SectorMarker::ZarvoniShield, true);
        PlaySound(g, "PHASER.WAV");
        FlashPhaserBeam(g, kPhaserBeam, 0.9, 0.6);
        energy = PhaserDamage(s, row, col, energy, amount);
        line +=
            g.Text("KVBASIC0040") + s.EnemyText + g.Text("KVBASIC0041") + Position(row, col) + g.Text("KVBASIC0042");
        // A cloaked ship dies below 1, while a Zarvoni ship dies only below 0.
        if (energy < 1) {
            line += g.Text("KVBASIC0043");
        } else if (energy < 20) {
            line += g.Text("KVBASIC0044");
            g.host.Scan().DrawSector(row, col, 9);  // the cloak fails: the ship is seen
            // The part of the line built so far is printed here, and a new line with the position
            // starts, which PhaserVolley prints after the shot.
            PrintOutput(g, line);
            line = s.EnemyText + g.Text("KVBASIC0045") + Position(row, col);
        } else {
            line += g.Text("KVBASIC0046");
        }
        if (energy < 1) DestroyCloakedShip(g, c);
        UpdateZarvoniReport(g);
    }

    void HitMorv() {
        ShowStarbaseStatus(g);
        Beam();
        g.host.Scan().ShowBeamLines(kPhaserBeam, kPhaserBeam, true);
        g.host.Refresh(View::ShortRangeScan);
        PlaySound(g, "PHASER.WAV");
        // Example: after one Morv ship destroyed, the shield shows while strength is at least 0.75
        // x 1,200,000 = 900,000.
        const bool shielded = s.MorvStrength >= 0.75 * (1000000.0 + 200000.0 * s.MorvShipsDestroyed);
        if (shielded) {
            PlaceSectorMarker(g, SectorMarker::MorvShield, s.MorvShip[3], s.MorvShip[4]);
            g.host.Scan().ShowMarker(SectorMarker::MorvShield, true);
            g.host.Refresh(View::ShortRangeScan);
        }
        // The phaser-frequency retrofit makes the phasers bite and lets them break the tractor.
        const double bonus = Val(s.RetrofitButtonTag[2]) > 0 ? 3.0 : 0.0;
        // Example: MorvTimerScale 1 plus the bonus of 3, with amount 500, takes 2000.
        s.MorvStrength = CLng(s.MorvStrength - (s.MorvTimerScale + bonus) * static_cast<double>(amount));
        // The markers are cleared and the flag is set, but nothing is added to the line, and
        // PhaserVolley stops before printing it.
        if (s.MorvStrength < 0) {
            g.host.Scan().ShowMarker(SectorMarker::MorvShield, false);
            g.host.Scan().ShowBeamLines(kPhaserBeam, kPhaserBeam, false);
            DestroyMorvShip(g);
            morvDestroyed = true;
            return;
        }
        PlaySound(g, "MVHIT.WAV");
        Pause(g, 0.6);
        // The shield marker is hidden whether or not it was shown.
        g.host.Scan().ShowMarker(SectorMarker::MorvShield, false);
        g.host.Scan().ShowBeamLines(kPhaserBeam, kPhaserBeam, false);
        g.host.Refresh(View::ShortRangeScan);
        line += g.Text("KVBASIC0047") + s.StrongEnemyText + g.Text("KVBASIC0048");
        if (g.TimerEnabled(Timer::frmSRS_tmrMorvTractor)) {
            const Single r = g.Rnd() * 1000.0f;
            // Without the retrofit the bonus is 0, so the tractor is never broken. With it, 1000
            // energy gives 150 to beat r.
            if (amount * 0.05 * bonus > r) {
                s.MorvCounterA = static_cast<Integer>(Int(g.RndExact() * 3));
                HideSRSOverlays(g);
                PrintOutput(g, g.Text("KVBASIC0049") + s.StrongEnemyText + g.Text("KVBASIC0050"));
                MessageBox(g, -1, g.Text("KVBASIC0051") + s.StrongEnemyText + g.Text("KVBASIC0052"), 0);
            }
        }
    }

    // Fires one readable entry.
    void Fire(const PhaserEntry& e) {
        row = e.row;
        col = e.col;
        amount = e.amount;
        // An amount below 1 costs nothing and returns before any tracking.
        if (amount < 1) {
            // Nothing to fire. The disable mode plans nothing for a ship already too weak to
            // move: it is left where that mode would leave it.
            const auto slot = static_cast<size_t>(e.slot);
            // The ship counts as weak when its slot holds a placed ship (row 1 or more) whose
            // energy is from 0 to 19.
            const bool weak =
                e.slot >= 1 && s.ZarvoniShips[1][slot] >= 1 && s.ZarvoniEnergy[slot] >= 0 && s.ZarvoniEnergy[slot] < 20;
            line += g.Text(weak ? "KVBASIC0254" : "KVBASIC0255");
            return;
        }
        // A shot larger than the free energy is refused with nothing debited.
        if (s.ShipEnergy < amount) {
            line += g.Text("KVBASIC0030");
            return;
        }
        s.ShipEnergy -= static_cast<Long>(amount);
        UpdateBars(g);

        // Tracking: the better the long-range sensors, the easier; damaged short-range sensors
        // make it harder.
        Single a = 0.5f - (s.LRSRange - 1) * 0.1f, b = 0.6f - (s.LRSRange - 1) * 0.2f;
        if (s.SystemDamage[kShortRangeSensors] > 0) a += 0.1f, b += 0.2f;
        // With damage of 7 or more, both steps apply, so a rises by 0.2 and b by 0.4 in all.
        if (s.SystemDamage[kShortRangeSensors] >= 7.0f) a += 0.1f, b += 0.2f;
        int locked = -1;  // -1 none, 0 the Morv ship, 1..10 a Zarvoni ship
        if (e.slot >= 1) {
            // Each tolerance is 1 when its draw passes a, and 0 otherwise.
            const int tRow = g.Rnd() > a ? 1 : 0;
            const int tCol = g.Rnd() > a ? 1 : 0;
            const bool tAny = g.Rnd() > b;
            const int sr = s.ZarvoniShips[1][static_cast<size_t>(e.slot)],
                      sc = s.ZarvoniShips[2][static_cast<size_t>(e.slot)];
            // Example: planned (3, 4) with the ship now at (4, 4) needs a row tolerance of 1, and
            // the column matches. A passing tAny follows the ship however far it has gone.
            if ((std::abs(sr - row) <= tRow && std::abs(sc - col) <= tCol) || tAny) {
                locked = e.slot;
                row = sr;
                col = sc;
            }
        }
        if (e.kind == "MV") {
            // Only the Morv ship of this quadrant can be aimed at; otherwise the energy comes back.
            const bool here = s.MorvShip[1] == s.ShipQuadrantRow && s.MorvShip[2] == s.ShipQuadrantCol &&
                              InGrid(s.MorvShip[3]) && InGrid(s.MorvShip[4]) &&
                              s.SectorGrid[s.MorvShip[3]][s.MorvShip[4]] == kMorv;
            if (!here) {
                Refund();
                line += g.Text("KVBASIC0031");
                return;
            }
            // A lock of 0 only marks the Morv entry as aimed; the dispatch below then goes by the
            // grid code at the Morv cell.
            locked = 0;
            row = s.MorvShip[3];
            col = s.MorvShip[4];
        }

        // A cell outside the grid reads as empty.
        const Integer code = InGrid(row) && InGrid(col) ? s.SectorGrid[row][col] : Integer{kEmpty};
        // A Zarvoni entry whose tracking failed is refunded, whatever its cell now holds.
        if (locked == -1 && e.slot >= 1) {
            Refund();  // the ship slipped away
            line += g.Text("KVBASIC0031");
        } else if (code == kEmpty && locked == -1) {
            PlaySound(g, "PHASER.WAV");
            Pause(g, 0.2);
            // The amount fired is reported, with a separate key for the singular case of exactly
            // 1.
            line += CStr(static_cast<long long>(amount)) + g.Text(amount == 1 ? "KVBASIC0261" : "KVBASIC0032");
        } else if (locked > 0) {
            HitZarvoni(locked);
        } else if (const int found = FindEnemyShip(g, row, col); found > 0) {
            HitZarvoni(found);
        } else {
            switch (code) {
                case kShip:
                    Refund();
                    line += g.Text("KVBASIC0033");
                    break;
                case kZarvoni:
                    // No ship stands behind the code: the energy is spent, the cell cleared.
                    line += s.EnemyText + g.Text("KVBASIC0034");
                    ClearUnrecordedCell(g, row, col);
                    break;
                case kStar:
                    // These two calls take the column before the row.
                    ShowPhaserAtStar(g, col, row);
                    line += g.Text("KVBASIC0035");
                    ResolveSectorHit(g, col, row);
                    break;
                case kStarbase: HitStarbase(); break;
                case kZarvoniStarbase: HitZarvoniBase(); break;
                case kCloaked: HitCloaked(); break;
                case kMorv: HitMorv(); break;
                // Any other code spends the energy and adds nothing to the line.
                default: break;
            }
        }
    }
};

}  // namespace

void FirePhasers(Game& g) {
    GameState& s = g.st;
    // An empty plan costs nothing and gives the hostiles no turn.
    if (s.PhaserPlan.empty()) {
        MessageBox(g, -1, g.Text("KVBASIC0028"), 0);
        return;
    }
    SetFormsEnabled(g, false);
    // The hostiles fire before any phaser does.
    HitShip(g);
    if (s.ShipLost || !s.GameRunning) return;
    PhaserVolley(g);
}

void PhaserVolley(Game& g) {
    GameState& s = g.st;
    // The plan is copied, so the loop runs over the plan as it stood when the volley began.
    const std::vector<std::string> plan = s.PhaserPlan;
    for (size_t i = 0; i < plan.size(); ++i) {
        const auto entry = ReadPhaserEntry(plan[i]);
        if (!entry) continue;
        // The message line starts with the entry's number, counted from 1.
        Shot shot{g, s, g.Text("KVBASIC0029") + Str(static_cast<int>(i + 1)) + " -> "};
        shot.Fire(*entry);
        // A flare that reached the ship has ended the game.
        if (!s.GameRunning) return;
        // Breaking here skips printing this shot's line, but EndWeaponAction still runs.
        if (shot.morvDestroyed) break;
        PrintOutput(g, shot.line);
    }
    EndWeaponAction(g);
}

}  // namespace kv
