#!/usr/bin/env bash
# Checks the 32-bit module as a host sees it: exactly one export,
# CalcModuleRun, undecorated, at ordinal 1, and imports from Windows system
# DLLs only (the C++ runtime, winpthread and zlib are linked in statically).
set -uo pipefail
dll="${1:-build/windows/bin/vcardmod.dll}"
dump=$(i686-w64-mingw32-objdump -p "$dll") || { echo "check-dll: cannot read $dll"; exit 1; }
fail=0
names=$(echo "$dump" | awk '/\[Ordinal\/Name Pointer\] Table/{f=1;next} f&&/^[ \t]*\[/{print $NF} f&&/^$/{f=0}')
slots=$(echo "$dump" | awk '/^Export Address Table/{f=1;next} f&&/\+base\[/{print} f&&/^$/{f=0}')
if [ "$names" != CalcModuleRun ] || [ "$(echo "$slots" | grep -c .)" != 1 ] || ! echo "$slots" | grep -q '+base\[ *1\]'; then
  echo "check-dll: expected the single export CalcModuleRun at ordinal 1, found:"; echo "$names"; echo "$slots"; fail=1
fi
system='^(KERNEL32|USER32|GDI32|msvcrt|ADVAPI32|SHELL32|ole32|OLEAUT32|COMDLG32|COMCTL32|WINMM|UxTheme|OLEACC)\.dll$'
while read -r name; do
  if ! echo "$name" | grep -Eiq "$system"; then echo "check-dll: imports non-system DLL $name"; fail=1; fi
done < <(echo "$dump" | awk '/DLL Name:/{print $3}')
if [ $fail = 0 ]; then
  echo "check-dll: $dll exports CalcModuleRun @1 and imports only: $(echo "$dump" | awk '/DLL Name:/{printf "%s ", $3}')"
fi
exit $fail
