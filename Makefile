# Two commands set everything up on a fresh Debian 12 machine (as root, or with sudo):
#   make run    installs what is missing, builds, starts the program
#   make test   installs what is missing, builds, runs every test (plain, sanitizers, fuzz smoke, checks)
.PHONY: all deps build run test bench install package clean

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

# Installs into /usr/local (PREFIX=... for elsewhere; DESTDIR is honoured).
install: build
	cmake --install build --prefix $(or $(PREFIX),/usr/local)

# The Debian package: build/kapu_<version>_<arch>.deb, for `apt-get install ./build/kapu_*.deb`.
package: build
	cd build && cpack -G DEB

bench: build
	./build/kapu_bench

clean:
	rm -rf build build-asan build-tsan build-fuzz
