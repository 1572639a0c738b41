#!/usr/bin/env bash
# Creates the Wine prefix the tests run in, once, and sets the two registry
# values that keep windows fast to destroy and audio quiet.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/wine-env.sh"
stamp="$WINEPREFIX/.vcardmod-ready"
[ -f "$stamp" ] && exit 0
# Only a prefix this script began and did not finish is wiped and made anew;
# an empty folder is filled. Anything else may be somebody's own prefix or
# folder: it is left alone, and nothing runs.
making="$WINEPREFIX/.vcardmod-making"
if [ -f "$making" ] && [ ! -L "$WINEPREFIX" ]; then
  rm -rf --one-file-system "$WINEPREFIX"
elif [ -e "$WINEPREFIX" ] || [ -L "$WINEPREFIX" ]; then
  if [ ! -d "$WINEPREFIX" ] || [ -L "$WINEPREFIX" ] || [ -n "$(ls -A "$WINEPREFIX")" ]; then
    echo "wine-prefix.sh: $WINEPREFIX exists and is no prefix of this project; remove it or set" \
      "VC_WINEPREFIX to a new folder" >&2
    exit 1
  fi
fi
mkdir -p "$WINEPREFIX"
touch "$making"
"$VC_WINE" wineboot -i >/dev/null 2>&1 </dev/null
"$VC_WINE" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1 </dev/null
"$VC_WINE" reg add 'HKCU\Software\Wine\Drivers' /v Audio /t REG_SZ /d '' /f >/dev/null 2>&1 </dev/null
wineserver -w
# The windows are drawn in Tahoma and MS Sans Serif, the caption buttons in
# Marlett: Wine ships them in its fonts package but this prefix does not see
# that folder, so they are copied into the prefix's Fonts folder.
if [ -d /usr/share/wine/fonts ]; then
  mkdir -p "$WINEPREFIX/drive_c/windows/Fonts"
  cp -n /usr/share/wine/fonts/tahoma*.ttf /usr/share/wine/fonts/marlett.ttf \
    /usr/share/wine/fonts/sserif*.fon "$WINEPREFIX/drive_c/windows/Fonts/" 2>/dev/null || true
fi
touch "$stamp"
rm -f "$making"
