#!/usr/bin/env bash
# Runs one of the outside observers (kapu_startup_observer, kapu_latency_observer) on a private Xvfb with
# no window manager, with the program and the bare Qt window as the programs it compares. startup.sh and
# latency.sh call it with their observer and the screen and canvas they measure at by default.
# Usage: bench/observe.sh OBSERVER SCREEN CANVAS [--build DIR] [--screen WxH] [--canvas WxH]
#        [--also-muted] [observer options]
# --also-muted measures the program a second time with --mute (no sound output opened at all).
set -euo pipefail
# shellcheck source=bench/xvfb.sh
source "$(dirname "$0")/xvfb.sh"
observer=$1 screen=$2 canvas=$3
shift 3
build=build
pass=()
muted=""
while [[ $# -gt 0 ]]; do
  case $1 in
    --build) build=$2; shift 2 ;;
    --screen) screen=$2; shift 2 ;;
    --canvas) canvas=$2; shift 2 ;;
    --also-muted) muted=yes; shift ;;
    *) pass+=("$1"); shift ;;
  esac
done
build=$(realpath "$build")
for program in kapu kapu_bare_window "$observer"; do
  [[ -x "$build/$program" ]] || { echo "$observer: $build/$program is not built (make bench builds it)" >&2; exit 1; }
done

workdir=$(mktemp -d)
xvfb_pid=""
cleanup() {
  if [[ -n "$xvfb_pid" ]]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$workdir"
}
trap cleanup EXIT

xvfb_start "$workdir" "$screen"
xvfb_pid=$xvfb

# A session bus of its own, as every desktop has one: without it, the first D-Bus client of each program
# (Qt's menu bar, the sound server's client) forks to look for a bus to start, and that fork makes every page the
# program has written copy-on-write, so the next writes after it fault.
session=()
if command -v dbus-run-session >/dev/null 2>&1; then session=(dbus-run-session --); fi

# A scratch folder as the current directory: the program finds no pictures of a previous run there, and
# keeps its PNG pictures there too (its desktop's Pictures folder is the scratch folder's).
cd "$workdir"
mkdir -p "$workdir/config"
printf 'XDG_PICTURES_DIR="%s/Pictures"\n' "$workdir" >"$workdir/config/user-dirs.dirs"
export XDG_CONFIG_HOME="$workdir/config"
env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u DBUS_SESSION_BUS_ADDRESS DISPLAY=":$display" "${session[@]}" \
  "$build/$observer" --canvas "$canvas" "${pass[@]}" \
  "kapu=$build/kapu" ${muted:+"kapu-mute=$build/kapu --mute"} "bare=$build/kapu_bare_window $canvas"
