#!/usr/bin/env bash
# Checks the objects of one kernel image before it is linked: no object has a static
# constructor (a native image runs none: the object would be used uninitialised), and every
# symbol the objects reach outside themselves is a routine of the system's own modules (found
# in one of the import libraries), a constant of mingw-w64's GUID library (libksguid.a, data
# linked into the image) or libgcc's stack probe. So operator new and
# delete, exceptions, RTTI, thread-safe static guards, the standard library's out-of-line code
# and the C runtime's heap fail here, each with the objects that use it.
#   scripts/check-kernel-objects.sh "import-library…" object…
set -euo pipefail
libraries=$1
shift
nm=x86_64-w64-mingw32-nm

status=0
for object in "$@"; do
  # .ctors / .init_array / .CRT$XC*: a constructor the image would have to run at load.
  if x86_64-w64-mingw32-objdump -h "$object" | awk '{print $2}' | grep -qE '^\.(ctors|init_array)|^\.CRT\$XC'; then
    echo "kernel objects: $object has a static constructor" >&2
    status=1
  fi
done

exported=$(for library in $libraries; do "$nm" "$library" 2>/dev/null | awk '$2 == "T" || $2 == "I" || $2 == "R" {print $3}'; done | sed 's/^__imp_//' | sort -u)
defined=$("$nm" --defined-only "$@" | awk 'NF == 3 {print $3}' | sort -u)
undefined=$("$nm" --undefined-only "$@" | awk 'NF >= 2 {print $NF}' | sort -u)
# libgcc's stack probe for frames over a page: it only touches the guard pages of the stack.
allowed=$(printf '%s\n' ___chkstk_ms)
outside=$(comm -23 <(comm -23 <(echo "$undefined") <(echo "$defined")) <(printf '%s\n%s\n' "$exported" "$allowed" | sort -u))
outside=$(sed 's/^__imp_//' <<<"$outside" | sort -u | comm -23 - <(echo "$exported"))
if [ -n "$outside" ]; then
  while IFS= read -r symbol; do
    users=$("$nm" -A --undefined-only "$@" | awk -v s="$symbol" '$NF == s || $NF == "__imp_" s {sub(/:.*/, "", $1); print $1}' | xargs -n1 basename | sort -u | tr '\n' ' ')
    echo "kernel objects: $symbol ($(c++filt <<<"$symbol")) is no routine of the system's modules; used by $users" >&2
  done <<<"$outside"
  status=1
fi
exit $status
