#!/usr/bin/env bash
# Runs every test: the documents' links, native, Windows under Wine in a
# virtual display, the signed package, each fuzz target for a few seconds,
# the 32-bit module built once more to the same bytes, and, where this
# machine runs no 32-bit code, the shipped 32-bit tree in the emulated guest
# (last: it is the slowest and wants the CPU to itself). Exits non-zero when
# any of them fails. Each step prints its time; at the end a table shows the
# time of every step of make test, the builds before these included
# (VC_PHASE_LOG, scripts/phase.sh).
set -uo pipefail
cd "$(dirname "$0")/.."
status=0
phase() {  # phase NAME COMMAND...: one step; its failure fails the run
  echo "== $1"
  scripts/phase.sh "$@" || status=1
}
phase "documents' links" scripts/check-doc-links.sh
phase "native tests" bash -c 'cd build/native && ctest --output-on-failure -j "$(nproc)"'
phase "windows tests (wine)" scripts/run-windows-tests.sh
phase "signed package (make dist with a test certificate, under wine)" tests/scripts/signed_package_test.sh
phase "fuzz targets" scripts/run-fuzzers.sh
phase "reproducible build of the 32-bit module (one fresh build, no compiler cache)" \
  scripts/check-reproducible.sh --dll
if [ "$(scripts/wine-arch.sh)" = win32 ]; then
  echo "== the 32-bit tree ran directly above: no emulated guest needed"
else
  phase "32-bit tree in the emulated guest (scripts/x86-guest)" scripts/x86-guest/run.sh
fi

if [ -n "${VC_PHASE_LOG:-}" ] && [ -s "$VC_PHASE_LOG" ]; then
  echo "== the time of each step"
  awk -F '\t' '{ printf "%6d min %02d s  %-7s %s\n", $2 / 60, $2 % 60, $3, $1; total += $2 }
               END { printf "%6d min %02d s  total\n", total / 60, total % 60 }' "$VC_PHASE_LOG"
fi
exit $status
