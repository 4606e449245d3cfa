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
runtime=$workdir/runtime
mkdir -m 700 "$runtime"
as_server=()
if [[ $(id -u) -eq 0 ]]; then
  chown nobody:nogroup "$runtime"
  as_server=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$workdir"
}
trap cleanup EXIT

server_env=(env -i HOME="$runtime" XDG_RUNTIME_DIR="$runtime" PATH=/usr/bin:/bin
  DBUS_SESSION_BUS_ADDRESS="unix:path=$runtime/bus")
wait_for() { for _ in $(seq 100); do [[ -e $1 ]] && return 0; sleep 0.1; done; echo "sound_latency: no $1" >&2; exit 1; }
socket=$runtime/native
case $server in
  pulseaudio)
    "${as_server[@]}" "${server_env[@]}" pulseaudio -n --daemonize=no --use-pid-file=no --exit-idle-time=-1 \
      --log-target=stderr --log-level=error \
      -L "module-null-sink sink_name=kapu rate=48000 channels=1" \
      -L "module-native-protocol-unix auth-anonymous=1 socket=$runtime/native" 2>"$workdir/server.log" &
    pids+=($!)
    ;;
  pipewire)
    # PipeWire, its session manager (which wants a session bus) and its pulse server.
    "${as_server[@]}" "${server_env[@]}" dbus-daemon --session --nofork --address="unix:path=$runtime/bus" &
    pids+=($!)
    wait_for "$runtime/bus"
    "${as_server[@]}" "${server_env[@]}" pipewire 2>"$workdir/server.log" &
    pids+=($!)
    wait_for "$runtime/pipewire-0"
    "${as_server[@]}" "${server_env[@]}" wireplumber 2>>"$workdir/server.log" &
    pids+=($!)
    "${as_server[@]}" "${server_env[@]}" pipewire-pulse 2>>"$workdir/server.log" &
    pids+=($!)
    socket=$runtime/pulse/native
    wait_for "$socket"
    PULSE_SERVER=unix:$socket pactl load-module module-null-sink sink_name=kapu rate=48000 channels=1 >/dev/null
    ;;
  *) echo "sound_latency: no such server: $server" >&2; exit 2 ;;
esac
export PULSE_SERVER=unix:$socket
for _ in $(seq 100); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
pactl info >/dev/null || { echo "sound_latency: the $server server did not start" >&2; cat "$workdir/server.log" >&2; exit 1; }
for _ in $(seq 50); do pactl set-default-sink kapu 2>/dev/null && break; sleep 0.1; done

mkfifo "$workdir/displayfd"
Xvfb -displayfd 3 -screen 0 1920x1280x24 -noreset -nolisten tcp 3>"$workdir/displayfd" 2>/dev/null &
pids+=($!)
read -r display <"$workdir/displayfd"

session=()
if command -v dbus-run-session >/dev/null 2>&1; then session=(dbus-run-session --); fi
cd "$workdir"
env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u DBUS_SESSION_BUS_ADDRESS DISPLAY=":$display" "${session[@]}" \
  "$build/kapu_sound_latency_observer" "${pass[@]}" \
  "floor=$build/kapu_sound_floor" "kapu=$build/kapu"
