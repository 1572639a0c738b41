#!/usr/bin/env bash
# Runs one step of the build or the tests and prints its time when it ends,
# so that where the time of `make test` goes can be read off its output.
# With VC_PHASE_LOG set (make test sets it), also adds the line
# "NAME<TAB>SECONDS<TAB>ok|FAILED" to that file, which scripts/run-tests.sh
# prints as a table at the end. A step inside a step (the 64-bit twin's build
# inside the Windows tests) prints its time but adds no line: its time is
# part of the outer step's. Exits with the command's exit code.
#
#   phase.sh NAME COMMAND [ARGUMENT...]
name=$1
shift
start=$(date +%s)
depth=${VC_PHASE_DEPTH:-0}
VC_PHASE_DEPTH=$((depth + 1)) "$@"
status=$?
seconds=$(( $(date +%s) - start ))
result=ok
[ $status = 0 ] || result=FAILED
printf '== %s: %d min %02d s%s\n' "$name" $((seconds / 60)) $((seconds % 60)) "$([ $status = 0 ] || echo ", FAILED")"
if [ -n "${VC_PHASE_LOG:-}" ] && [ "$depth" = 0 ]; then
  printf '%s\t%d\t%s\n' "$name" "$seconds" "$result" >>"$VC_PHASE_LOG"
fi
exit $status
