#!/usr/bin/env bash
# Configures and builds one flavour into build/<flavour>:
#   release  optimised, for the demo and benchmarks
#   debug    assertions on, for the test suite; a warning fails the build
#   asan     the same under AddressSanitizer + UndefinedBehaviorSanitizer (warnings shown, not
#            fatal: the instrumentation makes GCC report uses it cannot follow)
#   tsan     assertions on, ThreadSanitizer (the streaming and ring tests; no panel)
set -euo pipefail
cd "$(dirname "$0")/.."

flavour=${1:?usage: build.sh release|debug|asan|tsan [targets...]}
shift
case "$flavour" in
  release) opts=(-DCMAKE_BUILD_TYPE=Release) ;;
  debug)   opts=(-DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS="-O1 -g" -DPELLOR_WERROR=ON) ;;
  asan)    opts=(-DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS="-O1 -g" -DPELLOR_SANITIZE=ON) ;;
  tsan)    opts=(-DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS="-O1 -g" -DPELLOR_TSAN=ON -DPELLOR_BUILD_PANEL=OFF) ;;
  *) echo "build.sh: unknown flavour '$flavour'" >&2; exit 2 ;;
esac

cmake -S . -B "build/$flavour" -G Ninja "${opts[@]}" >/dev/null
if [ $# -gt 0 ]; then
  cmake --build "build/$flavour" --target "$@"
else
  cmake --build "build/$flavour"
fi
