#!/usr/bin/env bash
# The machine service's long two-process real-time run: pellor-machine serving, asio-host
# attached and streaming in a second process for the given minutes while pellorctl watches the
# meters in a third; then the figures: the host's periods, ring shortfalls and xruns, the meter
# readings and the last heartbeat seen, the service's status before it stops, and every
# process's exit status (0 when all ended cleanly, 1 otherwise). Logs stay in the folder named.
#   scripts/service-soak.sh [--minutes N] [--period FRAMES] [--flavour release|debug]
set -euo pipefail
cd "$(dirname "$0")/.."
usage() { sed -n '2,7p' "$0" | sed 's/^# \{0,1\}//'; }
minutes=10 period=256 flavour=release
while [ $# -gt 0 ]; do
  case "$1" in
    --minutes) minutes=${2:?--minutes needs a number}; shift 2 ;;
    --minutes=*) minutes=${1#*=}; shift ;;
    --period) period=${2:?--period needs a number of frames}; shift 2 ;;
    --period=*) period=${1#*=}; shift ;;
    --flavour) flavour=${2:?--flavour needs release or debug}; shift 2 ;;
    --flavour=*) flavour=${1#*=}; shift ;;
    -h|--help) usage; exit 0 ;;
    *) echo "service-soak.sh: unknown option $1; options are --minutes, --period, --flavour" >&2; usage >&2; exit 2 ;;
  esac
done
[[ "$minutes" =~ ^[0-9]+(\.[0-9]+)?$ ]] && [ "$minutes" != 0 ] ||
  { echo "service-soak.sh: --minutes $minutes: a number of minutes above 0" >&2; exit 2; }
[[ "$period" =~ ^[0-9]+$ ]] || { echo "service-soak.sh: --period $period: a number of frames" >&2; exit 2; }
case "$flavour" in release|debug) ;; *) echo "service-soak.sh: --flavour $flavour: release or debug" >&2; exit 2 ;; esac
seconds=$(python3 -c "print(max(1, round($minutes * 60)))")

work=$(mktemp -d /tmp/pellor-service-soak-XXXXXX)
echo "logs in $work"
scripts/build.sh "$flavour" pellor-machine asio-host pellorctl service_client >"$work/build.log" 2>&1 ||
  { tail -n 40 "$work/build.log"; echo "service-soak.sh: the build failed ($work/build.log)" >&2; exit 1; }
tools=build/$flavour/tools

# Every process started here, ended here if the run stops early.
pids=()
cleanup() { for pid in "${pids[@]}"; do kill -TERM "$pid" 2>/dev/null || true; done; }
trap cleanup EXIT

"$tools/pellor-machine/pellor-machine" --runtime "$work/run" --folder "$work/machine" --json \
  >"$work/ready.json" 2>"$work/service.log" &
service=$!
pids+=("$service")
for ((tenth = 0; tenth < 600; ++tenth)); do
  grep -q '}' "$work/ready.json" 2>/dev/null && break
  kill -0 "$service" 2>/dev/null || { cat "$work/service.log" >&2; echo "service-soak.sh: the service ended before it was ready" >&2; exit 1; }
  sleep 0.1
done
grep -q '}' "$work/ready.json" || { echo "service-soak.sh: the service was not ready after 60 s" >&2; exit 1; }
socket=$(python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["socket"])' "$work/ready.json")
echo "service ready on $socket (process $service); streaming for $seconds s at $period frames"

"$tools/asio-host/asio-host" run --attach="$socket" --period "$period" --seconds "$seconds" --json \
  >"$work/host.json" 2>"$work/host.log" &
host=$!
pids+=("$host")
"$tools/pellorctl/pellorctl" --attach="$socket" meters --watch --json >"$work/meters.jsonl" 2>"$work/meters.log" &
reader=$!
pids+=("$reader")

machine_status() { PELLOR_MACHINE_SOCKET=$socket build/$flavour/tests/service/service_client request status; }
started=$SECONDS
snapshot=0
while kill -0 "$host" 2>/dev/null; do
  sleep 1
  elapsed=$((SECONDS - started))
  (( elapsed % 30 == 0 )) && echo "  $elapsed s: $(wc -l <"$work/meters.jsonl") meter readings"
  if (( !snapshot && elapsed * 2 >= seconds )); then
    machine_status >"$work/machine-streaming.json" 2>>"$work/machine.log" || true
    snapshot=1
  fi
done
host_status=0; wait "$host" || host_status=$?
kill -INT "$reader" 2>/dev/null || true
reader_status=0; wait "$reader" || reader_status=$?
status_status=0
"$tools/pellorctl/pellorctl" --attach="$socket" status --json >"$work/status.json" 2>"$work/status.log" || status_status=$?
machine_status >"$work/machine.json" 2>>"$work/machine.log" || status_status=$?
kill -TERM "$service"
service_status=0; wait "$service" || service_status=$?
trap - EXIT

python3 - "$work" "$host_status" "$reader_status" "$status_status" "$service_status" <<'PY'
import json, sys
work, host, reader, status, service = sys.argv[1], *map(int, sys.argv[2:])

def load(name):
    try:
        with open(f"{work}/{name}") as f:
            return json.load(f)
    except (OSError, ValueError) as e:
        return {"unreadable": str(e)}

readings = []
with open(f"{work}/meters.jsonl") as f:
    for line in f:
        try:
            readings.append(json.loads(line))
        except ValueError:
            pass
figures = load("host.json")
print("host (asio-host run, attached):")
for key in ("seconds", "periods", "ringShortfalls", "xruns", "interrupted"):
    if key in figures:
        print(f"  {key}: {json.dumps(figures[key])}")
# The heartbeat counts down the periods the driver may miss before the core stops waiting for
# it; the host refreshes it each period, so while it streams it stays near its top.
beats = [r.get("asioHeartbeat", 0) for r in readings]
streaming = [b for b in beats if b > 0]
peaks = [max(r.get("outputs", [0])) for r in readings]
print(f"meters (pellorctl meters --watch, another process): {len(readings)} readings, {len(streaming)} while the host streamed; "
      f"heartbeat {min(streaming, default=0)}..{max(streaming, default=0)}; output peak up to {max(peaks, default=0)} of 127")
print(f"device status (pellorctl status): {json.dumps(load('status.json'))}")
print(f"machine status half-way (status request): {json.dumps(load('machine-streaming.json'))}")
print(f"machine status at the end: {json.dumps(load('machine.json'))}")
print(f"exit statuses: host {host}, meters {reader}, status {status}, service {service}")
clean = host == 0 and reader in (0, 130) and status == 0 and service == 0
sys.exit(0 if clean else 1)
PY
