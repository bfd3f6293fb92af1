#!/usr/bin/env bash
# In a first game on a desktop of 1280 × 1024 with a window manager that frames the windows, the
# player drags the log's lower right corner until it is 700 × 898 inside: no other window moves,
# then or when he plays a turn (a long-range scan).
#
#   player-layout.sh GAME SCRATCH (see desktop.sh)

. "$(dirname "$(realpath "${BASH_SOURCE[0]}")")/desktop.sh"
desktop_tools Xvfb openbox xdotool xprop
desktop_home
configs_by_name
desktop_start 1280x1024

start_game
new_game Bea
before=$(standing "${every_window[@]}") || exit 1
echo "$before"
read -r left top right bottom <<<"$(frame 'Message Log')"
read -r _ _ log_w log_h <<<"$(inside 'Message Log')"
# The lower right corner of the frame, dragged by as much as the inside is to grow.
xdotool mousemove $((right - 2)) $((bottom - 2)) mousedown 1
xdotool mousemove --sync $((right - 2 + (700 - log_w) / 2)) $((bottom - 2 + (898 - log_h) / 2))
xdotool mousemove --sync $((right - 2 + 700 - log_w)) $((bottom - 2 + 898 - log_h)) mouseup 1
grown() { read -r _ _ log_w log_h <<<"$(inside 'Message Log')"; [ "$log_w" = 700 ] && [ "$log_h" = 898 ]; }
wait_for 10 grown || fail "the log was not dragged to 700 × 898 inside: it is $log_w × $log_h"
after=$(standing "${every_window[@]}") || exit 1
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
turn=$(standing "${every_window[@]}") || exit 1
[ "$turn" = "$after" ] || fail "a window moved in the turn after the log was dragged:"$'\n'"$turn"$'\n'"not"$'\n'"$after"

echo "passed: the log dragged larger moved no other window, then or in the turn after"
