#!/usr/bin/env bash
# `make web`: the game for the browser in build/web/ (index.html, page.js, the service worker, the
# manifest and icons, bellybash.js, .wasm and .data), built with Debian's emscripten. SDL2, Bullet
# and SQLite are built once per version into a cache outside the checkout (scripts/web-deps.sh:
# ~/.cache/bellybash-web-deps, or $BELLYBASH_WEB_DEPS); later runs rebuild only the game.
set -euo pipefail
cd "$(dirname "$0")/.."
out=build/web
mkdir -p build
jobs=${JOBS:-8}
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

deps=$(JOBS=$jobs bash scripts/web-deps.sh)
dep() { awk -v name="$1" '$1 == name { print $2 }' <<<"$deps"; }

cmake --preset web -DBELLYBASH_WEB_SDL2="$(dep sdl2)" -DBELLYBASH_WEB_BULLET="$(dep bullet)" \
  -DBELLYBASH_WEB_SQLITE="$(dep sqlite3)" >build/web-configure.log 2>&1 || {
  cat build/web-configure.log >&2
  exit 1
}
cmake --build --preset web -j "$jobs"

mkdir -p "$out"
game_files=(bellybash.js bellybash.wasm bellybash.data)
for f in "${game_files[@]}"; do cp build/web-build/"$f" "$out/"; done
cp web/page/index.html web/page/page.js web/page/sw.js web/page/manifest.webmanifest "$out/"
cp packaging/bellybash.svg "$out/icon.svg"
if [ ! -f "$out/icon-512.png" ] || [ "$out/icon-512.png" -ot scripts/web-icons.py ] ||
  [ "$out/icon-512.png" -ot packaging/bellybash.svg ]; then
  python3 scripts/web-icons.py "$out"
fi

# The build's name (a digest of everything served) keys the offline copy; the sizes drive the
# loading bar.
version=$(cd "$out" && cat "${game_files[@]}" index.html page.js sw.js manifest.webmanifest | sha256sum | cut -c1-16)
{
  echo "// Written by scripts/web-build.sh: this build's name and its game files with their sizes."
  printf "self.BELLYBASH_BUILD = {version: '%s', files: {" "$version"
  sep=""
  for f in "${game_files[@]}"; do
    printf "%s'%s': %d" "$sep" "$f" "$(stat -c %s "$out/$f")"
    sep=", "
  done
  echo "}};"
} >"$out/build-info.js"
echo "web: $out/ (build $version)"
