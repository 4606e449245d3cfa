#!/usr/bin/env bash
# The Windows sound tests' private PulseAudio server, which Wine's audio (winepulse) plays to: started and
# steered from inside the test under Wine, which runs this script as a Linux program. The server listens at
# DIR/pulse/native, where the test's PULSE_SERVER points (wine-sound.sh), with a null sink "kapu" at the
# program's rate as the default, suspended after 1 s idle; it runs as `nobody` when the caller is root.
#   null-sink.sh start|kill|freeze|thaw|record|unrecord|move|state DIR
# Each command writes DIR/COMMAND.done once it has done its work (Wine does not hand a Linux program's exit
# status back reliably); `state` writes the sink's state (RUNNING, IDLE, SUSPENDED) into DIR/state.txt.
set -uo pipefail
command=$1 dir=$2
run_as=()
if [[ $(id -u) -eq 0 ]]; then run_as=(setpriv --reuid=nobody --regid=nogroup --clear-groups); fi
server_env=(env -i HOME="$dir/pulse" XDG_RUNTIME_DIR="$dir/pulse" PATH=/usr/bin:/bin)
export PULSE_SERVER=unix:$dir/pulse/native
rm -f "$dir/$command.done"

stop() { [[ -f $dir/$1.pid ]] && kill -"$2" "$(cat "$dir/$1.pid")" 2>/dev/null; true; }

case $command in
  start)
    mkdir -p "$dir/pulse"
    chmod 700 "$dir/pulse"
    [[ ${#run_as[@]} -eq 0 ]] || chown nobody:nogroup "$dir/pulse"
    rm -f "$dir/pulse/native"
    setsid "${run_as[@]}" "${server_env[@]}" pulseaudio -n --daemonize=no --use-pid-file=no --exit-idle-time=-1 \
      --log-target=stderr --log-level=error \
      -L "module-null-sink sink_name=kapu rate=48000 channels=1" -L "module-suspend-on-idle timeout=1" \
      -L "module-native-protocol-unix auth-anonymous=1 socket=$dir/pulse/native" \
      </dev/null >>"$dir/server.log" 2>&1 &
    echo $! >"$dir/server.pid"
    for _ in $(seq 200); do pactl info >/dev/null 2>&1 && break; sleep 0.05; done
    pactl set-default-sink kapu >/dev/null 2>&1 || exit 1
    disown -a
    ;;
  kill) stop recorder KILL; stop server CONT; stop server KILL ;;
  freeze) stop server STOP ;;
  thaw) stop server CONT ;;
  record)
    stop recorder KILL
    : >"$dir/monitor.raw"
    chmod 666 "$dir/monitor.raw"
    setsid "${run_as[@]}" parec --device=kapu.monitor --raw --format=s16le --rate=48000 --channels=1 \
      --latency-msec=20 </dev/null >>"$dir/monitor.raw" 2>>"$dir/recorder.log" &
    echo $! >"$dir/recorder.pid"
    for _ in $(seq 200); do [[ -s $dir/monitor.raw ]] && break; sleep 0.05; done
    [[ -s $dir/monitor.raw ]] || exit 1
    disown -a
    ;;
  unrecord) stop recorder KILL ;;
  move)
    # A second sink becomes the default, as when a headset is plugged in; its monitor is recorded from now.
    pactl load-module module-null-sink sink_name=kapu2 rate=48000 channels=1 >/dev/null || exit 1
    pactl set-default-sink kapu2 || exit 1
    stop recorder KILL
    : >"$dir/monitor.raw"
    setsid "${run_as[@]}" parec --device=kapu2.monitor --raw --format=s16le --rate=48000 --channels=1 \
      --latency-msec=20 </dev/null >>"$dir/monitor.raw" 2>>"$dir/recorder.log" &
    echo $! >"$dir/recorder.pid"
    for _ in $(seq 200); do [[ -s $dir/monitor.raw ]] && break; sleep 0.05; done
    [[ -s $dir/monitor.raw ]] || exit 1
    disown -a
    ;;
  state) pactl list short sinks | awk '$2 == "kapu" { print $NF }' >"$dir/state.txt" ;;
  *) echo "null-sink: no such command: $command" >&2; exit 2 ;;
esac
touch "$dir/$command.done"
