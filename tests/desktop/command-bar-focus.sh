#!/usr/bin/env bash
# The command bar is the active window whenever the game waits for a command, on a real X
# display with a window manager: the game runs under its own Xvfb with openbox and is played
# with keys alone, as a player does (xdotool types into whatever window is active). After each
# step the window the desktop calls active must be the bar (or the dialog the step opened),
# and must stay so: an activation the desktop carries out late would otherwise pass unseen.
# Alt+Tab never leaves the keys on a window that does nothing with them; a notice the window
# manager minimises comes back at once; targets picked on the scan with the keys go back to the
# phaser dialog with Return, and its Return fires at them.
# Each step also checks what it did to the game, read from a saved game: the player saves
# through the game menu, and the test reads the saved file (the ship's place, the chart, a star
# system's record) and its log. After the opening of a new game the test loads a saved game of
# its own (tests/data/saves/quiet-quadrant.txt), in which no hostile is near, so that a move and
# the visit of a solar system go the same way on every run.
#
#   command-bar-focus.sh GAME SCRATCH (see desktop.sh)
here=$(dirname "$(realpath "${BASH_SOURCE[0]}")")

. "$here/desktop.sh"
desktop_tools Xvfb openbox xdotool perl
desktop_home

quiet_save

# ---- The display, the window manager, the game ---------------------------------------------
desktop_start 1280x1024

"$game" /NOPIC /FAST >"$scratch/game.log" 2>&1 &
game_pid=$!

# ---- What the player sees --------------------------------------------------------------------
bar="Commands"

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
is_notice() { [[ $(active) =~ $notice_re ]]; }
hidden() { ! shown "$1"; }


# menu_item KEY WINDOW: picks the item of KEY from the game menu of the command bar (g), which
# opens WINDOW.
menu_item() {
  popup g || fail "g did not open the game menu (active: \"$(active)\")"
  key "$1"
  wait_for 10 is_active "$2" || fail "$1 in the game menu did not open \"$2\" (active: \"$(active)\")"
}

# ---- What the game did -----------------------------------------------------------------------
# save NAME: saves the game through the game menu under NAME and reads it back: the plain text
# of the saved game goes to $scratch/NAME.txt, its message log to $scratch/NAME.log.
save() {
  local name=$1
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

# ---- A game played with the keys -------------------------------------------------------------
menu="Kestrava - Main Menu"
menu_up() { is_active "$menu"; }
wait_for 90 menu_up || fail "the main menu did not come up (active: \"$(active)\")"
settle "$menu" "the start of the program"
xdotool type --delay 30 Ann
popup alt+g || fail "alt+g did not open the main menu's Game menu"
key n
settle "$bar" "the opening of the first game"
save opening
[ "$(head -n 1 "$scratch/opening.txt")" = "*WINV13* Ann" ] \
  || fail "the game saved after the opening is not Ann's: $(head -n 1 "$scratch/opening.txt")"
logged opening "Welcome aboard, Captain Ann." || fail "the opening's briefing is not in the log"

# The game of our own, loaded through the game menu: the game was saved just before, so the
# game asks nothing before the file dialog.
menu_item l "Saved Games"
xdotool type --delay 30 quiet
key Return
settle "$bar" "a saved game loaded"
save loaded
[ "$(position loaded)" = "4,4,4,4" ] || fail "the loaded game has the ship at $(position loaded), not 4,4,4,4"
last_logged loaded "Saved game loaded; the lines above are its message log." \
  || fail "the log of the loaded game does not end with the notice of the load"

# Alt+Tab, pressed once, twice ... round the windows: it passes the untitled info window by, and
# the stand-in for the whole game ("Kestrava - Ann", under no task bar here) hands the keys on
# to the bar. Each stop is the window the keys stay on.
standin="Kestrava - Ann"
bar_id=$(xdotool search --onlyvisible --name "^$bar\$" | head -n 1)
steady_active() {
  local now last='' steady=0 end=$((SECONDS + 5))
  while [ $SECONDS -lt $end ]; do
    now=$(xdotool getactivewindow 2>/dev/null)
    if [ "$now" = "$last" ]; then
      steady=$((steady + 1))
      [ $steady -ge 5 ] && break
    else
      steady=0
    fi
    last=$now
    sleep 0.1
  done
  active
}
stops=$(xprop -root _NET_CLIENT_LIST | tr -cd ',' | wc -c)
for ((n = 1; n <= stops + 1; n++)); do
  xdotool keydown alt
  for ((i = 0; i < n; i++)); do xdotool key Tab; done
  xdotool keyup alt
  stop=$(steady_active)
  case $stop in
    "$standin" | kestrava | "" | "(none)") fail "Alt+Tab $n times left the keys on \"$stop\"" ;;
  esac
  xdotool windowactivate "$bar_id"
  wait_for 10 is_active "$bar" || fail "the bar did not come back after Alt+Tab (active: \"$(active)\")"
done
settle "$bar" "Alt+Tab round the windows"

scan="Short Range Scan"
toggle 2 hidden "$scan" || fail "2 did not hide the short-range scan (active: \"$(active)\")"
settle "$bar" "2, the short-range scan hidden"
toggle 2 shown "$scan" || fail "2 did not show the short-range scan (active: \"$(active)\")"
settle "$bar" "2, the short-range scan shown"

