# What the desktop tests share: a scratch home, a real X display with a window manager, and the
# helpers that wait and fail. Sourced by a test script after it has set `game` and `scratch`.

# desktop_tools TOOL...: fails unless every tool is installed.
desktop_tools() {
  local tool
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null 2>&1; then
      echo "FAIL: $tool is not installed (tools/setup-packages test installs it)" >&2
      exit 1
    fi
  done
}

# desktop_home: empties the scratch folder and makes it the home of the game and the window
# manager, so that nothing is read from or written to the real one.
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
# number once it takes connections), with openbox on it.
desktop_start() {
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
  xvfb_pid=$!
  display_ready() { grep -q '^[0-9][0-9]*$' "$scratch/display" 2>/dev/null; }
  wait_for 30 display_ready || fail "Xvfb did not start: $(cat "$scratch/xvfb.log")"
  export DISPLAY=":$(cat "$scratch/display")"
  echo "display $DISPLAY"

  openbox --sm-disable >"$scratch/openbox.log" 2>&1 &
  wm_pid=$!
  wm_ready() { xdotool get_num_desktops >/dev/null 2>&1; }
  wait_for 30 wm_ready || fail "openbox did not start: $(cat "$scratch/openbox.log")"
}
