# Orvalo: the commands of the README.
#   make run    install what is missing, build the programs, start Orvalo on the emulated card
#   make test   install what is missing, build everything, run the fuzz targets and every test, then
#               every test again under ASan and UBSan
#   make package   install what is missing, build, make the Debian package PACKAGE_DIR/orvalo_*.deb
# BUILD_TYPE is yours to choose (Debug, Release, RelWithDebInfo, MinSizeRel, or empty for the compiler's
# defaults); BUILD_DIR is the build folder of `make build` and `make run`.

BUILD_TYPE ?= RelWithDebInfo
BUILD_DIR ?= build
PACKAGE_DIR ?= build-package
JOBS ?= $(shell nproc)
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

PACKAGES := cmake ninja-build g++ pkg-config \
	qt6-base-dev qt6-svg-dev qt6-tools-dev qt6-l10n-tools qt6-tools-dev-tools qt6-translations-l10n \
	libgl-dev libasound2-dev \
	libgtest-dev libgmock-dev libbenchmark-dev \
	clang-14 libclang-rt-14-dev g++-aarch64-linux-gnu \
	xvfb xauth xdotool trayer openbox x11-utils libxfixes3 desktop-file-utils python3 alsa-utils \
	dbus-daemon dbus-x11 dbus-bin libglib2.0-bin python3-dbus python3-gi lxqt-panel at-spi2-core gir1.2-atspi-2.0 \
	qt6-wayland sway grim wtype \
	dpkg-dev file lintian appstream systemd \
	qemu-system-x86 linux-image-amd64 busybox-static pipewire pipewire-bin wireplumber \
	dbus-session-bus-common \
	qt6-websockets-dev libqrencode-dev chromium chromium-driver python3-selenium python3-websockets \
	liblo-tools python3-liblo iproute2

CONFIGURE = cmake -S . -G Ninja -Wno-dev $(if $(BUILD_TYPE),-DCMAKE_BUILD_TYPE=$(BUILD_TYPE))
# Warnings are errors in the project's own checks only.
CHECKS = -DORVALO_WERROR=ON

.PHONY: deps build run package test test-plain test-sanitized clean fuzz test-fuzz

deps:
	@missing=$$(for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing:" $$missing; \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get update -qq && \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $$missing; \
	fi

# The two programs alone: the tests and benchmarks are built by `make test`.
build: deps
	$(CONFIGURE) -B $(BUILD_DIR) -DORVALO_WERROR=OFF
	cmake --build $(BUILD_DIR) -j $(JOBS) --target orvalo orvalo-card

run: build
	$(BUILD_DIR)/bin/orvalo

# The package is built for /usr, in a folder of its own, so that `cmake --install build` keeps its prefix.
package: deps
	$(CONFIGURE) -B $(PACKAGE_DIR) -DCMAKE_INSTALL_PREFIX=/usr -DORVALO_WERROR=OFF -DORVALO_TESTS=OFF \
	  -DORVALO_BENCH=OFF
	cmake --build $(PACKAGE_DIR) -j $(JOBS) --target package

test: deps test-fuzz test-plain test-sanitized test-arm64

test-plain:
	$(CONFIGURE) -B build $(CHECKS)
	cmake --build build -j $(JOBS)
	ctest --test-dir build --output-on-failure -j $(JOBS)

test-sanitized:
	$(CONFIGURE) -B build-asan -DORVALO_SANITIZE=ON -DORVALO_BENCH=OFF $(CHECKS)
	cmake --build build-asan -j $(JOBS)
	ctest --test-dir build-asan --output-on-failure -j $(JOBS)

# The core (every library without Qt) cross-compiled for arm64: it holds nothing of the x86 CPU.
test-arm64:
	cmake -S . -B build-arm64 -G Ninja -Wno-dev -DCMAKE_TOOLCHAIN_FILE=arm64-toolchain.cmake -DORVALO_GUI=OFF \
	  -DORVALO_TESTS=OFF -DORVALO_BENCH=OFF $(CHECKS)
	cmake --build build-arm64 -j $(JOBS) --target orvalo_core_libraries

# The fuzz targets: clang's libFuzzer with ASan and UBSan, in a build of their own. `make fuzz` runs each
# target for FUZZ_SECONDS; `make test` runs each over its seed corpus and for 30 seconds.
FUZZ_SECONDS ?= 120
FUZZ_CONFIGURE = cmake -S fuzz -B build-fuzz -G Ninja -Wno-dev -DCMAKE_CXX_COMPILER=clang++-14 \
	-DCMAKE_BUILD_TYPE=RelWithDebInfo

fuzz: deps
	$(FUZZ_CONFIGURE)
	cmake --build build-fuzz -j $(JOBS)
	fuzz/run build-fuzz $(FUZZ_SECONDS)

test-fuzz:
	$(FUZZ_CONFIGURE) $(CHECKS)
	cmake --build build-fuzz -j $(JOBS)
	fuzz/run build-fuzz 30

clean:
	rm -rf build build-asan build-fuzz build-arm64 $(BUILD_DIR) $(PACKAGE_DIR)
