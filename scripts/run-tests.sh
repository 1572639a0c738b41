#!/usr/bin/env bash
# Runs every test: the documents' links, native, Windows under Wine in a
# virtual display, each fuzz target for a few seconds, the 32-bit module built
# twice to the same bytes, and, where this machine runs no 32-bit code, the
# shipped 32-bit tree in the emulated guest (last: it is the slowest and
# wants the CPU to itself). Exits non-zero when any of them fails.
set -uo pipefail
cd "$(dirname "$0")/.."
status=0
echo "== documents' links"
scripts/check-doc-links.sh || status=1
echo "== native tests"
(cd build/native && ctest --output-on-failure -j "$(nproc)") || status=1
echo "== windows tests (wine)"
scripts/run-windows-tests.sh || status=1
echo "== fuzz targets"
scripts/run-fuzzers.sh || status=1
echo "== reproducible build of the 32-bit module"
scripts/check-reproducible.sh --dll || status=1
if [ "$(scripts/wine-arch.sh)" = win32 ]; then
  echo "== the 32-bit tree ran directly above: no emulated guest needed"
else
  echo "== 32-bit tree in the emulated guest (scripts/x86-guest)"
  scripts/x86-guest/run.sh || status=1
fi
exit $status
