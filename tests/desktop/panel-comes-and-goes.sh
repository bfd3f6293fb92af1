#!/usr/bin/env bash
# In a first game on a desktop of 1280 × 1024 with a window manager that frames the windows, a
# panel comes along the top of the screen and goes again: the windows stand below it while it is
# there, the log right against it, and where they stood once it has gone.
#
#   panel-comes-and-goes.sh GAME SCRATCH PANEL (see desktop.sh; PANEL: the desktop_panel program)

. "$(dirname "$(realpath "${BASH_SOURCE[0]}")")/desktop.sh"
panel=$(realpath "${3:?the desktop panel program}")
desktop_tools Xvfb openbox xdotool xprop
desktop_home
configs_by_name
desktop_start 1280x1024
panel_pid=''
stop_panel() { [ -n "$panel_pid" ] && kill "$panel_pid" 2>/dev/null && wait "$panel_pid" 2>/dev/null; panel_pid=''; }
trap 'stop_panel; stop' EXIT

start_game
new_game Bea
before=$(standing "${every_window[@]}") || exit 1
echo "$before"

"$panel" top 40 >"$scratch/panel.log" 2>&1 &
panel_pid=$!
panel_kept() { [ "$(area)" = "0 40 1280 984" ]; }
wait_for 30 panel_kept || fail "the panel did not take its strip: the free area is $(area)"
below=$(standing "${every_window[@]}") || exit 1
echo "$below"
while IFS= read -r line; do
  read -r _ top _ bottom <<<"${line#*: }"
  [ "$top" -ge 40 ] && [ "$bottom" -le 1024 ] || fail "with the panel at the top: $line"
done <<<"$below"
read -r _ top _ <<<"$(frame 'Message Log')"
[ "$top" = 40 ] || fail "the log stands at $top below a panel 40 high"
stop_panel
panel_gone() { [ "$(area)" = "0 0 1280 1024" ]; }
wait_for 30 panel_gone || fail "the panel's strip was not given back: the free area is $(area)"
back=$(standing "${every_window[@]}") || exit 1
[ "$back" = "$before" ] || fail "once the panel had gone the windows stand"$'\n'"$back"$'\n'"not"$'\n'"$before"

echo "passed: the windows stood below the panel while it was there, and where they stood once it had gone"
