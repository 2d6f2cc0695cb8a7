#!/usr/bin/env bash
# `make run` as a user types it: without a display it refuses with one
# sentence; under xvfb-run it starts the program and the main window maps.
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

# No display at all.
env -u DISPLAY -u WAYLAND_DISPLAY make -s -C "$source_dir" run BUILD_DIR="$build_dir" \
    >"$scratch/nodisplay.out" 2>"$scratch/nodisplay.err"
status=$?
check "without a display make run fails" [ "$status" -ne 0 ]
check "and says to use xvfb-run in one sentence" \
    grep -q "xvfb-run -a make run" "$scratch/nodisplay.err"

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

[ "$failed" -eq 0 ] || cat "$scratch/xvfb.out"
harness_end
