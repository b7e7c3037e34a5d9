#!/usr/bin/env bash
# Installs what is missing, builds the game, and opens it in a window.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake --preset dev >/dev/null
cmake --build build -j"$(nproc)" --target zombie
exec ./build/app/zombie "$@"
