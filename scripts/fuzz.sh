  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
#  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
!  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
/  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
u  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
s  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
r  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
/  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
b  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
i  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
n  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
/  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
e  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
n  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
v  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
b  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
a  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
s  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
h  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi

  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
#  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
B  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
u  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
i  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
l  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
d  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
s  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
t  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
h  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
e  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
f  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
u  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
z  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
z  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
t  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
a  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
r  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
g  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
e  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
t  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
s  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
(  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
c  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
l  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
a  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
n  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
g  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
,  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
l  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
i  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
b  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
F  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
u  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
z  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
z  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
e  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
r  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
,  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
A  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
S  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
a  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
n  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
+  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
U  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
B  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
S  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
a  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
n  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
)  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
i  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
n  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
t  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
o  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
b  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
u  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
i  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
l  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
d  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
/  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
f  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
u  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
z  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
z  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
a  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
n  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
d  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
r  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
u  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
n  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
s  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
t  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
h  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
e  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
m  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
.  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi

  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
#  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
s  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
c  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
r  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
i  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
p  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
t  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
s  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
/  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
f  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
u  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
z  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
z  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
.  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
s  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
h  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
[  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
-  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
-  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
r  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
u  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
n  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
s  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
N  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
|  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
-  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
-  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
s  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
e  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
c  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
o  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
n  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
d  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
s  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
S  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
]  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
[  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
t  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
a  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
r  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
g  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
e  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
t  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
.  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
.  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
.  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
]  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi

  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
#  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
W  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
i  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
t  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
h  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
n  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
o  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
t  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
a  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
r  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
g  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
e  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
t  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
e  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
v  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
e  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
r  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
y  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
t  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
a  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
r  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
g  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
e  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
t  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
i  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
n  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
f  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
u  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
z  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
z  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
/  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
r  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
u  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
n  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
s  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
,  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
o  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
n  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
e  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
a  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
f  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
t  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
e  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
r  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
t  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
h  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
e  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
o  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
t  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
h  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
e  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
r  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
.  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
-  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
-  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
r  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
u  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
n  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
s  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
N  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
s  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
t  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
o  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
p  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
s  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
e  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
a  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
c  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
h  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
a  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
f  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
t  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
e  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
r  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
N  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi

  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
#  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
i  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
n  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
p  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
u  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
t  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
s  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
(  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
w  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
h  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
a  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
t  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
C  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
I  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
d  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
o  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
e  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
s  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
w  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
i  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
t  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
h  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
a  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
s  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
m  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
a  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
l  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
l  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
N  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
)  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
;  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
-  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
-  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
s  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
e  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
c  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
o  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
n  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
d  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
s  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
S  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
r  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
u  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
n  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
s  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
e  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
a  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
c  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
h  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
f  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
o  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
r  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
S  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
s  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
e  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
c  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
o  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
n  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
d  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
s  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
(  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
6  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
0  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
b  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
y  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
d  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
e  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
f  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
a  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
u  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
l  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
t  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
)  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
.  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi

  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
#  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
E  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
a  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
c  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
h  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
t  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
a  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
r  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
g  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
e  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
t  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
s  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
t  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
a  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
r  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
t  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
s  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
f  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
r  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
o  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
m  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
i  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
t  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
s  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
s  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
e  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
e  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
d  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
c  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
o  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
r  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
p  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
u  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
s  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
i  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
n  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
f  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
u  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
z  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
z  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
/  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
c  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
o  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
r  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
p  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
u  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
s  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
/  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
<  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
t  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
a  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
r  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
g  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
e  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
t  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
>  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
/  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
a  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
n  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
d  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
g  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
r  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
o  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
w  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
s  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
a  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
w  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
o  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
r  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
k  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
i  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
n  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
g  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
c  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
o  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
r  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
p  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
u  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
s  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
i  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
n  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi

  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
