#!/usr/bin/env bash
# Installs what is missing, builds Velmora and starts it. An argument names a file to open.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

"$root/scripts/setup.sh"
cmake -S "$root" --preset default
cmake --build "$root/build" --target velmora
exec "$root/build/bin/velmora" "$@"
