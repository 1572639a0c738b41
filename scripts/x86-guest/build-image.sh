#!/usr/bin/env bash
# Builds the emulated 32-bit test machine from Debian's packages, once, and
# prints the folder that holds it: the kernel and initrd (vmlinuz,
# initrd.img), the root file system as a raw ext4 image (root.img) and the
# list of the packages in it (installed-packages).
#
# The machine: Debian 12 from debootstrap's minbase and the mirror in this
# machine's apt sources, its amd64 kernel (which runs 32-bit programs), the
# i386 architecture with wine32, Xvfb and fonts (image/packages), an init of
# its own (image/init), and a Wine prefix prepared at its first boot
# (image/prepare.sh with scripts/wine-prefix.sh).
#
# Cached outside the checkout in $VC_GUEST_CACHE (default
# /var/cache/vcardmod-guest), under a hash of the package list, this script
# and every file that goes into the image: running it again with nothing
# changed only prints the folder. Needs root (debootstrap, chroot); quiet
# apart from its steps; the whole log is in the cache folder.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
repo="$(cd "$here/../.." && pwd)"
cache="${VC_GUEST_CACHE:-/var/cache/vcardmod-guest}"
image_size=5G     # sparse: about 2 GB of it is used
keep_images=3     # older images are removed when nothing uses them
say() { echo "guest image: $*" >&2; }
die() { say "$*"; exit 1; }

# Everything that ends up in the image, by its path in the checkout.
inputs=(scripts/x86-guest/build-image.sh scripts/x86-guest/image/packages
        scripts/x86-guest/image/init scripts/x86-guest/image/prepare.sh
        scripts/wine-env.sh scripts/wine-arch.sh scripts/wine-prefix.sh)
key=$(cd "$repo" && sha256sum "${inputs[@]}" | sha256sum | cut -c1-16)
image="$cache/$key"

if [ -f "$image/ready" ] && [ ! -L "$image" ]; then
  touch "$image/ready"   # most recently used: kept when older ones go
  echo "$image"
  exit 0
fi

[ "$(id -u)" = 0 ] || die "building the guest needs root (debootstrap, chroot, mount)"
for tool in debootstrap mkfs.ext4 e2fsck qemu-system-x86_64 flock; do
  command -v "$tool" >/dev/null || die "$tool is missing (scripts/setup.sh installs it)"
done
mkdir -p "$cache"
# One build at a time in a cache; a second caller waits and then finds its
# image. The lock is the cache folder itself, opened for reading, and each
# build's own folder (below): no lock file is opened, so a symbolic link
# planted in a shared cache under such a name makes root write nowhere.
cache=$(cd "$cache" && pwd -P)
image="$cache/$key"
exec 8<"$cache"
flock 8
if [ -f "$image/ready" ] && [ ! -L "$image" ]; then echo "$image"; exit 0; fi

# The Debian mirror this machine installs from: the first "deb" source of
# bookworm in its apt sources (one-line or deb822 form), unless
# VC_GUEST_MIRROR names one.
host_mirror() {
  local f
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    sed -E 's/\[[^]]*\]//' "$f" | awk '$1 == "deb" && $3 == "bookworm" { print $2; exit }'
  done
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    awk 'BEGIN { RS = ""; FS = "\n" }
         { types = uris = suites = "";
           for (n = 1; n <= NF; n++) {
             if ($n ~ /^Types:/) types = $n; if ($n ~ /^URIs:/) uris = $n; if ($n ~ /^Suites:/) suites = $n }
           if (types ~ /[ \t]deb([ \t]|$)/ && suites ~ /[ \t]bookworm([ \t]|$)/) {
             split(uris, u, /[ \t]+/); print u[2]; exit } }' "$f"
  done
}
mirror="${VC_GUEST_MIRROR:-}"
[ -n "$mirror" ] || mirror=$(host_mirror | head -n 1 || true)
[ -n "$mirror" ] || die "no Debian bookworm mirror in this machine's apt sources (set VC_GUEST_MIRROR)"

work="$cache/$key.partial"
root="$work/root"
log="$cache/$key.log"
# Whatever is mounted below the root being built (proc, sys, and what
# debootstrap mounts), innermost first.
unmount_chroot() {
  local m
  findmnt -rn -o TARGET | { grep -F "$root/" || true; } | sort -r | while read -r m; do umount -l "$m"; done
}
failed() {
  local rc=$?
  unmount_chroot
  if [ $rc != 0 ]; then
    say "failed (exit $rc); the last lines of $log:"
    tail -n 40 "$log" >&2
  fi
}
trap failed EXIT
unmount_chroot
# rm takes a symbolic link under these names away without following it;
# the folder is then made anew (mkdir without -p fails on anything that
# appeared meanwhile) and locked, so prune-images.sh leaves it alone; the
# log is created, never opened through a link (noclobber), and kept open.
rm -rf --one-file-system -- "$work" "$log"
mkdir -- "$work"
exec 7<"$work"
flock -n 7 || die "$work is locked by another process"
set -C
exec 6>"$log" || die "cannot create $log"
set +C
started=$(date +%s)
step() { say "$1 ($(( $(date +%s) - started )) s)"; echo "=== $1" >&6; }

