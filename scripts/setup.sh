#!/usr/bin/env bash
# Installs everything the build trees, the Wine test run and the signed
# package need on a fresh Debian 12 machine. Where the kernel runs no 32-bit
# code (scripts/wine-arch.sh), or with --all, also the 64-bit twin's compiler
# and the tools that build and boot the emulated 32-bit guest
# (scripts/x86-guest/ builds the guest itself on first use); a machine that
# runs 32-bit code needs neither for make test, and they are the largest
# packages. Run as root; safe to run again (it only does what is missing)
# and quiet unless something fails.
#
#   setup.sh [--all]
set -euo pipefail

log() { [ -n "${SETUP_VERBOSE:-}" ] && echo "setup: $*" >&2 || true; }
all=0
[ "${1:-}" = --all ] && all=1
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

need_pkgs=(
  cmake ninja-build g++ clang pkg-config libclang-rt-14-dev ccache
  googletest libgtest-dev libbenchmark-dev zlib1g-dev
  g++-mingw-w64-i686 libz-mingw-w64-dev
  wine wine32:i386 wine64 fonts-wine xvfb xauth x11-apps imagemagick xdotool
  locales python3 osslsigncode openssl unzip
  zbar-tools python3-vobject
)
# Only where the 32-bit module cannot run here (or with --all).
emulation_pkgs=(g++-mingw-w64-x86-64 qemu-system-x86 debootstrap e2fsprogs)

updated=0
install_missing() {
  local p missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  log "installing ${missing[*]}"
  if ! dpkg --print-foreign-architectures | grep -qx i386; then
    dpkg --add-architecture i386
  fi
  export DEBIAN_FRONTEND=noninteractive
  if [ $updated = 0 ]; then
    apt-get update -qq >/dev/null
    updated=1
  fi
  # No fsync after every unpacked file: an install cut short is run again.
  apt-get install -y -qq --no-install-recommends -o Dpkg::Options::=--force-unsafe-io \
    "${missing[@]}" >/dev/null
}
install_missing "${need_pkgs[@]}"
if [ $all = 1 ] || [ "$("$here/wine-arch.sh")" = win64 ]; then
  install_missing "${emulation_pkgs[@]}"
fi

# German locale: lets tests run Wine with a comma as decimal separator.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  log "generating de_DE.UTF-8"
  localedef -i de_DE -f UTF-8 de_DE.UTF-8 >/dev/null 2>&1 || true
fi

# Wine prefix, created without the Mono/Gecko prompts.
"$here/wine-prefix.sh"
