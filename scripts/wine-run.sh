#!/usr/bin/env bash
# Runs a Windows program under Wine in a prefix of its own (not the user's ~/.wine): the tests' emulator
# (CMAKE_CROSSCOMPILING_EMULATOR) and the Wine tests' and benchmarks' way in.
#   wine-run.sh [--prefix DIR] [--copy-of TEMPLATE] program.exe [arguments...]
# DIR (or WINEPREFIX) is made the first time, once even when ctest starts many programs at once, and
# reused after: with `wineboot --init`, or with --copy-of as a copy of TEMPLATE (itself made so once),
# whose program files it shares through hard links (Wine never writes them) and whose registry and
# settings are its own. The user's folders in it (Pictures, Documents, the Desktop) are folders of the
# prefix, not Wine's links to the home folder. Wine's noise and its Mono and Gecko prompts are off.
set -euo pipefail
script=$(cd "$(dirname "$0")" && pwd)/$(basename "$0")

prefix=${WINEPREFIX:-}
template=
while [[ $# -gt 0 ]]; do
  case $1 in
    --prefix) prefix=$2; shift 2 ;;
    --copy-of) template=$2; shift 2 ;;
    *) break ;;
  esac
done
[[ -n "$prefix" ]] || { echo "wine-run: no prefix: give --prefix DIR or WINEPREFIX" >&2; exit 2; }
[[ $# -ge 1 ]] || { echo "usage: wine-run.sh [--prefix DIR] [--copy-of TEMPLATE] program.exe [arguments...]" >&2; exit 2; }
mkdir -p "$prefix"
prefix=$(cd "$prefix" && pwd)

export WINEPREFIX=$prefix
export KAPU_WINE_RUN=$prefix  # the tests check that they were started here
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
export WINEARCH=win64  # wine64 alone: Debian 12's `wine` finds it by itself

# Wine links the user's folders to the home folder: a test's pictures would land there.
own_user_folders() {
  local link
  for link in "$1"/drive_c/users/*/*; do
    [[ -L "$link" && ! -L "$(dirname "$link")" ]] || continue
    rm "$link"
    mkdir "$link"
  done
}

ready=$prefix/.kapu-ready
if [[ ! -f "$ready" ]]; then
  exec 9>"$prefix.lock"
  flock 9
  if [[ ! -f "$ready" ]]; then
    if [[ -n "$template" ]]; then
      "$script" --prefix "$template" cmd /c exit 0
      template=$(cd "$template" && pwd)
      cp -a --link "$template/." "$prefix/"
      # Only the program files stay shared: whatever else Wine may write in place is the prefix's own.
      (cd "$template" && find . -type f ! -iname '*.dll' ! -iname '*.exe' ! -iname '*.sys' ! -iname '*.drv' \
         ! -iname '*.nls' -print0) | (cd "$prefix" && xargs -0 -r -I{} cp --remove-destination "$template/{}" "{}")
      rm -f "$prefix/.kapu-ready"
    else
      wineboot --init >/dev/null 2>&1
      # wineboot returns before the prefix is written out: its server ends once it is.
      wineserver --wait
      own_user_folders "$prefix"
    fi
    touch "$ready"
  fi
  exec 9>&-
fi

exec wine "$@"
