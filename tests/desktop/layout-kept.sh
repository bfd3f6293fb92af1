#!/usr/bin/env bash
# A layout the player keeps comes back at the next start of the program, on a real X display
# with a window manager that frames the windows. In Bob's first game (configurations by name on)
# the player moves the log down over where the scan stands, and the options aside, and keeps the
# layout with the options' OK: the options then come up where he put them, and stay there through
# Cancel, and the configuration keeps where every window stands. At the next start the options
# come up centred at the main menu; a new game under the name brings every window back exactly
# where the layout keeps it, none moved round another when the reports come up, and the options,
# placed there while hidden, come up there and stay through Cancel.
#
#   layout-kept.sh GAME SCRATCH (see desktop.sh)

. "$(dirname "$(realpath "${BASH_SOURCE[0]}")")/desktop.sh"
desktop_tools Xvfb openbox xdotool xwininfo xprop
desktop_home
configs_by_name
desktop_start 1366x768

start_game
new_game Bob
# The player drags the log down over where the scan stands, and the options aside, and keeps
# the layout.
log_id=$(xdotool search --onlyvisible --name '^Message Log$' | head -n 1)
xdotool windowmove "$log_id" 300 230
moved() { read -r left top _ <<<"$(frame 'Message Log')"; [ "$left" -gt 200 ] && [ "$top" -gt 200 ]; }
wait_for 10 moved || fail "the log did not move: $(frame 'Message Log')"
open_options
options_id=$(xdotool search --onlyvisible --name '^Options$' | head -n 1)
xdotool windowmove "$options_id" 150 120
aside() { read -r left top _ <<<"$(frame Options)"; [ "$left" -lt 200 ]; }
wait_for 10 aside || fail "the options did not move: $(frame Options)"
xdotool key Return
settle "$bar"
# Opened again, they come up where he put them, and stay there through Cancel.
open_options
read -r left top _ <<<"$(frame Options)"
[ "$left $top" = "$(stored 9 bob)" ] || fail "the options came up at $left $top, not where Bob put them ($(stored 9 bob))"
cancel_stays "$left $top" open_options "$bar"

kept_windows=("1:Message Log" "2:Starbase Status" "3:Damage Report" "4:$bar" "5:Library Computer"
  "6:Zarvoni Ships" "7:Galactic Record" "8:General Status Report" "10:Status" "11:Short Range Scan")
declare -A layout
for entry in "${kept_windows[@]}"; do
  n=${entry%%:*} title=${entry#*:}
  box=$(frame "$title") || fail "the window \"$title\" is not shown"
  read -r left top _ <<<"$box"
  [ "$(stored "$n" bob)" = "$left $top" ] || fail "\"$title\" stands at $left $top, Bob's layout keeps $(stored "$n" bob)"
  layout[$n]="$left $top"
done
quit_game

# At the next start the options come up centred again until Bob's game puts them where he
# kept them, hidden; there they come up, and stay through Cancel.
start_game
open_menu_options
cancel_options
settle "$menu"
new_game Bob
for entry in "${kept_windows[@]}"; do
  wait_for 30 shown "${entry#*:}" || fail "the window \"${entry#*:}\" did not come up in Bob's game"
done
open_options
read -r left top _ <<<"$(frame Options)"
[ "$left $top" = "$(stored 9 bob)" ] || fail "the options came up at $left $top, Bob's layout keeps them at $(stored 9 bob)"
cancel_stays "$(stored 9 bob)" open_options "$bar"
for entry in "${kept_windows[@]}"; do
  n=${entry%%:*} title=${entry#*:}
  box=$(frame "$title") || fail "the window \"$title\" is not shown"
  read -r left top _ <<<"$box"
  echo "$title: $left,$top"
  [ "$left $top" = "${layout[$n]}" ] \
    || fail "at the next start \"$title\" stands at $left $top, not where Bob left it (${layout[$n]})"
done

echo "passed: a layout kept with the options' OK came back whole at the next start, the options with it"
