#!/usr/bin/env bash
# Proves the x64 Windows build's exception protection (platform/nt/protected_call_x64.S) on a
# real structured-exception implementation: builds platform/nt/tests/windows/ with mingw-w64 into
# a statically linked Windows program that imports only system DLLs, runs it under Wine in a
# throw-away prefix (headless, bounded), then plants one fault at a time in a copy of the
# assembly and checks that the same program catches each.
#   scripts/check-windows-seh.sh [-v]   (-v prints Wine's own messages)
# Output: build/windows/seh/protected_call_test.exe. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."

verbose=0
if [ "${1:-}" = "-v" ]; then verbose=1; shift; fi
if [ "${1:-}" = "-h" ] || [ "${1:-}" = "--help" ]; then
  sed -n '2,8p' "$0" | sed 's/^# \{0,1\}//'
  exit 0
fi

cxx=x86_64-w64-mingw32-g++
for tool in "$cxx" x86_64-w64-mingw32-objdump wine wineserver timeout; do
  command -v "$tool" >/dev/null || { echo "check-windows-seh: $tool is missing (scripts/setup.sh installs it)" >&2; exit 2; }
done

out=build/windows/seh
mkdir -p "$out"
tests=platform/nt/tests/windows
build() {  # build exe assembly
  "$cxx" -std=c++20 -O2 -Wall -Wextra -Werror -static -I. -o "$1" \
    "$tests/protected_call_test.cpp" "$tests/register_check_x64.S" "$2"
}

# Wine in a prefix of its own, removed afterwards; no display, no Mono or Gecko installers.
prefix=$(mktemp -d)
cleanup() { WINEPREFIX=$prefix wineserver -k 2>/dev/null || true; rm -rf "$prefix"; }
trap cleanup EXIT
run() {  # run exe → its output on stdout, Wine's messages in $out/wine.log
  env -u DISPLAY -u WAYLAND_DISPLAY WINEPREFIX="$prefix" WINEARCH=win64 WINEDEBUG=-all \
    WINEDLLOVERRIDES="mscoree,mshtml=" timeout 120 wine "$1" 2>>"$out/wine.log"
}
: >"$out/wine.log"

echo "== ProtectedCall under Wine ($(wine --version 2>/dev/null))"
exe=$out/protected_call_test.exe
build "$exe" platform/nt/protected_call_x64.S
imports=$(x86_64-w64-mingw32-objdump -p "$exe")
dlls=$(sed -n 's/^\s*DLL Name: //p' <<<"$imports" | tr '[:upper:]' '[:lower:]' | sort -u)
for dll in $dlls; do
  case $dll in
    kernel32.dll|msvcrt.dll|ntdll.dll) ;;
    *) echo "check-windows-seh: $exe imports $dll, not a system DLL" >&2; exit 1 ;;
  esac
done
echo "imports: $(tr '\n' ' ' <<<"$dlls")(__C_specific_handler from $(awk '/DLL Name:/ {dll=$3} /__C_specific_handler$/ {print dll}' <<<"$imports"))"
status=0
run "$exe" || status=$?
[ $verbose -eq 0 ] || sed 's/^/wine: /' "$out/wine.log"
if [ $status -ne 0 ]; then
  echo "check-windows-seh: the protected-call test failed (exit $status)" >&2
  exit 1
fi

# Each planted fault: a sed expression applied to a copy of the assembly, and the failure line
# the test must then print.
echo "== the test catches a wrong ProtectedCall"
faults=(
  "the scope ends at the return address|/^    nop /d|escaped ProtectedCall"
  "the handler is not called during dispatch|s/@except/@unwind/|escaped ProtectedCall"
  "the filter declines the exception|s/movl    \$1, %eax /movl    \$0, %eax /|escaped ProtectedCall"
  "a nonvolatile register is overwritten|s/^\(    movq    %rdx, %rcx\)$/\1\n    movq    %rcx, %rbx/|: rbx 0x"
  "the body is called with RSP misaligned|s/\$40/\$48/; s/stackalloc 40/stackalloc 48/|entered with RSP 16-byte aligned: status"
)
for fault in "${faults[@]}"; do
  IFS='|' read -r name edit expected <<<"$fault"
  planted=$out/planted.S
  sed "$edit" platform/nt/protected_call_x64.S >"$planted"
  if cmp -s "$planted" platform/nt/protected_call_x64.S; then
    echo "check-windows-seh: planting \"$name\" changed nothing: update the edit" >&2
    exit 1
  fi
  build "$out/planted.exe" "$planted"
  result=0
  output=$(run "$out/planted.exe") || result=$?
  if [ $result -eq 0 ] || ! grep -qF "$expected" <<<"$output"; then
    echo "check-windows-seh: the test let \"$name\" through (exit $result):" >&2
    sed 's/^/  /' <<<"$output" >&2
    exit 1
  fi
  echo "caught: $name ($(grep -F -m1 "$expected" <<<"$output" | sed 's/^FAIL  //'))"
done
echo "check-windows-seh: passed"
