#!/usr/bin/env bash
# Key to heard tone: the program against a floor client (bench/sound_latency/floor_client.cpp, which writes
# the same tone with pa_simple on each key), in turns on one private Xvfb, on a private sound server with a
# null sink (as `nobody` when run as root). kapu_sound_latency_observer sends each key through XTEST and
# records the sink's monitor with a 1 ms latency request; p50, p90, p99 and the difference from the floor.
# Usage: bench/sound_latency.sh [--build DIR] [--server pulseaudio|pipewire] [observer options: --samples N --rounds N]
set -euo pipefail
build=build
server=pulseaudio
pass=()
while [[ $# -gt 0 ]]; do
  case $1 in
    --build) build=$2; shift 2 ;;
    --server) server=$2; shift 2 ;;
    *) pass+=("$1"); shift ;;
  esac
done
build=$(realpath "$build")
for program in kapu kapu_sound_floor kapu_sound_latency_observer; do
  [[ -x "$build/$program" ]] || { echo "sound_latency: $build/$program is not built (make bench builds it)" >&2; exit 1; }
done

workdir=$(mktemp -d)
chmod 755 "$workdir"
# shellcheck source=bench/sound_server.sh
source "$(dirname "$0")/sound_server.sh"
# shellcheck source=bench/xvfb.sh
source "$(dirname "$0")/xvfb.sh"
sound_server_init "$workdir"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  sound_server_kill
  rm -rf "$workdir"
}
trap cleanup EXIT
sound_server_start "$server"

xvfb_start "$workdir" 1920x1280
pids+=("$xvfb")

session=()
if command -v dbus-run-session >/dev/null 2>&1; then session=(dbus-run-session --); fi
cd "$workdir"
# The picture kapu keeps as it ends stays in the scratch folder, not in the Pictures folder.
env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u DBUS_SESSION_BUS_ADDRESS DISPLAY=":$display" "${session[@]}" \
  "$build/kapu_sound_latency_observer" "${pass[@]}" \
  "floor=$build/kapu_sound_floor" "kapu=$build/kapu --pictures $workdir/pictures"
