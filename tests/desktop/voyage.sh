#!/usr/bin/env bash
# The command bar takes the keys back through a voyage, on a real X display with a window
# manager, the game played with keys alone (see command-bar-focus.sh), in a saved game of our own
# (tests/data/saves/quiet-quadrant.txt) named on the command line, in which no hostile is near, so
# that a move and the visit of a solar system go the same way on every run: a long-range scan,
# the navigation dialog cancelled, a move one quadrant west, and a move onto the star Ulothor,
# into the exploration console and out of it. After each step the active window is the bar (or
# the window the step opened) and stays so; what each step did is read from a game the player
# saves through the game menu (the chart, the ship's place, the star system's record, the log).
#
#   voyage.sh GAME SCRATCH (see desktop.sh)

. "$(dirname "$(realpath "${BASH_SOURCE[0]}")")/desktop.sh"
desktop_tools Xvfb openbox xdotool perl
desktop_home
quiet_start
save loaded
[ "$(position loaded)" = "4,4,4,4" ] || fail "the loaded game has the ship at $(position loaded), not 4,4,4,4"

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

navigation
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

echo "passed: the command bar was active after each step of the voyage, and every step did what it does"
