#!/usr/bin/env bash
# The 32-bit step of the tests: the shipped 32-bit tree (build/windows) runs
# for real in an emulated 32-bit-capable Windows machine, for machines whose
# kernel runs no 32-bit code. `make test-x86` runs this alone; `make test`
# runs it on such machines.
#
# Builds the guest image the first time (build-image.sh, cached outside the
# checkout), makes the expected map of every calchost run with the native
# calchost, boots the guest with the checkout shared read-only, runs job.sh
# in it and compares the maps the 32-bit module left byte for byte. Needs
# build/native and build/windows (make native windows). The job's logs and
# maps stay in build/x86-guest/. Ends within VC_GUEST_TIME_LIMIT seconds of
# the boot (default 3000: the whole job took about 12 minutes beside other
# developers' builds, and the bound leaves room for a host several times
# busier) plus a little.
set -uo pipefail
cd "$(dirname "$0")/../.."
repo=$PWD
work=build/x86-guest
say() { echo "x86 guest: $*"; }

for f in build/windows/bin/{vcardmod.dll,calchost.exe,core_tests.exe,win32_tests.exe} build/native/bin/calchost; do
  [ -f "$f" ] || { say "$f is missing: run make native windows first"; exit 1; }
done

started=$SECONDS
image=$(scripts/x86-guest/build-image.sh) || exit 1
# A run keeps its image from being removed as an older one
# (prune-images.sh): it holds the image folder itself, opened for reading.
[ -d "$image" ] && [ ! -L "$image" ] || { say "$image is no image folder"; exit 1; }
exec 9<"$image"
flock -s 9
say "image $image ($((SECONDS - started)) s to find or build)"

rm -rf "$work"
mkdir -p "$work/expected" "$work/native"
source scripts/x86-guest/calchost-runs.sh

# The expected maps: the native calchost, with the same UserMode.INI beside it.
cp build/native/bin/calchost "$work/native/"
printf "$calchost_targets" >"$work/native/UserMode.INI"
for entry in "${calchost_runs[@]}"; do
  IFS='|' read -r name args _ <<<"$entry"
  # shellcheck disable=SC2086  # the arguments are split at blanks
  if ! "$work/native/calchost" run $args --out "$work/expected/$name.map" >"$work/expected/$name.log" 2>&1; then
    say "the native calchost run $name failed:"; cat "$work/expected/$name.log"; exit 1
  fi
done

printf 'set -e\nmkdir -p %q\nmount -t 9p -o trans=virtio,version=9p2000.L,msize=262144,ro repo %q\nexec /bin/bash %q %q /mnt/job\n' \
  "$repo" "$repo" "$repo/scripts/x86-guest/job.sh" "$repo" >"$work/start"
booted=$SECONDS
scripts/x86-guest/boot.sh --image "$image" --job "$work" --repo "$repo" \
  --time-limit "${VC_GUEST_TIME_LIMIT:-3000}"
status=$?
say "boot to power-off $((SECONDS - booted)) s, job exit $status"

for entry in "${calchost_runs[@]}"; do
  IFS='|' read -r name _ _ <<<"$entry"
  expected="$work/expected/$name.map" got="$work/maps/$name.map"
  if [ ! -f "$got" ]; then
    say "calchost $name: the 32-bit run left no map"; status=1
  elif cmp -s "$expected" "$got"; then
    say "calchost $name: the 32-bit map is byte for byte the native one ($(stat -c %s "$got") bytes)"
  else
    say "calchost $name: the 32-bit map DIFFERS from the native one (decoded, native first):"
    diff <("$work/native/calchost" decode "$expected" 2>&1) <("$work/native/calchost" decode "$got" 2>&1) | head -n 60
    cmp "$expected" "$got"
    say "the 32-bit run's output ($work/calchost-$name.log):"
    grep -v '^ \{6,\}[0-9]' "$work/calchost-$name.log" | head -n 40
    status=1
  fi
done
[ $status = 0 ] && say "passed in $((SECONDS - started)) s" || say "FAILED (logs in $work/)"
exit $status
