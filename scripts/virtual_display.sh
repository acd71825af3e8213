# shellcheck shell=bash
# Shared by scripts/shots and scripts/bench (sourced, not run): a virtual X display of a phone-like size,
# and the desktop program started on it, watched until its main screen is built.
#
#     virtual_display_start        starts Xvfb on a free display number and points DISPLAY at it
#     virtual_display_stop
#     window_start BIN DATA        starts BIN/eatery with its save under DATA; sets window_pid
#     window_wait SECONDS          waits until the main screen is built; prints the program's own line
#     window_stop                  closes it as a player would (SIGTERM reaches the game as a window close)
#     resident_kb PID              prints "VmRSS VmHWM" of a running process, in kB

virtual_display_size="${EATERY_DISPLAY_SIZE:-720x1280}"
main_screen="PanelGame"
virtual_display_pid=""
window_pid=""
window_out=""

virtual_display_start() {
  local number_file
  number_file="$(mktemp)"
  # Xvfb picks a free display number itself and writes it to the descriptor, so nothing is guessed.
  Xvfb -displayfd 3 -screen 0 "${virtual_display_size}x24" -nolisten tcp 3>"$number_file" >/dev/null 2>&1 &
  virtual_display_pid=$!
  local waited=0
  while [ ! -s "$number_file" ]; do
    sleep 0.05
    waited=$((waited + 1))
    if [ "$waited" -gt 200 ] || ! kill -0 "$virtual_display_pid" 2>/dev/null; then
      echo "Xvfb did not start" >&2
      rm -f "$number_file"
      return 1
    fi
  done
  DISPLAY=":$(tr -d '\n' <"$number_file")"
  export DISPLAY
  rm -f "$number_file"
}

virtual_display_stop() {
  [ -n "$virtual_display_pid" ] || return 0
  kill "$virtual_display_pid" 2>/dev/null || true
  wait "$virtual_display_pid" 2>/dev/null || true
  virtual_display_pid=""
}

window_start() {
  local bin="$1" data="$2"
  mkdir -p "$data"
  window_out="$data/window.out"
  : >"$window_out"
  # The desktop program keeps its save in the user's data folder; a folder of its own per run keeps the
  # user's progress out of it.
  XDG_DATA_HOME="$data" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}" \
    "$bin/eatery" --tell-screen "$main_screen" >"$window_out" 2>"$data/window.err" &
  window_pid=$!
}

window_wait() {
  local limit="$1" started=$SECONDS
  while ! grep -q "^screen $main_screen built" "$window_out"; do
    if ! kill -0 "$window_pid" 2>/dev/null; then
      echo "the game ended before its main screen was built:" >&2
      cat "${window_out%.out}.err" >&2
      return 1
    fi
    if [ $((SECONDS - started)) -ge "$limit" ]; then
      echo "the main screen was not built within $limit s" >&2
      return 1
    fi
    sleep 0.005
  done
  grep "^screen $main_screen built" "$window_out"
}

window_stop() {
  [ -n "$window_pid" ] || return 0
  kill -TERM "$window_pid" 2>/dev/null || true
  wait "$window_pid" 2>/dev/null || true
  window_pid=""
}

resident_kb() {
  awk '/^VmRSS:/ { rss = $2 } /^VmHWM:/ { hwm = $2 } END { print rss, hwm }' "/proc/$1/status"
}
