#!/usr/bin/env bash
# The shield and phaser dialogs give the keys back to the command bar, and a target picked on the
# scan with the keys is fired at, on a real X display with a window manager, the game played
# with keys alone (see command-bar-focus.sh) in a saved game of our own
# (tests/data/saves/quiet-quadrant.txt) named on the command line: the shield and phaser dialogs
# cancelled with Escape; then in the phaser dialog Add, on the scan Space and Return back to the
# dialog, and its Return fires, as the log of a game the player saves says. After each step the
# active window is the bar (or the window the step opened) and stays so.
#
#   phasers.sh GAME SCRATCH (see desktop.sh)

. "$(dirname "$(realpath "${BASH_SOURCE[0]}")")/desktop.sh"
desktop_tools Xvfb openbox xdotool perl
desktop_home
quiet_start

press 6 is_active "Shield Control"
settle "Shield Control" "6, the shield dialog"
key Escape
settle "$bar" "the shield dialog cancelled"
hidden "Shield Control" || fail "Escape left the shield dialog shown"

press 4 is_active "Phaser Control"
settle "Phaser Control" "4, the phaser dialog"
key Escape
settle "$bar" "the phaser dialog cancelled"
hidden "Phaser Control" || fail "Escape left the phaser dialog shown"

# A target picked with the keys: Tab from the plan to Add, Return, the instructions answered, on
# the scan Space on the cell with the focus and Return back to the dialog, whose keys are on the
# plan: Return there fires at the target.
scan="Short Range Scan"
press 4 is_active "Phaser Control"
settle "Phaser Control" "4, the phaser dialog again"
key Tab Return
settle "$scan" "Add, the instructions answered, the scan"
key space Return
settle "Phaser Control" "a sector picked on the scan with Space, and Return"
key Return
settle "$bar" "Return on the plan, the phasers fired"
save fired
grep -q '^Phaser shot 1 -> ' "$scratch/fired.log" || fail "the phasers did not fire at the target picked on the scan"

echo "passed: the command bar took the keys back from the shield and phaser dialogs, and the phasers" \
  "fired at a target picked on the scan with the keys"
