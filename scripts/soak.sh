#!/usr/bin/env bash
# Long streaming runs in simulated time, in the debug build:
#   - the full-duplex clock-drift soak (48 and 44.1 kHz at -200, 0 and +200 ppm, sample-exact)
#   - the bus with CRC errors on 1 packet in 1000 in both directions
# for the given simulated seconds each (86400, 24 hours, by default), the runs spread over one
# process per processor (each run prints its figures as it ends).
#   scripts/soak.sh [seconds]
set -euo pipefail
cd "$(dirname "$0")/.."
[ "${1:-}" = "-h" ] || [ "${1:-}" = "--help" ] && { sed -n '2,7p' "$0" | sed 's/^# \{0,1\}//'; exit 0; }
seconds=${1:-86400}
scripts/build.sh debug core_stream_tests
shards=$(nproc)
pids=()
for ((shard = 0; shard < shards; ++shard)); do
  GTEST_TOTAL_SHARDS=$shards GTEST_SHARD_INDEX=$shard \
  PELLOR_SOAK_SECONDS=$seconds PELLOR_BUS_ERROR_SECONDS=$seconds build/debug/USBCoreDrv/core_stream_tests \
    --gtest_filter='Soak/ClockDrift.*:StreamRecovery.CrcErrors*' &
  pids+=($!)
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
exit $status
