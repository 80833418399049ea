# Two commands set everything up on a fresh machine: `make run` and `make test`.
SHELL := /bin/bash
# A recipe that fails leaves no half-made file that would pass for a finished one.
.DELETE_ON_ERROR:
JOBS ?= $(shell nproc)
TEST_BUILD := build/asan
FUZZ_BUILD := build/fuzz
RUN_BUILD := build/release
DEV_BUILD := build/dev

.PHONY: deps build build-release frontend test test-cpp test-frontend test-fuzz run dev bench bench-window bench-pages bench-memory format clean

deps:
	bash scripts/install-deps.sh

# The sanitizer build is the one the tests run in; it may be driven by WebDriver (smoke tests).
# Both builds turn frontend/dist into the program's asset table, so the pages are built first.
# The test build compiles the program's, the stand-in's and the tests' sources sixteen to a unit:
# each source alone spent most of its time on the same JSON and standard headers and their
# templates, about four times the CPU of the joined units on two cores. The release build keeps
# one unit per source, so a missing include still shows.
build: deps frontend
	cmake -S . -B $(TEST_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DFQ_SANITIZE=ON -DFQ_WEBDRIVER=ON \
	  -DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=16
	cmake --build $(TEST_BUILD) -j $(JOBS)

build-release: deps frontend
	cmake -S . -B $(RUN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFQ_TESTS=OFF \
	  -DFQ_WEBDRIVER=OFF
	cmake --build $(RUN_BUILD) -j $(JOBS)

test-cpp: build
	cd $(TEST_BUILD) && ctest --output-on-failure -j $(JOBS)

# The pages: frontend/dist, from which the program's asset table is made. They are built again only
# when what goes into them is newer than the built index page, so an unchanged tree keeps its
# pages and the asset table made from them (CMake regenerates it from the files' times).
PAGES := frontend/dist/index.html
PAGE_SOURCES := $(shell find frontend/src frontend/tooling -type f) \
  $(addprefix frontend/,index.html card.html tray-menu.html package.json package-lock.json \
    tsconfig.json vite.config.ts)

frontend: $(PAGES)

# A failed build leaves no index page behind (.DELETE_ON_ERROR), so the next run builds again.
$(PAGES): $(PAGE_SOURCES) | deps
	cd frontend && npm run build

# The types of the tests too (the pages' build checks them only when the pages change), the unit
# tests of the page helpers, then the built pages in Debian's chromium, a page-test worker per two
# of the JOBS.
test-frontend: frontend
	cd frontend && npm run typecheck
	cd frontend && npm test
	cd frontend && FQ_E2E_WORKERS=$$(( $(JOBS) / 2 > 1 ? $(JOBS) / 2 : 1 )) npm run test:e2e

# A bounded smoke run of every fuzzer (FUZZ_SECONDS each), seeded with the test fixtures or
# fuzz/seeds; new inputs they find stay in the build folder, a crashing one lands there too.
FUZZERS := saved_state deep_link page_message tool_line registry profile
FUZZ_SECONDS ?= 8

test-fuzz: deps
	cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_CXX_COMPILER=clang++ -DFQ_TESTS=OFF -DFQ_FUZZ=ON
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target $(FUZZERS:%=fq_%_fuzz)
	set -e; for fuzzer in $(FUZZERS); do \
	  case $$fuzzer in saved_state) seeds=tests/fixtures/state;; registry) seeds=tests/fixtures/registry;; \
	    *) seeds=fuzz/seeds/$$fuzzer;; esac; \
	  mkdir -p $(FUZZ_BUILD)/corpus/$$fuzzer; \
	  $(FUZZ_BUILD)/fq_$${fuzzer}_fuzz -max_total_time=$(FUZZ_SECONDS) -print_final_stats=0 \
	    -artifact_prefix=$(FUZZ_BUILD)/$$fuzzer- $(FUZZ_BUILD)/corpus/$$fuzzer $$seeds; \
	done

test: test-cpp test-frontend test-fuzz

# The program on the demo workspace (a copy under build/demo) with the stand-in tool beside it;
# on the program's first start its app folders come linked to the demo store accounts.
run: build-release
	eval "$$(scripts/demo-workspace.sh --linked)" && $(RUN_BUILD)/ferroquill-desktop

# Development: Vite's server on 127.0.0.1:1420 and a debug build that loads its pages from it (live
# reload), on the demo workspace; the server stops with the program. The asset table is still
# built from frontend/dist, which this build never serves. Like the test build it may be driven
# by WebDriver when started with FERROQUILL_WEBDRIVER=1.
dev: deps frontend
	cmake -S . -B $(DEV_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DFQ_TESTS=OFF -DFQ_DEV_SERVER=ON \
	  -DFQ_WEBDRIVER=ON
	cmake --build $(DEV_BUILD) -j $(JOBS) --target ferroquill-desktop ferroquill
	scripts/dev.sh $(DEV_BUILD)

# The benchmark build is optimised and, being a test build, may be driven by WebDriver: the
# window benchmark measures the real program's start under Xvfb.
bench: deps frontend
	cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DFQ_TESTS=OFF -DFQ_BENCHMARKS=ON \
	  -DFQ_WEBDRIVER=ON
	cmake --build build/bench -j $(JOBS)
	build/bench/fq_bench
	$(MAKE) bench-window

# The second yardstick: the portfolio as the built pages draw it, copied without its scripts.
bench-window:
	cd frontend && STATIC_PORTFOLIO=$(CURDIR)/build/bench/static-portfolio.html \
	  npx vitest run --config tooling/static_portfolio.config.ts
	xvfb-run -a -s "-screen 0 1600x1000x24" node bench/window_start.mjs \
	  --program build/bench/ferroquill-desktop --bare build/bench/fq_bare_window \
	  --static build/bench/static-portfolio.html --driver /usr/bin/WebKitWebDriver --runs 7

# The main page at a popular studio's sizes in WebKitGTK (5,000-element lists, 500 apps without a
# folder a store key): each app tab, the reviews inbox's keys, the portfolio and Settings, medians
# of BENCH_RUNS runs, printed as a markdown table. Needs the bench build (`make bench`).
BENCH_RUNS ?= 3
bench-pages:
	xvfb-run -a -s "-screen 0 1600x1000x24" node bench/page_sizes.mjs \
	  --program build/bench/ferroquill-desktop --driver /usr/bin/WebKitWebDriver --runs $(BENCH_RUNS)

# The web process over a long use: six rounds of the walk of every tab with every list at 5,000,
# and 50 language switches over the pairing table of 500 apps a store key (`make bench` first).
bench-memory:
	xvfb-run -a -s "-screen 0 1600x1000x24" node bench/page_sizes.mjs \
	  --program build/bench/ferroquill-desktop --driver /usr/bin/WebKitWebDriver --runs $(BENCH_RUNS) \
	  --cases lists,switches --rounds 6 --switches 50

format:
	find src tests bench tools cli-sim -name '*.cpp' -o -name '*.hpp' 2>/dev/null | xargs clang-format -i

clean:
	rm -rf build
