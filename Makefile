# Two commands set everything up on a fresh Debian 12 machine (as root, or with sudo):
#   make run    installs what is missing, builds the program alone, starts it
#   make test   installs what is missing, builds everything, runs every test (plain, sanitizers, fuzz smoke, checks)
.PHONY: all deps configure build run test bench install package windows clean

all: build

deps:
	@scripts/install-deps.sh

configure: deps
	cmake --preset default

build: configure
	cmake --build --preset default

# Only what it runs: the tests and benchmarks are left to `make test` and `make bench`.
run: configure
	cmake --build --preset default --target kapu
	./build/kapu

test: deps
	scripts/run-tests.sh

# Installs into /usr/local (PREFIX=... for elsewhere; DESTDIR is honoured).
install: build
	cmake --install build --prefix $(or $(PREFIX),/usr/local)

# The Debian package: build/kapu_<version>_<arch>.deb, for `apt-get install ./build/kapu_*.deb`.
package: build
	cd build && cpack -G DEB

# The Windows installer and portable zip from the program folder build-windows/kapu that `make windows`
# leaves: build-windows/KAPU-<version>-setup.exe and KAPU-<version>-windows.zip.
.PHONY: windows-package
windows-package:
	scripts/package-windows.sh build-windows

# The Google Benchmark figures, then start-up and input-to-screen latency against a bare Qt window on a
# private Xvfb (bench/startup.sh, bench/latency.sh), key to heard tone against a floor client and the
# sound after each kind of server outage, on PulseAudio and on PipeWire (bench/sound_*.sh); what each
# idle state costs against the bare window, on both servers (bench/idle.sh).
bench: configure
	cmake --build --preset default --target kapu kapu_bench kapu_bare_window kapu_startup_observer kapu_latency_observer \
	  kapu_sound_floor kapu_sound_latency_observer
	./build/kapu_bench
	bench/startup.sh
	bench/latency.sh
	bench/sound_latency.sh
	bench/sound_latency.sh --server pipewire
	bench/sound_outages.sh
	bench/sound_outages.sh --server pipewire
	bench/idle.sh
	bench/idle.sh --server pipewire

# The program for 64-bit Windows, cross-built on Debian 12 into build-windows/: kapu/kapu.exe ready to run
# in place, KAPU-<version>-setup.exe and KAPU-<version>-windows.zip. The libraries it is built against
# are built once (scripts/build-windows-libs.sh, which says so plainly and stops on any other release).
# `ctest --preset windows` runs its tests under Wine, `ctest --preset wine` drives it from Linux.
windows: deps
	@scripts/build-windows-libs.sh >/dev/null
	cmake --preset windows
	cmake --build --preset windows
	scripts/package-windows.sh build-windows

# The same benchmarks under Wine, the Windows program against the bare window built the same way (bench/wine.sh).
.PHONY: bench-windows
bench-windows: windows configure
	cmake --build --preset default --target kapu_startup_observer kapu_latency_observer
	bench/wine.sh

clean:
	rm -rf build build-asan build-tsan build-fuzz build-windows
