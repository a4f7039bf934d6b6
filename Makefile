# make play   – build and open the game in a window
# make play-online – the game against the local backend, which prints each handshake and event batch
#                    and keeps its records in the data folder
# make test   – build the sanitizer test build and run every test suite and a bounded fuzz run,
#               then in the release build one run of each benchmark and the bot through every level
# make bench  – build and run the benchmarks
# make fuzz   – only the libFuzzer targets of that build, each for FUZZ_SECONDS
# make arm64  – cross-build everything for aarch64-linux-gnu (release, no sanitizers)
# make arm64-test – run its ctest suites under qemu-aarch64 (ARM64_TESTS=regex for a subset)
.PHONY: play play-online test unit fuzz bench bench-smoke autoplay-all build setup clean arm64 arm64-test arm64-ci setup-arm64

JOBS ?= $(shell nproc)
CMAKE_FLAGS := -G Ninja -DCMAKE_CXX_COMPILER=clang++-19 -DCMAKE_C_COMPILER=clang-19

setup:
	@scripts/setup

# One release build serves the game and the benchmarks.
build/release/build.ninja: | setup
	cmake -S . -B build/release $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGLIMO_TESTS=OFF -DGLIMO_BENCH=ON

build: setup build/release/build.ninja
	cmake --build build/release --target glimo -j $(JOBS)

play: build
	build/release/src/main/glimo $(ARGS)

# The game's data folder, where the server's records go too.
ONLINE_DATA ?= $(or $(GLIMO_DATA_DIR),$(or $(XDG_DATA_HOME),$(HOME)/.local/share)/glimo)
# The signature the local server expects and the game sends: a setting of
# this build, handed to both as $$GLIMO_SIGNATURE_KEY.
GLIMO_SIGNATURE_KEY ?= loopback-development-signature
ONLINE_PORT ?= 8787

play-online: setup build/release/build.ninja
	cmake --build build/release --target glimo glimo_backend -j $(JOBS)
	@mkdir -p "$(ONLINE_DATA)"
	@export GLIMO_SIGNATURE_KEY='$(GLIMO_SIGNATURE_KEY)' GLIMO_DATA_DIR="$(ONLINE_DATA)"; \
	  build/release/tools/backend/glimo_backend --host 127.0.0.1 --port $(ONLINE_PORT) \
	    --events-log "$(ONLINE_DATA)/events.jsonl" --records "$(ONLINE_DATA)/server" & server=$$!; \
	  trap 'kill $$server 2>/dev/null; wait $$server 2>/dev/null' EXIT INT TERM; \
	  sleep 0.5; \
	  build/release/src/main/glimo --server http://127.0.0.1:$(ONLINE_PORT) $(ARGS)

FUZZ_SECONDS ?= 15

# One sanitizer build serves the unit tests and the fuzz targets; the fuzz
# runs are bounded ctest entries ("fuzz.<name>"), so CI compiles the tree once.
build/test/build.ninja: | setup
	cmake -S . -B build/test $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=Debug -DGLIMO_SANITIZE=ON -DGLIMO_TESTS=ON -DGLIMO_FUZZ=ON

test: unit bench-smoke autoplay-all

unit: setup build/test/build.ninja
	cmake -S . -B build/test -DGLIMO_FUZZ=ON -DGLIMO_FUZZ_SECONDS=$(FUZZ_SECONDS) > /dev/null
	cmake --build build/test -j $(JOBS)
	cd build/test && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
	  ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure -j $(JOBS) --timeout 300

# Only the fuzz targets, in the same build.
fuzz: setup build/test/build.ninja
	cmake -S . -B build/test -DGLIMO_FUZZ=ON -DGLIMO_FUZZ_SECONDS=$(FUZZ_SECONDS) > /dev/null
	cmake --build build/test --target fuzz_all -j $(JOBS)
	cd build/test && ASAN_OPTIONS=detect_leaks=1 ctest -R '^fuzz\.' --output-on-failure -j $(JOBS)

# Runs every benchmark with $(1) as its arguments; a benchmark that reports
# an error fails the run (Google Benchmark itself still exits 0).
run_benchmarks = @for b in build/release/bench/*_bench; do echo "== $$b"; \
	  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy $$b $(1) > build/release/last_bench_run.txt 2>&1; status=$$?; \
	  cat build/release/last_bench_run.txt; \
	  if [ $$status -ne 0 ] || grep -q "ERROR OCCURRED" build/release/last_bench_run.txt; then exit 1; fi; done

bench: setup build/release/build.ninja
	cmake -S . -B build/release -DGLIMO_BENCH=ON > /dev/null
	cmake --build build/release -j $(JOBS)
	$(call run_benchmarks,)

# Keeps the benchmarks compiling and running: one iteration of each.
bench-smoke: setup build/release/build.ninja
	cmake -S . -B build/release -DGLIMO_BENCH=ON > /dev/null
	cmake --build build/release -j $(JOBS)
	$(call run_benchmarks,--benchmark_min_time=0)

# The bot wins every built-in level of the release game on a fresh data
# folder, through the lobby and by taps; a run that stalls is stopped.
autoplay-all: setup build/release/build.ninja
	cmake --build build/release --target glimo -j $(JOBS)
	cmake -DGLIMO=build/release/src/main/glimo -DASSETS=assets -DWORK=build/release \
	  -P tests/main/autoplay_all_levels.cmake

setup-arm64:
	@scripts/setup arm64

build/arm64/build.ninja: | setup-arm64
	cmake -S . -B build/arm64 $(CMAKE_FLAGS) --toolchain cmake/aarch64-linux-gnu.cmake \
	  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGLIMO_TESTS=ON

arm64: setup-arm64 build/arm64/build.ninja
	cmake --build build/arm64 -j $(JOBS)

# Cannot run under emulation (README, 64-bit Arm): each case gives a loopback
# request a 0.3 s deadline that an emulated request overruns.
ARM64_UNEMULATED := ^foundation\.http\.Table/HttpDataSourceCodeTest\.|^foundation\.network\.Table/ProbeTest\.
ARM64_TESTS ?=
arm64-test: arm64
	cd build/arm64 && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
	  ctest --output-on-failure -j $(JOBS) --timeout 300 -E '$(ARM64_UNEMULATED)' $(if $(ARM64_TESTS),-R '$(ARM64_TESTS)')

# CI's share of the emulated run, to keep CI short: the game and the puzzle,
# level and foundation suites (`make arm64-test` runs every suite).
ARM64_CI_SUITES := puzzle|level|foundation
arm64-ci: setup-arm64 build/arm64/build.ninja
	cmake --build build/arm64 -j $(JOBS) --target glimo \
	  $$(ninja -C build/arm64 -t targets all | sed -n -E 's/^(($(ARM64_CI_SUITES))[a-z_]*_tests):.*/\1/p')
	cd build/arm64 && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
	  ctest --output-on-failure -j $(JOBS) --timeout 300 -E '$(ARM64_UNEMULATED)' \
	  -R '^($(ARM64_CI_SUITES))\.|^main\.glimo\.headless_frames$$'

clean:
	rm -rf build
