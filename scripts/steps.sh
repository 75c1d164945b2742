# One line per step: `step NAME COMMAND...` runs the command with its output in a log of its
# own under build/logs/ and prints NAME with "ok" and the seconds it took; on failure it prints
# the log's end and its path, and ends the script with the command's status. Sourced by
# run.sh and test.sh.
steps_log_dir=${STEPS_LOG_DIR:-$PWD/build/logs}
mkdir -p "$steps_log_dir"
echo "logs: $steps_log_dir"

step() {
  local name=$1
  shift
  local log="$steps_log_dir/$(printf '%s' "$name" | tr -cs 'A-Za-z0-9' '-' | sed 's/^-//; s/-$//').log"
  local started=$SECONDS status=0
  printf '%-56s ' "$name"
  "$@" >"$log" 2>&1 || status=$?
  if [ "$status" -eq 0 ]; then
    echo "ok ($((SECONDS - started)) s)"
    return 0
  fi
  echo "FAILED (exit status $status after $((SECONDS - started)) s)"
  echo "---- the last 150 lines of $log:"
  tail -n 150 "$log"
  echo "---- the whole output: $log"
  exit "$status"
}
