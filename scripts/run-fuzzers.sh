#!/usr/bin/env bash
# Runs every fuzz target for a few seconds from a fixed seed, under ASan and
# UBSan. FUZZ_SECONDS=600 scripts/run-fuzzers.sh runs them longer.
set -uo pipefail
cd "$(dirname "$0")/.."
seconds="${FUZZ_SECONDS:-4}"
status=0; passed=0; failed=0
shopt -s nullglob
for target in build/fuzz/bin/fuzz_*; do
  name=$(basename "$target")
  corpus="fuzz/corpus/${name#fuzz_}"
  # Without a work folder the corpus would be copied to "/" and removed
  # from there: stop instead.
  work=$(mktemp -d) && [ -d "$work" ] || { echo "fuzz: cannot make a work folder (mktemp)"; exit 1; }
  args=(-seed=1 -max_total_time="$seconds" -rss_limit_mb=2048 -print_final_stats=0)
  if [ -d "$corpus" ]; then cp -r "$corpus/." "$work/"; fi
  if ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
      "$target" "${args[@]}" "$work" >"$work.log" 2>&1; then
    echo "fuzz $name: ok"; passed=$((passed+1))
  else
    echo "fuzz $name: FAILED"; tail -40 "$work.log"; status=1; failed=$((failed+1))
  fi
  rm -rf "$work" "$work.log"
done
echo "fuzz: $passed passed, $failed failed"
exit $status
