#!/usr/bin/env bash
# Checks that a built program carries the hardening Debian gives its packages, read from the ELF file
# itself with readelf and objdump (binutils, which comes with the compiler): a position-independent
# executable, read-only relocations bound at start-up, the stack protector, fortified libc calls and, on
# x86, the control-flow protection's landing pads. Debian 12's own start files carry no CET note, so the
# linked program has none either: the landing pad at the start of main is what shows the flag was used.
# Stack clash protection leaves no mark that can be told apart reliably.
# Usage: scripts/check-hardening.sh PROGRAM
set -euo pipefail
program=${1:?usage: check-hardening.sh PROGRAM}
[[ -f "$program" ]] || { echo "check-hardening: no such file: $program" >&2; exit 1; }
export LC_ALL=C

header=$(readelf --file-header --wide "$program")
dynamic=$(readelf --dynamic --wide "$program")
segments=$(readelf --program-headers --wide "$program")
symbols=$(readelf --dyn-syms --wide "$program")

failed=0
check() {  # check NAME COMMAND...: the property is there when the command succeeds
  local name=$1
  shift
  if "$@"; then echo "check-hardening: $name: yes"; else echo "check-hardening: $name: NO" >&2; failed=1; fi
}
has() { grep -qE "$1" <<<"$2"; }
pie() { has 'Type:[[:space:]]+DYN' "$header" && has 'FLAGS_1.*\bPIE\b' "$dynamic"; }
check "position-independent executable" pie
check "read-only relocations" has 'GNU_RELRO' "$segments"
check "immediate binding" has '\(BIND_NOW\)|FLAGS.*\bBIND_NOW\b|FLAGS_1.*\bNOW\b' "$dynamic"
check "stack protector" has '\b__stack_chk_fail\b' "$symbols"
check "fortified libc calls" has '\b__[a-z0-9_]+_chk\b' "$symbols"
landing_pad() {
  local first
  first=$(objdump --disassemble=main --no-show-raw-insn "$program" | grep -A1 '<main>:' | sed -n 2p)
  [[ -n "$first" ]] || { echo "check-hardening: no symbol main (stripped?)" >&2; return 1; }
  grep -qE '\bendbr(64|32)\b' <<<"$first"
}
if has 'Machine:.*(X86-64|80386)' "$header"; then
  check "control-flow protection (main starts with endbr)" landing_pad
fi
[[ $failed -eq 0 ]] || { echo "check-hardening: $program is not hardened" >&2; exit 1; }
