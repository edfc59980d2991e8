BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

FUZZ_SECONDS ?= 20
# The browser build, and whether `make test` runs its tests too (WEB_TESTS=0 leaves them out).
WEB_BUILD ?= build-web
WEB_TESTS ?= 1
WEB_PORT ?= 8080
WEB_CMAKE_FLAGS ?=

.PHONY: deps configure build test play sanitize fuzz format clean web serve-web test-web

deps:
	@./scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS) >/dev/null

build: configure
	@./scripts/build.sh $(BUILD) $(JOBS) all "everything (game, tests, benchmarks)"

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	@if [ "$(WEB_TESTS)" != 0 ]; then $(MAKE) --no-print-directory test-web; fi

# The page, korvane-node and the test executables for node, built with emscripten. The
# native binary of $(BUILD) is what the browser build's transcripts are compared with.
web: deps
	@./scripts/build-web.sh $(WEB_BUILD) $(JOBS) -DKORVANE_NATIVE_BINARY=$(abspath $(BUILD))/korvane $(WEB_CMAKE_FLAGS)

# Serves the page on all addresses of this machine and prints where to open it.
serve-web: web
	@python3 scripts/serve-web.py $(WEB_BUILD)/page $(WEB_PORT)

# The tests under node and in headless Chromium, after the native build they compare with.
test-web: build web
	@cd $(WEB_BUILD) && ctest --output-on-failure -j $(JOBS)

# The game alone: tests and benchmarks are built by `make test`.
play: configure
	@./scripts/build.sh $(BUILD) $(JOBS) korvane "the game"
	@./scripts/play.sh $(BUILD)

sanitize:
	@$(MAKE) test BUILD=build-asan CMAKE_FLAGS="-DKORVANE_SANITIZE=ON -DKORVANE_WERROR=ON -DCMAKE_BUILD_TYPE=Debug"

fuzz: deps
	@JOBS=$(JOBS) ./fuzz/run.sh $(FUZZ_SECONDS) build-fuzz

format:
	@find engine kits game app tests bench fuzz -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	@rm -rf build build-*
