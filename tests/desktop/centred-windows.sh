#!/usr/bin/env bash
# The windows that come up in the middle of the screen stand there the same at every opening,
# the first included, on a real X display with a window manager that frames them: at the main
# menu the player presses Load Game with no name typed three times, and the game's own message
# window says so each time; then with a name typed he opens the saved-games box three times.
# Each time the window's inside stands at the same place, in the middle of the desktop's free
# area.
#
#   centred-windows.sh GAME SCRATCH (see desktop.sh)

. "$(dirname "$(realpath "${BASH_SOURCE[0]}")")/desktop.sh"
desktop_tools Xvfb openbox xdotool xwininfo xprop
desktop_home

desktop_start 1024x768

menu="Kestrava - Main Menu"
notice="Kestrava for Windows 9x"
files="Saved Games"


# settled TITLE: the inside of that window, once it is active and has stood still for a while.
active_inside() { is_active "$1" && inside "$1"; }
settled() {
  local now
  now=$(steady 30 8 active_inside "$1") \
    || fail "\"$1\" did not come up and stand still (active: \"$(active)\", inside: ${now:-none})"
  echo "$now"
}

# The desktop's free area: the screen less the desktop's own panels (the window manager gives
# one area for each of its desktops; the first is the one shown).
read -r area_x area_y area_w area_h _ <<<"$(xprop -root _NET_WORKAREA | sed 's/.*= //; s/,/ /g')"

# centred_same TITLE OPEN CLOSE BACK: the window TITLE, opened by OPEN three times and closed by
# CLOSE (a key) back to the window BACK, stands each time where it stood first, its inside in
# the middle of the free area.
centred_same() {
  local title=$1 open=$2 close=$3 back=$4 i first='' now left top width height
  for i in 1 2 3; do
    "$open"
    now=$(settled "$title") || exit 1
    echo "\"$title\", opening $i: inside at $now"
    if [ -z "$first" ]; then
      first=$now
      read -r left top width height <<<"$now"
      local dx=$((2 * (left - area_x) - (area_w - width))) dy=$((2 * (top - area_y) - (area_h - height)))
      if [ ${dx#-} -gt 2 ] || [ ${dy#-} -gt 2 ]; then
        fail "\"$title\" stands with its inside at $left,$top ($width × $height), not in the middle of" \
          "the free area $area_x,$area_y $area_w × $area_h"
      fi
    elif [ "$now" != "$first" ]; then
      fail "\"$title\" stands at $now at opening $i, at $first at the first"
    fi
    xdotool key "$close"
    wait_for 30 is_active "$back" || fail "$close on \"$title\" did not go back to \"$back\" (active: \"$(active)\")"
  done
}

# Load Game from the main menu's Game menu, once its pop-up menu is shown.
load_game() {
  settled "$menu" >/dev/null || exit 1
  popup alt+g || fail "alt+g did not open the main menu's Game menu"
  key l
}

"$game" /NOPIC /FAST >"$scratch/game.log" 2>&1 &
game_pid=$!
wait_for 90 is_active "$menu" || fail "the main menu did not come up (active: \"$(active)\")"

# No name typed: the game's message window asks for one.
centred_same "$notice" load_game Return "$menu"
# A name typed: the saved-games box.
xdotool type --delay 30 Ann
centred_same "$files" load_game Escape "$menu"

echo "passed: the game's message window and the saved-games box stand in the middle of the screen" \
  "at every opening"
