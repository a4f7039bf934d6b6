# make play   – build and open the game in a window
# make test   – build the sanitizer test build and run every test suite
# make bench  – build and run the benchmarks
# make fuzz   – build the libFuzzer targets and run each for FUZZ_SECONDS
# make arm64  – cross-build everything for aarch64-linux-gnu (release, no sanitizers)
# make arm64-test – run its ctest suites under qemu-aarch64 (ARM64_TESTS=regex for a subset)
.PHONY: play test unit fuzz bench build setup clean arm64 arm64-test setup-arm64

JOBS ?= $(shell nproc)
CMAKE_FLAGS := -G Ninja -DCMAKE_CXX_COMPILER=clang++-19 -DCMAKE_C_COMPILER=clang-19

setup:
	@scripts/setup

build/release/build.ninja: | setup
	cmake -S . -B build/release $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGLIMO_TESTS=OFF

build: setup build/release/build.ninja
	cmake --build build/release --target glimo -j $(JOBS)

play: build
	build/release/src/main/glimo $(ARGS)

build/test/build.ninja: | setup
	cmake -S . -B build/test $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=Debug -DGLIMO_SANITIZE=ON -DGLIMO_TESTS=ON

test: unit fuzz

unit: setup build/test/build.ninja
	cmake --build build/test -j $(JOBS)
	cd build/test && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
	  ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure -j $(JOBS) --timeout 300

FUZZ_SECONDS ?= 15
build/fuzz/build.ninja: | setup
	cmake -S . -B build/fuzz $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=Debug -DGLIMO_SANITIZE=ON -DGLIMO_TESTS=ON -DGLIMO_FUZZ=ON

fuzz: setup build/fuzz/build.ninja
	cmake -S . -B build/fuzz -DGLIMO_FUZZ_SECONDS=$(FUZZ_SECONDS) > /dev/null
	cmake --build build/fuzz --target fuzz_all -j $(JOBS)
	cd build/fuzz && ASAN_OPTIONS=detect_leaks=1 ctest -R '^fuzz\.' --output-on-failure -j $(JOBS)

build/bench/build.ninja: | setup
	cmake -S . -B build/bench $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=Release -DGLIMO_TESTS=OFF -DGLIMO_BENCH=ON

bench: setup build/bench/build.ninja
	cmake --build build/bench -j $(JOBS)
	@for b in build/bench/bench/*_bench; do echo "== $$b"; SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy $$b || exit 1; done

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

clean:
	rm -rf build
