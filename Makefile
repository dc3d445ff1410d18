# The front door: `make run` and `make test` install what is missing, build and go.
BUILD ?= build
JOBS  ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: all deps configure build run test bench sounds clean

all: build

deps:
	@bash tools/deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCV_REQUIRE_RAYLIB=ON $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j$(JOBS)

# only the program: playing should not wait for the tests to compile
run: configure
	@cmake --build $(BUILD) -j$(JOBS) --target cindervault
	./$(BUILD)/cindervault

test: build
	@ctest --test-dir $(BUILD) --output-on-failure -j$(JOBS)

bench: deps
	@cmake -S . -B $(BUILD)-bench -DCMAKE_BUILD_TYPE=Release -DCV_TESTS=OFF -DCV_BENCH=ON -DCV_REQUIRE_RAYLIB=ON $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD)-bench -j$(JOBS)
	@for b in $(BUILD)-bench/bench/*_bench; do echo "== $$b"; $$b; done
	@echo "== start-up and real frames under Xvfb"
	@xvfb-run -a -s "-screen 0 640x480x24" python3 tools/xvfb_bench.py $(BUILD)-bench

# the autopilot for SOAK_MINUTES (default 20) under Xvfb: no crash, flat memory, a loadable save
soak: build
	@CV_BINARY=$(BUILD)/cindervault CV_SAVECHECK=$(BUILD)/tools/savecheck/cv_savecheck \
		xvfb-run -a -s "-screen 0 1280x720x24" python3 tests/soak/soak.py

# every sound effect as a WAV file in $(BUILD)/sounds, to listen to and measure
sounds: configure
	@cmake --build $(BUILD) -j$(JOBS) --target cv_sounds
	./$(BUILD)/tools/sounds/cv_sounds $(BUILD)/sounds

clean:
	rm -rf $(BUILD) $(BUILD)-bench
