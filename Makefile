# Two commands set everything up on a fresh machine: `make run` and `make test`.
SHELL := /bin/bash
JOBS ?= $(shell nproc)
TEST_BUILD := build/asan
RUN_BUILD := build/release

.PHONY: deps build build-release test test-cpp run bench format clean

deps:
	bash scripts/install-deps.sh

# The sanitizer build is the one the tests run in.
build: deps
	cmake -S . -B $(TEST_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DFQ_SANITIZE=ON
	cmake --build $(TEST_BUILD) -j $(JOBS)

build-release: deps
	cmake -S . -B $(RUN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFQ_TESTS=OFF
	cmake --build $(RUN_BUILD) -j $(JOBS)

test-cpp: build
	cd $(TEST_BUILD) && ctest --output-on-failure -j $(JOBS)

test: test-cpp

run: build-release
	$(RUN_BUILD)/ferroquill-desktop --version

bench: deps
	cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DFQ_TESTS=OFF -DFQ_BENCHMARKS=ON
	cmake --build build/bench -j $(JOBS)
	build/bench/fq_bench

format:
	find src tests bench cli-sim -name '*.cpp' -o -name '*.hpp' 2>/dev/null | xargs clang-format -i

clean:
	rm -rf build
