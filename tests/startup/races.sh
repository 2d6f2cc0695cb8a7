#!/usr/bin/env bash
# Two starts that meet in the middle of a claim, staged with strace: the first
# start is held at the very step between looking at something and acting on
# it (its first rename, unlink or chmod there is delayed), the second start
# runs meanwhile, then the first goes on. Whatever the timing, exactly one
# main window may come up, and nothing outside the program's own folder may
# change.
#   races.sh /path/to/orvanta
# Exits 77 (skipped) where strace is missing.
set -u
program=${1:?usage: races.sh /path/to/orvanta}
source "$(cd "$(dirname "$0")" && pwd)/../support/harness.sh"

if ! command -v strace >/dev/null; then
    echo "skip - strace is not installed: the races cannot be staged"
    exit 77
fi
if ! strace -f -qq -o /dev/null true 2>/dev/null; then
    echo "skip - strace cannot trace here (no ptrace allowed): the races cannot be staged"
    exit 77
fi
# Stopping only at the traced calls keeps the traced start at its usual pace.
strace_options=(-f -qq)
strace --seccomp-bpf -f -qq -o /dev/null true 2>/dev/null && strace_options+=(--seccomp-bpf)

# Long enough for the second start to reach its claim while the first waits.
pause_seconds=${ORVANTA_RACE_PAUSE:-5}

harness_begin
start_x
export QT_QPA_PLATFORM=xcb
# LeakSanitizer cannot run under strace; the copies here end by being killed anyway.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0

# Writes the program's own id where the test finds it, then becomes the
# program (under strace, so the traced process is the program itself).
cat >"$scratch/tell-pid" <<'SCRIPT'
#!/bin/sh
echo $$ >"$1"
shift
exec "$@"
SCRIPT
chmod 755 "$scratch/tell-pid"

# Starts the program under strace: trace file, then strace's own options.
# The program's id ends up in program_pid; both are stopped at the end.
traced_start() {
    local trace=$1
    shift
    rm -f "$trace.pid"
    launch strace "${strace_options[@]}" -o "$trace" "$@" "$scratch/tell-pid" "$trace.pid" "$program"
    wait_for 10 test -s "$trace.pid"
    program_pid=$(cat "$trace.pid" 2>/dev/null)
    [ -n "$program_pid" ] && started+=("$program_pid")
}

new_race() { # name
    stop_started
    world=$scratch/$1
    private_world "$world"
    launch_stdout=$world/output.log
    launch_stderr=$world/output.log
}

# What a failed check found (told once), beside what the copies printed.
failure_detail=
show_output() {
    [ -n "$failure_detail" ] && echo "    found: $failure_detail"
    failure_detail=
    [ -s "$world/output.log" ] && sed 's/^/    output: /' "$world/output.log"
}
harness_on_failure=show_output

# The copy that shows the message opens no window while it is up, and the other may still be
# building its main window when the message shows (a slow start, a busy machine): wait for that
# window, then count.
one_main_window_beside_the_message() {
    wait_window "Orvanta v1\.0" 20
    local count
    count=$(count_windows "Orvanta v1\.0")
    [ "$count" -eq 1 ] && return 0
    failure_detail="$count main windows"
    return 1
}

# Stages one race: the first start is held at its first call of the given
# system calls on the given paths; the second starts and runs meanwhile.
# Afterwards exactly one main window, and the other start says so.
race() { # description, system calls, paths...
    local what=$1 calls=$2
    shift 2
    local paths=()
    local p
    for p in "$@"; do paths+=(-P "$p"); done

    traced_start "$world/first.trace" "${paths[@]}" -e trace="$calls" \
        -e inject="$calls":delay_enter=$((pause_seconds * 1000000)):when=1
    local first=$program_pid
    check "$what: the first start is held between looking and acting" \
        wait_for 30 grep -q "(" "$world/first.trace"
    traced_start "$world/second.trace" -P "$XDG_RUNTIME_DIR" -e trace=flock
    local second=$program_pid
    # The second start reaches its claim while the first is held: it waits
    # for the folder, or (as a program without that wait would) opens its window.
    check "$what: the second start claims while the first is held" wait_for $((pause_seconds + 5)) bash -c "
        grep -q 'EAGAIN\|EWOULDBLOCK' '$world/second.trace' || xdotool search --onlyvisible --pid '$second' >/dev/null
    "
    check "$what: the first start was still held meanwhile" bash -c "! grep -q 'DELAYED' '$world/first.trace'"
    check "$what: the first start goes on" wait_for $((pause_seconds + 10)) grep -q "DELAYED" "$world/first.trace"
    check "$what: one of the two says the application is already running" wait_window "Orvanta" 20
    check "$what: exactly one main window" one_main_window_beside_the_message
    check "$what: both copies are there, one with the window, one with the message" \
        bash -c "kill -0 $first && kill -0 $second"
}

