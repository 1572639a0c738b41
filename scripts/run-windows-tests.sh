#!/usr/bin/env bash
# The Windows tests under Wine, inside a virtual display. Where the kernel
# runs 32-bit code they run the 32-bit tree (the module as shipped); where it
# runs 64-bit code only, the 64-bit build of the same sources under wine64.
set -uo pipefail
cd "$(dirname "$0")/.."
source scripts/wine-env.sh
status=0
scripts/check-dll.sh build/windows/bin/vcardmod.dll || status=1
tree=$(vc_runnable_windows_tree) || exit 1
scripts/wine-prefix.sh
scripts/with-display.sh bash -c "cd $tree && ctest --output-on-failure" || status=1
exit $status
