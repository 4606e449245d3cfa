#!/usr/bin/env bash
# What the program costs while nobody plays, watched from outside: on a private Xvfb (no window manager)
# and a private sound server with a null sink that suspends when idle (bench/sound_server.sh), each idle
# state is set up, left alone for a while, then watched: the wake-ups of all the program's threads (their
# context switches), its CPU time, the sound server's CPU time (all of its processes) and the sink's state
# from `pactl list sinks short`, at the watch's start and end. The bare Qt window is the floor.
# Usage: bench/idle.sh [--build DIR] [--server pulseaudio|pipewire] [--settle S] [--watch S] [--only REGEX]
#        [--rounds N]
# States: the program with its sound after a note key, muted, in child lock, after the flip-book stopped,
# after a drag (the status line back to its idle text), with the Settings dialog open, with the
# How-to-play window open, with the File menu open, minimised (unmapped, as a window manager minimises on X11), with no sound server
# (ALSA's null device), and the bare window.
set -euo pipefail
build=build
server=pulseaudio
settle=12
watch=20
only=.
rounds=1
while [[ $# -gt 0 ]]; do
  case $1 in
    --build) build=$2; shift 2 ;;
    --server) server=$2; shift 2 ;;
    --settle) settle=$2; shift 2 ;;
    --watch) watch=$2; shift 2 ;;
    --only) only=$2; shift 2 ;;
    --rounds) rounds=$2; shift 2 ;;
    *) echo "usage: $0 [--build DIR] [--server pulseaudio|pipewire] [--settle S] [--watch S] [--only REGEX] [--rounds N]" >&2; exit 2 ;;
  esac
done
build=$(realpath "$build")
here=$(realpath "$(dirname "$0")")
for program in kapu kapu_bare_window; do
  [[ -x "$build/$program" ]] || { echo "idle: $build/$program is not built (make bench builds it)" >&2; exit 1; }
done
for program in xdotool pactl Xvfb dbus-daemon; do
  command -v "$program" >/dev/null || { echo "idle: $program is not installed" >&2; exit 1; }
done

workdir=$(mktemp -d)
chmod 755 "$workdir"
# shellcheck source=bench/sound_server.sh
source "$here/sound_server.sh"
# shellcheck source=bench/xvfb.sh
source "$here/xvfb.sh"
sound_server_init "$workdir"
xvfb='' bus='' program=''
cleanup() {
  for pid in $program $bus $xvfb; do kill "$pid" 2>/dev/null || true; done
  for pid in $program $bus $xvfb; do wait "$pid" 2>/dev/null || true; done
  sound_server_kill
  rm -rf "$workdir"
}
trap cleanup EXIT

xvfb_start "$workdir" 1920x1280
export DISPLAY=:$display
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
# A session bus of the programs' own, as on a desktop.
dbus-daemon --session --nofork --address="unix:path=$workdir/bus" 2>/dev/null &
bus=$!
for _ in $(seq 100); do [[ -S $workdir/bus ]] && break; sleep 0.05; done
export DBUS_SESSION_BUS_ADDRESS=unix:path=$workdir/bus

sound_server_start "$server" 2>>"$workdir/server.log"
server_address=$PULSE_SERVER

# Each thread of the processes given: its id, context switches and nanoseconds on a CPU.
threads() {
  local pid task
  for pid; do
    for task in /proc/"$pid"/task/*; do
      awk -v id="${task##*/}" '/ctxt_switches/ { n += $2 } END { printf "%s %.0f ", id, n }' "$task/status" 2>/dev/null &&
        awk '{ printf "%.0f\n", $1 }' "$task/schedstat" 2>/dev/null
    done
  done
}
# Wake-ups and CPU nanoseconds between two such lists: a thread that ended meanwhile woke once to end
# (what else it did is not seen), one that began counts whole.
between() {
  awk 'NR == FNR { s[$1] = $2; c[$1] = $3; next }
       { w += $2 - ($1 in s ? s[$1] : 0); n += $3 - ($1 in c ? c[$1] : 0); seen[$1] = 1 }
       END { for (id in s) if (!(id in seen)) { w += 1; ended++ } printf "%.0f %.0f %d\n", w, n, ended }' "$1" "$2"
}
sink_state() { pactl list sinks short 2>/dev/null | awk '$2 == "kapu" { print $NF }'; }

