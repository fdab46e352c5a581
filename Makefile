# The commands of the README: `make play` and `make test`; `make web` and `make test-web` for the browser.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLARKVANE_WERROR=ON
PREFIX ?= /usr/local

.PHONY: deps configure build play shipped install package check-package test bench asan soak web test-web clean

deps:
	@tools/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# The game and the art it reads, without the tests and benchmarks.
play: configure
	@cmake --build $(BUILD) -j $(JOBS) --target larkvane larkvane_walkthrough_pictures
	./$(BUILD)/larkvane $(ARGS)

# What the install copies: the game, its squeezed art, pages, menu entry and icons.
shipped: configure
	@cmake --build $(BUILD) -j $(JOBS) --target larkvane_shipped

install: shipped
	cmake --install $(BUILD) --prefix $(PREFIX) --strip

package: shipped
	cd $(BUILD) && cpack -G DEB

# Installs the package, plays the walkthrough from the installed game, removes the package.
check-package: package
	tools/check-package.sh $(BUILD)

test: build
	cd $(BUILD) && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ctest --output-on-failure -j $(JOBS)

bench:
	@tools/install-deps.sh --bench
	@cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build build-bench -j $(JOBS)
	cd build-bench && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ./larkvane_bench
	bench/idle.sh build-bench/larkvane
	bench/playthrough.sh build-bench/larkvane
	bench/squeeze.sh build-bench

asan: deps
	@cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLARKVANE_WERROR=ON -DLARKVANE_SANITIZE=ON >/dev/null
	@cmake --build build-asan -j $(JOBS)
	cd build-asan && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 ctest --output-on-failure -j $(JOBS)

# Hours of random play (not run by `make test`, which runs a short form of each soak): ten times
# the counts of the first outside attack. Each soak prints "N runs, F failures" last and keeps the
# reproducer of every failure; all of them run before the target fails.
SOAK_JOBS ?= $(JOBS)
FUZZ_RUNS ?= 19000
MONKEY_RUNS ?= 13820
KILL_RUNS ?= 9200
COPIES_RUNS ?= 1000
soak_build = --bin $(1)/larkvane --tool $(1)/tests/larkvane_soaktool --check $(1)/larkvane_savecheck

soak: build
	@cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLARKVANE_WERROR=ON -DLARKVANE_SANITIZE=ON >/dev/null
	@cmake --build build-asan -j $(JOBS) --target larkvane larkvane_savecheck larkvane_soaktool
	@failed=0; \
	for soak in "fuzz --runs $(FUZZ_RUNS) $(call soak_build,$(BUILD))" "fuzz --runs $(FUZZ_RUNS) $(call soak_build,build-asan)" \
	            "monkey --runs $(MONKEY_RUNS) $(call soak_build,$(BUILD))" "kills --runs $(KILL_RUNS) $(call soak_build,$(BUILD))" \
	            "copies --runs $(COPIES_RUNS) $(call soak_build,$(BUILD))"; do \
	    echo "== soak $$soak"; tests/soak/soak.sh $$soak --jobs $(SOAK_JOBS) || failed=1; \
	done; exit $$failed

# The browser page in build-web/: its SDL is built from Debian's sources once, its art comes
# from the desktop build.
web: deps
	@tools/install-deps.sh --web
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS) --target larkvane_art larkvane_packed_art
	@BUILD=$(BUILD) web/build.sh

test-web: web
	@BUILD=$(BUILD) web/build.sh --testing
	@cd web && npm ci --no-audit --no-fund --silent
	node --test web/walkthrough.test.mjs web/serve.test.mjs
	node web/test.mjs build-web
	node web/measure.mjs build-web

clean:
	rm -rf $(BUILD) build-asan build-bench build-web
