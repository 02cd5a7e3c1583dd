#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. Arguments go to CTest: -L geometry, say.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
# A bare system may have no UTF-8 locale set; Qt then warns at each start, which the start-up test counts as a fault.
if [[ $(locale charmap 2>/dev/null) != UTF-8 ]]; then
    export LC_ALL=C.UTF-8
fi
cmake --preset default
cmake --build build
ctest --test-dir build --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"
