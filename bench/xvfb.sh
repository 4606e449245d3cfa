# shellcheck shell=bash
# A private Xvfb for a benchmark, sourced by the scripts that start one.
#   xvfb_start WORKDIR WIDTHxHEIGHT   sets xvfb (its pid) and display (its number), once it takes clients
# -displayfd: Xvfb picks a free display number and writes it when it is ready for clients.
# shellcheck disable=SC2034  # xvfb and display are the sourcing script's
xvfb_start() {
  mkfifo "$1/displayfd"
  Xvfb -displayfd 3 -screen 0 "$2x24" -noreset -nolisten tcp 3>"$1/displayfd" 2>/dev/null &
  xvfb=$!
  read -r display <"$1/displayfd"
}
