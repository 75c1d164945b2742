#!/usr/bin/env bash
# Compiles each driver source against the real Windows kernel headers that mingw-w64 ships
# (syntax only): every platform header a driver includes is replaced by one from
# scripts/windows_headers/ that includes the real ones, so a name our platform declares
# differently from Windows, or a helper Windows does not have, fails here.
# Prints each file's result; exits non-zero when any file fails.
#   scripts/windows_headers_check.sh [-v] [driver folder…]   (default: USBCoreDrv)
#   -v  print the compiler's errors of each failing file
# WaveRTDrv is not checked by default: each of its sources reaches port class through its
# headers, and mingw-w64's portcls.h (punknown.h) and ksmedia.h do not compile as C++.
set -uo pipefail
cd "$(dirname "$0")/.."

verbose=0
if [ "${1:-}" = "-v" ]; then verbose=1; shift; fi
if [ "${1:-}" = "-h" ] || [ "${1:-}" = "--help" ]; then
  sed -n '2,10p' "$0" | sed 's/^# \{0,1\}//'
  exit 0
fi
drivers=("$@")
[ ${#drivers[@]} -gt 0 ] || drivers=(USBCoreDrv)

cxx=x86_64-w64-mingw32-g++
ddk=/usr/x86_64-w64-mingw32/include/ddk
if ! command -v "$cxx" >/dev/null || [ ! -f "$ddk/wdm.h" ]; then
  echo "windows-headers check: $cxx or $ddk missing (scripts/setup.sh installs them)" >&2
  exit 2
fi

# The drivers see the repository without platform/: a platform header that has no stand-in in
# scripts/windows_headers/ is then a missing file, not our own declaration slipping through.
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
for d in USBCoreDrv WaveRTDrv shared; do ln -s "$PWD/$d" "$root/$d"; done
# The one platform header with a Windows form of its own is compiled as it stands, with the
# exception protection its GCC form calls (protected_call.h, protected_call_x64.S).
mkdir -p "$root/platform/nt"
for f in windows_seam.h protected_call.h protected_call_x64.S; do ln -s "$PWD/platform/nt/$f" "$root/platform/nt/$f"; done

# mingw-w64's wdm.h defines InterlockedBitTestAndSet/Reset, and in C++ so does the intrin.h it
# includes first, with another signature: the two clash. Marking intrin.h's as defined keeps
# wdm.h's, the ones a driver calls.
workaround=(-D__INTRINSIC_DEFINED_InterlockedBitTestAndSet -D__INTRINSIC_DEFINED_InterlockedBitTestAndReset)

passed=0
failed=0
for driver in "${drivers[@]}"; do
  while IFS= read -r source; do
    if errors=$("$cxx" -std=c++20 -fsyntax-only -Wno-multichar "${workaround[@]}" -I scripts/windows_headers -I "$ddk" -I "$root" \
                 "$root/$source" 2>&1); then
      echo "ok    $source"
      passed=$((passed + 1))
    else
      echo "FAIL  $source ($(grep -c 'error:' <<<"$errors") errors)"
      [ $verbose -eq 0 ] || sed 's/^/      /' <<<"$errors"
      failed=$((failed + 1))
    fi
  done < <(find "$driver" -name '*.cpp' -not -path '*/tests/*' | sort)
done
# The seam's assembly, assembled for the x64 Windows target (its unwind directives exist only
# there).
seam_object=$root/protected_call_x64.o
if errors=$("$cxx" -c "$root/platform/nt/protected_call_x64.S" -o "$seam_object" 2>&1); then
  echo "ok    platform/nt/protected_call_x64.S"
  passed=$((passed + 1))
else
  echo "FAIL  platform/nt/protected_call_x64.S"
  [ $verbose -eq 0 ] || sed 's/^/      /' <<<"$errors"
  failed=$((failed + 1))
fi
echo "windows-headers: $passed passed, $failed failed"
[ $failed -eq 0 ]
