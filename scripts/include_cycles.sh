#!/usr/bin/env bash
# Prints the include cycles between the folders of platform/ (folder A includes a header of
# folder B, which includes one of A, directly or through others) and exits non-zero when there
# is one. Includes inside a folder and a folder's tests/ are not counted.
#   scripts/include_cycles.sh [-v]   -v also prints every folder-to-folder edge
set -euo pipefail
cd "$(dirname "$0")/.."

edges=$(
  grep -rEo --include='*.h' --include='*.cpp' '^#include "platform/[a-z0-9_]+/' platform |
    grep -v '/tests/' |
    sed -E 's#^platform/([a-z0-9_]+)/.*:\#include "platform/([a-z0-9_]+)/$#\1 \2#' |
    awk '$1 != $2' | sort -u
)
if [ "${1:-}" = "-v" ]; then
  printf '%s\n' "$edges" | sed 's/ / -> /'
fi

# tsort reports every loop it meets on stderr: a header line, then one line per member.
loops=$(printf '%s\n' "$edges" | { tsort 2>&1 >/dev/null || true; } |
  awk '/input contains a loop/ { if (loop != "") print loop; loop = ""; next }
       { sub(/^tsort: /, ""); loop = loop == "" ? $0 : loop " -> " $0 }
       END { if (loop != "") print loop }')
if [ -z "$loops" ]; then
  echo "no include cycle between the folders of platform/"
  exit 0
fi
echo "include cycles between the folders of platform/ (the members of each loop):"
printf '%s\n' "$loops" | sed 's/^/  /'
exit 1
