# The two commands a newcomer needs: `make run` and `make test`.
PRESET ?= debug
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
ifdef CI
CMAKE_FLAGS += -DQUORRIN_WERROR=ON
endif

.PHONY: all deps configure build run test asan bench soak fuzz assets contact-sheet clean

all: build

deps:
	@scripts/install-deps.sh

configure: deps
	@cmake --preset $(PRESET) $(CMAKE_FLAGS) > /dev/null

build: configure
	@cmake --build --preset $(PRESET) -j $(JOBS)

run: build
	./build/$(PRESET)/quorrin $(ARGS)

test: build
	ctest --preset $(PRESET)

asan:
	$(MAKE) test PRESET=asan

# The random-player soak for HOURS simulated hours (default 1); SEED picks the player.
HOURS ?= 1
SEED ?= 19
soak: build
	QUORRIN_SOAK_SECONDS=$$(awk 'BEGIN { print $(HOURS) * 3600 }') QUORRIN_SOAK_SEED=$(SEED) \
	  ./build/$(PRESET)/tests/soak_tests --gtest_brief=1

bench:
	$(MAKE) build PRESET=release
	./build/release/bench/engine_bench
	LP_NUM_THREADS=4 xvfb-run -a -s "-screen 0 1024x768x24" ./build/release/bench/render/render_bench

assets:
	/usr/bin/python3 tools/build_assets.py

contact-sheet:
	mkdir -p build
	/usr/bin/python3 tools/contact_sheet.py build/contact-sheet.png
	@echo "wrote build/contact-sheet.png"

clean:
	rm -rf build
