#!/usr/bin/env bash
# Runs a command with a private Xvfb display (24-bit) and a wineserver that
# was started after it. The display and the wineserver end with the command.
set -uo pipefail
export WINEPREFIX="${WINEPREFIX:-$HOME/.wine-vcardmod}"
display=""
for n in $(seq 91 140); do
  if [ ! -e "/tmp/.X${n}-lock" ] && [ ! -e "/tmp/.X11-unix/X${n}" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "no free X display" >&2; exit 1; }
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 1 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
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
