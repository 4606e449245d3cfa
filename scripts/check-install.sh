#!/usr/bin/env bash
# Checks the install and the Debian package of a built tree (default: build/): every file in its
# freedesktop place, a valid desktop entry, a package whose dependencies apt can satisfy here.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
DESTDIR="$stage" cmake --install "$build" --prefix /usr >/dev/null

app=OKAREMU.KAPU.FORWIN.100
expect=(
  usr/bin/kapu
  usr/share/doc/kapu/kapu-help.html
  "usr/share/applications/$app.desktop"
  "usr/share/icons/hicolor/scalable/apps/$app.svg"
)
for size in 16 24 32 48 64 128 256; do expect+=("usr/share/icons/hicolor/${size}x${size}/apps/$app.png"); done
for f in "${expect[@]}"; do
  [[ -e "$stage/$f" ]] || { echo "check-install: missing $f" >&2; exit 1; }
done
if command -v desktop-file-validate >/dev/null 2>&1; then
  desktop-file-validate "$stage/usr/share/applications/$app.desktop"
fi
echo "check-install: ${#expect[@]} files in place"

(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/kapu_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for p in libqt6widgets6 libsdl2-2.0-0 fonts-ipafont-gothic; do
  [[ "$depends" == *"$p"* ]] || { echo "check-install: the package does not depend on $p" >&2; exit 1; }
done
# apt resolves the package's dependencies against this machine's sources without installing anything.
apt-get install -s "./$deb" >/dev/null 2>&1 || { echo "check-install: apt cannot install $deb" >&2; apt-get install -s "./$deb" >&2; exit 1; }
echo "check-install: $(basename "$deb"), $(stat -c %s "$deb") bytes, installs with apt-get"
