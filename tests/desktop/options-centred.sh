#!/usr/bin/env bash
# The options window, centred as it first comes up, stands where it came up through Cancel after
# Cancel, on a real X display with a window manager that frames the windows: opened from the main
# menu, never shown before in this run of the program, it comes up centred and stays there when
# cancelled and opened again; so too when opened from the command bar in Bob's first game.
#
#   options-centred.sh GAME SCRATCH (see desktop.sh)

. "$(dirname "$(realpath "${BASH_SOURCE[0]}")")/desktop.sh"
desktop_tools Xvfb openbox xdotool xwininfo xprop
desktop_home
configs_by_name
desktop_start 1366x768

start_game
open_menu_options
read -r left top _ <<<"$(frame Options)"
echo "the options first came up at $left,$top"
centred="$left $top"
cancel_stays "$centred" open_menu_options "$menu"
new_game Bob
open_options
read -r left top _ <<<"$(frame Options)"
[ "$left $top" = "$centred" ] || fail "the options came up at $left $top in the game, not where they stood ($centred)"
cancel_stays "$centred" open_options "$bar"

echo "passed: the options stood where they first came up through every Cancel, at the main menu and in the game"
