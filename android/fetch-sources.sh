#!/usr/bin/env bash
# Fetches the sources of the libraries the Android build compiles (android/native/
# dependencies.cmake) and unpacks each into android/third_party/NAME. Every archive must match
# its line in android/sources.sha256 before it is unpacked; an archive with no line stops the
# script with its checksum, to be compared with the one its project publishes and only then
# added (`--pin` adds the lines of the archives fetched in this run, for that second step).
# Safe to run again: what is unpacked already is kept.
set -euo pipefail
cd "$(dirname "$0")"

# NAME URL: the versions the desktop build gets from Debian 12, but for SDL (dependencies.cmake
# says why).
sources=(
  "SDL2-2.30.12 https://github.com/libsdl-org/SDL/releases/download/release-2.30.12/SDL2-2.30.12.tar.gz"
  "SDL2_ttf-2.20.1 https://github.com/libsdl-org/SDL_ttf/releases/download/release-2.20.1/SDL2_ttf-2.20.1.tar.gz"
  "SDL2_mixer-2.6.2 https://github.com/libsdl-org/SDL_mixer/releases/download/release-2.6.2/SDL2_mixer-2.6.2.tar.gz"
  "bullet3-3.24 https://github.com/bulletphysics/bullet3/archive/refs/tags/3.24.tar.gz"
  "sqlite-amalgamation-3400100 https://www.sqlite.org/2022/sqlite-amalgamation-3400100.zip"
  "json-3.11.2 https://github.com/nlohmann/json/releases/download/v3.11.2/json.tar.xz"
  "glm-0.9.9.8 https://github.com/g-truc/glm/releases/download/0.9.9.8/glm-0.9.9.8.zip"
  "stb https://github.com/nothings/stb/archive/8b5f1f37b5b75829fc72d38e7b5d4bcbf8a26d55.tar.gz"
)

pin=false
[ "${1:-}" = "--pin" ] && pin=true
mkdir -p third_party/archives
touch sources.sha256

unpack() {  # archive, destination: the archive's one top folder becomes the destination
  local tmp
  tmp=$(mktemp -d third_party/unpack.XXXXXX)
  case "$1" in
    *.zip) unzip -q "$1" -d "$tmp" ;;
    *) tar -xf "$1" -C "$tmp" ;;
  esac
  mv "$tmp"/* "$2"
  rmdir "$tmp"
}

for entry in "${sources[@]}"; do
  read -r name url <<<"$entry"
  [ -d "third_party/$name" ] && continue
  case "$url" in
    *.tar.gz) ext=tar.gz ;;
    *.tar.xz) ext=tar.xz ;;
    *.zip) ext=zip ;;
  esac
  archive="third_party/archives/$name.$ext"
  [ -f "$archive" ] || curl -fL --proto '=https' --tlsv1.2 -o "$archive" "$url"
  sum=$(sha256sum "$archive" | cut -d' ' -f1)
  line="$sum  ${archive##*/}"
  if ! grep -qx "$line" sources.sha256; then
    if grep -q " ${archive##*/}\$" sources.sha256; then
      echo "fetch-sources: ${archive##*/} does not match its checksum in sources.sha256" >&2
      exit 1
    fi
    if ! $pin; then
      echo "fetch-sources: ${archive##*/} has no checksum in sources.sha256; it is $sum." >&2
      echo "  Compare it with the one $name publishes, then run again with --pin." >&2
      exit 1
    fi
    echo "$line" >>sources.sha256
  fi
  unpack "$archive" "third_party/$name"
done
echo "fetch-sources: every library is in android/third_party"
