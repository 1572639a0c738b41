#!/usr/bin/env bash
# The scripts that run as root, each where it could do harm: they refuse or
# clean up, and touch nothing outside their own folders. Nothing real is
# built, booted or fuzzed: stubs stand in for qemu and the fuzz targets.
#
#   root_scripts_test.sh REPO
set -uo pipefail
repo=$(cd "$1" && pwd)
scratch=$(mktemp -d) && [ -d "$scratch" ] || { echo "no scratch folder"; exit 1; }
trap 'rm -rf "$scratch"' EXIT
failures=0
check() {  # check DESCRIPTION COMMAND...
  local what=$1; shift
  if "$@"; then echo "ok: $what"; else echo "FAILED: $what"; failures=$((failures + 1)); fi
}

# --- prune-images.sh: a cache path with blanks; only old image folders go.
prune_cache_with_blanks() {
  local base="$scratch/srv" cache="$scratch/srv/vm cache" key i
  mkdir -p "$base/vm" "$cache/not-an-image"
  echo keep >"$base/vm/keep"  # what "ls | xargs dirname" made of the blank path
  touch "$cache/not-an-image/ready"
  for i in 1 2 3 4 5; do
    key=$(printf '%016x' "$i")
    mkdir -p "$cache/$key"
    touch -d "2026-01-0$i" "$cache/$key/ready"
    echo log >"$cache/$key.log"
  done
  mkdir -p "$cache/00000000000000ff.partial"
  # An image in use: its run holds the lock (its folder, as run.sh does).
  exec 9<"$cache/0000000000000001"
  flock -s 9
  "$repo/scripts/x86-guest/prune-images.sh" "$cache" 3 2>/dev/null
  local rc=$?
  exec 9>&-
  local left
  left=$(cd "$cache" && ls -1 | tr '\n' ' ')
  [ $rc = 0 ] && [ -f "$base/vm/keep" ] &&
    [ "$left" = "0000000000000001 0000000000000001.log 0000000000000003 0000000000000003.log 0000000000000004 0000000000000004.log 0000000000000005 0000000000000005.log not-an-image " ] ||
    { echo "  rc=$rc left: $left"; return 1; }
}
check "prune-images.sh removes only old images inside a cache path with blanks" prune_cache_with_blanks

# --- prune-images.sh in a shared cache: a symbolic link planted under a
# lock's name (what older versions opened for writing) is never written
# through; an image a run holds and a build in progress stay.
prune_ignores_planted_lock_links() {
  local cache="$scratch/shared cache" key i
  mkdir -p "$cache"
  echo precious >"$scratch/precious"
  for i in 1 2 3 4; do
    key=$(printf '%016x' "$i")
    mkdir -p "$cache/$key"
    touch -d "2026-02-0$i" "$cache/$key/ready"
  done
  ln -s "$scratch/precious" "$cache/0000000000000001.lock"
  ln -s "$scratch/made-through-a-link" "$cache/0000000000000002.lock"
  mkdir -p "$cache/00000000000000aa.partial"
  # A run holds image 1 (shared, as run.sh does); a build holds its folder.
  exec 8<"$cache/0000000000000001" 9<"$cache/00000000000000aa.partial"
  flock -s 8 && flock 9
  "$repo/scripts/x86-guest/prune-images.sh" "$cache" 1 2>/dev/null
  local rc=$?
  exec 8<&- 9<&-
  local left
  left=$(cd "$cache" && ls -1 | tr '\n' ' ')
  [ $rc = 0 ] && [ "$(cat "$scratch/precious")" = precious ] && [ ! -e "$scratch/made-through-a-link" ] &&
    [ "$left" = "0000000000000001 0000000000000001.lock 0000000000000004 00000000000000aa.partial " ] ||
    { echo "  rc=$rc left: $left; precious: $(cat "$scratch/precious")"; return 1; }
}
check "prune-images.sh writes through no planted lock link and keeps what is in use" prune_ignores_planted_lock_links

# --- build-image.sh in a shared cache: links planted under the names of
# its lock, log, build folder and image are never followed. A stub
# debootstrap fails the build at once; needs root, as the script does.
build_image_follows_no_planted_link() {
  if [ "$(id -u)" != 0 ]; then echo "  (skipped: not root)"; return 0; fi
  local cache="$scratch/guest cache" bin="$scratch/guest-bin" outside="$scratch/outside" tool
  mkdir -p "$cache" "$bin" "$outside/folder"
  for tool in debootstrap mkfs.ext4 e2fsck qemu-system-x86_64; do
    printf '#!/bin/sh\nexit 1\n' >"$bin/$tool"
    chmod +x "$bin/$tool"
  done
  build() {
    PATH="$bin:$PATH" VC_GUEST_CACHE="$cache" VC_GUEST_MIRROR=http://mirror.invalid/debian \
      "$repo/scripts/x86-guest/build-image.sh" >/dev/null 2>&1
  }
  build && { echo "  the stub build succeeded"; return 1; }
  # The first failed build shows the image's key by its log's name.
  local log key
  log=$(cd "$cache" && ls -1 -- *.log 2>/dev/null | head -n 1)
  key=${log%.log}
  [[ "$key" =~ ^[0-9a-f]{16}$ ]] || { echo "  no build log in the cache: $(ls -A "$cache")"; return 1; }
  rm -rf -- "${cache:?}/$key.partial" "$cache/$key.log"
  echo precious >"$outside/lock"
  echo precious >"$outside/log"
  echo precious >"$outside/folder/keep"
  ln -s "$outside/lock" "$cache/$key.lock"
  ln -s "$outside/log" "$cache/$key.log"
  ln -s "$outside/folder" "$cache/$key.partial"
  ln -s "$outside/folder" "$cache/$key"
  build
  local rc=$?
  [ $rc != 0 ] && [ "$(cat "$outside/lock")" = precious ] && [ "$(cat "$outside/log")" = precious ] &&
    [ "$(ls -A "$outside/folder")" = keep ] && [ "$(cat "$outside/folder/keep")" = precious ] &&
    [ -d "$cache/$key.partial" ] && [ ! -L "$cache/$key.partial" ] ||
    { echo "  rc=$rc outside: $(ls -A "$outside" "$outside/folder" | tr '\n' ' ')"; return 1; }
}
check "build-image.sh follows no link planted in its cache" build_image_follows_no_planted_link

