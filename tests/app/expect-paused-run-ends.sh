#!/bin/sh
# Passes when a run paused by its input script (and never resumed) still ends after its
# --seconds of running time, with exit code 0, having run FRAMES frames, and the pause reached
# the game (the services journal of DATA records it).
# Usage: expect-paused-run-ends.sh FRAMES DATA COMMAND [ARGUMENT...]
frames=$1
data=$2
shift 2
rm -rf "$data"
said=$("$@" --data-dir "$data" 2>&1 >/dev/null)
got=$?
if [ "$got" -ne 0 ]; then
    echo "exit code $got instead of 0; it said: $said"
    exit 1
fi
case $said in
    *"Pelgrin stops after $frames frames"*) ;;
    *) echo "expected the run to stop after $frames frames: $said"; exit 1 ;;
esac
journal="$data/services-journal.jsonl"
if ! grep -q '"event":"pause","paused":true' "$journal"; then
    echo "the pause did not reach the game: $(cat "$journal")"
    exit 1
fi
if grep -q '"event":"pause","paused":false' "$journal"; then
    echo "the game was resumed: $(cat "$journal")"
    exit 1
fi
echo "$said" | tail -1
