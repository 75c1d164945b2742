#!/usr/bin/env bash
# Cross-builds the two kernel drivers as real Windows images with Debian's mingw-w64, from the
# same sources the machine builds (the source lists are read from each driver's CMakeLists.txt),
# against mingw-w64's own kernel, USB, KS and port-class headers (scripts/windows_headers stands
# in for our platform headers and includes the real ones), and checks each image:
#   build/windows/Pellorp3DRV.sys    the core driver
#   build/windows/Pellorp3WdmRt.sys  the endpoint driver
#   build/windows/Pellorp3.inf       the installation file (install/Pellorp3.inf)
# Checks (scripts/check-kernel-image.sh): PE32+ native image, entry point DriverEntry, no export
# table, every import found in the import library of the module that exports it; no object
# with a static constructor and none that reaches the C++ runtime (operator new/delete,
# exceptions, RTTI, the standard library's out-of-line code).
#   scripts/build-windows.sh [-v]   (-v prints each compile command)
set -euo pipefail
cd "$(dirname "$0")/.."

verbose=0
if [ "${1:-}" = "-v" ]; then verbose=1; shift; fi
if [ "${1:-}" = "-h" ] || [ "${1:-}" = "--help" ]; then
  sed -n '2,13p' "$0" | sed 's/^# \{0,1\}//'
  exit 0
fi

cxx=x86_64-w64-mingw32-g++
mingw=/usr/x86_64-w64-mingw32
ddk=$mingw/include/ddk
for tool in "$cxx" x86_64-w64-mingw32-objdump x86_64-w64-mingw32-nm x86_64-w64-mingw32-dlltool; do
  command -v "$tool" >/dev/null || { echo "build-windows: $tool is missing (scripts/setup.sh installs it)" >&2; exit 2; }
done
[ -f "$ddk/wdm.h" ] || { echo "build-windows: $ddk missing (scripts/setup.sh installs it)" >&2; exit 2; }

out=build/windows
objects=build/windows/obj
rm -rf "$objects"
mkdir -p "$objects"

# The drivers see the repository without platform/: a platform header that has no stand-in in
# scripts/windows_headers/ is a missing file, not our own declaration slipping through.
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
for d in USBCoreDrv WaveRTDrv shared; do ln -s "$PWD/$d" "$root/$d"; done
mkdir -p "$root/platform/nt"
# windows_seam.h's GCC form calls ProtectedCall (protected_call.h), which the core image links
# from protected_call_x64.S.
for f in windows_seam.h protected_call.h protected_call_x64.S; do ln -s "$PWD/platform/nt/$f" "$root/platform/nt/$f"; done

# Kernel code: no exceptions, no RTTI, no thread-safe statics (their guards are C++ runtime),
# no stack protector (its cookie is set up by a runtime we do not link), no red zone. The
# kernel's pool operator new returns null when the pool is empty without being declared
# noexcept: -fcheck-new keeps the null checks after it. Deleting destructors call the plain
# operator delete the kernel's COM header defines, not the sized one.
# mingw-w64's wdm.h and intrin.h both define InterlockedBitTestAndSet/Reset in C++ with other
# signatures; marking intrin.h's as defined keeps wdm.h's.
flags=(-std=c++20 -O2 -Wall -Wextra -Werror -Wno-multichar -Wno-unknown-pragmas
       -fno-exceptions -fno-rtti -fno-threadsafe-statics -fno-stack-protector -mno-red-zone
       -fcheck-new -fno-sized-deallocation
       -fno-builtin-malloc -fno-builtin-free
       -D__INTRINSIC_DEFINED_InterlockedBitTestAndSet -D__INTRINSIC_DEFINED_InterlockedBitTestAndReset
       -I scripts/windows_headers -I "$ddk" -I "$root")
# A native image, linked as a driver is (no DLL flag, so no export table at all; linked as a
# DLL, mingw-w64's linker would export every symbol of an image that names none): no C
# runtime, relocatable, with the system's own modules as its only imports.
link=(-nostdlib -Wl,--subsystem,native:6.1 -Wl,--entry,DriverEntry -Wl,--exclude-all-symbols
      -Wl,--dynamicbase -Wl,--nxcompat -Wl,--image-base,0x140000000 -Wl,--gc-sections
      -Wl,--file-alignment,0x200 -Wl,--section-alignment,0x1000)

