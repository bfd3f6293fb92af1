#!/usr/bin/env bash
# The command bar is the active window whenever the game waits for a command, on a real X
# display with a window manager: the game runs under its own Xvfb with openbox and is played
# with keys alone, as a player does (xdotool types into whatever window is active). After each
# step the window the desktop calls active must be the bar (or the dialog the step opened),
# and must stay so: an activation the desktop carries out late would otherwise pass unseen.
#
#   command-bar-focus.sh GAME SCRATCH
# GAME: the kestrava program; SCRATCH: a folder of the build that the test may empty and use
# as the home folder of the game and the window manager.
set -uo pipefail

game=$(realpath "${1:?the game program}")
scratch=$(realpath -m "${2:?a scratch folder}")

for tool in Xvfb openbox xdotool; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "FAIL: $tool is not installed (tools/setup-packages test installs it)" >&2
    exit 1
  fi
done

rm -rf "$scratch"
mkdir -p "$scratch/home/.config/kestrava" "$scratch/home/.local/share" "$scratch/home/.cache" "$scratch/run"
chmod 700 "$scratch/run"
export HOME="$scratch/home"
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache"
export XDG_RUNTIME_DIR="$scratch/run"
unset XDG_DESKTOP_DIR WAYLAND_DISPLAY SESSION_MANAGER
export QT_QPA_PLATFORM=xcb
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"
# The language is chosen already, so that the language changer does not come first.
cat >"$XDG_CONFIG_HOME/kestrava/settings.ini" <<'EOF'
[kestravaforwindows9x]
language\current=US English
language\us%20english=English.lng
EOF

xvfb_pid='' wm_pid='' game_pid=''
stop() {
  local pid
  for pid in "$game_pid" "$wm_pid" "$xvfb_pid"; do
    [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  done
  return 0
}
trap stop EXIT
trap 'exit 1' INT TERM

fail() {
  echo "FAIL: $*" >&2
  if command -v import >/dev/null 2>&1; then
    import -window root "$scratch/failure.png" 2>/dev/null && echo "the screen: $scratch/failure.png" >&2
  fi
  echo "--- the game's output (last lines)" >&2
  tail -n 20 "$scratch/game.log" >&2
  exit 1
}

# Waits for a condition (a command), polling, for at most $1 seconds.
wait_for() {
  local limit=$1 end
  shift
  end=$((SECONDS + limit))
  until "$@"; do
    [ $SECONDS -ge $end ] && return 1
    sleep 0.1
  done
}

# ---- The display, the window manager, the game ---------------------------------------------
# Xvfb picks a free display and writes its number once it takes connections.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
xvfb_pid=$!
display_ready() { grep -q '^[0-9][0-9]*$' "$scratch/display" 2>/dev/null; }
wait_for 30 display_ready || fail "Xvfb did not start: $(cat "$scratch/xvfb.log")"
export DISPLAY=":$(cat "$scratch/display")"
echo "display $DISPLAY"

openbox --sm-disable >"$scratch/openbox.log" 2>&1 &
wm_pid=$!
wm_ready() { xdotool get_num_desktops >/dev/null 2>&1; }
wait_for 30 wm_ready || fail "openbox did not start: $(cat "$scratch/openbox.log")"

"$game" /NOPIC /FAST >"$scratch/game.log" 2>&1 &
game_pid=$!

# ---- What the player sees --------------------------------------------------------------------
bar="Commands"
notice_re='^Kestrava( for Windows 9x)?$'  # the game's own message window and the desktop's box
active() { xdotool getactivewindow getwindowname 2>/dev/null || echo "(none)"; }
shown() { [ -n "$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null)" ]; }
alive() { kill -0 "$game_pid" 2>/dev/null || fail "the game ended"; }
answered=0

# settle WINDOW STEP: waits until WINDOW is the active window and stays so for a while,
# answering the game's notices with Return meanwhile (counted in `answered`).
settle() {
  local want=$1 what=$2 now='' steady=0 end=$((SECONDS + 30))
  answered=0
  while [ $SECONDS -lt $end ]; do
    alive
    now=$(active)
    if [ "$now" = "$want" ]; then
      steady=$((steady + 1))
      if [ $steady -ge 12 ]; then
        echo "ok: $what: \"$want\" is active"
        return 0
      fi
    else
      steady=0
      if [[ $now =~ $notice_re ]] && [ "$want" != "$now" ]; then
        xdotool key Return
        answered=$((answered + 1))
        sleep 0.3
      fi
    fi
    sleep 0.1
  done
  fail "$what: the active window is \"$now\", not \"$want\""
}

key() {
  alive
  xdotool key "$@"
}

# press KEY TEST...: presses KEY until the test (a command) passes. The game drops the keys
# that come while it is still busy with the action before, as it drops the player's: a key
# whose effect does not come is pressed again.
press() {
  local k=$1 try
  shift
  for try in 1 2 3 4; do
    key "$k"
    wait_for 6 "$@" && return 0
  done
  return 1
}
is_active() { [ "$(active)" = "$1" ]; }
is_notice() { [[ $(active) =~ $notice_re ]]; }
hidden() { ! shown "$1"; }

# ---- A game played with the keys -------------------------------------------------------------
menu_up() { [ "$(active)" = "Kestrava - Main Menu" ]; }
wait_for 90 menu_up || fail "the main menu did not come up (active: \"$(active)\")"
sleep 1
xdotool type --delay 30 Ann
key alt+g
sleep 0.5
key n
settle "$bar" "the opening of the first game"

scan="Short Range Scan"
press 2 hidden "$scan" || fail "2 did not hide the short-range scan (active: \"$(active)\")"
settle "$bar" "2, the short-range scan hidden"
press 2 shown "$scan" || fail "2 did not show the short-range scan (active: \"$(active)\")"
settle "$bar" "2, the short-range scan shown"

press 7 is_notice || fail "7 showed no notice (active: \"$(active)\")"
settle "$bar" "7, damage control and its notice"

key 3
settle "$bar" "3, the long-range scan"

press 1 is_active "Navigation"
settle "Navigation" "1, the navigation dialog"
key Escape
settle "$bar" "the navigation dialog cancelled"

# A move: course 3, warp 1 (or the notice that the course leaves the galaxy).
press 1 is_active "Navigation"
settle "Navigation" "1, the navigation dialog"
key ctrl+a
xdotool type 3
key Tab ctrl+a
xdotool type 1
key Return
settle "$bar" "the navigation dialog accepted, the move"

press 6 is_active "Shield Control"
settle "Shield Control" "6, the shield dialog"
key Escape
settle "$bar" "the shield dialog cancelled"

press 4 is_active "Phaser Control"
settle "Phaser Control" "4, the phaser dialog"
key Escape
settle "$bar" "the phaser dialog cancelled"

key g
sleep 0.5
key Escape
settle "$bar" "the game menu closed"

if shown "Library Computer"; then
  press 8 hidden "Library Computer" || fail "8 did not hide the computer panel"
  settle "$bar" "8, the computer panel hidden"
fi
press 8 is_active "Library Computer"
settle "Library Computer" "8, the computer panel shown"

echo "passed: the command bar was active after every step"
