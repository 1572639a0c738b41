#!/usr/bin/env bash
# Runs a command with a private Xvfb display (24-bit) and a wineserver that
# was started after it. The display and the wineserver end with the command.
#
# The command starts only once the display takes connections (Xvfb says so
# through -displayfd): a Wine process that starts before that gets no
# display, and the wineserver it starts serves no window to any later one.
# On a slow machine (the emulated 32-bit guest under load) Xvfb can take many
# seconds; VC_DISPLAY_WAIT bounds the wait (seconds, default 120).
set -uo pipefail
export WINEPREFIX="${WINEPREFIX:-$HOME/.wine-vcardmod}"
wait_limit=${VC_DISPLAY_WAIT:-120}
ready=$(mktemp) || exit 1
display="" xvfb_pid=""
for n in $(seq 91 140); do
  [ ! -e "/tmp/.X${n}-lock" ] && [ ! -e "/tmp/.X11-unix/X${n}" ] || continue
  : >"$ready"
  Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp -displayfd 3 3>"$ready" >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 1 $((wait_limit * 10))); do
    [ -s "$ready" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break   # taken meanwhile by another run: next one
    sleep 0.1
  done
  if [ -s "$ready" ]; then display=":$n"; break; fi
  if kill -0 "$xvfb_pid" 2>/dev/null; then
    kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null
    echo "with-display: Xvfb :$n took no connection within $wait_limit s" >&2
    rm -f "$ready"; exit 1
  fi
  wait "$xvfb_pid" 2>/dev/null
done
rm -f "$ready"
[ -n "$display" ] || { echo "with-display: no free X display" >&2; exit 1; }
export DISPLAY="$display"
# A wineserver that started without this display cannot create windows.
wineserver -k >/dev/null 2>&1 || true
wineserver -w >/dev/null 2>&1 || true
"$@"
rc=$?
wineserver -k >/dev/null 2>&1 || true
kill "$xvfb_pid" >/dev/null 2>&1 || true
wait "$xvfb_pid" 2>/dev/null || true
exit $rc
