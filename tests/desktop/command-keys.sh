#!/usr/bin/env bash
# The command bar takes the keys back after the keys that hide and show a window and after a
# notice, on a real X display with a window manager, the game played with keys alone (see
# command-bar-focus.sh): in a saved game of our own (tests/data/saves/quiet-quadrant.txt), named
# on the command line, 2 hides the short-range scan and shows it again; damage control's notice
# is no pop-up menu, and minimised by the window manager it comes back at once with the keys; the
# game menu closes with Escape; 8 shows the computer panel, which takes the keys. After each step
# the active window is the bar (or the window the step opened) and stays so.
#
#   command-keys.sh GAME SCRATCH (see desktop.sh)

. "$(dirname "$(realpath "${BASH_SOURCE[0]}")")/desktop.sh"
desktop_tools Xvfb openbox xdotool perl
desktop_home
quiet_start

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
"$looker" minimise "$notice" || fail "the window manager did not minimise the notice"
wait_for 10 notice_back || fail "the notice minimised by the window manager stayed away (active: \"$(active)\")"
settle "$bar" "7, damage control and its notice, minimised by the window manager and back"
[ "$answered" -ge 1 ] || fail "7: the notice was gone before it was answered"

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

echo "passed: the command bar took the keys back after 2, damage control's notice and the game menu," \
  "and 8 gave them to the computer panel"