#  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
b  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
u  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
i  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
l  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
d  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
/  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
f  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
u  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
z  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
z  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
/  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
c  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
o  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
r  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
p  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
u  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
s  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
/  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
<  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
t  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
a  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
r  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
g  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
e  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
t  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
>  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
/  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
;  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
a  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
c  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
r  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
a  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
s  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
h  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
l  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
e  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
a  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
v  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
e  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
s  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
i  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
t  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
s  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
i  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
n  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
p  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
u  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
t  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
i  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
n  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
b  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
u  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
i  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
l  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
d  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
/  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
f  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
u  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
z  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
z  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
/  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
f  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
i  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
n  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
d  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
i  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
n  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
g  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
s  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
/  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
.  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi

  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
s  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
e  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
t  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
-  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
e  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
u  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
o  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
p  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
i  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
p  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
e  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
f  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
a  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
i  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
l  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi

  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
c  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
d  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
"  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
$  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
(  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
d  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
i  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
r  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
n  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
a  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
m  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
e  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
"  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
$  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
0  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
"  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
)  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
/  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
.  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
.  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
"  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi

  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi

  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
l  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
i  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
m  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
i  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
t  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
=  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
(  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
-  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
m  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
a  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
x  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
_  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
t  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
o  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
t  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
a  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
l  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
_  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
t  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
i  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
m  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
e  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
=  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
6  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
0  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
)  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi

  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
t  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
a  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
r  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
g  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
e  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
t  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
s  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
=  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
(  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
)  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi

  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
w  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
h  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
i  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
l  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
e  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
[  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
$  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
#  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
-  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
g  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
t  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
0  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
]  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
;  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
d  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
o  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi

  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
c  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
a  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
s  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
e  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
"  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
$  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
1  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
"  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
i  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
n  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi

  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
-  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
-  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
r  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
u  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
n  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
s  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
)  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
l  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
i  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
m  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
i  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
t  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
=  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
(  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
-  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
r  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
u  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
n  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
s  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
=  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
"  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
$  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
2  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
"  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
)  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
;  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
s  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
h  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
i  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
f  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
t  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
2  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
;  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
;  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi

  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
-  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
-  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
s  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
e  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
c  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
o  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
n  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
d  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
s  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
)  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
l  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
i  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
m  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
i  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
t  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
=  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
(  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
-  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
m  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
a  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
x  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
_  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
t  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
o  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
t  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
a  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
l  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
_  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
t  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
i  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
m  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
e  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
=  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
"  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
$  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
2  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
"  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
)  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
;  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
s  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
h  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
i  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
f  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
t  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
2  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
;  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
;  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi

  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
-  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
h  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
|  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
-  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
-  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
h  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
e  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
l  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
p  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
)  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
s  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
e  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
d  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
-  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
n  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
'  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
2  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
,  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
7  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
p  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
'  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
"  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
$  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
0  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
"  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
|  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
s  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
e  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
d  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
'  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
s  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
/  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
^  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
#  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
\  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
{  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
0  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
,  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
1  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
\  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
}  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
/  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
/  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
'  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
;  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
e  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
x  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
i  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
t  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
0  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
;  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
;  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi

  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
-  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
*  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
)  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
e  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
c  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
h  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
o  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
"  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
f  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
u  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
z  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
z  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
.  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
s  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
h  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
:  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
u  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
n  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
k  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
n  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
o  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
w  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
n  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
o  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
p  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
t  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
i  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
o  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
n  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
$  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
1  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
"  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
>  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
&  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
2  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
;  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
e  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
x  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
i  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
t  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
2  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
;  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
;  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi

  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
*  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
)  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
t  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
a  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
r  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
g  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
e  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
t  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
s  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
+  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
=  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
(  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
"  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
$  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
1  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
"  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
)  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
;  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
s  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
h  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
i  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
f  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
t  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
;  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
;  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi

  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
e  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
s  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
a  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
c  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi

  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
d  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
o  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
n  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
e  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi

  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
i  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
f  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
[  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
$  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
{  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
#  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
t  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
a  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
r  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
g  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
e  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
t  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
s  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
[  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
@  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
]  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
}  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
-  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
e  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
q  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
0  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
]  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
;  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
t  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
h  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
e  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
n  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi

  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
