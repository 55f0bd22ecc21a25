# Front door of the build. `make play` and `make test` set up a fresh Debian machine first.
JOBS ?= $(shell nproc)


.PHONY: all build debug asan play test test-asan bench bench-window bench-all soak fuzz fuzz-build deps format format-check clean install package package-check web serve-web test-web bench-web characters

all: build

# NO_DEPS=1 skips it, for a machine where nothing can be installed (install-deps.sh says what to run).
deps:
	@bash scripts/install-deps.sh

build/release/CMakeCache.txt:
	cmake --preset release

build/debug/CMakeCache.txt:
	cmake --preset debug

build/asan/CMakeCache.txt:
	cmake --preset asan

build: build/release/CMakeCache.txt
	cmake --build --preset release -j $(JOBS)

debug: build/debug/CMakeCache.txt
	cmake --build --preset debug -j $(JOBS)

asan: build/asan/CMakeCache.txt
	cmake --build --preset asan -j $(JOBS)

play: deps build
	@bash scripts/play.sh

# The tests a missing tool (Xvfb, xdotool, gnuplot) made skip are named once at the end; in CI
# (CI or BELLYBASH_REQUIRE_TOOLS set) those tests fail instead.
test: deps debug
	@status=0; ctest --preset debug || status=$$?; bash scripts/skipped-tools.sh build/debug; exit $$status

# The suite under the address and undefined-behaviour sanitizers. Its preset gives OpenAL the
# null device, so the sound device's code runs (and is leak-checked) on a machine without a card.
test-asan: deps asan
	@status=0; ctest --preset asan || status=$$?; bash scripts/skipped-tools.sh build/asan; exit $$status

# The engine's headless speed: the runner workload against its engine-free floor, a real level's
# frame against the runner's, a level's build, start-up and peak memory, each with its ratio.
BENCH_TARGETS = bellybash runner_workload runner_floor_workload level_workload level_build_bench process_probe
bench: deps build/release/CMakeCache.txt
	cmake --build --preset release -j $(JOBS) --target $(BENCH_TARGETS)
	@bash bench/compare.sh build/release

# CPU per windowed frame on a run and a fight, against a one-quad floor on the same display and
# driver (under Xvfb with Mesa's software rasteriser unless a display is given).
bench-window: deps build/release/CMakeCache.txt
	cmake --build --preset release -j $(JOBS) --target bellybash bellybash_window window_probe quad_floor_window
	@bash bench/compare-window.sh build/release

# Every benchmark program, the micro benchmarks included.
bench-all: deps build
	@for b in build/release/bench/*; do if [ -x "$$b" ] && [ -f "$$b" ]; then echo "== $$b"; "$$b" || exit 1; fi; done

# 1,000 autoplayed levels in one process: one JSON line with the peak memory after 50, 500 and
# 1,000 levels; fails on a stall or on more than 1 MB of growth after level 50.
soak: deps build
	bash scripts/soak.sh build/release/bellybash

# The level-file, input-script, recording and character-model fuzz targets, FUZZ_SECONDS (default 60) each, under
# clang's libFuzzer; they link the game's own libraries, built by clang in build/fuzz.
fuzz:
	@bash scripts/install-deps.sh fuzz
	JOBS=$(JOBS) bash scripts/fuzz.sh

# The fuzz targets built and not run: CI builds them wherever clang is present.
fuzz-build:
	@bash scripts/install-deps.sh fuzz
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)

# Regenerates the characters' model files in content/characters from tools/characters (the
# test `characters_match_generator` fails when the committed files differ from its output).
characters: deps build/debug/CMakeCache.txt
	cmake --build --preset debug -j $(JOBS) --target make_characters
	build/debug/make_characters content/characters

# Installs the release build under PREFIX (default /usr/local); DESTDIR stages it elsewhere.
PREFIX ?= /usr/local
INSTALL_TARGETS = bellybash bellybash_window bellybash_install_pieces
install: build/release/CMakeCache.txt
	cmake --build --preset release -j $(JOBS) --target $(INSTALL_TARGETS)
	DESTDIR="$(DESTDIR)" cmake --install build/release --prefix "$(PREFIX)"

# A Debian package of the release build in build/release (installs under /usr).
# Configured again so a newly installed rsvg-convert is found and the PNG icons go in.
package:
	@bash scripts/install-deps.sh package
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target $(INSTALL_TARGETS)
	cd build/release && cpack -G DEB

# The package as a distribution would check it: lintian --pedantic with no error or warning, the
# metainfo through appstreamcli and the desktop entry through desktop-file-validate. Kept out of
# `make test` (it needs the release build); CI runs it after the tests.
package-check: package
	@bash packaging/check-package.sh build/release

# The game for a browser in build/web/ (page, .js, .wasm, data), made with Debian's emscripten;
# SDL2, Bullet and SQLite are built once per version from Debian's source packages into
# ~/.cache/bellybash-web-deps/ (BELLYBASH_WEB_DEPS= for another folder), which fresh clones share.
# Serve the folder over http(s) from any static host.
web:
	@bash scripts/install-deps.sh web
	JOBS=$(JOBS) bash scripts/web-build.sh

# build/web on http://127.0.0.1:$(WEB_PORT)/ for a browser on this machine.
WEB_PORT ?= 8080
serve-web: web
	python3 -m http.server --bind 127.0.0.1 $(WEB_PORT) --directory build/web

# The browser tests' driver (playwright-core, at the version of the committed lock file).
web/test/node_modules: web/test/package.json web/test/package-lock.json
	cd web/test && npm ci --ignore-scripts --no-audit --no-fund
	@touch $@

# The web build in Debian's Chromium, headless: start screen against the desktop's, touch, the
# built-in player, saved progress over a reload and a browser restart, a second tab, offline.
test-web: web debug web/test/node_modules
	cd web/test && node test-web.mjs ../../build/web ../../build/debug/bellybash

# Download sizes, load time and main-thread time per frame in the browser, beside the desktop's frame.
bench-web: web build/release/CMakeCache.txt web/test/node_modules
	cmake --build --preset release -j $(JOBS) --target bellybash bellybash_window
	cd web/test && node bench-web.mjs ../../build/web ../../build/release/bellybash

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

# Fails on any source file that `make format` would change.
format-check: deps
	@git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

clean:
	rm -rf build
