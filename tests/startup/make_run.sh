#!/usr/bin/env bash
# `make run` as a user types it: without a display it refuses with one
# sentence, before anything else; under xvfb-run it brings the program up to
# date, without the tests and without configuring the build folder again, starts
# it and the main window maps.
set -u
source_dir=${1:?usage: make_run.sh <source dir> <build dir>}
build_dir=${2:?usage: make_run.sh <source dir> <build dir>}

source "$(cd "$(dirname "$0")" && pwd)/../support/harness.sh"
harness_begin
private_world "$scratch/world"
unset QT_QPA_PLATFORM

runner=""
end_runner() { [ -n "$runner" ] && kill -- -"$runner" 2>/dev/null; }
harness_cleanup_hook=end_runner

# No display at all, and a build folder still to be made. (The refusal is immediate; the time
# limit ends a make run that sets about building instead, with all it started.)
timeout 60 env -u DISPLAY -u WAYLAND_DISPLAY make -s -C "$source_dir" run BUILD_DIR="$scratch/new-build" \
    >"$scratch/nodisplay.out" 2>"$scratch/nodisplay.err"
status=$?
check "without a display make run fails" [ "$status" -ne 0 ]
check "and says to use xvfb-run in one sentence" \
    grep -q "xvfb-run -a make run" "$scratch/nodisplay.err"
check "before configuring anything" [ ! -e "$scratch/new-build" ]

# Out of date on purpose: the program, which make run must build again, and a test
# program, which it must leave alone. (The test program gets its time back afterwards.)
program_file=$build_dir/orvanta
test_program=$build_dir/tests/startup/tst_startup
touch -r "$test_program" "$scratch/test-program-time"
touch -d @0 "$program_file" "$test_program"
# CMake touches this file each time it configures the folder.
configure_time=$(stat -c %y "$build_dir/CMakeFiles/cmake.check_cache")

# Under a virtual X server, in a process group of its own so it can be ended whole.
setsid xvfb-run -a -s "-screen 0 1024x768x24 -noreset" bash -c '
    make -s -C "$1" run BUILD_DIR="$2" &
    program=$!
    if timeout 60 xdotool search --sync --onlyvisible --name "^Orvanta v1\.0$" >/dev/null 2>&1; then
        echo mapped
        kill -0 "$program" 2>/dev/null && echo alive
    fi
    kill "$program" 2>/dev/null
    pkill -P "$program" 2>/dev/null
    wait
' _ "$source_dir" "$build_dir" >"$scratch/xvfb.out" 2>&1 &
runner=$!
wait_for 120 is_gone "$runner"
check "under xvfb-run the main window maps" grep -qx mapped "$scratch/xvfb.out"
check "and the program is running" grep -qx alive "$scratch/xvfb.out"
check "make run built the program again" [ "$(stat -c %Y "$program_file")" -gt 0 ]
check "but not the test programs" [ "$(stat -c %Y "$test_program")" -eq 0 ]
check "and did not configure the build folder again" \
    [ "$(stat -c %y "$build_dir/CMakeFiles/cmake.check_cache")" = "$configure_time" ]
[ "$(stat -c %Y "$test_program")" -eq 0 ] && touch -r "$scratch/test-program-time" "$test_program"

[ "$failed" -eq 0 ] || cat "$scratch/xvfb.out"
harness_end
