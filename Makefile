# Orvanta: the everyday commands.
#   make run            installs what is missing, builds, starts the program
#   make test           installs what is missing, builds, runs every test
#   make test-sanitize  the whole suite built with AddressSanitizer and UBSan
#   make bench          start-up, memory and reading benchmarks (not part of test)
#   make fuzz           the fuzz targets, each for a bounded time
#   make package        a Debian package of the program (build/orvanta_<version>_<arch>.deb)
#   make install        installs into PREFIX (/usr/local), or a staging folder with DESTDIR
#   make uninstall      removes what the last 'make install' put in place
#   make screenshots    renders the windows to docs/screenshots/
#   make contact-sheet  every picture at 1x and 2x on one sheet, docs/artwork/contact-sheet.png

BUILD_DIR ?= build
SANITIZE_BUILD_DIR ?= build-sanitize
BUILD_TYPE ?= RelWithDebInfo
CMAKE_FLAGS ?=
PREFIX ?= /usr/local

.PHONY: all deps configure build run test test-sanitize bench fuzz package install uninstall screenshots contact-sheet clean

all: build

deps:
	@scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR)

run: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
		echo "No display found: start Orvanta under a virtual X server with 'xvfb-run -a make run'." >&2; \
		exit 1; \
	fi
	@$(BUILD_DIR)/orvanta

test: build
	@cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j2

test-sanitize: deps
	@cmake -S . -B $(SANITIZE_BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DORVANTA_SANITIZE=ON $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(SANITIZE_BUILD_DIR)
	@cd $(SANITIZE_BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j2

bench: build
	@cmake --build $(BUILD_DIR) --target benchmarks
	@bench/run-benchmarks.sh $(BUILD_DIR)

fuzz: deps
	@scripts/fuzz.sh

package: build
	@cmake --build $(BUILD_DIR) --target package

# Installs what 'make' built, without building: 'make && sudo make install' leaves the build
# folder to its owner. The umask keeps a strict root umask from locking other users out of
# the folders the install creates.
install:
	@if [ ! -f $(BUILD_DIR)/cmake_install.cmake ]; then \
		echo "Nothing built yet: run 'make' first, then 'make install'." >&2; \
		exit 1; \
	fi
	@umask 022 && cmake --install $(BUILD_DIR) --prefix $(PREFIX)

uninstall:
	@if [ ! -f $(BUILD_DIR)/install_manifest.txt ]; then \
		echo "Nothing to uninstall: $(BUILD_DIR)/install_manifest.txt is written by 'make install'." >&2; \
		exit 1; \
	fi
	@xargs -r -d '\n' rm -fv < $(BUILD_DIR)/install_manifest.txt

screenshots: build
	@cmake --build $(BUILD_DIR) --target screenshots

contact-sheet: build
	@cmake --build $(BUILD_DIR) --target contact_sheet

clean:
	@rm -rf $(BUILD_DIR) $(SANITIZE_BUILD_DIR)