# --- boot.sh: interrupted, it ends qemu, and the locks qemu inherited are free.
boot_ends_qemu_when_interrupted() {
  local bin="$scratch/bin" image="$scratch/image" job="$scratch/job" lock="$scratch/image.lock"
  mkdir -p "$bin" "$image" "$job"
  : >"$image/root.img"
  echo 'exit 0' >"$job/start"
  cat >"$bin/qemu-system-x86_64" <<STUB
#!/bin/sh
echo \$\$ >"$scratch/qemu.pid"
exec sleep 300
STUB
  chmod +x "$bin/qemu-system-x86_64"
  # The caller's lock, inherited by boot.sh and so by qemu, as run.sh's is.
  (
    exec 9>"$lock"
    flock 9
    PATH="$bin:$PATH" VC_GUEST_TMP="$scratch/tmp" exec "$repo/scripts/x86-guest/boot.sh" \
      --image "$image" --job "$job" --time-limit 60 >/dev/null 2>&1
  ) &
  local boot=$! i
  for i in $(seq 50); do [ -s "$scratch/qemu.pid" ] && break; sleep 0.1; done
  local qemu
  qemu=$(cat "$scratch/qemu.pid" 2>/dev/null)
  [ -n "$qemu" ] || { echo "  the stub never started"; return 1; }
  kill -INT "$boot"
  for i in $(seq 100); do kill -0 "$boot" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$qemu" 2>/dev/null; then
    echo "  qemu ($qemu) still runs"
    kill "$qemu"
    return 1
  fi
  flock -n "$lock" true || { echo "  the lock is still held"; return 1; }
  [ -z "$(ls -A "$scratch/tmp" 2>/dev/null)" ] || { echo "  the overlay folder stayed"; return 1; }
}
check "boot.sh ends qemu and frees the locks when interrupted" boot_ends_qemu_when_interrupted

# --- run-fuzzers.sh: when mktemp fails, nothing is copied anywhere.
fuzzers_stop_without_a_work_folder() {
  local tree="$scratch/fuzz-tree" seed="vcardmod-fuzz-seed-$$"
  mkdir -p "$tree/scripts" "$tree/build/fuzz/bin" "$tree/fuzz/corpus/demo"
  cp "$repo/scripts/run-fuzzers.sh" "$tree/scripts/"
  printf '#!/bin/sh\nexit 0\n' >"$tree/build/fuzz/bin/fuzz_demo"
  chmod +x "$tree/build/fuzz/bin/fuzz_demo"
  echo x >"$tree/fuzz/corpus/demo/$seed"
  TMPDIR="$scratch/no such folder" "$tree/scripts/run-fuzzers.sh" >/dev/null 2>&1
  local rc=$?
  if [ -e "/$seed" ]; then
    rm -f "/$seed"
    echo "  the corpus was copied into /"
    return 1
  fi
  [ $rc != 0 ] || { echo "  it went on (exit 0)"; return 1; }
}
check "run-fuzzers.sh stops when it has no work folder" fuzzers_stop_without_a_work_folder

# --- wine-prefix.sh: a folder without its stamp is nobody's to wipe.
wine_prefix_keeps_a_foreign_folder() {
  local prefix="$scratch/eigenes prefix" file="$scratch/eine Datei"
  mkdir -p "$prefix/drive_c"
  echo mine >"$prefix/drive_c/keep"
  echo mine >"$file"
  local rc1 rc2
  VC_WINE_ARCH=win64 VC_WINEPREFIX="$prefix" "$repo/scripts/wine-prefix.sh" 2>/dev/null
  rc1=$?
  VC_WINE_ARCH=win64 VC_WINEPREFIX="$file" "$repo/scripts/wine-prefix.sh" 2>/dev/null
  rc2=$?
  [ $rc1 != 0 ] && [ $rc2 != 0 ] && [ "$(cat "$prefix/drive_c/keep")" = mine ] &&
    [ "$(cat "$file")" = mine ] && [ ! -e "$prefix/.vcardmod-making" ] ||
    { echo "  rc=$rc1,$rc2"; return 1; }
}
check "wine-prefix.sh refuses a folder it did not make" wine_prefix_keeps_a_foreign_folder

[ $failures = 0 ]
