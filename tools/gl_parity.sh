#!/usr/bin/env bash
# The phone's renderer draws what the desktop's draws: builds the game for OpenGL ES 3.0 (only
# the program, in build-gles), takes a screenshot of every scene of scenes/scenes.json after
# a few seconds of play with the desktop build and with the ES build, and compares them; then
# checks that the ES build draws the same picture after losing its GL context.
#
#   bash tools/gl_parity.sh [DESKTOP_BUILD]     (default: build, which must hold app/zombie
#                                                and tools/zombie_image_diff)
#
# Both draw on Mesa's software renderer, held to the versions phones and desktops are asked
# for, with no display (SDL's offscreen driver). The pictures and, for a scene that does not
# match, a picture of where they differ are kept in build-gles/parity/.
#
# The tolerance: the two variants run the same shaders on the same rasteriser, so a pixel may
# differ only by the rounding of a few operations (measured: at most 2 of 255 in a channel). A
# channel may differ by 8 of 255 (a step the eye does not see in a gradient) and at most 0.5 %
# of a frame's pixels may differ more (edges that round the other way). A lost pattern, a
# missing model or a flat sky change far more than that: the fault this was written for
# changed about 80 % of the pixels.
set -euo pipefail
cd "$(dirname "$0")/.."
desktop=${1:-build}
es=build-gles
out=$es/parity
tolerance=8
max_fraction=0.005

cmake -S . -B "$es" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZOMBIE_GLES=ON -DZOMBIE_TESTS=OFF \
  -DZOMBIE_WERROR=ON >/dev/null
cmake --build "$es" -j"$(nproc)" --target zombie >/dev/null
rm -rf "$out" && mkdir -p "$out"

export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy DISPLAY= ZOMBIE_DATA=$PWD
export MESA_GL_VERSION_OVERRIDE=3.3 MESA_GLES_VERSION_OVERRIDE=3.0

# The moment of each scene that is pictured: three seconds into it, but for the splash the
# zombie's face (it shows from 4 s to 4.5 s).
moment() {
  case $1 in
    splash) echo 'wait 4.2' ;;
    *) echo 'wait 3' ;;
  esac
}

# shot VARIANT_BUILD SCENE FILE: the scene's moment, then its picture.
shot() {
  local store
  store=$(mktemp -u "$PWD/$out/store-XXXXXX")
  printf '%s\nscreenshot %s\n' "$(moment "$2")" "$3" |
    "$1/app/zombie" --scene "$2" --store "$store" --script - >"$3.log" 2>&1 ||
    { echo "$2: the game stopped in $1:"; cat "$3.log"; return 1; }
  rm -f "$store" "$store"-wal "$store"-shm
}

# The scene list is one JSON array of names.
scenes=$(tr -d '\n' <scenes/scenes.json | sed 's/.*\[\(.*\)\].*/\1/' | tr -d '",')
failed=0
for scene in $scenes; do
  shot "$desktop" "$scene" "$out/$scene-gl.png" && shot "$es" "$scene" "$out/$scene-es.png" &&
    "$desktop/tools/zombie_image_diff" "$out/$scene-gl.png" "$out/$scene-es.png" \
      --tolerance $tolerance --max-fraction $max_fraction --diff "$out/$scene-diff.png" \
      --name "$scene" || failed=1
done
if [ "$failed" -ne 0 ]; then
  echo "the OpenGL ES pictures differ from the desktop ones; see $out/"
  exit 1
fi

# A phone may take the GL context away: the ES build draws the same picture after a loss.
cmake -DZOMBIE="$es/app/zombie" -DDIFF="$desktop/tools/zombie_image_diff" -DOUT="$out/context_lost" \
  -P tests/engine/platform/context_lost.cmake
