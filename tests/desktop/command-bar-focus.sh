#!/usr/bin/env bash
# The command bar is the active window whenever the game waits for a command, on a real X
# display with a window manager: the game runs under its own Xvfb with openbox and is played
# with keys alone, as a player does (xdotool types into whatever window is active). After each
# step the window the desktop calls active must be the bar (or the dialog the step opened),
# and must stay so: an activation the desktop carries out late would otherwise pass unseen.
# Here the game begins, is saved and loads a saved game of our own through the game menu
# (tests/data/saves/quiet-quadrant.txt), each step checked in the game it saves; then Alt+Tab
# round the windows never leaves the keys on a window that does nothing with them. The commands
# played after are the stories of the scripts that start from that game: command-keys.sh,
# voyage.sh and phasers.sh.
#
#   command-bar-focus.sh GAME SCRATCH (see desktop.sh)
here=$(dirname "$(realpath "${BASH_SOURCE[0]}")")

. "$here/desktop.sh"
desktop_tools Xvfb openbox xdotool perl
desktop_home

quiet_save

# ---- The display, the window manager, the game ---------------------------------------------
desktop_start 1280x1024

"$game" /NOPIC /FAST >"$scratch/game.log" 2>&1 &
game_pid=$!

# ---- A game played with the keys -------------------------------------------------------------
menu="Kestrava - Main Menu"
menu_up() { is_active "$menu"; }
wait_for 90 menu_up || fail "the main menu did not come up (active: \"$(active)\")"
settle "$menu" "the start of the program"
xdotool type --delay 30 Ann
popup alt+g || fail "alt+g did not open the main menu's Game menu"
key n
settle "$bar" "the opening of the first game"
save opening
[ "$(head -n 1 "$scratch/opening.txt")" = "*WINV13* Ann" ] \
  || fail "the game saved after the opening is not Ann's: $(head -n 1 "$scratch/opening.txt")"
logged opening "Welcome aboard, Captain Ann." || fail "the opening's briefing is not in the log"

# The game of our own, loaded through the game menu: the game was saved just before, so the
# game asks nothing before the file dialog.
menu_item l "Saved Games"
xdotool type --delay 30 quiet
key Return
settle "$bar" "a saved game loaded"
save loaded
[ "$(position loaded)" = "4,4,4,4" ] || fail "the loaded game has the ship at $(position loaded), not 4,4,4,4"
last_logged loaded "Saved game loaded; the lines above are its message log." \
  || fail "the log of the loaded game does not end with the notice of the load"

# Alt+Tab, pressed once, twice ... round the windows: it passes the untitled info window by, and
# the stand-in for the whole game ("Kestrava - Ann", under no task bar here) hands the keys on
# to the bar. Each stop is the window the keys stay on.
standin="Kestrava - Ann"
bar_id=$(xdotool search --onlyvisible --name "^$bar\$" | head -n 1)
# The active window, once it has stayed the same for a while (at most 5 seconds).
steady_active() {
  steady 5 5 xdotool getactivewindow >/dev/null
  active
}
stops=$(xprop -root _NET_CLIENT_LIST | tr -cd ',' | wc -c)
for ((n = 1; n <= stops + 1; n++)); do
  xdotool keydown alt
  for ((i = 0; i < n; i++)); do xdotool key Tab; done
  xdotool keyup alt
  stop=$(steady_active)
  case $stop in
    "$standin" | kestrava | "" | "(none)") fail "Alt+Tab $n times left the keys on \"$stop\"" ;;
  esac
  xdotool windowactivate "$bar_id"
  wait_for 10 is_active "$bar" || fail "the bar did not come back after Alt+Tab (active: \"$(active)\")"
done
settle "$bar" "Alt+Tab round the windows"

echo "passed: the command bar was active as the game began and loaded, and Alt+Tab left the keys on" \
  "no window that does nothing with them"
