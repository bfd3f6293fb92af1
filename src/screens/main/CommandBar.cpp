/*
 * Maps the command bar's buttons, digit keys and popup menu onto their actions. A button counts as
 * off when it is disabled or its face colour is not the standard face, and Refused turns a click
 * on an off button into the no-response sound. Most commands end by giving the focus to the bar's
 * hidden button so the next key is a command; those that can end the game do so only while it
 * still runs. ArrangeCommandBar lays the 12 buttons out in a grid whose cells share their borders.
 */
#include "screens/main/CommandBar.h"

#include "engine/computer/Displays.h"
#include "engine/computer/FirePlan.h"
#include "engine/computer/Navigation.h"
#include "engine/tactical/DamageControl.h"
#include "engine/tactical/Hyperspace.h"
#include "engine/tactical/LongRangeScan.h"
#include "engine/tactical/Probes.h"
#include "engine/tactical/Shields.h"
#include "engine/tactical/ShipSystems.h"
#include "engine/tactical/ShortRangeScan.h"
#include "engine/turn/Refresh.h"
#include "engine/turn/Time.h"
#include "screens/main/MainMenu.h"
#include "screens/main/OptionsDialog.h"
#include "state/FileDialogSetup.h"
#include "state/Numeric.h"
#include "state/Options.h"
#include "state/SavedGame.h"
#include "state/WindowTable.h"