f  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
o  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
r  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
d  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
i  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
r  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
i  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
n  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
f  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
u  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
z  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
z  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
/  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
c  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
o  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
r  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
p  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
u  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
s  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
/  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
*  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
/  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
;  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
d  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
o  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
t  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
a  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
r  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
g  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
e  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
t  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
s  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
+  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
=  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
(  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
"  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
$  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
(  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
b  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
a  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
s  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
e  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
n  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
a  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
m  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
e  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
"  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
$  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
d  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
i  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
r  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
"  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
)  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
"  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
)  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
;  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
d  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
o  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
n  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
e  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi

  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
f  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
i  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi

  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi

  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
C  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
C  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
=  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
c  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
l  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
a  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
n  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
g  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
C  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
X  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
X  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
=  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
c  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
l  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
a  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
n  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
g  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
+  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
+  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
c  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
m  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
a  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
k  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
e  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
-  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
S  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
.  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
-  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
B  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
b  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
u  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
i  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
l  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
d  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
/  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
f  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
u  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
z  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
z  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
-  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
G  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
N  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
i  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
n  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
j  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
a  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
-  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
D  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
C  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
M  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
A  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
K  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
E  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
_  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
B  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
U  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
I  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
L  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
D  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
_  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
T  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
Y  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
P  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
E  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
=  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
D  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
e  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
b  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
u  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
g  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
-  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
D  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
C  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
M  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
A  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
K  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
E  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
_  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
C  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
X  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
X  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
_  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
F  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
L  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
A  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
G  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
S  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
=  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
"  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
-  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
O  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
1  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
-  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
g  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
"  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
\  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi

  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
-  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
D  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
P  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
E  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
L  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
L  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
O  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
R  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
_  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
B  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
U  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
I  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
L  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
D  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
_  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
P  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
A  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
N  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
E  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
L  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
=  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
O  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
F  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
F  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
-  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
D  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
P  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
E  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
L  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
L  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
O  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
R  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
_  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
F  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
U  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
Z  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
Z  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
=  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
O  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
N  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
>  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
/  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
d  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
e  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
v  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
/  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
n  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
u  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
l  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
l  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi

  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
c  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
m  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
a  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
k  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
e  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
-  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
-  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
b  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
u  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
i  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
l  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
d  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
b  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
u  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
i  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
l  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
d  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
/  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
f  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
u  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
z  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
z  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
-  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
-  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
t  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
a  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
r  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
g  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
e  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
t  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
"  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
$  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
{  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
t  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
a  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
r  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
g  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
e  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
t  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
s  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
[  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
@  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
]  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
}  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
"  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi

  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi

  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
m  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
k  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
d  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
i  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
r  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
-  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
p  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
b  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
u  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
i  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
l  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
d  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
/  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
f  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
u  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
z  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
z  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
/  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
f  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
i  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
n  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
d  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
i  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
n  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
g  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
s  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi

  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
e  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
x  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
p  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
o  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
r  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
t  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
A  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
S  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
A  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
N  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
_  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
O  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
P  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
T  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
I  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
O  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
N  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
S  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
=  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
d  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
e  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
t  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
e  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
c  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
t  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
_  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
l  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
e  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
a  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
k  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
s  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
=  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
1  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
:  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
a  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
b  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
o  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
r  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
t  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
_  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
o  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
n  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
_  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
e  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
r  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
r  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
o  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
r  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
=  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
1  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
U  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
B  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
S  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
A  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
N  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
_  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
O  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
P  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
T  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
I  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
O  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
N  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
S  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
=  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
p  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
r  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
i  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
n  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
t  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
_  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
s  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
t  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
a  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
c  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
k  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
t  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
r  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
a  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
c  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
e  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
=  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
1  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
:  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
h  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
a  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
l  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
t  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
_  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
o  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
n  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
_  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
e  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
r  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
r  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
o  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
r  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
=  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
1  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi

  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
