#!/usr/bin/env bash
# A game at skill 3 on a desktop of the given size, beside panels of its own that the window
# manager's free area leaves out (a strip of 64 pixels down the left of the screen and one of 28
# along its top, say). The Zarvoni starbase's notice is up as the reports come up. Once the windows
# stand still, and again after each command the player gives (a long-range scan, which brings the
# galaxy chart forward, a move and its end of turn, which bring the status bars and the info window
# forward, the navigation dialog cancelled), every report stands whole on the free
# area and no window of the game stands over any part of one, its title bar included: neither the
# game windows nor the untitled info window. No report stands over the command bar or the scan; on
# a screen too small for the reports to stand side by side, one lower on it may stand over another
# one's lower part (below its upper third).
#
#   reports-beside-panels.sh GAME SCRATCH PANEL WxH [EDGE SIZE ...]
#   (see desktop.sh; PANEL: the desktop_panel program; EDGE SIZE: the panels, as desktop_panel takes
#   them)

. "$(dirname "$(realpath "${BASH_SOURCE[0]}")")/desktop.sh"
panel=$(realpath "${3:?the desktop panel program}")
size=${4:?the screen size}
shift 4
desktop_tools Xvfb openbox xdotool xwininfo xprop
desktop_home

desktop_start "$size"
if [ $# -gt 0 ]; then
  "$panel" "$@" >"$scratch/panel.log" 2>&1 &
  panels_kept() { [ "$(area)" != "0 0 ${size/x/ }" ]; }
  wait_for 30 panels_kept || fail "the panels did not take their strips: the free area is $(area)"
fi
read -r area_x area_y area_w area_h <<<"$(area)"
area_r=$((area_x + area_w)) area_b=$((area_y + area_h))
echo "the free area: $area_x,$area_y to $area_r,$area_b"

reports=("General Status Report" "Zarvoni Ships" "Starbase Status" "Damage Report")
game_windows=("Message Log" "$bar" "Short Range Scan" "Galactic Record" "Status" "Status Bars")

# ---- What stands over what -------------------------------------------------------------------
# The game's windows on the screen from the bottom of the stack to its top: "ID left top right
# bottom TITLE" a line each (the info window has no title of its own).
game_stack() { "$looker" stack; }
is_report() { local r; for r in "${reports[@]}"; do [ "$1" = "$r" ] && return 0; done; return 1; }
shares() { [ "$1" -lt "$7" ] && [ "$5" -lt "$3" ] && [ "$2" -lt "$8" ] && [ "$6" -lt "$4" ]; }

# check WHEN: the reports stand whole on the free area, clear of the command bar and the scan, and
# no window of the game stands over one but a lower report over another one's lower part, where
# the screen leaves no room (none at all at 1024 pixels wide and more).
check() {
  local when=$1 stack i j ids=() boxes=() names=() l t r b l2 t2 r2 b2 seen=0
  stack=$(game_stack)
  while read -r id l t r b name; do
    ids+=("$id") boxes+=("$l $t $r $b") names+=("$name")
  done <<<"$stack"
  for i in "${!ids[@]}"; do
    is_report "${names[i]}" || continue
    seen=$((seen + 1))
    read -r l t r b <<<"${boxes[i]}"
    if [ "$l" -lt $area_x ] || [ "$t" -lt $area_y ] || [ "$r" -gt $area_r ] || [ "$b" -gt $area_b ]; then
      fail "$when: \"${names[i]}\" stands at $l,$t to $r,$b: not whole on the free area"
    fi
    for j in "${!ids[@]}"; do
      [ "$j" = "$i" ] && continue
      read -r l2 t2 r2 b2 <<<"${boxes[j]}"
      shares $l $t $r $b $l2 $t2 $r2 $b2 || continue
      if [ "${names[j]}" = "$bar" ] || [ "${names[j]}" = "Short Range Scan" ]; then
        fail "$when: \"${names[i]}\" stands over \"${names[j]}\""
      fi
      [ "$j" -gt "$i" ] || continue
      if is_report "${names[j]}" && [ "$area_w" -le 800 ] && [ "$t2" -ge $((t + (b - t) / 3)) ]; then
        echo "$when: \"${names[j]}\" stands over the lower part of \"${names[i]}\""
        continue
      fi
      fail "$when: \"${names[j]:-the info window}\" ($l2,$t2 to $r2,$b2) stands over \"${names[i]}\"" \
        "($l,$t to $r,$b)"$'\n'"$stack"
    done
  done
  [ "$seen" = "${#reports[@]}" ] || fail "$when: $seen of the ${#reports[@]} reports are shown:"$'\n'"$stack"
  echo "ok: $when: every report stands whole and uncovered"
}

# A long-range scan charts what it found; a second one in the same turn only says so.
console="Solar System Control Panel"
not_console() { ! is_active "$console"; }
# after WHEN: the game is back waiting for a command, the notices of the action answered as they
# come and a move that ends in a solar system taken out of it again: then check.
after() {
  local end=$((SECONDS + 60)) notice
  until is_active "$bar"; do
    alive
    [ $SECONDS -lt $end ] || fail "$1: the game did not come back to the command bar (active: \"$(active)\")"
    if is_active "$console"; then
      key alt+x
      wait_for 10 not_console
    elif is_notice; then
      notice=$(xdotool getactivewindow 2>/dev/null)
      xdotool key Return
      wait_for 5 gone_from "$notice"
    fi
    sleep 0.1
  done
  settle "$bar" "$1"
  check "$1"
}

# ---- A game at skill 3 -----------------------------------------------------------------------
start_game
new_game Ann 3
[ "$answered" -ge 1 ] || fail "no notice was up as the game began (skill 3 locates the Zarvoni starbase)"
standing "${reports[@]}" "${game_windows[@]}" || exit 1
check "the game's start"

key 3
after "a long-range scan"
order 5 1
after "a move"
key 3
after "a long-range scan after the move"
navigation
key Escape
after "the navigation dialog cancelled"

echo "passed: at $size beside the panels ($*) every report stood whole and uncovered at the start and after" \
  "each command"
