#!/usr/bin/env bash
# Runs a command on an X server of its own. Xvfb picks the display number itself, so that any number
# of these can start at once.
set -euo pipefail

exec {display}< <(exec Xvfb -displayfd 1 -screen 0 "${SCREEN_SIZE:-1600x1000}x24" -nolisten tcp -noreset 2>/dev/null)
server=$!
trap 'kill "$server" 2>/dev/null' EXIT
read -r -u "$display" number

unset WAYLAND_DISPLAY
DISPLAY=":$number" QT_QPA_PLATFORM=xcb "$@"
