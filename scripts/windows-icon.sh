#!/usr/bin/env bash
# Writes the program's Windows icon (src/res/icon/kapu.ico, or the file named) from the rendered PNGs
# src/res/icon/kapu-<size>.png: an ICO is a directory of entries, and since Windows Vista an entry may be
# a whole PNG file, so the PNGs go in as they are. The ICO is committed; run this after render-icon.sh.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/src/res/icon/kapu.ico}

pngs=()
for size in 16 24 32 48 64 128 256; do pngs+=("$root/src/res/icon/kapu-$size.png"); done

byte() { printf '%b' "\\x$(printf %02x $(($1 & 255)))"; }
le16() { byte "$1"; byte $(($1 >> 8)); }
le32() { le16 $(($1 & 65535)); le16 $(($1 >> 16 & 65535)); }
# A PNG's width or height from its header (big-endian, at byte 16 or 20).
png_dimension() { od -An -tu1 -j "$2" -N4 "$1" | awk '{print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4}'; }

tmp=$(mktemp)
trap 'rm -f "$tmp"' EXIT
{
  le16 0; le16 1; le16 ${#pngs[@]}            # reserved, type 1 (icon), entry count
  offset=$((6 + 16 * ${#pngs[@]}))
  for png in "${pngs[@]}"; do
    [[ $(head -c 8 "$png" | od -An -tx1 | tr -d ' \n') == 89504e470d0a1a0a ]] || { echo "windows-icon: $png is no PNG" >&2; exit 1; }
    w=$(png_dimension "$png" 16)
    h=$(png_dimension "$png" 20)
    (( w <= 256 && h <= 256 )) || { echo "windows-icon: $png is larger than 256 pixels" >&2; exit 1; }
    bytes=$(stat -c %s "$png")
    # Width and height 0 stand for 256; no palette; 1 plane, 32 bits a pixel; size and place of the PNG.
    byte "$w"; byte "$h"; byte 0; byte 0
    le16 1; le16 32; le32 "$bytes"; le32 "$offset"
    offset=$((offset + bytes))
  done
  cat "${pngs[@]}"
} >"$tmp"
chmod 644 "$tmp"
mv "$tmp" "$out"
trap - EXIT
