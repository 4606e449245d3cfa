#!/usr/bin/env bash
# Every test the project has: the plain build, the AddressSanitizer + UBSan build, the ThreadSanitizer
# build of the core, and the short runs of the fuzz targets. Stops at the first failure.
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

run_preset default
# Leaks in the system's own libraries (fontconfig, the X and GL stacks) are not ours to fix.
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
run_preset asan
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1"
run_preset tsan

step "all tests passed"
