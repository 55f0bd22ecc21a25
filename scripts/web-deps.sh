#!/usr/bin/env bash
# Builds SDL2, Bullet and SQLite for the web with emscripten from Debian's source packages, at
# the versions the desktop build links, each into a folder of its own keyed by that version and by
# the recipe that built it (its flags and the compiler's version):
#   CACHE/<source package>-<version>-<recipe digest>/{include,lib}
# A folder that holds its .built stamp is kept as it is, so only a new version or a new recipe
# builds again. The cache lives outside the checkout, so a fresh clone (CI) reuses it; a lock lets
# two builds share it, and a library is built aside and moved into place only once whole.
# Prints one line per library: "<name> <folder>".
#   scripts/web-deps.sh [CACHE]
#   (default $BELLYBASH_WEB_DEPS, else ${XDG_CACHE_HOME:-~/.cache}/bellybash-web-deps)
set -euo pipefail

cache=$(realpath -m "${1:-${BELLYBASH_WEB_DEPS:-${XDG_CACHE_HOME:-$HOME/.cache}/bellybash-web-deps}}")
jobs=${JOBS:-8}
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

for tool in emcmake emcc emar apt-get dpkg-source tclsh flock sha256sum; do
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

# Small rather than fast, and left as bitcode so the game's link optimises across them too.
size_flags="-Oz -flto -DNDEBUG"
size_cmake=(-DCMAKE_BUILD_TYPE=MinSizeRel "-DCMAKE_C_FLAGS_MINSIZEREL=$size_flags"
  "-DCMAKE_CXX_FLAGS_MINSIZEREL=$size_flags")

build_sdl2() {
  local dir=$1
  emcmake cmake -S "$dir/src" -B "$dir/build" "${size_cmake[@]}" -DCMAKE_INSTALL_PREFIX="$dir" \
    -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF >"$dir/build.log" 2>&1
  cmake --build "$dir/build" -j "$jobs" >>"$dir/build.log" 2>&1
  cmake --install "$dir/build" >>"$dir/build.log" 2>&1
}

build_bullet() {
  local dir=$1
  emcmake cmake -S "$dir/src" -B "$dir/build" "${size_cmake[@]}" -DUSE_DOUBLE_PRECISION=OFF \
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
  # One thread, no extensions, and none of the interfaces the game does not call (JSON, shared
  # cache, progress callbacks, deprecated calls, declared column types); the page writes the files
  # back to the browser's storage itself.
  # shellcheck disable=SC2086 # size_flags is a list of flags
  emcc $size_flags -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION=1 -DSQLITE_DEFAULT_MEMSTATUS=0 \
    -DSQLITE_OMIT_JSON -DSQLITE_OMIT_SHARED_CACHE -DSQLITE_OMIT_PROGRESS_CALLBACK -DSQLITE_OMIT_DEPRECATED \
    -DSQLITE_OMIT_DECLTYPE -DSQLITE_LIKE_DOESNT_MATCH_BLOBS -DSQLITE_MAX_EXPR_DEPTH=0 \
    -c "$dir/src/sqlite3.c" -o "$dir/build-sqlite3.o" >>"$dir/build.log" 2>&1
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

# What makes a build of these libraries differ besides their versions.
recipe() {
  declare -f "$1"
  declare -p size_flags size_cmake
  emcc --version | head -n 1
}

mkdir -p "$cache"
exec 9>"$cache/.lock"
flock 9
for entry in "${deps[@]}"; do
  read -r name dev builder <<<"$entry"
  read -r package version <<<"$(source_of "$dev")"
  dir="$cache/$package-$version-$(recipe "$builder" | sha256sum | cut -c1-12)"
  if [ ! -f "$dir/.built" ]; then
    echo "web-deps: building $package $version for the web (once, into $dir)" >&2
    # Built aside, where a build cut short leaves nothing that looks finished.
    partial="$dir.partial"
    rm -rf "$partial"
    mkdir -p "$partial"
    fetch_source "$partial" "$package" "$version"
    if ! "$builder" "$partial"; then
      echo "web-deps: building $package failed; see $partial/build.log" >&2
      exit 1
    fi
    rm -rf "$partial/src" "$partial/build" "$dir"
    touch "$partial/.built"
    mv "$partial" "$dir"
  fi
  echo "$name $dir"
done
