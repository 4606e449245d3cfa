#!/usr/bin/env bash
# Checks the install and the Debian package of a built tree (default: build/): every file in its
# freedesktop place, a valid desktop entry and software-centre metadata, a package that lintian accepts
# without errors, warnings or hardening tags and whose dependencies apt can satisfy here.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
DESTDIR="$stage" cmake --install "$build" --prefix /usr >/dev/null

app=OKAREMU.KAPU.FORWIN.100
metainfo=usr/share/metainfo/okaremu.kapu.forwin._100.metainfo.xml
expect=(
  usr/bin/kapu
  "usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH 2>/dev/null || gcc -print-multiarch)/kapu/kapu-wayland-lock.so"
  usr/share/doc/kapu/kapu-help.html
  usr/share/doc/kapu/kapu-help.en.html
  usr/share/doc/kapu/copyright
  usr/share/doc/kapu/changelog.gz
  usr/share/man/man1/kapu.1.gz
  usr/share/man/ja/man1/kapu.1.gz
  "usr/share/applications/$app.desktop"
  "$metainfo"
  "usr/share/icons/hicolor/scalable/apps/$app.svg"
  usr/share/wayland-sessions/kapu-lock.desktop
  usr/share/xsessions/kapu-lock.desktop
)
for size in 16 24 32 48 64 128 256; do expect+=("usr/share/icons/hicolor/${size}x${size}/apps/$app.png"); done
for f in "${expect[@]}"; do
  [[ -e "$stage/$f" ]] || { echo "check-install: missing $f" >&2; exit 1; }
done
# The English and the Japanese manual page render without a word from groff.
for page in usr/share/man/man1/kapu.1.gz usr/share/man/ja/man1/kapu.1.gz; do
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$stage/$page" 2>&1 >/dev/null || true)
  [[ -z "$warnings" ]] || { printf 'check-install: %s:\n%s\n' "$page" "$warnings" >&2; exit 1; }
done
if command -v desktop-file-validate >/dev/null 2>&1; then
  desktop-file-validate "$stage/usr/share/applications/$app.desktop"
  desktop-file-validate "$stage/usr/share/wayland-sessions/kapu-lock.desktop"
  desktop-file-validate "$stage/usr/share/xsessions/kapu-lock.desktop"
fi
command -v appstreamcli >/dev/null 2>&1 || { echo "check-install: appstreamcli is missing (scripts/install-deps.sh installs it)" >&2; exit 1; }
# Validates the metadata against the installed tree too: the desktop entry it launches must be there.
appstreamcli validate-tree --no-net "$stage" || { echo "check-install: appstreamcli rejects $metainfo" >&2; exit 1; }
echo "check-install: ${#expect[@]} files in place"

(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/kapu_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for p in libqt6widgets6 libpulse0 libasound2 fonts-ipafont-gothic qt6-wayland; do
  [[ "$depends" == *"$p"* ]] || { echo "check-install: the package does not depend on $p" >&2; exit 1; }
done
# The changelog and the software centres' release list are written by hand: both must name this version.
version=$(dpkg-deb -f "$deb" Version)
logged=$(zcat "$stage/usr/share/doc/kapu/changelog.gz" | dpkg-parsechangelog -l - -S Version)
released=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$stage/$metainfo" | head -n 1)
[[ "$logged" == "$version" ]] || { echo "check-install: the changelog's newest entry is $logged, the package $version" >&2; exit 1; }
[[ "$released" == "$version" ]] || { echo "check-install: the metainfo's newest release is $released, the package $version" >&2; exit 1; }

# Debian's own checker: any error or warning fails; information and pedantic notes are only shown.
# (As root it says running as root is not recommended: that line is dropped.)
command -v lintian >/dev/null 2>&1 || { echo "check-install: lintian is missing (scripts/install-deps.sh installs it)" >&2; exit 1; }
status=0
tags=$(lintian --profile debian --display-info --pedantic --fail-on error,warning "$deb" 2>&1) || status=$?
tags=$(grep -v 'running with root privileges' <<<"$tags" || true)
[[ -z "$tags" ]] || printf '%s\n' "$tags"
if [[ $status -ne 0 ]] || grep -q '^[EW]: ' <<<"$tags"; then
  echo "check-install: lintian rejects $deb (exit status $status)" >&2
  exit 1
fi
# The hardening tags are only information to lintian; the package is built hardened, so any is a fault.
if grep -q ' hardening-' <<<"$tags"; then
  echo "check-install: lintian finds the program not hardened (the default preset builds with KAPU_HARDEN)" >&2
  exit 1
fi
echo "check-install: lintian: no errors or warnings, no hardening tags"

# apt resolves the package's dependencies against this machine's sources without installing anything.
apt-get install -s "./$deb" >/dev/null 2>&1 || { echo "check-install: apt cannot install $deb" >&2; apt-get install -s "./$deb" >&2; exit 1; }
echo "check-install: $(basename "$deb"), $(stat -c %s "$deb") bytes, installs with apt-get"
