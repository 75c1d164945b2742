#!/usr/bin/env bash
# Sets everything up and runs the demo machine with the device plugged in.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh release pellor-demo
exec build/release/tools/pellor-demo/pellor-demo "$@"
