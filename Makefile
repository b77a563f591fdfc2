# The two commands a newcomer needs: `make run` and `make test`.
PRESET ?= debug
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
ifdef CI
CMAKE_FLAGS += -DQUORRIN_WERROR=ON
endif

.PHONY: all deps configure build run test asan bench bench-idle assets contact-sheet clean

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

bench:
	$(MAKE) build PRESET=release
	./build/release/bench/engine_bench
	LP_NUM_THREADS=4 xvfb-run -a -s "-screen 0 1024x768x24" ./build/release/bench/render/render_bench

# CPU at rest, peak memory over a tour and headless game speed; BASELINE=old/quorrin to compare.
bench-idle:
	$(MAKE) build PRESET=release
	bench/idle/run.sh build/release

assets:
	@scripts/install-deps.sh assets
	/usr/bin/python3 tools/build_assets.py

contact-sheet:
	mkdir -p build
	/usr/bin/python3 tools/contact_sheet.py build/contact-sheet.png
	@echo "wrote build/contact-sheet.png"

clean:
	rm -rf build
