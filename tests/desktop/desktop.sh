# What the desktop tests share: a scratch home, a real X display with a window manager, and the
# helpers that wait, look at the game's windows and fail. Sourced by a test script that was
# called as
#   SCRIPT GAME SCRATCH
# GAME: the kestrava program; SCRATCH: a folder of the build that the test may empty and use as
# the home folder of the game and the window manager. The script starts the game and keeps its
# process number in `game_pid`.
set -uo pipefail

game=$(realpath "${1:?the game program}")
scratch=$(realpath -m "${2:?a scratch folder}")
# The program that reads the windows on the screen, each look in one connection to the X server
# (tests/desktop/windows.cpp): KV_DESKTOP_WINDOWS, else the one built beside the game.
looker=$(realpath -m "${KV_DESKTOP_WINDOWS:-$(dirname "$game")/desktop_windows}")

# desktop_tools TOOL...: fails unless every tool is installed.
desktop_tools() {
  local tool
  if [ ! -x "$looker" ]; then
    echo "FAIL: $looker is not built (the target desktop_windows)" >&2
    exit 1
  fi
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null 2>&1; then
      echo "FAIL: $tool is not installed (tools/setup-packages test installs it)" >&2
      exit 1
    fi
  done
}

# desktop_home: empties the scratch folder and makes it the home of the game and the window
# manager, so that nothing is read from or written to the real one. Its settings have the
# language chosen, so that the language changer does not come first; a test adds its own
# settings below them.
desktop_home() {
  rm -rf "$scratch"
  mkdir -p "$scratch/home/.config/kestrava" "$scratch/home/.local/share" "$scratch/home/.cache" "$scratch/run"
  chmod 700 "$scratch/run"
  export HOME="$scratch/home"
  export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache"
  export XDG_RUNTIME_DIR="$scratch/run"
  unset XDG_DESKTOP_DIR WAYLAND_DISPLAY SESSION_MANAGER
  export QT_QPA_PLATFORM=xcb
  export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"
  cat >"$XDG_CONFIG_HOME/kestrava/settings.ini" <<'EOF'
[kestravaforwindows9x]
language\current=US English
language\us%20english=English.lng
EOF
}

# configs_by_name: the settings keep a configuration for each player's name, sound on.
configs_by_name() {
  cat >>"$XDG_CONFIG_HOME/kestrava/settings.ini" <<'EOF'
configs\general\sound=True
configs\general\configbyname=True
EOF
}

# A saved game holds every byte as 255 minus its code, which is the byte with all its bits
# turned over: flip turns a readable game into a saved one and back.
flip() { perl -0777 -pe '$_ ^= "\xff" x length'; }

# quiet_save: puts the game of our own (tests/data/saves/quiet-quadrant.txt), in which no hostile
# is near, in the saved-games folder as "quiet", where the game's Load lists it, with its log
# beside it. The folder is kept in `saves`.
desktop_dir=$(dirname "$(realpath "${BASH_SOURCE[0]}")")
saves=''
quiet_save() {
  saves="$XDG_DATA_HOME/kestrava"
  mkdir -p "$saves"
  flip <"$desktop_dir/../data/saves/quiet-quadrant.txt" >"$saves/quiet.KVW"
  printf 'A quiet quadrant beside the star system Ulothor.\r\n' >"$saves/quiet.LOG"
}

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

# desktop_start WxH: a virtual X display of that size (Xvfb picks a free display and writes its
# number once it takes connections), with openbox on it. The display never resets itself: on a busy
# machine with other displays starting beside it, one that may reset has been seen to turn openbox
# away at its start. Each is waited on until a client reaches it, and started again (three times at
# most) when it does not come up whole.
desktop_start() {
  local try
  for ((try = 1; try <= 3; try++)); do
    display_up "$1" && wm_up && return 0
    echo "the display did not come up whole (try $try): $(cat "$scratch/xvfb.log" "$scratch/openbox.log" 2>/dev/null | tail -n 3)"
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null && wait "$wm_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    wm_pid='' xvfb_pid=''
  done
  fail "no X display with openbox came up:"$'\n'"$(cat "$scratch/xvfb.log" "$scratch/openbox.log" 2>/dev/null)"
}

# display_up WxH: one try at the display; its number goes to DISPLAY once a client reaches it.
display_up() {
  : >"$scratch/display"
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp -noreset 3>"$scratch/display" 2>"$scratch/xvfb.log" &
  xvfb_pid=$!
  display_ready() { grep -q '^[0-9][0-9]*$' "$scratch/display" 2>/dev/null || ! kill -0 "$xvfb_pid" 2>/dev/null; }
  display_served() { xdotool getdisplaygeometry >/dev/null 2>&1; }
  wait_for 30 display_ready && kill -0 "$xvfb_pid" 2>/dev/null || return 1
  export DISPLAY=":$(cat "$scratch/display")"
  wait_for 10 display_served || return 1
  echo "display $DISPLAY"
}

