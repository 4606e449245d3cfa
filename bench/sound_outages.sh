#!/usr/bin/env bash
# What a child hears when the sound server comes back: the program on a private Xvfb with a private sound
# server (bench/sound_server.sh), through the outages the sound tests drive. For each outage, the sound
# heard on the sink's monitor in the 3 s after the server's return with no key pressed (at most 0.05 s:
# nothing of the keys pressed before), then which note key is the first heard (keys 0.6 s apart, as a
# child would press them), and the program's memory (RSS) before and after. Then how long the program
# takes to end on SIGTERM with its server up, gone and frozen.
# Usage: bench/sound_outages.sh [--build DIR] [--server pulseaudio|pipewire]
set -euo pipefail
build=build
server=pulseaudio
while [[ $# -gt 0 ]]; do
  case $1 in
    --build) build=$2; shift 2 ;;
    --server) server=$2; shift 2 ;;
    *) echo "usage: $0 [--build DIR] [--server pulseaudio|pipewire]" >&2; exit 2 ;;
  esac
done
build=$(realpath "$build")
[[ -x "$build/kapu" ]] || { echo "sound_outages: $build/kapu is not built" >&2; exit 1; }
for program in xdotool parec pactl Xvfb; do
  command -v "$program" >/dev/null || { echo "sound_outages: $program is not installed" >&2; exit 1; }
done

workdir=$(mktemp -d)
chmod 755 "$workdir"
# shellcheck source=bench/sound_server.sh
source "$(dirname "$0")/sound_server.sh"
# shellcheck source=bench/xvfb.sh
source "$(dirname "$0")/xvfb.sh"
sound_server_init "$workdir"
xvfb='' kapu='' recorder=''
cleanup() {
  for pid in $kapu $recorder $xvfb; do kill "$pid" 2>/dev/null || true; done
  for pid in $kapu $recorder $xvfb; do wait "$pid" 2>/dev/null || true; done
  sound_server_kill
  rm -rf "$workdir"
}
trap cleanup EXIT

xvfb_start "$workdir" 1920x1280
export DISPLAY=:$display
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

now_ms() { echo $(($(date +%s%N) / 1000000)); }
within() { # SECONDS COMMAND...: true once the command succeeds, polling every 50 ms
  local end=$(($(now_ms) + $1 * 1000))
  shift
  until "$@" >/dev/null 2>&1; do
    (($(now_ms) > end)) && return 1
    sleep 0.05
  done
}

record() {
  [[ -n $recorder ]] && { kill "$recorder" 2>/dev/null || true; wait "$recorder" 2>/dev/null || true; }
  : >"$workdir/monitor.raw"
  parec --device=kapu.monitor --raw --format=s16le --rate=48000 --channels=1 --latency-msec=10 \
    >>"$workdir/monitor.raw" 2>/dev/null &
  recorder=$!
  within 5 test -s "$workdir/monitor.raw"
}
loud() { od -An -td2 -v -w2 "$workdir/monitor.raw" | awk '$1 > 1000 || $1 < -1000 { n++ } END { print n + 0 }'; }
samples() { echo $(($(stat -c %s "$workdir/monitor.raw") / 2)); }
# The sound heard from sample $1 on, in seconds, once the monitor has recorded 3 s from there.
heard_from() {
  local from=$1
  for _ in $(seq 200); do (($(samples) >= from + 3 * 48000)) && break; sleep 0.05; done
  od -An -td2 -v -w2 -j $((from * 2)) "$workdir/monitor.raw" |
    awk '$1 > 1000 || $1 < -1000 { n++ } END { printf "%.3f", n / 48000 }'
}
press() { xdotool key d; }
hold() { xdotool key --repeat "$(($1 / 40))" --delay 40 d; }  # a held key's repeats, MILLISECONDS long
heard_after() { local before=$1; (($(loud) > before)); }
press_heard() { local before; before=$(loud); press; within 2 heard_after "$before"; }
rss() { awk '/^VmRSS/ { print $2 }' "/proc/$kapu/status"; }

start_kapu() {
  mkdir -p "$workdir/home"
  HOME=$workdir/home XDG_CONFIG_HOME=$workdir/home/.config "$build/kapu" 2>>"$workdir/kapu.log" &
  kapu=$!
  local window
  window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$kapu" | head -n 1)
  xdotool mousemove --window "$window" 100 100 windowfocus --sync "$window"
  record
  # Sound is up once a press is heard.
  for _ in $(seq 20); do press_heard && return 0; sleep 0.3; done
  echo "sound_outages: the program's tones are not heard" >&2
  return 1
}
stop_kapu() { # the time from SIGTERM to the program's end, into $ended_in
  local from
  from=$(now_ms)
  kill -TERM "$kapu"
  wait "$kapu" || true
  kapu=
  ended_in=$(printf '%d.%03d' $((($(now_ms) - from) / 1000)) $((($(now_ms) - from) % 1000)))
}

outage_killed_under_a_held_key() { hold 1000; sound_server_kill; hold 8000; }
outage_killed_then_a_key_held_while_gone() { sound_server_kill; sleep 1; hold 8000; }
outage_killed_then_single_presses_while_gone() {
  sound_server_kill
  for _ in 1 2 3 4 5; do press; sleep 0.6; done
}
outage_frozen_under_a_held_key_then_killed() { hold 1000; sound_server_freeze; hold 8000; sound_server_kill; }
outage_frozen_under_a_held_key_then_thawed() { hold 1000; sound_server_freeze; hold 4000; }

sound_server_start "$server" 2>>"$workdir/server.log"
start_kapu
printf 'server: %s\n%-46s %12s %14s %12s %11s\n' "$server" "outage" "unasked s" "first heard" "RSS before" \
  "RSS after"
for outage in killed_under_a_held_key killed_then_a_key_held_while_gone killed_then_single_presses_while_gone \
  frozen_under_a_held_key_then_killed frozen_under_a_held_key_then_thawed; do
  before=$(rss)
  "outage_$outage"
  if [[ $outage == *thawed ]]; then
    # The recorder froze with the server and goes on with it: what it records from here is what the
    # server plays once it goes on.
    from=$(samples)
    sound_server_thaw
  else
    sound_server_start "$server" 2>>"$workdir/server.log"
    record
    from=0
  fi
  unasked=$(heard_from "$from")
  verdict=ok
  awk -v s="$unasked" 'BEGIN { exit !(s > 0.05) }' && verdict=LATE
  first=none
  for key in 1 2 3 4 5 6 7 8 9; do
    if press_heard; then first="key $key"; break; fi
    sleep 0.6
  done
  printf '%-46s %9s %-2s %14s %9s kB %8s kB\n' "${outage//_/ }" "$unasked" "$verdict" "$first" "$before" "$(rss)"
done

printf '\n%-46s %14s\n' "SIGTERM with the server" "to the end"
press
stop_kapu
printf '%-46s %12s s\n' "up, a tone playing" "$ended_in"
start_kapu
sound_server_kill
press
stop_kapu
printf '%-46s %12s s\n' "gone, a key pressed" "$ended_in"
sound_server_start "$server" 2>>"$workdir/server.log"
start_kapu
sound_server_freeze
hold 300
stop_kapu
printf '%-46s %12s s\n' "frozen, a key held" "$ended_in"