# A folder at the lock's place: each start would move it aside and make its
# lock; held just before moving it, the first would move the second's fresh
# lock aside instead.
new_race folder-at-the-lock
mkdir -p "$XDG_RUNTIME_DIR/orvanta.lock/inside"
race "a folder at the lock's place" rename,renameat,renameat2 \
    "$XDG_RUNTIME_DIR" "$XDG_RUNTIME_DIR/orvanta.lock"

# An empty folder at the lock's place, with the first start held for longer than a start once
# waited for the folder's lock (10 s of pauses, somewhat more in all under strace), as a paused
# process or a slow disk holds it: the second start must not act on the lock's place meanwhile.
# It used to move the folder aside, make its lock and open a window; the first, going on, then
# moved that live lock aside in place of the folder and opened a second window.
new_race empty-folder-at-the-lock-long-stall
mkdir "$XDG_RUNTIME_DIR/orvanta.lock"
pause_seconds=25 race "an empty folder at the lock's place, the first start held 25 s" \
    rename,renameat,renameat2 "$XDG_RUNTIME_DIR" "$XDG_RUNTIME_DIR/orvanta.lock"

# A lock left by a copy under another host name: each start would remove it
# and make its own; held just before removing it, the first would remove the
# second's fresh lock instead.
new_race lock-of-another-host
printf '%s\norvanta\n%s\n' 4000000 another-host.example >"$XDG_RUNTIME_DIR/orvanta.lock"
touch -d '1 minute ago' "$XDG_RUNTIME_DIR/orvanta.lock"
race "a lock of another host" unlink,unlinkat "$XDG_RUNTIME_DIR" "$XDG_RUNTIME_DIR/orvanta.lock"

# The folder of the user's own in the temporary folder, found open to others:
# held just before it is closed to them, the folder is swapped for a link to
# a folder elsewhere. The mending must reach the folder that was looked at,
# never the link's target, and no lock may be made through the link.
new_race swapped-folder
unset XDG_RUNTIME_DIR
own=$TMPDIR/orvanta-$(id -u)
mkdir -m 777 "$own"
chmod 777 "$own"
mkdir -m 777 "$world/elsewhere"
chmod 777 "$world/elsewhere"
traced_start "$world/first.trace" -P "$own" -e trace=chmod,fchmod,fchmodat \
    -e inject=chmod,fchmod,fchmodat:delay_enter=$((pause_seconds * 1000000)):when=1
check "a folder swapped for a link: the start is held just before closing the folder to others" \
    wait_for 30 grep -q "(" "$world/first.trace"
mv "$own" "$own.moved"
ln -s "$world/elsewhere" "$own"
check "a folder swapped for a link: the start goes on" \
    wait_for $((pause_seconds + 10)) grep -q "DELAYED" "$world/first.trace"
check "a folder swapped for a link: the main window opens" wait_window "Orvanta v1\.0" 20
check "a folder swapped for a link: the link's target keeps its mode" \
    [ "$(stat -c %a "$world/elsewhere")" = 777 ]
check "a folder swapped for a link: nothing is made through the link" \
    [ -z "$(ls -A "$world/elsewhere")" ]
check "a folder swapped for a link: the folder looked at is the one closed to others" \
    [ "$(stat -c %a "$own.moved")" = 700 ]

stop_started
harness_end
