#!/usr/bin/env bash
# Runs a Windows test program (under Wine: the rest of the command line) with Wine's audio pointed at a
# sound server of the test's own: PULSE_SERVER names the socket that the test's null-sink.sh starts the
# server at, in a folder of this run's own, removed afterwards with whatever server is left in it.
#   wine-sound.sh EMULATOR... program.exe [arguments...]
set -uo pipefail
dir=$(mktemp -d /tmp/kapu-wine-sound.XXXXXX)
chmod 755 "$dir"  # the server may run as nobody
export KAPU_WINE_SOUND_DIR=$dir PULSE_SERVER=unix:$dir/pulse/native
"$@"
status=$?
bash "$(dirname "$0")/null-sink.sh" kill "$dir"
rm -rf "$dir"
exit $status
