#!/usr/bin/env bash
# A first game on a desktop of 1024 × 768 with panels of its own: a strip of 64 pixels down the
# left of the screen and one of 28 along its top, which the window manager's free area leaves out.
# Once the windows have come up and stand still, every report window stands whole on the free
# area, none over another, and above every game window it covers for want of room: no window
# covers a report, so every figure of it can be read.
#
#   reports-beside-panels.sh GAME SCRATCH PANEL (see desktop.sh; PANEL: the desktop_panel program)

. "$(dirname "$(realpath "${BASH_SOURCE[0]}")")/desktop.sh"
panel=$(realpath "${3:?the desktop panel program}")
desktop_tools Xvfb openbox xdotool xwininfo xprop
desktop_home

desktop_start 1024x768
"$panel" left 64 top 28 >"$scratch/panel.log" 2>&1 &
# The free area, as the window manager gives it: left, top, width and height.
area() { xprop -root _NET_WORKAREA | sed 's/.*= //; s/, */ /g' | cut -d' ' -f1-4; }
panels_kept() { [ "$(area)" = "64 28 960 740" ]; }
wait_for 30 panels_kept || fail "the panels did not take their strips: the free area is $(area)"
read -r area_x area_y area_w area_h <<<"$(area)"
area_r=$((area_x + area_w)) area_b=$((area_y + area_h))

reports=("General Status Report" "Zarvoni Ships" "Starbase Status" "Damage Report")
game_windows=("Message Log" "$bar" "Short Range Scan" "Library Computer" "Galactic Record" "Status" "Status Bars")

start_game
new_game Ann
standing "${reports[@]}" "${game_windows[@]}" || exit 1

# The windows from the bottom of the stack to its top.
stacking=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,/ /g')
rank() {
  local id i=0 want
  want=$(printf '%d' "$(xdotool search --onlyvisible --name "^$1\$" | head -n 1)")
  for id in $stacking; do
    [ "$(printf '%d' "$id")" = "$want" ] && echo $i && return
    i=$((i + 1))
  done
  echo -1
}
overlap() {
  local l1 t1 r1 b1 l2 t2 r2 b2
  read -r l1 t1 r1 b1 <<<"$(frame "$1")"
  read -r l2 t2 r2 b2 <<<"$(frame "$2")"
  [ "$l1" -lt "$r2" ] && [ "$l2" -lt "$r1" ] && [ "$t1" -lt "$b2" ] && [ "$t2" -lt "$b1" ]
}

for report in "${reports[@]}"; do
  read -r left top right bottom <<<"$(frame "$report")"
  if [ "$left" -lt $area_x ] || [ "$top" -lt $area_y ] || [ "$right" -gt $area_r ] || [ "$bottom" -gt $area_b ]; then
    fail "\"$report\" stands at $left,$top to $right,$bottom: not whole on the free area $area_x,$area_y to" \
      "$area_r,$area_b"
  fi
  for other in "${reports[@]}"; do
    [ "$other" != "$report" ] && overlap "$report" "$other" && fail "\"$report\" and \"$other\" cover each other"
  done
  for window in "${game_windows[@]}"; do
    overlap "$report" "$window" || continue
    [ "$(rank "$report")" -gt "$(rank "$window")" ] || fail "\"$window\" covers \"$report\""
    echo "for want of room \"$window\" stands beneath \"$report\""
  done
done

echo "passed: beside the desktop's panels every report of a first game stands whole and uncovered"
