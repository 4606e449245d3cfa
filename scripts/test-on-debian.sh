#!/usr/bin/env bash
# Builds KAPU and runs the default build's tests on another Debian release, as a fresh machine of that
# release would: a root of its own made with debootstrap from the mirror apt already uses, a clone of this
# checkout's HEAD in root's home (a folder only root may enter), the project's own install step, then the
# build and ctest. Fails on any failure.
#
#   scripts/test-on-debian.sh [SUITE] [--prepare]     SUITE: a Debian release name, default trixie
#
# Needs root (or sudo). The root is made in a temporary folder and removed afterwards; with
# KAPU_DEBIAN_ROOT=DIR it is kept in DIR and made again only when DIR holds none (quicker by hand).
# --prepare stops after the install step, so that a later run on the same KAPU_DEBIAN_ROOT only builds and
# tests (CI prepares the root while the machine's own tests run). Everything runs in private mount and
# process namespaces: nothing stays mounted or running afterwards.
set -euo pipefail
suite=trixie
prepare_only=false
for arg in "$@"; do
  case $arg in
    --prepare) prepare_only=true ;;
    -*) echo "usage: $0 [SUITE] [--prepare]" >&2; exit 2 ;;
    *) suite=$arg ;;
  esac
done
cd "$(dirname "$0")/.."
checkout=$PWD

if [[ $(id -u) -ne 0 ]]; then exec sudo --preserve-env=CI,KAPU_DEBIAN_ROOT "$0" "$@"; fi

step() { printf '\n==== %s: %s (%s) ====\n' "$suite" "$*" "$(date +%T)"; }

if ! command -v debootstrap >/dev/null 2>&1; then
  step "installing debootstrap"
  DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y --no-install-recommends debootstrap
fi

# The mirror this machine's apt reads the release's packages from (not its security or updates suites).
# shellcheck disable=SC2016  # apt's own $(...) placeholders
mirror=$(apt-get indextargets --format '$(REPO_URI) $(RELEASE)' 'Identifier: Packages' 2>/dev/null |
  awk '$2 !~ /-(security|updates|backports)$/ { print $1; exit }')
mirror=${mirror:-http://deb.debian.org/debian/}

if [[ -n "${KAPU_DEBIAN_ROOT:-}" ]]; then
  root=$KAPU_DEBIAN_ROOT
else
  root=$(mktemp -d /var/tmp/kapu-"$suite".XXXXXX)
  trap 'rm -rf --one-file-system "$root"' EXIT
fi

if [[ ! -e "$root/.kapu-root-complete" ]]; then
  step "debootstrap from $mirror"
  rm -rf --one-file-system "$root"
  mkdir -p "$root"
  # In a mount namespace of its own: what it mounts inside the root vanishes with it, even when it is
  # stopped halfway, so the root can always be removed.
  unshare --mount --propagation private -- \
    debootstrap --variant=minbase --include=ca-certificates "$suite" "$root" "$mirror" >"$root.debootstrap.log" 2>&1 || {
    tail -n 30 "$root.debootstrap.log" >&2
    echo "test-on-debian: debootstrap of $suite failed (log: $root.debootstrap.log)" >&2
    exit 1
  }
  rm -f "$root.debootstrap.log"
  touch "$root/.kapu-root-complete"
fi
cp /etc/resolv.conf "$root/etc/resolv.conf"

step "clone of $(git rev-parse --short HEAD)"
if [[ -n "$(git status --porcelain --untracked-files=no)" ]]; then
  echo "test-on-debian: the checkout has uncommitted changes; only HEAD is tested" >&2
fi
rm -rf --one-file-system "$root/root/kapu"
git clone --quiet --no-hardlinks "$checkout" "$root/root/kapu"
chmod 0700 "$root/root"

# Inside the release: its own package lists, the project's install step, the default build and its tests.
inside='
set -euo pipefail
step() { printf "\n==== %s: %s (%s) ====\n" "$SUITE" "$*" "$(date +%T)"; }
cd /root/kapu
step "package lists"
apt-get -o DPkg::Lock::Timeout=600 update -q >/dev/null
step "install step (scripts/install-deps.sh)"
scripts/install-deps.sh >/var/log/kapu-install-deps.log 2>&1 || { tail -n 40 /var/log/kapu-install-deps.log; exit 1; }
[[ $PREPARE_ONLY == true ]] && exit 0
step "build (default)"
cmake --preset default >/dev/null
cmake --build --preset default
step "tests (default)"
CTEST_OUTPUT_ON_FAILURE=1 ctest --preset default -j "$(nproc)"
'

# A private mount namespace (the mounts vanish with it) and a private process namespace (whatever a test
# leaves running ends with it).
unshare --mount --pid --fork --propagation private -- /bin/bash -c '
set -euo pipefail
root=$1
mount --rbind /dev "$root/dev"
mount --rbind /sys "$root/sys"
mount -t proc proc "$root/proc"
mount -t tmpfs -o mode=1777 tmpfs "$root/tmp"
exec chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb CI="$2" SUITE="$3" PREPARE_ONLY="$5" \
  PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin /bin/bash -c "$4"
' kapu-on-debian "$root" "${CI:-}" "$suite" "$inside" "$prepare_only"

if [[ $prepare_only == true ]]; then step "prepared in $root"; else step "all tests passed"; fi
