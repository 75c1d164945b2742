#!/usr/bin/env bash
# Builds the ThreadSanitizer flavour into build/tsan and runs under it what has threads to race:
# the streaming, ring, two-caller, client-death, Plug and Play storm and ASIO tests, and
# pellor-realtime's simulated run of the whole product. In simulated time machine threads are
# fibers, each switch a hand-over; RealTimeStreaming runs the core in real time, where the
# device's frame thread, the Plug and Play thread and a program's thread really run at once.
# Any report fails the run.
#   scripts/tsan.sh [--storm-cycles N]   (storm cycles per seed, 20 by default)
set -euo pipefail
cd "$(dirname "$0")/.."

cycles=20
while [ $# -gt 0 ]; do
  case "$1" in
    --storm-cycles) cycles=$2; shift 2 ;;
    -h|--help) sed -n '2,8p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "tsan.sh: unknown argument $1" >&2; exit 2 ;;
  esac
done

targets=(machine_tests core_stream_tests core_control_tests core_lifecycle_tests core_asio_tests asio_driver_tests
         machine_asio_tests machine_asio_driver_tests wavert_engine_tests pellor-realtime)
echo "== tsan build"
scripts/build.sh tsan "${targets[@]}"

export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1"
echo "== tsan tests"
# Every test of the programs built above (the others' placeholders are left out).
PELLOR_STORM_CYCLES=$cycles ctest --test-dir build/tsan --output-on-failure -j "$(nproc)" -E '_NOT_BUILT'
echo "tsan.sh: no report"
