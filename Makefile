# The two everyday commands: `make run` and `make test`. Both install what is missing first.
# The configuration comes from CMakePresets.json: PRESET names one, BUILD may move its folder.
PRESET ?= default
BUILD  ?= build
JOBS   ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?=

.PHONY: all deps configure build run test bench asan fuzz fuzz-search fuzz-sections fuzz-list fuzz-check package windows clean

all: build

deps:
	@scripts/install-deps

configure: deps
	@cmake --preset $(PRESET) -B $(BUILD) $(CMAKE_FLAGS) >/dev/null

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: configure
	cmake --build $(BUILD) -j $(JOBS) --target balkosbor
	$(BUILD)/app/balkosbor

test: build
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(BUILD) --output-on-failure --no-tests=error -j $(JOBS)

bench: build
	scripts/run-benchmarks $(BUILD)

# The whole suite under AddressSanitizer and UndefinedBehaviorSanitizer.
asan:
	$(MAKE) test PRESET=asan BUILD=build-asan

# The fuzz targets build through the `fuzz` preset (clang, libFuzzer, ASan+UBSan, in build-fuzz).
define fuzz_build
	@scripts/install-deps clang libclang-rt-14-dev
	cmake --preset fuzz >/dev/null
	cmake --build --preset fuzz -j $(JOBS) --target $(1)
endef

# The packet reader's fuzz target. RUNS=N executions.
# TARGET=fuzz-expression fuzzes the expression parser instead.
RUNS ?= 1000000
TARGET ?= fuzz-packet
CORPUS = $(if $(filter fuzz-expression,$(TARGET)),expression-corpus,corpus)
fuzz:
	$(call fuzz_build,$(TARGET))
	build-fuzz/fuzz/$(TARGET) -runs=$(RUNS) build-fuzz/fuzz/$(CORPUS)

# The search's fuzz target (normaliser, query parser, index); new inputs go to build-fuzz.
fuzz-search:
	$(call fuzz_build,fuzz-search)
	mkdir -p build-fuzz/fuzz/search-corpus
	build-fuzz/fuzz/fuzz-search -runs=$(RUNS) build-fuzz/fuzz/search-corpus fuzz/search-corpus

# The check of typed dimensions and the section values' fuzz target. RUNS=N executions.
fuzz-sections:
	$(call fuzz_build,fuzz-sections)
	build-fuzz/fuzz/fuzz-sections -runs=$(RUNS) build-fuzz/fuzz/sections-corpus

# The profile list's file reader under the same fuzzing build. RUNS=N executions.
fuzz-list:
	$(call fuzz_build,fuzz-listfile)
	build-fuzz/fuzz/fuzz-listfile -runs=$(RUNS) build-fuzz/fuzz/list-corpus

# balkosbor-table's member-check options and their CSV under the same fuzzing build.
fuzz-check:
	$(call fuzz_build,fuzz-tablecheck)
	mkdir -p build-fuzz/fuzz/check-corpus
	build-fuzz/fuzz/fuzz-tablecheck -runs=$(RUNS) build-fuzz/fuzz/check-corpus fuzz/check-seeds

# A .deb of the program (CPack), in $(BUILD)/.
package: build
	@scripts/install-deps dpkg-dev file
	cd $(BUILD) && cpack -G DEB

# Windows zip and installer, cross-built with mingw-w64 and tested under Wine (docs/windows.md).
# Not part of `make test`: the first run builds Qt for Windows, which takes about an hour.
windows:
	scripts/windows-build

clean:
	rm -rf $(BUILD) build-asan build-fuzz
