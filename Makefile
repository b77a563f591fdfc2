# The two commands a newcomer needs: `make run` and `make test`.
PRESET ?= debug
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
ifdef CI
CMAKE_FLAGS += -DQUORRIN_WERROR=ON
endif

.PHONY: all deps configure build run test asan bench assets contact-sheet install package clean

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

# Installs a release build; PREFIX (default /usr/local) and DESTDIR as usual.
PREFIX ?= /usr/local
install:
	$(MAKE) build PRESET=release CMAKE_FLAGS="$(CMAKE_FLAGS) -DCMAKE_INSTALL_PREFIX=$(PREFIX)"
	DESTDIR=$(DESTDIR) cmake --install build/release

# A Debian package of a release build, in build/release/.
package:
	$(MAKE) build PRESET=release
	cd build/release && cpack -G DEB

asan:
	$(MAKE) test PRESET=asan

bench:
	$(MAKE) build PRESET=release
	./build/release/bench/engine_bench
	LP_NUM_THREADS=4 xvfb-run -a -s "-screen 0 1024x768x24" ./build/release/bench/render/render_bench

assets:
	@scripts/install-deps.sh assets
	/usr/bin/python3 tools/build_assets.py

# BEFORE=REV adds the flipped bee as drawn at that git revision, next to now.
contact-sheet:
	mkdir -p build
	/usr/bin/python3 tools/contact_sheet.py build/contact-sheet.png $(if $(BEFORE),--before $(BEFORE))
	@echo "wrote build/contact-sheet.png"

clean:
	rm -rf build
