#!/usr/bin/env bash
# Reads the Qt program's windows from outside as a Linux screen reader does: the program runs on a
# virtual X display with the accessibility bus of a D-Bus session of its own, and atspi_tree.py
# walks its tree (the main window, then the dialogs its buttons open) and fails on an element
# that takes input but has no spoken name.
# Usage: atspi_tree.sh PROGRAM (run inside xvfb-run and dbus-run-session, as the test does).
set -u
program=$1
here=$(cd "$(dirname "$0")" && pwd)
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir"
mkdir baseq2  # a game folder, so the program works here without asking for one
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# On the virtual display, whatever platform the other tests run on: offscreen has no bridge.
export QT_QPA_PLATFORM=xcb
/usr/libexec/at-spi-bus-launcher --launch-immediately &
bus=$!
sleep 1
"$program" &
pid=$!
/usr/bin/python3 "$here/atspi_tree.py" tavrin-fragstart "Tavrin Fragstart Pro for Quake2 V3.20" \
  "Add mod to list=Add mod" "Help=Help" "Credits=Credits"
status=$?
kill "$pid" "$bus" 2>/dev/null
wait "$pid" 2>/dev/null
exit "$status"
