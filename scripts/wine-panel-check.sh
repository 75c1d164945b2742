#!/usr/bin/env bash
# The panel's Wine step (called by scripts/wine-user-checks.sh inside its prefix and display):
# Pellorp3Pan.exe starts hidden with no device, a second start hands its (empty) command line to
# the first, which shows its window - the disconnected face, kept as
# <artifacts>/panel_disconnected.png - and "/shutdown" through the same channel ends it; then
# "/init" alone applies the defaults and ends.
# Usage: scripts/wine-panel-check.sh FOLDER-WITH-Pellorp3Pan.exe ARTIFACT-FOLDER
set -uo pipefail
[ $# -eq 2 ] || { echo "usage: scripts/wine-panel-check.sh FOLDER ARTIFACT-FOLDER" >&2; exit 2; }
panel=$1/Pellorp3Pan.exe
shot=$2/panel_disconnected.png
log=$(mktemp)
failures=0
check() {  # ok? what
  if [ "$1" -eq 0 ]; then echo "PASS $2"; else echo "FAIL $2"; failures=$((failures + 1)); fi
}
# Distinct colours on the screen: 1 while nothing is drawn on the black root window.
screen_colours() { xwd -root -silent | xwdtopnm 2>/dev/null | ppmhist -noheader 2>/dev/null | wc -l; }
# Top-level windows of a program (its executable's name as X knows it) that are shown.
shown_windows() {
  for id in $(xwininfo -root -children | grep "(\"$1\" " | awk '{print $1}'); do
    xwininfo -id "$id" | grep -q IsViewable && echo "$id"
  done | wc -l
}

[ -e "$panel" ] || { echo "FAIL no $panel"; exit 1; }
wine "$panel" >"$log" 2>&1 &
first=$!

# The first start must have claimed the channel before the second one starts, or the second
# would be first.
timeout 40 wine "$1/windows-asio-host.exe" wait-panel
check $? "the first start serves its channel"
[ "$(shown_windows pellorp3pan.exe)" -eq 0 ]
check $? "and shows no window of its own (it starts hidden in the tray)"
[ "$(shown_windows explorer.exe)" -ge 1 ]
check $? "its tray icon is in the system's tray"
timeout 40 wine "$panel"
check $? "a second start hands its command line to the first and ends"
shown=1
for _ in $(seq 1 40); do
  [ "$(screen_colours)" -gt 1 ] && { shown=0; break; }
  sleep 0.5
done
check $shown "the first instance shows its window"
sleep 1  # the first paint after mapping
xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng >"$shot" 2>/dev/null
check $? "screenshot $shot"
# The skin's artwork brings thousands of colours; a window whose embedded images failed to
# decode shows only its background and menu bar (about 200).
colours=$(pngtopnm "$shot" 2>/dev/null | ppmhist -noheader 2>/dev/null | wc -l)
[ "$colours" -ge 1000 ]
check $? "the window is drawn from its artwork ($colours colours on the screen)"

timeout 40 wine "$panel" /shutdown
check $? "/shutdown is handed to the first instance"
ended=1
for tenths in $(seq 1 200); do
  kill -0 "$first" 2>/dev/null || { ended=0; break; }
  sleep 0.1
done
check $ended "the first instance ends (within $((tenths / 10)).$((tenths % 10)) s)"
if [ $ended -eq 0 ]; then
  wait "$first"
  check $? "the first instance's exit status is 0"
else
  kill "$first" 2>/dev/null
fi
# With no panel running, "/init" applies the factory defaults and ends by itself.
timeout 40 wine "$panel" /init
check $? "/init with no panel running ends by itself, status 0"

if [ $failures -gt 0 ]; then
  echo "--- the first instance's output:"
  cat "$log"
fi
rm -f "$log"
[ $failures -eq 0 ]
