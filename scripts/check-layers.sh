#!/usr/bin/env bash
# The folders under src/ are the layers. Fails when
# - the folders' include graph has a cycle (every include must point one way),
# - a file outside app/ and the qt/ folders includes a Qt header,
# - a file outside the pulse/ folders includes a libpulse header, one outside the alsa/ folders an ALSA
#   header, or one outside the wasapi/ folders Windows's audio headers: each sound library stays in its
#   own room; and the same for the systems' own headers: xcb in x11/, Windows's in windows/ (and wasapi/),
#   POSIX's calls (unistd.h, dlfcn.h, sys/) in the Linux folders (fcntl.h also in windows/: its C library's).
# Prints the folder graph's dependency order when all is well.
set -euo pipefail
cd "$(dirname "$0")/../src"

edges=$(mktemp)
trap 'rm -f "$edges"' EXIT
status=0
while IFS= read -r file; do
  folder=$(dirname "$file")
  while IFS= read -r target; do
    to=$(dirname "$target")
    [[ "$to" != "$folder" && "$to" != "." ]] && echo "$folder $to" >>"$edges"
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
  qt=$(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*<Q[A-Za-z]*>' "$file" || true)
  if [[ -n "$qt" && ! "$folder" =~ ^app(/|$) && ! "$folder" =~ (^|/)qt(/|$) ]]; then
    echo "check-layers: $file includes Qt outside app/ and qt/ folders: $qt" >&2
    status=1
  fi
  for room in pulse alsa; do
    lib=$(grep -nE "^[[:space:]]*#[[:space:]]*include[[:space:]]*<$room/" "$file" || true)
    if [[ -n "$lib" && ! "$folder" =~ (^|/)$room(/|$) ]]; then
      echo "check-layers: $file includes <$room/...> outside $room/ folders: $lib" >&2
      status=1
    fi
  done
  # Each system's headers in its own folders.
  for rule in "x11:xcb/" "wasapi:(audioclient|audiopolicy|mmdeviceapi|avrt)\.h" \
              "windows|wasapi:(windows|shellapi|shlobj|propsys|knownfolders|objbase|io)\.h" \
              "posix|x11|wayland|pulse|alsa:(unistd\.h|dlfcn\.h|sys/)" "posix|x11|wayland|pulse|alsa|windows:fcntl\.h"; do
    room=${rule%%:*} header=${rule#*:}
    sys=$(grep -nE "^[[:space:]]*#[[:space:]]*include[[:space:]]*<($header)" "$file" || true)
    if [[ -n "$sys" && ! "$folder" =~ (^|/)($room)(/|$) ]]; then
      echo "check-layers: $file includes a system header outside $room/ folders: $sys" >&2
      status=1
    fi
  done
done < <(find . -name '*.cpp' -o -name '*.h' | sed 's|^\./||' | sort)

sort -u "$edges" -o "$edges"
if ! order=$(tsort "$edges" 2>/tmp/check-layers.$$); then
  echo "check-layers: the folders include each other in a cycle:" >&2
  sed -E 's/^.*: input contains a loop:$/  a loop through:/; s/^tsort: /    /' /tmp/check-layers.$$ >&2
  rm -f /tmp/check-layers.$$
  exit 1
fi
rm -f /tmp/check-layers.$$
[[ $status -eq 0 ]] || exit 1
echo "check-layers: no folder cycle, Qt only in app/ and qt/, libpulse only in pulse/, ALSA only in alsa/, WASAPI only in wasapi/, each system's headers in its folders; each folder includes only those after it:"
echo "$order" | tr '\n' ' ' | sed 's/ $/\n/; s/^/  /'
