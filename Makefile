# Orvanta: the two everyday commands.
#   make run   installs what is missing, builds, starts the program
#   make test  installs what is missing, builds, runs every test

BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
CMAKE_FLAGS ?=

.PHONY: all deps configure build run test clean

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

clean:
	@rm -rf $(BUILD_DIR)
