#!/usr/bin/env bash
# Sets everything up, runs the whole suite with assertions on, then once more under
# AddressSanitizer + UndefinedBehaviorSanitizer. GUI tests run under a virtual X server.
# Each step prints one line; its output goes to a log under build/logs/, shown when it fails.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/steps.sh
# The platform's layers: no folder may include one that includes it back.
step "include cycles" scripts/include_cycles.sh
# Each device rate is written once, in shared/; the check first proves itself on planted rates.
step "domain constants" scripts/check_constants.sh
step "setup (Debian packages)" scripts/setup.sh

# The kernel drivers as real Windows images against the real kernel, KS and port-class headers,
# each image checked (native, DriverEntry, no exports, imports from the system's modules only,
# no static constructors, no C++ runtime), and the INF copied beside them.
step "Windows kernel images" scripts/build-windows.sh

# The Windows user-mode images cross-built (imports, the driver's two exports), then run on Wine.
step "Windows user-mode images" scripts/build-windows-user.sh
step "Windows user-mode images on Wine" scripts/wine-user-checks.sh

# Seconds: the x64 Windows build's structured exception protection, run under Wine.
step "Windows exception protection on Wine" scripts/check-windows-seh.sh

jobs=$(nproc)
run_suite() {
  local flavour=$1
  step "$flavour build" scripts/build.sh "$flavour"
  step "$flavour test labels" scripts/check_test_labels.sh "build/$flavour"
  step "$flavour tests" xvfb-run -a -s "-screen 0 1280x1024x24" \
    ctest --test-dir "build/$flavour" --output-on-failure -j "$jobs"
  grep -h "tests passed" "$steps_log_dir/$flavour-tests.log"
}

# The clock-drift soak runs one simulated hour per case in the plain pass, a minute under the
# sanitizers.
PELLOR_SOAK_SECONDS=3600 run_suite debug
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp \
  run_suite asan

# ThreadSanitizer where the machine runs in real time: the core's completions on the device's
# frame thread against a program's requests and an ASIO-style host's ring indices. The wider set
# (every streaming, storm and ASIO test) is scripts/tsan.sh. Then the socket transport: the
# machine's serving threads against its frame thread and its programs' connections, each
# program a Linux process of its own.
step "tsan build (real-time streaming)" scripts/build.sh tsan core_stream_tests win32_remote_tests win32_remote_program
step "tsan tests (real-time streaming)" env TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" \
  build/tsan/USBCoreDrv/core_stream_tests --gtest_filter='RealTimeStreaming.*' --gtest_repeat=10
step "tsan tests (socket transport)" env TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" \
  build/tsan/platform/win32/win32_remote_tests

# Every fuzz target replays its seed corpus and runs a short fixed number of new inputs.
step "fuzz targets" scripts/fuzz.sh --runs 2000
