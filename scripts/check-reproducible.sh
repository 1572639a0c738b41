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
# object and would hide a difference. The source copies are written in
# opposite orders, so a build that took its inputs in the order the file
# system lists them would differ. VC_REPRO_KEEP=1 keeps the folders.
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
if [ "${VC_REPRO_KEEP:-0}" = 1 ]; then
  echo "check-reproducible: keeping $work"
else
  trap 'rm -rf -- "$work"' EXIT
fi

# The tracked and the new, not ignored files: what a build of this checkout sees.
git ls-files -z --cached --others --exclude-standard > "$work/files"

# build NAME ORDER [ENV...]: copies the sources to $work/NAME/src in ORDER
# (sort or sort -r), configures and builds the targets in $work/NAME/build.
build() {
  local name=$1 order=$2
  shift 2
  local src="$work/$name/src" tree="$work/$name/build"
  mkdir -p "$src"
  tr '\0' '\n' < "$work/files" | "$order" | tr '\n' '\0' \
    | tar -C "$checkout" --null --files-from=- -cf - | tar -C "$src" -xf -
  env "$@" cmake --no-warn-unused-cli -S "$src" -B "$tree" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake -DVC_DIST_DIR="$tree/dist" > "$work/$name.log"
  env "$@" cmake --build "$tree" -j "$(nproc)" --target "${targets[@]}" >> "$work/$name.log" \
    || { tail -n 30 "$work/$name.log"; echo "check-reproducible: the $name build failed"; exit 1; }
}

start=$(date +%s)
build first sort
# The second folder's path differs in length too, so no path can line up by chance.
build second-build-in-another-folder "sort -r" TZ=Pacific/Kiritimati
version=$(sed -n 's/^project(vcardmod VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
if [ "${targets[0]}" = dist ]; then compared+=("dist/vcardmod-$version-win32.zip"); fi

status=0
for file in "${compared[@]}"; do
  a="$work/first/build/$file" b="$work/second-build-in-another-folder/build/$file"
  if cmp -s "$a" "$b"; then
    echo "check-reproducible: $file is byte-identical ($(stat -c %s "$a") bytes)"
  else
    echo "check-reproducible: $file differs between the two builds ($(cmp -l "$a" "$b" | wc -l) bytes), first offsets:"
    cmp -l "$a" "$b" | head -n 8
    status=1
  fi
  for folder in "$work/first" "$work/second-build-in-another-folder"; do
    if grep -qaF "$folder" "$a" "$b"; then
      echo "check-reproducible: $file holds the build path $folder"
      status=1
    fi
  done
done
echo "check-reproducible: two builds of ${targets[*]} in $(( $(date +%s) - start )) s"
exit $status
