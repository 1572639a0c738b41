#!/usr/bin/env bash
# Pictures of the module's window for the documentation, taken in a virtual
# display: the real module, loaded by the Windows test program, poses each
# tab (tests/win32/module_screenshots_test.cpp) and waits while this script
# photographs the window. Writes into docs/screenshots/ both tabs without
# and with a colour scheme (vcard_tab1.png, vcard_tab2.png,
# vcard_scheme_tab1.png, vcard_scheme_tab2.png) and the message box that
# asks for the targets (message_box.png), the chooser of a dropped address
# book with a search typed (card_chooser.png), a message with its help
# unfolded (message_box_help.png) and a question (question_box.png). Every
# wait has a time limit, so the script cannot hang.
set -uo pipefail
cd "$(dirname "$0")/.."

# The poses, in the order the test program shows them.
poses="vcard_tab1 vcard_tab2 vcard_scheme_tab1 vcard_scheme_tab2 message_box card_chooser message_box_help question_box"

if [ "${1:-}" = --inside ]; then
  # Inside the virtual display: $2 test program, $3 handshake folder, $4 output folder.
  program=$2 handshake=$3 out=$4
  source scripts/wine-env.sh
  VC_SCREENSHOT_HANDSHAKE="Z:${handshake//\//\\}" timeout 180 scripts/wine-run.sh "$program" \
    --gtest_also_run_disabled_tests --gtest_filter='module_screenshots.*' >"$handshake/run.log" 2>&1 &
  runner=$!
  status=0
  for pose in $poses; do
    for _ in $(seq 1 600); do
      [ -e "$handshake/$pose.ready" ] && break
      kill -0 "$runner" 2>/dev/null || break
      sleep 0.1
    done
    if [ ! -e "$handshake/$pose.ready" ]; then
      echo "screenshots: the window did not pose $pose" >&2; status=1; break
    fi
    # The test program writes the caption in the ANSI code page; X names are UTF-8.
    caption=$(iconv -f CP1252 -t UTF-8 "$handshake/$pose.ready")
    window=$(xdotool search --name "^${caption}\$" 2>/dev/null | tail -1)
    if [ -n "$window" ]; then
      import -display "$DISPLAY" -window "$window" "$out/$pose.png"
    else
      import -display "$DISPLAY" -window root "$out/$pose.png"
    fi
    touch "$handshake/$pose.done"
  done
  wait "$runner" || status=1
  [ $status = 0 ] || cat "$handshake/run.log" >&2
  exit $status
fi

source scripts/wine-env.sh
tree=$(vc_runnable_windows_tree) || exit 1
scripts/wine-prefix.sh
out="$PWD/docs/screenshots"
mkdir -p "$out"
handshake=$(mktemp -d)
trap 'rm -rf "$handshake"' EXIT
scripts/with-display.sh "$PWD/scripts/screenshots.sh" --inside "$PWD/$tree/bin/win32_tests.exe" "$handshake" "$out"
status=$?
[ $status = 0 ] && for pose in $poses; do echo "$out/$pose.png"; done
exit $status
