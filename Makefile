# The front door: `make demo` and `make test` set up the machine, build both
# trees and run. Built files land in build/native/bin and build/windows/bin.
SHELL := /bin/bash
JOBS ?= $(shell nproc)
NATIVE := build/native
WINDOWS := build/windows
WINDOWS64 := build/windows64
FUZZ := build/fuzz
CMAKE_GEN := -G Ninja

.PHONY: all setup build native windows windows-configure dist windows64 fuzz-build test test-native test-windows test-x86 test-fuzz demo screenshots bench clean

all: build

setup:
	@scripts/setup.sh

build: setup native windows

native:
	@cmake --no-warn-unused-cli -S . -B $(NATIVE) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(NATIVE) -j $(JOBS)

windows: windows-configure
	@cmake --build $(WINDOWS) -j $(JOBS)

windows-configure:
	@cmake --no-warn-unused-cli -S . -B $(WINDOWS) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release \
	  -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake -DVC_DIST_DIR="$(CURDIR)/build/dist" >/dev/null

# The release package: build/dist/vcardmod-<version>-win32.zip, from the
# shipped tree's module and calchost.exe only (docs/building.md).
dist: setup windows-configure
	@cmake --build $(WINDOWS) -j $(JOBS) --target dist

# The 64-bit build of the same sources, for running the Windows tests on a
# machine whose kernel runs no 32-bit code (scripts/wine-arch.sh).
windows64:
	@cmake --no-warn-unused-cli -S . -B $(WINDOWS64) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release \
	  -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-x86_64.cmake >/dev/null
	@cmake --build $(WINDOWS64) -j $(JOBS)

fuzz-build:
	@CC=clang CXX=clang++ cmake --no-warn-unused-cli -S . -B $(FUZZ) $(CMAKE_GEN) -DVC_FUZZ=ON \
	  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(FUZZ) -j $(JOBS)

test: setup native windows fuzz-build
	@scripts/run-tests.sh

test-native: native
	@cd $(NATIVE) && ctest --output-on-failure -j $(JOBS)

test-windows: windows
	@scripts/run-windows-tests.sh

# Only the 32-bit step: the shipped 32-bit tree in the emulated guest
# (scripts/x86-guest/), which is built once and cached outside the checkout.
test-x86: setup native windows
	@scripts/x86-guest/run.sh

test-fuzz: fuzz-build
	@scripts/run-fuzzers.sh

demo: setup native windows
	@scripts/demo.sh

screenshots: setup windows
	@scripts/screenshots.sh

bench: native
	@$(NATIVE)/bin/benchmarks

clean:
	rm -rf build
