#!/usr/bin/env bash
# The main job, for real: calchost plays the host, creates the named map and
# calls the module DLL under Wine, which imports the bundled example card
# named in the address lines and commits the new address into the map.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/wine-env.sh
bin="$(vc_runnable_windows_tree 2>/dev/null)/bin" || exit 1
[ "$VC_WINE_ARCH" = win32 ] || echo "note: this machine runs no 32-bit code; the demo runs the 64-bit build of the module under wine64"
scripts/wine-prefix.sh
# The four target lines (telephone, mobile, fax, e-mail) live in UserMode.INI
# beside the host program: Links 1, Links 2, Links 3, Rechts 1.
printf '[MODE]\r\nVCard.Plugin.TelNum.Fieldnumber=0\r\nVCard.Plugin.cell.Fieldnumber=1\r\nVCard.Plugin.FaxNum.Fieldnumber=2\r\nVCard.Plugin.email.Fieldnumber=10\r\n\r\n' > "$bin/UserMode.INI"
card=examples/erika-mustermann.vcf  # calchost makes it absolute (Z:\...)
echo "== calchost run --card examples/erika-mustermann.vcf (module: $bin/vcardmod.dll)"
scripts/with-display.sh scripts/wine-run.sh "$bin/calchost.exe" run --card "$card" --set CPID=4711 --out "$bin/demo-map.txt" | iconv -f CP1252 -t UTF-8
