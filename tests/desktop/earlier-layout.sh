#!/usr/bin/env bash
# An earlier release's settings file places the log of "Leg" and of "Ann" at 50,60, 500 × 300,
# over where the scan and the computer panel stand, on a desktop of 1280 × 1024 with a window
# manager that frames the windows. Started twice:
# - menu: Leg's first game, begun from the main menu, puts the log where the file keeps it and
#   the other windows clear of it; the configuration made of the section keeps where the windows
#   then stand, and the next start under the name shows every window where the first did;
# - saved: so too for Ann, whose first game is a saved game named on the command line: the game
#   loads it as the program starts, before the window manager has framed the windows. Her
#   configuration keeps where her windows stand, each whole on the screen (the command bar, which
#   comes up after the load, it leaves to its rule), and the next start shows them there.
#
#   earlier-layout.sh GAME SCRATCH menu|saved (see desktop.sh)

. "$(dirname "$(realpath "${BASH_SOURCE[0]}")")/desktop.sh"
how=${3:?menu or saved}
desktop_tools Xvfb openbox xdotool xprop perl
desktop_home
configs_by_name
for name in Leg Ann; do
  printf '[%s]\r\nSound=True\r\nReports=GZDS\r\nWindow1X=50\r\nWindow1Y=60\r\nWindow1W=500\r\nWindow1H=300\r\n' "$name"
done >"$XDG_CONFIG_HOME/kestrava/KESTRAVA.INI"
# Ann's saved game.
quiet_save
desktop_start 1280x1024

kept=("1:Message Log" "4:$bar" "5:Library Computer" "7:Galactic Record" "10:Status" "11:Short Range Scan")
case $how in
  menu)
    start_game
    new_game Leg
    first=$(standing "${every_window[@]}") || exit 1
    echo "$first"
    read -r left top _ <<<"$(frame 'Message Log')"
    [ "$left $top" = "50 60" ] || fail "Leg's log stands at $left,$top, not where the file keeps it (50,60)"
    for entry in "${kept[@]}"; do
      n=${entry%%:*} title=${entry#*:}
      read -r left top _ <<<"$(frame "$title")"
      [ "$(stored "$n" leg)" = "$left $top" ] \
        || fail "\"$title\" stands at $left $top, Leg's configuration keeps $(stored "$n" leg)"
    done
    quit_game

    start_game
    new_game Leg
    again=$(standing "${every_window[@]}") || exit 1
    [ "$again" = "$first" ] || fail "the second start under Leg shows"$'\n'"$again"$'\n'"where the first showed"$'\n'"$first"
    ;;
  saved)
    start_saved
    first=$(standing "${every_window[@]}") || exit 1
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
    again=$(standing "${every_window[@]}") || exit 1
    [ "$again" = "$first" ] || fail "the second start of Ann's game shows"$'\n'"$again"$'\n'"where the first showed"$'\n'"$first"
    ;;
  *) fail "earlier-layout.sh: \"$how\" is neither menu nor saved" ;;
esac

echo "passed: a layout of an earlier release's settings came back at the next start as it first stood," \
  "its first game begun from the $how"
