#!/usr/bin/env bash
# Compiles the user-mode code that runs on Windows with mingw-w64 against the real Windows
# headers (windows.h, setupapi.h, cfgmgr32.h, hidsdi.h, dbt.h, avrt.h) instead of
# platform/win32, so our declarations stay true to the real ones.
set -euo pipefail
cd "$(dirname "$0")/.."
compiler=x86_64-w64-mingw32-g++
command -v "$compiler" >/dev/null || { echo "check-windows-build: $compiler is missing (scripts/setup.sh installs it)"; exit 1; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
status=0
for source in devaccess/*.cpp; do
  echo "windows build: $source"
  "$compiler" -std=c++20 -Wall -Wextra -Werror -I. -c "$source" -o "$out/$(basename "$source").o" || status=1
done
exit $status
