# shellcheck shell=bash
# A private sound server for the sound benchmarks, sourced by them: PulseAudio, or PipeWire with its
# session manager (on a session bus of its own) and its pulse server; a null sink "kapu" at the beeper's
# rate, the default sink, its monitor "kapu.monitor". Run as `nobody` when the caller is root. An idle sink
# is suspended as on a desktop: PulseAudio's after 1 s (module-suspend-on-idle), PipeWire's when its
# session manager suspends idle nodes (WirePlumber: after 5 s).
#
#   sound_server_init WORKDIR         once: the folders, and who the server runs as
#   sound_server_start KIND           pulseaudio or pipewire; exports PULSE_SERVER; fails if it does not answer
#   sound_server_kill                 as a crash: every process of the server
#   sound_server_freeze / _thaw       SIGSTOP / SIGCONT of the process the clients talk to
# The caller's EXIT trap calls sound_server_kill.

sound_server_init() {
  sound_workdir=$1
  sound_runtime=$sound_workdir/runtime
  mkdir -m 700 "$sound_runtime"
  sound_as=()
  if [[ $(id -u) -eq 0 ]]; then
    chown nobody:nogroup "$sound_runtime"
    sound_as=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
  fi
  sound_env=(env -i HOME="$sound_runtime" XDG_RUNTIME_DIR="$sound_runtime" PATH=/usr/bin:/bin
    DBUS_SESSION_BUS_ADDRESS="unix:path=$sound_runtime/bus")
  sound_pids=()
  sound_client_pid=
}

sound_server_wait_for() {
  for _ in $(seq 100); do [[ -e $1 ]] && return 0; sleep 0.1; done
  echo "sound server: no $1" >&2
  return 1
}

sound_server_start() {
  local kind=$1 socket=$sound_runtime/native log=$sound_workdir/server.log
  rm -f "$sound_runtime/native" "$sound_runtime/bus" "$sound_runtime/pipewire-0" "$sound_runtime/pulse/native"
  case $kind in
    pulseaudio)
      "${sound_as[@]}" "${sound_env[@]}" pulseaudio -n --daemonize=no --use-pid-file=no --exit-idle-time=-1 \
        --log-target=stderr --log-level=error \
        -L "module-null-sink sink_name=kapu rate=48000 channels=1" -L "module-suspend-on-idle timeout=1" \
        -L "module-native-protocol-unix auth-anonymous=1 socket=$socket" 2>>"$log" &
      sound_client_pid=$!
      sound_pids+=("$sound_client_pid")
      ;;
    pipewire)
      "${sound_as[@]}" "${sound_env[@]}" dbus-daemon --session --nofork --address="unix:path=$sound_runtime/bus" &
      sound_pids+=($!)
      sound_server_wait_for "$sound_runtime/bus" || return 1
      "${sound_as[@]}" "${sound_env[@]}" pipewire 2>>"$log" &
      sound_pids+=($!)
      sound_server_wait_for "$sound_runtime/pipewire-0" || return 1
      "${sound_as[@]}" "${sound_env[@]}" wireplumber 2>>"$log" &
      sound_pids+=($!)
      "${sound_as[@]}" "${sound_env[@]}" pipewire-pulse 2>>"$log" &
      sound_client_pid=$!
      sound_pids+=("$sound_client_pid")
      socket=$sound_runtime/pulse/native
      sound_server_wait_for "$socket" || return 1
      for _ in $(seq 50); do
        PULSE_SERVER=unix:$socket pactl load-module module-null-sink sink_name=kapu rate=48000 channels=1 \
          >/dev/null 2>&1 && break
        sleep 0.1
      done
      ;;
    *) echo "sound server: no such server: $kind" >&2; return 2 ;;
  esac
  export PULSE_SERVER=unix:$socket
  for _ in $(seq 100); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
  pactl info >/dev/null 2>&1 || { echo "sound server: $kind did not start" >&2; cat "$log" >&2; return 1; }
  for _ in $(seq 50); do pactl set-default-sink kapu 2>/dev/null && break; sleep 0.1; done
}

sound_server_kill() {
  local pid
  for pid in "${sound_pids[@]}"; do kill -CONT "$pid" 2>/dev/null || true; kill -KILL "$pid" 2>/dev/null || true; done
  for pid in "${sound_pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  sound_pids=()
  sound_client_pid=
}

sound_server_freeze() { kill -STOP "$sound_client_pid"; }
sound_server_thaw() { kill -CONT "$sound_client_pid"; }