# wm_up: openbox on the display, once it answers.
wm_up() {
  openbox --sm-disable >"$scratch/openbox.log" 2>&1 &
  wm_pid=$!
  wm_ready() { xdotool get_num_desktops >/dev/null 2>&1 || ! kill -0 "$wm_pid" 2>/dev/null; }
  wait_for 30 wm_ready && kill -0 "$wm_pid" 2>/dev/null
}

# ---- The game's windows ----------------------------------------------------------------------
notice_re='^Kestrava( for Windows 9x)?$'  # the game's own message window and the desktop's box
menu="Kestrava - Main Menu"
bar="Commands"
active() { xdotool getactivewindow getwindowname 2>/dev/null || echo "(none)"; }
is_active() { [ "$(active)" = "$1" ]; }
shown() { [ -n "$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null)" ]; }
alive() { kill -0 "$game_pid" 2>/dev/null || fail "the game ended"; }

key() {
  alive
  xdotool key "$@"
}

# frame NAME: the left, top, right and bottom edges of the shown window of that title, its frame
# included (the window manager gives the frame's widths as _NET_FRAME_EXTENTS).
frame() {
  local f
  f=$("$looker" frames "$1") || return 1
  echo "${f#"$1: "}"
}

# inside TITLE: the left, top, width and height of the inside of the shown window of that title,
# once the window manager has framed it (it gives the frame's widths as _NET_FRAME_EXTENTS).
inside() { "$looker" inside "$1"; }

is_notice() { [[ $(active) =~ $notice_re ]]; }
# gone_from ID: the window of that id is no longer the active one.
gone_from() { [ "$(xdotool getactivewindow 2>/dev/null)" != "$1" ]; }

answered=0
# settle WINDOW [STEP]: waits until WINDOW is the active window and stays so for a while,
# answering the game's notices with Return meanwhile (counted in `answered`): each answered
# notice is waited out before the next look, so that it is not answered twice.
settle() {
  local want=$1 what=${2:-} now='' notice steady=0 end=$((SECONDS + 60))
  answered=0
  while [ $SECONDS -lt $end ]; do
    alive
    now=$(active)
    if [ "$now" = "$want" ]; then
      steady=$((steady + 1))
      if [ $steady -ge 12 ]; then
        [ -n "$what" ] && echo "ok: $what: \"$want\" is active"
        return 0
      fi
    else
      steady=0
      if [[ $now =~ $notice_re ]] && [ "$want" != "$now" ]; then
        notice=$(xdotool getactivewindow 2>/dev/null)
        xdotool key Return
        answered=$((answered + 1))
        wait_for 5 gone_from "$notice"
      fi
    fi
    sleep 0.1
  done
  fail "${what:+$what: }the active window is \"$now\", not \"$want\""
}

# Windows of the game that are shown; an open pop-up menu counts as one.
windows() { "$looker" count; }
more_windows() { [ "$(windows)" -gt "$1" ]; }
fewer_windows() { [ "$(windows)" -le "$1" ]; }

# The pop-up menus of the game that are shown: windows that the window manager neither frames nor
# places (override-redirect), as Qt shows its menus, or of a menu's type. A tooltip or a combo
# box's list is none, nor is a notice or a dialog.
popup_menus() { "$looker" menus; }
more_popup_menus() { [ "$(popup_menus)" -gt "$1" ]; }
menu_or_notice() { more_popup_menus "$1" || is_notice; }

# popup KEY: presses KEY, a menu's key, until its pop-up menu is shown (the game drops a key that
# comes while it is still busy with the action before, as it drops the player's). Another window
# that comes up meanwhile (a notice, a dialog) is not taken for the menu; a notice of the game
# that comes up instead of it ends the wait, and fails. It presses the key at most $popup_tries
# times (4) and waits $popup_wait seconds (10) for the menu after each press.
popup() {
  local k=$1 before try
  for ((try = 1; try <= ${popup_tries:-4}; try++)); do
    before=$(popup_menus)
    key "$k"
    wait_for "${popup_wait:-10}" menu_or_notice "$before" || continue
    more_popup_menus "$before" && return 0
    return 1
  done
  return 1
}

