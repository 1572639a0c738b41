#!/usr/bin/env bash
# The Windows tests under Wine, inside a virtual display. Where the kernel
# runs 32-bit code they run the 32-bit tree (the module as shipped); where it
# runs 64-bit code only, the 64-bit build of the same sources under wine64.
set -uo pipefail
cd "$(dirname "$0")/.."
source scripts/wine-env.sh
status=0
scripts/check-dll.sh build/windows/bin/vcardmod.dll || status=1
if [ "$VC_WINE_ARCH" = win32 ]; then
  tree=build/windows
else
  echo "note: this machine runs no 32-bit code; the Windows tests run the 64-bit build under wine64"
  make --no-print-directory windows64 || exit 1
  tree=build/windows64
fi
scripts/wine-prefix.sh
scripts/with-display.sh bash -c "cd $tree && ctest --output-on-failure" || status=1
exit $status
