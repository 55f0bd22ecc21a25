#!/usr/bin/env bash
# Builds SDL2, Bullet and SQLite for the web with emscripten from Debian's source packages, at
# the versions the desktop build links, each into a folder of its own keyed by that version:
#   CACHE/<source package>-<version>/{include,lib}
# A folder that holds its .built stamp is kept as it is, so only a new version builds again.
# Prints one line per library: "<name> <folder>".
#   scripts/web-deps.sh [CACHE]   (default build/web-deps)
set -euo pipefail

cache=$(realpath -m "${1:-build/web-deps}")
jobs=${JOBS:-8}
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

for tool in emcmake emcc emar apt-get dpkg-source tclsh; do
  if ! command -v "$tool" >/dev/null; then
    echo "web-deps: $tool is missing; run scripts/install-deps.sh web" >&2
    exit 1
  fi
done

# "<source package> <version>" of the Debian package the desktop build uses.
source_of() {
  dpkg-query -W -f='${source:Package} ${source:Version}' "$1" 2>/dev/null || {
    echo "web-deps: $1 is not installed; run scripts/install-deps.sh" >&2
    exit 1
  }
}

# Unpacks the source package (with Debian's patches) into $1/src.
fetch_source() {
  local dir=$1 package=$2 version=$3
  rm -rf "$dir/src" "$dir/download"
  mkdir -p "$dir/download"
  (cd "$dir/download" && apt-get source -q "$package=$version" >download.log 2>&1) || {
    echo "web-deps: apt-get source $package=$version failed (see $dir/download/download.log);" \
      "scripts/install-deps.sh web adds the deb-src entry it needs" >&2
    exit 1
  }
  local unpacked
  unpacked=$(find "$dir/download" -mindepth 1 -maxdepth 1 -type d | head -n 1)
  mv "$unpacked" "$dir/src"
  rm -rf "$dir/download"
}

build_sdl2() {
  local dir=$1
  emcmake cmake -S "$dir/src" -B "$dir/build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$dir" \
    -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF >"$dir/build.log" 2>&1
  cmake --build "$dir/build" -j "$jobs" >>"$dir/build.log" 2>&1
  cmake --install "$dir/build" >>"$dir/build.log" 2>&1
}

build_bullet() {
  local dir=$1
  emcmake cmake -S "$dir/src" -B "$dir/build" -DCMAKE_BUILD_TYPE=Release -DUSE_DOUBLE_PRECISION=OFF \
    -DBUILD_BULLET2_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_EXTRAS=OFF \
    -DBUILD_BULLET3=OFF -DBUILD_UNIT_TESTS=OFF -DBUILD_PYBULLET=OFF -DBUILD_SHARED_LIBS=OFF \
    -DBUILD_ENET=OFF -DBUILD_CLSOCKET=OFF >"$dir/build.log" 2>&1
  cmake --build "$dir/build" -j "$jobs" --target BulletDynamics BulletCollision LinearMath >>"$dir/build.log" 2>&1
  mkdir -p "$dir/lib" "$dir/include/bullet"
  find "$dir/build/src" -name '*.a' -exec cp {} "$dir/lib/" \;
  (cd "$dir/src/src" && find . -name '*.h' -exec cp --parents {} "$dir/include/bullet/" \;)
}

build_sqlite() {
  local dir=$1
  (cd "$dir/src" && ./configure >"$dir/build.log" 2>&1 && make sqlite3.c >>"$dir/build.log" 2>&1)
  mkdir -p "$dir/lib" "$dir/include"
  # One thread, no extensions; the page writes the files back to the browser's storage itself.
  emcc -O2 -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION=1 -c "$dir/src/sqlite3.c" \
    -o "$dir/build-sqlite3.o" >>"$dir/build.log" 2>&1
  emar rcs "$dir/lib/libsqlite3.a" "$dir/build-sqlite3.o"
  cp "$dir/src/sqlite3.h" "$dir/src/sqlite3ext.h" "$dir/include/"
  rm -f "$dir/build-sqlite3.o"
}

# name, Debian -dev package, build function
deps=(
  "sdl2 libsdl2-dev build_sdl2"
  "bullet libbullet-dev build_bullet"
  "sqlite3 libsqlite3-dev build_sqlite"
)

mkdir -p "$cache"
for entry in "${deps[@]}"; do
  read -r name dev builder <<<"$entry"
  read -r package version <<<"$(source_of "$dev")"
  dir="$cache/$package-$version"
  if [ ! -f "$dir/.built" ]; then
    echo "web-deps: building $package $version for the web (once)" >&2
    rm -rf "$dir"
    mkdir -p "$dir"
    fetch_source "$dir" "$package" "$version"
    if ! "$builder" "$dir"; then
      echo "web-deps: building $package failed; see $dir/build.log" >&2
      exit 1
    fi
    rm -rf "$dir/src" "$dir/build"
    touch "$dir/.built"
  fi
  echo "$name $dir"
done