# The sources of library `name` in folder's CMakeLists.txt (its add_library(name STATIC …)).
sources_of() {
  local folder=$1 name=$2
  awk -v start="add_library($name STATIC" 'index($0, start) {on = 1; sub(/.*STATIC/, "")}
       on {done = sub(/\).*/, ""); print; if (done) exit}' "$folder/CMakeLists.txt" |
    tr ' ' '\n' | sed '/^$/d' | sed "s|^|$folder/|"
}

compile() {
  local source=$1 object
  object=$objects/$(tr '/' '_' <<<"${source%.cpp}").o
  [ $verbose -eq 0 ] || echo "$cxx ${flags[*]} -c $source" >&2
  case $source in
    scripts/*) "$cxx" "${flags[@]}" -c "$source" -o "$object" ;;
    *)         "$cxx" "${flags[@]}" -c "$root/$source" -o "$object" ;;
  esac
  echo "$object"
}

# link_image image-name "sources…" "import libraries…"
link_image() {
  local image=$1 sources=$2 libraries=$3 objs=() source
  for source in $sources; do objs+=("$(compile "$source")"); done
  # shellcheck disable=SC2086
  scripts/check-kernel-objects.sh "$libraries" "${objs[@]}"
  # shellcheck disable=SC2086
  "$cxx" "${link[@]}" -o "$out/$image" "${objs[@]}" $libraries -lgcc
  scripts/pe-checksum.sh "$out/$image"
  # shellcheck disable=SC2086
  scripts/check-kernel-image.sh "$out/$image" $libraries
}

echo "== Pellorp3DRV.sys"
link_image Pellorp3DRV.sys \
  "$(sources_of USBCoreDrv Pellorp3DRV) $(sources_of shared pellor_shared) platform/nt/protected_call_x64.S scripts/windows_kernel/core_entry.cpp scripts/windows_kernel/core_guids.cpp scripts/windows_kernel/device_secure.cpp" \
  "$mingw/lib/libntoskrnl.a $mingw/lib/libhal.a $mingw/lib/libusbd.a"

echo "== Pellorp3WdmRt.sys"
# Port class has no import library in mingw-w64: one is made from the documented routines the
# driver calls.
x86_64-w64-mingw32-dlltool -d scripts/windows_kernel/portcls.def -l "$objects/libportcls.a"
link_image Pellorp3WdmRt.sys \
  "$(sources_of WaveRTDrv Pellorp3WdmRt) scripts/windows_kernel/endpoint_entry.cpp scripts/windows_kernel/endpoint_guids.cpp scripts/windows_kernel/unknown.cpp" \
  "$mingw/lib/libntoskrnl.a $mingw/lib/libhal.a $mingw/lib/libks.a $mingw/lib/libksguid.a $objects/libportcls.a"

# The installation file, with the line ends Windows' tools write. Its sections, services,
# hardware IDs and registry entries are checked by our own reader, which the machine installs
# from (ctest: InfFile, Installation).
sed 's/$/\r/' install/Pellorp3.inf >"$out/Pellorp3.inf"

# The checks themselves: a tiny wrong driver with each fault in turn must be refused.
echo "== the image checks refuse a wrong driver"
proof=$objects/proof
mkdir -p "$proof"
kernel_libraries="$mingw/lib/libntoskrnl.a $mingw/lib/libhal.a"
for fault in 1 2 3 4; do
  "$cxx" "${flags[@]}" -Wno-unused-function -DFAULT=$fault -c scripts/windows_kernel/wrong_driver.cpp -o "$proof/wrong.o"
  # shellcheck disable=SC2086
  # Fault 4 passes the object check when user-mode libraries count; the image check, given
  # only the kernel's, must refuse its import.
  if scripts/check-kernel-objects.sh "$kernel_libraries $mingw/lib/libkernel32.a" "$proof/wrong.o" 2>"$proof/why" &&
     "$cxx" "${link[@]}" -o "$proof/wrong.sys" "$proof/wrong.o" $kernel_libraries "$mingw/lib/libkernel32.a" -lgcc &&
     scripts/check-kernel-image.sh "$proof/wrong.sys" $kernel_libraries >/dev/null 2>>"$proof/why"; then
    echo "the checks let fault $fault of scripts/windows_kernel/wrong_driver.cpp through" >&2
    exit 1
  fi
  echo "fault $fault refused: $(tail -1 "$proof/why")"
done