window_of() { timeout 20 xdotool search --sync --onlyvisible --pid "$1" | head -n 1; }

# Starts a program (its command in "$@") in the scratch folder and waits for its window; into $program.
start() {
  mkdir -p "$workdir/home"
  (cd "$workdir/home" && exec env HOME="$workdir/home" XDG_CONFIG_HOME="$workdir/home/.config" "$@" \
    2>>"$workdir/program.log") &
  program=$!
  window=$(window_of "$program")
  xdotool mousemove --window "$window" 100 100 windowfocus --sync "$window"
  sleep 1  # the first paint, and the sound output's start after it
}
stop() {
  kill "$program" 2>/dev/null || true
  wait "$program" 2>/dev/null || true
  program=''
  rm -f "$workdir"/home/*.BMP
}

# The states: each sets up the program and leaves it to idle.
kapu_env=(env PULSE_SERVER="$server_address")
state_sound() { start "${kapu_env[@]}" "$build/kapu"; xdotool key d; }
state_mute() { start "${kapu_env[@]}" "$build/kapu" --mute; xdotool key d; }
state_lock() { start "${kapu_env[@]}" "$build/kapu" --lock; xdotool key d; }
state_flipbook_stopped() {
  start "${kapu_env[@]}" "$build/kapu"
  xdotool key d shift+F1 d shift+F2 F12
  sleep 2
  xdotool key F12
}
state_after_a_drag() {
  start "${kapu_env[@]}" "$build/kapu"
  xdotool key d mousemove --window "$window" 300 300 mousedown 1 mousemove --window "$window" 400 350 \
    mousemove --window "$window" 500 420 mouseup 1
}
state_settings_dialog() { start "${kapu_env[@]}" "$build/kapu"; xdotool key d alt+s; }
state_how_to_play() { start "${kapu_env[@]}" "$build/kapu"; xdotool key d alt+h a; }
state_menu_open() { start "${kapu_env[@]}" "$build/kapu"; xdotool key d alt+f; }
state_minimised() { start "${kapu_env[@]}" "$build/kapu"; xdotool key d; sleep 0.5; xdotool windowunmap "$window"; }
state_no_server_alsa_null() {
  start env PULSE_SERVER=unix:/nonexistent ALSA_CONFIG_PATH="$here/../tests/support/silent.asoundrc" "$build/kapu"
  xdotool key d
}
state_bare_window() { start "$build/kapu_bare_window" 1500x1000; xdotool key d; }

states=(bare_window sound mute lock flipbook_stopped after_a_drag settings_dialog how_to_play menu_open
  minimised no_server_alsa_null)

printf 'server: %s, each state left alone %s s, then watched %s s\n' "$server" "$settle" "$watch"
printf '%-22s %12s %10s %17s %-24s\n' "state" "wake-ups/s" "CPU ms/s" "server CPU ms/s" "sink (start → end)"
for round in $(seq "$rounds"); do
  for state in "${states[@]}"; do
    grep -Eq -- "$only" <<<"$state" || continue
    "state_$state"
    sleep "$settle"
    at_start=$(sink_state)
    threads "$program" >"$workdir/program.0"
    threads "${sound_pids[@]}" >"$workdir/server.0"
    t0=$(date +%s%N)
    sleep "$watch"
    threads "$program" >"$workdir/program.1"
    threads "${sound_pids[@]}" >"$workdir/server.1"
    t1=$(date +%s%N)
    at_end=$(sink_state)
    read -r w c ended < <(between "$workdir/program.0" "$workdir/program.1")
    read -r _ s _ < <(between "$workdir/server.0" "$workdir/server.1")
    [[ $state == no_server_alsa_null ]] && s=0
    note=''
    ((ended > 0)) && note=" ($ended threads ended)"
    awk -v name="${state//_/ }" -v w="$w" -v c="$c" -v s="$s" -v t=$((t1 - t0)) -v sink="$at_start → $at_end$note" \
      'BEGIN { secs = t / 1e9; printf "%-22s %12.1f %10.2f %17.2f %-24s\n", name, w / secs, c / 1e6 / secs, s / 1e6 / secs, sink }'
    stop
  done
done
