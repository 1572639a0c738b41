#!/bin/bash
# Runs once inside the guest while its image is built, where 32-bit programs
# run: finishes the package installation (the host could not run the i386
# maintainer scripts), then prepares the Wine prefix the tests use, so that a
# test run does not pay for it: wineboot, Managed=N, no audio driver, the
# fonts (scripts/wine-prefix.sh, copied here), and no debugger, so a
# crashing program ends at once instead of waiting for winedbg.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
share=/mnt/job

echo "guest: finishing the package installation"
DEBIAN_FRONTEND=noninteractive dpkg --configure -a
broken=$(dpkg --audit)
[ -z "$broken" ] || { echo "$broken"; exit 1; }

echo "guest: preparing the Wine prefix"
start=$(date +%s)
# A first wineboot on a loaded host can fail half-way; wine-prefix.sh keeps
# only a finished prefix, so a second try starts afresh. The traces tell
# which step failed.
for attempt in 1 2; do
  if bash -x "$here/wine-prefix.sh" 2>"$share/wine-prefix-$attempt.trace"; then break; fi
  echo "guest: the Wine prefix failed (attempt $attempt):"
  tail -n 5 "$share/wine-prefix-$attempt.trace"
  [ $attempt = 1 ] || exit 1
  wineserver -k || true
done
source "$here/wine-env.sh"
[ "$VC_WINE_ARCH" = win32 ] || { echo "guest: this machine does not run 32-bit Wine"; exit 1; }
"$VC_WINE" reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug' \
  /v Debugger /t REG_SZ /d '' /f >/dev/null 2>&1 </dev/null
wineserver -w
echo "guest: Wine prefix ready in $(( $(date +%s) - start )) s: $("$VC_WINE" --version), $(du -sm "$WINEPREFIX" | cut -f1) MB"

dpkg-query -W -f='${binary:Package} ${Version}\n' >"$share/installed-packages"
