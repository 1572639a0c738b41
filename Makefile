# The front door: `make demo` and `make test` set up the machine, build both
# trees and run. Built files land in build/native/bin and build/windows/bin.
SHELL := /bin/bash
JOBS ?= $(shell nproc)
NATIVE := build/native
WINDOWS := build/windows
WINDOWS64 := build/windows64
FUZZ := build/fuzz
CMAKE_GEN := -G Ninja
# Where make dist writes the package.
DIST_DIR ?= $(CURDIR)/build/dist
# Each step prints its time; make test adds it to the table it ends with.
PHASE := scripts/phase.sh
# The compiler cache, where installed (scripts/setup.sh installs it): a
# second clone on the same machine, as CI makes one for every run, compiles
# only what changed. Paths below the checkout are hashed relative to it, so
# clones in other folders share it too. VC_CCACHE=0 builds without it;
# scripts/check-reproducible.sh's own build never uses it.
VC_CCACHE ?= 1
ifeq ($(VC_CCACHE)$(shell command -v ccache >/dev/null && echo found),1found)
  CMAKE_GEN += -DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache
  export CCACHE_BASEDIR ?= $(CURDIR)
else
  CMAKE_GEN += -DCMAKE_C_COMPILER_LAUNCHER= -DCMAKE_CXX_COMPILER_LAUNCHER=
endif

.PHONY: all setup setup-all build native windows windows-configure dist windows64 fuzz-build test test-native test-windows test-x86 test-fuzz demo screenshots bench clean

all: build

setup:
	@$(PHASE) "machine set-up (scripts/setup.sh)" scripts/setup.sh

# Also what only a machine without 32-bit code needs on its own: the 64-bit
# twin's compiler and the emulated guest's tools.
setup-all:
	@$(PHASE) "machine set-up, all (scripts/setup.sh --all)" scripts/setup.sh --all

build: setup native windows

native:
	@cmake --no-warn-unused-cli -S . -B $(NATIVE) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@$(PHASE) "native tree" cmake --build $(NATIVE) -j $(JOBS)

windows: windows-configure
	@$(PHASE) "32-bit Windows tree" cmake --build $(WINDOWS) -j $(JOBS)

windows-configure:
	@cmake --no-warn-unused-cli -S . -B $(WINDOWS) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release \
	  -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake -DVC_DIST_DIR="$(DIST_DIR)" >/dev/null

# The release package: build/dist/vcardmod-<version>-win32.zip, from the
# shipped tree's module and calchost.exe only (docs/building.md). Signed when
# VC_SIGN_PFX and VC_SIGN_PASS_FILE name a certificate and its password's
# file: they reach scripts/make_dist.py through the environment alone, never
# a command line or CMake's cache.
dist: setup windows-configure
	@cmake --build $(WINDOWS) -j $(JOBS) --target dist

# The 64-bit build of the same sources, for running the Windows tests on a
# machine whose kernel runs no 32-bit code (scripts/wine-arch.sh).
windows64: setup-all
	@cmake --no-warn-unused-cli -S . -B $(WINDOWS64) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release \
	  -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-x86_64.cmake >/dev/null
	@$(PHASE) "64-bit Windows twin tree" cmake --build $(WINDOWS64) -j $(JOBS)

fuzz-build:
	@CC=clang CXX=clang++ cmake --no-warn-unused-cli -S . -B $(FUZZ) $(CMAKE_GEN) -DVC_FUZZ=ON \
	  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@$(PHASE) "fuzz tree" cmake --build $(FUZZ) -j $(JOBS)

# Each step's time is printed as it ends and again in a table at the end
# (scripts/run-tests.sh), from the set-up on.
test:
	@mkdir -p build && : >build/phase-times.tsv
	@VC_PHASE_LOG=$(CURDIR)/build/phase-times.tsv $(MAKE) --no-print-directory setup native windows fuzz-build \
	  && VC_PHASE_LOG=$(CURDIR)/build/phase-times.tsv scripts/run-tests.sh

test-native: native
	@cd $(NATIVE) && ctest --output-on-failure -j $(JOBS)

test-windows: windows
	@scripts/run-windows-tests.sh

# Only the 32-bit step: the shipped 32-bit tree in the emulated guest
# (scripts/x86-guest/), which is built once and cached outside the checkout.
test-x86: setup-all native windows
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
