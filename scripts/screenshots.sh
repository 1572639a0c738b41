#!/usr/bin/env bash
# Pictures of the module's window for the documentation, taken in a virtual
# display: the real module, loaded by the Windows test program, poses each
# tab (tests/win32/module_screenshots_test.cpp) and waits while this script
# photographs the window. Writes into docs/screenshots/ both tabs without
# and with a colour scheme (vcard_tab1.png, vcard_tab2.png,
# vcard_scheme_tab1.png, vcard_scheme_tab2.png), the tab "Weitergeben" of a
# record with an address (vcard_tab3.png) and the message box that
# asks for the targets (message_box.png), the chooser of a dropped address
# book with a search typed (card_chooser.png), the address found in a
# dragged signature (text_address.png), a message with its help
# unfolded (message_box_help.png), a long message (message_box_long.png)
# and a question (question_box.png). Then
# `calchost grid` itself shows the example order (order_grid.png) and, after
# keys typed into it as a user types them, a pick list open
# (order_grid_editing.png), and `calchost preview` shows it in the preview
# view between two panes with links (order_preview.png). Every wait has a
# time limit, so the script cannot hang.
set -uo pipefail
cd "$(dirname "$0")/.."

# The poses, in the order the test program shows them.
poses="vcard_tab1 vcard_tab2 vcard_tab3 vcard_scheme_tab1 vcard_scheme_tab2 message_box card_chooser text_address message_box_help message_box_long question_box"
grid_poses="order_grid order_grid_editing order_preview"

# The window of this caption, photographed with the screen around it, so
# that a list dropped from it (a window of its own) is in the picture too.
photograph() {
  local caption=$1 file=$2 window
  window=$(xdotool search --name "^${caption}\$" 2>/dev/null | tail -1)
  if [ -n "$window" ]; then
    eval "$(xdotool getwindowgeometry --shell "$window")"
    import -display "$DISPLAY" -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$file"
  else
    import -display "$DISPLAY" -window root "$file"
  fi
}

# Starts `calchost` ($2...) in the background and waits for its window of
# caption $1; sets runner and window. Fails, with the program stopped, when
# no window came.
start_calchost() {
  local caption=$1; shift
  window=""
  timeout 60 scripts/wine-run.sh "$@" >/dev/null 2>&1 &
  runner=$!
  for _ in $(seq 1 300); do
    window=$(xdotool search --name "^${caption}\$" 2>/dev/null | tail -1)
    [ -n "$window" ] && break
    kill -0 "$runner" 2>/dev/null || break
    sleep 0.1
  done
  if [ -z "$window" ]; then
    echo "screenshots: $caption showed no window" >&2
    kill "$runner" 2>/dev/null; wait "$runner" 2>/dev/null
    return 1
  fi
}

# Closes the window with the keys given and waits for the program to end.
stop_calchost() {
  xdotool key --window "$window" "$@" 2>/dev/null
  for _ in $(seq 1 50); do kill -0 "$runner" 2>/dev/null || break; sleep 0.1; done
  kill "$runner" 2>/dev/null
  wait "$runner" 2>/dev/null
  # Under Xvfb a window that came up right after the last program closed
  # by keys was seen closing again at once; two seconds between keep it.
  sleep 2
  return 0
}

# `calchost grid` with the example order, a German decimal comma and the
# second order line bookmarked; $1 calchost, $2 output folder.
photograph_calchost_grid() {
  local calchost=$1 out=$2 caption="order-lines.txt - calchost grid"
  start_calchost "$caption" "$calchost" grid examples/order-lines.txt \
    --decimal-separator , --bookmark 2 || return 1
  sleep 1
  photograph "$caption" "$out/order_grid.png"
  # The tax of the second line: down a row, End to "Rabatt", Left to
  # "Steuer", F2 opens its pick list editor, Alt+Down drops the list.
  xdotool key --window "$window" Down End Left F2
  sleep 0.3
  xdotool key --window "$window" alt+Down
  sleep 0.5
  photograph "$caption" "$out/order_grid_editing.png"
  # Closed without --out: nothing is written.
  stop_calchost Escape Escape alt+F4
}

# `calchost preview` with the example order and a link in each pane; $1
# calchost, $2 output folder.
photograph_calchost_preview() {
  local calchost=$1 out=$2 caption="order-lines.txt - calchost preview"
  start_calchost "$caption" "$calchost" preview examples/order-lines.txt --decimal-separator , \
    --top "Angebot 4711 vom 12.03. - Preisliste: http://www.example.com/preise/2024.pdf" \
    --bottom "Lieferbedingungen siehe www.example.com/agb - Fragen an mailto:vertrieb@example.com" \
    || return 1
  sleep 1.5
  photograph "$caption" "$out/order_preview.png"
  stop_calchost alt+F4
}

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
    # The long message is shown with the whole screen: it lies inside it.
    if [ "$pose" = message_box_long ]; then
      import -display "$DISPLAY" -window root "$out/$pose.png"
    else
      photograph "$caption" "$out/$pose.png"
    fi
    touch "$handshake/$pose.done"
  done
  wait "$runner" || status=1
  [ $status = 0 ] && { photograph_calchost_grid "$(dirname "$program")/calchost.exe" "$out" || status=1; }
  [ $status = 0 ] && { photograph_calchost_preview "$(dirname "$program")/calchost.exe" "$out" || status=1; }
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
[ $status = 0 ] && for pose in $poses $grid_poses; do echo "$out/$pose.png"; done
exit $status
