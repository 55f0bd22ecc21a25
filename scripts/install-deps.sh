#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the desktop build need.
# Idempotent: installs only what is missing, and nothing at all when everything is present.
set -euo pipefail

# NO_DEPS=1 (make test NO_DEPS=1): build with what is installed, for a machine where nothing can be.
if [ "${NO_DEPS:-}" = 1 ]; then
  echo "install-deps: NO_DEPS=1, installing nothing"
  exit 0
fi

packages=(
  build-essential cmake pkg-config
  libsdl2-dev libbullet-dev libopenal-dev libsqlite3-dev libfontconfig1-dev
  nlohmann-json3-dev libglm-dev libstb-dev libtweeny-dev fonts-dejavu-core fonts-comfortaa
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  xvfb xauth xdotool xfonts-base x11-utils gnuplot-nox clang-format librsvg2-bin
  libtinygltf-dev libmeshoptimizer-dev
)
# `install-deps.sh fuzz`: the distribution's clang and its libFuzzer runtime, for `make fuzz`.
if [ "${1:-}" = fuzz ]; then
  packages+=(clang-14 libclang-rt-14-dev)
fi
# `install-deps.sh package`: the icon rasteriser and the checkers of `make package-check`.
if [ "${1:-}" = package ]; then
  packages+=(librsvg2-bin lintian appstream desktop-file-utils)
fi
# `install-deps.sh web`: Debian's emscripten, the tools that build SDL2, Bullet and SQLite from
# their source packages, and Chromium with Node.js for the browser tests.
if [ "${1:-}" = web ]; then
  packages+=(emscripten node-acorn tcl dpkg-dev chromium nodejs python3)
  # Debian's npm package conflicts with a Node.js that brings its own npm.
  if ! command -v npm >/dev/null; then packages+=(npm); fi
fi

export DEBIAN_FRONTEND=noninteractive

sudo=()
if [ "$(id -u)" -ne 0 ]; then
  sudo=(sudo)
fi

# Why this user cannot install packages (not root, and sudo missing or unable to ask for its
# password), or nothing when root or sudo can do it.
why_cannot_install() {
  [ "$(id -u)" -eq 0 ] && return 0
  if ! command -v sudo >/dev/null; then
    echo "not root and sudo is not installed"
  elif ! sudo -n true 2>/dev/null && ! [ -t 0 ]; then
    echo "not root, and sudo needs a password that cannot be asked without a terminal"
  fi
}

# Says what an administrator has to run (or how to go on without it) instead of failing inside sudo.
stop_unless_can_install() {
  local why
  why=$(why_cannot_install)
  [ -z "$why" ] && return 0
  echo "install-deps: cannot install $1: $why." >&2
  echo "install-deps: ask an administrator to run, as root:" >&2
  echo "    $2" >&2
  echo "install-deps: or build with what is installed: add NO_DEPS=1 (make test NO_DEPS=1); tests whose" >&2
  echo "install-deps: tools are missing are then skipped and named in the summary" >&2
  exit 1
}

# The web build compiles the desktop's own library versions from their source packages, which
# apt finds only with deb-src entries: the machine's Debian entries, for sources.
source_list=/etc/apt/sources.list.d/bellybash-deb-src.sources
if [ "${1:-}" = web ] && ! grep -rqs '^\(Types:.*deb-src\|deb-src \)' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  debian_list=/etc/apt/sources.list.d/debian.sources
  if [ ! -f "$debian_list" ]; then
    echo "install-deps: no $debian_list to copy a deb-src entry from; add one for the source packages" >&2
    exit 1
  fi
  stop_unless_can_install "a deb-src entry for the source packages" \
    "sed 's/^Types:.*/Types: deb-src/' $debian_list > $source_list && apt-get update"
  echo "install-deps: adding $source_list"
  sed 's/^Types:.*/Types: deb-src/' "$debian_list" | "${sudo[@]}" tee "$source_list" >/dev/null
  "${sudo[@]}" apt-get update -q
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

stop_unless_can_install "${missing[*]}" "apt-get install --no-install-recommends ${missing[*]}"
echo "install-deps: installing ${missing[*]}"
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
