#!/usr/bin/env bash
# Boots the guest of build-image.sh under qemu (TCG: no KVM needed), runs one
# job in it and powers it off. Always ends: the guest has a time bound of its
# own and qemu is killed a little after it; nothing reads a terminal.
#
#   boot.sh --image DIR --job DIR [--repo DIR] [--persist] [--time-limit SECONDS]
#
# --job DIR is shared with the guest (9p, tag "job", writable): the guest's
#   init runs the shell script DIR/start with its output in DIR/log (shown
#   here as it grows) and writes its exit code to DIR/rc; the serial console
#   goes to DIR/console.log.
# --repo DIR is shared read-only (9p, tag "repo"); the job mounts it.
# --persist keeps what the guest writes in the image (only when it is built);
#   otherwise the image stays as it is (-snapshot, its overlay under
#   $VC_GUEST_TMP, default the cache folder's tmp/).
# Exits with the job's exit code, or 124 when the guest did not finish.
set -uo pipefail
image="" job="" repo="" persist=0 limit=1800
while [ $# -gt 0 ]; do
  case "$1" in
    --image) image=$2; shift 2 ;;
    --job) job=$2; shift 2 ;;
    --repo) repo=$2; shift 2 ;;
    --persist) persist=1; shift ;;
    --time-limit) limit=$2; shift 2 ;;
    *) echo "boot.sh: unknown argument $1" >&2; exit 2 ;;
  esac
done
[ -f "$image/root.img" ] && [ -d "$job" ] && [ -f "$job/start" ] || {
  echo "boot.sh: needs --image DIR (with root.img) and --job DIR (with start)" >&2; exit 2; }

echo "$limit" >"$job/time-limit"
rm -f "$job/rc"
: >"$job/log"

args=(
  -nodefaults -no-user-config -no-reboot
  -machine pc -accel tcg
  # qemu 7.2's TCG with SMAP makes the guest kernel oops on the iret back to
  # 32-bit user code, and every Wine process dies: SMAP stays off.
  -cpu max,-smap -smp 2 -m 2048
  -kernel "$image/vmlinuz" -initrd "$image/initrd.img"
  -append "console=ttyS0 root=/dev/vda rw rootfstype=ext4 init=/sbin/vc-guest-init panic=-1"
  -drive "file=$image/root.img,format=raw,if=virtio"
  -virtfs "local,path=$job,mount_tag=job,security_model=none,multidevs=remap"
  -nic none -vga none -display none -monitor none
  -serial "file:$job/console.log"
)
[ -n "$repo" ] && args+=(-virtfs "local,path=$repo,mount_tag=repo,security_model=none,readonly=on,multidevs=remap")

# qemu ends with this run, however it ends: it holds the image and, through
# the descriptors it inherits, the caller's cache locks. timeout runs it in
# a process group of its own, which an interrupt at the terminal never
# reaches, so the group is ended here: asked first, then killed.
overlay_dir="" qemu="" tailer=""
end_run() {
  if [ -n "$qemu" ] && kill -0 "$qemu" 2>/dev/null; then
    kill -TERM "$qemu" 2>/dev/null
    for _ in 1 2 3 4 5 6 7 8 9 10; do
      kill -0 "$qemu" 2>/dev/null || break
      sleep 0.5
    done
    kill -KILL -- "-$qemu" 2>/dev/null
    wait "$qemu" 2>/dev/null
  fi
  [ -n "$tailer" ] && kill "$tailer" 2>/dev/null
  [ -n "$overlay_dir" ] && rm -rf "$overlay_dir"
  return 0
}
trap end_run EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP

if [ $persist = 0 ]; then
  # -snapshot keeps the guest's writes in a temporary file under TMPDIR: on
  # the cache's disk, not a small /tmp.
  tmp="${VC_GUEST_TMP:-$(dirname "$image")/tmp}"
  mkdir -p "$tmp" && overlay_dir=$(mktemp -d "$tmp/overlay.XXXXXX") || exit 1
  args+=(-snapshot)
fi

TMPDIR="${overlay_dir:-${TMPDIR:-/tmp}}" timeout -k 10 $((limit + 120)) \
  qemu-system-x86_64 "${args[@]}" </dev/null >"$job/qemu.log" 2>&1 &
qemu=$!
# In the background, so that a signal reaches the traps at once (a trap
# waits for a command in the foreground to end).
tail -n +1 -F -s 0.5 --pid=$qemu "$job/log" 2>/dev/null &
tailer=$!
wait $qemu
qemu_rc=$?
qemu=""
wait $tailer

if [ -f "$job/rc" ]; then
  exit "$(cat "$job/rc")"
fi
if [ $qemu_rc = 124 ] || [ $qemu_rc = 137 ]; then
  echo "boot.sh: the guest did not finish within $((limit + 120)) s"
else
  echo "boot.sh: the guest ended without the job's exit code (qemu exit $qemu_rc)"
fi
sed -n '1,20p' "$job/qemu.log"
echo "boot.sh: the last lines of the guest's console:"
tail -n 30 "$job/console.log" 2>/dev/null
exit 124
