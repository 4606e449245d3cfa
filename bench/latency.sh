#!/usr/bin/env bash
# Input-to-screen latency of the program against the bare Qt window, on one private Xvfb (no window
# manager): key to stamp, pointer to pen, rubber-band step and clear, as kapu_latency_observer times them
# with real XTEST input and tiny screen grabs. p50, p90, p99 and their ratios to the bare window.
# Usage: bench/latency.sh [--build DIR] [--screen WxH --canvas WxH] [observer options: --samples N --rounds N ...]
# The default screen makes the program choose a 1800x1200 canvas. Key to stamp is also taken with the
# sound asleep: 40 keys, each after 4.5 s of quiet (--asleep-samples N --asleep-pause MS).
exec "$(dirname "$0")/observe.sh" kapu_latency_observer 1920x1280 1800x1200 --asleep-samples 40 "$@"
