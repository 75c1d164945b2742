#!/usr/bin/env bash
# Prints every device rate written as a number in the code outside shared/ (where the rate table
# is defined once) and exits non-zero when there is one: the drivers, the panel, the device
# access library and the tools name the rates (kSampleRateTable, kDefaultSampleRate, ...).
# Not counted: comments; tests (tests/ and testing/ folders, *_test.cpp), fuzz targets and
# benchmarks, whose rates are the point of a case; platform/, the simulated Windows and device,
# which must not take their values from our headers; and a line carrying, or directly under a
# comment carrying, "literal rates:" with the reason (a list of rates that is not the device's).
#   scripts/check_constants.sh          proves itself on planted fixtures, then checks the tree
#   scripts/check_constants.sh ROOT     checks the tree at ROOT only
#   scripts/check_constants.sh --self-test
set -euo pipefail

# Prints path:line: text of every rate literal under $1; status 1 when there is one.
scan() {
  (
    cd "$1"
    find . \( -name .git -o -path './build*' -o -path ./shared -o -path ./platform -o -path ./bench -o -path ./fuzz \
           -o -name tests -o -name testing \) -prune -o \
         -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.c' -o -name '*.cc' -o -name '*.cpp' \) \
         ! -name '*_test.cpp' -print0 |
      sort -z | xargs -0 -r perl -e '
        my $rate = qr/(?<![\w.\x27])(?:44\x27?100|48\x27?000|88\x27?200|96\x27?000|176\x27?400|192\x27?000)(?:\.0*)?[uUlLfF]*(?![\w\x27])/;
        my $found = 0;
        for my $file (@ARGV) {
          open(my $in, "<", $file) or die "$file: $!";
          my ($block, $prev_marked) = (0, 0);
          while (my $line = <$in>) {
            my $code = $line;
            if ($block) {
              if ($code =~ s{^.*?\*/}{}s) { $block = 0 } else { $code = "" }
            }
            while ($code =~ m{(//|/\*)}) {
              my ($before, $after) = ($`, $'"'"');
              if ($1 eq "//") { $code = $before; last }
              if ($after =~ m{\*/}) { $code = "$before $'"'"'" } else { $code = $before; $block = 1; last }
            }
            my $marked = index($line, "literal rates:") >= 0;
            if ($code =~ $rate && !$marked && !$prev_marked) {
              (my $path = $file) =~ s{^\./}{};
              chomp $line;
              print "  $path:$.: $line\n";
              $found = 1;
            }
            $prev_marked = $marked;
          }
          close $in;
        }
        exit $found;'
  )
}

check() {
  if out=$(scan "$1"); then
    echo "no device rate written as a number outside shared/"
    return 0
  fi
  echo "device rates written as numbers outside shared/ (name them from shared/core_codes.h):"
  printf '%s\n' "$out"
  return 1
}

# Each case: whether the scan must fail, a path and the one file written there in an empty tree.
self_test() {
  local cases=(
    "fail|AsioDrv/planted.cpp|constexpr double kRate = 96000;"
    "fail|AsioDrv/planted.cpp|constexpr uint32_t kRate = 96'000u;"
    "fail|WaveRTDrv/planted.h|    ULONG rate = 44100; // the first rate"
    "fail|tools/x/main.cpp|    error = \"the driver refused 48000 Hz\";"
    "fail|panel/x.cpp|/* a note */ int r = 192000; /* another */"
    "fail|USBCoreDrv/x.cpp|/* one\nstill a comment */ int r = 176400;"
    "fail|tools/x/literal_rates.cpp|// literal rates: the reason\nint a = 0;\nint b = 88200;"
    "pass|USBCoreDrv/x.cpp|// 44100 Hz gives 5, 5, 6, 5, 6\nint n = 5;"
    "pass|USBCoreDrv/x.cpp|/* at 192000 Hz\n   and 48000 Hz */ int n = 2;"
    "pass|AsioDrv/x.cpp|int a = 441000, b = 4800, c = 0x48000, d = 1920001;"
    "pass|shared/core_codes.h|inline constexpr uint32_t kSampleRateTable[] = {44100, 48000};"
    "pass|AsioDrv/tests/x_test.cpp|EXPECT_EQ(rate, 96000);"
    "pass|panel/x_test.cpp|EXPECT_EQ(rate, 96000);"
    "pass|panel/testing/fixture.h|int rate = 96000;"
    "pass|platform/device/descriptors.h|int rates[] = {44100, 48000};"
    "pass|bench/engine_bench.cpp|constexpr uint32_t kRate = 192000;"
    "pass|tools/x/main.cpp|// literal rates: what hosts ask about\ndouble probes[] = {8000, 44100};"
    "pass|tools/x/main.cpp|double probes[] = {8000, 44100};  // literal rates: what hosts ask about"
    "pass|README.md|At 48000 Hz."
  )
  local failed=0 c expect path text root
  for c in "${cases[@]}"; do
    IFS='|' read -r expect path text <<<"$c"
    root=$(mktemp -d)
    mkdir -p "$root/$(dirname "$path")"
    printf '%b\n' "$text" >"$root/$path"
    if scan "$root" >/dev/null; then got=pass; else got=fail; fi
    rm -rf "$root"
    if [ "$got" != "$expect" ]; then
      echo "self-test: the scan says $got where it must $expect: $path: $text"
      failed=1
    fi
  done
  [ "$failed" = 0 ] && echo "self-test: every planted rate found, every allowed one passed (${#cases[@]} cases)"
  return "$failed"
}

case "${1:-}" in
  --self-test) self_test ;;
  "") self_test && check "$(cd "$(dirname "$0")/.." && pwd)" ;;
  *) check "$1" ;;
esac
