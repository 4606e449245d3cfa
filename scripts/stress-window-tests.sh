#!/usr/bin/env bash
# Runs every test that starts a display server, a compositor, a sound server or a print server (Xvfb,
# Xephyr, weston, sway, cage, mutter, gnome-shell, kwin_wayland, PulseAudio, PipeWire, cupsd) ROUNDS
# times in a row while another job keeps every core busy, and prints each test's failures: the proof that
# those tests wait for what they need rather than for time.
# Not part of CI (it takes long).
#
#   scripts/stress-window-tests.sh [BUILD_DIR] [ROUNDS] [REGEX]     default: build 20, every such test
#
# The tests are chosen by name from `ctest -N` of the build folder; REGEX narrows them (grep -E), so that
# two parts can run side by side. KAPU_STRESS_CPUS sets how many busy loops stress-ng runs (default: one
# per core); 0 runs none, for a part that runs beside another which keeps the cores busy. The failed runs' output is kept in a
# log folder, named at the start. Stopped early (Ctrl+C), it prints the table of the runs so far. Exits 1
# when any run failed.
set -euo pipefail
build=${1:-build}
rounds=${2:-20}
only=${3:-}
cpus=${KAPU_STRESS_CPUS:-$(nproc)}
# Names of the tests that start such servers: the real-window tests, the compositor and lock tests (by
# their names' capitals: "giveSWay" is no sway), and the sound tests that run a sound server of their own
# (any case).
windows='RealWindow|Wayland|Weston|Sway|Cage|TwoScreens|Xephyr|Xvfb|X11|Gnome|Kde|PicturePrint'
sound='pulse|pipewire|alsa|soundserver|sound_server'

if ! command -v stress-ng >/dev/null 2>&1; then
  echo "stress-ng is not installed (apt-get install stress-ng)" >&2
  exit 2
fi
names=$(ctest --test-dir "$build" -N | sed -n 's/^ *Test *#[0-9]*: //p')
mapfile -t tests < <({ grep -E "$windows" <<<"$names" || true; grep -Ei "$sound" <<<"$names" | grep -Ev "$windows" || true; } |
  { grep -E "${only:-.}" || true; })
if [[ ${#tests[@]} -eq 0 ]]; then
  echo "no such test in $build (is it built?)" >&2
  exit 2
fi

logs=$(mktemp -d /tmp/stress-window-tests.XXXXXX)
declare -A runs=() failures=()
for t in "${tests[@]}"; do runs[$t]=0 failures[$t]=0; done

# The table of every run so far: at the end, or when the script is stopped early.
report() {
  local t total=0 all=0
  printf '\n%-100s %6s %8s\n' "test" "runs" "failures"
  for t in "${tests[@]}"; do
    printf '%-100s %6d %8d\n' "${t%%  #*}" "${runs[$t]}" "${failures[$t]}"
    total=$((total + failures[$t]))
    all=$((all + runs[$t]))
  done
  printf '%d failed runs in %d\n' "$total" "$all"
  [[ $total -eq 0 ]]
}

load=
if ((cpus > 0)); then
  stress-ng --cpu "$cpus" --quiet &
  load=$!
fi
trap '[[ -n "$load" ]] && { kill "$load" 2>/dev/null; wait "$load" 2>/dev/null; }; true' EXIT
trap 'report; exit 130' INT TERM

echo "${#tests[@]} tests, $rounds rounds, under stress-ng --cpu $cpus; logs of failed runs in $logs"
for ((round = 1; round <= rounds; ++round)); do
  for t in "${tests[@]}"; do
    exact="^$(printf '%s' "$t" | sed 's/[][\.*^$+?(){}|/]/\\&/g')\$"
    log="$logs/$(printf '%s' "$t" | tr -c 'A-Za-z0-9._-' '_').round$round.log"
    start=$SECONDS
    if ctest --test-dir "$build" -R "$exact" --output-on-failure >"$log" 2>&1; then
      rm -f "$log"
      verdict=ok
    else
      failures[$t]=$((failures[$t] + 1))
      verdict=FAILED
    fi
    runs[$t]=$((runs[$t] + 1))
    printf 'round %d  %-6s %4ds  %s\n' "$round" "$verdict" $((SECONDS - start)) "${t%%  #*}"
  done
done
report
