/*
 * Runs the damage-control command as a chain of message boxes over the damage report: a
 * self-repair offer while damage control is damaged, then an early return or a fall-through to the
 * summary of remaining damage. The report is filled before any question so the player can see the
 * damage, and filled again after each change to SystemDamage or ShipEnergy.
 */
#include "engine/tactical/DamageControl.h"

#include "engine/computer/Displays.h"
#include "engine/tactical/Damage.h"
#include "state/Numeric.h"

namespace kv {

void DamageControl(Game& g) {
    GameState& s = g.st;
    g.host.ShowForm(Form::frmDamageReport);
    UpdateDamageReport(g);
    if (s.SystemDamage[kDamageControl] > 0) {
        const std::string ask =
            s.SystemNames[kDamageControl] + g.Text("COMMANDS0001") + s.NewLine + g.Text("COMMANDS0002");
        // Any answer but Yes leaves without the summary.
        if (MessageQuery(g, -1, ask, kYesNo | kExclamation) != kYes) {
            g.host.FocusCommandBar();
            return;
        }
        if (g.Rnd() < 0.6f) {
            // The amount is 1..150, e.g. a draw of 0.5 gives Int(76) = 76.
            const int amount = static_cast<int>(Int(g.RndExact() * 150 + 1));
            const int hit = DamageSystem(g, amount, 0);
            // With no system left working the hull takes the blow, and may give out.
            if (!s.GameRunning) return;
            MessageBox(g, 0,
                       hit >= 1 && hit <= kShipSystems
                           ? g.Text("COMMANDS0003") + s.SystemNames[static_cast<size_t>(hit)] + g.Text("COMMANDS0004")
                           : g.Text("COMMANDS0023"));
            g.host.FocusCommandBar();
            return;
        }
        MessageBox(g, 0, g.Text("COMMANDS0005"));
        // A damage of 0.35, for example, costs 35 energy.
        const double cost = static_cast<double>(s.SystemDamage[kDamageControl]) * 100;
        // The repair is refused when the cost equals the energy too, so this repair never uses up
        // all of it.
        if (cost >= s.ShipEnergy) {
            MessageBox(g, 3,
                       g.Text("COMMANDS0007") + s.NewLine + g.Text("COMMANDS0008") +
                           Str(static_cast<long>(s.ShipEnergy)) +
                           g.Text(s.ShipEnergy == 1 ? "COMMANDS0021" : "COMMANDS0009"));
            // The damage report stays the active window: the player picks the system to repair
            // first on it (the bar's activation would take the pick away).
            UpdateDamageReport(g);
            s.DamageReportMode = kTrue;
            return;
        }
        // The remaining energy goes back through CLng to a whole number.
        s.ShipEnergy = CLng(static_cast<double>(s.ShipEnergy) - cost);
        s.SystemDamage[kDamageControl] = 0;
        MessageBox(g, 3, g.Text("COMMANDS0006"));
        UpdateDamageReport(g);
        UpdateCommandState(g);
    }
    double sum = 0;
    for (int i = 1; i <= kShipSystems; ++i) sum += s.SystemDamage[static_cast<size_t>(i)];
    // The summary only follows when some system still carries damage.
    if (sum == 0) {
        MessageBox(g, 2, g.Text("COMMANDS0010"));
        UpdateCommandState(g);
        g.host.FocusCommandBar();
        return;
    }
    UpdateGeneralReport(g);
    MessageBox(g, 2,
               g.Text("COMMANDS0011") + s.NewLine + s.NewLine + g.Text("COMMANDS0012") +
                   Str(static_cast<long>(s.ShipEnergy)) + g.Text(s.ShipEnergy == 1 ? "COMMANDS0022" : "COMMANDS0013"));
    g.host.FocusCommandBar();
}

}  // namespace kv