# Damage control finds every system working and says so in a notice. A window that comes up on a
# key is no pop-up menu: waiting for one, `popup` does not take the notice for it.
popup_tries=1 popup_wait=3 popup 7 && fail "popup took the notice of 7 for a pop-up menu"
is_notice || press 7 is_notice || fail "7 showed no notice (active: \"$(active)\")"
# Minimised by the window manager, the notice comes back at once, with the keys: nothing else of
# the game takes them while it is open.
notice=$(xdotool getactivewindow)
iconic() { xprop -id "$notice" WM_STATE 2>/dev/null | grep -q 'window state: Iconic'; }
notice_back() { ! iconic && [ "$(xdotool getactivewindow)" = "$notice" ]; }
xdotool windowminimize "$notice"
wait_for 2 iconic
wait_for 10 notice_back || fail "the notice minimised by the window manager stayed away (active: \"$(active)\")"
settle "$bar" "7, damage control and its notice, minimised by the window manager and back"
[ "$answered" -ge 1 ] || fail "7: the notice was gone before it was answered"

# The long-range scan charts the ship's quadrant and its eight neighbours, and no other.
key 3
settle "$bar" "3, the long-range scan"
save scanned
[ "$(chart loaded 4 3)" = -1 ] || fail "quadrant 4, 3 was charted before the scan"
for r in 3 4 5; do
  for c in 3 4 5; do
    [ "$(chart scanned $r $c)" = "$(galaxy scanned $r $c)" ] \
      || fail "3: quadrant $r, $c is charted as $(chart scanned $r $c), not $(galaxy scanned $r $c)"
  done
done
[ "$(chart scanned 2 2)" = -1 ] || fail "3: quadrant 2, 2, out of range, was charted"
last_logged scanned "Long-range scan of the surrounding quadrants." || fail "3: the scan is not in the log"

press 1 is_active "Navigation"
settle "Navigation" "1, the navigation dialog"
key Escape
settle "$bar" "the navigation dialog cancelled"
hidden "Navigation" || fail "Escape left the navigation dialog shown"

# A move to the west at warp 1: one quadrant, to the same sector of quadrant 4, 3.
order 5 1
settle "$bar" "the navigation dialog accepted, the move"
save moved
[ "$(position moved)" = "4,3,4,4" ] \
  || fail "course 5 at warp 1 left the ship at $(position moved), not at quadrant 4, 3, sector 4, 4"
logged moved "Entering quadrant 4 , 3, sector 4 , 4" || fail "the move's arrival is not in the log"
[ "$(grep -c '^Navigation order:$' "$scratch/moved.log")" = 1 ] \
  || fail "the log holds another navigation order than the move (the cancelled one?)"

# The star Ulothor is the next sector to the east: warp 0.1 takes the ship onto it, into the
# exploration console, and its Exit (Alt+X) takes the ship out again to a sector beside it.
console="Solar System Control Panel"
order 1 0.1
settle "$console" "the arrival at a star, the exploration console"
press alt+x hidden "$console" || fail "Alt+X did not leave the solar system (active: \"$(active)\")"
settle "$bar" "the solar system left"
save visited
logged visited "Entering the solar system of Ulothor" || fail "the visit is not in the log"
[ "$(visited visited Ulothor)" != 0 ] || fail "Ulothor's record holds no visit"
IFS=, read -r qr qc sr sc <<<"$(position visited)"
if [ "$qr,$qc" != "4,3" ] || [ "$sr,$sc" = "4,5" ] || [ $((sr - 4)) -lt -1 ] || [ $((sr - 4)) -gt 1 ] \
  || [ $((sc - 5)) -lt -1 ] || [ $((sc - 5)) -gt 1 ]; then
  fail "after the visit the ship is at $(position visited), not beside the star at quadrant 4, 3, sector 4, 5"
fi

press 6 is_active "Shield Control"
settle "Shield Control" "6, the shield dialog"
key Escape
settle "$bar" "the shield dialog cancelled"
hidden "Shield Control" || fail "Escape left the shield dialog shown"

press 4 is_active "Phaser Control"
settle "Phaser Control" "4, the phaser dialog"
key Escape
settle "$bar" "the phaser dialog cancelled"
hidden "Phaser Control" || fail "Escape left the phaser dialog shown"

# A target picked with the keys: Tab from the plan to Add, Return, the instructions answered, on
# the scan Space on the cell with the focus and Return back to the dialog, whose keys are on the
# plan: Return there fires at the target.
press 4 is_active "Phaser Control"
settle "Phaser Control" "4, the phaser dialog again"
key Tab Return
settle "$scan" "Add, the instructions answered, the scan"
key space Return
settle "Phaser Control" "a sector picked on the scan with Space, and Return"
key Return
settle "$bar" "Return on the plan, the phasers fired"
save fired
grep -q '^Phaser shot 1 -> ' "$scratch/fired.log" || fail "the phasers did not fire at the target picked on the scan"

before=$(windows)
popup g || fail "g did not open the game menu"
key Escape
wait_for 10 fewer_windows "$before" || fail "Escape did not close the game menu"
settle "$bar" "the game menu closed"

if shown "Library Computer"; then
  toggle 8 hidden "Library Computer" || fail "8 did not hide the computer panel"
  settle "$bar" "8, the computer panel hidden"
fi
toggle 8 is_active "Library Computer" || fail "8 did not show the computer panel (active: \"$(active)\")"
settle "Library Computer" "8, the computer panel shown"

echo "passed: the command bar was active after every step, and every step did what it does"
