#!/usr/bin/env bash
# Start-up of the program against a bare Qt window of the same shape, side by side on one private Xvfb
# (no window manager): time from exec to the final canvas on the screen and peak memory, medians and
# ratios, as kapu_startup_observer measures them from outside. The programs take turns, round by round.
# Usage: bench/startup.sh [--build DIR] [--screen WxH] [observer options: --rounds N --canvas WxH ...]
# With another screen, give the canvas the program picks there: --screen 1920x1280 --canvas 1800x1200.
set -euo pipefail
build=build
screen=1920x1080
canvas=1500x1000
pass=()
while [[ $# -gt 0 ]]; do
  case $1 in
    --build) build=$2; shift 2 ;;
    --screen) screen=$2; shift 2 ;;
    --canvas) canvas=$2; shift 2 ;;
    *) pass+=("$1"); shift ;;
  esac
done
build=$(realpath "$build")
for program in kapu kapu_bare_window kapu_startup_observer; do
  [[ -x "$build/$program" ]] || { echo "startup.sh: $build/$program is not built (make bench builds it)" >&2; exit 1; }
done

workdir=$(mktemp -d)
xvfb_pid=""
cleanup() {
  if [[ -n "$xvfb_pid" ]]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$workdir"
}
trap cleanup EXIT

# -displayfd: Xvfb picks a free display number and writes it when it is ready for clients.
mkfifo "$workdir/displayfd"
Xvfb -displayfd 3 -screen 0 "${screen}x24" -noreset -nolisten tcp 3>"$workdir/displayfd" 2>/dev/null &
xvfb_pid=$!
read -r display <"$workdir/displayfd"

# A scratch folder as the current directory: the program finds no pictures of a previous run there.
cd "$workdir"
env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY DISPLAY=":$display" \
  "$build/kapu_startup_observer" --canvas "$canvas" "${pass[@]}" \
  "kapu=$build/kapu" "bare=$build/kapu_bare_window $canvas"