# ---- A game from start to end ----------------------------------------------------------------
# The program started, up to its main menu.
start_game() {
  "$game" /NOPIC /FAST >>"$scratch/game.log" 2>&1 &
  game_pid=$!
  wait_for 90 is_active "$menu" || fail "the main menu did not come up (active: \"$(active)\")"
  settle "$menu"
}

# new_game NAME [SKILL]: a first game under the name, from the main menu's panel, at the skill the
# bar shows (1 in a first game) or at SKILL.
new_game() {
  xdotool key ctrl+a
  xdotool type --delay 30 "$1"
  # The skill bar is the next stop of Tab after the name; up is a higher skill.
  [ "${2:-1}" -gt 1 ] && key Tab $(printf 'Up %.0s' $(seq 2 "$2"))
  popup alt+g || fail "alt+g did not open the main menu's Game menu"
  key n
  settle "$bar"
}

# press KEY TEST...: presses KEY until the test (a command) passes. The game drops the keys
# that come while it is still busy with the action before, as it drops the player's: a key
# whose effect does not come is pressed again. Only for keys that a second press does not undo.
press() {
  local k=$1 try
  shift
  for try in 1 2 3 4; do
    key "$k"
    wait_for 6 "$@" && return 0
  done
  return 1
}

# navigation: the navigation dialog opened with its key, 1, the notices the command may give first
# answered (time passes for a scan it makes first, in which a starbase may call for help).
navigation() {
  nav_or_notice() { is_active "Navigation" || is_notice; }
  press 1 nav_or_notice || fail "1 did not open the navigation dialog (active: \"$(active)\")"
  settle "Navigation" "1, the navigation dialog"
}

# order COURSE WARP: a navigation order. The course box has the focus when the dialog opens; the
# warp box is two stops of Tab further on, past the warp bar.
order() {
  navigation
  key ctrl+a
  xdotool type "$1"
  key Tab Tab ctrl+a
  xdotool type "$2"
  key Return
}

# start_saved: the program started with the quiet game (quiet_save) named on its command line, up
# to the command bar.
start_saved() {
  "$game" /NOPIC /FAST "$saves/quiet.KVW" >>"$scratch/game.log" 2>&1 &
  game_pid=$!
  wait_for 90 is_active "$bar" || fail "the saved game did not come up (active: \"$(active)\")"
  settle "$bar" "${1:-}"
}

# quiet_start: the quiet saved game (quiet_save) named on the command line of the program, on a
# desktop of 1280 × 1024, up to the command bar.
quiet_start() {
  quiet_save
  desktop_start 1280x1024
  start_saved "the saved game on the command line"
}

ended() { ! kill -0 "$game_pid" 2>/dev/null; }
ended_or_asked() { ended || [[ $(active) =~ $notice_re ]]; }

# The program ended from the command bar's game menu, the game not saved.
quit_game() {
  popup g || fail "g did not open the game menu (active: \"$(active)\")"
  key q
  wait_for 30 ended_or_asked || fail "the game did not end nor ask (active: \"$(active)\")"
  if ! ended; then
    xdotool key n
    wait_for 30 ended || fail "the game did not end"
  fi
  wait "$game_pid" 2>/dev/null
  game_pid=''
}

# steady LIMIT COUNT COMMAND...: the output of the command once it has come out the same, and not
# empty, COUNT times in a row (it is run every 0.1 s); the last output, and failure, when it has not
# within LIMIT seconds.
steady() {
  local limit=$1 count=$2 now='' last='' same=0 end
  shift 2
  end=$((SECONDS + limit))
  while [ $SECONDS -lt $end ]; do
    alive
    now=$("$@")
    if [ -n "$now" ] && [ "$now" = "$last" ]; then
      same=$((same + 1))
      if [ $same -ge "$count" ]; then
        echo "$now"
        return 0
      fi
    else
      same=0
    fi
    last=$now
    sleep 0.1
  done
  echo "$now"
  return 1
}

# frames TITLE...: the frames of the windows of those titles ("TITLE: left top right bottom", a
# line each), or nothing while one of them is not shown.
frames() { "$looker" frames "$@" || return 0; }

# standing TITLE...: the frames of the windows of those titles, once every one is shown and none
# has moved for a while (the report windows come up after the game windows and are placed once the
# window manager has framed them).
standing() {
  local now
  now=$(steady 60 10 frames "$@") || fail "the windows did not come up and stand still:"$'\n'"$now"
  echo "$now"
}

# ---- What the game did -------------------------------------------------------------------------
hidden() { ! shown "$1"; }

