#!/usr/bin/env bash
# Runs `calchost link` for every line of CASES in the fixture folder with the
# roots srv and int, and compares everything it prints with EXPECTED.
set -euo pipefail
calchost=$1 fixture=$2 cases=$3 expected=$4
cd "$fixture"
while IFS= read -r link; do
  echo "== $link"
  "$calchost" link "$link" --roots srv,int
done <"$cases" | diff -u "$expected" -
