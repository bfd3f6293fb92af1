/*
 * Maps the library options held in GameState to and from sixteen text values in section "Lib" of a
 * per-configuration application key, through any SettingsStore. Saving turns each option into text
 * with the helpers below. Loading parses each text back and leaves an option unchanged when its
 * text fits no value. Index k of kKeys is index k of the value arrays in both directions. Loading
 * also drives SetAutoTargetCalculator, which itself writes ComAutoTC back when the switch was made
 * by hand or turned off.
 */
#include "state/LibraryOptions.h"

#include <array>
#include <cmath>

#include "state/ConfigName.h"
#include "state/Numeric.h"
#include "state/Options.h"
#include "state/Utilities.h"

namespace kv {
namespace {

constexpr const char* kSection = "Lib";
constexpr int kKeyCount = 16;
// Index k here must match index k of the arrays in SaveLibOptions and LoadLibOptions; reordering
// one without the others swaps options.
const char* const kKeys[kKeyCount] = {
    "TorZarvonis",        "TorSpread",        "TorSpreadType",      "TorSpreadZarvonis",
    "TorZarvoniStarbase", "TorZSBAmount",     "TorZSBFireDisabled", "SheLevel",
    "SheFrequency",       "SheEnergyReserve", "PhaKillOrDisable",   "PhaZarvoniStarbase",
    "PhaZSBEnergyFire",   "ComAutoSHE",       "ComAutoLRS",         "ComAutoTC"};

// The application key of a configuration: kConfigsApp, a backslash, then the name exactly as
// given.
std::string LibApp(const std::string& name) { return std::string(kConfigsApp) + "\\" + name; }

// The stored number of an option button 1..count, or 0 when the text names none.
int OptionNumber(const std::string& text, int count) {
    // Example with count 3: "2" gives 2, while "2.5", "0" and "4" all give 0, which callers treat
    // as no change.
    const double v = Val(text);
    if (v != std::floor(v) || v < 1 || v > count) return 0;
    return static_cast<int>(v);
}

// Selects button (number - 1) of a group numbered from 0; a text naming no button keeps it.
void SelectFromZero(Integer& selected, const std::string& text, int count) {
    // Example: text "3" with count 3 selects index 2; text "0" leaves the selection as it was.
    if (const int n = OptionNumber(text, count); n > 0) selected = static_cast<Integer>(n - 1);
}

// The stored position of a group numbered from 0: 1..count, "0" when none is selected.
std::string PositionFromZero(Integer selected, int count) {
    // Example: index 1 of 3 gives "2"; -1, or any index at or past count, gives "0".
    return selected >= 0 && selected < count ? std::to_string(selected + 1) : "0";
}

// Any text other than exactly "True" or "False" leaves the flag unchanged.
void SetCheck(Flag& box, const std::string& text) {
    if (text == "True") box = kTrue;
    if (text == "False") box = kFalse;
}

// A scroll bar takes the numeric value of its caption when it lies in the bar's range.
void MirrorBar(Integer& bar, const std::string& caption, int max) {
    // Example with max 1000: "250" sets the bar to 250 through CInt, while "1500" or "-5" leave it
    // as it was.
    const double v = Val(caption);
    if (v >= 0 && v <= max) bar = CInt(v);
}

}  // namespace

// Both one-argument overloads use the game's own settings store.
void SaveLibOptions(Game& g, const std::string& name) { SaveLibOptions(g, g.settings, name); }

void SaveLibOptions(Game& g, SettingsStore& store, const std::string& name) {
    if (IsGeneralConfig(name)) return;
    const GameState& s = g.st;
    // Shield level is written 1-based as it stands when it is in 1..3, unlike the groups numbered
    // from 0. ComAutoTC comes from the timer's state, not from a GameState field.
    const std::array<std::string, kKeyCount> v = {
        PositionFromZero(s.LibTorZarvonis, 3),
        BoolText(s.LibTorSpread != 0),
        PositionFromZero(s.LibTorSpreadType, 2),
        s.LibTorSpreadZarvonis,
        BoolText(s.LibTorZarvoniStarbase != 0),
        PositionFromZero(s.LibTorZSBAmount, 3),
        BoolText(s.LibTorZSBFireDisabled != 0),
        s.LibShieldLevel >= 1 && s.LibShieldLevel <= 3 ? std::to_string(s.LibShieldLevel) : "0",
        PositionFromZero(s.LibShieldFrequency, 3),
        s.LibShieldReserve,
        PositionFromZero(s.LibPhaKillOrDisable, 2),
        BoolText(s.LibPhaZarvoniStarbase != 0),
        s.LibPhaZSBEnergyFire,
        BoolText(s.ComAutoShieldsBackup != 0),
        BoolText(s.ComAutoLRS != 0),
        BoolText(g.TimerEnabled(Timer::frmCOM_tmrTC)),
    };
    const std::string app = LibApp(name);
    for (int k = 0; k < kKeyCount; ++k) store.SaveSetting(app, kSection, kKeys[k], v[static_cast<size_t>(k)]);
}

void LoadLibOptions(Game& g, const std::string& name) { LoadLibOptions(g, g.settings, name); }

void LoadLibOptions(Game& g, SettingsStore& store, const std::string& name) {
    if (IsGeneralConfig(name)) return;
    GameState& s = g.st;
    const std::string app = LibApp(name);
    auto read = [&](int k) { return store.GetSetting(app, kSection, kKeys[k], kNotUsed); };

    std::array<std::string, kKeyCount> v;
    // Only the first key is read before the check. SaveLibOptions writes all sixteen keys, so the
    // reads after it find the values just saved, and loading re-applies the current options.
    v[0] = read(0);
    // A configuration without library options takes the current ones as its own.
    if (v[0] == kNotUsed) SaveLibOptions(g, store, name);
    for (int k = 1; k < kKeyCount; ++k) v[static_cast<size_t>(k)] = read(k);

    SelectFromZero(s.LibTorZarvonis, v[0], 3);
    SetCheck(s.LibTorSpread, v[1]);
    SelectFromZero(s.LibTorSpreadType, v[2], 2);
    s.LibTorSpreadZarvonis = v[3];
    SetCheck(s.LibTorZarvoniStarbase, v[4]);
    SelectFromZero(s.LibTorZSBAmount, v[5], 3);
    SetCheck(s.LibTorZSBFireDisabled, v[6]);
    // The guard keeps the dialog from explaining the energy saver while it is being loaded.
    s.LibComputerState[2] = -1;
    if (const int n = OptionNumber(v[7], 3); n > 0) s.LibShieldLevel = static_cast<Integer>(n);
    s.LibComputerState[2] = 0;
    SelectFromZero(s.LibShieldFrequency, v[8], 3);
    s.LibShieldReserve = v[9];
    SelectFromZero(s.LibPhaKillOrDisable, v[10], 2);
    SetCheck(s.LibPhaZarvoniStarbase, v[11]);
    s.LibPhaZSBEnergyFire = v[12];
    SetCheck(s.ComAutoShieldsBackup, v[13]);
    SetCheck(s.ComAutoLRS, v[14]);
    // A stored "True" marks the switch as made by hand before it is applied, so
    // SetAutoTargetCalculator keeps it on and stores it. A missing or unknown text still switches
    // it on but sets no tag.
    if (v[15] == "True") s.ComTCTag = "Manual";
    SetAutoTargetCalculator(g, v[15] != "False");

    MirrorBar(s.LibShieldReserveBar, s.LibShieldReserve, 1000);
    // The test reads the stored text of the frequency group, so only the third button turns off
    // automatic raising; a missing value counts as not "3".
    if (v[8] != "3") {
        s.ComAutoShieldsEnabled = kTrue;
        s.ComAutoShields = s.ComAutoShieldsBackup;
    } else {
        // No automatic raising: the panel's box is greyed and cleared, the player's choice kept.
        s.ComAutoShieldsEnabled = kFalse;
        s.ComAutoShields = kFalse;
        // Unlike the SetCheck above, any text other than "True" clears the kept choice here.
        s.ComAutoShieldsBackup = ToFlag(v[13] == "True");
    }
    // The caption follows the stored text, not LibPhaKillOrDisable, so an unreadable value keeps
    // the selection but empties the caption.
    s.ComPhaserModeCaption = v[10] == "1" ? g.Text("Kill") : v[10] == "2" ? g.Text("Disable") : "";
    MirrorBar(s.LibPhaZSBEnergyBar, s.LibPhaZSBEnergyFire, 2000);

    g.host.Refresh(View::LibOptions);
    g.host.Refresh(View::ComputerPanel);
}

void SetAutoTargetCalculator(Game& g, bool on) {
    GameState& s = g.st;
    // Nothing changes, is redrawn or is stored when the timer is already in the requested state.
    if (g.TimerEnabled(Timer::frmCOM_tmrTC) == on) return;
    const bool manual = s.ComTCTag == "Manual";
    if (on) {
        g.SetTimer(Timer::frmCOM_tmrTC, true);
    } else if (!manual) {
        g.SetTimer(Timer::frmCOM_tmrTC, false);
        s.ComTargetText.clear();
    }
    g.host.Refresh(View::ComputerPanel);
    // Example: on with no tag starts the timer but stores nothing; off with no tag stops it and
    // stores the stopped state.
    if (manual || !on) {
        const std::string& config = g.options.lblConfigName;
        if (!IsGeneralConfig(config))
            g.settings.SaveSetting(LibApp(config), kSection, "ComAutoTC",
                                   BoolText(g.TimerEnabled(Timer::frmCOM_tmrTC)));
    }
}

}  // namespace kv
