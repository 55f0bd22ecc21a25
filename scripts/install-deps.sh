#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the desktop build need.
# Idempotent: installs only what is missing, and nothing at all when everything is present.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  libsdl2-dev libbullet-dev libopenal-dev libsqlite3-dev
  nlohmann-json3-dev libglm-dev libstb-dev libtweeny-dev fonts-dejavu-core fonts-comfortaa
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  xvfb xauth xdotool gnuplot-nox clang-format
)
# `install-deps.sh fuzz`: the distribution's clang and its libFuzzer runtime, for `make fuzz`.
if [ "${1:-}" = fuzz ]; then
  packages+=(clang-14 libclang-rt-14-dev)
fi
# `install-deps.sh package`: the icon rasteriser and the checkers of `make package-check`.
if [ "${1:-}" = package ]; then
  packages+=(librsvg2-bin lintian appstream desktop-file-utils)
fi

missing=()
for pkg in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$pkg")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "install-deps: installing ${missing[*]}"
sudo=()
if [ "$(id -u)" -ne 0 ]; then
  sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
