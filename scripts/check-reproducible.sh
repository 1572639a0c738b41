#!/usr/bin/env bash
# Builds the shipped 32-bit files twice, each from its own copy of the
# sources in its own fresh folder, one after the other (so at different
# times, and the second under another time zone), and compares them byte for
# byte. Also checks that neither copy's path is written into a built file.
#
#   scripts/check-reproducible.sh          vcardmod.dll, calchost.exe and the
#                                          release zip (make dist)
#   scripts/check-reproducible.sh --dll    vcardmod.dll only (what make test runs)
#
# No compiler cache takes part: a cache hit hands back the first build's
# object and would hide a difference. The second copy lies on a tmpfs
# (/dev/shm) where there is one, which lists a folder in the reverse order of
# its making, and is written in reverse order, while ext4 lists by a hash of
# the names: a build that took its inputs in the order the file system lists
# them would differ. VC_REPRO_KEEP=1 keeps the folders.
set -euo pipefail
cd "$(dirname "$0")/.."
checkout=$(pwd)

targets=(dist)
compared=(bin/vcardmod.dll bin/calchost.exe)
if [ "${1:-}" = --dll ]; then
  targets=(vcardmod)
  compared=(bin/vcardmod.dll)
elif [ $# -gt 0 ]; then
  echo "usage: $0 [--dll]" >&2
  exit 2
fi

export CCACHE_DISABLE=1
unset CMAKE_C_COMPILER_LAUNCHER CMAKE_CXX_COMPILER_LAUNCHER
# The package's one time comes from the checkout's last commit, as in make dist.
SOURCE_DATE_EPOCH=$(git log -1 --format=%ct 2>/dev/null || echo 315532800)
export SOURCE_DATE_EPOCH

work=$(mktemp -d "${TMPDIR:-/tmp}/vcardmod-reproducible.XXXXXX")
other=$work
if [ -d /dev/shm ] && [ -w /dev/shm ] && [ "$(stat -f -c %T /dev/shm)" = tmpfs ]; then
  other=$(mktemp -d /dev/shm/vcardmod-reproducible.XXXXXX)
fi
if [ "${VC_REPRO_KEEP:-0}" = 1 ]; then
  echo "check-reproducible: keeping $work $other"
else
  trap 'rm -rf -- "$work"; [ "$other" = "$work" ] || rm -rf -- "$other"' EXIT
fi

# The tracked and the new, not ignored files: what a build of this checkout sees.
git ls-files -z --cached --others --exclude-standard > "$work/files"

# build FOLDER SORT-FLAG [ENV...]: copies the sources to FOLDER/src in sorted
# order ("") or reverse order ("-r"), configures and builds the targets in
# FOLDER/build with ENV set.
build() {
  local folder=$1 sort_flag=$2
  shift 2
  local src="$folder/src" tree="$folder/build" log="$folder/build.log"
  mkdir -p "$src"
  sort -z ${sort_flag:+"$sort_flag"} < "$work/files" \
    | tar -C "$checkout" --null --files-from=- -cf - | tar -C "$src" -xf -
  env "$@" cmake --no-warn-unused-cli -S "$src" -B "$tree" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake -DVC_DIST_DIR="$tree/dist" > "$log"
  env "$@" cmake --build "$tree" -j "$(nproc)" --target "${targets[@]}" >> "$log" \
    || { tail -n 30 "$log"; echo "check-reproducible: the build in $folder failed"; exit 1; }
}

first="$work/first"
# The second folder's path differs in length too, so no path can line up by chance.
second="$other/second-build-in-another-folder"
start=$(date +%s)
build "$first" ""
build "$second" -r TZ=Pacific/Kiritimati
version=$(sed -n 's/^project(vcardmod VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
if [ "${targets[0]}" = dist ]; then compared+=("dist/vcardmod-$version-win32.zip"); fi

status=0
for file in "${compared[@]}"; do
  a="$first/build/$file" b="$second/build/$file"
  if cmp -s "$a" "$b"; then
    echo "check-reproducible: $file is byte-identical ($(stat -c %s "$a") bytes)"
  else
    echo "check-reproducible: $file differs between the two builds" \
      "($(stat -c %s "$a") and $(stat -c %s "$b") bytes), first differing bytes (offset, octal values):"
    cmp -l "$a" "$b" 2>&1 | head -n 8 || true
    status=1
  fi
  for folder in "$first" "$second"; do
    if grep -qaF "$folder" "$a" "$b"; then
      echo "check-reproducible: $file holds the build path $folder"
      status=1
    fi
  done
done
echo "check-reproducible: two builds of ${targets[*]} in $(( $(date +%s) - start )) s"
exit $status
