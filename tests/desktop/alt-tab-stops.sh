#!/usr/bin/env bash
# Alt+Tab round a game at skill 3, every report up, played with the keys: no press of Alt+Tab
# leaves the keys on a window that acts on none. The general, hostile-ship and starbase reports
# and the two status windows tell the window manager that they take no input, and it passes them
# by, as it passes the untitled info window. The damage report is a stop, and Space there acts on
# the row that has the keys. A click on a status lamp or a gauge still does its work, and the keys
# stay on the command bar.
#
#   alt-tab-stops.sh GAME SCRATCH (see desktop.sh)
. "$(dirname "$(realpath "${BASH_SOURCE[0]}")")/desktop.sh"
desktop_tools Xvfb openbox xdotool xprop xwininfo
desktop_home
desktop_start 1024x768

passed=("General Status Report" "Zarvoni Ships" "Starbase Status" "Status" "Status Bars")
damage="Damage Report"
standin="Kestrava - Ann"
window_id() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1; }
takes_no_input() { xprop -id "$1" WM_HINTS | grep -q 'accepts input or input focus: False'; }
is_notice() { [[ $(active) =~ $notice_re ]]; }

# ---- A game at skill 3, its reports up ---------------------------------------------------------
start_game
new_game Ann 3
standing "${passed[@]}" "$damage" "$bar" >/dev/null

for title in "${passed[@]}"; do
  takes_no_input "$(window_id "$title")" || fail "\"$title\" does not tell the window manager that it takes no input"
done
takes_no_input "$(window_id "$damage")" && fail "the damage report tells the window manager that it takes no input"

# ---- Alt+Tab, pressed once, twice ... round the windows ----------------------------------------
# Each stop is the window the keys stay on; the bar is given them back after each.
bar_id=$(window_id "$bar")
stops=$(xprop -root _NET_CLIENT_LIST | tr -cd ',' | wc -c)
seen=()
for ((n = 1; n <= stops + 1; n++)); do
  xdotool keydown alt
  for ((i = 0; i < n; i++)); do xdotool key Tab; done
  xdotool keyup alt
  stop=$(steady 10 5 active)
  for title in "${passed[@]}" "$standin" kestrava "" "(none)"; do
    [ "$stop" = "$title" ] && fail "Alt+Tab $n times left the keys on \"$stop\""
  done
  seen+=("$stop")
  if [ "$stop" = "$damage" ] && [ -z "${space_tried:-}" ]; then
    # The first row has the keys, and its system is sound: Space there says so in a notice.
    space_tried=1
    key space
    wait_for 20 is_notice || fail "Space on the damage report reached by Alt+Tab did nothing (active: \"$(active)\")"
    key Return
    not_notice() { ! is_notice; }
    wait_for 20 not_notice || fail "Return did not answer the damage report's notice"
  fi
  xdotool windowactivate "$bar_id"
  wait_for 10 is_active "$bar" || fail "the bar did not come back after Alt+Tab (active: \"$(active)\")"
done
echo "ok: Alt+Tab stopped at: $(printf '"%s" ' "${seen[@]}")"
[ -n "${space_tried:-}" ] || fail "Alt+Tab never stopped at the damage report"
settle "$bar" "Alt+Tab round the windows"

# ---- Clicks ------------------------------------------------------------------------------------
# click TITLE X Y: a click at X, Y inside the window of that title.
click() {
  local at x y w h
  at=$(inside "$1") || fail "\"$1\" is not shown"
  read -r x y w h <<<"$at"
  xdotool mousemove $((x + $2)) $((y + $3)) click 1
}
# The hostile-ship lamp (the middle one of the upper row) brings its report forward.
click "Status" 157 20
settle "$bar" "a click on the hostile-ship lamp"
shown "Zarvoni Ships" || fail "the hostile-ship report went away"
# The caption under the energy gauge explains it in a notice; answered, the keys are on the bar.
click "Status Bars" 24 136
wait_for 20 is_notice || fail "a click on the energy gauge's caption showed no notice (active: \"$(active)\")"
settle "$bar" "a click on the energy gauge's caption, its notice answered"

echo "passed: Alt+Tab passed every window that acts on no key, and their clicks left the keys on the bar"
