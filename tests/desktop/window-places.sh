#!/usr/bin/env bash
# The places a configuration by name keeps for the game windows, on a real X display with a
# window manager that frames the windows: a configuration kept on a screen of 1280 × 1024, with a
# log of 700 × 900, is used on one of 1366 × 768. At the first game under the name every game
# window stands whole on the screen, its frame included (the report windows, which come up only
# after the places are set, as much as the others; the log cut to the screen's height, its title
# bar on it), and the options window, never shown before, comes up with its frame exactly where
# the configuration keeps it, and stays there through Cancel after Cancel; their OK keeps where
# and how large the log really stands.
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

echo "passed: every game window stands whole on the shorter screen, the options window at its place" \
  "through Cancel, and the options' OK keeps the log as it stands"
