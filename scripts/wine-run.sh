#!/usr/bin/env bash
# Runs one Windows program under this machine's Wine: a persistent
# wineserver, and Wine's helper processes started with their output on
# /dev/null so that ctest does not wait for them.
source "$(dirname "${BASH_SOURCE[0]}")/wine-env.sh"
# A wineserver serves one prefix; its socket lives in a folder named after
# the prefix's device and inode (under /tmp), so other prefixes' servers do
# not count.
vc_server_key="server-$(stat -c %D "$WINEPREFIX" 2>/dev/null)-$(printf %x "$(stat -c %i "$WINEPREFIX" 2>/dev/null || echo 0)")"
if ! compgen -G "/tmp/*wine*/$vc_server_key/socket" >/dev/null; then
  wineserver -p >/dev/null 2>&1 </dev/null
  "$VC_WINE" wineboot >/dev/null 2>&1 </dev/null
fi
exec "$VC_WINE" "$@"
