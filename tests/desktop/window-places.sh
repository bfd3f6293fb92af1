#!/usr/bin/env bash
# The places a configuration by name keeps for the game windows, on a real X display with a
# window manager that frames the windows: a configuration kept on a screen of 1280 × 1024, with a
# log of 700 × 900, is used on one of 1366 × 768. At the first game under the name every game
# window stands whole on the screen, its frame included (the report windows, which come up only
# after the places are set, as much as the others; the log cut to the screen's height, its title
# bar on it), and the options window, never shown before, comes up with its frame exactly where
# the configuration keeps it, and stays there through Cancel after Cancel; their OK keeps where
# and how large the log really stands.
# Then a second name: the options, centred as they first come up, do not move either when
# cancelled; the player moves the log over where the scan stands and the options aside and keeps
# the layout with the options' OK (the options then come up there, and stay through Cancel); at
# the next start of the program, a new game under the name brings every window back exactly
# where the layout keeps it, none moved round another when the reports come up, and the options,
# placed there while hidden, come up there and stay through Cancel.
#
#   window-places.sh GAME SCRATCH (see desktop.sh)

. "$(dirname "$(realpath "${BASH_SOURCE[0]}")")/desktop.sh"
desktop_tools Xvfb openbox xdotool xwininfo xprop
desktop_home

# Configurations by name are on, and Ann's configuration holds the
# places her windows had on the taller screen (pixels, each window's frame at its top-left):
# the log 700 × 900 in the top left corner; the damage report, the hostile-ship list, the general
# report, the galaxy chart and the status lamps low on that screen; the options window where it
# stood there.
options_x=359 options_y=298
cat >>"$XDG_CONFIG_HOME/kestrava/settings.ini" <<EOF
names\\number=1
names\\name1=Ann
configs\\general\\sound=True
configs\\general\\configbyname=True
configs\\ann\\sound=True
configs\\ann\\reports=GZDS
configs\\ann\\window1x=0
configs\\ann\\window1y=0
configs\\ann\\window1w=700
configs\\ann\\window1h=900
configs\\ann\\window2x=938
configs\\ann\\window2y=179
configs\\ann\\window3x=315
configs\\ann\\window3y=765
configs\\ann\\window6x=978
configs\\ann\\window6y=731
configs\\ann\\window7x=0
configs\\ann\\window7y=692
configs\\ann\\window8x=629
configs\\ann\\window8y=661
configs\\ann\\window9x=$options_x
configs\\ann\\window9y=$options_y
configs\\ann\\window10x=0
configs\\ann\\window10y=923
EOF

# ---- The display, the window manager, the game ---------------------------------------------
screen_w=1366 screen_h=768
desktop_start ${screen_w}x${screen_h}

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

# stored N [NAME [A B]]: what the configuration NAME (bob) keeps for window N: its place, "left
# top", or the values of its keys A and B (w h: the log's size).
stored() {
  local ini="$XDG_CONFIG_HOME/kestrava/settings.ini" name=${2:-bob} a=${3:-x} b=${4:-y} x y
  x=$(sed -n "s/^configs\\\\${name}\\\\window${1}${a}=//p" "$ini")
  y=$(sed -n "s/^configs\\\\${name}\\\\window${1}${b}=//p" "$ini")
  echo "$x $y"
}


# ---- Ann's first game on the shorter screen ---------------------------------------------------
start_game
new_game Ann

for title in "Message Log" "$bar" "Library Computer" "Short Range Scan" "Galactic Record" "Status" \
  "Starbase Status" "Damage Report" "Zarvoni Ships" "General Status Report"; do
  box=$(frame "$title") || fail "the window \"$title\" is not shown"
  read -r left top right bottom <<<"$box"
  echo "$title: $left,$top to $right,$bottom"
  if [ "$left" -lt 0 ] || [ "$top" -lt 0 ] || [ "$right" -gt $screen_w ] || [ "$bottom" -gt $screen_h ]; then
    fail "\"$title\" stands at $left,$top to $right,$bottom: not whole on the ${screen_w} × ${screen_h} screen"
  fi
done

# The options from the command bar's game menu: they come up where the configuration keeps them,
# and stay there through Cancel.
open_options
read -r left top _ <<<"$(frame Options)"
[ "$left,$top" = "$options_x,$options_y" ] \
  || fail "the options window came up with its frame at $left,$top, not at $options_x,$options_y"
cancel_stays "$options_x $options_y" open_options "$bar"

# The log, kept taller than this screen, is cut to it: its top on the screen, its bottom on the
# screen's lower edge. The options' OK keeps where and how large it stands.
read -r left top right bottom <<<"$(frame 'Message Log')"
read -r _ _ log_w log_h <<<"$(inside 'Message Log')"
[ "$top" = 0 ] && [ "$bottom" = $screen_h ] && [ "$log_w" = 700 ] \
  || fail "the log kept 700 × 900 stands at $left,$top to $right,$bottom, $log_w × $log_h inside"
open_options
xdotool key Return
settle "$bar"
[ "$(stored 1 ann)" = "$left $top" ] || fail "the options' OK kept the log at $(stored 1 ann), not at $left $top"
[ "$(stored 1 ann w h)" = "$log_w $log_h" ] \
  || fail "the options' OK kept the log $(stored 1 ann w h) large, not $log_w × $log_h"
quit_game

