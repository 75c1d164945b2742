#!/usr/bin/env bash
# The Plug and Play storm at scale: ten seeds (or the one in PELLOR_SEED), each for
# PELLOR_STORM_CYCLES cycles (1000 by default), in the debug build.
#   scripts/stress.sh [cycles]
set -euo pipefail
cd "$(dirname "$0")/.."
[ "${1:-}" = "-h" ] || [ "${1:-}" = "--help" ] && { sed -n '2,4p' "$0" | sed 's/^# \{0,1\}//'; exit 0; }
cycles=${1:-${PELLOR_STORM_CYCLES:-1000}}
scripts/build.sh debug core_lifecycle_tests
PELLOR_STORM_CYCLES=$cycles build/debug/USBCoreDrv/core_lifecycle_tests --gtest_filter='Seeds/PlugAndPlayStorm.*'
