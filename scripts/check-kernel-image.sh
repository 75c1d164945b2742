#!/usr/bin/env bash
# Checks a kernel-mode image from its PE headers (x86_64-w64-mingw32-objdump -p): a PE32+
# image for the native subsystem with its checksum, its entry point the routine DriverEntry, no
# export table,
# and every import a routine that the named module's import library exports (the import
# libraries: mingw-w64's, and ours for port class, made from a .def of documented routines).
# Prints the image's size and imports.
#   scripts/check-kernel-image.sh image.sys import-library…
set -euo pipefail
image=$1
shift
dump=$(x86_64-w64-mingw32-objdump -p "$image")
fail() { echo "kernel image $image: $*" >&2; exit 1; }

grep -q '^Magic[[:space:]]*020b' <<<"$dump" || fail "not a PE32+ image"
grep -qE '^Subsystem[[:space:]]+00000001' <<<"$dump" || fail "subsystem is not native (1)"
grep -qE '^CheckSum[[:space:]]+0+$' <<<"$dump" && fail "has no checksum (Windows checks a driver's at load)"

entry=$(awk '/^AddressOfEntryPoint/ {print $2}' <<<"$dump")
base=$(awk '/^ImageBase/ {print $2}' <<<"$dump")
entry_va=$(printf '%x' $((16#$base + 16#$entry)))
# The symbol at the entry point, from the image's own symbol table (kept: the image is not
# stripped, so a debugger and this check can name it).
symbol=$(x86_64-w64-mingw32-nm "$image" | awk -v va="$entry_va" '{a=$1; sub(/^0+/, "", a)} a == va && $2 ~ /[Tt]/ {print $3}')
grep -qx DriverEntry <<<"$symbol" || fail "entry point is ${symbol:-an unnamed address}, not DriverEntry"

export_rva=$(awk '/^Entry 0 / {print $3}' <<<"$dump")
[ "$((16#${export_rva:-0}))" -eq 0 ] || fail "has an export table"

# module → import library, by the DLL name each library carries (a static library, such as the
# GUID library, names none and brings no imports).
declare -A library_of
for library in "$@"; do
  dll=$(x86_64-w64-mingw32-dlltool -I "$library" 2>/dev/null | tr '[:upper:]' '[:lower:]' || true)
  [ -z "$dll" ] || library_of[$dll]=$library
done

module=""
count=0
while IFS= read -r line; do
  if [[ $line =~ DLL\ Name:\ (.*)$ ]]; then
    module=${BASH_REMATCH[1]}
    library=${library_of[$(tr '[:upper:]' '[:lower:]' <<<"$module")]:-}
    [ -n "$library" ] || fail "imports from $module, which no import library given names"
    names=$(x86_64-w64-mingw32-nm "$library" | awk '$2 == "I" && $3 ~ /^__imp_/ {sub(/^__imp_/, "", $3); print $3}')
    echo "  $module:"
  elif [ -n "$module" ] && [[ $line =~ ^[[:space:]]+[0-9a-f]+[[:space:]]+([0-9]+)[[:space:]]+([A-Za-z_][A-Za-z0-9_@?]*)$ ]]; then
    name=${BASH_REMATCH[2]}
    grep -qx "$name" <<<"$names" || fail "imports $name from $module, which its import library does not export"
    echo "    $name"
    count=$((count + 1))
  elif [[ -z $line ]]; then
    module=""
  fi
done < <(sed -n '/The Import Tables/,/^[A-Z].*Tables\|^PE File Base Relocations/p' <<<"$dump")
echo "$image: $(stat -c %s "$image") bytes, $count imports, native, entry DriverEntry, no exports"
