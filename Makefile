# Orvanta: the everyday commands.
#   make run            installs what is missing to build and run it, builds the program alone, starts it
#   make test           installs what is missing, builds everything, runs every test
#   make test-sanitize  the whole suite built with AddressSanitizer and UBSan
#   make bench          start-up, memory, reading and first-build benchmarks (not part of test)
#   make fuzz           the fuzz targets, each for a bounded time
#   make package        a Debian package of the program (build/orvanta_<version>_<arch>.deb)
#   make install        installs into PREFIX (/usr/local), or a staging folder with DESTDIR
#   make uninstall      removes what 'make install' put in place
#   make screenshots    renders the windows to docs/screenshots/
#   make renders        every window in four styles, light and dark, at 1x and 2x, to build/renders/
#   make contact-sheet  every picture at 1x and 2x on one sheet, docs/artwork/contact-sheet.png
#   make format         lays out every C++ file as .clang-format says (make test checks it)

BUILD_DIR ?= build
SANITIZE_BUILD_DIR ?= build-sanitize
BUILD_TYPE ?= RelWithDebInfo
CMAKE_FLAGS ?=
PREFIX ?= /usr/local
# What 'make install' put in place; not CMake's install_manifest.txt, which every staged install
# (make package, make test) rewrites.
INSTALL_RECORD ?= $(BUILD_DIR)/install_record.txt

.PHONY: all deps deps-test configure build run test test-sanitize bench fuzz package install uninstall screenshots renders contact-sheet format clean

all: build

# Two sets of packages: what builds and runs the program, and that with what the tests, tools
# and benchmarks add.
deps:
	@scripts/install-deps.sh run

deps-test:
	@scripts/install-deps.sh test

# A plain configure builds the program alone. The targets that need more switch it on with
# these; the cache keeps it on in that build folder, and no target switches it off again, so
# 'make run' after 'make test' leaves the tests in place (not built anew) and configures nothing.
# CMAKE_FLAGS come last: they can still say otherwise.
WITH_TESTS = -DORVANTA_BUILD_TESTS=ON -DORVANTA_BUILD_TOOLS=ON -DORVANTA_BUILD_BENCHMARKS=ON
WITH_TOOLS = -DORVANTA_BUILD_TOOLS=ON
WITH_BENCHMARKS = -DORVANTA_BUILD_BENCHMARKS=ON

# $(call CONFIGURE_WITH,<options>)
CONFIGURE_WITH = cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(1) $(CMAKE_FLAGS) >/dev/null
CONFIGURE = $(call CONFIGURE_WITH,)

configure: deps
	@$(CONFIGURE)

build: configure
	@cmake --build $(BUILD_DIR)

# The quick way to the window: no display, no work; the packages that build and run the
# program (not the tests' and tools'), in one query; CMake's configure step only for a new build
# folder or when CMAKE_FLAGS or BUILD_TYPE ask for one (Ninja re-runs it by itself when a CMake
# file changes), and then a plain one, which leaves on whatever an earlier 'make test' switched
# on; and only the program is built, with its pictures, not the tests.
run:
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
		echo "No display found: start Orvanta under a virtual X server with 'xvfb-run -a make run'." >&2; \
		exit 1; \
	fi
	@scripts/install-deps.sh run
	@if [ ! -f $(BUILD_DIR)/build.ninja ] || [ -n "$(strip $(CMAKE_FLAGS))" ] || \
	    [ "$(origin BUILD_TYPE)" != file ]; then \
		$(CONFIGURE); \
	fi
	@cmake --build $(BUILD_DIR) --target orvanta
	@$(BUILD_DIR)/orvanta

# The benchmarks and the screenshot tool are built too (not run): they drive the windows, and
# one that no longer compiles would go unseen until the next 'make bench' or 'make screenshots'.
test: deps-test
	@$(call CONFIGURE_WITH,$(WITH_TESTS))
	@cmake --build $(BUILD_DIR) --target all benchmarks screenshots_tool
	@cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j2

# Every file compiled alone here (no batches): a file that compiles only beside the neighbours
# of its batch in 'make test' fails in this build.
test-sanitize: deps-test
	@cmake -S . -B $(SANITIZE_BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DORVANTA_SANITIZE=ON -DORVANTA_UNITY_BUILD=OFF $(WITH_TESTS) $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(SANITIZE_BUILD_DIR)
	@cd $(SANITIZE_BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j2

bench: deps-test
	@$(call CONFIGURE_WITH,$(WITH_BENCHMARKS))
	@cmake --build $(BUILD_DIR) --target benchmarks
	@bench/run-benchmarks.sh $(BUILD_DIR)
	@bench/first-build.sh

fuzz: deps-test
	@scripts/fuzz.sh

# The package needs the program and the files installed beside it: what a plain configure
# builds ('package' builds everything of the folder first).
package: deps-test
	@$(CONFIGURE)
	@cmake --build $(BUILD_DIR) --target package

# Installs what 'make' built, without building: 'make && sudo make install' leaves the build
# folder to its owner. The umask keeps a strict root umask from locking other users out of
# the folders the install creates; a dry run of Ninja finds out whether the build is complete,
# writing nothing. An install into the real file system is added to
# INSTALL_RECORD, which 'make uninstall' works from; a staged one (DESTDIR) is not.
install:
	@if [ ! -f $(BUILD_DIR)/cmake_install.cmake ]; then \
		echo "Nothing built yet: run 'make' first, then 'make install'." >&2; \
		exit 1; \
	fi
	@if ninja -C "$(BUILD_DIR)" -n | grep -q '^\['; then \
		echo "The build is not complete or not up to date ('make run' builds the program alone): run 'make' first, then 'make install'." >&2; \
		exit 1; \
	fi
	@umask 022 && cmake -D "BUILD_DIR=$(BUILD_DIR)" -D "CMAKE_INSTALL_PREFIX=$(PREFIX)" \
		-D "RECORD=$(INSTALL_RECORD)" -P scripts/install.cmake

uninstall:
	@scripts/uninstall.sh "$(INSTALL_RECORD)"

screenshots: deps-test
	@$(call CONFIGURE_WITH,$(WITH_TOOLS))
	@cmake --build $(BUILD_DIR) --target screenshots

renders: deps-test
	@$(call CONFIGURE_WITH,$(WITH_TOOLS))
	@cmake --build $(BUILD_DIR) --target renders

contact-sheet: deps-test
	@$(call CONFIGURE_WITH,$(WITH_TOOLS))
	@cmake --build $(BUILD_DIR) --target contact_sheet

# Every C++ file git knows of, laid out in place; the 'format' test fails on a file that is not.
format: deps-test
	@git ls-files -z -- '*.cpp' '*.h' | xargs -0 clang-format -i

clean:
	@rm -rf $(BUILD_DIR) $(SANITIZE_BUILD_DIR)
