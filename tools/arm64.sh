#!/usr/bin/env bash
# Cross-builds the game and all its tests for arm64, the phones' CPU, with Debian's cross
# compiler and arm64 multiarch libraries, and runs the whole test suite under qemu-user; before
# that, links the game's library as the phone's build does (tools/android_link_check.sh).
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

# The phone's library first: the way the phone links it, so a library missing from its link
# stops here (tools/android_link_check.sh).
bash tools/android_link_check.sh

cmake --preset arm64 >/dev/null
cmake --build build-arm64 -j"$jobs"
# Everything runs several times slower under the emulator: the per-test limit is the
# sanitize build's.
ctest --test-dir build-arm64 -j"$jobs" --output-on-failure --timeout 900 "$@"
