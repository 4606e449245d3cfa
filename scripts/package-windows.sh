#!/usr/bin/env bash
# Turns the Windows build's program folder (build-windows/kapu, run in place) into what is handed out:
#   build-windows/KAPU-<version>-setup.exe    the per-user installer (cmake/windows/installer.nsi)
#   build-windows/KAPU-<version>-windows.zip  the same folder, portable: unzip and run kapu.exe
# The folder is first completed by scripts/deploy-windows.sh (the DLLs it imports, stripped).
#   scripts/package-windows.sh [BUILD_FOLDER]   (default build-windows; Qt's prefix as deploy-windows.sh finds it)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build-windows}" && pwd)
program=$build/kapu
[[ -f $program/kapu.exe ]] || { echo "package-windows: no $program/kapu.exe: build it first (make windows)" >&2; exit 1; }
for tool in makensis zip x86_64-w64-mingw32-objdump; do
  command -v "$tool" >/dev/null || { echo "package-windows: $tool is missing (scripts/install-deps.sh)" >&2; exit 1; }
done

version=$(sed -n 's/^project(kapu VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
[[ $version =~ ^[0-9]+\.[0-9]+\.[0-9]+$ ]] || { echo "package-windows: no x.y.z version in CMakeLists.txt" >&2; exit 1; }

"$root/scripts/deploy-windows.sh" "$program"

# The installer's own list of the folder's files: what it puts there and what its uninstaller takes away.
files=$build/installer-files.nsh
mapfile -t entries < <(cd "$program" && find . -type f -printf '%P\n' | LC_ALL=C sort)
# shellcheck disable=SC2016  # $INSTDIR is NSIS's, written as it is
{
  echo '; Written by scripts/package-windows.sh from the program folder.'
  echo '!macro KAPU_INSTALL_FILES'
  dir=
  for f in "${entries[@]}"; do
    d=$(dirname "$f"); [[ $d == . ]] && d=
    if [[ $d != "$dir" ]]; then
      dir=$d
      echo "  SetOutPath \"\$INSTDIR${dir:+\\${dir//\//\\}}\""
    fi
    echo "  File \"$program/$f\""
  done
  echo '  SetOutPath "$INSTDIR"'
  echo '!macroend'
  echo '!macro KAPU_REMOVE_FILES'
  for f in "${entries[@]}"; do echo "  Delete \"\$INSTDIR\\${f//\//\\}\""; done
  # Sub-folders deepest first, each only once it is empty.
  (cd "$program" && find . -mindepth 1 -type d -printf '%P\n' | LC_ALL=C sort -r) | while IFS= read -r d; do
    echo "  RMDir \"\$INSTDIR\\${d//\//\\}\""
  done
  echo '!macroend'
} >"$files"

size_kb=$(du -sk --apparent-size "$program" | cut -f1)
setup=$build/KAPU-$version-setup.exe
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DSOURCE="$program" -DFILES="$files" \
  -DICON="$root/src/res/icon/kapu.ico" -DSIZE_KB="$size_kb" -DOUTFILE="$setup" "$root/cmake/windows/installer.nsi"

# The zip holds one folder named after the version; its entries are in a fixed order, without the
# build machine's owners and extra times.
zipfile=$build/KAPU-$version-windows.zip
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
cp -a "$program" "$stage/KAPU-$version"
rm -f "$zipfile"
(cd "$stage" && find "KAPU-$version" | LC_ALL=C sort | zip -q -9 -X -@ "$zipfile")

mb() { awk -v b="$(stat -c %s "$1")" 'BEGIN { printf "%.1f MB", b / 1e6 }'; }
echo "package-windows: $program $(awk -v k="$size_kb" 'BEGIN { printf "%.1f MB", k * 1024 / 1e6 }')"
echo "package-windows: $setup $(mb "$setup")"
echo "package-windows: $zipfile $(mb "$zipfile")"
