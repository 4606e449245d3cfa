#!/usr/bin/env bash
# Input-to-screen latency of the program against the bare Qt window, on one private Xvfb (no window
# manager): key to stamp, pointer to pen, rubber-band step and clear, as kapu_latency_observer times them
# with real XTEST input and tiny screen grabs. p50, p90, p99 and their ratios to the bare window.
# Usage: bench/latency.sh [--build DIR] [--screen WxH --canvas WxH] [observer options: --samples N --rounds N ...]
# The default screen makes the program choose a 1800x1200 canvas.
set -euo pipefail
build=build
screen=1920x1280
canvas=1800x1200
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
for program in kapu kapu_bare_window kapu_latency_observer; do
  [[ -x "$build/$program" ]] || { echo "latency.sh: $build/$program is not built (make bench builds it)" >&2; exit 1; }
done

workdir=$(mktemp -d)
xvfb_pid=""
cleanup() {
  if [[ -n "$xvfb_pid" ]]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$workdir"
}
trap cleanup EXIT

mkfifo "$workdir/displayfd"
Xvfb -displayfd 3 -screen 0 "${screen}x24" -noreset -nolisten tcp 3>"$workdir/displayfd" 2>/dev/null &
xvfb_pid=$!
read -r display <"$workdir/displayfd"

# A scratch folder as the current directory: the program finds no pictures of a previous run there.
cd "$workdir"
env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY DISPLAY=":$display" \
  "$build/kapu_latency_observer" --canvas "$canvas" "${pass[@]}" \
  "kapu=$build/kapu" "bare=$build/kapu_bare_window $canvas"
