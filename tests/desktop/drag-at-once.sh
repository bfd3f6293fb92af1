#!/usr/bin/env bash
# A drag by the player at once after a window comes up is his, on a desktop of 1024 × 768 with a
# window manager that frames the windows: in a first game the player hides the short range scan
# with its command and brings it back, and as soon as it stands framed on the screen he drags it
# away by its title bar. A panel then comes down the left of the screen: the windows that follow
# their places' rules stand beside it, and the scan stays where he put it.
#
#   drag-at-once.sh GAME SCRATCH PANEL (see desktop.sh; PANEL: the desktop_panel program)

. "$(dirname "$(realpath "${BASH_SOURCE[0]}")")/desktop.sh"
panel=$(realpath "${3:?the desktop panel program}")
desktop_tools Xvfb openbox xdotool xwininfo xprop
desktop_home
desktop_start 1024x768

start_game
new_game Bea
scan="Short Range Scan"
standing "Message Log" "$bar" "$scan" "Status" >/dev/null

# The scan hidden with its command (2), and brought back: the player takes its title bar as soon as
# it is framed on the screen, and drags it down and to the right.
hidden() { ! shown "$scan"; }
press 2 hidden || fail "2 did not hide the scan"
framed() { inside "$scan" >/dev/null; }
press 2 framed || fail "2 did not bring the scan back"
read -r left top _ <<<"$(frame "$scan")"
to_left=560 to_top=400
xdotool mousemove $((left + 30)) $((top + 8)) mousedown 1
xdotool mousemove --sync $((left + 30 + (to_left - left) / 2)) $((top + 8 + (to_top - top) / 2))
xdotool mousemove --sync $((to_left + 30)) $((to_top + 8)) mouseup 1
dragged() { read -r left top _ <<<"$(frame "$scan")"; [ "$left $top" = "$to_left $to_top" ]; }
wait_for 10 dragged || fail "the scan was not dragged to $to_left,$to_top: its frame stands at $left,$top"
echo "ok: the player dragged the scan to $to_left,$to_top as it came back"

# A panel down the left of the screen: the log, held to the free area's top left corner, stands
# beside it, and the scan where the player put it.
"$panel" left 64 >"$scratch/panel.log" 2>&1 &
panel_pid=$!
panel_kept() { [ "$(area)" = "64 0 960 768" ]; }
wait_for 30 panel_kept || fail "the panel did not take its strip: the free area is $(area)"
log_beside() { read -r left _ <<<"$(frame 'Message Log')"; [ "$left" = 64 ]; }
wait_for 30 log_beside || fail "the log did not come beside the panel: its frame stands at $(frame 'Message Log')"
now=$(steady 30 10 frame "$scan") || fail "the scan did not stand still: $now"
read -r left top _ <<<"$now"
kill "$panel_pid" && wait "$panel_pid" 2>/dev/null
[ "$left $top" = "$to_left $to_top" ] \
  || fail "when the panel came, the scan the player had dragged to $to_left,$to_top went to $left,$top"

xdotool windowactivate "$(xdotool search --onlyvisible --name "^$bar\$" | head -n 1)"
settle "$bar"
quit_game
echo "passed: the scan the player dragged at once as it came up stayed where he put it when a panel came"
