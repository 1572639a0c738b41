#!/usr/bin/env bash
# Runs one Windows program under this machine's Wine: a persistent
# wineserver, and Wine's helper processes started with their output on
# /dev/null so that ctest does not wait for them.
source "$(dirname "${BASH_SOURCE[0]}")/wine-env.sh"
if ! pgrep -u "$(id -u)" -x wineserver >/dev/null 2>&1; then
  wineserver -p >/dev/null 2>&1 </dev/null
  "$VC_WINE" wineboot >/dev/null 2>&1 </dev/null
fi
exec "$VC_WINE" "$@"
