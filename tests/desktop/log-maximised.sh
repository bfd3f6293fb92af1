#!/usr/bin/env bash
# An earlier release's settings file for Dora places the log at 100,100. The log, maximised by the
# player at the main menu with a double click on its title bar, goes back to its normal size
# before Dora's first game places it where the file keeps it (kept maximised, it was measured at
# the screen's size and stored so); the configuration made of the file keeps it so. On a real X
# display with a window manager that frames the windows.
#
#   log-maximised.sh GAME SCRATCH (see desktop.sh)

. "$(dirname "$(realpath "${BASH_SOURCE[0]}")")/desktop.sh"
desktop_tools Xvfb openbox xdotool xwininfo xprop
desktop_home
configs_by_name
printf '[Dora]\r\nSound=True\r\nReports=GZDS\r\nWindow1X=100\r\nWindow1Y=100\r\n' \
  >"$XDG_CONFIG_HOME/kestrava/KESTRAVA.INI"
desktop_start 1366x768

start_game
read -r normal_w normal_h <<<"$(inside 'Message Log' | cut -d' ' -f3,4)"
log_id=$(xdotool search --onlyvisible --name '^Message Log$' | head -n 1)
maximised() { xprop -id "$log_id" _NET_WM_STATE | grep -q MAXIMIZED_VERT; }
read -r left top _ <<<"$(frame 'Message Log')"
xdotool mousemove $((left + 100)) $((top + 8)) click --repeat 2 --delay 80 1
wait_for 10 maximised || fail "the log did not maximise on a double click on its title bar"
xdotool windowactivate "$(xdotool search --onlyvisible --name "^$menu\$" | head -n 1)"
settle "$menu"
new_game Dora
maximised && fail "the log stayed maximised in Dora's first game"
read -r left top _ <<<"$(frame 'Message Log')"
read -r _ _ log_w log_h <<<"$(inside 'Message Log')"
[ "$left $top $log_w $log_h" = "100 100 $normal_w $normal_h" ] \
  || fail "the log stands at $left,$top, $log_w × $log_h inside, not at 100,100 at its normal $normal_w × $normal_h"
[ "$(stored 1 dora)" = "100 100" ] || fail "Dora's configuration keeps the log at $(stored 1 dora)"
[ "$(stored 1 dora w h)" = "$normal_w $normal_h" ] || fail "Dora's configuration keeps the log $(stored 1 dora w h) large"

echo "passed: a maximised log went back to its normal size where an earlier release's settings place it"
