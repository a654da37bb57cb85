# make run   installs what is missing for running only (compiler, CMake, Qt), builds
#            the program alone, and opens the window
# make test  installs what is missing; checks the core without vector loops and
#            its syntax for aarch64; builds, and runs every test, then again under
#            AddressSanitizer + UndefinedBehaviorSanitizer (built with clang)
# make test-windows  installs what it needs; builds the layers below the window
#            for Windows (MinGW-w64) and runs their tests under Wine
# make bench builds and runs the benchmarks
# make package builds the Debian package build-package/torvane_<version>_<arch>.deb,
#            with Debian's hardening flags, as a packager does
# make fuzz  fuzzes the document record reader with libFuzzer (clang) for a
#            bounded time: FUZZ_SECONDS, 60 by default; new inputs go to
#            build-fuzz/corpus, the seeds stay in fuzz/corpus; then runs the text
#            box against QPlainTextEdit for TEXT_BOX_EVENTS random events (2 million)

BUILD      := build
ASAN_BUILD := build-asan
JOBS       := $(shell nproc)
# ccache, where the machine has it, shares compiled objects between builds and clones.
LAUNCHER   := $(if $(shell command -v ccache),-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
CMAKE      := cmake -G Ninja -Wno-dev $(LAUNCHER)

# The project's own builds treat warnings as errors and build the benchmarks, so
# they stay compilable; the sanitizer build uses clang so that both compilers stay clean.
CHECKS     := -DTORVANE_WERROR=ON

.PHONY: all deps configure build build-asan run test bench package fuzz format

all: build

deps:
	@tools/install_deps.sh test

configure: deps
	@$(CMAKE) -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON -DTORVANE_BENCH=ON \
	  $(CHECKS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

build-asan: deps
	@$(CMAKE) -S . -B $(ASAN_BUILD) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
	  -DTORVANE_SANITIZE=ON -DTORVANE_BENCH=OFF $(CHECKS) >/dev/null
	@cmake --build $(ASAN_BUILD) -j $(JOBS)

# Running needs neither the tests nor their tools: a first configure leaves them
# out, and a build folder that has them (after make test) keeps them. A compiler's
# new warning never stops a person from running the program.
run:
	@tools/install_deps.sh run
	@[ -f $(BUILD)/CMakeCache.txt ] || $(CMAKE) -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DBUILD_TESTING=OFF -DTORVANE_BENCH=OFF >/dev/null
	@cmake --build $(BUILD) -j $(JOBS) --target torvane
	$(BUILD)/app/torvane

# The portable checks come first, so that the summary of both builds ends the run.
test: build build-asan
	tools/check_portable.sh
	tools/with_print_queue.sh tools/run_tests.sh $(BUILD) $(ASAN_BUILD)

# Apart from `test`, which a person with Linux alone runs; .ci/run runs both.
.PHONY: test-windows
test-windows:
	tools/test_windows.sh

bench: build
	@for program in $(BUILD)/bench/*_bench; do echo "== $$program"; $$program; done

package: deps
	@packaging/build_package.sh $(BUILD)-package

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

fuzz: deps
	@$(CMAKE) -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTORVANE_FUZZ=ON >/dev/null
	@cmake --build build-fuzz --target record_reader_fuzzer
	@mkdir -p build-fuzz/corpus
	build-fuzz/fuzz/record_reader_fuzzer -max_total_time=$(or $(FUZZ_SECONDS),60) build-fuzz/corpus fuzz/corpus
	@$(CMAKE) -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTORVANE_BENCH=ON $(CHECKS) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS) --target torvane_ui_tests
	QT_QPA_PLATFORM=offscreen TORVANE_TEXT_BOX_EVENTS=$(or $(TEXT_BOX_EVENTS),2000000) \
	  $(BUILD)/tests/torvane_ui_tests --gtest_filter='TextBoxDifferential.*'

