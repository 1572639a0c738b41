#!/bin/bash
# The 32-bit step's work inside the guest (run.sh starts it): the 32-bit
# tree build/windows as shipped, under 32-bit Wine in a virtual display.
#
#   job.sh REPO SHARE
#
# REPO is the checkout, mounted read-only at the same path as on the host,
# so that the tests find their data where the build put it (VC_TEST_DATA)
# and calchost's card paths mean the same. SHARE is the job's folder of the
# host: every program's output goes to SHARE/NAME.log, calchost's maps to
# SHARE/maps/. The programs run from the guest's own disk: a large program
# started from the 9p share dies at its start.
#
# In one virtual display with one wineserver, one Wine process each:
# core_tests.exe, win32_tests.exe (real windows, the map, the file dialog,
# the OLE drag, settings between two runs, the box, the card chooser, links,
# the host's floating-point state, the version resource as Windows reads
# it; all but the soak, below), and calchost.exe run once per entry of calchost-runs.sh.
set -uo pipefail
# Seconds for one program at the guest's pace: win32_tests, the longest,
# took 2½ to 5½ minutes without the soak beside other developers' builds; the
# bound leaves room for a host several times busier.
program_limit=2400
# The guest runs programs 5 to 6 times slower than the host, and 2 to 7
# times slower again while the host compiles: the window tests' waits and
# safety nets and calchost runs stretch by this factor
# (tests/win32/time_scale.h).
export VC_TEST_TIME_SCALE=10

if [ "${1:-}" != --inside ]; then
  repo=$1 share=$2
  cd "$repo" || exit 1
  source scripts/wine-env.sh
  echo "guest: $(uname -m) kernel $(uname -r), $("$VC_WINE" --version) ($VC_WINE_ARCH)"
  [ "$VC_WINE_ARCH" = win32 ] || { echo "guest: 32-bit Wine does not run here"; exit 1; }
  bin=/opt/vcardmod/bin
  rm -rf "$bin" && mkdir -p "$bin" "$share/maps" || exit 1
  cp build/windows/bin/*.exe build/windows/bin/*.dll "$bin/" || exit 1
  scripts/wine-prefix.sh || exit 1   # prepared in the image: nothing to do
  exec scripts/with-display.sh "$repo/scripts/x86-guest/job.sh" --inside "$repo" "$share" "$bin"
fi

repo=$2 share=$3 bin=$4
cd "$repo" || exit 1
source scripts/wine-env.sh
source scripts/x86-guest/calchost-runs.sh
status=0

# run NAME PROGRAM ARGS...: one Wine process, its output in SHARE/NAME.log.
run() {
  local name=$1 started=$SECONDS rc
  shift
  timeout -k 10 "$program_limit" scripts/wine-run.sh "$@" >"$share/$name.log" 2>&1 </dev/null
  rc=$?
  echo "guest: $name: exit $rc in $((SECONDS - started)) s"
  return $rc
}

# A test program's log: what code it was, its summary, and all of it when
# it failed.
report_tests() {
  local name=$1 rc=$2 log="$share/$1.log"
  grep -m1 '^pointer size:' "$log" | sed 's/^/  /'
  grep -E '^\[==========\] .* ran|^\[  (PASSED|FAILED)  \]|^vcardmod.dll version resource' "$log" | sed 's/^/  /'
  if ! grep -q '^pointer size: 4 bytes' "$log"; then
    echo "guest: $name did not report 32-bit code"; rc=1
  fi
  if [ "$rc" != 0 ]; then echo "guest: $name FAILED; its output:"; cat "$log"; fi
  return "$rc"
}

run core_tests "$bin/core_tests.exe"
report_tests core_tests $? || status=1
# All but the soak (fifty calls each way in one host), which stays with the
# 64-bit twin and the native LeakSanitizer soak: here it took up to 17
# minutes, and its figure drowned in swings of about 1.1 MB (a thread's
# stack) in the process's private bytes from one call to the next, while
# their low and high marks grew by under 4 KB a call.
run win32_tests "$bin/win32_tests.exe" --gtest_filter=-soak.*
report_tests win32_tests $? || status=1

printf "$calchost_targets" >"$bin/UserMode.INI"
for entry in "${calchost_runs[@]}"; do
  IFS='|' read -r name args guest_args <<<"$entry"
  # Wine's own errors stay in the log: a map that differs wants every clue.
  # shellcheck disable=SC2086  # the arguments are split at blanks
  if ! WINEDEBUG=-all,err+all run "calchost-$name" "$bin/calchost.exe" run $args $guest_args --out "$bin/$name.map"; then
    echo "guest: calchost $name FAILED; its output:"; cat "$share/calchost-$name.log"; status=1
  fi
  # What the host's floating-point state was after the call, where it set one.
  grep -h '^floating-point settings' "$share/calchost-$name.log" | tr -d '\r' | sed 's/^/  /'
  cp "$bin/$name.map" "$share/maps/" 2>/dev/null
done
exit $status