f  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
o  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
r  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
t  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
a  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
r  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
g  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
e  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
t  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
i  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
n  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
"  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
$  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
{  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
t  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
a  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
r  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
g  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
e  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
t  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
s  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
[  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
@  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
]  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
}  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
"  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
;  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
d  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
o  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi

  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
w  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
o  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
r  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
k  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
=  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
b  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
u  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
i  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
l  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
d  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
/  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
f  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
u  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
z  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
z  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
/  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
c  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
o  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
r  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
p  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
u  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
s  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
/  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
$  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
t  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
a  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
r  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
g  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
e  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
t  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi

  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
m  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
k  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
d  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
i  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
r  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
-  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
p  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
"  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
$  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
w  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
o  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
r  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
k  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
"  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi

  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
e  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
c  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
h  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
o  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
"  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
=  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
=  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
$  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
t  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
a  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
r  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
g  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
e  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
t  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
"  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi

  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
"  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
b  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
u  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
i  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
l  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
d  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
/  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
f  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
u  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
z  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
z  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
/  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
f  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
u  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
z  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
z  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
/  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
$  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
t  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
a  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
r  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
g  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
e  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
t  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
"  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
"  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
$  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
{  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
l  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
i  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
m  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
i  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
t  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
[  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
@  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
]  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
}  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
"  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
-  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
p  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
r  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
i  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
n  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
t  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
_  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
f  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
i  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
n  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
a  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
l  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
_  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
s  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
t  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
a  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
t  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
s  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
=  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
1  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
-  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
a  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
r  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
t  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
i  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
f  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
a  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
c  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
t  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
_  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
p  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
r  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
e  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
f  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
i  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
x  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
=  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
b  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
u  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
i  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
l  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
d  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
/  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
f  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
u  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
z  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
z  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
/  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
f  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
i  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
n  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
d  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
i  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
n  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
g  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
s  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
/  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
"  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
$  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
t  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
a  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
r  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
g  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
e  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
t  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
"  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
-  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
\  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi

  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
"  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
$  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
w  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
o  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
r  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
k  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
"  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
"  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
f  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
u  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
z  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
z  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
/  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
c  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
o  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
r  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
p  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
u  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
s  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
/  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
$  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
t  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
a  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
r  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
g  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
e  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
t  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
"  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
2  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
>  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
&  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
1  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
|  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
g  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
r  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
e  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
p  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
-  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
E  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
'  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
^  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
(  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
s  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
t  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
a  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
t  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
:  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
:  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
n  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
u  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
m  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
b  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
e  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
r  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
_  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
o  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
f  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
_  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
e  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
x  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
e  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
c  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
u  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
t  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
e  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
d  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
_  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
u  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
n  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
i  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
t  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
s  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
|  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
s  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
t  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
a  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
t  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
:  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
:  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
p  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
e  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
a  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
k  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
_  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
r  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
s  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
s  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
_  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
m  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
b  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
|  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
=  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
=  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
|  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
S  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
U  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
M  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
M  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
A  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
R  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
Y  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
|  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
.  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
*  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
E  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
R  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
R  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
O  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
R  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
)  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
'  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
|  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
|  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
t  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
r  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
u  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
e  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi

  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
[  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
"  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
$  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
{  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
P  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
I  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
P  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
E  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
S  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
T  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
A  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
T  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
U  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
S  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
[  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
0  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
]  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
}  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
"  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
-  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
e  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
q  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
0  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
]  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
|  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
|  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
{  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
e  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
c  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
h  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
o  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
"  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
f  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
u  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
z  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
z  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
.  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
s  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
h  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
:  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
$  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
t  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
a  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
r  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
g  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
e  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
t  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
f  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
o  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
u  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
n  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
d  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
a  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
f  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
a  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
u  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
l  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
t  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
"  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
>  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
&  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
2  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
;  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
e  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
x  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
i  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
t  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
1  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
;  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
   echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
}  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi

  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
d  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
o  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
n  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
e  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi

  echo "== $target"
  log=build/fuzz/$target.log
  status=0
  "build/fuzz/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY)|ERROR|verifier' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target found a fault (log: $log)" >&2
    exit 1
  fi
