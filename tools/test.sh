#!/usr/bin/env bash
# Installs what is missing, builds, and passes every test: the normal build's tests, the
# OpenGL ES build's pictures against the desktop build's, the play scripts and recorded sessions
# again in a clang build on LLVM's libc++ (the phone's C++ library), the same tests under
# AddressSanitizer and UndefinedBehaviorSanitizer (the window's among them, drawn offscreen), and
# a short run of each fuzz target. Every step builds and runs in parallel, the tests in a shuffled
# order so that a test leaning on another's leftovers or order fails here and not on a player's
# machine.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
jobs=$(nproc)

cmake --preset dev >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build -j"$jobs" --schedule-random --output-on-failure --timeout 600
bash tools/gl_parity.sh build

# The expected lines are the GNU build's: a game that drew or computed differently on the phone's
# standard library would fail here. Only the program is built: no test program links against
# libc++ (Debian's GoogleTest is built on GNU's library).
cmake --preset libcxx >/dev/null
cmake --build build-libcxx -j"$jobs" --target zombie
ctest --test-dir build-libcxx -j"$jobs" --schedule-random -L play-script --output-on-failure --timeout 600

cmake --preset sanitize >/dev/null
cmake --build build-sanitize -j"$jobs"
bash tools/fuzz.sh 30
ctest --test-dir build-sanitize -j"$jobs" --schedule-random --output-on-failure --timeout 900
