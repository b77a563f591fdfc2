#!/bin/sh
# Runs a command with icewm managing the (virtual) display, then ends icewm. The tests it runs
# wait for the window manager themselves (QUORRIN_XVFB_WM=1 tells them one is coming).
# Usage: with_window_manager.sh COMMAND [ARGS...]
command -v icewm > /dev/null || { echo "with_window_manager: icewm missing (scripts/install-deps.sh installs it); skipped"; exit 77; }
icewm > /dev/null 2>&1 &
wm=$!
QUORRIN_XVFB_WM=1 "$@"
status=$?
kill "$wm" 2> /dev/null
wait "$wm" 2> /dev/null
exit $status
