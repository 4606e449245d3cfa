# Two commands set everything up on a fresh Debian 12 machine (as root, or with sudo):
#   make run    installs what is missing, builds, starts the program
#   make test   installs what is missing, builds, runs every test (plain, sanitizers, fuzz smoke, checks)
.PHONY: all deps build run test bench clean

all: build

deps:
	@scripts/install-deps.sh

build: deps
	cmake --preset default
	cmake --build --preset default

run: build
	./build/kapu

test: deps
	scripts/run-tests.sh

bench: build
	./build/kapu_bench

clean:
	rm -rf build build-asan build-tsan build-fuzz
