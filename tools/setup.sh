#!/usr/bin/env bash
# Installs the Debian packages the game builds and tests with, only those that are missing.
# Safe to run again; needs root (or sudo) only when something is missing.
#
#   bash tools/setup.sh          the desktop build, its tests and tools
#   bash tools/setup.sh arm64    also the arm64 cross build and qemu to run it (tools/arm64.sh)
set -euo pipefail

packages=(
  build-essential cmake pkg-config git
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libbullet-dev libsqlite3-dev nlohmann-json3-dev libglm-dev libstb-dev
  libgl-dev libegl-dev libgles-dev libgl1-mesa-dri
  libgtest-dev libgmock-dev libbenchmark-dev
  openjdk-17-jdk-headless
  clang clang-format libclang-rt-14-dev libc++-dev libc++abi-dev
  xvfb xauth fonts-dejavu-core
)

# The cross compiler, qemu, and every library above again in its arm64 multiarch form: Mesa's
# software renderer for the GL tests, an arm64 JDK for the JNI tests (javac stays the host's).
# libjack-dev is named because apt's resolver fails to choose it for SDL_mixer's fluidsynth.
arm64_packages=(
  g++-aarch64-linux-gnu qemu-user
  libsdl2-dev:arm64 libsdl2-ttf-dev:arm64 libsdl2-mixer-dev:arm64 libjack-dev:arm64
  libbullet-dev:arm64 libsqlite3-dev:arm64 libstb-dev:arm64
  libgl-dev:arm64 libegl-dev:arm64 libgles-dev:arm64 libgl1-mesa-dri:arm64
  libgtest-dev:arm64 libgmock-dev:arm64
  openjdk-17-jdk-headless:arm64
)

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
case "${1:-}" in
  "") ;;
  arm64)
    packages+=("${arm64_packages[@]}")
    dpkg --print-foreign-architectures | grep -qx arm64 || $sudo dpkg --add-architecture arm64
    ;;
  *) echo "usage: setup.sh [arm64]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
