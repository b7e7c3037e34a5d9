#!/usr/bin/env bash
# Links the game's library the way the phone's build does, for arm64 on the desktop: the shared
# libmain.so (ZOMBIE_APP_LIBRARY, preset arm64-app, in build-arm64-app) with OpenGL ES, linked
# with -Wl,--no-undefined against the arm64 SDL, SQLite and Bullet, with nothing of the tree but
# the game's own targets. Then checks what SDL's activity needs of it: an arm64 shared library
# that exports SDL_main, the function SDL's Java side runs, and names the libraries it needs.
# tools/arm64.sh runs it; it needs what `bash tools/setup.sh arm64` installs.
#
# What it cannot check here: the phone's host (app/android_host.cpp), which needs SDL's Android
# half, and the libraries built from their sources (android/native/dependencies.cmake).
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset arm64-app >/dev/null
cmake --build build-arm64-app -j"$(nproc)" --target zombie
library=build-arm64-app/app/libmain.so

fail() {
  echo "android_link_check: $library $*" >&2
  exit 1
}
header=$(aarch64-linux-gnu-readelf --file-header "$library")
grep -q 'Type:.*DYN' <<<"$header" || fail "is not a shared library"
grep -q 'Machine:.*AArch64' <<<"$header" || fail "is not built for arm64"
exported=$(aarch64-linux-gnu-nm --dynamic --defined-only "$library")
grep -qE ' T SDL_main$' <<<"$exported" || fail "does not export SDL_main, which SDL's activity calls"
needed=$(aarch64-linux-gnu-readelf --dynamic "$library" | grep NEEDED)
grep -q 'libSDL2-2.0.so' <<<"$needed" || fail "does not name SDL among the libraries it needs"
# The desktop's programs and tests are no part of the phone's build.
for program in zombie_soak zombie_image_diff zombie_autoplay_program; do
  [ ! -e "build-arm64-app/tools/$program" ] || fail "is built with the desktop tool $program"
done
echo "android_link_check: $library links with no undefined symbol and exports SDL_main"
