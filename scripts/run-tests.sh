#!/usr/bin/env bash
# Runs every test: native, Windows under Wine in a virtual display, and each
# fuzz target for a few seconds. Exits non-zero when any of them fails.
set -uo pipefail
cd "$(dirname "$0")/.."
status=0
echo "== native tests"
(cd build/native && ctest --output-on-failure -j "$(nproc)") || status=1
echo "== windows tests (wine)"
scripts/run-windows-tests.sh || status=1
echo "== fuzz targets"
scripts/run-fuzzers.sh || status=1
exit $status
