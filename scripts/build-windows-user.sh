#!/usr/bin/env bash
# Cross-builds the real Windows user-mode images with Debian's mingw-w64, from the same sources
# as the machine build, and checks them as a loader would:
#   build/windows/Pellorp3Asio.dll       the ASIO driver (exports exactly DllGetClassObject and
#                                        DllCanUnloadNow)
#   build/windows/Pellorp3Pan.exe        the control panel
#   build/windows/windows-asio-host.exe  the Windows test host (run by scripts/wine-user-checks.sh)
#   build/windows/panel-instance-check.exe  the single-instance channel's check (likewise)
# Each image may import only DLLs that Windows itself ships (the list below).
set -euo pipefail
cd "$(dirname "$0")/.."
case "${1:-}" in
  "") ;;
  -h|--help) sed -n '2,/^set -euo/p' "$0" | sed '$d' | sed 's/^# \{0,1\}//'; exit 0 ;;
  *) echo "usage: scripts/build-windows-user.sh [--help]" >&2; exit 2 ;;
esac

for tool in x86_64-w64-mingw32-g++-posix x86_64-w64-mingw32-objdump cmake; do
  command -v "$tool" >/dev/null || { echo "build-windows-user: $tool is missing (scripts/setup.sh installs it)" >&2; exit 1; }
done

# DLLs that are part of Windows itself.
system_dlls="kernel32 user32 gdi32 advapi32 shell32 ole32 oleaut32 comdlg32 comctl32 shlwapi version
  winmm imm32 uxtheme dwmapi setupapi cfgmgr32 hid avrt windowscodecs d2d1 dwrite rpcrt4 msvcrt
  ws2_32 wsock32 crypt32 wininet dxgi"

build=build/windows-user
out=build/windows
targets=(Pellorp3Asio Pellorp3Pan windows-asio-host panel-instance-check)

# The panel embeds images that a program of the build machine draws.
scripts/build.sh debug panel-image-generator >/dev/null
generator=$PWD/build/debug/panel/resources/panel-image-generator

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$PWD/scripts/windows-user-toolchain.cmake" \
  -DPELLOR_WINDOWS_USER_IMAGES=ON -DPELLOR_WERROR=ON -DPELLOR_HOST_IMAGE_GENERATOR="$generator" >/dev/null
cmake --build "$build" --target "${targets[@]}"

mkdir -p "$out"
status=0
for target in "${targets[@]}"; do
  image=$(find "$build" -name "$target.dll" -o -name "$target.exe" | head -n 1)
  [ -n "$image" ] || { echo "FAIL $target: no image built" >&2; exit 1; }
  cp "$image" "$out/"
  image=$out/$(basename "$image")
  imports=$(x86_64-w64-mingw32-objdump -p "$image" | sed -n 's/^\tDLL Name: //p' | tr 'A-Z' 'a-z' | sort -u)
  echo "$(basename "$image"): $(stat -c %s "$image") bytes, imports: $(echo $imports)"
  for dll in $imports; do
    if ! grep -qw "${dll%.dll}" <<<"$system_dlls"; then
      echo "FAIL $(basename "$image") imports $dll, which Windows does not ship" >&2
      status=1
    fi
  done
done

exports=$(x86_64-w64-mingw32-objdump -p "$out/Pellorp3Asio.dll" | sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/p' |
  sed -n 's/^\s*\[ *[0-9]*\] //p' | sort | tr '\n' ' ')
if [ "$exports" = "DllCanUnloadNow DllGetClassObject " ]; then
  echo "PASS Pellorp3Asio.dll exports exactly DllGetClassObject and DllCanUnloadNow"
else
  echo "FAIL Pellorp3Asio.dll exports: $exports" >&2
  status=1
fi
[ $status -eq 0 ] && echo "PASS every image imports only DLLs that Windows ships"
exit $status
