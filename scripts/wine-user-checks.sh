#!/usr/bin/env bash
# Runs the Windows user-mode images (scripts/build-windows-user.sh) on Debian's Wine, a Win32
# that is not ours, headless on a virtual X display, in a Wine prefix made fresh for this run
# and removed after it. Every step is bounded in time and prints PASS/FAIL lines:
#   asio       windows-asio-host installs, loads and unloads Pellorp3Asio.dll through COM
#   devaccess  the device access library on the real SetupAPI/CM/HID calls finds no device
#   instance   the panel's single-instance channel (mutex, message-only window, WM_COPYDATA)
#   panel      Pellorp3Pan starts without the device and shows its disconnected face
#              (screenshot build/windows/panel_disconnected.png), a second start hands its
#              command line to the first, "/shutdown" ends it
# Usage: scripts/wine-user-checks.sh [asio|devaccess|instance|panel]...   (default: all)
set -euo pipefail
cd "$(dirname "$0")/.."

case "${1:-}" in
  -h|--help) sed -n '2,/^set -euo/p' "$0" | sed '$d' | sed 's/^# \{0,1\}//'; exit 0 ;;
esac
images=$PWD/build/windows
steps=("$@")
[ ${#steps[@]} -gt 0 ] || steps=(asio devaccess instance panel)
for step in "${steps[@]}"; do
  case $step in
    asio|devaccess|instance|panel) ;;
    *) echo "wine-user-checks: unknown step $step (asio, devaccess, instance, panel)" >&2; exit 2 ;;
  esac
done
for image in Pellorp3Asio.dll Pellorp3Pan.exe windows-asio-host.exe panel-instance-check.exe; do
  [ -e "$images/$image" ] || { echo "wine-user-checks: no $images/$image (scripts/build-windows-user.sh builds it)" >&2; exit 1; }
done
for tool in wine wineboot wineserver xvfb-run; do
  command -v "$tool" >/dev/null || { echo "wine-user-checks: $tool is missing (scripts/setup.sh installs it)" >&2; exit 1; }
done

# Everything runs on one virtual X display, in one Wine session.
if [ -z "${PELLOR_WINE_DISPLAY:-}" ]; then
  PELLOR_WINE_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "${steps[@]}"
fi

now_ms() { echo $((${EPOCHREALTIME/./} / 1000)); }
seconds_since() { local ms=$(($(now_ms) - $1)); printf '%d.%02d' $((ms / 1000)) $((ms % 1000 / 10)); }

prefix=$(mktemp -d /tmp/pellor-wine.XXXXXX)
export WINEPREFIX=$prefix WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
cleanup() {
  timeout 20 wineserver -k 2>/dev/null || true
  rm -rf "$prefix"
}
trap cleanup EXIT

begin=$(now_ms)
timeout 120 wineboot -i >/dev/null 2>&1 || { echo "FAIL wineboot: the prefix was not made" >&2; exit 1; }
timeout 60 wineserver -w || true
echo "wine prefix made in $(seconds_since "$begin") s"

# Installed where the installer puts them.
folder="$prefix/drive_c/Program Files/Zarv/Pellorp3"
mkdir -p "$folder"
cp "$images"/Pellorp3Asio.dll "$images"/Pellorp3Pan.exe "$images"/windows-asio-host.exe "$images"/panel-instance-check.exe "$folder/"
windows_folder='C:\Program Files\Zarv\Pellorp3'

status=0
run_step() {  # name seconds command...
  local name=$1 seconds=$2 rc=0
  shift 2
  local begin=$(now_ms)
  timeout "$seconds" "$@" || rc=$?
  if [ $rc -eq 0 ]; then echo "== PASS $name ($(seconds_since "$begin") s)"
  elif [ $rc -eq 124 ]; then echo "== FAIL $name: no end within $seconds s"; status=1
  else echo "== FAIL $name (exit $rc, $(seconds_since "$begin") s)"; status=1
  fi
}

for step in "${steps[@]}"; do
  case $step in
    asio) run_step "wine: ASIO driver through the registry and COM" 60 \
            wine "$folder/windows-asio-host.exe" driver "$windows_folder\\Pellorp3Asio.dll" ;;
    devaccess) run_step "wine: device access without a device" 60 \
            wine "$folder/windows-asio-host.exe" devaccess ;;
    instance) run_step "wine: the panel's single-instance channel" 60 wine "$folder/panel-instance-check.exe" ;;
    panel) run_step "wine: panel without a device" 90 scripts/wine-panel-check.sh "$folder" "$images" ;;
  esac
done
exit $status
