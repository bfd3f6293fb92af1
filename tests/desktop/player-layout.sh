#!/usr/bin/env bash
# The player's hand on the windows, on a desktop of 1280 × 1024 with a window manager that frames
# them:
# - in a first game the player drags the log's lower right corner until it is 700 × 898 inside:
#   no other window moves, then or while the game goes on;
# - an earlier release's settings file places the log of "Leg" at 50,60, 500 × 300, over where the
#   scan and the computer panel stand: the first game under the name puts them clear of it, the
#   configuration made of the section keeps where the windows then stand, and the next start
#   under the name shows every window where the first did.
#
#   player-layout.sh GAME SCRATCH (see desktop.sh)

. "$(dirname "$(realpath "${BASH_SOURCE[0]}")")/desktop.sh"
desktop_tools Xvfb openbox xdotool xwininfo xprop
desktop_home
cat >>"$XDG_CONFIG_HOME/kestrava/settings.ini" <<'EOF'
configs\general\sound=True
configs\general\configbyname=True
EOF
printf '[Leg]\r\nSound=True\r\nReports=GZDS\r\nWindow1X=50\r\nWindow1Y=60\r\nWindow1W=500\r\nWindow1H=300\r\n' \
  >"$XDG_CONFIG_HOME/kestrava/KESTRAVA.INI"

desktop_start 1280x1024

windows=("Message Log" "$bar" "Short Range Scan" "Library Computer" "Galactic Record" "Status" "Status Bars"
  "General Status Report" "Zarvoni Ships" "Starbase Status" "Damage Report")

# stored N NAME: where the configuration NAME keeps window N.
stored() {
  local ini="$XDG_CONFIG_HOME/kestrava/settings.ini" x y
  x=$(sed -n "s/^configs\\\\${2}\\\\window${1}x=//p" "$ini")
  y=$(sed -n "s/^configs\\\\${2}\\\\window${1}y=//p" "$ini")
  echo "$x $y"
}

# ---- The log dragged larger -----------------------------------------------------------------
start_game
new_game Ann
before=$(standing "${windows[@]}") || exit 1
echo "$before"
read -r left top right bottom <<<"$(frame 'Message Log')"
read -r _ _ log_w log_h <<<"$(inside 'Message Log')"
# The lower right corner of the frame, dragged by as much as the inside is to grow.
xdotool mousemove $((right - 2)) $((bottom - 2)) mousedown 1
xdotool mousemove --sync $((right - 2 + (700 - log_w) / 2)) $((bottom - 2 + (898 - log_h) / 2))
xdotool mousemove --sync $((right - 2 + 700 - log_w)) $((bottom - 2 + 898 - log_h)) mouseup 1
grown() { read -r _ _ log_w log_h <<<"$(inside 'Message Log')"; [ "$log_w" = 700 ] && [ "$log_h" = 898 ]; }
wait_for 10 grown || fail "the log was not dragged to 700 × 898 inside: it is $log_w × $log_h"
after=$(standing "${windows[@]}") || exit 1
while IFS= read -r line; do
  title=${line%%:*}
  [ "$title" = "Message Log" ] && continue
  grep -qxF "$line" <<<"$after" || fail "\"$title\" moved when the log was dragged larger:"$'\n'"$after"
done <<<"$before"
echo "ok: the log dragged to 700 × 898 moved no other window"
xdotool windowactivate "$(xdotool search --onlyvisible --name "^$bar\$" | head -n 1)"
settle "$bar"
quit_game

# ---- An earlier release's layout, started twice ----------------------------------------------
start_game
new_game Leg
first=$(standing "${windows[@]}") || exit 1
echo "$first"
read -r left top _ <<<"$(frame 'Message Log')"
[ "$left $top" = "50 60" ] || fail "Leg's log stands at $left,$top, not where the file keeps it (50,60)"
kept=("1:Message Log" "4:$bar" "5:Library Computer" "7:Galactic Record" "10:Status" "11:Short Range Scan")
for entry in "${kept[@]}"; do
  n=${entry%%:*} title=${entry#*:}
  read -r left top _ <<<"$(frame "$title")"
  [ "$(stored "$n" leg)" = "$left $top" ] \
    || fail "\"$title\" stands at $left $top, Leg's configuration keeps $(stored "$n" leg)"
done
quit_game

start_game
new_game Leg
again=$(standing "${windows[@]}") || exit 1
[ "$again" = "$first" ] || fail "the second start under Leg shows"$'\n'"$again"$'\n'"where the first showed"$'\n'"$first"

echo "passed: the log dragged larger moved no other window, and a layout of an earlier release's" \
  "settings came back at the next start as it first stood"