step "debootstrap --variant=minbase bookworm from $mirror"
# In two stages, so that dpkg installs even the base system without
# manuals or documentation (the licences stay) and without an fsync after
# every file it unpacks (an image that fails half-way is built anew anyway).
debootstrap --foreign --variant=minbase --arch=amd64 bookworm "$root" "$mirror" >&6 2>&1
cat >"$root/etc/dpkg/dpkg.cfg.d/vcardmod-guest" <<'EOF'
force-unsafe-io
path-exclude=/usr/share/doc/*
path-include=/usr/share/doc/*/copyright
path-exclude=/usr/share/man/*
path-exclude=/usr/share/info/*
EOF
chroot "$root" /debootstrap/debootstrap --second-stage >&6 2>&1

step "installing $(grep -v '^#' "$here/image/packages" | xargs)"
# The initrd only has to find an ext4 root on qemu's virtio disk: a small
# one is made in seconds, where the default (every disk driver) takes minutes.
mkdir -p "$root/etc/initramfs-tools/conf.d" "$root/usr/share/initramfs-tools/modules.d"
echo MODULES=list >"$root/etc/initramfs-tools/conf.d/vcardmod-guest"
printf '%s\n' virtio_pci virtio_blk ext4 crc32c_generic >"$root/usr/share/initramfs-tools/modules.d/vcardmod-guest"
# No services started while installing.
printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
chmod 755 "$root/usr/sbin/policy-rc.d"
echo "deb $mirror bookworm main" >"$root/etc/apt/sources.list"
mount -t proc proc "$root/proc"
mount -t sysfs sysfs "$root/sys"
chroot "$root" dpkg --add-architecture i386
chroot "$root" apt-get update >&6 2>&1
mapfile -t packages < <(grep -v '^#' "$here/image/packages" | grep .)
# The i386 maintainer scripts cannot run on a host that runs no 32-bit code
# (libglib2.0-0:i386's fails with "Exec format error"): every package is
# unpacked all the same, and the guest finishes configuring them at its
# first boot.
if ! DEBIAN_FRONTEND=noninteractive chroot "$root" \
    apt-get install -y --no-install-recommends "${packages[@]}" >&6 2>&1; then
  echo "(some maintainer scripts failed here; the guest configures those packages at its first boot)" >&6
fi
for p in "${packages[@]}"; do
  status=$(chroot "$root" dpkg-query -W -f='${db:Status-Abbrev}' "$p" 2>/dev/null || true)
  case "$status" in i[iUFWt]*) ;; *) die "package $p is not installed in the guest (status '$status')" ;; esac
done
chroot "$root" apt-get clean
rm -rf "$root"/var/lib/apt/lists/*
unmount_chroot

step "the guest's init and Wine preparation"
install -m 755 "$here/image/init" "$root/sbin/vc-guest-init"
install -d "$root/usr/local/lib/vcardmod-guest"
install -m 755 "$here/image/prepare.sh" "$repo/scripts/wine-env.sh" "$repo/scripts/wine-arch.sh" \
  "$repo/scripts/wine-prefix.sh" "$root/usr/local/lib/vcardmod-guest/"
echo vcguest >"$root/etc/hostname"
kernels=("$root"/boot/vmlinuz-*)
initrds=("$root"/boot/initrd.img-*)
[ ${#kernels[@]} = 1 ] && [ -f "${kernels[0]}" ] || die "expected one kernel in the guest's /boot"
[ ${#initrds[@]} = 1 ] && [ -f "${initrds[0]}" ] || die "expected one initrd in the guest's /boot"
cp "${kernels[0]}" "$work/vmlinuz"
cp "${initrds[0]}" "$work/initrd.img"

step "mkfs.ext4 -d (a $image_size raw image, sparse)"
mkfs.ext4 -q -F -L vcguest -d "$root" "$work/root.img" "$image_size" >&6 2>&1
rm -rf --one-file-system "$root"

step "first boot: configuring the i386 packages and preparing the Wine prefix"
share=$(mktemp -d "$cache/prepare.XXXXXX")
echo 'exec /usr/local/lib/vcardmod-guest/prepare.sh' >"$share/start"
if ! "$here/boot.sh" --image "$work" --job "$share" --persist --time-limit 1800 >&6 2>&1; then
  cat "$share/console.log" "$share"/*.trace >&6 2>/dev/null || true
  say "the first boot failed:"
  cat "$share/log" >&2
  rm -rf "$share"
  exit 1
fi
grep '^guest:' "$share/log" | sed 's/^guest/  guest/' >&2
cp "$share/installed-packages" "$work/installed-packages"
rm -rf "$share"
e2fsck -f -p "$work/root.img" >&6 2>&1 || [ $? = 1 ] || die "the image's file system is damaged"

touch "$work/ready"
# -T: a folder or link already under the image's name is never moved into.
mv -T -- "$work" "$image"
say "built $image in $(( $(date +%s) - started )) s ($(du -sm "$image/root.img" | cut -f1) MB used of $image_size)"

# Older images go, unless among the most recently used or in use (a run
# holds its lock), and so do the remains of builds that failed.
"$here/prune-images.sh" "$cache" "$keep_images"
echo "$image"
