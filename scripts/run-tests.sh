#!/usr/bin/env bash
# Every test the project has: the plain build, the AddressSanitizer + UBSan build, the ThreadSanitizer
# build of the core, the Windows build under Wine (on Debian 12), and the short runs of the fuzz targets.
# Stops at the first failure.
set -euo pipefail
cd "$(dirname "$0")/.."

export CTEST_OUTPUT_ON_FAILURE=1
jobs=$(nproc 2>/dev/null || echo 2)

step() { printf '\n==== %s ====\n' "$*"; }

run_preset() {
  local preset=$1
  step "build ($preset)"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
  step "tests ($preset)"
  ctest --preset "$preset" -j "$jobs"
}

# The sanitizer options (and the leak suppressions for the system's own libraries) come with the tests.
run_preset default
step "install and package (default)"
scripts/check-install.sh build
step "static checks"
scripts/static-checks.sh build
run_preset asan
run_preset tsan

# The Windows program, cross-built, its tests under Wine: only Debian 12's Qt tools can build its Qt.
if grep -q '^VERSION_CODENAME=bookworm$' /etc/os-release 2>/dev/null; then
  step "libraries (windows): Qt and libpng from Debian's sources, built once"
  scripts/build-windows-libs.sh
  run_preset windows
  step "packages (windows): the installer and the portable zip"
  scripts/package-windows.sh build-windows
  # The Windows program, its installer and its zip driven from Linux under Wine (built with the default build).
  step "the Windows program under Wine (wine)"
  ctest --preset wine -j "$jobs"
else
  step "Windows build skipped: it needs Debian 12"
fi

# The fuzz targets, briefly (clang and its libFuzzer runtime come with the set-up). The committed seeds
# stay as they are: new inputs go to a scratch corpus.
if command -v clang++ >/dev/null 2>&1; then
  step "build (fuzz)"
  cmake --preset fuzz >/dev/null
  cmake --build --preset fuzz
  step "fuzz smoke: ReadBmp, 60 s"
  scratch=$(mktemp -d)
  trap 'rm -rf "$scratch"' EXIT
  ./build-fuzz/bmp_fuzz -max_total_time=60 -print_final_stats=1 "$scratch" fuzz/seeds 2>&1 | tail -n 8
else
  step "fuzz smoke skipped: clang++ is not installed"
fi

step "all tests passed"
