#!/usr/bin/env bash
# Builds the libraries the Windows program is built against, from Debian 12's own source packages with
# Debian's mingw-w64: Qt (Core, Gui, Widgets, PrintSupport, the windows platform plugin) from qt6-base,
# and libpng from libpng1.6 (zlib is Debian's libz-mingw-w64-dev). Nothing is downloaded from anywhere
# but the machine's own Debian mirror, and the machine's apt configuration is left as it was: the
# sources are fetched through a source list and list folder of this script's own.
#
# The result goes to a folder outside the clone named by the source versions and a digest of this
# recipe, and is reused while both match. Prints that folder on its last line.
#   KAPU_WINDOWS_CACHE  where those folders live (default /var/cache/kapu-windows)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)

if ! grep -q '^VERSION_CODENAME=bookworm$' /etc/os-release 2>/dev/null; then
  echo "build-windows-libs: the Windows build needs Debian 12 (its Qt 6.4 tools drive Qt 6.4's source); this is not Debian 12" >&2
  exit 2
fi

cache=${KAPU_WINDOWS_CACHE:-/var/cache/kapu-windows}
jobs=$(nproc 2>/dev/null || echo 2)

# The host's Qt tools (moc, rcc, uic) drive the build, so the source must be the host's own version.
qt_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
recipe=$(cat "$0" "$top/cmake/windows/toolchain.cmake" | sha256sum | cut -c1-12)
prefix="$cache/qt6-base_${qt_version}-$recipe"
if [[ -f "$prefix/.complete" ]]; then
  echo "$prefix"
  exit 0
fi

as_root=()
[[ $(id -u) -eq 0 ]] || as_root=(sudo)
"${as_root[@]}" mkdir -p "$cache"
"${as_root[@]}" chown "$(id -u):$(id -g)" "$cache"

work=$(mktemp -d "$cache/build.XXXXXX")
trap 'rm -rf "$work"' EXIT

# A private apt: the machine's own Debian 12 entries, as source entries, in files of our own.
apt_dir="$work/apt"
mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
{
  for f in /etc/apt/sources.list.d/*.sources; do
    [[ -r "$f" ]] || continue
    # deb822 stanzas of the Debian 12 suites, their type turned into deb-src.
    awk 'BEGIN { RS = ""; ORS = "\n\n" }
         /(^|\n)Suites:[^\n]*bookworm/ && /(^|\n)Types:[^\n]*deb/ {
           gsub(/(^|\n)Types:[^\n]*/, "\nTypes: deb-src"); sub(/^\n/, ""); print }' "$f"
  done
} >"$apt_dir/sources.list.d/debian.sources"
{
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [[ -r "$f" ]] || continue
    sed -n -E 's/^[[:space:]]*deb([[:space:]]+\[[^]]*\])?[[:space:]]+([^[:space:]]+[[:space:]]+bookworm)/deb-src\1 \2/p' "$f"
  done
} >"$apt_dir/sources.list"
apt_opts=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
          -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache" -o APT::Sandbox::User=root
          -o Debug::NoLocking=1)
apt-get "${apt_opts[@]}" -qq update
# libpng: the release's newest (its security updates included).
png_version=$(apt-cache "${apt_opts[@]}" showsrc libpng1.6 | sed -n 's/^Version: //p' | sort -V | tail -n 1)
echo "build-windows-libs: fetching the sources of qt6-base $qt_version and libpng1.6 $png_version" >&2
(cd "$work" && apt-get "${apt_opts[@]}" -qq source "qt6-base=$qt_version" "libpng1.6=$png_version" >/dev/null)

# Installed straight into its place (Qt's CMake files remember it); marked whole only at the end.
stage="$prefix"
toolchain="$top/cmake/windows/toolchain.cmake"
rm -rf "$stage"
mkdir -p "$stage"

echo "build-windows-libs: building libpng" >&2
png_src=$(find "$work" -maxdepth 1 -type d -name 'libpng1.6-*' | head -n 1)
cmake -S "$png_src" -B "$work/png-build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$stage" -DPNG_SHARED=OFF -DPNG_STATIC=ON \
  -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF -DPNG_HARDWARE_OPTIMIZATIONS=ON -DSKIP_INSTALL_PROGRAMS=ON \
  -DSKIP_INSTALL_FILES=ON >"$work/png.log" 2>&1 || { tail -n 30 "$work/png.log" >&2; exit 1; }
cmake --build "$work/png-build" -j "$jobs" >>"$work/png.log" 2>&1 || { tail -n 30 "$work/png.log" >&2; exit 1; }
cmake --install "$work/png-build" >>"$work/png.log" 2>&1

echo "build-windows-libs: building Qt (about 1,300 CPU-seconds)" >&2
qt_src=$(find "$work" -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)
# Debian's repacked source leaves out the tablet (wintab), IAccessible2 and SQLite sources: those are off.
# Dynamic OpenGL stays off only with INPUT_opengl=no as well. pkg-config off, so no host library leaks in.
cmake -S "$qt_src" -B "$work/qt-build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$stage" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DQT_QMAKE_TARGET_MKSPEC=win32-g++ -DQT_BUILD_TESTS=OFF -DQT_BUILD_EXAMPLES=OFF \
  -DFEATURE_pkg_config=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_opengl=OFF -DINPUT_opengl=no \
  -DFEATURE_vulkan=OFF -DFEATURE_tabletevent=OFF -DFEATURE_system_zlib=OFF -DFEATURE_network=OFF \
  >"$work/qt.log" 2>&1 || { tail -n 40 "$work/qt.log" >&2; exit 1; }
cmake --build "$work/qt-build" -j "$jobs" >>"$work/qt.log" 2>&1 || { grep -m 20 -B 2 -A 8 'error' "$work/qt.log" >&2; exit 1; }
cmake --install "$work/qt-build" >>"$work/qt.log" 2>&1

printf 'qt6-base %s\nlibpng1.6 %s\n' "$qt_version" "$png_version" >"$prefix/.complete"
echo "$prefix"
