#!/usr/bin/env bash
# Pictures of the module's window for the documentation, taken in a virtual
# display: the real module, loaded by the Windows test program, poses each
# tab (tests/win32/module_screenshots_test.cpp) and waits while this script
# photographs the window. Writes docs/screenshots/vcard_tab1.png and
# vcard_tab2.png. Every wait has a time limit, so the script cannot hang.
set -uo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" = --inside ]; then
  # Inside the virtual display: $2 test program, $3 handshake folder, $4 output folder.
  program=$2 handshake=$3 out=$4
  source scripts/wine-env.sh
  VC_SCREENSHOT_HANDSHAKE="Z:${handshake//\//\\}" timeout 120 scripts/wine-run.sh "$program" \
    --gtest_also_run_disabled_tests --gtest_filter='module_screenshots.*' >"$handshake/run.log" 2>&1 &
  runner=$!
  status=0
  for tab in tab1 tab2; do
    for _ in $(seq 1 600); do
      [ -e "$handshake/$tab.ready" ] && break
      kill -0 "$runner" 2>/dev/null || break
      sleep 0.1
    done
    if [ ! -e "$handshake/$tab.ready" ]; then
      echo "screenshots: the window did not pose $tab" >&2; status=1; break
    fi
    window=$(xdotool search --name '^Vcard$' 2>/dev/null | head -1)
    if [ -n "$window" ]; then
      import -display "$DISPLAY" -window "$window" "$out/vcard_$tab.png"
    else
      import -display "$DISPLAY" -window root "$out/vcard_$tab.png"
    fi
    touch "$handshake/$tab.done"
  done
  wait "$runner" || status=1
  [ $status = 0 ] || cat "$handshake/run.log" >&2
  exit $status
fi

source scripts/wine-env.sh
if [ "$VC_WINE_ARCH" = win32 ]; then
  tree=build/windows
else
  echo "note: this machine runs no 32-bit code; the pictures come from the 64-bit build under wine64"
  make --no-print-directory windows64 || exit 1
  tree=build/windows64
fi
scripts/wine-prefix.sh
out="$PWD/docs/screenshots"
mkdir -p "$out"
handshake=$(mktemp -d)
trap 'rm -rf "$handshake"' EXIT
scripts/with-display.sh "$PWD/scripts/screenshots.sh" --inside "$PWD/$tree/bin/win32_tests.exe" "$handshake" "$out"
status=$?
[ $status = 0 ] && ls "$out"/vcard_tab*.png
exit $status
