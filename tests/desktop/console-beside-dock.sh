#!/usr/bin/env bash
# The exploration console on a 1024 × 768 screen beside a dock of 64 pixels down its left edge,
# then beside one down its right edge: the free area is 960 pixels wide, narrower than the console
# where the screen has room. The game of our own (tests/data/saves/quiet-quadrant.txt), given on
# the command line, moves one quadrant west and then onto the star Ulothor; the console that comes
# up stands whole on the free area, and its exit, at the foot of the commands down its right
# edge, takes a click of the mouse and ends the visit.
#
#   console-beside-dock.sh GAME SCRATCH PANEL (see desktop.sh; PANEL: the desktop_panel program)
here=$(dirname "$(realpath "${BASH_SOURCE[0]}")")

. "$here/desktop.sh"
panel=$(realpath "${3:?the desktop panel program}")
desktop_tools Xvfb openbox xdotool xwininfo xprop perl
desktop_home

quiet_save

desktop_start 1024x768
# The free area, as the window manager gives it: left, top, width and height.
area() { xprop -root _NET_WORKAREA | sed 's/.*= //; s/, */ /g' | cut -d' ' -f1-4; }
console="Solar System Control Panel"
panel_pid=''
stop_panel() { [ -n "$panel_pid" ] && kill "$panel_pid" 2>/dev/null && wait "$panel_pid" 2>/dev/null; panel_pid=''; }
trap 'stop_panel; stop' EXIT

for edge in left right; do
  "$panel" "$edge" 64 >"$scratch/panel.log" 2>&1 &
  panel_pid=$!
  want=$([ "$edge" = left ] && echo "64 0 960 768" || echo "0 0 960 768")
  kept() { [ "$(area)" = "$want" ]; }
  wait_for 30 kept || fail "the panel at the $edge did not take its strip: the free area is $(area)"
  read -r area_x area_y area_w area_h <<<"$(area)"

  "$game" /NOPIC /FAST "$saves/quiet.KVW" >>"$scratch/game.log" 2>&1 &
  game_pid=$!
  wait_for 90 is_active "$bar" || fail "the saved game did not come up (active: \"$(active)\")"
  settle "$bar" "the saved game loaded, a dock at the $edge"
  order 5 1
  settle "$bar" "a move one quadrant west"
  order 1 0.1
  settle "$console" "the arrival at the star Ulothor"

  read -r left top right bottom <<<"$(frame "$console")"
  if [ "$left" -lt "$area_x" ] || [ "$top" -lt "$area_y" ] || [ "$right" -gt $((area_x + area_w)) ] \
    || [ "$bottom" -gt $((area_y + area_h)) ]; then
    fail "beside the dock at the $edge the console stands at $left,$top to $right,$bottom, not whole on the" \
      "free area $area_x,$area_y to $((area_x + area_w)),$((area_y + area_h))"
  fi
  echo "ok: beside the dock at the $edge the console stands whole at $left,$top to $right,$bottom"

  # The exit is the ninth of the commands, 28 pixels apart from 26 down, in the column that ends 4
  # pixels inside the console's right edge.
  xdotool mousemove $((right - 30)) $((top + 26 + 8 * 28 + 13)) click 1
  closed() { ! shown "$console"; }
  wait_for 10 closed || fail "a click on the exit beside the dock at the $edge left the console up"
  settle "$bar" "the exit clicked, the visit over"

  quit_game
  stop_panel
done

echo "passed: beside a dock at either edge the console stands whole and its exit takes the mouse"
