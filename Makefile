# The front door: `make run` and `make test` install what is missing, build and go.
BUILD ?= build
JOBS  ?= $(shell nproc)
CMAKE_FLAGS ?=
# seconds each fuzz target runs in `make fuzz`
FUZZ_SECONDS ?= 600

.PHONY: all deps configure build run test bench soak sounds test-sanitize fuzz test-aarch64 sdl port package clean

all: build

deps:
	@bash tools/deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCV_REQUIRE_RAYLIB=ON $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j$(JOBS)

# only the program: playing should not wait for the tests to compile; the
# compiler's output goes to a log, shown only when the build fails
run: configure
	@echo "building the game (log: $(BUILD)/build.log)"
	@cmake --build $(BUILD) -j$(JOBS) --target cindervault >$(BUILD)/build.log 2>&1 \
	    || { tail -n 40 $(BUILD)/build.log; echo "the build failed; the whole log is $(BUILD)/build.log"; exit 1; }
	@echo "built $(BUILD)/cindervault; starting it"
	./$(BUILD)/cindervault

test: build
	@ctest --test-dir $(BUILD) --output-on-failure -j$(JOBS)

bench: deps port
	@bash tools/deps.sh qemu-plugin
	@cmake -S . -B $(BUILD)-bench -DCMAKE_BUILD_TYPE=Release -DCV_TESTS=OFF -DCV_BENCH=ON -DCV_REQUIRE_RAYLIB=ON $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD)-bench -j$(JOBS)
	@for b in $(BUILD)-bench/bench/*_bench; do echo "== $$b"; $$b; done
	@echo "== start-up and real frames under Xvfb"
	@xvfb-run -a -s "-screen 0 640x480x24 -noreset" python3 tools/xvfb_bench.py $(BUILD)-bench
	@echo "== instructions per frame under callgrind (some ten minutes)"
	@python3 tools/instructions.py $(BUILD)-bench
	@echo "== the shipped aarch64 program's instructions under qemu-user (some five minutes on 15 cores)"
	@python3 tools/instructions_aarch64.py $(BUILD)-bench dist

# For SOAK_MINUTES (default 20), side by side: the autopilot under Xvfb (no
# crash, flat memory, a loadable save), and the hunting hand playing every
# hero through whole runs on the game library under the sanitizers
# (tools/hunt: what must always hold, every dungeon reached, every boss beaten).
soak: build
	@cmake -S . -B $(BUILD)-sanitize -DCMAKE_BUILD_TYPE=Debug -DCV_SANITIZE=ON -DCV_FUZZ=OFF -DCV_REQUIRE_RAYLIB=ON $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD)-sanitize -j$(JOBS) --target cv_hunt
	@$(SANITIZE_ENV) $(BUILD)-sanitize/tools/hunt/cv_hunt $${SOAK_MINUTES:-20} >$(BUILD)-sanitize/hunt.log 2>&1 & hunt=$$!; \
	CV_BINARY=$(BUILD)/cindervault CV_SAVECHECK=$(BUILD)/tools/savecheck/cv_savecheck \
		xvfb-run -a -s "-screen 0 1280x720x24 -noreset" python3 tests/soak/soak.py; autopilot=$$?; \
	wait $$hunt; hunted=$$?; cat $(BUILD)-sanitize/hunt.log; \
	test $$autopilot = 0 && test $$hunted = 0

# every sound effect as a WAV file in $(BUILD)/sounds, to listen to and measure
sounds: configure
	@cmake --build $(BUILD) -j$(JOBS) --target cv_sounds
	./$(BUILD)/tools/sounds/cv_sounds $(BUILD)/sounds

# Every test again, under AddressSanitizer and UndefinedBehaviorSanitizer; the
# first report fails the test.
SANITIZE_ENV = ASAN_OPTIONS=detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1 \
               UBSAN_OPTIONS=print_stacktrace=1
test-sanitize: deps
	@cmake -S . -B $(BUILD)-sanitize -DCMAKE_BUILD_TYPE=Debug -DCV_SANITIZE=ON -DCV_FUZZ=OFF -DCV_REQUIRE_RAYLIB=ON $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD)-sanitize -j$(JOBS)
	@$(SANITIZE_ENV) ctest --test-dir $(BUILD)-sanitize --output-on-failure -j$(JOBS)

# The long fuzz run: every target for FUZZ_SECONDS, all at once (tools/fuzz.sh).
fuzz: deps
	@bash tools/fuzz.sh $(FUZZ_SECONDS) $(BUILD)-fuzz

# The handheld's builds: aarch64, compiled in the Debian 11 build root that
# tools/deps.sh makes (GCC 10, glibc 2.31), so the program starts on old
# firmwares; optimised at -O2 as they always were.
HANDHELD = -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG"

# The libraries and their tests cross-built for aarch64 in the build root and
# run under qemu-user against its glibc 2.31, optimised as the handheld's
# program is (make package).
test-aarch64:
	@bash tools/deps.sh aarch64
	@cmake -S . -B $(BUILD)-aarch64 $(HANDHELD) $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD)-aarch64 -j$(JOBS)
	@ctest --test-dir $(BUILD)-aarch64 --output-on-failure -j$(JOBS)

# The program on this machine's SDL2 with GLES2, as the handheld draws: in
# capture mode at each handheld screen size it must fill the screen,
# letterboxed, and draw the pictures kept in tests/pictures (tests/sdl).
sdl: build
	@bash tools/deps.sh sdl
	@cmake -S . -B $(BUILD)-sdl -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCV_PLATFORM=SDL -DCV_TESTS=OFF -DCV_REQUIRE_RAYLIB=ON $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD)-sdl -j$(JOBS) --target cindervault
	@python3 tests/sdl/sdl_test.py $(BUILD)-sdl/cindervault

# The handheld port in dist/: the aarch64 program on the firmware's SDL2 with
# its raylib, the launch script, port.json, gameinfo.xml, a screenshot and a
# cover from the desktop build's capture mode; dist/cindervault/ as a port is
# submitted, dist/cindervault.zip as the launcher installs it. The C++ run-time
# goes inside the program: firmwares carry older ones. The test checks both
# forms, reads every ELF file's version needs, and runs the zip's own program
# under qemu-user on the build root's glibc 2.31 and SDL 2.0.14, comparing its
# pictures with the desktop build's.
port: build
	@bash tools/deps.sh aarch64-sdl
	@cmake -S . -B $(BUILD)-handheld $(HANDHELD) -DCV_PLATFORM=SDL -DCV_TESTS=OFF -DCV_REQUIRE_RAYLIB=ON \
	    -DCMAKE_EXE_LINKER_FLAGS="-static-libstdc++ -static-libgcc" $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD)-handheld -j$(JOBS) --target cindervault
	@bash tools/package.sh $(BUILD)-handheld/cindervault $(BUILD)/cindervault dist

package: port
	@CV_BINARY=$(BUILD)/cindervault python3 tests/package/package_test.py dist

clean:
	rm -rf $(BUILD) $(BUILD)-bench $(BUILD)-sanitize $(BUILD)-fuzz $(BUILD)-aarch64 $(BUILD)-sdl $(BUILD)-handheld dist
