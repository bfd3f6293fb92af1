#!/usr/bin/env bash
# The player's hand on the windows, on a desktop of 1280 × 1024 with a window manager that frames
# them:
# - in a first game a panel comes along the top of the screen and goes again: the windows stand
#   below it while it is there, and where they stood once it has gone;
# - in a first game the player drags the log's lower right corner until it is 700 × 898 inside:
#   no other window moves, then or when he plays a turn (a long-range scan);
# - an earlier release's settings file places the log of "Leg" at 50,60, 500 × 300, over where the
#   scan and the computer panel stand: the first game under the name puts them clear of it, the
#   configuration made of the section keeps where the windows then stand, and the next start
#   under the name shows every window where the first did;
# - so too for "Ann", whose first game is a saved game named on the command line: the game loads
#   it as the program starts, before the window manager has framed the windows.
#
#   player-layout.sh GAME SCRATCH PANEL (see desktop.sh; PANEL: the desktop_panel program)

. "$(dirname "$(realpath "${BASH_SOURCE[0]}")")/desktop.sh"
panel=$(realpath "${3:?the desktop panel program}")
desktop_tools Xvfb openbox xdotool xwininfo xprop perl
desktop_home
cat >>"$XDG_CONFIG_HOME/kestrava/settings.ini" <<'EOF'
configs\general\sound=True
configs\general\configbyname=True
EOF
for name in Leg Ann; do
  printf '[%s]\r\nSound=True\r\nReports=GZDS\r\nWindow1X=50\r\nWindow1Y=60\r\nWindow1W=500\r\nWindow1H=300\r\n' "$name"
done >"$XDG_CONFIG_HOME/kestrava/KESTRAVA.INI"
# Ann's saved game.
quiet_save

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
new_game Bea
before=$(standing "${windows[@]}") || exit 1
echo "$before"

# ---- A panel that comes and goes -------------------------------------------------------------
area() { xprop -root _NET_WORKAREA | sed 's/.*= //; s/, */ /g' | cut -d' ' -f1-4; }
"$panel" top 40 >"$scratch/panel.log" 2>&1 &
panel_pid=$!
panel_kept() { [ "$(area)" = "0 40 1280 984" ]; }
wait_for 30 panel_kept || fail "the panel did not take its strip: the free area is $(area)"
below=$(standing "${windows[@]}") || exit 1
echo "$below"
while IFS= read -r line; do
  read -r _ top _ bottom <<<"${line#*: }"
  [ "$top" -ge 40 ] && [ "$bottom" -le 1024 ] || fail "with the panel at the top: $line"
done <<<"$below"
read -r _ top _ <<<"$(frame 'Message Log')"
[ "$top" = 40 ] || fail "the log stands at $top below a panel 40 high"
kill "$panel_pid" && wait "$panel_pid" 2>/dev/null
panel_gone() { [ "$(area)" = "0 0 1280 1024" ]; }
wait_for 30 panel_gone || fail "the panel's strip was not given back: the free area is $(area)"
back=$(standing "${windows[@]}") || exit 1
[ "$back" = "$before" ] || fail "once the panel had gone the windows stand"$'\n'"$back"$'\n'"not"$'\n'"$before"
echo "ok: the windows stood below the panel while it was there, and where they stood once it had gone"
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
# A turn: the long-range scan, and the game's notices answered.
key 3
settle "$bar"
turn=$(standing "${windows[@]}") || exit 1
[ "$turn" = "$after" ] || fail "a window moved in the turn after the log was dragged:"$'\n'"$turn"$'\n'"not"$'\n'"$after"
echo "ok: no window moved in the turn after"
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
quit_game

# ---- The same layout, whose first game is a saved game named on the command line --------------
# The configuration made of Ann's section keeps where her windows stand, each whole on the screen
# (the command bar, which comes up after the load, it leaves to its rule), and the next start shows
# them there.
start_saved() {
  "$game" /NOPIC /FAST "$saves/quiet.KVW" >>"$scratch/game.log" 2>&1 &
  game_pid=$!
  wait_for 90 is_active "$bar" || fail "Ann's saved game did not come up (active: \"$(active)\")"
  settle "$bar"
}
start_saved
first=$(standing "${windows[@]}") || exit 1
echo "$first"
for entry in "${kept[@]}"; do
  n=${entry%%:*} title=${entry#*:}
  [ "$title" = "$bar" ] && continue
  read -r left top right bottom <<<"$(frame "$title")"
  [ "$left" -ge 0 ] && [ "$top" -ge 0 ] && [ "$right" -le 1280 ] && [ "$bottom" -le 1024 ] \
    || fail "\"$title\" stands at $left,$top to $right,$bottom: not whole on the screen"
  [ "$(stored "$n" ann)" = "$left $top" ] \
    || fail "\"$title\" stands at $left $top, Ann's configuration keeps $(stored "$n" ann)"
done
quit_game

start_saved
again=$(standing "${windows[@]}") || exit 1
[ "$again" = "$first" ] || fail "the second start of Ann's game shows"$'\n'"$again"$'\n'"where the first showed"$'\n'"$first"

echo "passed: the log dragged larger moved no other window, then or in the turn after, and a layout" \
  "of an earlier release's settings came back at the next start as it first stood, its first game" \
  "begun from the menu or from a saved game on the command line"
