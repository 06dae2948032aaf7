# The two commands a newcomer needs: `make run` and `make test`.
PRESET ?= default
JOBS ?= $(shell nproc)

.PHONY: deps configure build test run bench clean

deps:
	@scripts/install-deps

configure: deps
	@cmake --preset $(PRESET) >/dev/null

build: configure
	@cmake --build --preset $(PRESET) -j $(JOBS)

test: build
	@ctest --preset $(PRESET) -j $(JOBS)

# Only what the game needs: the program, its application module, plug-ins and data/.
run: configure
	@cmake --build --preset $(PRESET) --target snoopwick -j $(JOBS)
	@scripts/run-game build

bench: build
	@scripts/run-benchmarks build

clean:
	@rm -rf build build-sanitize
