#!/usr/bin/env bash
# Cross-builds the game and all its tests for arm64, the phones' CPU, with Debian's cross
# compiler and arm64 multiarch libraries, and runs the whole test suite under qemu-user.
# Installs what is missing first (root or sudo only then); safe to run again.
#
#   bash tools/arm64.sh [CTEST ARGUMENTS]     e.g. -R '^play\.' for a part of the suite
#
# The build is build-arm64/ (preset arm64, cmake/toolchains/aarch64-linux-gnu.cmake); a single
# program runs as `qemu-aarch64 build-arm64/app/zombie --headless ...`.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh arm64
jobs=$(nproc)

cmake --preset arm64 >/dev/null
cmake --build build-arm64 -j"$jobs"
# Everything runs several times slower under the emulator: the per-test limit is the
# sanitize build's.
ctest --test-dir build-arm64 -j"$jobs" --output-on-failure --timeout 900 "$@"