# toggle KEY TEST...: presses KEY, a key that shows a window or hides it again (2, 8), once, and
# waits for the test to pass. Pressed again because a slow machine had not shown its effect yet,
# it would undo it. The steps before wait until the game is at rest with the bar active, so the
# game does not drop it.
toggle() {
  local k=$1
  shift
  key "$k"
  wait_for 30 "$@"
}

# menu_item KEY WINDOW: picks the item of KEY from the game menu of the command bar (g), which
# opens WINDOW.
menu_item() {
  popup g || fail "g did not open the game menu (active: \"$(active)\")"
  key "$1"
  wait_for 10 is_active "$2" || fail "$1 in the game menu did not open \"$2\" (active: \"$(active)\")"
}

# save NAME: saves the game through the game menu under NAME and reads it back: the plain text
# of the saved game goes to $scratch/NAME.txt, its message log to $scratch/NAME.log.
save() {
  local name=$1
  saves="$XDG_DATA_HOME/kestrava"
  menu_item s "Saved Games"
  xdotool type --delay 30 "$name"
  key Return
  settle "$bar" "the game saved as $name"
  wait_for 10 test -s "$saves/$name.LOG" || fail "the game was not saved as $saves/$name.KVW"
  flip <"$saves/$name.KVW" | tr -d '\r' >"$scratch/$name.txt"
  tr -d '\r' <"$saves/$name.LOG" >"$scratch/$name.log"
}

# The plain text of a saved game is one item a line at the start: the header, then five grids
# of 64 lines, row by row (the sector grid, a spare grid, the player's chart of the galaxy, the
# galaxy, the cloaked ships), then lines of several items; the 14th to 17th items of line 332
# are the ship's quadrant row and column and sector row and column. A star system is a line
# that starts with its name in quotes; its 7th item is 0 until the system has been visited.
chart() { sed -n "$((130 + ($2 - 1) * 8 + $3 - 1))p" "$scratch/$1.txt"; }
galaxy() { sed -n "$((194 + ($2 - 1) * 8 + $3 - 1))p" "$scratch/$1.txt"; }
position() { sed -n 332p "$scratch/$1.txt" | cut -d, -f14-17; }
visited() { grep "^\"$2 " "$scratch/$1.txt" | cut -d, -f7 | tr -d ' '; }
logged() { grep -qFx "$2" "$scratch/$1.log"; }
last_logged() { [ "$(tail -n 1 "$scratch/$1.log")" = "$2" ]; }

# ---- Where the windows stand and what the settings keep --------------------------------------
# The desktop's free area, as the window manager gives it: left, top, width and height.
area() { xprop -root _NET_WORKAREA | sed 's/.*= //; s/, */ /g' | cut -d' ' -f1-4; }

# Every window of a game with the reports of "GZDS" on (the computer panel included).
every_window=("Message Log" "$bar" "Short Range Scan" "Library Computer" "Galactic Record" "Status" "Status Bars"
  "General Status Report" "Zarvoni Ships" "Starbase Status" "Damage Report")

# stored N NAME [A B]: what the configuration NAME (in lower case, as the settings keep it) keeps
# for window N: its place, "left top", or the values of its keys A and B (w h: the log's size).
stored() {
  local ini="$XDG_CONFIG_HOME/kestrava/settings.ini" a=${3:-x} b=${4:-y} x y
  x=$(sed -n "s/^configs\\\\${2}\\\\window${1}${a}=//p" "$ini")
  y=$(sed -n "s/^configs\\\\${2}\\\\window${1}${b}=//p" "$ini")
  echo "$x $y"
}

# ---- The options window ----------------------------------------------------------------------
# The options from the command bar's game menu, or from the main menu's (where they are modal).
open_options() {
  popup g || fail "g did not open the game menu (active: \"$(active)\")"
  key o
  settle "Options"
}
open_menu_options() {
  popup alt+g || fail "alt+g did not open the main menu's Game menu"
  key o
  settle "Options"
}

# The options' Cancel, pressed with the keys: the options open with the keys on the page tabs,
# and Cancel is the last stop of Tab but one (before Apply). The window takes its keys in the
# order they come.
cancel_options() {
  key shift+Tab shift+Tab Return
}

# cancel_stays WHERE OPEN BACK: the options, open with their frame at WHERE ("left top"),
# cancelled (back to the window BACK) and opened again by OPEN twice, come up there each time.
cancel_stays() {
  local at=$1 open=$2 back=$3 i left top
  for i in 1 2; do
    cancel_options
    settle "$back"
    "$open"
    read -r left top _ <<<"$(frame Options)"
    [ "$left $top" = "$at" ] || fail "the options, cancelled and opened again ($i), stand at $left $top, not at $at"
  done
  cancel_options
  settle "$back"
}
