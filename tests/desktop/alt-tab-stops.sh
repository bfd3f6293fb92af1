#!/usr/bin/env bash
# Alt+Tab round a game at skill 3, every report up, played with the keys: each press of Alt+Tab
# from the command bar takes the keys to another window that acts on them, never to one that acts
# on none. The general, hostile-ship and starbase reports, the two status windows and the
# untitled info window tell the window manager that they take no focus (no input, and no request
# to be offered the focus), and it passes them by. The damage report is a stop, and Space there
# acts on the row that has the keys. A click on a status lamp or a gauge still does its work, and
# the keys stay on the command bar. With the game minimised, Alt+Tab brings it back through the
# stand-in on the task bar.
#
#   alt-tab-stops.sh GAME SCRATCH (see desktop.sh)
. "$(dirname "$(realpath "${BASH_SOURCE[0]}")")/desktop.sh"
desktop_tools Xvfb openbox xdotool
desktop_home
desktop_start 1024x768

passed=("General Status Report" "Zarvoni Ships" "Starbase Status" "Status" "Status Bars")
info=kestrava  # the untitled info window, as the window manager names it
damage="Damage Report"
is_notice() { [[ $(active) =~ $notice_re ]]; }
# acts_on_no_key TITLE: the window is one of those that act on no key.
acts_on_no_key() {
  local title
  for title in "${passed[@]}" "$info"; do [ "$1" = "$title" ] && return 0; done
  return 1
}

# ---- A game at skill 3, its reports up ---------------------------------------------------------
start_game
new_game Ann 3
standing "${passed[@]}" "$damage" "$bar" >/dev/null
settle "$bar"

# ---- What the window manager reads -------------------------------------------------------------
# A window that takes no focus says in its hints that it takes no input and does not ask to be
# offered the focus (WM_TAKE_FOCUS among its protocols): a window manager counts a window that
# asks as one that takes the focus, and its Alt+Tab stops there. Every other window of the game
# takes the focus; they are counted in `takers`, the command bar and the stand-in included.
looks=$("$looker" focus)
echo "$looks"
takers=0
for title in "${passed[@]}" "$info" "$damage"; do
  grep -q " [a-z-]* $title\$" <<<"$looks" || fail "\"$title\" is not among the windows the window manager keeps"
done
while read -r _ how title; do
  if acts_on_no_key "$title"; then
    [ "$how" = no-focus ] || fail "\"$title\" acts on no key, yet the window manager may give it the focus"
  else
    [ "$how" = takes-focus ] || fail "\"$title\" acts on keys, yet tells the window manager that it takes no focus"
    takers=$((takers + 1))
  fi
done <<<"$looks"

# ---- Alt+Tab, pressed once, twice ... round the windows ----------------------------------------
# The window manager's Alt+Tab goes round the windows in the order they last had the focus, the
# bar first. From the bar, pressed n times for n from 1 to the count of the windows that take keys
# less one, it reaches a new one each time (the bar is given the keys back after each, so the
# window reached last comes next to it): each of those windows once, none that acts on no key.
# The stand-in on the task bar is a stop, through which the game comes back once minimised; it
# hands the keys to the bar, so the bar may be reached once that way.
bar_id=$(xdotool search --onlyvisible --name "^$bar\$" | head -n 1)
seen=() to_bar=0
for ((n = 1; n < takers; n++)); do
  xdotool keydown alt
  for ((i = 0; i < n; i++)); do xdotool key Tab; done
  xdotool keyup alt
  stop=$(steady 10 5 active)
  acts_on_no_key "$stop" && fail "Alt+Tab $n times left the keys on \"$stop\", which acts on no key"
  case "$stop" in
    "(none)") fail "Alt+Tab $n times left the keys on no window" ;;
    "$bar")
      to_bar=$((to_bar + 1))
      [ $to_bar -le 1 ] || fail "Alt+Tab $n times left the keys on the bar, as a stop before did: the window" \
        "manager stopped at a window that takes no keys"
      ;;
    *)
      for title in "${seen[@]}"; do
        [ "$stop" = "$title" ] && fail "Alt+Tab $n times came to \"$stop\" again: a stop before it took no keys"
      done
      ;;
  esac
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

# ---- The game brought back through the stand-in ------------------------------------------------
# Minimised through the stand-in, the game hides every window but it: the stand-in is then the
# game's only stop in the window manager's Alt+Tab, and brings the game back with the keys on the
# bar.
standin_id=$(xdotool search --name "^Kestrava - Ann\$" | head -n 1)
[ -n "$standin_id" ] || fail "the stand-in is not shown"
"$looker" minimise "$standin_id" || fail "the window manager did not minimise the stand-in"
none_shown() { [ "$(windows)" -eq 0 ]; }
wait_for 20 none_shown || fail "$(windows) windows of the game stayed on the screen with the stand-in minimised"
key alt+Tab
settle "$bar" "Alt+Tab to the minimised game"

echo "passed: Alt+Tab passed every window that acts on no key, and their clicks left the keys on the bar"
