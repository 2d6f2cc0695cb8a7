#!/usr/bin/env bash
# Runs a Qt test program on a headless weston of its own: an output of the given size (and
# scale), a private runtime folder with the compositor's socket, the compositor ended by its
# process id. Its screenshooter is on (--debug), for the test to read back what the output shows.
# Skipped (status 77), with the reason on a line of its own, where weston is missing; the test
# program says so itself where Qt's Wayland platform is.
#   underweston.sh <test program> <width>x<height> <scale> [arguments of the test program...]
set -u
program=${1:?usage: underweston.sh <test program> <width>x<height> <scale> [arguments...]}
output=${2:?}
scale=${3:?}
shift 3

command -v weston >/dev/null || { echo "skip - weston is not installed (scripts/install-deps.sh installs it)"; exit 77; }

runtime=$(mktemp -d)
chmod 700 "$runtime"
weston_pid=
finish() {
    if [ -n "$weston_pid" ]; then
        kill "$weston_pid" 2>/dev/null
        wait "$weston_pid" 2>/dev/null
    fi
    rm -rf "$runtime"
}
trap finish EXIT

socket=orvanta-test-$$
XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --use-pixman --socket="$socket" \
    --width="${output%x*}" --height="${output#*x}" --scale="$scale" --idle-time=0 --debug \
    --log="$runtime/weston.log" >/dev/null 2>&1 &
weston_pid=$!
for _ in $(seq 100); do
    [ -S "$runtime/$socket" ] && break
    kill -0 "$weston_pid" 2>/dev/null || break
    sleep 0.1
done
if [ ! -S "$runtime/$socket" ]; then
    echo "weston did not start:" >&2
    cat "$runtime/weston.log" >&2
    exit 1
fi

# Each copy of the program a world of its own: its temporary folder and settings.
mkdir -p "$runtime/tmp" "$runtime/config"
env XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland \
    TMPDIR="$runtime/tmp" XDG_CONFIG_HOME="$runtime/config" \
    DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent QT_IM_MODULE=none \
    "$program" "$@"
status=$?
# A window the compositor refused ends the program with a protocol error: say it plainly.
if [ "$status" -ne 0 ] && [ "$status" -ne 77 ]; then
    echo "# the test program ended with status $status; the compositor's log:"
    sed 's/^/#   /' "$runtime/weston.log" | tail -n 20
fi
exit "$status"
