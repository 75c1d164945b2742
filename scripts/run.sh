#!/usr/bin/env bash
# Sets everything up and runs the demo machine with the device plugged in. The setup and build
# print one line each (their output goes to a log, shown if they fail); then the demo runs.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/steps.sh
step "setup (Debian packages)" scripts/setup.sh
step "build pellor-demo (release)" scripts/build.sh release pellor-demo
echo
exec build/release/tools/pellor-demo/pellor-demo "$@"
