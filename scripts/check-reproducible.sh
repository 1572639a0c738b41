#!/usr/bin/env bash
# Builds the shipped 32-bit files once more, from a fresh copy of the sources
# in a fresh folder, and compares them byte for byte with the checkout's own
# build (build/windows, brought up to date first): the same commit must give
# the same bytes in another folder, at another time. Also checks that neither
# tree's path is written into a built file, and that signing and then taking
# the signature off gives back the unsigned file (with a throwaway
# certificate: tests/scripts/make_test_signer.sh).
#
#   scripts/check-reproducible.sh          vcardmod.dll, calchost.exe and the
#                                          release zip (make dist)
#   scripts/check-reproducible.sh --dll    vcardmod.dll only (what make test runs)
#
# One extra build is enough: the checkout's tree is the other one. The fresh
# build takes no compiler cache (a cache hit would hand back an object
# compiled before and hide a difference); the checkout's may, since its
# objects were compiled then all the same. The copy lies on a tmpfs
# (/dev/shm) where there is one, which lists a folder in the reverse order of
# its making, and is written in reverse order, while the checkout lies on
# ext4, which lists by a hash of the names: a build that took its inputs in
# the order the file system lists them would differ. It is built under
# another time zone, in a folder whose path differs in length from the
# checkout's. VC_REPRO_KEEP=1 keeps the folder.
set -euo pipefail
cd "$(dirname "$0")/.."
checkout=$(pwd)

targets=(dist)
compared=(bin/vcardmod.dll bin/calchost.exe)
signed=(bin/vcardmod.dll bin/calchost.exe)
if [ "${1:-}" = --dll ]; then
  targets=(vcardmod)
  compared=(bin/vcardmod.dll)
  signed=(bin/vcardmod.dll)
elif [ $# -gt 0 ]; then
  echo "usage: $0 [--dll]" >&2
  exit 2
fi

# Both packages unsigned: a signature is no part of the reproducible bytes.
unset VC_SIGN_PFX VC_SIGN_PASS_FILE VC_SIGN_TIMESTAMP_URL
# The package's one time comes from the checkout's last commit, as in make dist.
SOURCE_DATE_EPOCH=$(git log -1 --format=%ct 2>/dev/null || echo 315532800)
export SOURCE_DATE_EPOCH
version=$(sed -n 's/^project(vcardmod VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
reference=build/windows

start=$(date +%s)
# The checkout's build, as make builds it.
make --no-print-directory windows-configure
cmake --build "$reference" -j "${JOBS:-$(nproc)}" --target "${targets[@]}" >/dev/null \
  || { echo "check-reproducible: the build in $reference failed"; exit 1; }
reference_files=("${compared[@]}")
if [ "${targets[0]}" = dist ]; then
  compared+=("dist/vcardmod-$version-win32.zip")
  # make dist writes the package outside the tree (build/dist).
  reference_files+=("../dist/vcardmod-$version-win32.zip")
fi

# The fresh build: no compiler cache at all.
export CCACHE_DISABLE=1
unset CMAKE_C_COMPILER_LAUNCHER CMAKE_CXX_COMPILER_LAUNCHER
base=${TMPDIR:-/tmp}
if [ -d /dev/shm ] && [ -w /dev/shm ] && [ "$(stat -f -c %T /dev/shm)" = tmpfs ]; then base=/dev/shm; fi
work=$(mktemp -d "$base/vcardmod-reproducible.XXXXXX")
if [ "${VC_REPRO_KEEP:-0}" = 1 ]; then
  echo "check-reproducible: keeping $work"
else
  trap 'rm -rf -- "$work"' EXIT
fi

# The tracked and the new, not ignored files: what a build of this checkout
# sees, copied in reverse order.
fresh="$work/a-fresh-build-in-another-folder"
src="$fresh/src" tree="$fresh/build" log="$fresh/build.log"
mkdir -p "$src"
git ls-files -z --cached --others --exclude-standard | sort -z -r \
  | tar -C "$checkout" --null --files-from=- -cf - | tar -C "$src" -xf -
TZ=Pacific/Kiritimati cmake --no-warn-unused-cli -S "$src" -B "$tree" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake -DVC_DIST_DIR="$tree/dist" > "$log"
TZ=Pacific/Kiritimati cmake --build "$tree" -j "${JOBS:-$(nproc)}" --target "${targets[@]}" >> "$log" \
  || { tail -n 30 "$log"; echo "check-reproducible: the build in $fresh failed"; exit 1; }

status=0
for i in "${!compared[@]}"; do
  file=${compared[$i]}
  a="$reference/${reference_files[$i]}" b="$tree/$file"
  if cmp -s "$a" "$b"; then
    echo "check-reproducible: $file is byte-identical ($(stat -c %s "$a") bytes)"
  else
    echo "check-reproducible: $file differs between $reference and the fresh build" \
      "($(stat -c %s "$a") and $(stat -c %s "$b") bytes), first differing bytes (offset, octal values):"
    cmp -l "$a" "$b" 2>&1 | head -n 8 || true
    status=1
  fi
  for folder in "$checkout" "$fresh"; do
    if grep -qaF "$folder" "$a" "$b"; then
      echo "check-reproducible: $file holds the build path $folder"
      status=1
    fi
  done
done

# Signed with a certificate, the files are still the same bytes beneath:
# the fresh build's, signed and stripped again, are the checkout's.
mkdir -p "$work/signer"
tests/scripts/make_test_signer.sh "$work/signer"
for file in "${signed[@]}"; do
  name=${file##*/}
  osslsigncode sign -pkcs12 "$work/signer/signer.pfx" -readpass "$work/signer/password" -h sha256 \
    -in "$tree/$file" -out "$work/signed-$name" >/dev/null
  osslsigncode remove-signature -in "$work/signed-$name" -out "$work/stripped-$name" >/dev/null
  if cmp -s "$work/stripped-$name" "$reference/$file"; then
    echo "check-reproducible: $name signed and with the signature taken off again is the same bytes"
  else
    echo "check-reproducible: $name signed and with the signature taken off again DIFFERS"
    status=1
  fi
done
echo "check-reproducible: one fresh build of ${targets[*]} and the checks in $(( $(date +%s) - start )) s"
exit $status
