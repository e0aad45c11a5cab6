# One entry point for building and testing on Debian. Every target sets the machine up first
# (scripts/setup.sh is idempotent and quick once done).
BUILD    := build
WIN      := $(BUILD)/win32
WIN64    := $(BUILD)/win64
NATIVE   := $(BUILD)/native
BENCH    := $(BUILD)/bench
DEPS     := build/deps
export VUDO_WINEPREFIX := $(abspath $(BUILD))/wineprefix
JOBS     ?= $(shell nproc)

.PHONY: all setup dll win64 native test stress demo gallery fuzz bench clean

all: dll

setup:
	@bash scripts/setup.sh

$(WIN)/CMakeCache.txt: | setup
	cmake -S . -B $(WIN) -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake -DCMAKE_BUILD_TYPE=Release \
	  -DVUDO_DEPS_PREFIX=$(abspath $(DEPS))/i686

$(WIN64)/CMakeCache.txt: | setup
	cmake -S . -B $(WIN64) -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-x86_64.cmake -DCMAKE_BUILD_TYPE=Release \
	  -DVUDO_DEPS_PREFIX=$(abspath $(DEPS))/x86_64 -DVUDO_PRODUCT_DLL=$(abspath $(WIN))/VudoVez1.dll

$(NATIVE)/CMakeCache.txt: | setup
	cmake -S . -B $(NATIVE) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++

dll: setup $(WIN)/CMakeCache.txt
	cmake --build $(WIN) -j $(JOBS)

win64: dll $(WIN64)/CMakeCache.txt
	cmake --build $(WIN64) -j $(JOBS)

native: setup $(NATIVE)/CMakeCache.txt
	cmake --build $(NATIVE) -j $(JOBS)

# Native tests, then the Windows programs side by side, each in a Wine session and on an X
# display of its own.
test: native win64
	scripts/with-display.sh scripts/run-tests.sh $(NATIVE) $(WIN64) $(WIN)

# The Windows suites RUNS times in a row (10 unless set) on a machine loaded with one busy process
# per core (VUDO_STRESS_HOGS to change): each run, every failure, the slowest program. Not part of
# `make test`.
RUNS ?= 10
stress: win64
	scripts/with-display.sh scripts/stress.sh $(RUNS) $(WIN64) $(WIN)

# With a display the windows stay until closed; under Xvfb each is saved to build/screenshots and
# closed. The 32-bit product is shown where the kernel runs 32-bit programs, else its 64-bit twin.
SHOTS := $(abspath $(BUILD))/screenshots
demo: dll win64
	@if scripts/can-run-32bit.sh; then exe=$(WIN)/preview.exe; else exe=$(WIN64)/preview.exe; \
	  echo "demo: 32-bit programs are only emulated here; showing the 64-bit twin"; fi; \
	if [ -n "$$DISPLAY" ]; then scripts/wine-run.sh --timeout 3600 $$exe $(DIALOG); \
	else mkdir -p $(SHOTS) && scripts/wine-run.sh --timeout 600 $$exe --shots Z:$(SHOTS) $(DIALOG) && \
	  for f in $(SHOTS)/*.bmp; do [ -e "$$f" ] && convert "$$f" "$${f%.bmp}.png" && rm -f "$$f"; done; \
	  ls $(SHOTS); fi

# The screenshots of docs/gallery.md, made anew under Xvfb.
gallery:
	env -u DISPLAY $(MAKE) demo
	cp $(SHOTS)/*.png docs/gallery/

# The long fuzz sessions (VUDO_FUZZ_LONG_SECONDS each, 600 unless set; all targets at once) run in a
# tree of their own inside the native one, so that the native tree keeps only the short sessions
# that `make test` runs.
FUZZ_LONG := $(NATIVE)/fuzz-long
fuzz: setup
	cmake -S . -B $(FUZZ_LONG) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
	  -DVUDO_FUZZ_LONG=ON $(if $(VUDO_FUZZ_LONG_SECONDS),-DVUDO_FUZZ_LONG_SECONDS=$(VUDO_FUZZ_LONG_SECONDS))
	cmake --build $(FUZZ_LONG) -j $(JOBS)
	cd $(FUZZ_LONG) && ctest -L fuzz-long --output-on-failure --verbose -j $(JOBS)

# First the table of every dialog export (the 64-bit twin under Wine, about five minutes), then the
# ratio figures: the archive pipeline (native), the setup dialog's rows and re-layout and the icon
# list, the file chooser's listing and the icon show (Windows programs under Wine).
bench: setup win64
	scripts/with-display.sh scripts/wine-run.sh --timeout 1200 $(WIN64)/dialog_bench.exe
	cmake -S . -B $(BENCH) -DCMAKE_BUILD_TYPE=Release -DVUDO_BENCH=ON
	cmake --build $(BENCH) -j $(JOBS)
	cd $(BENCH) && ctest -L bench --verbose
	scripts/with-display.sh scripts/wine-run.sh --timeout 600 $(WIN64)/frame_bench.exe
	scripts/with-display.sh scripts/wine-run.sh --timeout 600 $(WIN64)/listing_bench.exe
	scripts/with-display.sh scripts/wine-run.sh --timeout 600 $(WIN64)/choice_bench.exe

clean:
	rm -rf $(WIN) $(WIN64) $(NATIVE) $(BENCH) $(BUILD)/wineprefix $(BUILD)/wineprefix-slot* $(BUILD)/wineprefix*.lock
