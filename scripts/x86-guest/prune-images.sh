#!/usr/bin/env bash
# Removes older guest images from the cache folder of build-image.sh: every
# ready image but the KEEP most recently used ones, and the remains of builds
# that failed (KEY.partial), each with its log, unless a run or a build
# holds its lock.
#
#   prune-images.sh CACHE KEEP
#
# It runs as root, so it deletes only folders directly inside CACHE whose
# names are image keys, and takes every path whole: a cache folder with
# blanks (or any other character) in its path is as safe as any other.
#
# The lock is the image's folder itself, opened for reading: a run holds it
# shared (run.sh), a build its KEY.partial folder (build-image.sh). No lock
# file is opened, so nothing planted in a shared cache (a symbolic link
# named like one) can make this script write anywhere.
set -euo pipefail
[ $# = 2 ] && [[ "$2" =~ ^[0-9]+$ ]] || { echo "usage: prune-images.sh CACHE KEEP" >&2; exit 2; }
keep=$2
[ -d "$1" ] || exit 0
cache=$(cd "$1" && pwd -P)
say() { echo "guest image: $*" >&2; }

# An image's folder, or a failed build's: KEY or KEY.partial directly inside
# the cache, a real folder.
is_image_folder() {
  local name=${1##*/}
  [[ "${name%.partial}" =~ ^[0-9a-f]{16}$ ]] && [ "${1%/*}" = "$cache" ] && [ -d "$1" ] && [ ! -L "$1" ]
}

# Ready images, most recently used first (NUL-separated: "TIME FOLDER").
mapfile -d '' -t ready < <(find "$cache" -mindepth 2 -maxdepth 2 -name ready -type f \
  -printf '%T@ %h\0' | sort -z -r -n)
old=() kept=0
for entry in "${ready[@]}"; do
  dir=${entry#* }
  [[ "$dir" != *.partial ]] && is_image_folder "$dir" || continue
  kept=$((kept + 1))
  if [ $kept -gt "$keep" ]; then old+=("$dir"); fi
done
for partial in "$cache"/*.partial; do
  if is_image_folder "$partial"; then old+=("$partial"); fi
done

for dir in "${old[@]}"; do
  name=${dir##*/}
  key=${name%.partial}
  # Looked at once more just before it is opened: only a real folder.
  is_image_folder "$dir" || continue
  exec 7<"$dir" || continue
  if flock -n 7; then
    # KEY.lock: what older versions of these scripts locked; rm takes a
    # symbolic link away without following it.
    rm -rf --one-file-system -- "$dir" "$cache/$key.log" "$cache/$key.lock"
    say "removed $dir"
  fi
  exec 7<&-
done
