#!/usr/bin/env bash
# Start-up figures of the real program under Xvfb: time from launch to the first paint (median of five
# starts) and the idle peak resident memory, for each screen size given (default: one per canvas size).
# Usage: bench/startup.sh [build/kapu] [WxH ...]
set -euo pipefail
kapu=$(realpath "${1:-build/kapu}")
shift || true
screens=("$@")
[[ ${#screens[@]} -gt 0 ]] || screens=(700x480 800x600 1000x700 1300x900 1600x1080 1920x1280)
workdir=$(mktemp -d)
xvfb_pid=""
cleanup() { [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null; rm -rf "$workdir"; }
trap cleanup EXIT
cd "$workdir"
printf '%-10s %-10s %-16s %-28s %s\n' screen canvas "first paint ms" "five starts" "idle peak RSS MB"
for screen in "${screens[@]}"; do
  mkfifo "$workdir/displayfd"
  Xvfb -displayfd 3 -screen 0 "${screen}x24" -noreset -nolisten tcp 3>"$workdir/displayfd" 2>/dev/null &
  xvfb_pid=$!
  read -r display <"$workdir/displayfd"
  rm "$workdir/displayfd"
  times=() canvas="" rss=""
  for run in 1 2 3 4 5; do
    DISPLAY=":$display" SDL_AUDIODRIVER=dummy KAPU_STARTUP_TRACE=$(date +%s%N) "$kapu" 2>"$workdir/err" &
    pid=$!
    sleep 1.5
    [[ $run -eq 5 ]] && rss=$(awk '/VmHWM/ {printf "%.1f", $2/1024}' /proc/$pid/status)
    kill $pid; wait $pid 2>/dev/null || true
    line=$(grep 'first paint' "$workdir/err" || true)
    times+=("$(awk '{print $4}' <<<"$line")")
    canvas=$(awk '{print $NF}' <<<"$line")
  done
  median=$(printf '%s\n' "${times[@]}" | sort -n | sed -n 3p)
  printf '%-10s %-10s %-16s %-28s %s\n' "$screen" "$canvas" "$median" "${times[*]}" "$rss"
  kill "$xvfb_pid"; wait "$xvfb_pid" 2>/dev/null || true; xvfb_pid=""
done
