#!/usr/bin/env bash
# Makes docs/screenshot.png: the program on a private X server (Xvfb), a drawing made with xdotool
# (pen strokes in two colours, a spray-brush stroke, a rubber-band line, a row of stamped shapes),
# the window cut out of the screen. Needs a build (make) and the set-up's Xvfb, xdotool, imagemagick.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs/screenshot.png}
program=$PWD/build/kapu
silent=$PWD/tests/support/silent.asoundrc  # the sound goes nowhere
[[ -x "$program" ]] || { echo "make-screenshot: build the program first (make)" >&2; exit 1; }

work=$(mktemp -d)
display=:$((90 + RANDOM % 9))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
cleanup() { kill "$kapu" "$xvfb" 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

(cd "$work" && PULSE_SERVER=unix:/nonexistent/kapu/native ALSA_CONFIG_PATH="$silent" exec "$program") &
kapu=$!
window=
for _ in $(seq 100); do
  window=$(xdotool search --onlyvisible --name '^ノルカポ for Windows$' 2>/dev/null | head -1) && [[ -n "$window" ]] && break
  sleep 0.1
done
[[ -n "$window" ]] || { echo "make-screenshot: the window did not appear" >&2; exit 1; }
sleep 0.5
xdotool windowfocus --sync "$window"
eval "$(xdotool getwindowgeometry --shell "$window")"  # X Y WIDTH HEIGHT of the window
top=$((Y + 30))                                          # below the menu bar

drag() {  # drag BUTTON x0 y0 x1 y1 ... (points relative to the window)
  local button=$1; shift
  xdotool mousemove $((X + $1)) $((Y + $2)) mousedown "$button"; shift 2
  while (($#)); do xdotool mousemove $((X + $1)) $((Y + $2)); sleep 0.01; shift 2; done
  xdotool mouseup "$button"
}

# Stamps: a few note keys of each row (each key its own cell of the 10 x 4 grid).
xdotool key --delay 60 1 3 5 8 0 w r y i a d g k z c b m period
# A red wavy pen line, thick.
xdotool key F2 F10 F10 F10
points=(); for i in $(seq 0 24); do points+=($((60 + i * 26)) $((top + 330 + (i % 4 < 2 ? i % 2 : 2 - i % 2) * 30))); done
drag 1 "${points[@]}"
# A yellow spray-brush curve.
xdotool key F6 F11
points=(); for i in $(seq 0 20); do points+=($((100 + i * 25)) $((top + 80 + (i * i) % 60))); done
drag 1 "${points[@]}"
xdotool key F11
# A light-blue rubber-band line.
xdotool key F5 F9
drag 3 40 $((top + 420)) 700 $((top + 40))
sleep 0.5

import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$out"
echo "make-screenshot: $out (${WIDTH} x ${HEIGHT})"
