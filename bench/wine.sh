#!/usr/bin/env bash
# The benchmarks under Wine, in one run: the Windows program (build-windows/kapu/kapu.exe) against the
# same bare Qt window built the same way (build-windows/bench/kapu_bare_window.exe, beside the same DLLs),
# timed from outside by the Linux build's observers on private X (and sound) servers, as on Linux:
# start-up (bench/startup.sh), key to stamp and the other inputs (bench/latency.sh), and the wake-ups
# while idle after a note against the bare window's (bench/idle.sh). Both programs run in one Wine prefix
# of the run's own for each X server, its Wine server kept running throughout (as Windows's own services
# are), so that no measured start pays for Wine's.
# Without a window manager Wine shows a window's client area alone, its caption left out above it: the
# canvas of a centred frame lies --lower PX below the screen's middle (11 with Wine 8's caption and Qt's
# menu and status bars on Windows).
# Usage: bench/wine.sh [--build DIR] [--windows-build DIR] [--rounds N] [--samples N] [--lower PX]
set -euo pipefail
here=$(realpath "$(dirname "$0")")
build=build
windows=build-windows
rounds=15
samples=100
lower=11
while [[ $# -gt 0 ]]; do
  case $1 in
    --build) build=$2; shift 2 ;;
    --windows-build) windows=$2; shift 2 ;;
    --rounds) rounds=$2; shift 2 ;;
    --samples) samples=$2; shift 2 ;;
    --lower) lower=$2; shift 2 ;;
    *) echo "usage: $0 [--build DIR] [--windows-build DIR] [--rounds N] [--samples N] [--lower PX]" >&2; exit 2 ;;
  esac
done
build=$(realpath "$build")
windows=$(realpath "$windows")
for program in "$windows/kapu/kapu.exe" "$windows/bench/kapu_bare_window.exe" "$build/kapu_startup_observer" \
               "$build/kapu_latency_observer"; do
  [[ -e "$program" ]] || { echo "wine: $program is not built (make windows, then make bench)" >&2; exit 1; }
done

work=$(mktemp -d)
# Each benchmark's X server goes with it, and Wine's desktop process with that: its prefixes go too.
end_prefixes() {
  local prefix
  for prefix in "$work"/prefix-*; do
    [[ -d $prefix ]] || continue
    WINEPREFIX=$prefix wineserver --kill 2>/dev/null || true
    WINEPREFIX=$prefix wineserver --wait 2>/dev/null || true
    rm -rf "$prefix" "$prefix.lock"
  done
}
cleanup() {
  end_prefixes
  rm -rf "$work"
}
trap cleanup EXIT

# The benchmarks find the programs by name in their build folder: here, ones that run the Windows builds
# under Wine, in the prefix of the X server they are started on, beside the Linux build's observers.
mkdir "$work/bin"
for observer in kapu_startup_observer kapu_latency_observer; do ln -s "$build/$observer" "$work/bin/$observer"; done
wrap() {  # name, Windows program
  cat >"$work/bin/$1" <<WRAPPER
#!/usr/bin/env bash
prefix="$work/prefix-\${DISPLAY#:}"
if [[ ! -f "\$prefix/.kapu-ready" ]]; then
  "$here/../scripts/wine-run.sh" --prefix "\$prefix" --copy-of "$build/wine-template" cmd /c exit 0
  WINEPREFIX="\$prefix" wineserver --persistent || true  # kept running, also when it already runs
fi
exec "$here/../scripts/wine-run.sh" --prefix "\$prefix" "$2" "\$@"
WRAPPER
  chmod +x "$work/bin/$1"
}
wrap kapu "$windows/kapu/kapu.exe"
wrap kapu_bare_window "$windows/bench/kapu_bare_window.exe"

# Each benchmark's first, unmeasured start (its warm-up) is also Wine's first on that X server.
printf '\n==== start-up under Wine ====\n'
"$here/startup.sh" --build "$work/bin" --rounds "$rounds" --lower "$lower"
end_prefixes
printf '\n==== input to screen under Wine ====\n'
"$here/latency.sh" --build "$work/bin" --samples "$samples" --asleep-samples 0 --lower "$lower"
end_prefixes
printf '\n==== idle after a note under Wine ====\n'
"$here/idle.sh" --build "$work/bin" --only '^(bare_window|sound|mute)$'
