# The two commands a newcomer needs: `make run` and `make test`.
PRESET ?= debug
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
ifdef CI
CMAKE_FLAGS += -DQUORRIN_WERROR=ON
endif

.PHONY: all deps configure build run test asan bench assets contact-sheet clean web web-run web-test web-bench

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

assets:
	@scripts/install-deps.sh assets
	/usr/bin/python3 tools/build_assets.py

contact-sheet:
	mkdir -p build
	/usr/bin/python3 tools/contact_sheet.py build/contact-sheet.png
	@echo "wrote build/contact-sheet.png"

# The browser build: a static site in build/web/ (see README.md), served on 127.0.0.1 by web-run.
WEB_PORT ?= 8080
web:
	@JOBS=$(JOBS) scripts/build-web.sh

web-run: web
	@/usr/bin/python3 scripts/serve_web.py build/web --port $(WEB_PORT)

web-test: web build
	/usr/bin/python3 tests/web/test_web.py --site build/web --desktop build/$(PRESET)/quorrin

web-bench: web
	$(MAKE) build PRESET=release
	/usr/bin/python3 bench/web/web_bench.py --site build/web --render-bench build/release/bench/render/render_bench

clean:
	rm -rf build
