#!/usr/bin/env bash
# Start-up of the program against a bare Qt window of the same shape, side by side on one private Xvfb
# (no window manager): time from exec to the final canvas on the screen and peak memory, medians and
# ratios, as kapu_startup_observer measures them from outside, for the program with its sound and with
# --mute. The programs take turns, round by round. The sound server is the caller's (PULSE_SERVER).
# Usage: bench/startup.sh [--build DIR] [--screen WxH] [observer options: --rounds N --canvas WxH ...]
# With another screen, give the canvas the program picks there: --screen 1920x1280 --canvas 1800x1200.
exec "$(dirname "$0")/observe.sh" kapu_startup_observer 1920x1080 1500x1000 --also-muted "$@"
