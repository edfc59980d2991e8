BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

FUZZ_SECONDS ?= 20

.PHONY: deps configure build test play sanitize fuzz format clean

deps:
	@./scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS) >/dev/null

build: configure
	@./scripts/build.sh $(BUILD) $(JOBS) all "everything (game, tests, benchmarks)"

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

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