namespace kv {
namespace {

// The focus goes to the bar's hidden button, which makes the bar the active window: the
// player's next key is a command again, and no command button keeps the focus.
void FocusAway(Game& g) { g.host.FocusCommandBar(); }

// Plays the sound of a command whose system does not respond; true when it does not.
bool Refused(Game& g, CommandButton button) {
    // An off button makes no sound other than this one and does not run its command.
    if (!ButtonIsOff(g.st, button)) return false;
    PlaySound(g, "NOTRESP.WAV");
    FocusAway(g);
    return true;
}

void CommandNAV(Game& g) {
    GameState& s = g.st;
    // A long-range scan runs before navigation only when none was done yet, the option is on, its
    // button is enabled and the sensors show no damage. It costs 0.1 of time and updates the
    // galaxy record; the chart is shown again only if it was already visible.
    if (!s.LRSDone && s.ComAutoLRS && s.CommandLook.AutoLRS.Enabled && s.SystemDamage[kLongRangeSensors] <= 0) {
        PrintOutput(g, g.Text("COM0001"));
        PassTime(g, 0.1f);
        LRS(g);
        UpdateGalaxyRecord(g);
        if (g.host.IsFormVisible(Form::frmGalaxy)) g.host.ShowForm(Form::frmGalaxy);
    }
    Single maxWarp = 8.0f;
    // With the engines' button off a message warns, and warp is limited to 0.5 instead of 8.
    if (ButtonIsOff(s, CommandButton::cmdNAV)) {
        MessageBox(g, 5, s.SystemNames[kWarpEngines] + g.Text("COM0002"));
        maxWarp = 0.5f;
    }
    // The navigation dialog comes up as the active window.
    FocusAway(g);
    SetupNavDialog(g, maxWarp);
}

void CommandSRS(Game& g) {
    // A toggle: the scan is redrawn only when the window is shown.
    if (g.host.IsFormVisible(Form::frmSRS)) {
        g.host.HideForm(Form::frmSRS);
    } else {
        g.host.ShowForm(Form::frmSRS);
        SRS(g);
    }
    FocusAway(g);
}

void CommandLRS(Game& g) {
    if (Refused(g, CommandButton::cmdLRS)) return;
    // A second scan while LRSDone is set is turned away with a message, and no time passes.
    if (g.st.LRSDone) {
        MessageBox(g, 4, g.Text("COMMANDS0014"));
        FocusAway(g);
        return;
    }
    PrintOutput(g, g.Text("COM0001"));
    PassTime(g, 0.05f);
    LRS(g);
    g.host.BringToFront(Form::frmGalaxy);
    FocusAway(g);
}

void CommandPHA(Game& g) {
    if (Refused(g, CommandButton::cmdPHA)) return;
    FocusAway(g);
    // The phaser plan starts empty each time the dialog opens.
    g.st.PhaserPlan.clear();
    ParsePhaserTarget(g);
    g.host.ShowForm(Form::frmPHA);
}

void CommandTOR(Game& g) {
    if (Refused(g, CommandButton::cmdTOR)) return;
    FocusAway(g);
    // With no torpedoes of either class aboard, a message shows instead of the dialog.
    if (g.st.TorpedoStockClass1 + g.st.TorpedoStockClass2 > 0) {
        g.st.TorpedoPlan.clear();
        g.host.ShowForm(Form::frmTOR);
    } else {
        MessageBox(g, 6, g.Text("COMMANDS0018"));
    }
}

void CommandSHE(Game& g) {
    if (Refused(g, CommandButton::cmdSHE)) return;
    SetShields(g, 0);
    FocusAway(g);
}

// The computer panel comes up as the active window; hidden, it leaves the bar active.
void CommandCOM(Game& g) {
    if (Refused(g, CommandButton::cmdCOM)) return;
    // Giving the focus before showing leaves the panel active; after hiding, the bar keeps it.
    if (g.host.IsFormVisible(Form::frmCOM)) {
        g.host.HideForm(Form::frmCOM);
        FocusAway(g);
    } else {
        FocusAway(g);
        g.host.ShowForm(Form::frmCOM);
    }
}

// Probes, self-destruct and hyperspace may end the game: the focus comes back only while it
// still runs.
void CommandPRO(Game& g) {
    if (Refused(g, CommandButton::cmdPRO)) return;
    LaunchProbe(g);
    if (g.st.GameRunning) FocusAway(g);
}

// Self-destruct and hyperspace are not checked by Refused.
void CommandDES(Game& g) {
    SelfDestruct(g);
    if (g.st.GameRunning) FocusAway(g);
}

void CommandHYP(Game& g) {
    Hyperspace(g);
    if (!g.st.GameRunning) return;
    // After a hyperspace jump the forms are enabled again and the bar's activation runs again.
    SetFormsEnabled(g, true);
    CommandBarActivate(g);
    FocusAway(g);
}

void PopupMenu(Game& g) {
    g.host.RunModal(Form::frmMenu);
    // When the final report is up after the menu, nothing is refreshed.
    if (g.host.IsFormVisible(Form::frmFinalReport)) return;
    ReturnFromMenu(g);
    RefreshAll(g);
}

// Load and Save are the main menu's own, with its checks and questions. With no game to go on
// with, the main menu comes up, as it does whenever no game runs: no command is left to act on
// empty tables. A file the load refused leaves the running game as it was: no turn passes and
// nothing is marked changed.
void PopupLoad(Game& g) {
    // The load's outcome is taken first; a game that is no longer running sends the player to the
    // main menu whatever it was.
    const bool refused = !MenuLoadGame(g);
    if (!g.st.GameRunning) {
        PopupMenu(g);
        return;
    }
    if (!refused) RefreshAll(g);
}

void PopupSave(Game& g) { MenuSaveGame(g); }

}  // namespace

bool ButtonIsOff(const GameState& s, CommandButton button) {
    const ButtonLook& look = s.CommandLook[button];
    // Off when disabled, or when its face has any colour other than kButtonFace.
    return !look.Enabled || look.BackColor != kButtonFace;
}

void RunCommand(Game& g, CommandButton button) {
    switch (button) {
        case CommandButton::cmdNAV: CommandNAV(g); break;
        case CommandButton::cmdSRS: CommandSRS(g); break;
        case CommandButton::cmdLRS: CommandLRS(g); break;
        case CommandButton::cmdPHA: CommandPHA(g); break;
        case CommandButton::cmdTOR: CommandTOR(g); break;
        case CommandButton::cmdSHE: CommandSHE(g); break;
        case CommandButton::cmdDAM: DamageControl(g); break;
        case CommandButton::cmdCOM: CommandCOM(g); break;
        case CommandButton::cmdPRO: CommandPRO(g); break;
        case CommandButton::cmdDES: CommandDES(g); break;
        case CommandButton::cmdHYP: CommandHYP(g); break;
        case CommandButton::cmdGame: break;
    }
}

// Keys '1'..'9' give the nine commands in bar order, so '5' is index 4, cmdTOR. Escape (27) quits
// and only lower-case 'g' opens the game menu; any other key gives a default CommandKey.
CommandKey CommandForKey(int keyAscii) {
    static constexpr std::array<CommandButton, 9> kDigits{
        CommandButton::cmdNAV, CommandButton::cmdSRS, CommandButton::cmdLRS,
        CommandButton::cmdPHA, CommandButton::cmdTOR, CommandButton::cmdSHE,
        CommandButton::cmdDAM, CommandButton::cmdCOM, CommandButton::cmdPRO};
    if (keyAscii >= '1' && keyAscii <= '9') return {KeyAction::Command, kDigits[static_cast<size_t>(keyAscii - '1')]};
    if (keyAscii == 27) return {KeyAction::Quit};
    if (keyAscii == 'g') return {KeyAction::GameMenu};
    return {};
}

KeyAction CommandBarKeyPress(Game& g, int keyAscii) {
    const CommandKey key = CommandForKey(keyAscii);
    switch (key.action) {
        case KeyAction::Command:
            // A key checks only Enabled; a coloured but enabled button still reaches Refused in
            // its command.
            if (g.st.CommandLook[key.button].Enabled)
                RunCommand(g, key.button);
            else
                PlaySound(g, "ERROR.WAV");
            break;
        case KeyAction::Quit: CommandBarQuit(g); break;
        case KeyAction::GameMenu:
        case KeyAction::None: break;
    }
    // The action is returned to the caller; GameMenu and None do nothing here.
    return key.action;
}

// The name of each menu control, and "?" for a value outside the enum.
const char* Name(PopupItem item) {
    switch (item) {
        case PopupItem::mnuLoad: return "mnuLoad";
        case PopupItem::mnuSave: return "mnuSave";
        case PopupItem::mnuMenu: return "mnuMenu";
        case PopupItem::mnuOptions: return "mnuOptions";
        case PopupItem::mnuHelp: return "mnuHelp";
        case PopupItem::mnuQuit: return "mnuQuit";
    }
    return "?";
}

void RunPopupItem(Game& g, PopupItem item) {
    switch (item) {
        case PopupItem::mnuLoad: PopupLoad(g); break;
        case PopupItem::mnuSave: PopupSave(g); break;
        case PopupItem::mnuMenu: PopupMenu(g); break;
        case PopupItem::mnuOptions: OptionsCommand(g); break;
        case PopupItem::mnuHelp: MenuHelp(g, 0); break;
        case PopupItem::mnuQuit: CommandBarQuit(g); break;
    }
}

void CommandBarQuit(Game& g) { QuitOfferingSave(g, "COMMANDS0017"); }

void CommandBarActivate(Game& g) {
    GameState& s = g.st;
    // With CaptureAllFlag set, each ship 1..10 whose ZarvoniShips[1] entry is above 0 has its
    // energy set to 0.
    if (s.CaptureAllFlag)
        for (int i = 1; i <= 10; ++i)
            if (s.ZarvoniShips[1][static_cast<size_t>(i)] > 0) s.ZarvoniEnergy[static_cast<size_t>(i)] = 0;
    // Damage reports are on only while damage control shows no damage.
    s.DamageReportMode = s.SystemDamage[kDamageControl] <= 0 ? kTrue : kFalse;
}

void CommandBarClick(Game& g) { MessageBox(g, -1, g.Text("COMMANDS0019") + g.st.NewLine + g.Text("COMMANDS0020")); }

CommandBarGeometry ArrangeCommandBar(int columns, long cellWidth, long cellHeight, int pixel, long frameWidth,
                                     long frameHeight) {
    CommandBarGeometry out;
    // Columns below 1 become 1 before CommandBarValue. The rows come by integer division: 3
    // columns give 4 rows.
    out.columns = CommandBarValue(std::to_string(columns < 1 ? 1 : columns));
    out.rows = 12 / out.columns;
    // Cells overlap by `pixel` so that neighbours share a border. Cells 100x40 with pixel 1 step
    // by 99 and 39, and 3 columns make an outer width of 99*3 + 1 + frameWidth.
    const long stepX = cellWidth - pixel, stepY = cellHeight - pixel;
    out.outerWidth = stepX * out.columns + pixel + frameWidth;
    out.outerHeight = stepY * out.rows + pixel + frameHeight;
    for (int r = 0; r < out.rows; ++r)
        for (int c = 0; c < out.columns; ++c) {
            // Row-major: the cell in row r and column c is button columns*r + c.
            const size_t n = static_cast<size_t>(out.columns * r + c);
            out.left[n] = stepX * c;
            out.top[n] = stepY * r;
        }
    return out;
}

}  // namespace kv
