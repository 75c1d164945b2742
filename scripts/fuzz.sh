#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, ASan + UBSan) into build/fuzz and runs them.
#   scripts/fuzz.sh [--runs N | --seconds S] [target...]
# With no target every target in fuzz/ runs, one after the other. --runs N stops each after N
# inputs (what CI does with a small N); --seconds S runs each for S seconds (60 by default).
# Each target starts from its seed corpus in fuzz/corpus/<target>/ and grows a working corpus in
# build/fuzz/corpus/<target>/; a crash, or an input that runs over 30 s, leaves its input in
# build/fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."

limit=(-max_total_time=60)
targets=()
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) limit=(-runs="$2"); shift 2 ;;
    --seconds) limit=(-max_total_time="$2"); shift 2 ;;
    -h|--help) sed -n '2,8p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    -*) echo "fuzz.sh: unknown option $1" >&2; exit 2 ;;
    *) targets+=("$1"); shift ;;
  esac
done
if [ ${#targets[@]} -eq 0 ]; then
  for dir in fuzz/corpus/*/; do targets+=("$(basename "$dir")"); done
fi

CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS="-O1 -g" \
  -DPELLOR_BUILD_PANEL=OFF -DPELLOR_FUZZ=ON >/dev/null
cmake --build build/fuzz --target "${targets[@]}"

mkdir -p build/fuzz/findings
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
for target in "${targets[@]}"; do
  work=build/fuzz/corpus/$target
  log=build/fuzz/$target.log
  mkdir -p "$work"
  echo "== $target"
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -timeout=30 -print_final_stats=1 -artifact_prefix="build/fuzz/findings/$target-" \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
done
