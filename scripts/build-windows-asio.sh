#!/usr/bin/env bash
# Builds the ASIO driver as a real Windows DLL with mingw-w64 against the system's own Win32
# headers (the same sources; platform/asio stands in for the host contract on both) and checks
# that it exports DllGetClassObject and DllCanUnloadNow. Output: build/windows/Pellorp3Asio.dll.
set -euo pipefail
cd "$(dirname "$0")/.."

out=build/windows
mkdir -p "$out"
x86_64-w64-mingw32-g++ -std=c++20 -O2 -Wall -Wextra -Wno-unused-parameter -shared \
  -static-libgcc -static-libstdc++ -I. \
  -o "$out/Pellorp3Asio.dll" \
  AsioDrv/asio_driver.cpp AsioDrv/buffer_switch.cpp AsioDrv/com_server.cpp AsioDrv/command_pipe.cpp \
  AsioDrv/device_listener.cpp AsioDrv/dll_entry.cpp AsioDrv/latency.cpp AsioDrv/pipe_command.cpp \
  AsioDrv/ring_access.cpp devaccess/core_device_set.cpp devaccess/first_interface.cpp \
  AsioDrv/Pellorp3Asio.def -lsetupapi -lcfgmgr32 -lavrt -lshell32 -luser32 -ladvapi32 -luuid

exports=$(x86_64-w64-mingw32-objdump -p "$out/Pellorp3Asio.dll" | sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/p')
echo "$exports"
for name in DllGetClassObject DllCanUnloadNow; do
  grep -q "$name" <<<"$exports" || { echo "Pellorp3Asio.dll does not export $name" >&2; exit 1; }
done
count=$(grep -cE '^\s+\[ *[0-9]+\]' <<<"$exports" || true)
[ "$count" -eq 2 ] || { echo "Pellorp3Asio.dll exports $count names, not 2" >&2; exit 1; }
echo "Pellorp3Asio.dll exports exactly DllGetClassObject and DllCanUnloadNow"
