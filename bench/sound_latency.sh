#!/usr/bin/env bash
# Key to heard tone: the program against a floor client (bench/sound_latency/floor_client.cpp, which writes
# the same tone with pa_simple on each key), in turns on one private Xvfb, on a private sound server with a
# null sink (as `nobody` when run as root). kapu_sound_latency_observer sends each key through XTEST and
# records the sink's monitor with a 1 ms latency request; p50, p90, p99 and the difference from the floor.
# With --wine WINBUILD, the Windows programs under Wine instead, whose audio plays to the same server: the
# floor is bench/sound_latency/wasapi/floor_client.cpp (the tone written whole into a running shared-mode
# WASAPI stream on each key), then the program's own sound path alone (wasapi/beeper_client.cpp: the tone
# player and the beeper on the system's outputs), then kapu.exe where WINBUILD/kapu/kapu.exe is built; in
# WINEPREFIX, or a prefix of the run's own. The observer is still the Linux build's (--build).
# Usage: bench/sound_latency.sh [--build DIR] [--wine WINBUILD] [--server pulseaudio|pipewire]
#                               [observer options: --samples N --rounds N]
set -euo pipefail
build=build
wine_build=
server=pulseaudio
pass=()
while [[ $# -gt 0 ]]; do
  case $1 in
    --build) build=$2; shift 2 ;;
    --wine) wine_build=$(realpath "$2"); shift 2 ;;
    --server) server=$2; shift 2 ;;
    *) pass+=("$1"); shift ;;
  esac
done
build=$(realpath "$build")
needed=(kapu_sound_latency_observer)
[[ -n "$wine_build" ]] || needed+=(kapu kapu_sound_floor)
for program in "${needed[@]}"; do
  [[ -x "$build/$program" ]] || { echo "sound_latency: $build/$program is not built (make bench builds it)" >&2; exit 1; }
done
if [[ -n "$wine_build" ]]; then
  for program in kapu_sound_floor.exe kapu_sound_beeper.exe; do
    [[ -f "$wine_build/$program" ]] || { echo "sound_latency: $wine_build/$program is not built" >&2; exit 1; }
  done
fi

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
programs=("floor=$build/kapu_sound_floor" "kapu=$build/kapu --pictures $workdir/pictures")
if [[ -n "$wine_build" ]]; then
  export WINEPREFIX=${WINEPREFIX:-$workdir/wine} WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  DISPLAY=":$display" wineboot --init >/dev/null 2>&1
  DISPLAY=":$display" wineserver --wait
  wine=$(command -v wine)  # the observer starts programs by their full path
  programs=("floor=$wine $wine_build/kapu_sound_floor.exe" "beeper=$wine $wine_build/kapu_sound_beeper.exe")
  if [[ -f "$wine_build/kapu/kapu.exe" ]]; then
    programs+=("kapu=$wine $wine_build/kapu/kapu.exe --pictures Z:$workdir/pictures")
  fi
fi
env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u DBUS_SESSION_BUS_ADDRESS DISPLAY=":$display" "${session[@]}" \
  "$build/kapu_sound_latency_observer" "${pass[@]}" "${programs[@]}"
