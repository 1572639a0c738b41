#!/usr/bin/env bash
# Prints which Wine this machine can run: "win32" where the kernel runs
# 32-bit programs, else "win64". Some virtual machines run 64-bit user code
# only; there the 32-bit module cannot be executed, and the Windows tests run
# the 64-bit build of the same sources under wine64 instead.
if [ -n "${VC_WINE_ARCH:-}" ]; then echo "$VC_WINE_ARCH"; exit 0; fi
if [ -x /usr/lib/wine/wine ] && /usr/lib/wine/wine --version >/dev/null 2>&1; then
  echo win32
else
  echo win64
fi
