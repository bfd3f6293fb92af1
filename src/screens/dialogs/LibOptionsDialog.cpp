/*
 * Handles the library options dialog. It maps each tab to a page and shows a warning when the
 * configuration name matches "General". It steps the spread count within 1 to 9, and the shield
 * and phaser choices update the computer panel. Slider values are clamped and copied into their
 * text fields. Apply and OK save under the configuration name unless that name is General. Cancel
 * reloads the options from the same name. Close only hides the window, neither saving nor
 * reloading.
 */
#include "screens/dialogs/LibOptionsDialog.h"

#include <algorithm>

#include "engine/computer/AutoShields.h"
#include "state/ConfigName.h"
#include "state/LibraryOptions.h"
#include "state/Numeric.h"

namespace kv {
namespace {

constexpr const char* kGeneral = "General";

const std::string& ConfigName(const Game& g) { return g.options.lblConfigName; }

void SetSpreadCount(Game& g, double n) {
    // Clamping before the conversion keeps the count at 9 when stepped up from 9, and at 1 when
    // stepped down from 1.
    g.st.LibTorSpreadZarvonis = CStr(static_cast<long long>(std::clamp(n, 1.0, 9.0)));
    g.host.Refresh(View::LibOptions);
}

}  // namespace

LibOptionsPage LibOptionsTabPage(int tab) {
    // Tab 1 and any unknown tab give the shields page.
    switch (tab) {
        case 2: return LibOptionsPage::Torpedoes;
        case 3: return LibOptionsPage::Phasers;
        default: return LibOptionsPage::Shields;
    }
}

void LibOptionsActivate(Game& g) {
    g.st.LibOptionsDialog.WarningVisible = SameConfigName(ConfigName(g), kGeneral);
    g.host.Refresh(View::LibOptions);
}

int SpreadDigitCell(const std::string& caption) {
    const double n = Val(caption);
    // Whole values 1 to 9 map to cells 8 down to 0; for example, "3" gives 6. Fractions and values
    // out of range give -1.
    if (n != Int(n) || n < 1 || n > 9) return -1;
    return 9 - static_cast<int>(n);
}

// The whole part is stepped, so "4.7" becomes 5. An empty or non-numeric count reads as 0 and
// steps to 1 either way.
void SpreadCountUp(Game& g) { SetSpreadCount(g, Int(Val(g.st.LibTorSpreadZarvonis)) + 1); }

void SpreadCountDown(Game& g) { SetSpreadCount(g, Int(Val(g.st.LibTorSpreadZarvonis)) - 1); }

void ChooseShieldLevel(Game& g, int level) {
    GameState& s = g.st;
    if (level < 1 || level > 3) return;
    s.LibShieldLevel = static_cast<Integer>(level);
    // The level is set even when the three-line notice shows.
    if (level == 3 && s.LibComputerState[2] == 0) {
        const std::string& nl = s.NewLine;
        MessageBox(g, -1, g.Text("LIBOPTN0002") + nl + g.Text("LIBOPTN0003") + nl + g.Text("LIBOPTN0004"), 0);
    }
}

void ChooseShieldFrequency(Game& g, int frequency) {
    GameState& s = g.st;
    if (frequency < 0 || frequency > 2) return;
    s.LibShieldFrequency = static_cast<Integer>(frequency);
    const bool never = frequency == 2;
    s.ComAutoShieldsEnabled = ToFlag(!never);
    // Frequency 2 turns auto shields off and disables them. Any other frequency restores the
    // backed-up setting.
    s.ComAutoShields = never ? kFalse : s.ComAutoShieldsBackup;
    g.host.Refresh(View::ComputerPanel);
}

void ChoosePhaserMode(Game& g, int mode) {
    GameState& s = g.st;
    if (mode < 0 || mode > 1) return;
    s.LibPhaKillOrDisable = static_cast<Integer>(mode);
    s.ComPhaserModeCaption = g.Text(mode == 0 ? "Kill" : "Disable");
    g.host.Refresh(View::ComputerPanel);
}

void ShieldReserveChanged(Game& g, int value) {
    GameState& s = g.st;
    // The slider value is clamped to 0 to 1000, and the text copies the clamped value.
    s.LibShieldReserveBar = static_cast<Integer>(std::clamp(value, 0, 1000));
    s.LibShieldReserve = CStr(static_cast<long long>(s.LibShieldReserveBar));
}

void StarbaseEnergyChanged(Game& g, int value) {
    GameState& s = g.st;
    s.LibPhaZSBEnergyBar = static_cast<Integer>(std::clamp(value, 0, 2000));
    s.LibPhaZSBEnergyFire = CStr(static_cast<long long>(s.LibPhaZSBEnergyBar));
}

void LibOptionsApply(Game& g) {
    const std::string name = ConfigName(g);
    if (!SameConfigName(name, kGeneral)) SaveLibOptions(g, name);
}

void LibOptionsOK(Game& g) {
    LibOptionsApply(g);
    g.host.HideForm(Form::frmLibOptions);
    // Shields are raised or lowered only after the window hides, once the options are saved here
    // or reloaded in Cancel.
    RaiseLowerShields(g, 0);
}

void LibOptionsCancel(Game& g) {
    LoadLibOptions(g, ConfigName(g));
    g.host.HideForm(Form::frmLibOptions);
    RaiseLowerShields(g, 0);
}

void LibOptionsClose(Game& g) { g.host.HideForm(Form::frmLibOptions); }

}  // namespace kv