# ---- Bob's layout, kept with the options' OK and back at the next start -----------------------
start_game
# Opened from the main menu, never shown before in this run, the options come up centred, and
# stay there through Cancel, also when opened from the command bar in Bob's first game.
open_menu_options
read -r left top _ <<<"$(frame Options)"
echo "the options first came up at $left,$top"
centred="$left $top"
cancel_stays "$centred" open_menu_options "$menu"
new_game Bob
open_options
read -r left top _ <<<"$(frame Options)"
[ "$left $top" = "$centred" ] || fail "the options came up at $left $top in the game, not where they stood ($centred)"
cancel_stays "$centred" open_options "$bar"

# The player drags the log down over where the scan stands, and the options aside, and keeps
# the layout.
log_id=$(xdotool search --onlyvisible --name '^Message Log$' | head -n 1)
xdotool windowmove "$log_id" 300 230
moved() { read -r left top _ <<<"$(frame 'Message Log')"; [ "$left" -gt 200 ] && [ "$top" -gt 200 ]; }
wait_for 10 moved || fail "the log did not move: $(frame 'Message Log')"
open_options
options_id=$(xdotool search --onlyvisible --name '^Options$' | head -n 1)
xdotool windowmove "$options_id" 150 120
aside() { read -r left top _ <<<"$(frame Options)"; [ "$left" -lt 200 ]; }
wait_for 10 aside || fail "the options did not move: $(frame Options)"
xdotool key Return
settle "$bar"
# Opened again, they come up where he put them, and stay there through Cancel.
open_options
read -r left top _ <<<"$(frame Options)"
[ "$left $top" = "$(stored 9)" ] || fail "the options came up at $left $top, not where Bob put them ($(stored 9))"
cancel_stays "$left $top" open_options "$bar"

kept_windows=("1:Message Log" "2:Starbase Status" "3:Damage Report" "4:$bar" "5:Library Computer"
  "6:Zarvoni Ships" "7:Galactic Record" "8:General Status Report" "10:Status" "11:Short Range Scan")
declare -A layout
for entry in "${kept_windows[@]}"; do
  n=${entry%%:*} title=${entry#*:}
  box=$(frame "$title") || fail "the window \"$title\" is not shown"
  read -r left top _ <<<"$box"
  [ "$(stored "$n")" = "$left $top" ] || fail "\"$title\" stands at $left $top, Bob's layout keeps $(stored "$n")"
  layout[$n]="$left $top"
done
quit_game

# At the next start the options come up centred again until Bob's game puts them where he
# kept them, hidden; there they come up, and stay through Cancel.
start_game
open_menu_options
cancel_options
settle "$menu"
new_game Bob
for entry in "${kept_windows[@]}"; do
  wait_for 30 shown "${entry#*:}" || fail "the window \"${entry#*:}\" did not come up in Bob's game"
done
open_options
read -r left top _ <<<"$(frame Options)"
[ "$left $top" = "$(stored 9)" ] || fail "the options came up at $left $top, Bob's layout keeps them at $(stored 9)"
cancel_stays "$(stored 9)" open_options "$bar"
for entry in "${kept_windows[@]}"; do
  n=${entry%%:*} title=${entry#*:}
  box=$(frame "$title") || fail "the window \"$title\" is not shown"
  read -r left top _ <<<"$box"
  echo "$title: $left,$top"
  [ "$left $top" = "${layout[$n]}" ] \
    || fail "at the next start \"$title\" stands at $left $top, not where Bob left it (${layout[$n]})"
done

quit_game

# ---- An earlier release's settings for Dora, with the log maximised -------------------------
# The log, maximised by the player at the main menu, goes back to its normal size before Dora's
# first game places it where the earlier release's file keeps it (kept maximised, it was measured
# at the screen's size and stored so).
printf '[Dora]\r\nSound=True\r\nReports=GZDS\r\nWindow1X=100\r\nWindow1Y=100\r\n' \
  >"$XDG_CONFIG_HOME/kestrava/KESTRAVA.INI"
start_game
read -r normal_w normal_h <<<"$(inside 'Message Log' | cut -d' ' -f3,4)"
log_id=$(xdotool search --onlyvisible --name '^Message Log$' | head -n 1)
maximised() { xprop -id "$log_id" _NET_WM_STATE | grep -q MAXIMIZED_VERT; }
read -r left top _ <<<"$(frame 'Message Log')"
xdotool mousemove $((left + 100)) $((top + 8)) click --repeat 2 --delay 80 1
wait_for 10 maximised || fail "the log did not maximise on a double click on its title bar"
xdotool windowactivate "$(xdotool search --onlyvisible --name "^$menu\$" | head -n 1)"
settle "$menu"
new_game Dora
maximised && fail "the log stayed maximised in Dora's first game"
read -r left top _ <<<"$(frame 'Message Log')"
read -r _ _ log_w log_h <<<"$(inside 'Message Log')"
[ "$left $top $log_w $log_h" = "100 100 $normal_w $normal_h" ] \
  || fail "the log stands at $left,$top, $log_w × $log_h inside, not at 100,100 at its normal $normal_w × $normal_h"
[ "$(stored 1 dora)" = "100 100" ] || fail "Dora's configuration keeps the log at $(stored 1 dora)"
[ "$(stored 1 dora w h)" = "$normal_w $normal_h" ] || fail "Dora's configuration keeps the log $(stored 1 dora w h) large"

echo "passed: every game window stands whole on the screen, the options window at its place through" \
  "Cancel, a layout kept under a name comes back whole at the next start, and a maximised log goes" \
  "back to its normal size where an earlier release's settings place it"
