#!/usr/bin/env bash
# Puts beside a Windows build of the program what it needs to run in place, and nothing more: the DLLs its
# executables import (followed through the DLLs they import in turn) from Qt's prefix and mingw-w64's
# runtime, the Qt plugins no import names (the windows platform, the native style), Qt's own translations
# for the languages the program speaks, and a qt.conf that makes the folder Qt's prefix. Everything is
# stripped. DLLs of those folders that are there but no longer imported are taken away.
#   scripts/deploy-windows.sh [--list] FOLDER     (FOLDER holds kapu.exe; Qt's prefix in KAPU_WINDOWS_PREFIX,
#                                                  else the one scripts/build-windows-libs.sh prints)
# With --list it only prints what it would copy, one source path a line.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

list_only=false
if [[ ${1-} == --list ]]; then list_only=true; shift; fi
folder=${1:?usage: deploy-windows.sh [--list] FOLDER}
# The Qt the program was built against: the one named, else the one scripts/build-windows-libs.sh keeps
# (at once when it is there).
prefix=${KAPU_WINDOWS_PREFIX:-$("$root/scripts/build-windows-libs.sh" | tail -n 1)}
mingw=x86_64-w64-mingw32
# Where the DLLs a build imports come from, in this order; any other import is the system's own.
search=("$prefix/bin" "/usr/lib/gcc/$mingw/12-posix" "/usr/$mingw/lib")
plugins=(platforms/qwindows.dll styles/qwindowsvistastyle.dll)
host_translations=/usr/share/qt6/translations

[[ -d $folder ]] || { echo "deploy-windows: no folder $folder" >&2; exit 1; }
for d in "${search[@]}" "$prefix/plugins"; do
  [[ -d $d ]] || { echo "deploy-windows: missing $d" >&2; exit 1; }
done

imports() { "$mingw-objdump" -p "$1" | sed -n 's/^[[:space:]]*DLL Name: //p'; }

# The file a DLL name stands for in the search folders (Windows names are case-blind), or nothing.
locate() {
  local d hit
  for d in "${search[@]}"; do
    hit=$(find "$d" -maxdepth 1 ! -type d -iname "$1" -print -quit)
    [[ -n $hit ]] && { printf '%s\n' "$hit"; return 0; }
  done
  return 0
}

declare -A wanted=()  # lower-case DLL name -> source path
queue=()
for exe in "$folder"/*.exe; do [[ -e $exe ]] && queue+=("$exe"); done
[[ ${#queue[@]} -gt 0 ]] || { echo "deploy-windows: no .exe in $folder" >&2; exit 1; }
for p in "${plugins[@]}"; do queue+=("$prefix/plugins/$p"); done
while [[ ${#queue[@]} -gt 0 ]]; do
  pe=${queue[0]}
  queue=("${queue[@]:1}")
  while IFS= read -r name; do
    key=${name,,}
    [[ -n ${wanted[$key]+x} ]] && continue
    src=$(locate "$name")
    [[ -n $src ]] || continue
    wanted[$key]=$src
    queue+=("$src")
  done < <(imports "$pe")
done

if $list_only; then
  printf '%s\n' "${wanted[@]}" | sort
  for p in "${plugins[@]}"; do echo "$prefix/plugins/$p"; done
  exit 0
fi

# DLLs of the search folders left from an earlier deploy that nothing imports now.
for dll in "$folder"/*.dll "$folder"/platforms/*.dll "$folder"/styles/*.dll; do
  [[ -e $dll ]] || continue
  base=$(basename "$dll")
  rel=${dll#"$folder"/}
  if [[ $rel == */* ]]; then
    [[ " ${plugins[*]} " == *" $rel "* ]] || rm -f "$dll"
  elif [[ -z ${wanted[${base,,}]+x} && -n $(locate "$base") ]]; then
    rm -f "$dll"
  fi
done

copy_stripped() {  # source, destination
  mkdir -p "$(dirname "$2")"
  if [[ ! -e $2 || $1 -nt $2 ]]; then
    cp "$1" "$2"
    "$mingw-strip" --strip-unneeded "$2"
  fi
}
for src in "${wanted[@]}"; do copy_stripped "$src" "$folder/$(basename "$src")"; done
for p in "${plugins[@]}"; do copy_stripped "$prefix/plugins/$p" "$folder/$p"; done
for exe in "$folder"/*.exe; do "$mingw-strip" --strip-unneeded "$exe"; done

# Qt finds its plugins beside the program, and with this file its translations in translations/ there.
printf '[Paths]\nPrefix = .\n' >"$folder/qt.conf"
# Qt's own texts (the print dialog's) in each language the program speaks; its English needs none.
languages=$(sed -n 's/^[[:space:]]*set(KAPU_LANGUAGES \(.*\))/\1/p' "$root/src/CMakeLists.txt")
[[ -n $languages ]] || { echo "deploy-windows: no KAPU_LANGUAGES in src/CMakeLists.txt" >&2; exit 1; }
rm -rf "$folder/translations"
mkdir -p "$folder/translations"
for language in ja $languages; do
  [[ $language == en ]] && continue
  qm=$host_translations/qtbase_$language.qm
  [[ -e $qm ]] || { echo "deploy-windows: missing $qm (qt6-translations-l10n)" >&2; exit 1; }
  cp "$qm" "$folder/translations/"
done
