#!/usr/bin/env bash
# Installs everything the two build trees and the Wine test run need on a
# fresh Debian 12 machine, and the tools that build and boot the emulated
# 32-bit guest (scripts/x86-guest/ builds the guest itself on first use).
# Run as root; safe to run again (it only does what is missing) and quiet
# unless something fails.
set -euo pipefail

log() { [ -n "${SETUP_VERBOSE:-}" ] && echo "setup: $*" >&2 || true; }

need_pkgs=(
  cmake ninja-build g++ clang pkg-config libclang-rt-14-dev
  googletest libgtest-dev libbenchmark-dev zlib1g-dev
  g++-mingw-w64-i686 libz-mingw-w64-dev
  g++-mingw-w64-x86-64 wine wine32:i386 wine64 fonts-wine xvfb xauth x11-apps imagemagick xdotool
  locales python3 zbar-tools
  qemu-system-x86 debootstrap e2fsprogs
)

missing=()
for p in "${need_pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  log "installing ${missing[*]}"
  if ! dpkg --print-foreign-architectures | grep -qx i386; then
    dpkg --add-architecture i386
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq >/dev/null
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# German locale: lets tests run Wine with a comma as decimal separator.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  log "generating de_DE.UTF-8"
  localedef -i de_DE -f UTF-8 de_DE.UTF-8 >/dev/null 2>&1 || true
fi

# Wine prefix, created without the Mono/Gecko prompts.
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$here/wine-prefix.sh"
