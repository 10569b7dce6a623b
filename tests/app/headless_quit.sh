#!/bin/sh
# The game headless, ended by a signal and by saves that fail: the first must save and quit with 0,
# the second must end with 3 and say why.
# Usage: headless_quit.sh <ballet> <scratch folder>
set -u
ballet="$1"
scratch="$2"
rm -rf "$scratch" && mkdir -p "$scratch"

for signal in INT TERM; do
  data="$scratch/signal-$signal"
  "$ballet" --headless --frames 1000000 --data-dir "$data" > "$scratch/$signal.log" 2>&1 &
  pid=$!
  # Wait until the first level is under way, then ask the run to stop.
  for _ in $(seq 1 100); do
    [ -f "$data/prefs.json" ] && break
    sleep 0.1
  done
  kill -s "$signal" "$pid"
  wait "$pid"
  code=$?
  if [ "$code" -ne 0 ]; then echo "SIG$signal: exit code $code, expected 0"; exit 1; fi
  grep -q "Engine->Quit: quit after frame" "$scratch/$signal.log" || { echo "SIG$signal: no clean quit"; exit 1; }
  grep -q '"VERSION_CODE":2' "$data/prefs.json" || { echo "SIG$signal: nothing was saved"; exit 1; }
done

data="$scratch/data-is-a-file"
echo "not a folder" > "$data"
"$ballet" --headless --frames 30 --data-dir "$data" > "$scratch/unsaved.log" 2>&1
code=$?
if [ "$code" -ne 3 ]; then echo "failed saves: exit code $code, expected 3"; exit 1; fi
grep -q "main: progress could not be saved this session" "$scratch/unsaved.log" || { echo "failed saves: not said"; exit 1; }
echo "headless quits: ok"
