#!/usr/bin/env bash
# The static checks: the layers (scripts/check-layers.sh), the layout (.clang-format), cppcheck, and
# clang-tidy (.clang-tidy) over the program's sources. Each tool runs when it is installed (the set-up
# installs all three). Needs a configured build folder (default: build/) for clang-tidy's compile commands.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
jobs=$(nproc 2>/dev/null || echo 2)
scripts/check-layers.sh

mapfile -t sources < <(git ls-files '*.cpp' '*.h' 2>/dev/null || find src tests bench fuzz -name '*.cpp' -o -name '*.h')

if command -v clang-format >/dev/null 2>&1; then
  clang-format --dry-run -Werror "${sources[@]}"
  echo "static-checks: clang-format: ${#sources[@]} files follow .clang-format"
else
  echo "static-checks: clang-format is not installed, skipped"
fi

if command -v cppcheck >/dev/null 2>&1; then
  # gtest and Qt macros are known to cppcheck through its library descriptions. Newer versions note where
  # they shorten their analysis (normalCheckLevelMaxBranches), a note that the exit code would count.
  cppcheck --std=c++20 --library=googletest --library=qt --enable=warning,performance,portability \
    --inline-suppr --error-exitcode=1 --quiet --suppress=missingIncludeSystem \
    --suppress=normalCheckLevelMaxBranches -I src -I tests \
    src tests bench fuzz
  echo "static-checks: cppcheck: clean"
else
  echo "static-checks: cppcheck is not installed, skipped"
fi

if command -v run-clang-tidy >/dev/null 2>&1; then
  # The program's own sources; the tests' assertion macros are left to the compiler's warnings.
  run-clang-tidy -quiet -p "$build" -j "$jobs" "$PWD/src/" >"$build/clang-tidy.log" 2>&1 || {
    grep -E "warning:|error:" "$build/clang-tidy.log" >&2
    echo "static-checks: clang-tidy found problems (full log: $build/clang-tidy.log)" >&2
    exit 1
  }
  echo "static-checks: clang-tidy: clean"
else
  echo "static-checks: clang-tidy is not installed, skipped"
fi
