#!/usr/bin/env bash
# Runs a Windows program under Wine in a prefix of its own (not the user's ~/.wine): the tests' emulator
# (CMAKE_CROSSCOMPILING_EMULATOR) and the Wine tests' and benchmarks' way in.
#   wine-run.sh [--prefix DIR] program.exe [arguments...]
# DIR (or WINEPREFIX) is made with `wineboot --init` the first time, once even when ctest starts many
# programs at once, and reused after. Wine's noise and its Mono and Gecko prompts are off.
set -euo pipefail

prefix=${WINEPREFIX:-}
if [[ ${1-} == --prefix ]]; then
  prefix=$2
  shift 2
fi
[[ -n "$prefix" ]] || { echo "wine-run: no prefix: give --prefix DIR or WINEPREFIX" >&2; exit 2; }
[[ $# -ge 1 ]] || { echo "usage: wine-run.sh [--prefix DIR] program.exe [arguments...]" >&2; exit 2; }
mkdir -p "$prefix"
prefix=$(cd "$prefix" && pwd)

export WINEPREFIX=$prefix
export KAPU_WINE_RUN=$prefix  # the tests check that they were started here
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
# wine64 alone: Debian 12's `wine` finds it by itself.
export WINEARCH=win64

ready=$prefix/.kapu-ready
if [[ ! -f "$ready" ]]; then
  exec 9>"$prefix.lock"
  flock 9
  if [[ ! -f "$ready" ]]; then
    wineboot --init >/dev/null 2>&1
    # wineboot returns before the prefix is written out: its server ends once it is.
    wineserver --wait
    touch "$ready"
  fi
  exec 9>&-
fi

exec wine "$@"
