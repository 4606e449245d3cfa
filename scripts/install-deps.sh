#!/usr/bin/env bash
# Installs the Debian packages (12 and 13) KAPU needs to build, run and test, and nothing that is already there.
# Safe to run again: when every package is present it only checks and returns.
set -euo pipefail

packages=(
  g++ cmake ninja-build make pkg-config
  qt6-base-dev libpulse-dev libasound2-dev
  qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-ipafont-gothic fonts-noto-core fonts-noto-cjk
  xvfb xauth xdotool x11-utils imagemagick libxcb1-dev libxcb-xtest0-dev dbus-daemon
  pulseaudio pulseaudio-utils pipewire pipewire-pulse wireplumber
  clang libclang-rt-dev clang-tidy cppcheck clang-format
  debootstrap stress-ng
  dpkg-dev file desktop-file-utils lintian appstream
  qt6-wayland qt6-wayland-dev qt6-wayland-dev-tools qt6-base-private-dev wayland-protocols libwayland-dev
  libxcb-screensaver0-dev libxss-dev
  sway wtype grim weston cage xwayland xserver-xephyr x11-xserver-utils plasma-wayland-protocols
  libpng-dev cups-daemon cups-client poppler-utils e2fsprogs
)
# The desktops the child lock's tests run on, headless (both releases name them alike): GNOME's compositor
# alone and with its shell, KDE's, and what they need to start there (the portal that keeps GNOME's
# answers, its settings store, software GL).
packages+=(mutter gnome-shell kwin-wayland xdg-desktop-portal libgl1-mesa-dri libglib2.0-bin
           dconf-service dconf-gsettings-backend)

# The QML modules KWin's touch-gesture effects (Overview, Window View, desktop switching) load, which the
# lock's gesture tests open: Qt 5's for kwin 5 on Debian 12. kwin 6 (Debian 13) runs those effects only
# when it composites with OpenGL, which headless on a machine with no GPU it does not: none are needed there.
if [[ -r /etc/os-release ]] && grep -q '^VERSION_CODENAME=bookworm$' /etc/os-release; then
  packages+=(plasma-framework qml-module-org-kde-kirigami2 qml-module-qtgraphicaleffects qml-module-qtquick-layouts
             milou qml-module-qtquick-controls2 qml-module-qtquick-window2 qml-module-qtqml-models2
             qml-module-qtquick-templates2)
  # The Windows build (Debian 12 only: its Qt tools drive the Qt source the Windows libraries are built
  # from): mingw-w64 with posix threads, zlib for it, Wine for its tests (and the locales its languages
  # are made from), NSIS and zip for its packages.
  packages+=(g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev libz-mingw-w64-dev wine wine64 fonts-wine nsis zip
             locales)
fi

if ! command -v dpkg-query >/dev/null 2>&1 || ! command -v apt-get >/dev/null 2>&1; then
  echo "install-deps: not a Debian system; install the packages listed in scripts/install-deps.sh yourself." >&2
  exit 0
fi

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "install-deps: installing ${missing[*]}"
as_root=()
if [[ $(id -u) -ne 0 ]]; then
  if command -v sudo >/dev/null 2>&1; then as_root=(sudo); else
    echo "install-deps: need root (or sudo) to install: ${missing[*]}" >&2; exit 1; fi
fi

export DEBIAN_FRONTEND=noninteractive
# Another process (unattended upgrades, a parallel job) may hold the dpkg lock for a while: wait for it.
apt=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600)
for attempt in 1 2 3; do
  if "${apt[@]}" install -y --no-install-recommends "${missing[@]}"; then exit 0; fi
  echo "install-deps: install failed (attempt $attempt); refreshing the package lists and trying again" >&2
  "${apt[@]}" update || true
  sleep $((attempt * 5))
done
echo "install-deps: could not install ${missing[*]}" >&2
exit 1
