#!/usr/bin/env bash
# Writes the PE image checksum into an image's optional header: Windows checks it when it loads
# a driver ("PE Format", Optional Header Windows-Specific Fields: CheckSum), and mingw-w64's
# linker leaves it zero. The sum: the file's 16-bit little-endian words added with end-around
# carry, the checksum field itself counted as zero, plus the file's length.
#   scripts/pe-checksum.sh image
set -euo pipefail
image=$1
size=$(stat -c %s "$image")
pe=$(od -An -t u4 -j 60 -N 4 "$image" | tr -d ' ')
field=$((pe + 24 + 64))  # signature (4) + file header (20), then CheckSum at 64 in the optional header
sum=$( (cat "$image"; [ $((size % 2)) -eq 0 ] || printf '\0') | od -An -v -t u2 | awk -v skip=$((field / 2)) '
  { for (i = 1; i <= NF; ++i) { if (n != skip && n != skip + 1) { s += $i; s = (s % 65536) + int(s / 65536) } ++n } }
  END { print s }')
checksum=$((sum + size))
printf "$(printf '\\x%02x\\x%02x\\x%02x\\x%02x' $((checksum & 255)) $(((checksum >> 8) & 255)) $(((checksum >> 16) & 255)) $(((checksum >> 24) & 255)))" |
  dd of="$image" bs=1 seek="$field" conv=notrunc status=none
