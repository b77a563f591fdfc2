# The two commands a newcomer needs: `make run` and `make test`.
PRESET ?= debug
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
ifdef CI
CMAKE_FLAGS += -DQUORRIN_WERROR=ON
endif

.PHONY: all deps configure build run test asan screenshots bench bench-idle soak fuzz assets contact-sheet install package clean web web-run web-test web-bench

all: build

deps:
	@scripts/install-deps.sh

configure: deps
	@cmake --preset $(PRESET) $(CMAKE_FLAGS) > /dev/null

build: configure
	@cmake --build --preset $(PRESET) -j $(JOBS)

run: build
	./build/$(PRESET)/quorrin $(ARGS)

# As many tests at a time as the machine has cores (JOBS; nproc follows taskset).
test: build
	ctest --preset $(PRESET) -j $(JOBS)

# Installs a release build; PREFIX (default /usr/local) and DESTDIR as usual.
PREFIX ?= /usr/local
install:
	$(MAKE) build PRESET=release CMAKE_FLAGS="$(CMAKE_FLAGS) -DCMAKE_INSTALL_PREFIX=$(PREFIX)"
	DESTDIR=$(DESTDIR) cmake --install build/release

# A Debian package of a release build, in build/release/.
package:
	$(MAKE) build PRESET=release
	cd build/release && cpack -G DEB

# The metainfo's screenshots, made by the game from the every-screen tour: build/$(PRESET)/screenshots/.
screenshots: build
	cmake --build --preset $(PRESET) --target screenshots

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

# CPU at rest, peak memory over a tour and headless game speed; BASELINE=old/quorrin to compare.
bench-idle:
	$(MAKE) build PRESET=release
	bench/idle/run.sh build/release

# Each libFuzzer target for SECONDS seconds (default 60), starting from its committed corpus;
# new inputs go to build/fuzz/corpus/<target>, crashes and timeouts to build/fuzz/artifacts/.
# The store's target runs STORE_WORKERS processes at once (libFuzzer's fork mode): its inputs
# are whole files, slow to run, and its faults were found only that way.
SECONDS ?= 60
STORE_WORKERS ?= 3
FUZZ_TARGETS = particles picture_header store_open script_line
fuzz: deps
	@cmake --preset fuzz > /dev/null
	@cmake --build --preset fuzz -j $(JOBS) --target $(addprefix fuzz_,$(FUZZ_TARGETS))
	@mkdir -p build/fuzz/artifacts
	@set -e; for t in $(FUZZ_TARGETS); do \
	  mkdir -p build/fuzz/corpus/$$t; \
	  echo "== fuzz_$$t for $(SECONDS) s"; \
	  workers=; [ $$t = store_open ] && [ $(STORE_WORKERS) -gt 1 ] && workers=-fork=$(STORE_WORKERS); \
	  status=0; SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ./build/fuzz/tests/fuzz/fuzz_$$t $$workers -max_total_time=$(SECONDS) \
	    -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 -artifact_prefix=build/fuzz/artifacts/$$t- \
	    build/fuzz/corpus/$$t tests/fuzz/corpus/$$t > build/fuzz/$$t.log 2>&1 || status=$$?; \
	  grep -E "^stat::number_of_executed_units|^#[0-9]+ *DONE|^INFO: fuzzed for" build/fuzz/$$t.log || true; \
	  if [ $$status -ne 0 ]; then tail -40 build/fuzz/$$t.log; exit $$status; fi; \
	done

assets:
	@scripts/install-deps.sh assets
	/usr/bin/python3 tools/build_assets.py

# BEFORE=REV adds the flipped bee as drawn at that git revision, next to now.
contact-sheet:
	mkdir -p build
	/usr/bin/python3 tools/contact_sheet.py build/contact-sheet.png $(if $(BEFORE),--before $(BEFORE))
	@echo "wrote build/contact-sheet.png"

# The browser build: a static site in build/web/ (see README.md), served on 127.0.0.1 by web-run.
WEB_PORT ?= 8080
web:
	@JOBS=$(JOBS) scripts/build-web.sh

web-run: web
	@/usr/bin/python3 scripts/serve_web.py build/web --port $(WEB_PORT)

web-test: web build
	/usr/bin/python3 tests/web/test_web.py --site build/web --desktop build/$(PRESET)/quorrin

# BEFORE=REV also builds that revision's site (in build/web-before/REV) and measures it alongside;
# ONLY=lighthouse runs Lighthouse alone (LIGHTHOUSE_RUNS times a site, 3 by default; the median).
LIGHTHOUSE_DIR = build/lighthouse
web-bench: web
	$(MAKE) build PRESET=release
	@command -v npm > /dev/null || scripts/install-deps.sh web-bench
	@[ -e $(LIGHTHOUSE_DIR)/node_modules/lighthouse ] || \
	  (mkdir -p $(LIGHTHOUSE_DIR) && cd $(LIGHTHOUSE_DIR) && npm init -y > /dev/null && npm i -E lighthouse@12.2.3)
	$(if $(BEFORE),JOBS=$(JOBS) bench/web/build_before.sh $(BEFORE))
	/usr/bin/python3 bench/web/network_bench.py --site build/web $(if $(BEFORE),--before build/web-before/$(BEFORE)/build/web) \
	  $(if $(ONLY),--only $(ONLY)) $(if $(LIGHTHOUSE_RUNS),--lighthouse-runs $(LIGHTHOUSE_RUNS))
	$(if $(ONLY),,/usr/bin/python3 bench/web/web_bench.py --site build/web --render-bench build/release/bench/render/render_bench)

# The page's frame rate on a 2360 x 1640 tablet (main screen, hive repair); BEFORE=REV beside it.
.PHONY: web-frame-bench
web-frame-bench: web
	$(if $(BEFORE),JOBS=$(JOBS) bench/web/build_before.sh $(BEFORE))
	/usr/bin/python3 bench/web/frame_rate_bench.py --site build/web $(if $(BEFORE),--before build/web-before/$(BEFORE)/build/web)

clean:
	rm -rf build
