# Sourced by the scripts that run Wine: the prefix and loader for this
# machine's Wine (see wine-arch.sh), code page 1252, no Mono/Gecko, quiet.
_vc_here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
VC_WINE_ARCH="$("$_vc_here/wine-arch.sh")"
export VC_WINE_ARCH
export WINEARCH="$VC_WINE_ARCH"
if [ "$VC_WINE_ARCH" = win32 ]; then
  export WINEPREFIX="${VC_WINEPREFIX:-$HOME/.wine-vcardmod}"
  VC_WINE=/usr/lib/wine/wine
else
  export WINEPREFIX="${VC_WINEPREFIX:-$HOME/.wine-vcardmod64}"
  VC_WINE=/usr/lib/wine/wine64
  export WINELOADER=$VC_WINE
fi
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEDEBUG="${WINEDEBUG:--all}"
# C.UTF-8 gives code page 1252 with "." as decimal separator; de_DE.UTF-8
# gives 1252 with ",". Anything else breaks umlauts or the German texts.
export LC_ALL="${LC_ALL:-C.UTF-8}"

# Prints the Windows build tree this machine can run, building the 64-bit
# one first where the kernel runs no 32-bit code. Progress goes to stderr.
vc_runnable_windows_tree() {
  if [ "$VC_WINE_ARCH" = win32 ]; then
    echo build/windows
    return 0
  fi
  echo "note: this machine runs no 32-bit code; using the 64-bit build of the same sources under wine64" >&2
  make --no-print-directory windows64 >&2 || return 1
  echo build/windows64
}
